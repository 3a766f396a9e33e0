#include "editing/WindowState.h"

#include <algorithm>
#include <utility>

namespace zmap {

WindowState::Change::Change(WindowState& state) : state_(state) {
    if (state_.openChanges_++ == 0) {
        state_.before_ = state_.Snapshot();
    }
}

WindowState::Change::~Change() {
    if (--state_.openChanges_ != 0) {
        return;
    }
    KeepScrollInRange(state_.view, state_.tabs);
    const unsigned changes = state_.ChangedSince(state_.before_);
    if (changes == 0) {
        return;
    }
    state_.listeners_.Tell(changes);
}

WindowState::Parts WindowState::Snapshot() const {
    return {view,     scrollBar,          tools,      selection,    captions,
            showGrid, toolSet.Statuses(), pieceMarks, screenColumn, pointer.overMap};
}

unsigned WindowState::ChangedSince(const Parts& before) const {
    unsigned changes = 0;
    const auto note = [&changes](bool changed, WindowChange change) {
        if (changed) {
            changes |= change;
        }
    };
    note(view != before.view, kViewChanged);
    note(scrollBar != before.scrollBar, kScrollBarChanged);
    note(tools != before.tools, kToolsChanged);
    note(selection != before.selection, kSelectionChanged);
    note(captions != before.captions, kCaptionsChanged);
    note(showGrid != before.showGrid, kGridChanged);
    note(toolSet.Statuses() != before.toolGestures || pieceMarks != before.pieceMarks ||
             screenColumn != before.screenColumn,
         kLayersChanged);
    note(pointer.overMap != before.pointerCell, kPointerChanged);
    return changes;
}

ToolContext ToolContextOf(WindowState& state, Document& document) {
    return {document, state.tools, state.captions, &state.selection, &state.pointer};
}

int WindowState::Subscribe(Listener listener) {
    return listeners_.Subscribe(std::move(listener));
}

void WindowState::Unsubscribe(int id) {
    listeners_.Unsubscribe(id);
}

}  // namespace zmap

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
    return {view,       scrollBar,    tools,          selection,
            captions,   options,      showGrid,       toolGestures.rectangle,
            pieceMarks, screenColumn, pointer.overMap};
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
    note(options.background != before.options.background, kBackgroundChanged);
    note(options != before.options, kOptionsChanged);
    note(showGrid != before.showGrid, kGridChanged);
    const RectangleDrag& drag = toolGestures.rectangle;
    const bool dragMoved = drag.anchor != before.rectangle.anchor ||
                           drag.corner != before.rectangle.corner ||
                           drag.slot != before.rectangle.slot;
    note(dragMoved || pieceMarks != before.pieceMarks || screenColumn != before.screenColumn,
         kLayersChanged);
    note(pointer.overMap != before.pointerCell, kPointerChanged);
    return changes;
}

int WindowState::Subscribe(Listener listener) {
    return listeners_.Subscribe(std::move(listener));
}

void WindowState::Unsubscribe(int id) {
    listeners_.Unsubscribe(id);
}

}  // namespace zmap

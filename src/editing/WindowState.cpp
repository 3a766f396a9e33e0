/*
 * Finds out which parts of the window's state a group of changes altered and tells the listeners
 * once. The outermost Change copies the parts into a closure, and nested ones only raise
 * openChanges_. When the count is back at 0, the copy is compared with the current parts, and the
 * bits of those that differ go out, or nothing if all are equal.
 */
#include "editing/WindowState.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace zmap {

namespace {

template <typename T>
struct Part {
    T value;
    WindowChange change;
};
template <typename T>
Part(T, WindowChange) -> Part<T>;  // clang deduces no aggregate's arguments without it

// Each part that a notice names, with its notice: the one list that the snapshot and the
// comparison both read. Several parts may give the same notice.
auto PartsOf(const WindowState& state) {
    return std::tuple{Part{state.view, kViewChanged},
                      Part{state.scrollBar, kScrollBarChanged},
                      Part{state.tools, kToolsChanged},
                      Part{state.selection, kSelectionChanged},
                      Part{state.captions, kCaptionsChanged},
                      Part{state.showGrid, kGridChanged},
                      Part{state.toolSet.Statuses(), kLayersChanged},
                      Part{state.pieceMarks, kLayersChanged},
                      Part{state.screenColumn, kLayersChanged},
                      Part{state.pointer.overMap, kPointerChanged}};
}

// Combines the bits of the parts that differ: a new view and new tools give 1 | 4 = 5, and two
// parts sharing kLayersChanged set its bit once.
template <typename Parts, std::size_t... Index>
unsigned Differences(const Parts& before, const Parts& now, std::index_sequence<Index...>) {
    return ((std::get<Index>(now).value != std::get<Index>(before).value
                 ? unsigned{std::get<Index>(now).change}
                 : 0u) |
            ...);
}

}  // namespace

WindowState::Change::Change(WindowState& state) : state_(state) {
    if (state_.openChanges_++ == 0) {
        // before holds copies, but state is a reference, so the call at the end sees the parts as
        // they are then.
        state_.changedSinceStart_ = [&state = state_, before = PartsOf(state_)] {
            using Parts = decltype(before);
            return Differences(before, PartsOf(state),
                               std::make_index_sequence<std::tuple_size_v<Parts>>{});
        };
    }
}

WindowState::Change::~Change() {
    if (--state_.openChanges_ != 0) {
        return;
    }
    // Runs before the comparison, so a scroll corrected here is announced in the same notice.
    KeepScrollInRange(state_.view, state_.tabs);
    // Taken before Tell, because a Change opened by a listener would replace changedSinceStart_
    // with a new snapshot.
    const unsigned changes = state_.changedSinceStart_();
    if (changes == 0) {
        return;
    }
    state_.listeners_.Tell(changes);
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

#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "editing/MapMouse.h"
#include "editing/StatusCaptions.h"
#include "editing/ToolState.h"
#include "editing/ToolTable.h"
#include "model/Listeners.h"
#include "view/PieceMarks.h"
#include "view/ScrollBarState.h"
#include "view/SelectionState.h"
#include "view/ViewState.h"

namespace zmap {

// Which parts of the window's state a notice is about; a notice may carry several.
enum WindowChange : unsigned {
    kViewChanged = 1u << 0,       // zoom, scroll, cursor
    kScrollBarChanged = 1u << 1,  // arrows pressed, tabs hot, drags
    kToolsChanged = 1u << 2,      // the active tool, the chosen piece
    kSelectionChanged = 1u << 3,  // the edit-mode selection and its drag
    kCaptionsChanged = 1u << 4,   // the status line's captions
    kGridChanged = 1u << 7,       // the grid switch
    kLayersChanged = 1u << 8,     // the tool's preview, Find Piece's marks, the screen extent
    kPointerChanged = 1u << 9,    // the cell under the pointer (the pointer track's overMap)
};

// What the window shows besides the level: the view, the scroll bars, the tools, the selection,
// the status captions, the grid switch and the frame's layers of the tools
// and the screen preview, with the pointer's track that the map mouse keeps. The handlers change
// the parts inside a Change; when the outermost Change ends, the listeners hear once which parts it
// changed. The window shows nothing it has not heard of, so a part written outside a Change stays
// unseen until the next notice.
class WindowState {
  public:
    using Listener = Listeners::Listener;

    ViewState view;
    ScrollBarState scrollBar;
    ToolState tools;
    Selection selection;
    StatusCaptions captions;
    bool showGrid = false;
    // The frame's layers, while they show.
    ToolSet toolSet;                  // the tools, whose drags show in the frame
    PieceMarks pieceMarks;            // Find Piece's marking, when Active()
    std::optional<int> screenColumn;  // the screen preview's first column, while open
    PointerTrack pointer;             // announced for the cell under the pointer only
    // The tab pictures' sizes, which bound the default box's scroll ranges. The outermost
    // Change brings the scroll back within the ranges of the box and zoom it leaves.
    TabSizes tabs;

    // A change of the state in progress. Changes nest; the outermost one compares the parts
    // with how it found them and announces those that differ.
    class Change {
      public:
        explicit Change(WindowState& state);
        ~Change();
        Change(const Change&) = delete;
        Change& operator=(const Change&) = delete;

      private:
        WindowState& state_;
    };

    // Listeners hear of every change after it is made. The id removes the listener again.
    int Subscribe(Listener listener);
    void Unsubscribe(int id);

  private:
    int openChanges_ = 0;
    // The parts as the outermost Change found them, and which of them differ now.
    std::function<unsigned()> changedSinceStart_;

    Listeners listeners_;
};

// What the tools read and change of the window's state, for a command of the window (a change
// of tool, Esc, a new brush) rather than the map mouse.
ToolContext ToolContextOf(WindowState& state, Document& document);

}  // namespace zmap

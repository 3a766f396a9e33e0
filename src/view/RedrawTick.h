#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/Document.h"
#include "raster/Canvas.h"
#include "view/Backgrounds.h"
#include "view/DrawMap.h"
#include "view/Pictures.h"
#include "view/PieceMarks.h"
#include "view/ScrollBarState.h"
#include "view/SelectionState.h"
#include "view/ToolPreview.h"
#include "view/ViewState.h"

namespace zmap {

inline constexpr int kVisibleTickMs = 16;
inline constexpr int kMinimisedTickMs = 500;
inline constexpr Pixel kCalcTopLineColour = Rgb(0, 0, 255);

// What a tick reads: the level, the view, the scroll bars, whether build mode is on (it shows
// the cursor and the highlight), the background name as typed into Drop_MapBGColor, and
// whether the grid lines are on.
struct FrameSources {
    const Document& document;
    const ViewState& view;
    const ScrollBarState& scrollBar;
    bool buildMode = true;
    std::string_view backgroundText = "White";
    const Selection* selection = nullptr;  // the edit-mode selection, if the window has one
    bool showGrid = false;
    // The first column of the calculator screen that the preview shows, while it is open.
    std::optional<int> screenColumn = std::nullopt;
    const ToolPreview* toolPreview = nullptr;  // what the active tool would write, if anything
    const PieceMarks* pieceMarks = nullptr;    // Find Piece's marking, if the window has one
};

// Everything a frame's pixels depend on. The grid enters by its document and revision, so
// telling two frames apart never compares grids.
struct FrameKey {
    const Document* document;
    std::uint64_t cellsRevision;
    ViewState view;
    bool buildMode;
    bool leftArrowDown, rightArrowDown, upArrowDown, downArrowDown;
    bool horizontalTabHot, verticalTabHot;
    Pixel background;
    const Pictures* source;
    const Pixel* destination;
    int width, height;
    Selection selection;
    bool showGrid;
    std::optional<int> screenColumn;
    std::optional<ToolPreview> toolPreview;
    PieceMarks pieceMarks;

    friend bool operator==(const FrameKey&, const FrameKey&) = default;
};

// What the ticks leave for the window to show, and what they carry from one tick to the next:
// the buffer's background colour, the highlight phase, the key of the last frame, and the
// pictures scaled for a frame (kept only for their memory).
struct ViewChrome {
    Pixel bufferBackground = Rgb(255, 128, 128);
    int selPhase = 0;
    Pixel selColour = Rgb(255, 0, 0);
    bool selVisible = true;
    bool warningVisible = false;
    std::string mapLabel = " Map:";        // Lbl_Map caption
    std::string title = ProgramCaption();  // window title
    int timerIntervalMs = kVisibleTickMs;
    // With reuseUnchangedFrames, a tick whose frame key equals the last frame's leaves the
    // buffer untouched (the window's buffer is drawn by nothing else, so it still holds that
    // frame) and reports frameChanged false; the window then has nothing new to show.
    bool reuseUnchangedFrames = false;
    bool frameChanged = false;
    // The title and the zoom label are made anew only when what they show has changed, and
    // these say whether the last tick did.
    bool titleChanged = false;
    bool mapLabelChanged = false;
    std::optional<FrameKey> lastFrame;
    std::optional<std::uint64_t> titleRevision;
    std::optional<int> labelZoom;
    ScaledPictures scaled;
};

// One tick of the redraw loop: composes the whole frame in buffer (background, map, grid when
// on, selection, Find Piece's marks, the tool's preview, the screen preview's extent, cursor,
// calculator-screen line, scroll bars, in that order) and updates the warning, the zoom label,
// the title and the interval for the next tick. The window shows the buffer (when frameChanged)
// and chrome afterwards; pending events have already run between ticks.
void RedrawTick(const FrameSources& sources, const Pictures& pictures, Canvas& buffer,
                ViewChrome& chrome, bool minimised);

}  // namespace zmap

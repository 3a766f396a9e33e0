#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/Document.h"
#include "raster/Canvas.h"
#include "view/DrawMap.h"
#include "view/Pictures.h"
#include "view/PieceMarks.h"
#include "view/ScrollBarState.h"
#include "view/SelectionState.h"
#include "view/ToolPreview.h"
#include "view/ViewState.h"

namespace zmap {

inline constexpr Pixel kCalcTopLineColour = Rgb(0, 0, 255);

// What a frame shows: the level, the view, the scroll bars, whether build mode is on (it shows
// the cursor), the background colour, the edit-mode selection if the window has one, and
// whether the grid lines are on, and the layers of the tools and the screen preview.
struct FrameSources {
    const Document& document;
    const ViewState& view;
    const ScrollBarState& scrollBar;
    bool buildMode = true;
    Pixel background = Rgb(255, 255, 255);
    const Selection* selection = nullptr;
    bool showGrid = false;
    // The first column of the calculator screen that the preview shows, while it is open.
    std::optional<int> screenColumn = std::nullopt;
    const ToolPreview* toolPreview = nullptr;  // what the active tool would write, if anything
    const PieceMarks* pieceMarks = nullptr;    // Find Piece's marking, if the window has one
};

// Composes the whole frame in buffer: background and map, grid when on, selection, Find Piece's
// marks, the tool's preview, the screen preview's extent, cursor, calculator-screen line, scroll
// bars, in that order. scaled keeps the pictures scaled for the zoom from one frame to the next.
void ComposeFrame(const FrameSources& sources, const Pictures& pictures, Canvas& buffer,
                  ScaledPictures& scaled);

// The same frame composed only inside region: every pixel there ends up as the whole frame's,
// and every pixel outside it keeps what it had. A change that touches a few cells recomposes
// just those.
void ComposeFrame(const FrameSources& sources, const Pictures& pictures, Canvas& buffer,
                  ScaledPictures& scaled, Rect region);

// The caption of Lbl_Map for a zoom: " Map: (100%)".
std::string MapLabel(int zoomSize);

// The window title: the program's caption and the map's name, with "*" while it is changed.
std::string WindowTitle(const Document& document);

// Whether the background text is one that the calculator shows differently (Lbl_AppearanceWarning).
bool ShowsBackgroundWarning(std::string_view text);

}  // namespace zmap

#include "view/ComposeFrame.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "view/DrawCursor.h"
#include "view/DrawGrid.h"
#include "view/DrawMap.h"
#include "view/DrawPieceMarks.h"
#include "view/DrawScreenExtent.h"
#include "view/DrawScrollBar.h"
#include "view/DrawSelection.h"
#include "view/DrawToolPreview.h"
#include "view/Region.h"

namespace zmap {

namespace {

void DrawCalcTopLine(const ViewState& view, Canvas& buffer, const Rect& clip) {
    // The top of the calculator's screen lies 9.75 rows below the top of the map, which moves up
    // by whole rows as the view scrolls. Computed in double, then taken to single precision and
    // to the nearest pixel row (halves to even), as a line drawn there would fall.
    const double zoom = view.zoomSize;
    const double y = zoom / 16.0 * 156.0 - zoom * RowOffset(view.scrollY);
    const long row = std::lrint(static_cast<float>(y));
    // From just left of the surface to well past its right edge, however wide the box.
    const int lineEnd = std::max(2000, view.surfaceWidth + 100);
    if (row < clip.y || row >= static_cast<long>(clip.y) + clip.height) {
        return;
    }
    buffer.Fill(Intersection(clip, {-10, static_cast<int>(row), lineEnd + 11, 1}),
                kCalcTopLineColour);
}

}  // namespace

void ComposeFrame(const FrameSources& sources, const Pictures& pictures, Canvas& buffer,
                  ScaledPictures& scaled) {
    ComposeFrame(sources, pictures, buffer, scaled, buffer.Bounds());
}

void ComposeFrame(const FrameSources& sources, const Pictures& pictures, Canvas& buffer,
                  ScaledPictures& scaled, Rect region) {
    region = Intersection(region, buffer.Bounds());
    if (IsEmpty(region)) {
        return;
    }
    // Clearing and the map layer in one pass; what the scroll bars cover later is skipped.
    const Selection noSelection;
    const Selection& selection = sources.selection != nullptr ? *sources.selection : noSelection;
    std::optional<Map> preview = PreviewGrid(sources.document.Grid(), selection);
    if (sources.toolPreview != nullptr) {
        preview =
            GridWithPreview(preview ? *preview : sources.document.Grid(), *sources.toolPreview);
    }
    ClearAndDrawMap(
        preview ? *preview : sources.document.Grid(), sources.view, pictures, sources.background,
        Intersection(region, AreaLeftByScrollBars(sources.view, pictures, buffer)), buffer, scaled);
    if (sources.showGrid) {
        DrawGrid(sources.view, buffer, region);
    }
    DrawSelection(selection, sources.view, buffer, region);
    if (sources.pieceMarks != nullptr) {
        DrawPieceMarks(sources.document.Grid(), *sources.pieceMarks, sources.view, buffer, region);
    }
    if (sources.toolPreview != nullptr) {
        DrawToolPreview(*sources.toolPreview, sources.view, buffer, region);
    }
    if (sources.screenColumn) {
        DrawScreenExtent(sources.view, *sources.screenColumn, buffer, region);
    }
    if (sources.buildMode && sources.view.cursorOnLevel) {
        DrawCursor(sources.view, pictures, buffer, region);
    }
    DrawCalcTopLine(sources.view, buffer, region);
    DrawScrollBar(sources.view, sources.scrollBar, pictures, buffer, region);
}

std::string MapLabel(int zoomSize) {
    return " Map: (" + ZoomPercentText(zoomSize) + "%)";
}

std::string WindowTitle(const Document& document) {
    return ProgramCaption() + " [" + document.Name() + (document.IsDirty() ? "]*" : "]");
}

bool ShowsBackgroundWarning(std::string_view text) {
    return text == "Black" || text == "Dark Gry" || text == "Light Gry";
}

}  // namespace zmap

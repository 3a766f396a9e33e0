/*
 * Composes one frame and refreshes the window's captions on each timer tick. RedrawTick first
 * settles the background colour, because it is part of the frame key; KeyOf then decides whether
 * the buffer must be drawn again. The layers go on in a fixed order, each over the earlier ones.
 * The highlight, warning, zoom label and title are updated even when the frame is reused, and
 * ViewChrome carries the state from tick to tick.
 */
#include "view/RedrawTick.h"

#include <algorithm>

#include "view/DrawCursor.h"
#include "view/DrawGrid.h"
#include "view/DrawMap.h"
#include "view/DrawPieceMarks.h"
#include "view/DrawScreenExtent.h"
#include "view/DrawScrollBar.h"
#include "view/DrawSelection.h"
#include "view/DrawToolPreview.h"

namespace zmap {

namespace {

constexpr int kPhaseStep = 5;
constexpr int kPhaseLimit = 511;
constexpr int kPhaseTurn = 255;

void DrawCalcTopLine(const ViewState& view, Canvas& buffer) {
    // The top of the calculator's screen lies 9.75 rows below the top of the map, which moves up
    // by whole rows as the view scrolls. Computed in double, then taken to single precision.
    const double zoom = view.zoomSize;
    // At zoom 16 with no scroll this is pixel 156, which is 9.75 rows of 16; each row scrolled
    // takes off another 16.
    const double y = zoom / 16.0 * 156.0 - zoom * RowOffset(view.scrollY);
    const float lineY = static_cast<float>(y);
    // From just left of the surface to well past its right edge, however wide the box.
    const float lineEnd = static_cast<float>(std::max(2000, view.surfaceWidth + 100));
    buffer.DrawLine(-10.0f, lineY, lineEnd, lineY, kCalcTopLineColour);
}

void AdvanceHighlight(bool buildMode, ViewChrome& chrome) {
    if (!buildMode) {
        chrome.selVisible = false;  // the phase waits where it is
        return;
    }
    chrome.selVisible = true;
    chrome.selPhase += kPhaseStep;
    if (chrome.selPhase > kPhaseLimit) {
        chrome.selPhase = 0;
    }
    const int phase = chrome.selPhase;
    // Phase 255 matches neither branch, so the colour from phase 250 stays for one more tick.
    if (phase < kPhaseTurn) {
        chrome.selColour = Rgb(phase, 50, 255 - phase);
    } else if (phase > kPhaseTurn) {
        chrome.selColour = Rgb(kPhaseLimit - phase, 50, phase - kPhaseTurn);
    }
}

FrameKey KeyOf(const FrameSources& sources, const Pictures& pictures, const Canvas& buffer,
               Pixel background) {
    const ScrollBarState& bars = sources.scrollBar;
    // The values are matched to FrameKey's fields by position, so both lists must keep the same
    // order. Anything new that affects the pixels has to be added to both, or a reused frame would
    // go stale. The pictures and the buffer enter by address, not by content. A null selection or
    // null marks give the same key as default ones.
    return {&sources.document,
            sources.document.CellsRevision(),
            sources.view,
            sources.buildMode,
            bars.leftArrowDown,
            bars.rightArrowDown,
            bars.upArrowDown,
            bars.downArrowDown,
            bars.horizontalTabHot,
            bars.verticalTabHot,
            background,
            &pictures,
            buffer.Pixels(),
            buffer.Width(),
            buffer.Height(),
            sources.selection != nullptr ? *sources.selection : Selection{},
            sources.showGrid,
            sources.screenColumn,
            sources.toolPreview != nullptr ? std::optional(*sources.toolPreview) : std::nullopt,
            sources.pieceMarks != nullptr ? *sources.pieceMarks : PieceMarks{}};
}

bool ShowsWarning(std::string_view text) {
    return text == "Black" || text == "Dark Gry" || text == "Light Gry";
}

}  // namespace

void RedrawTick(const FrameSources& sources, const Pictures& pictures, Canvas& buffer,
                ViewChrome& chrome, bool minimised) {
    chrome.timerIntervalMs = minimised ? kMinimisedTickMs : kVisibleTickMs;

    // A typed name that matches none keeps the last matched colour.
    if (const std::optional<Pixel> named = BackgroundColourNamed(sources.backgroundText)) {
        chrome.bufferBackground = *named;
    }
    chrome.frameChanged = true;
    if (chrome.reuseUnchangedFrames) {
        const FrameKey key = KeyOf(sources, pictures, buffer, chrome.bufferBackground);
        // With no earlier key, as on the first tick, the frame counts as changed.
        chrome.frameChanged = !chrome.lastFrame || !(*chrome.lastFrame == key);
        if (chrome.frameChanged) {
            chrome.lastFrame = key;
        }
    }
    if (chrome.frameChanged) {
        // Clearing and the map layer in one pass; what the scroll bars cover later is skipped.
        const Selection noSelection;
        const Selection& selection =
            sources.selection != nullptr ? *sources.selection : noSelection;
        std::optional<Map> preview = PreviewGrid(sources.document.Grid(), selection);
        // The tool's cells go over the moved block if there is one, so both previews can show in
        // one frame.
        if (sources.toolPreview != nullptr) {
            preview =
                GridWithPreview(preview ? *preview : sources.document.Grid(), *sources.toolPreview);
        }
        ClearAndDrawMap(preview ? *preview : sources.document.Grid(), sources.view, pictures,
                        chrome.bufferBackground,
                        AreaLeftByScrollBars(sources.view, pictures, buffer), buffer,
                        chrome.scaled);
        if (sources.showGrid) {
            DrawGrid(sources.view, buffer);
        }
        DrawSelection(selection, sources.view, buffer);
        if (sources.pieceMarks != nullptr) {
            // The marks are looked up in the document's own grid, not in the preview drawn above.
            DrawPieceMarks(sources.document.Grid(), *sources.pieceMarks, sources.view, buffer);
        }
        if (sources.toolPreview != nullptr) {
            DrawToolPreview(*sources.toolPreview, sources.view, buffer);
        }
        if (sources.screenColumn) {
            DrawScreenExtent(sources.view, *sources.screenColumn, buffer);
        }
        if (sources.buildMode) {
            DrawCursor(sources.view, pictures, buffer);
        }
        DrawCalcTopLine(sources.view, buffer);
        // The scroll bars come last so that they cover whatever the other layers drew in their
        // place.
        DrawScrollBar(sources.view, sources.scrollBar, pictures, buffer);
    }

    // Outside the frame check, so the highlight keeps cycling while the map stands still.
    AdvanceHighlight(sources.buildMode, chrome);
    chrome.warningVisible = ShowsWarning(sources.backgroundText);

    const int zoom = sources.view.zoomSize;
    // An empty labelZoom differs from any number, so the first tick always makes the label; the
    // title below works the same way.
    chrome.mapLabelChanged = chrome.labelZoom != zoom;
    if (chrome.mapLabelChanged) {
        chrome.labelZoom = zoom;
        chrome.mapLabel = " Map: (" + ZoomPercentText(zoom) + "%)";
    }
    const Document& document = sources.document;
    // A new name or dirty state reaches the title only if Revision() changes along with it.
    chrome.titleChanged = chrome.titleRevision != document.Revision();
    if (chrome.titleChanged) {
        chrome.titleRevision = document.Revision();
        chrome.title =
            ProgramCaption() + " [" + document.Name() + (document.IsDirty() ? "]*" : "]");
    }
}

}  // namespace zmap

#include "view/RedrawTick.h"

#include "view/DrawCursor.h"
#include "view/DrawMap.h"
#include "view/DrawScrollBar.h"

namespace zmap {

namespace {

constexpr int kPhaseStep = 5;
constexpr int kPhaseLimit = 511;
constexpr int kPhaseTurn = 255;

void DrawCalcTopLine(const ViewState& view, Canvas& buffer) {
    // The top of the calculator's screen lies 9.75 rows below the top of the map, which moves up
    // by whole rows as the view scrolls. Computed in double, then taken to single precision.
    const double zoom = view.zoomSize;
    const double y = zoom / 16.0 * 156.0 - zoom * RowOffset(view.scrollY);
    const float lineY = static_cast<float>(y);
    buffer.DrawLine(-10.0f, lineY, 2000.0f, lineY, kCalcTopLineColour);
}

void AdvanceHighlight(bool buildMode, ViewChrome& chrome) {
    if (!buildMode) {
        chrome.SelVisible = false;  // the phase waits where it is
        return;
    }
    chrome.SelVisible = true;
    chrome.SelPhase += kPhaseStep;
    if (chrome.SelPhase > kPhaseLimit) {
        chrome.SelPhase = 0;
    }
    const int phase = chrome.SelPhase;
    if (phase < kPhaseTurn) {
        chrome.SelColour = Rgb(phase, 50, 255 - phase);
    } else if (phase > kPhaseTurn) {
        chrome.SelColour = Rgb(kPhaseLimit - phase, 50, phase - kPhaseTurn);
    }
}

FrameKey KeyOf(const FrameSources& sources, const Pictures& pictures, const Canvas& buffer,
               Pixel background) {
    const ScrollBarState& bars = sources.scrollBar;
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
            buffer.Height()};
}

bool ShowsWarning(std::string_view text) {
    return text == "Black" || text == "Dark Gry" || text == "Light Gry";
}

}  // namespace

void RedrawTick(const FrameSources& sources, const Pictures& pictures, Canvas& buffer,
                ViewChrome& chrome, bool minimised) {
    chrome.TimerIntervalMs = minimised ? kMinimisedTickMs : kVisibleTickMs;

    // A typed name that matches none keeps the last matched colour.
    if (const std::optional<Pixel> named = BackgroundColourNamed(sources.backgroundText)) {
        chrome.BufferBackground = *named;
    }
    chrome.FrameChanged = true;
    if (chrome.ReuseUnchangedFrames) {
        const FrameKey key = KeyOf(sources, pictures, buffer, chrome.BufferBackground);
        chrome.FrameChanged = !chrome.LastFrame || !(*chrome.LastFrame == key);
        if (chrome.FrameChanged) {
            chrome.LastFrame = key;
        }
    }
    if (chrome.FrameChanged) {
        // Clearing and the map layer in one pass; what the scroll bars cover later is skipped.
        ClearAndDrawMap(sources.document.Grid(), sources.view, pictures, chrome.BufferBackground,
                        AreaLeftByScrollBars(pictures, buffer), buffer, chrome.Scaled);
        if (sources.buildMode) {
            DrawCursor(sources.view, pictures, buffer);
        }
        DrawCalcTopLine(sources.view, buffer);
        DrawScrollBar(sources.view, sources.scrollBar, pictures, buffer);
    }

    AdvanceHighlight(sources.buildMode, chrome);
    chrome.WarningVisible = ShowsWarning(sources.backgroundText);

    const int zoom = sources.view.zoomSize;
    chrome.MapLabelChanged = chrome.LabelZoom != zoom;
    if (chrome.MapLabelChanged) {
        chrome.LabelZoom = zoom;
        chrome.MapLabel = " Map: (" + ZoomPercentText(zoom) + "%)";
    }
    const Document& document = sources.document;
    chrome.TitleChanged = chrome.TitleRevision != document.Revision();
    if (chrome.TitleChanged) {
        chrome.TitleRevision = document.Revision();
        chrome.Title =
            ProgramCaption() + " [" + document.Name() + (document.IsDirty() ? "]*" : "]");
    }
}

}  // namespace zmap

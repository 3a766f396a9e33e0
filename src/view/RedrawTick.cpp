#include "view/RedrawTick.h"

#include <array>

#include "view/DrawCursor.h"
#include "view/DrawMap.h"
#include "view/DrawScrollBar.h"

namespace zmap {

namespace {

struct NamedColour {
    std::string_view name;
    Pixel colour;
};

constexpr std::array<NamedColour, 4> kBackgrounds{{
    {"White", Rgb(255, 255, 255)},
    {"Light Gry", Rgb(192, 192, 192)},
    {"Dark Gry", Rgb(128, 128, 128)},
    {"Black", Rgb(0, 0, 0)},
}};

constexpr int kPhaseStep = 5;
constexpr int kPhaseLimit = 511;
constexpr int kPhaseTurn = 255;

void DrawCalcTopLine(const Editor& editor, Canvas& buffer) {
    // The top of the calculator's screen lies 9.75 rows below the top of the map, which moves up
    // by whole rows as the view scrolls. Computed in double, then taken to single precision.
    const double zoom = editor.ZoomSize;
    const double y = zoom / 16.0 * 156.0 - zoom * RowOffset(editor.ScrollY);
    const float lineY = static_cast<float>(y);
    buffer.DrawLine(-10.0f, lineY, 2000.0f, lineY, kCalcTopLineColour);
}

void AdvanceHighlight(const Editor& editor, ViewChrome& chrome) {
    if (editor.CurrentTool == kEditTool) {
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

FrameInputs InputsOf(const Editor& editor, const Pictures& pictures, const Canvas& buffer,
                     Pixel background) {
    return {editor.Grid,        editor.ZoomSize,      editor.ScrollX,
            editor.ScrollY,     editor.CursorX,       editor.CursorY,
            editor.CurrentTool, editor.LeftArrowDown, editor.RightArrowDown,
            editor.UpArrowDown, editor.DownArrowDown, editor.HTabHot,
            editor.VTabHot,     background,           &pictures,
            buffer.Pixels(),    buffer.Width(),       buffer.Height()};
}

bool ShowsWarning(std::string_view text) {
    return text == "Black" || text == "Dark Gry" || text == "Light Gry";
}

}  // namespace

std::optional<Pixel> BackgroundColourNamed(std::string_view text) {
    for (const NamedColour& entry : kBackgrounds) {
        if (entry.name == text) {
            return entry.colour;
        }
    }
    return std::nullopt;
}

void RedrawTick(const Editor& editor, const Pictures& pictures, Canvas& buffer, ViewChrome& chrome,
                bool minimised) {
    chrome.TimerIntervalMs = minimised ? kMinimisedTickMs : kVisibleTickMs;

    // A typed name that matches none keeps the last matched colour.
    if (const std::optional<Pixel> named = BackgroundColourNamed(editor.MapBGColorText)) {
        chrome.BufferBackground = *named;
    }
    chrome.FrameChanged = true;
    if (chrome.ReuseUnchangedFrames) {
        FrameInputs inputs = InputsOf(editor, pictures, buffer, chrome.BufferBackground);
        chrome.FrameChanged = !chrome.LastFrame || !(*chrome.LastFrame == inputs);
        if (chrome.FrameChanged) {
            chrome.LastFrame = std::move(inputs);
        }
    }
    if (chrome.FrameChanged) {
        // Clearing and the map layer in one pass; what the scroll bars cover later is skipped.
        ClearAndDrawMap(editor, pictures, chrome.BufferBackground,
                        AreaLeftByScrollBars(pictures, buffer), buffer);
        DrawCursor(editor, pictures, buffer);
        DrawCalcTopLine(editor, buffer);
        DrawScrollBar(editor, pictures, buffer);
    }

    AdvanceHighlight(editor, chrome);
    chrome.WarningVisible = ShowsWarning(editor.MapBGColorText);
    chrome.MapLabel = " Map: (" + ZoomPercentText(editor.ZoomSize) + "%)";
    chrome.Title =
        ProgramCaption() + " [" + editor.MapName + (editor.Dirty ? "]*" : "]");
}

}  // namespace zmap

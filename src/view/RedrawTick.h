#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "view/Editor.h"
#include "raster/Canvas.h"
#include "view/Pictures.h"

namespace zmap {

inline constexpr int kVisibleTickMs = 16;
inline constexpr int kMinimisedTickMs = 500;
inline constexpr Pixel kCalcTopLineColour = Rgb(0, 0, 255);

// The colour of a background name of the option panel ("White", "Light Gry", "Dark Gry",
// "Black"), compared exactly; nothing for any other text.
std::optional<Pixel> BackgroundColourNamed(std::string_view text);

// Everything a frame is composed from. A tick whose inputs equal the last frame's leaves the
// buffer as it is: composing would give the same pixels again.
struct FrameInputs {
    Map Grid;
    int16_t ZoomSize, ScrollX, ScrollY, CursorX, CursorY, CurrentTool;
    bool LeftArrowDown, RightArrowDown, UpArrowDown, DownArrowDown, HTabHot, VTabHot;
    Pixel Background;
    const Pictures* Source;
    const Pixel* Destination;
    int Width, Height;

    friend bool operator==(const FrameInputs&, const FrameInputs&) = default;
};

// What the ticks leave for the window to show, and what they carry from one tick to the next
// (the buffer's background colour, the highlight phase, the inputs of the last frame).
struct ViewChrome {
    Pixel BufferBackground = Rgb(255, 128, 128);
    int SelPhase = 0;
    Pixel SelColour = Rgb(255, 0, 0);
    bool SelVisible = true;
    bool WarningVisible = false;
    std::string MapLabel = " Map:";       // Lbl_Map caption
    std::string Title = ProgramCaption();  // window title
    int TimerIntervalMs = kVisibleTickMs;
    // With ReuseUnchangedFrames, a tick whose frame inputs equal the last frame's leaves the
    // buffer untouched (the window's buffer is drawn by nothing else, so it still holds that
    // frame) and reports FrameChanged false; the window then has nothing new to show.
    bool ReuseUnchangedFrames = false;
    bool FrameChanged = false;
    std::optional<FrameInputs> LastFrame;
};

// One tick of the redraw loop: composes the whole frame in buffer (background, map, cursor,
// calculator-screen line, scroll bars, in that order) and updates the highlight, the warning,
// the zoom label, the title and the interval for the next tick. The window shows the buffer
// (when FrameChanged) and chrome afterwards; pending events have already run between ticks.
void RedrawTick(const Editor& editor, const Pictures& pictures, Canvas& buffer, ViewChrome& chrome,
                bool minimised);

}  // namespace zmap

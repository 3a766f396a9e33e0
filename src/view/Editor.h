#pragma once

#include <cstdint>
#include <string>

#include "model/Map.h"

namespace zmap {

// Fixed view geometry. The map box and the off-screen buffer both have an outer size of
// 649 x 280 with a 2-pixel frame, so their drawing surface is 645 x 276.
inline constexpr int kBoxOuterWidth = 649;   // W and BW
inline constexpr int kBoxOuterHeight = 280;  // BH
inline constexpr int kSurfaceWidth = 645;
inline constexpr int kSurfaceHeight = 276;

inline constexpr int16_t kStandardZoom = 16;  // 100 %
inline constexpr int16_t kMinZoom = 2;
inline constexpr int16_t kMaxZoom = 64;

inline constexpr int16_t kBuildTool = 0;
inline constexpr int16_t kEditTool = 1;

// The window title before the map name: the product and its major.minor version.
std::string ProgramCaption();

// The first visible map row: ScrollY / 130 x 16 rounded half to even.
int RowOffset(int scrollY);

// Everything the editor knows, as plain data with the names the behaviour is described in.
// One Editor lives as long as the main window; handlers receive it by reference, change it and
// return, and the redraw tick reads it to compose a frame.
struct Editor {
    Map Grid;

    // Document state.
    std::string FilePath;
    bool HasFilePath = false;
    bool Dirty = false;
    std::string MapName;

    // View.
    int16_t ZoomSize = kStandardZoom;
    int16_t ScrollX = 0;
    int16_t ScrollY = 0;
    int16_t CursorX = 0;
    int16_t CursorY = 0;

    // Scroll bar parts drawn pressed or hot, drags in progress, and the drag anchor.
    bool LeftArrowDown = false;
    bool RightArrowDown = false;
    bool UpArrowDown = false;
    bool DownArrowDown = false;
    bool HTabHot = false;
    bool VTabHot = false;
    bool HTabDragging = false;
    bool VTabDragging = false;
    int16_t LastMouseX = 0;
    int16_t LastMouseY = 0;

    // Tools and palette.
    int16_t CurrentTool = kBuildTool;
    int16_t SelectedSlot = 0;  // -1 when no slot is selected (edit mode)

    // Texts of the option panel that the logic reads.
    std::string MapBGColorText = "White";  // Drop_MapBGColor
    std::string CalcName = "untitled";     // Txt_MapName, the on-calculator variable name

    // Status line captions.
    std::string StatusText;  // Lbl_Status
    std::string XYPosText;   // Lbl_XYPos
};

}  // namespace zmap

namespace zmap {

// ZoomSize / 16 x 100 in its shortest decimal form: 16 gives "100", 2 gives "12.5",
// 3 gives "18.75". Shared by the zoom label and the Tools menu caption.
std::string ZoomPercentText(int zoomSize);

}  // namespace zmap

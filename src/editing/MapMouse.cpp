#include "editing/MapMouse.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "editing/Palette.h"
#include "editing/Rounding.h"

namespace zmap {

namespace {

using editing_detail::RoundToInt16;

constexpr double W = kBoxOuterWidth;
constexpr double kMapRight = W - 24;  // the vertical bar starts right of this
constexpr double kMapBottom = 256;    // the horizontal bar starts below this
constexpr int kTrackStart = 20;       // both tracks start after a 20-pixel arrow

int16_t ClampTo(int value, int low, int high) {
    return static_cast<int16_t>(std::clamp(value, low, std::max(low, high)));
}

bool IsFinite(float x, float y) {
    return std::isfinite(x) && std::isfinite(y);
}

bool OutsideMapArea(double x, double y) {
    return x > kMapRight || y > kMapBottom;
}

// CursorX and CursorY from the pointer: (position - 8) / ZoomSize rounded half to even, the
// row kept within 0..15 and the column kept from going negative. The column has no upper
// clamp: the map area ends where the visible columns end.
void ApplyCursorCellRule(Editor& editor, double x, double y) {
    const double zoom = editor.ZoomSize;
    int cursorX = RoundToInt16((x - 8) / zoom);
    int cursorY = RoundToInt16((y - 8) / zoom);
    cursorY = std::clamp(cursorY, 0, kRows - 1);
    cursorX = std::max(cursorX, 0);
    editor.CursorX = static_cast<int16_t>(cursorX);
    editor.CursorY = static_cast<int16_t>(cursorY);
}

int CursorRow(const Editor& editor) {
    return editor.CursorY + RowOffset(editor.ScrollY);
}
int CursorColumn(const Editor& editor) {
    return editor.CursorX + editor.ScrollX;
}

// Writes the cursor cell; a cell outside the grid is skipped and reported as false.
bool WriteCursorCell(Editor& editor, int16_t slot) {
    return editor.Grid.Set(CursorRow(editor), CursorColumn(editor), slot);
}

void DragHorizontally(Editor& editor, const TabSizes& tabs, double x) {
    editor.HTabDragging = true;
    editor.HTabHot = true;
    const int16_t scrolled = RoundToInt16(x - editor.LastMouseX + editor.ScrollX);
    editor.LastMouseX = RoundToInt16(x);
    editor.ScrollX = ClampTo(scrolled, 0, tabs.MaxScrollX());
}

void DragVertically(Editor& editor, const TabSizes& tabs, double y) {
    editor.VTabDragging = true;
    editor.VTabHot = true;
    const int16_t scrolled = RoundToInt16(y - editor.LastMouseY + editor.ScrollY);
    editor.LastMouseY = RoundToInt16(y);
    editor.ScrollY = ClampTo(scrolled, 0, tabs.MaxScrollY());
}

void HandleMove(Editor& editor, const TabSizes& tabs, int buttons, int modifiers, double x,
                double y) {
    editor.StatusText = kMapBoxHint;
    const bool left = buttons == kLeftButton;

    // Ctrl alone turns on pan mode: both axes follow the pointer as in a tab drag, measured
    // from the last anchor, until the next release.
    if (modifiers == kCtrlKey) {
        editor.HTabDragging = true;
        editor.VTabDragging = true;
    }

    // The hit areas are tested in this order; the earlier ones win where they overlap, and a
    // flag is cleared only when its own test is reached and fails.
    if (left && x > kMapRight && y > kMapBottom) {  // corner box
        editor.ZoomSize = kStandardZoom;
        return;
    }
    if (left && x < kTrackStart && y > kMapBottom) {
        editor.ScrollX = static_cast<int16_t>(std::max(editor.ScrollX - 1, 0));
        editor.LeftArrowDown = true;
        return;
    }
    editor.LeftArrowDown = false;
    if (left && x > W - 44 && y > kMapBottom) {
        editor.ScrollX = static_cast<int16_t>(std::min(editor.ScrollX + 1, tabs.MaxScrollX()));
        editor.RightArrowDown = true;
        return;
    }
    editor.RightArrowDown = false;
    if (left && x > kMapRight && y < kTrackStart) {
        editor.ScrollY = static_cast<int16_t>(std::max(editor.ScrollY - 1, 0));
        editor.UpArrowDown = true;
        return;
    }
    editor.UpArrowDown = false;
    if (left && x > kMapRight && y > 236) {
        editor.ScrollY = static_cast<int16_t>(std::min(editor.ScrollY + 1, tabs.MaxScrollY()));
        editor.DownArrowDown = true;
        return;
    }
    editor.DownArrowDown = false;

    const double hTabLeft = editor.ScrollX + kTrackStart;
    const bool onHTab = left && hTabLeft < x && x < hTabLeft + tabs.TW && y > kMapBottom;
    if (onHTab || editor.HTabDragging) {
        DragHorizontally(editor, tabs, x);
        if (!editor.VTabDragging) {
            return;
        }
    } else {
        editor.HTabHot = false;
    }

    const double vTabTop = editor.ScrollY + kTrackStart;
    const bool onVTab = left && x > kMapRight && vTabTop < y && y < vTabTop + tabs.TH;
    if (onVTab || editor.VTabDragging) {
        DragVertically(editor, tabs, y);
        return;
    }
    editor.VTabHot = false;

    if (OutsideMapArea(x, y)) {
        return;
    }
    ApplyCursorCellRule(editor, x, y);
    editor.XYPosText =
        std::to_string(CursorColumn(editor)) + ", " + std::to_string(CursorRow(editor));

    // A write outside the grid is skipped and leaves Dirty as it was.
    if (buttons == kRightButton) {
        if (WriteCursorCell(editor, kEmptyCell)) {
            editor.Dirty = true;
        }
        return;
    }
    if (modifiers == kShiftKey && HasSelection(editor)) {
        if (WriteCursorCell(editor, editor.SelectedSlot)) {
            editor.Dirty = true;
        }
    }
}

}  // namespace

void MouseDown(Editor& editor, const TabSizes& tabs, int buttons, int modifiers, float x, float y) {
    if (!IsFinite(x, y)) {
        return;
    }
    editor.LastMouseX = RoundToInt16(x);
    editor.LastMouseY = RoundToInt16(y);
    HandleMove(editor, tabs, buttons, modifiers, x, y);
}

void MouseMove(Editor& editor, const TabSizes& tabs, int buttons, int modifiers, float x, float y) {
    if (!IsFinite(x, y)) {
        return;
    }
    HandleMove(editor, tabs, buttons, modifiers, x, y);
}

void MouseUp(Editor& editor, const TabSizes& /*tabs*/, int buttons, int /*modifiers*/, float x,
             float y) {
    if (!IsFinite(x, y)) {
        return;
    }
    // The release that ends a tab drag or a pan writes nothing, wherever it happens.
    if (editor.HTabDragging || editor.VTabDragging) {
        editor.HTabDragging = false;
        editor.VTabDragging = false;
        return;
    }
    if (OutsideMapArea(x, y)) {
        return;
    }
    ApplyCursorCellRule(editor, x, y);
    // Unlike a move, a release counts as a change even when its cell lies outside the grid.
    if (buttons == kRightButton) {
        WriteCursorCell(editor, kEmptyCell);
        editor.Dirty = true;
    } else if (HasSelection(editor)) {
        WriteCursorCell(editor, editor.SelectedSlot);
        editor.Dirty = true;
    }
}

}  // namespace zmap

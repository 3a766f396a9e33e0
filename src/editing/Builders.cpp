/*
 * Fills a strip of whole rows at the bottom or top of the map with one piece, and supplies the
 * texts of the dialog that asks for it. One strip value picks both the text table and the rows, so
 * the two builders share their code. The slot is checked before an edit step is opened, so a
 * refused build leaves no step behind.
 */
#include "editing/Builders.h"

#include <algorithm>

#include "editing/Palette.h"
#include "model/TileCatalogue.h"

namespace zmap {

namespace {

constexpr BuilderTexts kGroundTexts{
    "Form_BuildGround",
    "Ground Builder:",
    "Make Sure You Have Selected A Tile In The Peices Box...",
    "Choose Ground Height:",
    "Warning: Building A Ground Will Replace / Overwrite Any Tiles That It May Overlap!",
    "You Must Have A Tile Selected To Make It The Ground!",
};

constexpr BuilderTexts kCeilingTexts{
    "Form_BuildCeiling",
    "Ceiling Builder:",
    "Make Sure You Have Selected A Tile In The Peices Box...",
    "Choose Ceiling Height:",
    "Warning: Building A Ceiling Will Replace / Overwrite Any Tiles That It May Overlap!",
    "You Must Have A Tile Selected To Make It The Ceiling!",
};

}  // namespace

const BuilderTexts& TextsFor(Strip strip) {
    return strip == Strip::Ground ? kGroundTexts : kCeilingTexts;
}

std::string HeightCaption(Strip strip, int height) {
    return std::string(TextsFor(strip).step2) + " (" + std::to_string(height) + ")";
}

bool BuildStrip(Document& document, int16_t slot, Dialogs& dialogs, Strip strip, int height) {
    if (!IsSelectable(slot)) {
        dialogs.ShowMessage(TextsFor(strip).missingSelection, kMissingSelectionTitle,
                            MessageButtons::Ok);
        return false;
    }
    // The height control cannot leave 1..15, so a strip never covers the whole map.
    const int rows = std::clamp(height, kMinStripHeight, kMaxStripHeight);
    // Lives until the function returns, so the fill below falls inside this step.
    const EditStep step(document, strip == Strip::Ground ? "Build Ground" : "Build Ceiling");
    if (strip == Strip::Ground) {
        // Both ends are inclusive: height 3 fills rows 13 to 15 of 0 to 15.
        document.FillRows(kRows - rows, kRows - 1, slot);
    } else {
        document.FillRows(0, rows - 1, slot);
    }
    return true;
}

// Makes the same test as BuildStrip, so the line reports no piece exactly when Ok would refuse the
// slot.
std::string BuilderPieceCaption(int16_t slot) {
    if (!IsSelectable(slot)) {
        return "No piece chosen. Choose a piece in the palette first.";
    }
    return "Piece: " + std::string(PieceName(slot));
}

}  // namespace zmap

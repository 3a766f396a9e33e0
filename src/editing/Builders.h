#pragma once

#include <cstdint>
#include <string>

#include "editing/ToolState.h"
#include "model/Document.h"
#include "platform/Dialogs.h"

namespace zmap {

// The ground builder fills the bottom rows of every column, the ceiling builder the top rows.
enum class Strip { Ground, Ceiling };

// The fixed texts of a builder dialog.
struct BuilderTexts {
    const char* objectName;        // Form_BuildGround / Form_BuildCeiling
    const char* caption;           // window caption
    const char* step1;             // Lbl_Step1
    const char* step2;             // Lbl_Step2 before the first change of the height
    const char* warning;           // Lbl_Warn
    const char* missingSelection;  // message when Ok is pressed with no slot selected
};
inline constexpr const char* kMissingSelectionTitle = "Error: Select Tile";
inline constexpr int kMinStripHeight = 1;
inline constexpr int kMaxStripHeight = 15;

const BuilderTexts& TextsFor(Strip strip);

// Lbl_Step2 once the height has changed: "Choose Ground Height: (3)".
std::string HeightCaption(Strip strip, int height);

// Ok: writes slot into the strip of `height` rows (kept within 1..15) across all columns, as
// one edit step, and marks the map changed; true means the dialog closes. With a slot that the
// palette cannot choose (none chosen) it shows the missing-selection message, changes nothing
// and returns false.
bool BuildStrip(Document& document, int16_t slot, Dialogs& dialogs, Strip strip, int height);

// The builder's line naming the piece it will build with ("Piece: Ground"), or that there is
// none to build with.
std::string BuilderPieceCaption(int16_t slot);

}  // namespace zmap

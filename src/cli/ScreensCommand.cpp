// zmap screens: the sheet of the calculator screens a player scrolling through the level meets.

#include <optional>
#include <string>

#include "cli/Commands.h"
#include "cli/LevelInputs.h"
#include "cli/PictureOutput.h"
#include "cli/WholeNumber.h"
#include "view/ScreenSheet.h"

namespace zmap::cli {

namespace {

// The sheet at step 1 and scale 4 would be some 3,400 x 49,000 pixels; a sheet is refused
// beyond this many pixels (128 MiB as 32-bit pixels) before it is drawn.
constexpr long long kMaxSheetPixels = 32LL * 1024 * 1024;

}  // namespace

int RunScreens(const Invocation& call, std::ostream& out, std::ostream& err) {
    ScreenSheetOptions sheet;
    Pixel background = Rgb(255, 255, 255);
    if (const std::optional<std::string> step = call.Value("step")) {
        const std::optional<int> value = WholeNumber(*step, kMinSheetStep, kMaxSheetStep);
        if (!value) {
            err << "zmap: --step takes a number of columns from 1 to 491, not '" << *step << "'\n";
            return kUsage;
        }
        sheet.step = *value;
    }
    if (const std::optional<std::string> scale = call.Value("scale")) {
        const std::optional<int> value = WholeNumber(*scale, kMinScreenScale, kMaxScreenScale);
        if (!value) {
            err << "zmap: --scale takes 1, 2, 3 or 4, not '" << *scale << "'\n";
            return kUsage;
        }
        sheet.scale = *value;
    }
    if (const std::optional<std::string> bg = call.Value("bg")) {
        const std::optional<Pixel> colour = BackgroundOption(*bg, err);
        if (!colour) {
            return kUsage;
        }
        background = *colour;
    }
    sheet.colour = call.Flag("colour");
    const Rect bounds = SheetBounds(sheet);
    if (static_cast<long long>(bounds.width) * bounds.height > kMaxSheetPixels) {
        err << "zmap: the sheet would be " << bounds.width << " x " << bounds.height
            << " pixels; take a larger --step or a smaller --scale\n";
        return kFailed;
    }
    Map grid;
    Pictures pictures;
    if (!LoadLevel(call.operands[0], grid, pictures, err)) {
        return kFailed;
    }
    return WritePng(ScreenSheet(grid, pictures, background, sheet), call.operands[1], out, err)
               ? kOk
               : kFailed;
}

}  // namespace zmap::cli

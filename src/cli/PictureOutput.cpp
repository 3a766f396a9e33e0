#include "cli/PictureOutput.h"

#include "cli/Commands.h"
#include "cli/LevelInputs.h"
#include "pictures/PictureLoader.h"
#include "view/Backgrounds.h"

namespace zmap::cli {

std::optional<Pixel> BackgroundOption(const std::string& value, std::ostream& err) {
    const std::optional<Pixel> colour = BackgroundColourNamed(value);
    if (!colour) {
        err << "zmap: --bg takes White, \"Light Gry\", \"Dark Gry\" or Black, not '" << value
            << "'\n";
    }
    return colour;
}

bool WritePng(const Canvas& picture, const std::string& path, std::ostream& out,
              std::ostream& err) {
    std::string error;
    if (IsStandardStream(path)) {
        std::string bytes;
        if (!EncodePng(picture, bytes, error)) {
            err << "zmap: " << error << '\n';
            return false;
        }
        out << bytes;
        return FinishOutput(out, err) == kOk;
    }
    if (!SavePng(picture, path, error)) {
        err << "zmap: " << error << '\n';
        return false;
    }
    return true;
}

}  // namespace zmap::cli

/*
 * Encodes a picture as a PNG and delivers it to a file or the standard output. The compressed file
 * is finished in memory before anything is written, so an encoding failure produces no output. The
 * Canvas form only supplies its rows to the other form, which does all the writing.
 */
#include "cli/PictureOutput.h"

#include "cli/Commands.h"
#include "cli/LevelInputs.h"
#include "storage/Files.h"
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

bool WritePng(int width, int height, const std::function<void(PngRowWriter&)>& drawRows,
              const std::string& path, std::ostream& out, std::ostream& err) {
    PngRowWriter writer(width, height);
    drawRows(writer);
    const std::string file = writer.Finish();
    // A PNG has at least its signature, so an empty string can only mean failure.
    if (file.empty()) {
        err << "zmap: " << writer.Error() << '\n';
        return false;
    }
    if (IsStandardStream(path)) {
        out << file;
        return FinishOutput(out, err) == kOk;
    }
    const Result written = WriteFileAtomically(path, file);
    if (!written.Ok()) {
        err << "zmap: Could not write " << path << ": " << written.error << '\n';
        return false;
    }
    return true;
}

bool WritePng(const Canvas& picture, const std::string& path, std::ostream& out,
              std::ostream& err) {
    // Checked before the writer is given a size, so that the message can name the path.
    if (picture.IsNull()) {
        err << "zmap: There is no picture to write to " << path << ".\n";
        return false;
    }
    // The lambda may hold the picture by reference because it runs before this call returns.
    return WritePng(
        picture.Width(), picture.Height(),
        [&picture](PngRowWriter& writer) { writer.WriteRows(picture, picture.Height()); }, path,
        out, err);
}

}  // namespace zmap::cli

/*
 * Writes the level to PNG files, either whole or as a sheet of screens. The level export asks for
 * zoom and background, then for a path, and only then renders the grid in bands from the top,
 * passing them to the writer between Start and Finish. The sheet asks for a path alone and reaches
 * its writer as one finished picture. Both return false for a cancelled dialog or a failed write,
 * and show a message for the failed write.
 */
#include "commands/ImageExportCommands.h"

#include <algorithm>
#include <iterator>

#include "editing/ZoomSteps.h"
#include "view/Backgrounds.h"
#include "view/LevelRender.h"

namespace zmap {

namespace {

// Divided by the picture's width to get a band's rows, so a wider picture gets fewer rows at a
// time.
constexpr int kBandPixels = 1 << 18;

// A zoom of size sixteenths as the menu shows it: "12.5 %", "100 %".
std::string PercentText(int size) {
    // Whole tenths of a percent, anything finer dropped: size 2 gives 125, so "12.5 %"; size 16
    // gives 1000, so "100 %".
    const int tenths = size * 1000 / 16;
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10 != 0) {
        text += "." + std::to_string(tenths % 10);
    }
    return text + " %";
}

// The path the save dialog gave, with extension appended unless it holds it somewhere.
std::string AskPath(Dialogs& dialogs, const char* title, const char* extension) {
    FileDialogRequest request;
    request.title = title;
    request.filter = kImageFilter;
    request.confirmOverwrite = true;
    std::string path = dialogs.SaveFileDialog(request);
    // An empty path means no file was chosen and must stay empty, as the callers test for that.
    if (!path.empty() && path.find(extension) == std::string::npos) {
        path += extension;
    }
    return path;
}

}  // namespace

ChoicesRequest ImageExportQuestion(int viewZoom, Pixel background) {
    ChoiceField zoom{"Zoom:", {}, 0, kImageZoomField};
    for (std::size_t i = 0; i < kStandardZooms.size(); ++i) {
        zoom.options.push_back(PercentText(kStandardZooms[i]));
        if (kStandardZooms[i] == kStandardZoom) {
            zoom.chosen = static_cast<int>(i);
        }
    }
    const auto* at = std::find(kStandardZooms.begin(), kStandardZooms.end(), viewZoom);
    if (at != kStandardZooms.end()) {
        zoom.chosen = static_cast<int>(std::distance(kStandardZooms.begin(), at));
    }
    ChoiceField backgrounds{"Background:", {}, 0, kImageBackgroundField};
    for (std::size_t i = 0; i < kBackgrounds.size(); ++i) {
        backgrounds.options.emplace_back(kBackgrounds[i].name);
        if (kBackgrounds[i].colour == background) {
            backgrounds.chosen = static_cast<int>(i);
        }
    }
    return {kImageExportTitle, {zoom, backgrounds}};
}

bool ExportLevelImage(const Document& document, const Pictures& pictures, int viewZoom,
                      Pixel background, Dialogs& dialogs, BandedPictureWriter& writer,
                      const ProgressReport& progress) {
    const ChoicesRequest question = ImageExportQuestion(viewZoom, background);
    const std::optional<std::vector<int>> chosen = dialogs.AskChoices(question);
    if (!chosen || chosen->size() != 2) {
        return false;
    }
    // The answers follow the order of the question's fields. A negative index becomes a huge
    // unsigned one, so the upper bound below rejects it too.
    const std::size_t zoomIndex = static_cast<std::size_t>((*chosen)[0]);
    const std::size_t backgroundIndex = static_cast<std::size_t>((*chosen)[1]);
    if (zoomIndex >= kStandardZooms.size() || backgroundIndex >= kBackgrounds.size()) {
        return false;
    }
    const std::string path = AskPath(dialogs, kImageExportTitle, ".png");
    if (path.empty()) {
        return false;
    }
    const int zoom = kStandardZooms[zoomIndex];
    const Pixel colour = kBackgrounds[backgroundIndex].colour;
    // Bands of an even number of rows (RenderLevelRows starts each on an even row) of about a
    // quarter of a million pixels: at 400 % a band of 8 rows of the level's 1,024.
    const int width = kColumns * zoom, height = kRows * zoom;
    // Halving and doubling drops an odd row: 13 becomes 12. The floor of 2 keeps a very wide
    // picture from getting zero rows, by which the next line would divide.
    const int bandRows = std::max(2, kBandPixels / width / 2 * 2);
    const int bands = (height + bandRows - 1) / bandRows;
    // The extra step stands for Finish, so the total is reached only once the file's write has
    // returned.
    progress(0, bands + 1);
    writer.Start(width, height);
    for (int band = 0; band < bands; ++band) {
        writer.Add(
            RenderLevelRows(document.Grid(), pictures, zoom, colour, band * bandRows, bandRows));
        progress(band + 1, bands + 1);
    }
    const Result written = writer.Finish(path);
    progress(bands + 1, bands + 1);
    if (!written.Ok()) {
        dialogs.ShowMessage(written.error, kImageExportErrorTitle, MessageButtons::Ok);
        return false;
    }
    return true;
}

bool SaveScreenSheet(const Document& document, const Pictures& pictures, Pixel background,
                     const ScreenSheetOptions& options, Dialogs& dialogs,
                     const PngFileWriter& writePng) {
    const std::string path = AskPath(dialogs, kScreenSheetTitle, ".png");
    if (path.empty()) {
        return false;
    }
    const Result written =
        writePng(ScreenSheet(document.Grid(), pictures, background, options), path);
    if (!written.Ok()) {
        dialogs.ShowMessage(written.error, kImageExportErrorTitle, MessageButtons::Ok);
        return false;
    }
    return true;
}

}  // namespace zmap

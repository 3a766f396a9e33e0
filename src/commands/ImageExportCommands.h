#pragma once

#include <functional>
#include <string>

#include "interop/TiledFiles.h"
#include "model/Document.h"
#include "platform/Dialogs.h"
#include "view/Pictures.h"
#include "view/ScreenSheet.h"

namespace zmap {

// File > Export As Image…: the whole level as a PNG, drawn as zmap render draws it.
inline constexpr const char* kImageExportTitle = "Export As Image";
inline constexpr const char* kImageFilter = "PNG Pictures |*.png;";
inline constexpr const char* kImageExportErrorTitle = "Error Exporting Image:";
inline constexpr const char* kImageZoomField = "Drop_ImageZoom";
inline constexpr const char* kImageBackgroundField = "Drop_ImageBackground";

// Told how far a slow command has come: done of total steps, 0 before the first.
using ProgressReport = std::function<void(int done, int total)>;

// Where Export As Image puts its picture, taken a band of rows at a time from the top (the Qt
// layer's PNG encoder), so that a level at 400 % is never held whole: Start with the whole
// size, Add each band, then Finish writes the file at path atomically (a failure leaves no file
// of its own) and says why it could not.
class BandedPictureWriter {
  public:
    virtual ~BandedPictureWriter() = default;
    virtual void Start(int width, int height) = 0;
    virtual void Add(const Canvas& band) = 0;
    virtual Result Finish(const std::string& path) = 0;
};

// The question of zoom and background: the standard zooms as percentages ("12.5 %" to
// "400 %"), the view's zoom chosen when it is one of them, else 100 %; the four backgrounds, the
// map's chosen.
ChoicesRequest ImageExportQuestion(int viewZoom, Pixel background);

// Asks for the zoom and background, then for a path (".png" appended when the name holds none),
// and writes the level there as RenderLevel draws it, in bands of rows, reporting each band and
// the file's write to progress. A failed write is shown. True when written.
bool ExportLevelImage(const Document& document, const Pictures& pictures, int viewZoom,
                      Pixel background, Dialogs& dialogs, BandedPictureWriter& writer,
                      const ProgressReport& progress);

// The Calculator Screen window's sheet: asks for a path and writes the sheet of the screens met
// every kDefaultSheetStep columns (view/ScreenSheet.h) with the window's scale and greys or
// colour, on background. A failed write is shown. True when written.
inline constexpr const char* kScreenSheetTitle = "Save Screen Sheet";
bool SaveScreenSheet(const Document& document, const Pictures& pictures, Pixel background,
                     const ScreenSheetOptions& options, Dialogs& dialogs,
                     const PngFileWriter& writePng);

}  // namespace zmap

// zmap screen and zmap greys: what the calculator's four-grey screen shows of a level.

#include <optional>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "cli/LevelInputs.h"
#include "cli/PictureOutput.h"
#include "cli/WholeNumber.h"
#include "model/TileCatalogue.h"
#include "view/CalcScreen.h"
#include "view/GreyLookalikes.h"

namespace zmap::cli {

int RunScreen(const Invocation& call, std::ostream& out, std::ostream& err) {
    ScreenOptions screen;
    screen.colour = call.Flag("colour");
    if (const std::optional<std::string> value = call.Value("column")) {
        const std::optional<int> column = WholeNumber(*value, 0, kLastScreenColumn);
        if (!column) {
            err << "zmap: --column takes a column from 0 to 500, not '" << *value << "'\n";
            return kUsage;
        }
        screen.column = *column;
    }
    if (const std::optional<std::string> value = call.Value("scale")) {
        const std::optional<int> scale = WholeNumber(*value, kMinScreenScale, kMaxScreenScale);
        if (!scale) {
            err << "zmap: --scale takes 1, 2, 3 or 4, not '" << *value << "'\n";
            return kUsage;
        }
        screen.scale = *scale;
    }
    Pixel background = Rgb(255, 255, 255);
    if (const std::optional<std::string> value = call.Value("bg")) {
        const std::optional<Pixel> colour = BackgroundOption(*value, err);
        if (!colour) {
            return kUsage;
        }
        background = *colour;
    }
    Map grid;
    Pictures pictures;
    if (!LoadLevel(call.operands[0], grid, pictures, err)) {
        return kFailed;
    }
    // The screen's 160 x 100 pixels, each written as scale x scale: the enlarged picture is
    // handed over a row at a time rather than made whole (the rule of view/CalcScreen).
    const Canvas block = ScreenBlock(grid, pictures, background, screen.column);
    const Canvas shown = screen.colour ? block : InScreenGreys(block);
    const int scale = screen.scale;
    const auto drawRows = [&](PngRowWriter& writer) {
        std::vector<Pixel> row(static_cast<std::size_t>(shown.Width() * scale));
        for (int y = 0; y < shown.Height() * scale; ++y) {
            for (std::size_t x = 0; x < row.size(); ++x) {
                row[x] = shown.At(static_cast<int>(x) / scale, y / scale);
            }
            if (!writer.WriteRow(row.data())) {
                return;
            }
        }
    };
    return WritePng(shown.Width() * scale, shown.Height() * scale, drawRows, call.operands[1], out,
                    err)
               ? kOk
               : kFailed;
}

// Prints, one tab-separated line each, first every pair of palette pieces that look alike in
// grey, then every such pair that the map puts into neighbouring cells:
//   alike   SLOT_A  SLOT_B  DIFFERING/PIXELS  NAME_A  NAME_B
//   beside  SLOT_A  SLOT_B  COLUMN,COLUMN...  NAME_A  NAME_B
int RunGreys(const Invocation& call, std::ostream& out, std::ostream& err) {
    Map grid;
    Pictures pictures;
    if (!LoadLevel(call.operands[0], grid, pictures, err)) {
        return kFailed;
    }
    const std::vector<GreyLookalike> lookalikes = FindGreyLookalikes(pictures);
    for (const GreyLookalike& pair : lookalikes) {
        out << "alike\t" << pair.first << '\t' << pair.second << '\t' << pair.differing << '/'
            << pair.pixels << '\t' << PieceName(pair.first) << '\t' << PieceName(pair.second)
            << '\n';
    }
    for (const LookalikesInLevel& used : LookalikesSideBySide(grid, lookalikes)) {
        out << "beside\t" << used.pair.first << '\t' << used.pair.second << '\t';
        const char* separator = "";
        for (const int column : used.Columns()) {
            out << separator << column;
            separator = ",";
        }
        out << '\t' << PieceName(used.pair.first) << '\t' << PieceName(used.pair.second) << '\n';
    }
    return FinishOutput(out, err);
}

}  // namespace zmap::cli

// The map box's frames with the real pictures, pinned: a walk over every zoom of the Tools menu,
// a spread of scroll positions and the frame's layers (cursor, grid, backgrounds, edit mode,
// selection, Find Piece's marks, a tool's preview, the screen preview's extent) at the default
// box, each frame's pixels hashed and compared with frame_walk.golden. A change to drawing,
// composition or the pictures that moves one pixel of one of these frames fails here, with the
// frames it changed named. A change meant to alter frames rewrites the file:
//   ZMAP_WRITE_FRAME_WALK=tests/pictures/frame_walk.golden
//   build/dev/tests/pictures/frame_walk_tests
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/Document.h"
#include "pictures/PictureLoader.h"
#include "view/Backgrounds.h"
#include "view/ComposeFrame.h"
#include "view/ViewGeometry.h"

namespace {

using namespace zmap;

std::uint64_t HashOf(const Canvas& canvas) {
    std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
    const Pixel* pixel = canvas.Pixels();
    const std::size_t count = static_cast<std::size_t>(canvas.Width()) * canvas.Height();
    for (std::size_t i = 0; i < count; ++i) {
        hash = (hash ^ pixel[i]) * 1099511628211ull;
    }
    return hash;
}

// Two levels: one with every slot in turn in every cell (the tall and shifted pictures beside
// each other), one with a sparse ground, platforms and enemies.
void FillDense(Document& document) {
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            document.SetCell(row, column,
                             static_cast<int16_t>((row * 37 + column * 7) % kSlotCount));
        }
    }
    document.EndStep();
}

void FillSparse(Document& document) {
    for (int column = 0; column < kColumns; ++column) {
        document.SetCell(15, column, 1);
        if (column % 13 < 4)
            document.SetCell(9, column, static_cast<int16_t>(2 + column % 5));
        if (column % 29 == 3)
            document.SetCell(14, column, static_cast<int16_t>(60 + column % 30));
        if (column % 41 == 7)
            document.SetCell(0, column, static_cast<int16_t>(20 + column % 9));
    }
    document.EndStep();
}

struct Layers {
    const char* name;
    bool buildMode;
    int background;  // index into kBackgrounds
    bool grid;
    bool selection, marks, preview, screen;
};

constexpr Layers kLayers[] = {
    {"plain", true, 0, false, false, false, false, false},
    {"edit-black-grid", false, 3, true, false, false, false, false},
    {"grey-grid", true, 1, true, false, false, false, false},
    {"dark-layers", true, 2, false, true, true, true, true},
    {"edit-selection", false, 0, true, true, false, false, true},
};

std::vector<std::string> WalkFrames(const Pictures& pictures) {
    std::vector<std::string> lines;
    const int zooms[] = {2, 3, 4, 6, 8, 12, 16, 20, 24, 32, 40, 48, 64};
    const int scrollXs[] = {0, 1, 57, 200, TabSizes{}.MaxScrollX()};
    const int scrollYs[] = {0, 1, 33, 65, 97, TabSizes{}.MaxScrollY()};
    Selection selection;
    selection.area = CellArea{8, 10, 3, 6};
    PieceMarks marks;
    marks.slot = 1;
    marks.current = GridCell{15, 12};
    ToolPreview preview;
    preview.cells = Block{2, 3, {5, 5, 5, 6, 0, 6}};
    preview.top = 4;
    preview.left = 5;
    for (int level = 0; level < 2; ++level) {
        Document document;
        document.SetName("Walk");
        level == 0 ? FillDense(document) : FillSparse(document);
        for (const int zoom : zooms) {
            ScaledPictures scaled;
            for (const int scrollX : scrollXs) {
                for (const int scrollY : scrollYs) {
                    for (const Layers& layers : kLayers) {
                        ViewState view;
                        view.zoomSize = static_cast<int16_t>(zoom);
                        view.scrollX = static_cast<int16_t>(scrollX);
                        view.scrollY = static_cast<int16_t>(scrollY);
                        view.cursorX = static_cast<int16_t>((scrollX + zoom) % 9);
                        view.cursorY = static_cast<int16_t>((scrollY + zoom) % 6);
                        ScrollBarState bars;
                        bars.rightArrowDown = layers.selection;
                        bars.horizontalTabHot = layers.grid;
                        FrameSources sources{
                            document, view, bars, layers.buildMode,
                            kBackgrounds[static_cast<std::size_t>(layers.background)].colour};
                        sources.showGrid = layers.grid;
                        if (layers.selection)
                            sources.selection = &selection;
                        if (layers.marks)
                            sources.pieceMarks = &marks;
                        if (layers.preview)
                            sources.toolPreview = &preview;
                        if (layers.screen)
                            sources.screenColumn = scrollX / 3;
                        Canvas buffer(view.surfaceWidth, view.surfaceHeight);
                        ComposeFrame(sources, pictures, buffer, scaled);
                        std::ostringstream line;
                        line << (level == 0 ? "dense" : "sparse") << " zoom " << zoom << " x "
                             << scrollX << " y " << scrollY << ' ' << layers.name << ' ' << std::hex
                             << HashOf(buffer);
                        lines.push_back(line.str());
                    }
                }
            }
        }
    }
    return lines;
}

TEST(FrameWalk, EveryFrameOfTheWalkIsTheOnePinned) {
    Pictures pictures;
    std::string error;
    ASSERT_TRUE(LoadPictures(pictures, error)) << error;
    const std::vector<std::string> lines = WalkFrames(pictures);

    if (const char* out = std::getenv("ZMAP_WRITE_FRAME_WALK")) {
        std::ofstream file(out, std::ios::trunc);
        for (const std::string& line : lines)
            file << line << '\n';
        GTEST_SKIP() << "wrote " << lines.size() << " frames to " << out;
    }
    std::ifstream file(ZMAP_FRAME_WALK_GOLDEN);
    ASSERT_TRUE(file) << "cannot read " << ZMAP_FRAME_WALK_GOLDEN;
    std::vector<std::string> pinned;
    for (std::string line; std::getline(file, line);)
        pinned.push_back(line);
    ASSERT_EQ(pinned.size(), lines.size()) << "the walk's states changed: rewrite the file";
    int changed = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] != pinned[i] && ++changed <= 20) {
            ADD_FAILURE() << "frame changed: " << pinned[i] << " is now " << lines[i];
        }
    }
    EXPECT_EQ(changed, 0) << "frames differ from the pinned walk";
}

}  // namespace

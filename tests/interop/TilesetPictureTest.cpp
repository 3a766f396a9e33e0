// Each tile of the tileset picture is what the level render shows of its piece in the piece's
// own cell, with the tileset's transparent colour where the piece leaves the cell uncovered.
#include <gtest/gtest.h>

#include <string>

#include "interop/TiledTileset.h"
#include "model/TileCatalogue.h"
#include "pictures/PictureLoader.h"
#include "view/LevelRender.h"

namespace zmap {
namespace {

TEST(TilesetPicture, EachTileIsItsPieceInItsCell) {
    Pictures pictures;
    std::string error;
    ASSERT_TRUE(LoadPictures(pictures, error)) << error;
    const Canvas sheet = TilesetPicture(pictures);
    ASSERT_EQ(sheet.Width(), 224);
    ASSERT_EQ(sheet.Height(), 112);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        Map grid;
        grid.Set(1, 1, static_cast<int16_t>(slot));
        const Canvas level = RenderLevel(grid, pictures, 16, kTransparentColour);
        const int x0 = slot % kTilesetColumns * 16, y0 = slot / kTilesetColumns * 16;
        int differing = 0;
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                differing += sheet.At(x0 + x, y0 + y) != level.At(16 + x, 16 + y);
            }
        }
        EXPECT_EQ(differing, 0) << "slot " << slot << " " << PieceName(slot);
    }
}

TEST(TilesetPicture, NoPieceUsesTheTransparentColour) {
    Pictures pictures;
    std::string error;
    ASSERT_TRUE(LoadPictures(pictures, error)) << error;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const Canvas& picture = pictures.tile[static_cast<std::size_t>(slot)];
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x) {
                ASSERT_NE(picture.At(x, y), kTransparentColour) << "slot " << slot;
            }
        }
    }
}

}  // namespace
}  // namespace zmap

/*
 * Checks that pictures load at their exact sizes and that pixels survive the way between canvas,
 * QImage and PNG. The loading tests use the compiled-in pictures first, then a copy of them on
 * disk that is damaged one picture at a time. The others mark single pixels in small images and
 * look for them after a conversion or a save. A failure must give back false and a message naming
 * the file.
 */
#include "pictures/PictureLoader.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <filesystem>
#include <vector>

#include "model/TileCatalogue.h"

namespace zmap {
namespace {

TEST(PictureLoader, LoadsEveryCompiledInPictureAtItsSize) {
    Pictures pictures;
    std::string error;
    ASSERT_TRUE(LoadPictures(pictures, error)) << error;
    EXPECT_EQ(error, "");
    // A slot number indexes both the catalogue and the loaded tiles, so tile n must have the size
    // of catalogue entry n.
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const TileSlot& entry = Catalogue()[static_cast<std::size_t>(slot)];
        EXPECT_EQ(pictures.tile[static_cast<std::size_t>(slot)].Width(), entry.width) << slot;
        EXPECT_EQ(pictures.tile[static_cast<std::size_t>(slot)].Height(), entry.height) << slot;
    }
    EXPECT_EQ(pictures.horizontalTab.Width(), 114);
    EXPECT_EQ(pictures.verticalTabHot.Height(), 86);
    EXPECT_EQ(pictures.cursorFrame.Width(), 40);
    EXPECT_FALSE(pictures.beyondLevel.IsNull());
    EXPECT_FALSE(pictures.barStrip.IsNull());
    // The fills must be what their names say, or the map's edges and the bars' gaps show art.
    EXPECT_EQ(pictures.beyondLevel.At(0, 0), Rgb(0, 0, 0));
    EXPECT_EQ(pictures.barStrip.At(0, 0), Rgb(255, 255, 255));
}

TEST(PictureLoader, NamesAMissingOrMisshapenPictureAndKeepsWhatItHad) {
    // A copy of the compiled-in pictures in a folder, spoilt one picture at a time.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::filesystem::path root = folder.path().toStdString();
    QDirIterator it(":/", QStringList{"*.png"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString resource = it.next();
        // Dropping the first two characters turns ":/tiles/tile_74.png" into the relative
        // "tiles/tile_74.png". With the slash left on, operator/ would take it for an absolute
        // path and discard root.
        const std::filesystem::path target = root / resource.mid(2).toStdString();
        std::filesystem::create_directories(target.parent_path());
        ASSERT_TRUE(QFile::copy(resource, QString::fromStdString(target.string())));
    }
    const std::string prefix = root.string() + "/";
    Pictures pictures;
    pictures.corner = Canvas(1, 1, Rgb(9, 9, 9));
    std::string error;
    ASSERT_TRUE(LoadPicturesFrom(prefix, pictures, error)) << error;

    struct Spoil {
        const char* file;
        int width, height;  // 0: remove the file
        const char* expected;
    };
    for (const Spoil spoil : std::vector<Spoil>{
             {"tiles/tile_74.png", 16, 16,
              "tiles/tile_74.png is 16 x 16 pixels; it must be 28 x 34."},
             {"scroll/Pic_ScrollTabUp.png", 113, 20,
              "Pic_ScrollTabUp.png is 113 x 20 pixels; it must be 114 x 20."},
             {"cursor/Pic_CursorSel.png", 0, 0, "Pic_CursorSel.png is missing or cannot be read."},
             {"fills/Buff_White.png", 0, 0, "Buff_White.png is missing or cannot be read."},
         }) {
        const std::filesystem::path file = root / spoil.file;
        const QString name = QString::fromStdString(file.string());
        // Read into memory before the file is removed or overwritten, as the end of the round
        // writes it back.
        const QImage original(name);
        if (spoil.width == 0) {
            std::filesystem::remove(file);
        } else {
            QImage(spoil.width, spoil.height, QImage::Format_RGB32).save(name);
        }
        Pictures kept;
        // The 1 x 1 corner is a marker: a load that stored pictures before finding the bad one
        // could replace it.
        kept.corner = Canvas(1, 1, Rgb(9, 9, 9));
        EXPECT_FALSE(LoadPicturesFrom(prefix, kept, error)) << spoil.file;
        EXPECT_NE(error.find(spoil.expected), std::string::npos) << error;
        EXPECT_EQ(kept.corner.Width(), 1) << "nothing replaced on failure";
        // Without this the next round would start with two bad pictures, and the message could
        // name the earlier one.
        ASSERT_TRUE(original.save(name));
    }
}

TEST(PictureLoader, CanvasAndImageShareTheirPixelLayout) {
    QImage image(3, 2, QImage::Format_ARGB32);
    // Pixel (1, 0) keeps alpha 0 from this fill, so the check on it below proves that the
    // conversion itself sets the alpha byte to 0xff.
    image.fill(Qt::transparent);
    image.setPixel(0, 0, qRgb(255, 0, 0));
    image.setPixel(2, 1, qRgba(10, 20, 30, 255));
    const Canvas canvas = CanvasFromImage(image);
    ASSERT_EQ(canvas.Width(), 3);
    ASSERT_EQ(canvas.Height(), 2);
    EXPECT_EQ(canvas.At(0, 0), Rgb(255, 0, 0));
    EXPECT_EQ(canvas.At(2, 1), Rgb(10, 20, 30));
    EXPECT_EQ(canvas.At(1, 0) & 0xff000000u, 0xff000000u) << "every pixel opaque";

    const QImage wrapped = WrapCanvas(canvas);
    EXPECT_EQ(wrapped.format(), QImage::Format_RGB32);
    // Equal addresses mean that the image only borrows the canvas's memory, so the canvas has to
    // outlive it.
    EXPECT_EQ(wrapped.constBits(), reinterpret_cast<const uchar*>(canvas.Pixels())) << "no copy";
    EXPECT_EQ(wrapped.pixel(2, 1), qRgb(10, 20, 30));
    EXPECT_TRUE(WrapCanvas(Canvas()).isNull());
}

TEST(PictureLoader, SavePngWritesWhatItWasGivenOrReportsWhyNot) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    Canvas canvas(5, 4, Rgb(1, 2, 3));
    // (4, 3) is the last pixel of a 5 x 4 canvas; finding it again shows that width and height
    // were not swapped.
    canvas.Set(4, 3, Rgb(200, 100, 50));
    const std::string path = folder.filePath("level.png").toStdString();
    std::string error;
    ASSERT_TRUE(SavePng(canvas, path, error)) << error;
    const QImage read(QString::fromStdString(path));
    ASSERT_EQ(read.size(), QSize(5, 4));
    EXPECT_EQ(read.pixel(0, 0), qRgb(1, 2, 3));
    EXPECT_EQ(read.pixel(4, 3), qRgb(200, 100, 50));

    const std::string missing = folder.filePath("no/such/folder/level.png").toStdString();
    EXPECT_FALSE(SavePng(canvas, missing, error));
    EXPECT_NE(error.find(missing), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(missing));
}

}  // namespace
}  // namespace zmap

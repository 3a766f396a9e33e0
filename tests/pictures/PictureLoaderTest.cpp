/*
 * Checks the path from PNG files to the program's pictures and back. The loader is run on the
 * compiled-in resources and on a folder copy that is spoilt one picture at a time, and its decoder
 * is compared pixel by pixel with Qt's reader. The writer is fed rows in bands and its output read
 * back by both readers, so an error shared by our own encoder and decoder would still show.
 * Failure tests hand in a small marked canvas or picture and expect it back unchanged.
 */
#include "pictures/PictureLoader.h"

#include <gtest/gtest.h>

#include <zlib.h>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "model/TileCatalogue.h"
#include "pictures/PngCodec.h"
#include "support/ImageCanvas.h"

namespace zmap {
namespace {

using test_support::CanvasFromImage;

TEST(PictureLoader, LoadsEveryCompiledInPictureAtItsSize) {
    Pictures pictures;
    std::string error;
    ASSERT_TRUE(LoadPictures(pictures, error)) << error;
    EXPECT_EQ(error, "");
    // The catalogue is the measure here: a picture whose size differs from its slot's entry fails
    // with the slot's number.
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
        // Dropping the two characters ":/" leaves a relative path such as "tiles/tile_74.png", so
        // the copy keeps the folders of the resources.
        const std::filesystem::path target = root / resource.mid(2).toStdString();
        // QFile::copy does not create folders, so they have to exist first.
        std::filesystem::create_directories(target.parent_path());
        ASSERT_TRUE(QFile::copy(resource, QString::fromStdString(target.string())));
    }
    const std::string prefix = root.string() + "/";
    Pictures pictures;
    pictures.corner = Canvas(1, 1, Rgb(9, 9, 9));
    std::string error;
    // The unspoilt copy must load, or the failures below could come from the copying and not from
    // the spoilt picture.
    ASSERT_TRUE(LoadPicturesFrom(prefix, pictures, error)) << error;

    struct Spoil {
        const char* file;
        int width, height;  // 0: remove the file
        const char* expected;
    };
    // One case for each folder, tiles, scroll, cursor and fills, with both kinds of fault. The
    // scroll tab is a single pixel too narrow, so a size that is merely close is refused too.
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
        // Read into memory before the file is spoilt, since it is the only source for restoring it
        // at the end of the round.
        const QImage original(name);
        if (spoil.width == 0) {
            std::filesystem::remove(file);
        } else {
            QImage(spoil.width, spoil.height, QImage::Format_RGB32).save(name);
        }
        Pictures kept;
        // A 1 x 1 corner marks the set as untouched. The load has to be all or nothing: pictures
        // read before the bad one must not reach the caller.
        kept.corner = Canvas(1, 1, Rgb(9, 9, 9));
        EXPECT_FALSE(LoadPicturesFrom(prefix, kept, error)) << spoil.file;
        // Searched for and not compared whole, because the message may carry more text around this
        // part.
        EXPECT_NE(error.find(spoil.expected), std::string::npos) << error;
        EXPECT_EQ(kept.corner.Width(), 1) << "nothing replaced on failure";
        // Puts the picture back, so that the next round has one fault only and its message names
        // the right file.
        ASSERT_TRUE(original.save(name));
    }
}

TEST(PictureLoader, GivesThePixelsQtsImageReaderGives) {
    // The pictures were read with QImage before; every compiled-in one must read the same.
    QDirIterator it(":/", QStringList{"*.png"}, QDir::Files, QDirIterator::Subdirectories);
    int compared = 0;
    while (it.hasNext()) {
        const QString resource = it.next();
        QFile file(resource);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        Canvas decoded;
        std::string error;
        ASSERT_TRUE(DecodePng(std::string_view(bytes.constData(), bytes.size()), decoded, error))
            << resource.toStdString() << ": " << error;
        const Canvas expected = CanvasFromImage(QImage(resource));
        // The sizes are asserted before the pixels because std::equal takes its length from the
        // decoded picture alone and would read past a smaller expected one.
        ASSERT_EQ(decoded.Width(), expected.Width()) << resource.toStdString();
        ASSERT_EQ(decoded.Height(), expected.Height()) << resource.toStdString();
        EXPECT_TRUE(std::equal(decoded.Pixels(),
                               decoded.Pixels() + decoded.Width() * decoded.Height(),
                               expected.Pixels()))
            << resource.toStdString();
        ++compared;
    }
    // Without this the test would pass with nothing compared if the resources were not found.
    EXPECT_GT(compared, 100);
}

// A picture whose every pixel differs from its neighbours, so that a row or a channel out of
// place shows.
Canvas Pattern(int width, int height) {
    Canvas canvas(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Each channel mixes x and y differently: (1, 0) gives 7, 3, 5 and (0, 1) gives 1, 13,
            // 5. Swapped channels or swapped axes therefore change the colours.
            canvas.Set(x, y, Rgb(x * 7 + y, y * 13 + x * 3, (x ^ y) * 5));
        }
    }
    return canvas;
}

// The height of 23 is no multiple of 2 or 5, so these bands end in a shorter one: with 5, the tops
// are 0, 5, 10, 15 and 20, and the last band has 3 rows. A band of 23 is the whole picture in one
// call.
TEST(PngCodec, RowsWrittenInBandsOfAnySizeReadBackAsThePicture) {
    const Canvas picture = Pattern(37, 23);
    for (const int band : {1, 2, 5, 23}) {
        PngRowWriter writer(picture.Width(), picture.Height());
        for (int top = 0; top < picture.Height(); top += band) {
            // The canvas is cut to the rows that are left, so the writer is given exactly 23 rows
            // in total, in order from the top.
            Canvas rows(picture.Width(), std::min(band, picture.Height() - top));
            rows.Copy(picture, 0, top, picture.Width(), rows.Height(), 0, 0);
            ASSERT_TRUE(writer.WriteRows(rows, rows.Height())) << writer.Error();
        }
        const std::string file = writer.Finish();
        ASSERT_FALSE(file.empty()) << writer.Error();
        // Read by Qt, the other reader, and by our own.
        QImage read;
        ASSERT_TRUE(read.loadFromData(reinterpret_cast<const uchar*>(file.data()),
                                      static_cast<int>(file.size()), "PNG"));
        const Canvas byQt = CanvasFromImage(read);
        Canvas ours;
        std::string error;
        ASSERT_TRUE(DecodePng(file, ours, error)) << error;
        // The cast gives both pointers one type, which the braced list needs for its element type
        // to be deduced.
        for (const Canvas* got : {&byQt, static_cast<const Canvas*>(&ours)}) {
            ASSERT_EQ(got->Width(), picture.Width());
            ASSERT_EQ(got->Height(), picture.Height());
            EXPECT_TRUE(std::equal(picture.Pixels(),
                                   picture.Pixels() + picture.Width() * picture.Height(),
                                   got->Pixels()))
                << "band " << band;
        }
    }
}

// Finish answers a short picture with an empty string, and the reason, with the count of rows, is
// then in Error.
TEST(PngCodec, AFileWithRowsMissingIsNoFile) {
    PngRowWriter writer(4, 3);
    ASSERT_TRUE(writer.WriteRows(Pattern(4, 2), 2));
    EXPECT_EQ(writer.Finish(), "");
    EXPECT_EQ(writer.Error(),
              "The picture could not be encoded as PNG: 2 of its 3 rows were given.");
}

TEST(PngCodec, RefusesWhatIsNoWholePngWithoutTouchingTheCanvas) {
    PngRowWriter writer(300, 200);
    ASSERT_TRUE(writer.WriteRows(Pattern(300, 200), 200));
    const std::string good = writer.Finish();
    // A header claiming a picture past the bound, 8192 pixels wide: IHDR's width field, and the
    // chunk's checksum made right again, so that only the size is wrong.
    std::string huge = good;
    // The width is stored with its high byte first, so 00 00 20 00 is 0x2000, or 8192. The length
    // 4 is passed explicitly because the text starts with a zero byte, where a plain C string
    // would end.
    huge.replace(16, 4, std::string("\0\0\x20\0", 4));
    // The checksum covers the chunk's type and its data but not its length field: 4 + 13 = 17
    // bytes from offset 12. It is stored right behind them, at offset 29.
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(huge.data() + 12), 17);
    for (int i = 0; i < 4; ++i) {
        // High byte first again: shifts of 24, 16, 8 and 0 fill offsets 29 to 32.
        huge[static_cast<std::size_t>(29 + i)] = static_cast<char>(crc >> (24 - 8 * i));
    }
    const struct {
        const char* what;
        std::string bytes;
        const char* error;
    } kCases[] = {
        {"nothing", "", "it is no PNG file"},
        {"text", "hello, world", "it is no PNG file"},
        {"the signature alone", good.substr(0, 8), "it is damaged"},
        {"a cut file", good.substr(0, good.size() / 2), "it is damaged"},
        {"a huge header", huge, "it is damaged (Invalid IHDR data)"},
    };
    for (const auto& c : kCases) {
        // A single pixel of a known colour, so that both a resize and a write into the canvas
        // would be noticed after the refusal.
        Canvas canvas(1, 1, Rgb(9, 9, 9));
        std::string error;
        EXPECT_FALSE(DecodePng(c.bytes, canvas, error)) << c.what;
        // rfind from position 0 matches only at the start, so a message may go on with details
        // after the expected words.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.what << ": " << error;
        EXPECT_EQ(canvas.Width(), 1) << c.what;
        EXPECT_EQ(canvas.At(0, 0), Rgb(9, 9, 9)) << c.what;
    }
}

TEST(PictureLoader, SavePngWritesWhatItWasGivenOrReportsWhyNot) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    Canvas canvas(5, 4, Rgb(1, 2, 3));
    // Only the last corner differs from the fill, and the canvas is not square, so a flipped or
    // transposed picture would not pass.
    canvas.Set(4, 3, Rgb(200, 100, 50));
    const std::string path = folder.filePath("level.png").toStdString();
    std::string error;
    ASSERT_TRUE(SavePng(canvas, path, error)) << error;
    const QImage read(QString::fromStdString(path));
    ASSERT_EQ(read.size(), QSize(5, 4));
    EXPECT_EQ(read.pixel(0, 0), qRgb(1, 2, 3));
    EXPECT_EQ(read.pixel(4, 3), qRgb(200, 100, 50));

    // The folders do not exist and must not be created; the error has to name the full path that
    // could not be written.
    const std::string missing = folder.filePath("no/such/folder/level.png").toStdString();
    EXPECT_FALSE(SavePng(canvas, missing, error));
    EXPECT_NE(error.find(missing), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(missing));
}

}  // namespace
}  // namespace zmap

/*
 * Moves pictures between PNG bytes and Canvas objects: it loads the whole set the editor draws
 * with, and encodes or saves a single canvas. Loading runs from LoadPicturesFrom through LoadOne
 * for each picture, which reads the file, decodes it and checks its size, with tile sizes taken
 * from the catalogue. Saving runs from SavePng through EncodePng to the file writer. Functions
 * that can fail return false, and outputs are assigned only after the steps before them have
 * succeeded.
 */
#include "pictures/PictureLoader.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <optional>
#include <string_view>

#include "model/TileCatalogue.h"
#include "pictures/PngCodec.h"
#include "storage/Files.h"

namespace zmap {

namespace {

// The size a picture must have; nothing when any size will do (the plain fills).
struct Expected {
    // Each side is checked only when it is set, so an empty initialiser accepts a picture of any
    // size.
    std::optional<int> width, height;
};

// A side without a requirement is printed with the picture's own size, so the message never
// demands a change there. A 16 x 16 file for slot 45 reads "is 16 x 16 pixels; it must be 16 x
// 17".
std::string Describe(const std::string& path, const Canvas& image, const Expected& expected) {
    return "Picture " + path + " is " + std::to_string(image.Width()) + " x " +
           std::to_string(image.Height()) + " pixels; it must be " +
           std::to_string(expected.width.value_or(image.Width())) + " x " +
           std::to_string(expected.height.value_or(image.Height())) + ".";
}

// A picture's file, from the resources (":/...") or from a folder; at most kMaxInputBytes,
// since a folder's file may be anything.
bool ReadPictureFile(const std::string& path, std::string& bytes) {
    const QString name = QString::fromStdString(path);
    // Opening a pipe would wait for its writer; only a regular file (or a resource) is opened.
    if (!name.startsWith(QStringLiteral(":/")) && !QFileInfo(name).isFile()) {
        return false;
    }
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly) || file.isSequential()) {
        return false;
    }
    // Asking for one byte above the limit tells a file of exactly kMaxInputBytes, which is
    // accepted, from a longer one, without reading the rest of it.
    const QByteArray read = file.read(static_cast<qint64>(kMaxInputBytes) + 1);
    if (read.size() > static_cast<qsizetype>(kMaxInputBytes)) {
        return false;
    }
    bytes.assign(read.constData(), static_cast<std::size_t>(read.size()));
    return true;
}

// Decodes into a local canvas, so the destination keeps its old picture when reading, decoding or
// the size check fails.
bool LoadOne(const std::string& path, Expected expected, Canvas& into, std::string& error) {
    std::string bytes, why;
    Canvas image;
    if (!ReadPictureFile(path, bytes) || !DecodePng(bytes, image, why)) {
        error = "Picture " + path + " is missing or cannot be read.";
        return false;
    }
    if ((expected.width && image.Width() != *expected.width) ||
        (expected.height && image.Height() != *expected.height)) {
        error = Describe(path, image, expected);
        return false;
    }
    into = std::move(image);
    return true;
}

}  // namespace

// On success the error text is left as it was, so callers should go by the return value.
bool EncodePng(const Canvas& canvas, std::string& bytes, std::string& error) {
    if (canvas.IsNull()) {
        error = "There is no picture to encode.";
        return false;
    }
    PngRowWriter writer(canvas.Width(), canvas.Height());
    writer.WriteRows(canvas, canvas.Height());
    std::string file = writer.Finish();
    // An empty result from Finish is the failure signal, and the writer then supplies the reason.
    if (file.empty()) {
        error = writer.Error();
        return false;
    }
    bytes = std::move(file);
    return true;
}

bool SavePng(const Canvas& canvas, const std::string& path, std::string& error) {
    // Tested here as well as in EncodePng so that the message can name the path.
    if (canvas.IsNull()) {
        error = "There is no picture to write to " + path + ".";
        return false;
    }
    std::string bytes;
    if (!EncodePng(canvas, bytes, error)) {
        error = "The picture for " + path + " could not be encoded as PNG.";
        return false;
    }
    const Result written = WriteFileAtomically(path, bytes);
    if (!written.Ok()) {
        error = "Could not write " + path + ": " + written.error;
        return false;
    }
    return true;
}

bool LoadPictures(Pictures& pictures, std::string& error) {
    return LoadPicturesFrom(":/", pictures, error);
}

// The root is joined to the relative names as it stands, so it must end with a separator, as ":/"
// does.
bool LoadPicturesFrom(const std::string& root, Pictures& pictures, std::string& error) {
    Pictures loaded;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const TileSlot& entry = Catalogue()[static_cast<std::size_t>(slot)];
        // File numbers have at least two digits: slot 7 reads tile_07.png and slot 45 reads
        // tile_45.png.
        const std::string number = (slot < 10 ? "0" : "") + std::to_string(slot);
        if (!LoadOne(root + "tiles/tile_" + number + ".png", {entry.width, entry.height},
                     loaded.tile[static_cast<std::size_t>(slot)], error)) {
            return false;
        }
    }
    struct Named {
        std::string_view name;
        Expected size;
        // A pointer to member lets one loop fill differently named fields of the local set.
        Canvas Pictures::*member;
    };
    const Named named[] = {
        {"scroll/Pic_ScrollLeftUp", {20, 20}, &Pictures::leftArrow},
        {"scroll/Pic_ScrollLeftDown", {20, 20}, &Pictures::leftArrowPressed},
        {"scroll/Pic_ScrollRightUp", {20, 20}, &Pictures::rightArrow},
        {"scroll/Pic_ScrollRightDown", {20, 20}, &Pictures::rightArrowPressed},
        {"scroll/Pic_ScrollUpUp", {20, 20}, &Pictures::upArrow},
        {"scroll/Pic_ScrollUpDown", {20, 20}, &Pictures::upArrowPressed},
        {"scroll/Pic_ScrollDownUp", {20, 20}, &Pictures::downArrow},
        {"scroll/Pic_ScrollDownDown", {20, 20}, &Pictures::downArrowPressed},
        {"scroll/Pic_ScrollBar", {20, 16}, &Pictures::horizontalTrack},
        {"scroll/Pic_ScrollBarVert", {20, 20}, &Pictures::verticalTrack},
        {"scroll/Pic_ScrollTabUp", {114, 20}, &Pictures::horizontalTab},
        {"scroll/Pic_ScrollTabDown", {114, 20}, &Pictures::horizontalTabHot},
        {"scroll/Pic_ScrollTabVertUp", {20, 86}, &Pictures::verticalTab},
        {"scroll/Pic_ScrollTabVertDown", {20, 86}, &Pictures::verticalTabHot},
        {"scroll/Pic_Corner", {20, 20}, &Pictures::corner},
        {"cursor/Pic_CursorSel", {40, 20}, &Pictures::cursorFrame},
        {"fills/Buff_Black", {}, &Pictures::beyondLevel},
        {"fills/Buff_White", {}, &Pictures::barStrip},
    };
    for (const Named& picture : named) {
        if (!LoadOne(root + std::string(picture.name) + ".png", picture.size,
                     loaded.*picture.member, error)) {
            return false;
        }
    }
    // Reached only when every picture has loaded; an earlier failure returns with the caller's set
    // untouched and the error naming the first picture that failed.
    pictures = std::move(loaded);
    error.clear();
    return true;
}

}  // namespace zmap

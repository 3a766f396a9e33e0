#include "pictures/PictureLoader.h"

#include <QBuffer>
#include <QByteArray>
#include <QString>
#include <cstring>
#include <optional>
#include <string_view>

#include "model/TileCatalogue.h"
#include "storage/Files.h"

namespace zmap {

namespace {

// The size a picture must have; nothing when any size will do (the plain fills).
struct Expected {
    std::optional<int> width, height;
};

std::string Describe(const std::string& path, const QImage& image, const Expected& expected) {
    return "Picture " + path + " is " + std::to_string(image.width()) + " x " +
           std::to_string(image.height()) + " pixels; it must be " +
           std::to_string(expected.width.value_or(image.width())) + " x " +
           std::to_string(expected.height.value_or(image.height())) + ".";
}

bool LoadOne(const std::string& path, Expected expected, Canvas& into, std::string& error) {
    const QImage image(QString::fromStdString(path));
    if (image.isNull()) {
        error = "Picture " + path + " is missing or cannot be read.";
        return false;
    }
    if ((expected.width && image.width() != *expected.width) ||
        (expected.height && image.height() != *expected.height)) {
        error = Describe(path, image, expected);
        return false;
    }
    into = CanvasFromImage(image);
    return true;
}

}  // namespace

Canvas CanvasFromImage(const QImage& image) {
    const QImage opaque = image.convertToFormat(QImage::Format_RGB32);
    Canvas canvas(opaque.width(), opaque.height());
    for (int y = 0; y < opaque.height(); ++y) {
        const auto* row = reinterpret_cast<const Pixel*>(opaque.constScanLine(y));
        Pixel* to = canvas.Pixels() + static_cast<std::size_t>(y) * canvas.Width();
        for (int x = 0; x < opaque.width(); ++x) {
            to[x] = row[x] | 0xff000000u;  // the raster operations rely on a full top byte
        }
    }
    return canvas;
}

QImage WrapCanvas(const Canvas& canvas) {
    if (canvas.IsNull()) {
        return {};
    }
    return QImage(reinterpret_cast<const uchar*>(canvas.Pixels()), canvas.Width(), canvas.Height(),
                  static_cast<qsizetype>(canvas.Width()) * 4, QImage::Format_RGB32);
}

bool EncodePng(const Canvas& canvas, std::string& bytes, std::string& error) {
    if (canvas.IsNull()) {
        error = "There is no picture to encode.";
        return false;
    }
    QByteArray encoded;
    QBuffer device(&encoded);
    device.open(QIODevice::WriteOnly);
    if (!WrapCanvas(canvas).save(&device, "PNG")) {
        error = "The picture could not be encoded as PNG.";
        return false;
    }
    bytes.assign(encoded.constData(), static_cast<std::size_t>(encoded.size()));
    return true;
}

bool SavePng(const Canvas& canvas, const std::string& path, std::string& error) {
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
    if (!written.ok()) {
        error = "Could not write " + path + ": " + written.error;
        return false;
    }
    return true;
}

bool LoadPictures(Pictures& pictures, std::string& error) {
    return LoadPicturesFrom(":/", pictures, error);
}

bool LoadPicturesFrom(const std::string& root, Pictures& pictures, std::string& error) {
    Pictures loaded;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const TileSlot& entry = Catalogue()[static_cast<std::size_t>(slot)];
        const std::string number = (slot < 10 ? "0" : "") + std::to_string(slot);
        if (!LoadOne(root + "tiles/tile_" + number + ".png", {entry.width, entry.height},
                     loaded.tile[static_cast<std::size_t>(slot)], error)) {
            return false;
        }
    }
    struct Named {
        std::string_view name;
        Expected size;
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
    pictures = std::move(loaded);
    error.clear();
    return true;
}

}  // namespace zmap

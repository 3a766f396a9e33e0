#include "qt/system/BlockClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <optional>

#include "formats/ClipboardBlock.h"
#include "qt/system/X11Clipboard.h"

namespace zmap {

namespace {

QString BlockMimeType() {
    return QString::fromLatin1(zmap::kBlockMimeType);
}

}  // namespace

void PutBlockOnClipboard(const zmap::Block& block) {
    auto* data = new QMimeData;
    const std::string own = zmap::BlockData(block);
    data->setData(BlockMimeType(), QByteArray(own.data(), static_cast<qsizetype>(own.size())));
    data->setText(QString::fromStdString(zmap::BlockText(block)));
    QGuiApplication::clipboard()->setMimeData(data);  // the clipboard takes the data
}

namespace {

// Another program's clipboard under X11, read within the bound before anything past it is
// fetched; nullopt where only Qt can read it (its own data, another window system) or the
// owner has none of these forms.
std::optional<zmap::Result> ReadBoundedFromX11(bool ownForm, zmap::Block& block) {
    // The text forms that owners offer, the most common first.
    static constexpr const char* kTextTargets[] = {"UTF8_STRING", "text/plain;charset=utf-8",
                                                   "text/plain"};
    const std::size_t bound = zmap::kLongestClipboardText;
    if (ownForm) {
        std::optional<zmap::ClipboardRead> read =
            zmap::ReadX11Clipboard(zmap::kBlockMimeType, bound);
        if (!read) {
            return std::nullopt;
        }
        switch (read->outcome) {
            case zmap::ClipboardReadOutcome::Read:
                return zmap::ReadBlockData(read->bytes, block);
            case zmap::ClipboardReadOutcome::TooLarge:
                return zmap::CheckClipboardSize(bound + 1);
            case zmap::ClipboardReadOutcome::Failed:
                return zmap::Result::Failure("the clipboard could not be read");
            case zmap::ClipboardReadOutcome::NotOffered:
                break;  // try the text
        }
    }
    for (const char* target : kTextTargets) {
        std::optional<zmap::ClipboardRead> read = zmap::ReadX11Clipboard(target, bound);
        if (!read) {
            return std::nullopt;
        }
        switch (read->outcome) {
            case zmap::ClipboardReadOutcome::Read:
                return zmap::ReadBlockText(read->bytes, block);
            case zmap::ClipboardReadOutcome::TooLarge:
                return zmap::CheckClipboardSize(bound + 1);
            case zmap::ClipboardReadOutcome::Failed:
                return zmap::Result::Failure("the clipboard could not be read");
            case zmap::ClipboardReadOutcome::NotOffered:
                break;
        }
    }
    return std::nullopt;
}

}  // namespace

zmap::Result ReadBlockFromClipboard(zmap::Block& block) {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data == nullptr) {
        return zmap::Result::Failure("the clipboard holds no tiles");
    }
    const bool ownForm = data->hasFormat(BlockMimeType());
    if (!ownForm && !data->hasText()) {
        return zmap::Result::Failure("the clipboard holds no tiles");
    }
    if (std::optional<zmap::Result> bounded = ReadBoundedFromX11(ownForm, block)) {
        return *bounded;
    }
    // Qt fetches the whole content before anything can be checked.
    if (ownForm) {
        const QByteArray own = data->data(BlockMimeType());
        return zmap::ReadBlockData(std::string_view(own.constData(), own.size()), block);
    }
    const QString shown = data->text();
    // Text too long in characters is too long in bytes: refused before it is converted.
    if (zmap::Result size = zmap::CheckClipboardSize(static_cast<std::size_t>(shown.size()));
        !size.ok()) {
        return size;
    }
    const QByteArray text = shown.toUtf8();
    return zmap::ReadBlockText(std::string_view(text.constData(), text.size()), block);
}

bool ClipboardOffersBlock() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data != nullptr && (data->hasFormat(BlockMimeType()) || data->hasText());
}

}  // namespace zmap

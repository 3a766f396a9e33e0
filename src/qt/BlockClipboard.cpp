/*
 * Carries a block through the desktop clipboard in two forms at once, the program's own MIME type
 * and plain text. Reading prefers the own type and turns to text only when that type is absent.
 */
#include "qt/BlockClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "formats/ClipboardBlock.h"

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

zmap::Result ReadBlockFromClipboard(zmap::Block& block) {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data == nullptr) {
        return zmap::Result::Failure("the clipboard holds no tiles");
    }
    // The own form is final once present: if ReadBlockData rejects it, the text is not tried.
    if (data->hasFormat(BlockMimeType())) {
        const QByteArray own = data->data(BlockMimeType());
        return zmap::ReadBlockData(std::string_view(own.constData(), own.size()), block);
    }
    if (data->hasText()) {
        const QString shown = data->text();
        // Text too long in characters is too long in bytes: refused before it is converted.
        if (zmap::Result size = zmap::CheckClipboardSize(static_cast<std::size_t>(shown.size()));
            !size.ok()) {
            return size;
        }
        const QByteArray text = shown.toUtf8();
        return zmap::ReadBlockText(std::string_view(text.constData(), text.size()), block);
    }
    return zmap::Result::Failure("the clipboard holds no tiles");
}

// Looks only at which formats are offered, without parsing them, so ordinary text also gives true
// and ReadBlockFromClipboard may still fail afterwards.
bool ClipboardOffersBlock() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data != nullptr && (data->hasFormat(BlockMimeType()) || data->hasText());
}

}  // namespace zmap

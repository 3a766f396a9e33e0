#include "qt/system/BlockClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <string>
#include <vector>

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

// The forms another program's clipboard is asked for, the editor's own first when Qt saw it
// offered, then the text forms that owners offer, the most common first. A block's text is
// ASCII, which each of these text forms holds as it is.
std::vector<std::string> TargetsToRead(bool ownForm) {
    std::vector<std::string> targets;
    if (ownForm) {
        targets.emplace_back(zmap::kBlockMimeType);
    }
    for (const char* text : {"UTF8_STRING", "text/plain;charset=utf-8", "text/plain", "STRING",
                             "TEXT", "COMPOUND_TEXT"}) {
        targets.emplace_back(text);
    }
    return targets;
}

// The block in what the X clipboard's owner sent.
zmap::Result BlockFromX11Read(const zmap::ClipboardRead& read, bool ownForm, zmap::Block& block) {
    switch (read.outcome) {
        case zmap::ClipboardReadOutcome::Read:
            return ownForm && read.target == 0 ? zmap::ReadBlockData(read.bytes, block)
                                               : zmap::ReadBlockText(read.bytes, block);
        case zmap::ClipboardReadOutcome::TooLarge:
            return zmap::CheckClipboardSize(zmap::kLongestClipboardText + 1);
        case zmap::ClipboardReadOutcome::NotOffered:
            return zmap::Result::Failure("the clipboard holds no tiles");
        case zmap::ClipboardReadOutcome::TookTooLong:
            return zmap::Result::Failure(zmap::kClipboardTookTooLong);
        case zmap::ClipboardReadOutcome::Failed:
            break;
    }
    return zmap::Result::Failure("the clipboard could not be read");
}

// The block in what Qt holds, which is this program's own or was fetched whole already.
zmap::Result BlockFromQt(const QMimeData& data, bool ownForm, zmap::Block& block) {
    if (ownForm) {
        const QByteArray own = data.data(BlockMimeType());
        return zmap::ReadBlockData(std::string_view(own.constData(), own.size()), block);
    }
    const QString shown = data.text();
    // Text too long in characters is too long in bytes: refused before it is converted.
    if (zmap::Result size = zmap::CheckClipboardSize(static_cast<std::size_t>(shown.size()));
        !size.Ok()) {
        return size;
    }
    const QByteArray text = shown.toUtf8();
    return zmap::ReadBlockText(std::string_view(text.constData(), text.size()), block);
}

}  // namespace

void ReadBlockFromClipboard(QObject* context,
                            std::function<void(const zmap::Result&, const zmap::Block&)> done) {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    const bool ownForm = data != nullptr && data->hasFormat(BlockMimeType());
    if (data == nullptr || (!ownForm && !data->hasText())) {
        done(zmap::Result::Failure("the clipboard holds no tiles"), zmap::Block{});
        return;
    }
    // Another program's clipboard under X11: within the bound and the deadline, before Qt
    // would fetch all of it and wait for it.
    if (zmap::StartX11ClipboardRead(context, TargetsToRead(ownForm), zmap::kLongestClipboardText,
                                    [ownForm, done](const zmap::ClipboardRead& read) {
                                        zmap::Block block;
                                        const zmap::Result result =
                                            BlockFromX11Read(read, ownForm, block);
                                        done(result, result.Ok() ? block : zmap::Block{});
                                    })) {
        return;
    }
    zmap::Block block;
    const zmap::Result result = BlockFromQt(*data, ownForm, block);
    done(result, result.Ok() ? block : zmap::Block{});
}

std::string ClipboardFailureReport(const std::string& what, const zmap::Result& read) {
    if (read.error == zmap::kClipboardTookTooLong) {
        return read.error;
    }
    return what + ": " + read.error + ".";
}

bool ClipboardOffersBlock() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data != nullptr && (data->hasFormat(BlockMimeType()) || data->hasText());
}

}  // namespace zmap

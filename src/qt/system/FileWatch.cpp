#include "qt/system/FileWatch.h"

#include <QFileInfo>

namespace zmap {

FileWatch::FileWatch(Document& document, Dialogs& dialogs, OptionsMemory& memory, QObject* parent)
    : QObject(parent), document_(document), changes_(document, dialogs, memory) {
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &FileWatch::Changed);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &FileWatch::Changed);
    subscription_ = document_.Subscribe([this](unsigned changes) {
        if ((changes & kFileChanged) != 0) {
            Watch();
        }
        // A question asked inside an undo would run while the undo is still being told about.
        if ((changes & kDirtyChanged) != 0 && !document_.IsDirty()) {
            QMetaObject::invokeMethod(
                this, [this] { changes_.FileChanged(); }, Qt::QueuedConnection);
        }
    });
    Watch();
}

FileWatch::~FileWatch() {
    document_.Unsubscribe(subscription_);
}

void FileWatch::Changed() {
    Watch();  // a file replaced by a rename is a new file to watch
    changes_.FileChanged();
}

void FileWatch::Watch() {
    QStringList wanted;
    if (document_.HasFilePath()) {
        const QFileInfo file(QString::fromStdString(document_.FilePath()));
        wanted << file.absolutePath();
        if (file.exists()) {
            wanted << file.absoluteFilePath();
        }
    }
    QStringList watched = watcher_.files() + watcher_.directories();
    for (const QString& path : watched) {
        if (!wanted.contains(path)) {
            watcher_.removePath(path);
        }
    }
    for (const QString& path : wanted) {
        if (!watched.contains(path)) {
            watcher_.addPath(path);  // a folder that is gone is simply not watched
        }
    }
}

}  // namespace zmap

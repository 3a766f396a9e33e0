#pragma once

#include <QFileSystemWatcher>
#include <QObject>

#include "commands/DiskChanges.h"

namespace zmap {

// Watches the map's file, and its folder so that a file replaced or written again is seen too,
// and hands what it sees to the rules of DiskChanges.
class FileWatch : public QObject {
    Q_OBJECT

  public:
    FileWatch(Document& document, Platform& platform, QObject* parent = nullptr);
    ~FileWatch() override;

    // Save and Save As: ask first when the file changed on disk; tell after a write.
    bool MayOverwrite() { return changes_.MayOverwrite(); }
    void Written();

  private:
    void Watch();
    void Changed();

    Document& document_;
    DiskChanges changes_;
    QFileSystemWatcher watcher_;
    int subscription_ = 0;
};

}  // namespace zmap

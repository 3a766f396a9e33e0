#pragma once

#include <QFileSystemWatcher>
#include <QObject>

#include "commands/DiskChanges.h"

namespace zmap {

// Watches the map's file, and its folder so that a file replaced or written again is seen too,
// and hands what it sees to the rules of DiskChanges; so does the map becoming clean (an undo
// back to the saved grid), once the command that made it clean has ended. Save itself asks
// before overwriting a changed file (SaveMap).
class FileWatch : public QObject {
    Q_OBJECT

  public:
    FileWatch(Document& document, Dialogs& dialogs, OptionsMemory& memory,
              QObject* parent = nullptr);
    ~FileWatch() override;

  private:
    void Watch();
    void Changed();

    Document& document_;
    DiskChanges changes_;
    QFileSystemWatcher watcher_;
    int subscription_ = 0;
};

}  // namespace zmap

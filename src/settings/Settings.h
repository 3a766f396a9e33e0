#pragma once

#include <QString>
#include <QVariant>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "commands/MapOptionsMemory.h"
#include "commands/RecentFiles.h"

namespace zmap {

// A settings file is a few hundred bytes; a larger one is not ours, and reading it would cost
// seconds and memory at every use.
inline constexpr std::int64_t kMaxSettingsBytes = std::int64_t{1} << 20;

// The one way to the settings kept between runs: nothing else in the program makes a QSettings
// (a test of the sources sees to that). Each read, and each write of what was set, first looks
// at the user's settings file, and uses it only while it is a regular file of at most
// kMaxSettingsBytes or does not exist yet: a pipe would block, a device or a huge file never
// end, and a write would put a regular file in the place of either. Otherwise the settings are
// those of a stand-in file in a private temporary folder, gone at the end of the run: they read
// as their defaults, or as set during the run, and the user's file is neither read nor written.
// Only the one file is read (no organisation-wide or system-wide fallbacks, which would be
// files without the check).
//
// What is set is written when the Settings ends, all at once.
class Settings {
  public:
    Settings() = default;
    ~Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    // The value stored under key (as set here, else as in the file), or fallback.
    QVariant Value(const QString& key, const QVariant& fallback = QVariant()) const;
    void SetValue(const QString& key, const QVariant& value);

  private:
    std::vector<std::pair<QString, QVariant>> changes_;
};

// The status line's report that the user's settings file cannot be used, naming it and saying
// why ("Settings not read or saved: FILE is a folder"); empty while it can be.
std::string SettingsFileReport();

// The recent maps and the folder last used (keys under "files/"). A settings file that is
// missing, damaged or holds values of another type reads as an empty history; each call reads
// or writes the file afresh, so editors running side by side add to one list.
FileHistory LoadFileHistory();
void StoreFileHistory(const FileHistory& history);

// The options of the maps saved lately (key "maps/options", one line an entry). A value of
// another type reads as no entries; each entry that does not read whole is left out.
MapOptionsMemory LoadMapOptionsMemory();
void StoreMapOptionsMemory(const MapOptionsMemory& memory);

}  // namespace zmap

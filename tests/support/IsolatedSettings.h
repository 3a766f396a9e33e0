#pragma once

#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace zmap::test_support {

// Points QSettings (both formats, the user's scope) and QStandardPaths at a temporary folder of
// this test program, so that no test reads or writes the user's real settings, and empties it.
inline void UseIsolatedSettings() {
    static QTemporaryDir folder;
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
    QSettings().clear();
}

}  // namespace zmap::test_support

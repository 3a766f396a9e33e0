#pragma once

#include <QSettings>

#include "support/QtTestEnvironment.h"

namespace zmap::test_support {

// Empties the settings, which are those of this test program alone (its configuration folder is
// a fresh one, see QtTestEnvironment), so that no test sees what an earlier one remembered.
inline void UseIsolatedSettings() {
    QSettings().clear();
}

}  // namespace zmap::test_support

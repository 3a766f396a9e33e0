#pragma once

// A run of the real main window for the window tests: a scripted platform, settings in a folder
// of the test program's own, emptied before each test, and runs that end as the user ends
// them, so that what a run remembers is written for the next.
#include <gtest/gtest.h>

#include <QAction>
#include <QTest>
#include <memory>

#include "qt/window/MainWindow.h"
#include "qt/window/WindowPlace.h"
#include "support/FakePlatform.h"
#include "support/IsolatedSettings.h"
#include "support/WindowDriving.h"

namespace zmap::test_support {

class WindowRunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        UseIsolatedSettings();
        Start();
    }
    // The window goes before the fixture's own members, which it may still use as it closes.
    void TearDown() override { window.reset(); }

    // A run begins as the editor's main() begins it: at the remembered place, then shown.
    void Start() {
        window = std::make_unique<MainWindow>(platform);
        PlaceOnScreen(*window);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    // Ends the run as the user does, so that what it remembers is written, and starts the next.
    void Restart() {
        window->close();
        window.reset();
        Start();
    }

    template <typename W = QWidget>
    W* Find(const char* name) {
        return FindNamed<W>(window.get(), name);
    }
    QAction* Item(const char* name) { return Find<QAction>(name); }

    FakePlatform platform;
    std::unique_ptr<MainWindow> window;
};

}  // namespace zmap::test_support

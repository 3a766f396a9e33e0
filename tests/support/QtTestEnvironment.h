#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <memory>

#include "support/TempFolder.h"

namespace zmap::test_support {

// One QApplication for the whole test program, created before the first test and gone before
// the process's own exit handlers run. Including this header is enough to install it. The
// user's configuration, cache and data folders are a fresh folder of this test program, so
// settings and private files written by a test never reach the real ones nor another test
// program running at the same time.
class QtTestEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        home_ = std::make_unique<TempFolder>();
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(home_->File("config")));
        qputenv("XDG_CACHE_HOME", QByteArray::fromStdString(home_->File("cache")));
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(home_->File("data")));
        app_ = std::make_unique<QApplication>(argc_, argv_);
    }
    void TearDown() override {
        app_.reset();
        home_.reset();
    }

  private:
    int argc_ = 1;
    char name_[10] = "zmap-test";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<TempFolder> home_;
    std::unique_ptr<QApplication> app_;
};

inline const ::testing::Environment* const kQtTestEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtTestEnvironment);

}  // namespace zmap::test_support

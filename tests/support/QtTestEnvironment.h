#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

namespace zmap::test_support {

// One QApplication for the whole test program, created before the first test and gone before
// the process's own exit handlers run. Including this header is enough to install it.
class QtTestEnvironment : public ::testing::Environment {
  public:
    void SetUp() override { app_ = std::make_unique<QApplication>(argc_, argv_); }
    void TearDown() override { app_.reset(); }

  private:
    int argc_ = 1;
    char name_[10] = "zmap-test";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
};

inline const ::testing::Environment* const kQtTestEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtTestEnvironment);

}  // namespace zmap::test_support

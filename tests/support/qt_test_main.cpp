// SPDX-License-Identifier: GPL-3.0-or-later
// The widget tests' main: one QApplication for every test, offscreen when there is no display.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>

#include "settings/settings_store.h"
#include "support/leftover_check.h"

namespace {

// Settings of each test's own: empty folders for the user's and the school's files, and for the
// pupils' record, so neither a real user's settings or pupils nor what an earlier test stored
// changes a result.
class FreshSettingsForEachTest : public ::testing::EmptyTestEventListener {
  public:
    void OnTestStart(const ::testing::TestInfo&) override {
        userConfig_ = std::make_unique<QTemporaryDir>();
        systemConfig_ = std::make_unique<QTemporaryDir>();
        userData_ = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(userConfig_->path()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(userData_->path()));
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(systemConfig_->path()));
        tallimo::ResetSettingsStore();
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        tallimo::ResetSettingsStore();
        userConfig_.reset();
        systemConfig_.reset();
        userData_.reset();
    }

  private:
    std::unique_ptr<QTemporaryDir> userConfig_;
    std::unique_ptr<QTemporaryDir> systemConfig_;
    std::unique_ptr<QTemporaryDir> userData_;
};

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    ::testing::TestEventListeners& listeners = ::testing::UnitTest::GetInstance()->listeners();
    listeners.Append(new FreshSettingsForEachTest);
    // After the fresh settings, so a test is held to the settings' folders it was given.
    listeners.Append(new tallimo::testing::LeftoverCheck);
    return RUN_ALL_TESTS();
}

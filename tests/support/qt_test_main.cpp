// SPDX-License-Identifier: GPL-3.0-or-later
// The widget tests' main: one QApplication for every test, offscreen when there is no display.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Settings of the tests' own: a user's or a school's settings never change a result.
    const QTemporaryDir userConfig;
    const QTemporaryDir systemConfig;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(userConfig.path()));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(systemConfig.path()));
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}

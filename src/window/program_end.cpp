// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/program_end.h"

#include <QApplication>

namespace tallimo {

namespace {

bool ending = false;

}  // namespace

void EndProgram() {
    // Repeat calls return at once until ResetProgramEnd clears the flag, so windows are closed and
    // quit is requested only once.
    if (ending) {
        return;
    }
    ending = true;
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

bool IsProgramEnding() {
    return ending;
}

void ResetProgramEnd() {
    ending = false;
}

}  // namespace tallimo

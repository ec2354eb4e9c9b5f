// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/control_acts.h"

#include <QApplication>
#include <QWidget>

namespace tallimo {

namespace {

// True when a modal window is open and the control's window is neither it nor one it opened.
bool BehindModalWindow(const QWidget& control) {
    const QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) {
        return false;
    }
    for (const QWidget* window = control.window(); window != nullptr;
         window = window->parentWidget() != nullptr ? window->parentWidget()->window() : nullptr) {
        if (window == modal) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool ControlActs(const QWidget& control) {
    return control.isVisibleTo(control.window()) && control.isEnabled() &&
           !BehindModalWindow(control);
}

}  // namespace tallimo

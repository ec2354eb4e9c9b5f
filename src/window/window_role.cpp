// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/window_role.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace tallimo {

namespace {

// Qt offers each object's class name to every installed factory. Only Form1 widgets get the Window
// role; returning nullptr lets Qt's default interface serve every other object.
QAccessibleInterface* MainWindowInterface(const QString& className, QObject* object) {
    if (className == QLatin1String("tallimo::Form1") && object != nullptr &&
        object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    }
    return nullptr;
}

}  // namespace

// The static initialiser runs once, so repeated calls never install a second factory.
void AnnounceMainWindowAsWindow() {
    static const bool installed = [] {
        QAccessible::installFactory(MainWindowInterface);
        return true;
    }();
    (void)installed;
}

}  // namespace tallimo

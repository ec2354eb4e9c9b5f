// SPDX-License-Identifier: GPL-3.0-or-later
// Tallimo: arithmetic drill and worksheets.
#include <QApplication>

#include "app/program.h"
#include "app/progress_command.h"
#include "language/ui_catalogs.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tallimo"));
    // The desktop's language, installed before the first control is built with its caption.
    const tallimo::UiCatalogs catalogs;
    if (tallimo::AsksForProgressAlone(QApplication::arguments())) {
        return tallimo::RunProgressAlone();
    }
    tallimo::Program program;
    program.show();
    return QApplication::exec();
}

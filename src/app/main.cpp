// SPDX-License-Identifier: GPL-3.0-or-later
// Tallimo: arithmetic drill and worksheets.
#include <QApplication>

#include "app/program.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tallimo"));
    tallimo::Program program;
    program.show();
    return QApplication::exec();
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the README's picture of "Who is practising?": a class of eight in a record of its own
// (a temporary folder), "Exercise" clicked in the real window, and the window that opens saved as
// a PNG file.
//   who_is_practising_shot OUTPUT.png
#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUuid>
#include <cstdio>

#include "app/program.h"
#include "drill/drill_mode.h"
#include "drill/who_is_practising.h"
#include "language/ui_catalogs.h"
#include "window/control_names.h"

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    QApplication app(argc, argv);
    if (QApplication::arguments().size() != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 1;
    }
    const tallimo::UiCatalogs catalogs;
    tallimo::Program program;
    for (const char* name : {"Ana", "Ben", "Chloé", "Dawit", "Elif", "Finn", "Grace", "Hiro"}) {
        program.pupilRecord().create().AddPupil(
            {QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString(), name, {}});
    }
    program.show();
    program.form1().control<QPushButton>(tallimo::kExerciseButton)->click();
    tallimo::WhoIsPractising* chooser = program.drillMode().whoIsPractising();
    if (chooser == nullptr) {
        std::fprintf(stderr, "\"Who is practising?\" did not open\n");
        return 2;
    }
    QApplication::processEvents();
    if (!chooser->grab().save(QApplication::arguments().at(1))) {
        std::fprintf(stderr, "could not write %s\n", argv[1]);
        return 3;
    }
    return 0;
}

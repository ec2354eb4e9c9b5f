// SPDX-License-Identifier: GPL-3.0-or-later
// Practises as a named pupil the way a child does, then waits to be killed: "Exercise", the
// pupil's button in "Who is practising?", an Easy addition with choices, "Start", and COUNT right
// answers clicked. It prints "answered COUNT" once the last answer was given and then keeps
// running, so a test can kill it mid-drill and look at what the record kept.
//   pupil_drill_driver NAME COUNT
// The record is the user's ($XDG_DATA_HOME/Tallimo/pupils.sqlite), with the pupil already in it.
#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <cstdio>

#include "app/program.h"
#include "drill/drill_mode.h"
#include "drill/who_is_practising.h"
#include "right_answers.h"
#include "window/control_names.h"

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments().mid(1);
    bool isCount = false;
    const int count = arguments.size() == 2 ? arguments[1].toInt(&isCount) : 0;
    if (!isCount || count < 1) {
        std::fprintf(stderr, "usage: %s NAME COUNT\n", argv[0]);
        return 1;
    }
    tallimo::Program program;
    program.show();
    tallimo::Form1& form = program.form1();
    form.control<QPushButton>(tallimo::kExerciseButton)->click();
    tallimo::WhoIsPractising* chooser = program.drillMode().whoIsPractising();
    if (chooser == nullptr) {
        std::fprintf(stderr, "nobody to choose: is the pupil in the record?\n");
        return 2;
    }
    bool chosen = false;
    for (QPushButton* button : chooser->buttons()) {
        if (button->accessibleName() == arguments[0]) {
            button->click();
            chosen = true;
            break;
        }
    }
    if (!chosen) {
        std::fprintf(stderr, "no pupil called %s\n", qPrintable(arguments[0]));
        return 2;
    }
    tallimo::testing::StartEasyAdditionAndAnswerRight(form, count);
    std::printf("answered %d\n", count);
    std::fflush(stdout);
    return QApplication::exec();
}

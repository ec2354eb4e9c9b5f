// SPDX-License-Identifier: GPL-3.0-or-later
// Practises as a named pupil on the school's server that the school's settings file names, the
// way a child does, in two turns a test paces through standard input:
//   school_server_drill_driver NAME
// First "Exercise", NAME in "Who is practising?", an Easy addition with choices, "Start" and 3
// right answers; then it prints "practised" and reads a line (the test makes the server stop
// answering meanwhile). Then "Exercise" again: it prints "chooser" once "Who is practising?" is
// up, chooses NAME, gives 5 right answers, prints "exit" and clicks "Exit". The process ends when
// the program does.
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

#include "app/program.h"
#include "drill/drill_mode.h"
#include "drill/who_is_practising.h"
#include "right_answers.h"
#include "window/control_names.h"

namespace {

void Say(const char* line) {
    std::printf("%s\n", line);
    std::fflush(stdout);
}

// "Exercise", the pupil in "Who is practising?", then an Easy addition with choices and count
// right answers; false (said on standard error) when the pupil is not offered.
bool Practise(tallimo::Program& program, const QString& name, int count) {
    tallimo::Form1& form = program.form1();
    form.control<QPushButton>(tallimo::kExerciseButton)->click();
    tallimo::WhoIsPractising* chooser = program.drillMode().whoIsPractising();
    if (chooser == nullptr) {
        std::fprintf(stderr, "nobody to choose\n");
        return false;
    }
    Say("chooser");
    QPushButton* pupil = nullptr;
    for (QPushButton* button : chooser->buttons()) {
        if (button->accessibleName() == name) {
            pupil = button;
        }
    }
    if (pupil == nullptr) {
        std::fprintf(stderr, "no pupil called %s\n", qPrintable(name));
        return false;
    }
    pupil->click();
    tallimo::testing::StartEasyAdditionAndAnswerRight(form, count);
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments().mid(1);
    if (arguments.size() != 1) {
        std::fprintf(stderr, "usage: %s NAME\n", argv[0]);
        return 1;
    }
    tallimo::Program program;
    program.show();
    int failed = 0;
    QTimer::singleShot(0, &app, [&] {
        if (!Practise(program, arguments[0], 3)) {
            failed = 2;
            QApplication::exit(failed);
            return;
        }
        Say("practised");
        char line[16];
        if (std::fgets(line, sizeof line, stdin) == nullptr ||
            !Practise(program, arguments[0], 5)) {
            failed = 2;
            QApplication::exit(failed);
            return;
        }
        Say("exit");
        program.form1().control<QPushButton>(tallimo::kExitButton)->click();
    });
    const int code = QApplication::exec();
    return failed != 0 ? failed : code;
}

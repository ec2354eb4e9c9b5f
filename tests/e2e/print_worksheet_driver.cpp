// SPDX-License-Identifier: GPL-3.0-or-later
// Prints one worksheet the way a user does, on the system's default printer: "Create a test",
// the counts given on the command line, "Print the test" only, "Answer key" if asked for,
// "Generate test". Each --page KEY=VALUE stores a worksheet page setting (WorksheetPage/KEY) in
// the user's settings first, as the Settings dialog would.
//   print_worksheet_driver [--answer-key] [--page KEY=VALUE ...] COUNT           every cell COUNT
//   print_worksheet_driver [--answer-key] [--page KEY=VALUE ...] C0 C1 ... C11   cell by cell
// Exits 2 when the system has no default printer, as then nothing can be printed.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <cstdio>

#include "app/program.h"
#include "settings/settings_store.h"
#include "worksheet/system_printer.h"

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QStringList counts = QApplication::arguments().mid(1);
    const bool answerKey = !counts.isEmpty() && counts.first() == QStringLiteral("--answer-key");
    if (answerKey) {
        counts.removeFirst();
    }
    while (counts.size() >= 2 && counts.first() == QStringLiteral("--page")) {
        const QString setting = counts.at(1);
        const qsizetype equals = setting.indexOf(QLatin1Char('='));
        if (equals <= 0) {
            break;
        }
        tallimo::TheSettingsStore().write(QStringLiteral("WorksheetPage/") + setting.left(equals),
                                          setting.mid(equals + 1));
        counts.remove(0, 2);
    }
    if (counts.size() != 1 && counts.size() != 12) {
        std::fprintf(stderr, "usage: %s [--answer-key] [--page KEY=VALUE ...] COUNT | C0 ... C11\n",
                     argv[0]);
        return 1;
    }
    if (tallimo::DefaultSystemPrinter() == nullptr) {
        std::fprintf(stderr, "no default printer\n");
        return 2;
    }
    tallimo::Program program;
    program.show();
    tallimo::Form1& form = program.form1();
    form.control<QPushButton>(QStringLiteral("Command2"))->click();
    for (int i = 0; i < 12; ++i) {
        form.control<QLineEdit>(QStringLiteral("Text2(%1)").arg(i))
            ->setText(counts.size() == 1 ? counts[0] : counts[i]);
    }
    form.control<QCheckBox>(QStringLiteral("Check1"))->setChecked(false);
    form.control<QCheckBox>(QStringLiteral("Check2"))->setChecked(true);
    form.control<QCheckBox>(QStringLiteral("Check3"))->setChecked(answerKey);
    form.control<QPushButton>(QStringLiteral("Command10"))->click();
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the README's pictures of a language: the real window with a multiple-choice addition
// problem, and the first page of a PDF worksheet of the standard plan, in the language the
// desktop asks for (LANGUAGE, LANG) and as the school of its country writes sums.
//   language_shots DRILL.png WORKSHEET.pdf
// (the README's page picture is the PDF's first page: pdftoppm -png -r 50 -singlefile)
#include <QApplication>
#include <QComboBox>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdio>

#include "app/program.h"
#include "generation/build_yield.h"
#include "language/ui_catalogs.h"
#include "language/ui_language.h"
#include "window/control_names.h"
#include "worksheet/form2.h"
#include "worksheet/pdf_worksheet.h"

namespace {

// The standard plan: two problems of each operation at each level.
std::string StandardPlanCell(int) {
    return "2";
}

class NoYield final : public tallimo::BuildYield {
  public:
    void Yield() override {}
};

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(data.path()));
    QApplication app(argc, argv);
    if (QApplication::arguments().size() != 3) {
        std::fprintf(stderr, "usage: %s DRILL.png WORKSHEET.pdf\n", argv[0]);
        return 1;
    }
    const tallimo::UiCatalogs catalogs;
    tallimo::Program program;
    program.show();
    tallimo::Form1& form = program.form1();
    form.control<QPushButton>(tallimo::kExerciseButton)->click();
    form.control<QPushButton>(tallimo::kStartButton)->click();
    QApplication::processEvents();
    if (!form.grab().save(QApplication::arguments().at(1))) {
        std::fprintf(stderr, "could not write %s\n", argv[1]);
        return 3;
    }
    const tallimo::Form2 pictures;
    NoYield yield;
    const tallimo::SaveResult saved = tallimo::SavePdfWorksheetFile(
        QApplication::arguments().at(2), pictures.heading(), StandardPlanCell, yield, false);
    if (!saved) {
        std::fprintf(stderr, "could not write %s\n", argv[2]);
        return 4;
    }
    return 0;
}

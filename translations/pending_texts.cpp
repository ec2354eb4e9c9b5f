// SPDX-License-Identifier: GPL-3.0-or-later
// Texts of the answer key and PDF output, which are being written on another branch. lupdate reads
// this file with src/ (scripts/update-translations), so the catalogs carry these texts as ordinary,
// translated messages before their code arrives; once it has, src/ names them too and this file
// can go. It is never compiled.
#include <QtGlobal>

static const char* const kPendingTexts[] = {
    //: Check box on the worksheet plan: an answer key is made with the worksheet; 85 pixels.
    QT_TRANSLATE_NOOP("Form1", "Answer key"),
    //: Shown after "Generate test" when the system has no printer.
    QT_TRANSLATE_NOOP("GenerateTest",
                      "No printer is set up, so the test was not printed. You can save it as a PDF "
                      "file instead."),
    //: What a screen reader calls the save dialog's list of file types (text or PDF).
    QT_TRANSLATE_NOOP("Dialog", "File type"),
    //: A choice in the save dialog's list of file types, 150 pixels wide.
    QT_TRANSLATE_NOOP("Dialog", "Text file (*.txt)"),
    //: A choice in the save dialog's list of file types, 150 pixels wide.
    QT_TRANSLATE_NOOP("Dialog", "PDF file (*.pdf)"),
    //: First line of an answer file and heading of a printed answer page.
    QT_TRANSLATE_NOOP("Worksheet", "Answers"),
};

// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/worksheet_file.h"

#include <QCoreApplication>

#include "language/school_notation.h"
#include "worksheet/answer_key.h"
#include "worksheet/file_save.h"
#include "worksheet/worksheet_file_path.h"
#include "worksheet/worksheet_file_sink.h"

namespace tallimo {

namespace {

// Translated at each call, so the heading follows the language in force when the file is written.
std::string WorksheetHeading() {
    //: First line of a saved worksheet, above the problems ("7 + 3 =").
    return QCoreApplication::translate("Worksheet", "Math Test").toStdString();
}

}  // namespace

// The && short-circuits: when the heading line cannot be written, Compose is never called, so no
// problem is composed for a device that already failed.
bool WriteWorksheet(QIODevice& device, const PlanCellText& cells, BuildYield& yield,
                    const SectionChoice& own) {
    WorksheetFileSink sink(device, SchoolNotation());
    return sink.WriteLine(WorksheetHeading()) &&
           Compose(TheComposerState(), cells, sink, yield, own);
}

// The composer writes into the AnswerKeySink, which holds both file sinks; the worksheet heading
// goes first, then the answers heading, and a failure of either stops before any problem is
// composed.
bool WriteWorksheetWithAnswers(QIODevice& worksheet, QIODevice& answers, const PlanCellText& cells,
                               BuildYield& yield, const SectionChoice& own) {
    WorksheetFileSink worksheetSink(worksheet, SchoolNotation());
    WorksheetFileSink answersSink(answers, SchoolNotation());
    AnswerKeySink keyed(worksheetSink, answersSink);
    //: First line of the answer key's text file
    const QString heading = QCoreApplication::translate("Worksheet", "Answers");
    return worksheetSink.WriteLine(WorksheetHeading()) &&
           answersSink.WriteLine(heading.toStdString()) &&
           Compose(TheComposerState(), cells, keyed, yield, own);
}

SaveResult SaveWorksheetFile(const QString& filePath, const PlanCellText& cells,
                             BuildYield& yield) {
    // With the default empty SectionChoice, no section takes a pupil's own problems first.
    return SaveFile(filePath,
                    [&](QIODevice& device) { return WriteWorksheet(device, cells, yield); });
}

SaveResult SaveWorksheetWithAnswers(const QString& filePath, const PlanCellText& cells,
                                    BuildYield& yield) {
    // The answer key's path comes from the worksheet's: "mathtest.txt" gives
    // "mathtest-answers.txt".
    return SaveFilePair(filePath, AnswersFilePath(filePath),
                        [&](QIODevice& worksheet, QIODevice& answers) {
                            return WriteWorksheetWithAnswers(worksheet, answers, cells, yield);
                        });
}

SaveResult SavePupilWorksheetFiles(const QString& filePath, const std::vector<PupilSheet>& sheets,
                                   const PlanCellText& cells, BuildYield& yield, bool answerKey) {
    QStringList names;
    for (const PupilSheet& sheet : sheets) {
        names << QString::fromStdString(sheet.name);
    }
    // One path per name, in the order of the names, so sheetPaths[i] belongs to sheets[i].
    const QStringList sheetPaths = PupilFilePaths(filePath, names);
    QStringList paths;
    for (const QString& path : sheetPaths) {
        paths << path;
        if (answerKey) {
            paths << AnswersFilePath(path);
        }
    }
    // Paths are grouped per pupil, the worksheet before its key. Two pupils with keys give [Ana,
    // Ana key, Bo, Bo key], so pupil i's sheet is devices[i*2] and its key devices[i*2+1]; without
    // keys pupil i is devices[i].
    const int filesEach = answerKey ? 2 : 1;
    return SaveFileGroup(paths, [&](const std::vector<QIODevice*>& devices) {
        for (std::size_t i = 0; i < sheets.size(); ++i) {
            const PupilSheet& sheet = sheets[i];
            // Each pupil's choice comes from that pupil's facts and day, read against the levels
            // of the shared composer state; the same cells and yield serve every pupil in turn.
            const SectionChoice own =
                PupilSectionChoice(sheet.facts, sheet.today, TheComposerState().levels);
            QIODevice& worksheet = *devices[i * filesEach];
            const bool written =
                answerKey ? WriteWorksheetWithAnswers(worksheet, *devices[i * filesEach + 1], cells,
                                                      yield, own)
                          : WriteWorksheet(worksheet, cells, yield, own);
            // The first pupil whose writing fails ends the loop, and the later pupils are not
            // composed.
            if (!written) {
                return false;
            }
        }
        return true;
    });
}

}  // namespace tallimo

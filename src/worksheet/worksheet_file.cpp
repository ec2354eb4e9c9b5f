// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/worksheet_file.h"

#include <QCoreApplication>

#include "worksheet/answer_key.h"
#include "worksheet/file_save.h"
#include "worksheet/worksheet_file_path.h"
#include "worksheet/worksheet_file_sink.h"

namespace tallimo {

namespace {

std::string WorksheetHeading() {
    //: First line of a saved worksheet, above the problems ("7 + 3 =").
    return QCoreApplication::translate("Worksheet", "Math Test").toStdString();
}

}  // namespace

bool WriteWorksheet(QIODevice& device, const PlanCellText& cells, BuildYield& yield) {
    WorksheetFileSink sink(device);
    return sink.WriteLine(WorksheetHeading()) && Compose(TheComposerState(), cells, sink, yield);
}

bool WriteWorksheetWithAnswers(QIODevice& worksheet, QIODevice& answers, const PlanCellText& cells,
                               BuildYield& yield) {
    WorksheetFileSink worksheetSink(worksheet);
    WorksheetFileSink answersSink(answers);
    AnswerKeySink keyed(worksheetSink, answersSink);
    //: First line of the answer key's text file
    const QString heading = QCoreApplication::translate("Worksheet", "Answers");
    return worksheetSink.WriteLine(WorksheetHeading()) &&
           answersSink.WriteLine(heading.toStdString()) &&
           Compose(TheComposerState(), cells, keyed, yield);
}

SaveResult SaveWorksheetFile(const QString& filePath, const PlanCellText& cells,
                             BuildYield& yield) {
    return SaveFile(filePath,
                    [&](QIODevice& device) { return WriteWorksheet(device, cells, yield); });
}

SaveResult SaveWorksheetWithAnswers(const QString& filePath, const PlanCellText& cells,
                                    BuildYield& yield) {
    return SaveFilePair(filePath, AnswersFilePath(filePath),
                        [&](QIODevice& worksheet, QIODevice& answers) {
                            return WriteWorksheetWithAnswers(worksheet, answers, cells, yield);
                        });
}

}  // namespace tallimo

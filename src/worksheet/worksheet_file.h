// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet text file: the line "Math Test", then one line per problem from the composer's
// file sink; and its answer key beside it: the line "Answers", then each problem's line with its
// answer. A file is either written completely or not at all, and a worksheet with its answer key
// both or neither.
#pragma once

#include <QString>
#include <vector>

#include "generation/build_yield.h"
#include "worksheet/composer.h"
#include "worksheet/file_save.h"
#include "worksheet/pupil_sheet.h"

class QIODevice;

namespace tallimo {

// Writes the heading line and composes the problems into an open device. False when the device
// failed; the composition stops at the first line that could not be written.
// Each section takes what own chooses first (Compose).
bool WriteWorksheet(QIODevice& device, const PlanCellText& cells, BuildYield& yield,
                    const SectionChoice& own = {});

// The same with the answer key written alongside onto its own device, line for line. False when
// either device failed; the composition stops there.
bool WriteWorksheetWithAnswers(QIODevice& worksheet, QIODevice& answers, const PlanCellText& cells,
                               BuildYield& yield, const SectionChoice& own = {});

// Creates or replaces the file at filePath. The worksheet goes to a temporary file beside it
// that replaces the old file only once everything was written, so a failure (no such folder, a
// folder of that name, a full disk) leaves any earlier file as it was. Only where the folder takes
// no new file but the old file may be read and written is it written over in place, once the whole
// worksheet is composed (SaveFile). BuildCancelled from the yield passes through, and nothing is
// written then either.
SaveResult SaveWorksheetFile(const QString& filePath, const PlanCellText& cells, BuildYield& yield);

// Creates or replaces the worksheet at filePath and its answer key beside it (AnswersFilePath),
// both or neither: a failure of either leaves no half-written file and every earlier file of
// either name as it was; so do two names that lead to one file. BuildCancelled passes through
// with nothing written.
SaveResult SaveWorksheetWithAnswers(const QString& filePath, const PlanCellText& cells,
                                    BuildYield& yield);

// A worksheet file for each pupil beside the chosen name (PupilFilePaths: "mathtest.txt" gives
// "mathtest-Ana.txt"), each with its answer key beside it when answerKey is set, each composed
// with the pupil's own problems first. Every file or none: a failure of any leaves no
// half-written file and every earlier file of those names as it was.
SaveResult SavePupilWorksheetFiles(const QString& filePath, const std::vector<PupilSheet>& sheets,
                                   const PlanCellText& cells, BuildYield& yield, bool answerKey);

}  // namespace tallimo

// SPDX-License-Identifier: GPL-3.0-or-later
// The pupils' facts as a CSV file (RFC 4180, UTF-8, lines ending CR LF) for a spreadsheet: a row
// for each pupil and problem met. The heading row and the operation words are the record's own
// column names and values, the same in every language, so a school's scripts can read any file.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "practice/pupil_record.h"
#include "worksheet/file_save.h"

namespace tallimo {

struct PupilFacts {
    QString name;
    std::vector<FactState> facts;
};

// The pupils in the order given; each pupil's problems by operation (addition, subtraction,
// multiplication, division), then by their numbers.
QByteArray ProgressCsv(const std::vector<PupilFacts>& pupils);

// One field, quoted where it holds a comma, a quote or a line break; one beginning with "=", "+",
// "-" or "@" gets an apostrophe before it, so a spreadsheet shows it as text, not a formula.
QByteArray CsvField(const QString& text);

SaveResult SaveProgressCsv(const QString& filePath, const std::vector<PupilFacts>& pupils);

}  // namespace tallimo

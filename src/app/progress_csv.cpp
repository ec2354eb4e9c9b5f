// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/progress_csv.h"

#include <QIODevice>
#include <algorithm>
#include <tuple>

#include "practice/fact_progress.h"
#include "record/record_schema.h"

namespace tallimo {

namespace {

// Each row below joins its fields in this same order: pupil, operation word, the two numbers,
// missing, box, right, wrong, median milliseconds, last answered. The heading ends in CR LF like
// every row.
const char* const kHeading =
    "pupil,operation,first_number,second_number,missing,box,right,wrong,median_milliseconds,"
    "last_answered\r\n";

// The operation's place in kOperationsInOrder, used as the first sort key so rows follow that list
// rather than the raw codes. A code not in the list gets the list's size and sorts after every
// listed operation.
int OrderOf(std::uint8_t operation) {
    const auto* place = std::find(kOperationsInOrder.begin(), kOperationsInOrder.end(), operation);
    return static_cast<int>(place - kOperationsInOrder.begin());
}

}  // namespace

QByteArray CsvField(const QString& text) {
    QByteArray field = text.toUtf8();
    // A spreadsheet reads a cell beginning so as a formula (a name from a class list could run
    // one); the apostrophe it takes for "this is text" keeps it a name.
    if (field.startsWith('=') || field.startsWith('+') || field.startsWith('-') ||
        field.startsWith('@')) {
        // The apostrophe goes in before the quoting test, so a text holding both is quoted with
        // the apostrophe inside the quotes: =A,B becomes "'=A,B".
        field.prepend('\'');
    }
    if (field.contains(',') || field.contains('"') || field.contains('\n') ||
        field.contains('\r')) {
        // Quotes are doubled before the field is wrapped, so a"b is written as "a""b".
        field.replace("\"", "\"\"");
        field.prepend('"');
        field.append('"');
    }
    return field;
}

QByteArray ProgressCsv(const std::vector<PupilFacts>& pupils) {
    QByteArray csv(kHeading);
    for (const PupilFacts& pupil : pupils) {
        // The copy is sorted, so the caller's facts keep their order.
        std::vector<FactState> facts = pupil.facts;
        // The order is operation place, then first, second and missing. For example, 3 x 4 comes
        // before 3 x 7, and 3 x 7 comes before 4 x 2.
        std::sort(facts.begin(), facts.end(), [](const FactState& a, const FactState& b) {
            return std::make_tuple(OrderOf(a.problem.operation), a.problem.first, a.problem.second,
                                   a.problem.missing) <
                   std::make_tuple(OrderOf(b.problem.operation), b.problem.first, b.problem.second,
                                   b.problem.missing);
        });
        // The name is encoded once for each pupil and reused on each of that pupil's rows.
        const QByteArray name = CsvField(pupil.name);
        for (const FactState& fact : facts) {
            // Only the name and the last-answered text go through CsvField. The numbers need
            // neither quoting nor the apostrophe.
            const QList<QByteArray> fields{name,
                                           OperationWord(fact.problem.operation).toUtf8(),
                                           QByteArray::number(fact.problem.first),
                                           QByteArray::number(fact.problem.second),
                                           QByteArray::number(fact.problem.missing),
                                           QByteArray::number(fact.box),
                                           QByteArray::number(fact.right),
                                           QByteArray::number(fact.wrong),
                                           QByteArray::number(fact.medianMilliseconds),
                                           CsvField(QString::fromStdString(fact.lastAnsweredAt))};
            csv += fields.join(',') + "\r\n";
        }
    }
    return csv;
}

// The whole file is built in memory first. The write callback reports failure when the device
// takes fewer bytes than the CSV holds.
SaveResult SaveProgressCsv(const QString& filePath, const std::vector<PupilFacts>& pupils) {
    const QByteArray csv = ProgressCsv(pupils);
    return SaveFile(filePath,
                    [&csv](QIODevice& device) { return device.write(csv) == csv.size(); });
}

}  // namespace tallimo

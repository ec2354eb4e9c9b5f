// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/progress_texts.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>

#include "generation/drill_state.h"
#include "language/school_notation.h"

namespace tallimo {

namespace {

QString Translate(const char* text) {
    return QCoreApplication::translate("ProgressWindow", text);
}

}  // namespace

QString OperationName(std::uint8_t operation) {
    switch (operation) {
        case kAddition:
            //: An operation in the Progress window's list, in its PDF pages and in a CSV file's
            //: heading of a pupil's grid.
            return Translate(QT_TRANSLATE_NOOP("ProgressWindow", "Addition"));
        case kSubtraction:
            return Translate(QT_TRANSLATE_NOOP("ProgressWindow", "Subtraction"));
        case kDivision:
            return Translate(QT_TRANSLATE_NOOP("ProgressWindow", "Division"));
        default:
            return Translate(QT_TRANSLATE_NOOP("ProgressWindow", "Multiplication"));
    }
}

QString StandingName(FactStanding standing) {
    switch (standing) {
        case FactStanding::kNotYet:
            //: How a screen reader reads a fact the pupil has not met yet, in "7 x 8: not yet,
            //: 0 right, 0 wrong".
            return Translate(QT_TRANSLATE_NOOP("ProgressWindow", "not yet"));
        case FactStanding::kLearning:
            //: A fact the pupil has met but does not know yet, in "7 x 8: learning, 3 right,
            //: 2 wrong".
            return Translate(QT_TRANSLATE_NOOP("ProgressWindow", "learning"));
        case FactStanding::kKnown:
            //: A fact answered right and quickly on at least two days, in "7 x 8: known, 5 right,
            //: 0 wrong".
            return Translate(QT_TRANSLATE_NOOP("ProgressWindow", "known"));
    }
    return {};
}

QString StandingLegend(FactStanding standing) {
    switch (standing) {
        case FactStanding::kNotYet:
            //: The legend under a pupil's grid: a grey cell with a dash.
            return Translate(QT_TRANSLATE_NOOP("ProgressWindow", "Not yet"));
        case FactStanding::kLearning:
            //: The legend under a pupil's grid: an amber cell with a ring.
            return Translate(QT_TRANSLATE_NOOP("ProgressWindow", "Learning"));
        case FactStanding::kKnown:
            //: The legend under a pupil's grid: a green cell with a dot.
            return Translate(QT_TRANSLATE_NOOP("ProgressWindow", "Known"));
    }
    return {};
}

QString FactProblemText(const DrillProblem& problem) {
    return QString::fromStdString(ProblemText(problem, SchoolNotation()));
}

QString CellName(const DrillProblem& problem, const FactCell& cell) {
    //: The name a screen reader reads for a cell of a pupil's grid: %1 the fact ("7 x 8"), %2 how
    //: far the pupil is with it ("not yet", "learning" or "known"), %3 and %4 the answers given
    //: right and wrong.
    return Translate(QT_TRANSLATE_NOOP("ProgressWindow", "%1: %2, %3 right, %4 wrong"))
        .arg(FactProblemText(problem), StandingName(cell.standing))
        .arg(SchoolNumber(cell.right), SchoolNumber(cell.wrong));
}

QString SummaryLine(int known, int learning, int answers, int days) {
    // English has no catalog of its own, so its singular is a source text of its own; every
    // catalog gives both texts all the plural forms of its language.
    static const char* const kLines[] = {
        //: Above a pupil's grid: %1 facts known and %2 being learnt of this operation, %3 answers
        //: given in the last 7 days (every operation), on %n different days.
        QT_TRANSLATE_N_NOOP("ProgressWindow",
                            "Known: %1 · Learning: %2 · Answers in the last 7 days: %3 on %n days"),
        //: The same line when the pupil practised on one day (English singular); give it the same
        //: forms as the line above.
        QT_TRANSLATE_N_NOOP("ProgressWindow",
                            "Known: %1 · Learning: %2 · Answers in the last 7 days: %3 on %n day")};
    return QCoreApplication::translate("ProgressWindow", kLines[days == 1 ? 1 : 0], nullptr, days)
        .arg(known)
        .arg(learning)
        .arg(answers);
}

QString SecondsText(std::int64_t milliseconds) {
    if (milliseconds <= 0) {
        return {};
    }
    //: A median answer time in seconds, such as "2.4 s".
    return Translate(QT_TRANSLATE_NOOP("ProgressWindow", "%1 s"))
        .arg(QLocale().toString(milliseconds / 1000.0, 'f', 1));
}

QString DayText(std::int32_t day) {
    if (day < 0) {
        //: The class table's "Last practised" for a pupil who has not practised yet.
        return Translate(QT_TRANSLATE_NOOP("ProgressWindow", "never"));
    }
    return QLocale().toString(QDate(1970, 1, 1).addDays(day), QLocale::ShortFormat);
}

QString WholeClassText() {
    //: The first item of the Progress window's list of pupils: the table of every pupil.
    return Translate(QT_TRANSLATE_NOOP("ProgressWindow", "Whole class"));
}

QString SheetDateLine(std::int32_t day, const QString& schoolClass) {
    const QString date = QLocale().toString(QDate(1970, 1, 1).addDays(day), QLocale::LongFormat);
    if (schoolClass.isEmpty()) {
        return date;
    }
    //: The line under the title of a Progress PDF page: %1 is the date it was made, %2 the class.
    return Translate(QT_TRANSLATE_NOOP("ProgressWindow", "%1 · Class %2")).arg(date, schoolClass);
}

}  // namespace tallimo

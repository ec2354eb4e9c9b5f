// SPDX-License-Identifier: GPL-3.0-or-later
#include "drill/drill_texts.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include "language/school_notation.h"

namespace tallimo {

QString TallyText(const DrillTally& tally) {
    //: The tally on the problem screen, in bold letters, 329 pixels: %1 answers right of %2
    //: answered so far.
    return QCoreApplication::translate("DrillMode", "Right: %1 of %2")
        .arg(SchoolNumber(tally.right()), SchoolNumber(tally.answered()));
}

QString SummaryText(const DrillTally& tally, const ProblemNotation& notation) {
    // English has no catalog of its own, so its singular is a source text of its own; every
    // catalog gives both texts all the plural forms of its language.
    static const char* const kAnswered[] = {
        //: Message when the pupil leaves the drill: %n problems answered, %1 of them right.
        QT_TRANSLATE_N_NOOP("DrillMode", "You answered %n problems and got %1 right."),
        //: The same message when one problem was answered (English singular); give it the same
        //: forms as "You answered %n problems and got %1 right."
        QT_TRANSLATE_N_NOOP("DrillMode", "You answered %n problem and got %1 right.")};
    const int answered = tally.answered();
    QString text = QCoreApplication::translate("DrillMode", kAnswered[answered == 1 ? 1 : 0],
                                               nullptr, answered);
    // Qt writes %n in ASCII digits; a school with digits of its own reads it in those.
    const QString plainCount = QString::number(answered);
    const QString schoolCount = SchoolNumber(answered);
    if (schoolCount != plainCount) {
        text.replace(QRegularExpression(QStringLiteral("(?<![0-9])%1(?![0-9])").arg(plainCount)),
                     schoolCount);
    }
    text = text.arg(SchoolNumber(tally.right()));
    if (!tally.missed().empty()) {
        QStringList problems;
        for (const DrillProblem& problem : tally.missed()) {
            // No-break spaces: a problem is never split across lines, at any size.
            problems << QString::fromStdString(ProblemText(problem, notation))
                            .replace(QLatin1Char(' '), QChar(0x00A0));
        }
        //: Second line of the message when the pupil leaves the drill: %1 lists the problems
        //: answered wrongly, such as "7 x 8, 56 / 7".
        text += QLatin1Char('\n') +
                QCoreApplication::translate("DrillMode", "Practise these again: %1.")
                    .arg(problems.join(QStringLiteral(", ")));
    }
    return text;
}

QString WrongAnswerText(const QString& answer, const DrillProblem& problem,
                        const ProblemNotation& notation) {
    const QString solved = QString::fromStdString(SolvedText(problem, notation));
    //: After a wrong answer; %1 is the correct answer, a whole number such as 42 or -4, and %2
    //: the problem solved in the drill's signs, such as "6 x 9 = 54" (use either or both).
    //: (The English is misspelt on purpose.)
    QString text = QCoreApplication::translate("DrillMode", "Wrong, the correct awnser is %1.");
    // Filled by hand: the English text has no %2, and QString::arg would warn of it.
    text.replace(QStringLiteral("%2"), solved);
    return text.replace(QStringLiteral("%1"),
                        QString::fromStdString(notation.numberText(answer.toStdString())));
}

}  // namespace tallimo

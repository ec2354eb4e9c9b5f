// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/school_notation.h"

#include <QCoreApplication>

#include "generation/drill_state.h"

namespace tallimo {

QString SchoolSign(std::uint8_t operation) {
    switch (operation) {
        case kAddition:
            //: Sign of addition in the drill's questions ("7 + 3 :") and over the plan's
            //: column; a single sign as the pupil's school writes it.
            return QCoreApplication::translate("ProblemText", "+");
        case kSubtraction:
            //: Sign of subtraction in the drill's questions ("45 - 8 :") and over the plan's
            //: column; a single sign as the pupil's school writes it.
            return QCoreApplication::translate("ProblemText", "-");
        case kDivision:
            //: Sign of division in the drill's questions ("84 / 12 :") and over the plan's
            //: column; a single sign as the pupil's school writes it (":" where schools use it).
            return QCoreApplication::translate("ProblemText", "/");
        case kMultiplication:
            //: Sign of multiplication in the drill's questions ("6 x 9 :") and over the plan's
            //: column; a single sign as the pupil's school writes it ("·" or "×").
            return QCoreApplication::translate("ProblemText", "x");
        default:
            return {};
    }
}

ProblemNotation SchoolNotation() {
    ProblemNotation notation;
    for (std::uint8_t operation = kAddition; operation <= kMultiplication; ++operation) {
        notation.signs[operation] = SchoolSign(operation).toStdString();
    }
    //: The drill's question, in large letters in a box of 193 pixels: %1 is the problem such as
    //: "6 x 9" or "84 / 12". Write it as the pupil's school asks, e.g. "%1 = ?"; the English
    //: " :" tail reads as a division sign in many languages.
    notation.questionForm = QCoreApplication::translate("ProblemText", "%1 :").toStdString();
    return notation;
}

}  // namespace tallimo

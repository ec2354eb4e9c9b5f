// SPDX-License-Identifier: GPL-3.0-or-later
// What the drivers click as a child does once a pupil is chosen: an Easy addition with choices,
// "Start", and right answers.
#pragma once

#include <QComboBox>
#include <QPushButton>
#include <string>

#include "window/control_names.h"
#include "window/form1.h"

namespace tallimo::testing {

inline void StartEasyAdditionAndAnswerRight(Form1& form, int count) {
    form.control<QComboBox>(kOperationList)->setCurrentIndex(0);
    form.control<QComboBox>(kDifficultyList)->setCurrentIndex(0);
    form.control<QComboBox>(kAnswerStyleList)->setCurrentIndex(0);
    form.control<QPushButton>(kStartButton)->click();
    const QString buttons[] = {kChoiceButton1, kChoiceButton2, kChoiceButton3, kChoiceButton4};
    for (int answered = 0; answered < count; ++answered) {
        const DrillState& state = form.drillState();
        for (int slot = 1; slot <= 4; ++slot) {
            if (std::to_string(state.choices[slot]) == state.expectedAnswerText) {
                form.control<QPushButton>(buttons[slot - 1])->click();
                break;
            }
        }
    }
}

}  // namespace tallimo::testing

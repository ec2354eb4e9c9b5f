// SPDX-License-Identifier: GPL-3.0-or-later
// Form1 as the drill view: what a build shows goes onto the problem controls.
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "window/control_names.h"
#include "window/form1.h"

namespace tallimo {

namespace {

const char* const kAnswerButtons[] = {"Command5", "Command6", "Command7", "Command8"};

// Shows the text in the control's own font, or, when a teacher's large numbers would run past
// the control's edges there, in the largest smaller size that fits (never below 6 points). The
// standard levels' numbers always fit, and keep the control's own font.
void FitToWidth(QWidget* control, const QFont& own, const QString& text, int room) {
    QFont font = own;
    while (QFontMetrics(font).horizontalAdvance(text) > room && font.pointSizeF() > 6) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
    }
    control->setFont(font);
}

}  // namespace

// The drill view works on the drill's controls, built by the time a drill shows a problem; a
// caller that drives the view directly gets them built.
void Form1::ShowQuestion(const std::string& text) {
    ensureGroup(ControlGroup::Drill);
    auto* question = control<QLabel>(kQuestionLabel);
    const QString shown = QString::fromStdString(text);
    FitToWidth(question, ownFont(kQuestionLabel), shown, question->contentsRect().width());
    question->setText(shown);
}

void Form1::ShowChoices(const std::string& text1, const std::string& text2,
                        const std::string& text3, const std::string& text4) {
    const std::string* texts[] = {&text1, &text2, &text3, &text4};
    for (int i = 0; i < 4; ++i) {
        auto* button = control<QPushButton>(QLatin1String(kAnswerButtons[i]));
        // The builders write the choices in ASCII digits; the pupil reads them in the school's.
        const QString caption = QString::fromStdString(drillState_.notation.numberText(*texts[i]));
        FitToWidth(button, ownFont(button->objectName()), caption, button->width());
        button->setText(caption);
        // A screen reader reads the number the button offers.
        button->setAccessibleName(caption);
    }
}

void Form1::fitDrillTexts() {
    if (!isGroupBuilt(ControlGroup::Drill)) {
        return;
    }
    auto* question = control<QLabel>(kQuestionLabel);
    FitToWidth(question, ownFont(kQuestionLabel), question->text(),
               question->contentsRect().width());
    for (const char* name : kAnswerButtons) {
        auto* button = control<QPushButton>(QLatin1String(name));
        FitToWidth(button, ownFont(button->objectName()), button->text(), button->width());
    }
}

void Form1::EnableChoices(bool on) {
    ensureGroup(ControlGroup::Drill);
    for (const char* name : kAnswerButtons) {
        control<QPushButton>(QLatin1String(name))->setEnabled(on);
    }
}

void Form1::ShowTypedAnswer() {
    ensureGroup(ControlGroup::Drill);
    control<QLineEdit>(kTypedAnswerBox)->setVisible(true);
    control<QPushButton>(kTypedAnswerOkButton)->setVisible(true);
}

void Form1::StartBuildGuard() {
    timer1_.Start();
}

void Form1::StopBuildGuard() {
    timer1_.Stop();
}

}  // namespace tallimo

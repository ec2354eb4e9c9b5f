// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/levels_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

#include "generation/level_problems.h"
#include "generation/number_set.h"
#include "worksheet/plan_screen.h"

namespace tallimo {

namespace {

QString Translate(const char* text) {
    return QCoreApplication::translate("LevelsPage", text);
}

// The plan cell of the same level and operation, whose name ("Easy addition") the boxes share.
int PlanCell(int level) {
    return (level % 3) * 4 + level / 3;
}

}  // namespace

LevelsPage::LevelsPage(QWidget* parent) : SettingsPage(parent) {
    setObjectName(QStringLiteral("LevelsPage"));
    static const char* const kOperations[] = {
        //: Heading of the Levels tab's box for addition problems.
        QT_TRANSLATE_NOOP("LevelsPage", "Addition"),
        //: Heading of the Levels tab's box for subtraction problems.
        QT_TRANSLATE_NOOP("LevelsPage", "Subtraction"),
        //: Heading of the Levels tab's box for multiplication problems.
        QT_TRANSLATE_NOOP("LevelsPage", "Multiplication"),
        //: Heading of the Levels tab's box for division problems.
        QT_TRANSLATE_NOOP("LevelsPage", "Division")};
    static const char* const kLevels[] = {"Easy", "Medium", "Difficult"};

    //: Column heading over the boxes of the first numbers of a problem (7 in 7 + 5); about 20
    //: letters.
    const QString firstHeading = Translate(QT_TRANSLATE_NOOP("LevelsPage", "First numbers"));
    //: Column heading over the boxes of the second numbers of a problem (5 in 7 + 5); about 20
    //: letters.
    const QString secondHeading = Translate(QT_TRANSLATE_NOOP("LevelsPage", "Second numbers"));
    //: Column heading over the boxes of the numbers to divide (84 in 84 : 12); about 20
    //: letters.
    const QString divideHeading = Translate(QT_TRANSLATE_NOOP("LevelsPage", "Numbers to divide"));
    //: Column heading over the boxes of the divisors (12 in 84 : 12); about 20 letters.
    const QString divisorHeading = Translate(QT_TRANSLATE_NOOP("LevelsPage", "Divisors"));

    auto* operations = new QGridLayout;
    for (int op = 0; op < 4; ++op) {
        auto* box = new QGroupBox(Translate(kOperations[op]), this);
        auto* grid = new QGridLayout(box);
        const bool division = op == 3;
        grid->addWidget(new QLabel(division ? divideHeading : firstHeading, box), 0, 1);
        grid->addWidget(new QLabel(division ? divisorHeading : secondHeading, box), 0, 2);
        for (int difficulty = 0; difficulty < 3; ++difficulty) {
            const int level = op * 3 + difficulty;
            const QString name = PlanScreen::CellName(PlanCell(level));
            grid->addWidget(
                new QLabel(QCoreApplication::translate("Form1", kLevels[difficulty]), box),
                difficulty + 1, 0);
            first_[level] = new QLineEdit(box);
            //: What a screen reader calls a box of the Levels tab; %1 is a level and an
            //: operation as in the worksheet plan ("Easy addition"). The box holds the first
            //: numbers of that level's problems (for division the numbers to divide).
            first_[level]->setAccessibleName(
                Translate(QT_TRANSLATE_NOOP("LevelsPage", "%1, first numbers")).arg(name));
            second_[level] = new QLineEdit(box);
            //: What a screen reader calls a box of the Levels tab; %1 as above. The box holds
            //: the second numbers of that level's problems (for division the divisors).
            second_[level]->setAccessibleName(
                Translate(QT_TRANSLATE_NOOP("LevelsPage", "%1, second numbers")).arg(name));
            grid->addWidget(first_[level], difficulty + 1, 1);
            grid->addWidget(second_[level], difficulty + 1, 2);
        }
        if (op == 0) {
            //: Check box of the Levels tab, under the addition levels: no column of a sum adds
            //: up to 10 or more.
            noCarrying_ =
                new QCheckBox(Translate(QT_TRANSLATE_NOOP("LevelsPage", "No carrying")), box);
            grid->addWidget(noCarrying_, 4, 0, 1, 3);
        } else if (op == 1) {
            //: Check box of the Levels tab, under the subtraction levels: the answer is never
            //: a negative number.
            noAnswersBelowZero_ = new QCheckBox(
                Translate(QT_TRANSLATE_NOOP("LevelsPage", "No answers below zero")), box);
            grid->addWidget(noAnswersBelowZero_, 4, 0, 1, 3);
            //: Check box of the Levels tab, under the subtraction levels: no column needs to
            //: borrow from the next.
            noBorrowing_ =
                new QCheckBox(Translate(QT_TRANSLATE_NOOP("LevelsPage", "No borrowing")), box);
            grid->addWidget(noBorrowing_, 5, 0, 1, 3);
        }
        grid->setRowStretch(6, 1);
        operations->addWidget(box, op / 2, op % 2);
    }

    //: Stands left of the list of problem forms in the Levels tab.
    auto* formLabel = new QLabel(Translate(QT_TRANSLATE_NOOP("LevelsPage", "Problem form:")), this);
    form_ = new QComboBox(this);
    //: What a screen reader calls the list of problem forms in the Levels tab.
    form_->setAccessibleName(Translate(QT_TRANSLATE_NOOP("LevelsPage", "Problem form")));
    //: A problem form: the pupil gives the answer (7 + 5 = ?).
    form_->addItem(Translate(QT_TRANSLATE_NOOP("LevelsPage", "Find the answer")));
    //: A problem form: the pupil gives one of the two numbers (7 + ? = 12).
    form_->addItem(Translate(QT_TRANSLATE_NOOP("LevelsPage", "Find a missing number")));
    //: A problem form: each problem is one of the two forms above, at random.
    form_->addItem(Translate(QT_TRANSLATE_NOOP("LevelsPage", "Mixed")));
    formLabel->setBuddy(form_);
    //: Button of the Levels tab that puts every box, check box and the problem form back as
    //: they were when the program was new.
    auto* standard =
        new QPushButton(Translate(QT_TRANSLATE_NOOP("LevelsPage", "Standard levels")), this);
    standard->setObjectName(QStringLiteral("StandardLevels"));
    connect(standard, &QPushButton::clicked, this, [this] { showTexts(LevelTexts::Standard()); });

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(formLabel);
    bottom->addWidget(form_);
    bottom->addStretch(1);
    bottom->addWidget(standard);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(operations);
    layout->addLayout(bottom);
}

QString LevelsPage::title() const {
    //: Tab of the Settings dialog where a teacher sets the numbers of each level.
    return Translate(QT_TRANSLATE_NOOP("LevelsPage", "Levels"));
}

void LevelsPage::showTexts(const LevelTexts& texts) {
    for (int i = 0; i < kLevelCount; ++i) {
        first_[i]->setText(texts.first[i]);
        second_[i]->setText(texts.second[i]);
    }
    noCarrying_->setChecked(texts.rules.noCarrying);
    noAnswersBelowZero_->setChecked(texts.rules.noAnswersBelowZero);
    noBorrowing_->setChecked(texts.rules.noBorrowing);
    form_->setCurrentIndex(static_cast<int>(texts.form));
}

LevelTexts LevelsPage::shown() const {
    LevelTexts texts;
    for (int i = 0; i < kLevelCount; ++i) {
        texts.first[i] = first_[i]->text().trimmed();
        texts.second[i] = second_[i]->text().trimmed();
    }
    texts.rules.noCarrying = noCarrying_->isChecked();
    texts.rules.noAnswersBelowZero = noAnswersBelowZero_->isChecked();
    texts.rules.noBorrowing = noBorrowing_->isChecked();
    texts.form = static_cast<ProblemForm>(form_->currentIndex());
    return texts;
}

void LevelsPage::load(const SettingsStore& store) {
    showTexts(ReadLevelTexts(store));
}

QWidget* LevelsPage::invalidControl(QString* message) const {
    const LevelTexts texts = shown();
    for (int i = 0; i < kLevelCount; ++i) {
        for (QLineEdit* box : {first_[i], second_[i]}) {
            if (!ParseNumberSet(box->text().toStdString())) {
                //: Shown on OK when a box of the Levels tab is not a list of numbers. Keep
                //: "2-5, 10" as it is: it is what the pupil's teacher types.
                *message = Translate(QT_TRANSLATE_NOOP(
                    "LevelsPage", "Write whole numbers from 0 to 9999, such as 2-5, 10."));
                return box;
            }
        }
    }
    for (int i = 0; i < kLevelCount; ++i) {
        const std::optional<Level> level = LevelFromTexts(texts, i);
        if (level && LevelProblems(*level).Count() == 0) {
            //: Shown on OK when the numbers and rules of a level leave no problem at all; %1
            //: is a level and an operation as in the worksheet plan ("Easy division").
            *message =
                Translate(QT_TRANSLATE_NOOP("LevelsPage", "No %1 problem fits these numbers."))
                    .arg(PlanScreen::CellName(PlanCell(i)));
            return first_[i];
        }
    }
    return nullptr;
}

void LevelsPage::store(SettingsStore& store) const {
    WriteLevelTexts(store, shown());
}

}  // namespace tallimo

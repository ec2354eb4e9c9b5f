// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/drill_settings_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "drill/drill_options.h"
#include "language/school_notation.h"
#include "speech/speech.h"

namespace tallimo {

DrillSettingsPage::DrillSettingsPage(Speech& speech, QWidget* parent)
    : SettingsPage(parent),
      //: Check box of the Settings dialog's Drill tab: the problem screen shows how many
      //: answers were right, and leaving the drill says how it went. One line.
      countAnswers_(new QCheckBox(
          QCoreApplication::translate("DrillSettingsPage", "Count my answers"), this)),
      //: Check box of the Drill tab: a problem answered wrongly comes back later until it is
      //: answered right. One line.
      bringBackMissed_(new QCheckBox(
          QCoreApplication::translate("DrillSettingsPage", "Bring back missed problems"), this)),
      //: Check box of the Drill tab: each problem and the wrong-answer message are spoken.
      //: One line.
      readAloud_(new QCheckBox(
          QCoreApplication::translate("DrillSettingsPage", "Read the problems aloud"), this)),
      //: Check box of the Drill tab: for a pupil chosen in "Who is practising?", the problems
      //: they miss or do not know yet come back on later days. One line.
      practiseWhatEachNeeds_(new QCheckBox(
          QCoreApplication::translate("DrillSettingsPage", "Practise what each pupil needs"),
          this)),
      quickEnough_(new QComboBox(this)),
      schoolWriting_(new QWidget(this)),
      digits_(new QComboBox(schoolWriting_)),
      direction_(new QComboBox(schoolWriting_)) {
    setObjectName(QStringLiteral("DrillSettingsPage"));
    countAnswers_->setObjectName(QStringLiteral("CountAnswers"));
    bringBackMissed_->setObjectName(QStringLiteral("BringBackMissed"));
    readAloud_->setObjectName(QStringLiteral("ReadAloud"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(countAnswers_);
    layout->addWidget(bringBackMissed_);
    layout->addWidget(readAloud_);
    practiseWhatEachNeeds_->setObjectName(QStringLiteral("PractiseWhatEachPupilNeeds"));
    layout->addWidget(practiseWhatEachNeeds_);
    // In the order of QuickEnough.
    //: Choice of "Quick enough": a right answer within 3 seconds counts towards knowing it.
    quickEnough_->addItem(QCoreApplication::translate("DrillSettingsPage", "3 seconds"));
    //: Choice of "Quick enough", the standard one.
    quickEnough_->addItem(QCoreApplication::translate("DrillSettingsPage", "6 seconds"));
    //: Choice of "Quick enough": every right answer counts, however long it took.
    quickEnough_->addItem(QCoreApplication::translate("DrillSettingsPage", "Any time"));
    quickEnough_->setObjectName(QStringLiteral("QuickEnough"));
    //: Stands left of the list "3 seconds", "6 seconds", "Any time": how quickly a pupil's right
    //: answer must come to count towards knowing the problem.
    auto* quickCaption =
        new QLabel(QCoreApplication::translate("DrillSettingsPage", "Quick enough"), this);
    quickCaption->setBuddy(quickEnough_);
    auto* quickRow = new QHBoxLayout;
    quickRow->addWidget(quickCaption);
    quickRow->addWidget(quickEnough_);
    quickRow->addStretch();
    layout->addLayout(quickRow);
    addSchoolWriting();
    layout->addWidget(schoolWriting_);
    layout->addStretch();
    const QString unavailable = speech.unavailableReason();
    if (!unavailable.isEmpty()) {
        readAloud_->setEnabled(false);
        readAloud_->setToolTip(unavailable);
        // A screen reader, which cannot show the tooltip, reads it as the box's description.
        readAloud_->setAccessibleDescription(unavailable);
    }
}

void DrillSettingsPage::addSchoolWriting() {
    schoolWriting_->setObjectName(QStringLiteral("SchoolWriting"));
    // In the order of DigitSet, each with its first digits so a teacher sees which is which.
    const std::pair<const char*, const char*> digitSets[] = {
        //: Choice of "Digits": the digits 0 to 9 as Europe and the Maghreb write them.
        {QT_TRANSLATE_NOOP("DrillSettingsPage", "Western"), "0 1 2 3"},
        //: Choice of "Digits": the digits Egypt, the Levant and the Gulf write.
        {QT_TRANSLATE_NOOP("DrillSettingsPage", "Eastern Arabic"), "\u0660 \u0661 \u0662 \u0663"},
        //: Choice of "Digits": the digits Iran and Afghanistan write.
        {QT_TRANSLATE_NOOP("DrillSettingsPage", "Persian"), "\u06F0 \u06F1 \u06F2 \u06F3"}};
    for (const auto& [name, sample] : digitSets) {
        digits_->addItem(QStringLiteral("%1 (%2)").arg(
            QCoreApplication::translate("DrillSettingsPage", name), QString::fromUtf8(sample)));
    }
    digits_->setObjectName(QStringLiteral("Digits"));
    //: Choice of "Sums are written": "7 + 3", the first number on the left.
    direction_->addItem(QCoreApplication::translate("DrillSettingsPage", "Left to right"));
    //: Choice of "Sums are written": the first number on the right, as schools in Egypt and the
    //: Gulf write with Eastern Arabic digits.
    direction_->addItem(QCoreApplication::translate("DrillSettingsPage", "Right to left"));
    direction_->setObjectName(QStringLiteral("SumDirection"));
    //: Stands before the list of digit sets: the digits the drill, worksheets and Progress
    //: write numbers with.
    auto* digitsCaption =
        new QLabel(QCoreApplication::translate("DrillSettingsPage", "Digits"), schoolWriting_);
    digitsCaption->setBuddy(digits_);
    //: Stands before the list "Left to right", "Right to left": the direction a sum such as
    //: "7 + 3 = 10" is read in, on screen and on paper.
    auto* directionCaption = new QLabel(
        QCoreApplication::translate("DrillSettingsPage", "Sums are written"), schoolWriting_);
    directionCaption->setBuddy(direction_);
    auto* rows = new QGridLayout(schoolWriting_);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->addWidget(digitsCaption, 0, 0);
    rows->addWidget(digits_, 0, 1);
    rows->addWidget(directionCaption, 1, 0);
    rows->addWidget(direction_, 1, 1);
    rows->setColumnStretch(2, 1);
    schoolWriting_->setVisible(false);  // until load() finds it is offered
}

QString DrillSettingsPage::title() const {
    //: Tab of the Settings dialog with the drill's options; one short word.
    return QCoreApplication::translate("DrillSettingsPage", "Drill");
}

void DrillSettingsPage::load(const SettingsStore& store) {
    const DrillOptions options = DrillOptions::Read(store);
    countAnswers_->setChecked(options.countAnswers);
    bringBackMissed_->setChecked(options.bringBackMissed);
    // Where nothing can read aloud the box shows what happens, nothing, rather than a tick that
    // cannot be changed; the stored choice is kept for a later machine with a voice and a sound
    // output.
    storedReadAloud_ = options.readAloud;
    readAloud_->setChecked(readAloud_->isEnabled() && options.readAloud);
    practiseWhatEachNeeds_->setChecked(options.practiseWhatEachNeeds);
    quickEnough_->setCurrentIndex(static_cast<int>(options.quickEnough));
    // English and the languages whose schools all write Western digits left to right do not
    // offer the choice, unless one was stored.
    schoolWriting_->setVisible(OffersSchoolWriting(store));
    const SchoolWriting writing = SchoolWriting::Read(store);
    digits_->setCurrentIndex(static_cast<int>(writing.digits));
    direction_->setCurrentIndex(writing.rightToLeft ? 1 : 0);
}

QWidget* DrillSettingsPage::invalidControl(QString*) const {
    return nullptr;  // any combination of them can be kept
}

void DrillSettingsPage::store(SettingsStore& store) const {
    DrillOptions options;
    options.countAnswers = countAnswers_->isChecked();
    options.bringBackMissed = bringBackMissed_->isChecked();
    options.readAloud = readAloud_->isEnabled() ? readAloud_->isChecked() : storedReadAloud_;
    options.practiseWhatEachNeeds = practiseWhatEachNeeds_->isChecked();
    options.quickEnough = static_cast<QuickEnough>(quickEnough_->currentIndex());
    options.write(store);
    if (!schoolWriting_->isHidden()) {
        SchoolWriting writing;
        writing.digits = static_cast<DigitSet>(digits_->currentIndex());
        writing.rightToLeft = direction_->currentIndex() == 1;
        writing.write(store);
    }
}

}  // namespace tallimo

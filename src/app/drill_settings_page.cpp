// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/drill_settings_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "drill/drill_options.h"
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
      quickEnough_(new QComboBox(this)) {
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
    layout->addStretch();
    const QString unavailable = speech.unavailableReason();
    if (!unavailable.isEmpty()) {
        readAloud_->setEnabled(false);
        readAloud_->setToolTip(unavailable);
        // A screen reader, which cannot show the tooltip, reads it as the box's description.
        readAloud_->setAccessibleDescription(unavailable);
    }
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
}

}  // namespace tallimo

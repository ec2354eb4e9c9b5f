// SPDX-License-Identifier: GPL-3.0-or-later
// The Settings dialog's "Drill" tab: "Count my answers", "Bring back missed problems" and
// "Read the problems aloud", each off until a user turns it on. Where nothing can read aloud the
// last box is disabled and unticked, and its tooltip says why; whether it was asked for stays
// stored as it was. Below them the pupils' schedule: "Practise what each pupil needs" (on as
// standard) and "Quick enough", the time a right answer may take to count. In the languages whose
// schools write other digits or right to left, last the school's digits and the direction its
// sums are written in, the language's usual ones until a teacher changes them.
#pragma once

#include "app/settings_page.h"

class QCheckBox;
class QComboBox;

namespace tallimo {

class Speech;

class DrillSettingsPage final : public SettingsPage {
  public:
    explicit DrillSettingsPage(Speech& speech, QWidget* parent = nullptr);

    QString title() const override;
    void load(const SettingsStore& store) override;
    QWidget* invalidControl(QString* message) const override;
    void store(SettingsStore& store) const override;

  private:
    void addSchoolWriting();

    QCheckBox* countAnswers_;
    QCheckBox* bringBackMissed_;
    QCheckBox* readAloud_;
    bool storedReadAloud_ = false;
    QCheckBox* practiseWhatEachNeeds_;
    QComboBox* quickEnough_;
    QWidget* schoolWriting_;
    QComboBox* digits_;
    QComboBox* direction_;
};

}  // namespace tallimo

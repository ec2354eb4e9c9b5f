// SPDX-License-Identifier: GPL-3.0-or-later
// The Settings dialog's "Drill" tab: "Count my answers", "Bring back missed problems" and
// "Read the problems aloud", each off until a user turns it on. Where nothing can read aloud the
// last box is disabled and unticked, and its tooltip says why; whether it was asked for stays
// stored as it was.
#pragma once

#include "app/settings_page.h"

class QCheckBox;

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
    QCheckBox* countAnswers_;
    QCheckBox* bringBackMissed_;
    QCheckBox* readAloud_;
    bool storedReadAloud_ = false;
};

}  // namespace tallimo

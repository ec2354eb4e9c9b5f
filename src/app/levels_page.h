// SPDX-License-Identifier: GPL-3.0-or-later
// The "Levels" tab of the Settings dialog: for each operation and level the numbers of each side
// of a problem, the rules of addition and subtraction, the problem form, and a button that puts
// all of it back to standard. A box that is no list of numbers, or a level no problem fits,
// keeps the dialog open.
#pragma once

#include <array>

#include "app/settings_page.h"
#include "settings/level_settings.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace tallimo {

class LevelsPage final : public SettingsPage {
  public:
    explicit LevelsPage(QWidget* parent = nullptr);

    QString title() const override;
    void load(const SettingsStore& store) override;
    QWidget* invalidControl(QString* message) const override;
    void store(SettingsStore& store) const override;

    // Shows the texts, rules and form given.
    void showTexts(const LevelTexts& texts);
    // What the tab shows now.
    LevelTexts shown() const;

  private:
    std::array<QLineEdit*, kLevelCount> first_{};
    std::array<QLineEdit*, kLevelCount> second_{};
    QCheckBox* noCarrying_ = nullptr;
    QCheckBox* noAnswersBelowZero_ = nullptr;
    QCheckBox* noBorrowing_ = nullptr;
    QComboBox* form_ = nullptr;
};

}  // namespace tallimo

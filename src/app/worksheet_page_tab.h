// SPDX-License-Identifier: GPL-3.0-or-later
// The "Worksheet page" tab of the Settings dialog: the title, the name and date line, numbers,
// columns, the size of the print, the room to write, sums in columns and the paper of printed
// worksheets and PDF files. Each control is named for screen readers by its caption.
#pragma once

#include "app/settings_page.h"
#include "worksheet/worksheet_page.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;

namespace tallimo {

class WorksheetPageTab final : public SettingsPage {
  public:
    explicit WorksheetPageTab(QWidget* parent = nullptr);

    QString title() const override;
    void load(const SettingsStore& store) override;
    QWidget* invalidControl(QString* message) const override;
    void store(SettingsStore& store) const override;

    // The page as the controls show it.
    WorksheetPage shown() const;

  private:
    WorksheetPage loaded_;
    QLineEdit* title_;
    QCheckBox* nameLine_;
    QCheckBox* numbered_;
    QSpinBox* columns_;
    QComboBox* fontSize_;
    QComboBox* room_;
    QCheckBox* stacked_;
    QComboBox* paper_;
};

}  // namespace tallimo

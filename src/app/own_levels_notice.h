// SPDX-License-Identifier: GPL-3.0-or-later
// "Your own levels" on the drill set-up screen and the worksheet plan: shown with its screen
// while any level differs from the standard, so nobody wonders why the numbers changed.
#pragma once

#include <QObject>

namespace tallimo {

class Form1;

class OwnLevelsNotice final : public QObject {
  public:
    explicit OwnLevelsNotice(Form1& form);

    void setOwnLevels(bool own);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Each note follows a control that shows exactly with its screen.
    void watch(const QString& screenControl);
    void refresh();

    Form1& form_;
    bool own_ = false;
};

}  // namespace tallimo

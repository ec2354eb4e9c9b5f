// SPDX-License-Identifier: GPL-3.0-or-later
// The "Settings" buttons of the drill set-up and the plan screen: each opens the Settings dialog,
// and what OK stored is handed on to whoever applies it. On a school machine whose settings are
// locked the buttons are never shown.
#pragma once

#include <QObject>
#include <functional>
#include <vector>

#include "app/pupils_page.h"

namespace tallimo {

class Form1;
class SettingsStore;

class SettingsCommand final : public QObject {
    Q_OBJECT
  public:
    SettingsCommand(Form1& form, SettingsStore& store);

    // The Pupils tab's record and Progress window; without a record the dialog has no such tab.
    void setPupils(PupilsServices pupils) { pupils_ = std::move(pupils); }

    // Opens the dialog as the buttons do; true when OK stored the changes.
    bool open();

  signals:
    // The dialog closed with OK: the store holds the new values.
    void settingsChanged();
    // The dialog closed, with OK or not: the Pupils tab changes the class list at once.
    void dialogClosed();

  private:
    void connectButton(const QString& name);

    Form1& form_;
    SettingsStore& store_;
    PupilsServices pupils_;
};

}  // namespace tallimo

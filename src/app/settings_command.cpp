// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/settings_command.h"
#include "window/control_names.h"

#include <QPushButton>

#include "app/settings_dialog.h"
#include "settings/settings_store.h"
#include "window/control_acts.h"
#include "window/form1.h"

namespace tallimo {

namespace {
const QString kDrillButton = kDrillSettingsButton;
const QString kPlanButton = kWorksheetSettingsButton;
}  // namespace

SettingsCommand::SettingsCommand(Form1& form, SettingsStore& store)
    : QObject(&form), form_(form), store_(store) {
    // A locked store withholds both Settings buttons from the start. open() still refuses on its
    // own if it is called directly.
    if (store_.isLocked()) {
        form_.withholdControls({kDrillButton, kPlanButton});
    }
    // A button group may be built after this object exists. This handler connects buttons in
    // groups built later, and the checks below connect those already built.
    connect(&form_, &Form1::groupBuilt, this, [this](ControlGroup group) {
        if (group == ControlGroup::Drill) {
            connectButton(kDrillButton);
        } else if (group == ControlGroup::Worksheet) {
            connectButton(kPlanButton);
        }
    });
    if (form_.isGroupBuilt(ControlGroup::Drill)) {
        connectButton(kDrillButton);
    }
    if (form_.isGroupBuilt(ControlGroup::Worksheet)) {
        connectButton(kPlanButton);
    }
}

void SettingsCommand::connectButton(const QString& name) {
    OnClick(form_.control<QPushButton>(name), this, [this] { open(); });
}

bool SettingsCommand::open() {
    // While the settings are locked no dialog is shown and nothing is stored.
    if (store_.isLocked()) {
        return false;
    }
    const bool stored = OpenSettings(&form_, store_, pupils_);
    // dialogClosed comes first and on every close, even after Cancel, because the Pupils tab
    // changes the record at once. settingsChanged follows only after OK.
    emit dialogClosed();
    if (stored) {
        emit settingsChanged();
    }
    return stored;
}

}  // namespace tallimo

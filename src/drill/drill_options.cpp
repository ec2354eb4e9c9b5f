// SPDX-License-Identifier: GPL-3.0-or-later
#include "drill/drill_options.h"

#include "settings/settings_store.h"

namespace tallimo {

const QString DrillOptions::kCountAnswersKey = QStringLiteral("Drill/CountAnswers");
const QString DrillOptions::kBringBackMissedKey = QStringLiteral("Drill/BringBackMissed");
const QString DrillOptions::kReadAloudKey = QStringLiteral("Drill/ReadAloud");

DrillOptions DrillOptions::Read(const SettingsStore& store) {
    DrillOptions options;
    options.countAnswers = store.readBool(kCountAnswersKey, false);
    options.bringBackMissed = store.readBool(kBringBackMissedKey, false);
    options.readAloud = store.readBool(kReadAloudKey, false);
    return options;
}

void DrillOptions::write(SettingsStore& store) const {
    // What is left as the school (or the standard) has it stays the school's.
    const DrillOptions defaults = Read(store.defaults());
    store.writeUnlessDefault(kCountAnswersKey, countAnswers, countAnswers == defaults.countAnswers);
    store.writeUnlessDefault(kBringBackMissedKey, bringBackMissed,
                             bringBackMissed == defaults.bringBackMissed);
    store.writeUnlessDefault(kReadAloudKey, readAloud, readAloud == defaults.readAloud);
}

}  // namespace tallimo

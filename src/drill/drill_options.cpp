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
    store.write(kCountAnswersKey, countAnswers);
    store.write(kBringBackMissedKey, bringBackMissed);
    store.write(kReadAloudKey, readAloud);
}

}  // namespace tallimo

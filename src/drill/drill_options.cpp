// SPDX-License-Identifier: GPL-3.0-or-later
#include "drill/drill_options.h"

#include "settings/settings_store.h"

namespace tallimo {

// Read and write use the same key for each option, so a renamed key stops finding the value users
// stored under the old one.
const QString DrillOptions::kCountAnswersKey = QStringLiteral("Drill/CountAnswers");
const QString DrillOptions::kBringBackMissedKey = QStringLiteral("Drill/BringBackMissed");
const QString DrillOptions::kReadAloudKey = QStringLiteral("Drill/ReadAloud");
const QString DrillOptions::kPractiseWhatEachNeedsKey =
    QStringLiteral("Drill/PractiseWhatEachPupilNeeds");
const QString DrillOptions::kQuickEnoughKey = QStringLiteral("Drill/QuickEnough");

namespace {

// How "Quick enough" is kept in the settings file.
const QString kThreeSeconds = QStringLiteral("3");
const QString kSixSeconds = QStringLiteral("6");
const QString kAnyTime = QStringLiteral("any");

// Six seconds breaks out to the final return, so it and any value outside the three cases give
// "6".
QString QuickEnoughText(QuickEnough quick) {
    switch (quick) {
        case QuickEnough::kThreeSeconds:
            return kThreeSeconds;
        case QuickEnough::kSixSeconds:
            break;
        case QuickEnough::kAnyTime:
            return kAnyTime;
    }
    return kSixSeconds;
}

// Any text other than "3" or "any", an empty one too, reads as six seconds.
QuickEnough QuickEnoughOf(const QString& text) {
    if (text == kThreeSeconds) {
        return QuickEnough::kThreeSeconds;
    }
    return text == kAnyTime ? QuickEnough::kAnyTime : QuickEnough::kSixSeconds;
}

}  // namespace

// An absent key gives the struct's own starting values: the first three off, the schedule on, six
// seconds.
DrillOptions DrillOptions::Read(const SettingsStore& store) {
    DrillOptions options;
    options.countAnswers = store.readBool(kCountAnswersKey, false);
    options.bringBackMissed = store.readBool(kBringBackMissedKey, false);
    options.readAloud = store.readBool(kReadAloudKey, false);
    options.practiseWhatEachNeeds = store.readBool(kPractiseWhatEachNeedsKey, true);
    options.quickEnough = QuickEnoughOf(
        store.readChoice(kQuickEnoughKey, kSixSeconds, {kThreeSeconds, kSixSeconds, kAnyTime}));
    return options;
}

void DrillOptions::write(SettingsStore& store) const {
    // What is left as the school (or the standard) has it stays the school's.
    const DrillOptions defaults = Read(store.defaults());
    store.writeUnlessDefault(kCountAnswersKey, countAnswers, countAnswers == defaults.countAnswers);
    store.writeUnlessDefault(kBringBackMissedKey, bringBackMissed,
                             bringBackMissed == defaults.bringBackMissed);
    store.writeUnlessDefault(kReadAloudKey, readAloud, readAloud == defaults.readAloud);
    store.writeUnlessDefault(kPractiseWhatEachNeedsKey, practiseWhatEachNeeds,
                             practiseWhatEachNeeds == defaults.practiseWhatEachNeeds);
    // The comparison is made on the enum, not the text, so "6" and six seconds count as one value.
    store.writeUnlessDefault(kQuickEnoughKey, QuickEnoughText(quickEnough),
                             quickEnough == defaults.quickEnough);
}

}  // namespace tallimo

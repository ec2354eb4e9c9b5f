// SPDX-License-Identifier: GPL-3.0-or-later
#include "drill/drill_options.h"

#include "settings/settings_store.h"

namespace tallimo {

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

QuickEnough QuickEnoughOf(const QString& text) {
    if (text == kThreeSeconds) {
        return QuickEnough::kThreeSeconds;
    }
    return text == kAnyTime ? QuickEnough::kAnyTime : QuickEnough::kSixSeconds;
}

// The user's file keeps only what differs from the standard, so a school's default reaches a
// user who never changed the value.
void WriteUnlessStandard(SettingsStore& store, const QString& key, const QVariant& value,
                         const QVariant& standard) {
    if (value == standard) {
        store.remove(key);
    } else {
        store.write(key, value);
    }
}

}  // namespace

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
    store.write(kCountAnswersKey, countAnswers);
    store.write(kBringBackMissedKey, bringBackMissed);
    store.write(kReadAloudKey, readAloud);
    WriteUnlessStandard(store, kPractiseWhatEachNeedsKey, practiseWhatEachNeeds, true);
    WriteUnlessStandard(store, kQuickEnoughKey, QuickEnoughText(quickEnough), kSixSeconds);
}

}  // namespace tallimo

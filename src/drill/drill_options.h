// SPDX-License-Identifier: GPL-3.0-or-later
// What the "Drill" tab of the Settings dialog sets: the first three off unless the user turned
// them on; the pupils' schedule on, with six seconds as quick enough, until the user changes it.
#pragma once

#include <QString>

#include "practice/pupil_schedule.h"

namespace tallimo {

class SettingsStore;

struct DrillOptions {
    bool countAnswers = false;     // the tally on screen and the summary when the drill is left
    bool bringBackMissed = false;  // missed problems come back until they are answered right
    bool readAloud = false;        // problems and the wrong-answer message are spoken
    // For a named pupil, the next problem comes from their schedule across days.
    bool practiseWhatEachNeeds = true;
    // How quickly a right answer must come to count towards knowing a problem.
    QuickEnough quickEnough = QuickEnough::kSixSeconds;

    static const QString kCountAnswersKey;
    static const QString kBringBackMissedKey;
    static const QString kReadAloudKey;
    static const QString kPractiseWhatEachNeedsKey;
    static const QString kQuickEnoughKey;

    static DrillOptions Read(const SettingsStore& store);
    // Stores what differs from the school's default (or off) and forgets what is set back to it.
    void write(SettingsStore& store) const;
};

}  // namespace tallimo

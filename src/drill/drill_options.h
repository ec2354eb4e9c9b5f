// SPDX-License-Identifier: GPL-3.0-or-later
// What the "Drill" tab of the Settings dialog sets, each off unless the user turned it on.
#pragma once

#include <QString>

namespace tallimo {

class SettingsStore;

struct DrillOptions {
    bool countAnswers = false;     // the tally on screen and the summary when the drill is left
    bool bringBackMissed = false;  // missed problems come back until they are answered right
    bool readAloud = false;        // problems and the wrong-answer message are spoken

    static const QString kCountAnswersKey;
    static const QString kBringBackMissedKey;
    static const QString kReadAloudKey;

    static DrillOptions Read(const SettingsStore& store);
    // Stores what differs from the school's default (or off) and forgets what is set back to it.
    void write(SettingsStore& store) const;
};

}  // namespace tallimo

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/progress_command.h"

#include "app/no_pupils_yet.h"
#include "drill/drill_options.h"
#include "practice/local_day.h"
#include "record/pupil_record_holder.h"
#include "settings/settings_store.h"
#include "window/window_scale.h"

namespace tallimo {

namespace {

// The scale the main window was last left at, so the window alone is as large as it would be
// over the main window.
void UseRememberedScale() {
    SetWindowScalePercent(TheSettingsStore().readInt(QStringLiteral("Window/Scale"), kStandardScale,
                                                     kScaleSteps.front(), kScaleSteps.back()));
}

}  // namespace

bool AsksForProgressAlone(const QStringList& arguments) {
    return arguments.mid(1).contains(QStringLiteral("--progress"));
}

void ShowProgressAlone(const std::function<void(ProgressWindow&)>& show) {
    UseRememberedScale();
    // The drill's own record: the school's server where the school's settings name one, with
    // each pupil's schedule worked out as the drill would.
    PupilRecordHolder holder;
    holder.setQuickEnough(DrillOptions::Read(TheSettingsStore()).quickEnough);
    NoPupilsYet none;
    PupilRecord* record = holder.existing();
    ProgressWindow window(record != nullptr ? *record : none, {}, LocalToday());
    show(window);
}

int RunProgressAlone() {
    ShowProgressAlone([](ProgressWindow& window) { window.exec(); });
    return 0;
}

}  // namespace tallimo

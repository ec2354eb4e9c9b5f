// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/progress_command.h"

#include <QFileInfo>
#include <memory>

#include "app/no_pupils_yet.h"
#include "app/progress_window.h"
#include "practice/local_day.h"
#include "record/sqlite_pupil_record.h"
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

int RunProgressAlone() {
    UseRememberedScale();
    const QString path = SqlitePupilRecord::DefaultPath();
    std::unique_ptr<PupilRecord> record;
    if (QFileInfo::exists(path)) {
        record = std::make_unique<SqlitePupilRecord>(path);
    } else {
        record = std::make_unique<NoPupilsYet>();
    }
    ProgressWindow window(*record, {}, LocalToday());
    window.exec();
    return 0;
}

}  // namespace tallimo

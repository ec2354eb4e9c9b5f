// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/sound_outputs.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace tallimo {

namespace {

// The module's one function: how many sound outputs Qt Multimedia sees.
using SoundOutputCount = int (*)();
constexpr char kModuleName[] = "tallimo_sound_outputs";
constexpr char kFunctionName[] = "tallimo_sound_output_count";

}  // namespace

QStringList SoundModuleFolders() {
    QStringList folders;
    if (QCoreApplication::instance() != nullptr) {
        folders << QCoreApplication::applicationDirPath();
    }
#ifdef TALLIMO_MODULE_DIR
    folders << QStringLiteral(TALLIMO_MODULE_DIR);
#endif
    return folders;
}

SoundOutputs SystemSoundOutputs(const QStringList& folders) {
    for (const QString& folder : folders) {
        // Kept loaded for the rest of the run: Qt Multimedia does not expect to be unloaded.
        QLibrary module(QDir(folder).filePath(QLatin1String(kModuleName)));
        if (!module.load()) {
            continue;
        }
        const auto count = reinterpret_cast<SoundOutputCount>(module.resolve(kFunctionName));
        if (count == nullptr) {
            continue;
        }
        return count() > 0 ? SoundOutputs::kSome : SoundOutputs::kNone;
    }
    return SoundOutputs::kUnknown;
}

}  // namespace tallimo

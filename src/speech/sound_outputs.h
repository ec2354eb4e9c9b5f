// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the computer has a sound output to read aloud with. Qt Multimedia knows, but linking
// it would make every start of the program load it and the many libraries it brings; so it is
// asked through a small module of its own (sound_outputs_module.cpp), loaded only when reading
// aloud is first wanted (a drill that reads aloud, the Settings dialog's Drill tab).
#pragma once

#include <QStringList>

namespace tallimo {

enum class SoundOutputs {
    kSome,
    kNone,
    kUnknown,  // the module could not be loaded: nothing is known, so nothing is ruled out
};

// The folders the module is looked for in: the program's own (a build runs without installing),
// then the one the package installs it into.
QStringList SoundModuleFolders();

// Asks the module, found in the first of the folders that holds it.
SoundOutputs SystemSoundOutputs(const QStringList& folders = SoundModuleFolders());

}  // namespace tallimo

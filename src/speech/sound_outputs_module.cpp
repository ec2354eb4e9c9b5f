// SPDX-License-Identifier: GPL-3.0-or-later
// The module that asks Qt Multimedia for the computer's sound outputs (sound_outputs.h), built
// apart from the program so that only a wish to read aloud loads Qt Multimedia.
#include <QAudioDevice>
#include <QMediaDevices>

extern "C" Q_DECL_EXPORT int tallimo_sound_output_count() {
    return static_cast<int>(QMediaDevices::audioOutputs().size());
}

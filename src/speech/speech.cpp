// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/speech.h"

#include <QCoreApplication>

namespace tallimo {

namespace {

// Before the program sets its own up, nothing is read aloud.
class NoSpeech final : public Speech {
  public:
    QString unavailableReason() override {
        //: Tooltip of the disabled "Read the problems aloud" box when the program has no speech
        //: at all; one or two short lines.
        return QCoreApplication::translate("Speech", "Reading aloud is not available.");
    }
    void say(const QString&) override {}
};

Speech*& Current() {
    static Speech* current = nullptr;
    return current;
}

}  // namespace

Speech& TheSpeech() {
    if (Current() != nullptr) {
        return *Current();
    }
    static NoSpeech none;
    return none;
}

ScopedSpeech::ScopedSpeech(Speech& speech) : previous_(Current()) {
    Current() = &speech;
}

ScopedSpeech::~ScopedSpeech() {
    Current() = previous_;
}

}  // namespace tallimo

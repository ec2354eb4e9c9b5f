// SPDX-License-Identifier: GPL-3.0-or-later
// Speech through Qt's text-to-speech, in the program's language. The engine (speech-dispatcher
// or flite, whichever Qt finds first) is made on first use, never at start-up; before it is, the
// computer is asked whether it has a sound output at all, since an engine only finds out when it
// first tries to speak.
#pragma once

#include <QLocale>
#include <functional>
#include <memory>

#include "speech/sound_outputs.h"
#include "speech/speech.h"

class QTextToSpeech;

namespace tallimo {

class QtSpeech final : public Speech {
  public:
    // engine: a Qt Speech engine name ("flite", "speechd"); empty for Qt's choice.
    // soundOutputs: asked once, on first use; the system's (sound_outputs.h) when empty.
    explicit QtSpeech(QString engine = {}, std::function<SoundOutputs()> soundOutputs = {});
    ~QtSpeech() override;

    QString unavailableReason() override;
    void say(const QString& text) override;
    void sayThen(const QString& text, std::function<void()> done) override;

    // The engine, once made (null before); tests follow its state.
    QTextToSpeech* engine() const { return speech_.get(); }

  private:
    // Makes the engine and picks a voice of the language the first time; the reason it cannot
    // speak stays for the whole run.
    void prepare();

    QString engineName_;
    std::function<SoundOutputs()> soundOutputs_;
    bool prepared_ = false;
    QString unavailable_;
    std::unique_ptr<QTextToSpeech> speech_;
    // Called when the engine is ready again after the text of the last sayThen.
    std::function<void()> whenSaid_;
};

}  // namespace tallimo

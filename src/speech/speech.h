// SPDX-License-Identifier: GPL-3.0-or-later
// Reading aloud: the drill says each new problem and the wrong-answer message through this seam.
// The real one is Qt's text-to-speech, whose engine is loaded only when something asks for it
// (a drill that reads aloud, the Settings dialog's Drill tab); tests put a recorder in its place.
#pragma once

#include <QString>
#include <functional>
#include <memory>

namespace tallimo {

class Speech {
  public:
    virtual ~Speech() = default;
    // Empty when problems can be read aloud in the program's language; otherwise why not, said
    // so that a teacher knows what to install.
    virtual QString unavailableReason() = 0;
    // Says the text, cutting short whatever was being said. Does nothing where speech is not
    // available.
    virtual void say(const QString& text) = 0;
    // Says the text as say() does and calls done once it has been said: at once where nothing
    // is said. A pupil's time to answer starts from there.
    virtual void sayThen(const QString& text, std::function<void()> done) {
        say(text);
        if (done) {
            done();
        }
    }
};

// The speech in use: the one the program set up (Qt's, or a test's) with a ScopedSpeech; before
// that, one that says nothing.
Speech& TheSpeech();

// While it lives, TheSpeech() is the given one.
class ScopedSpeech {
  public:
    explicit ScopedSpeech(Speech& speech);
    ~ScopedSpeech();
    ScopedSpeech(const ScopedSpeech&) = delete;
    ScopedSpeech& operator=(const ScopedSpeech&) = delete;

  private:
    Speech* previous_;
};

}  // namespace tallimo

// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/qt_speech.h"

#include <QCoreApplication>
#include <QTextToSpeech>
#include <utility>

#include "language/ui_language.h"

namespace tallimo {

namespace {

QLocale ProgramLocale() {
    return QLocale(UiLanguage());
}

QString NoSoundOutputReason() {
    //: Tooltip of the disabled "Read the problems aloud" box: the computer has no sound output;
    //: one or two short lines.
    return QCoreApplication::translate("Speech",
                                       "This computer has no sound output to read aloud with.");
}

}  // namespace

QtSpeech::QtSpeech(QString engine, std::function<SoundOutputs()> soundOutputs)
    : engineName_(std::move(engine)), soundOutputs_(std::move(soundOutputs)) {
    if (!soundOutputs_) {
        soundOutputs_ = [] { return SystemSoundOutputs(); };
    }
}

QtSpeech::~QtSpeech() = default;

void QtSpeech::prepare() {
    if (prepared_) {
        return;
    }
    prepared_ = true;
    const QStringList engines = QTextToSpeech::availableEngines();
    if (engines.isEmpty() || (!engineName_.isEmpty() && !engines.contains(engineName_))) {
        //: Tooltip of the disabled "Read the problems aloud" box; one or two short lines. The
        //: package names are Debian's and stay as they are.
        unavailable_ =
            QCoreApplication::translate("Speech",
                                        "No speech engine is installed (qt6-speech-flite-plugin or "
                                        "qt6-speech-speechd-plugin).");
        return;
    }
    // Without a sound output no engine can be heard; the box is disabled before it is offered.
    if (soundOutputs_() == SoundOutputs::kNone) {
        unavailable_ = NoSoundOutputReason();
        return;
    }
    speech_ = engineName_.isEmpty() ? std::make_unique<QTextToSpeech>()
                                    : std::make_unique<QTextToSpeech>(engineName_);
    if (speech_->state() == QTextToSpeech::Error) {
        //: Tooltip of the disabled "Read the problems aloud" box: an engine is installed but
        //: does not start; one or two short lines.
        unavailable_ = QCoreApplication::translate("Speech", "The speech engine does not start.");
        speech_.reset();
        return;
    }
    const QLocale wanted = ProgramLocale();
    const QList<QLocale> locales = speech_->availableLocales();
    QLocale chosen;
    bool found = false;
    for (const QLocale& locale : locales) {
        if (locale.language() == wanted.language()) {
            chosen = locale;
            found = true;
            if (locale.territory() == wanted.territory()) {
                break;
            }
        }
    }
    if (!found) {
        //: Tooltip of the disabled "Read the problems aloud" box: the speech engine cannot
        //: speak the program's language; one or two short lines.
        unavailable_ = QCoreApplication::translate(
            "Speech", "The speech engine has no voice for this language.");
        speech_.reset();
        return;
    }
    speech_->setLocale(chosen);
    if (speech_->availableVoices().isEmpty()) {
        unavailable_ = QCoreApplication::translate(
            "Speech", "The speech engine has no voice for this language.");
        speech_.reset();
        return;
    }
    // A sound output the system lists may still fail the engine when it first speaks; from then
    // on the Drill tab says so.
    QObject::connect(speech_.get(), &QTextToSpeech::stateChanged, speech_.get(),
                     [this](QTextToSpeech::State state) {
                         if (state == QTextToSpeech::Error && unavailable_.isEmpty()) {
                             unavailable_ = NoSoundOutputReason();
                         }
                         if (state != QTextToSpeech::Speaking && whenSaid_) {
                             std::exchange(whenSaid_, nullptr)();
                         }
                     });
}

QString QtSpeech::unavailableReason() {
    prepare();
    return unavailable_;
}

void QtSpeech::say(const QString& text) {
    prepare();
    // What waited for the last text's end waits no longer: this one cuts it short.
    whenSaid_ = nullptr;
    if (speech_ != nullptr && unavailable_.isEmpty()) {
        speech_->say(text);
    }
}

void QtSpeech::sayThen(const QString& text, std::function<void()> done) {
    say(text);
    // Engines tell of the end of a text when they are ready again, some only after a while; the
    // time that started when the problem showed runs until then.
    if (speech_ != nullptr && unavailable_.isEmpty()) {
        whenSaid_ = std::move(done);
    } else if (done) {
        done();
    }
}

}  // namespace tallimo

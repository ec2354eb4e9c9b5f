// SPDX-License-Identifier: GPL-3.0-or-later
// Speech for tests: records what would be said, and says it cannot speak when told so.
#pragma once

#include <QString>
#include <QStringList>

#include "speech/speech.h"

namespace tallimo::testing {

class RecordingSpeech final : public Speech {
  public:
    explicit RecordingSpeech(QString unavailable = {}) : unavailable_(std::move(unavailable)) {}
    QString unavailableReason() override { return unavailable_; }
    void say(const QString& text) override { said << text; }

    QStringList said;

  private:
    QString unavailable_;
};

}  // namespace tallimo::testing

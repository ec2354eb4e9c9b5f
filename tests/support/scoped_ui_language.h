// SPDX-License-Identifier: GPL-3.0-or-later
// Makes the program speak a language for as long as it lives; the language before comes back
// afterwards.
#pragma once

#include <QString>

#include "language/ui_language.h"

namespace tallimo::testing {

class ScopedUiLanguage {
  public:
    explicit ScopedUiLanguage(const QString& language) : saved_(UiLanguage()) {
        SetUiLanguage(language);
    }
    ~ScopedUiLanguage() { SetUiLanguage(saved_); }
    ScopedUiLanguage(const ScopedUiLanguage&) = delete;
    ScopedUiLanguage& operator=(const ScopedUiLanguage&) = delete;

  private:
    QString saved_;
};

}  // namespace tallimo::testing

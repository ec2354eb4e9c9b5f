// SPDX-License-Identifier: GPL-3.0-or-later
// Makes the program speak a language, with its catalogs installed (and so the window's direction),
// for a school in the country the locale names, for as long as it lives; English afterwards.
#pragma once

#include <QString>
#include <optional>

#include "language/school_notation.h"
#include "language/ui_catalogs.h"
#include "language/ui_language.h"

namespace tallimo::testing {

class SchoolLanguage {
  public:
    SchoolLanguage(const QString& language, const QString& locale) {
        SetUiLanguage(language);
        SetSchoolLocaleForTests(locale);
        catalogs_.emplace();
    }
    ~SchoolLanguage() {
        catalogs_.reset();
        SetSchoolLocaleForTests({});
        SetUiLanguage(QStringLiteral("en"));
    }
    SchoolLanguage(const SchoolLanguage&) = delete;
    SchoolLanguage& operator=(const SchoolLanguage&) = delete;

    // False where the language has no catalog: the program then speaks English.
    bool translated() const { return catalogs_->translated(); }

  private:
    std::optional<UiCatalogs> catalogs_;
};

}  // namespace tallimo::testing

// SPDX-License-Identifier: GPL-3.0-or-later
// An environment variable set for as long as this lives; the value before (or its absence) comes
// back afterwards, so no later test in the same process meets it.
#pragma once

#include <QByteArray>

namespace tallimo::testing {

class ScopedEnvironmentVariable {
  public:
    ScopedEnvironmentVariable(const char* name, const QByteArray& value)
        : name_(name), wasSet_(qEnvironmentVariableIsSet(name)), saved_(qgetenv(name)) {
        qputenv(name_, value);
    }
    ~ScopedEnvironmentVariable() {
        if (wasSet_) {
            qputenv(name_, saved_);
        } else {
            qunsetenv(name_);
        }
    }
    ScopedEnvironmentVariable(const ScopedEnvironmentVariable&) = delete;
    ScopedEnvironmentVariable& operator=(const ScopedEnvironmentVariable&) = delete;

  private:
    const char* name_;
    bool wasSet_;
    QByteArray saved_;
};

}  // namespace tallimo::testing

// SPDX-License-Identifier: GPL-3.0-or-later
// A temporary folder that stands in as the user's home folder (where the save dialog starts) for
// as long as it lives; the real HOME comes back afterwards.
#pragma once

#include <QFile>
#include <QTemporaryDir>

namespace tallimo::testing {

class TemporaryHome : public QTemporaryDir {
  public:
    TemporaryHome() : savedHome_(qgetenv("HOME")) { qputenv("HOME", QFile::encodeName(path())); }
    ~TemporaryHome() { qputenv("HOME", savedHome_); }
    TemporaryHome(const TemporaryHome&) = delete;
    TemporaryHome& operator=(const TemporaryHome&) = delete;

  private:
    QByteArray savedHome_;
};

}  // namespace tallimo::testing

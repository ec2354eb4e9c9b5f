// SPDX-License-Identifier: GPL-3.0-or-later
// The file sink of the composer: each worksheet line goes to a device as 8-bit text ended by
// CR LF, whatever platform the program runs on.
#pragma once

#include <string>

#include "worksheet/composer.h"

class QIODevice;

namespace tallimo {

class WorksheetFileSink final : public WorksheetSink {
  public:
    explicit WorksheetFileSink(QIODevice& device) : device_(device) {}
    bool PrintIt() const override { return false; }
    // False as soon as the device takes less than the whole line.
    bool WriteLine(const std::string& line) override;

  private:
    QIODevice& device_;
};

}  // namespace tallimo

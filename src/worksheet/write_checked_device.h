// SPDX-License-Identifier: GPL-3.0-or-later
// A device between a writer that never looks at what its writes return (QPdfWriter) and the file
// it writes to: it passes everything on and remembers when the file took less than it was given,
// as a full disk does; nothing more is passed on after that.
#pragma once

#include <QIODevice>

namespace tallimo {

class WriteCheckedDevice final : public QIODevice {
  public:
    explicit WriteCheckedDevice(QIODevice& target);
    bool failed() const { return failed_; }

  protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

  private:
    QIODevice& target_;
    bool failed_ = false;
};

}  // namespace tallimo

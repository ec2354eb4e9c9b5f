// SPDX-License-Identifier: GPL-3.0-or-later
// Writing over a file where it stands: the new bytes replace the earlier ones whole, and when
// they cannot, the earlier bytes are put back, or the outcome says that they could not be.
#include "worksheet/in_place_write.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <algorithm>

namespace tallimo {
namespace {

// A file stand-in that takes no byte past its size limit, as a file system with such a limit, and
// `room` bytes in all, as a disk that fills up (a write that does not fit is cut short); its
// resize fails while `resizeFails` is set.
class ShortDevice final : public QBuffer {
  public:
    ShortDevice(const QByteArray& content, qint64 sizeLimit, qint64 room)
        : sizeLimit_(sizeLimit), room_(room) {
        setData(content);
        open(QIODevice::ReadWrite);
    }
    bool Resize(qint64 size) {
        if (resizeFails) {
            return false;
        }
        buffer().resize(size);
        return true;
    }
    bool resizeFails = false;

  protected:
    qint64 writeData(const char* data, qint64 size) override {
        const qint64 taken = std::min({size, room_, sizeLimit_ - pos()});
        if (taken <= 0) {
            return -1;
        }
        room_ -= taken;
        return QBuffer::writeData(data, taken);
    }

  private:
    qint64 sizeLimit_;
    qint64 room_;
};

TEST(WriteOverInPlace, WritesWholeOrPutsTheEarlierBytesBack) {
    const QByteArray earlier("an earlier worksheet\r\n");            // 22 bytes
    const QByteArray longer("Math Test\r\n7 + 3 =\r\n3 - 6 =\r\n");  // 29 bytes
    const QByteArray shorter("Math Test\r\n");                       // 11 bytes
    const struct {
        const char* what;
        QByteArray content;
        qint64 sizeLimit;
        qint64 room;
        bool resizeFails;
        InPlaceOutcome outcome;
        QByteArray holds;
    } cases[] = {
        {"a longer content", longer, 1000, 1000, false, InPlaceOutcome::kWritten, longer},
        {"a shorter content, cut to its size", shorter, 1000, 1000, false, InPlaceOutcome::kWritten,
         shorter},
        {"a size limit one byte short of the content", longer, longer.size() - 1, 1000, false,
         InPlaceOutcome::kUntouched, earlier},
        {"a file that cannot be cut to the shorter size", shorter, 1000, 1000, true,
         InPlaceOutcome::kUntouched, earlier},
        {"a disk that fills up before the earlier bytes are back", longer, 1000, 10, false,
         InPlaceOutcome::kEarlierLost, QByteArray("Math Test\r") + earlier.mid(10)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ShortDevice device(earlier, c.sizeLimit, c.room);
        device.resizeFails = c.resizeFails;
        EXPECT_EQ(WriteOverInPlace(device, c.content,
                                   [&device](qint64 size) { return device.Resize(size); }),
                  c.outcome);
        EXPECT_EQ(device.data(), c.holds);
    }
}

}  // namespace
}  // namespace tallimo

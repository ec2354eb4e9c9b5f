// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/write_checked_device.h"

namespace tallimo {

// The target is held by reference and is neither opened nor closed here.
WriteCheckedDevice::WriteCheckedDevice(QIODevice& target) : target_(target) {
    // Unbuffered, so each write reaches writeData at once, and a short write is seen on that same
    // call.
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 WriteCheckedDevice::writeData(const char* data, qint64 size) {
    if (!failed_ && target_.write(data, size) != size) {
        failed_ = true;
    }
    return failed_ ? -1 : size;
}

}  // namespace tallimo

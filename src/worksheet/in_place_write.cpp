// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/in_place_write.h"

#include <QIODevice>

namespace tallimo {

namespace {

// The device holds exactly these bytes from its start on.
bool WriteWhole(QIODevice& device, const QByteArray& bytes, const ResizeDevice& resize) {
    // Written over the earlier bytes first and cut to size after, so the file never shrinks to
    // nothing on the way: room the earlier content had stays its own until the end.
    return device.seek(0) && device.write(bytes) == bytes.size() && resize(bytes.size());
}

bool Holds(QIODevice& device, const QByteArray& bytes) {
    return device.seek(0) && device.readAll() == bytes;
}

}  // namespace

InPlaceOutcome WriteOverInPlace(QIODevice& device, const QByteArray& content,
                                const ResizeDevice& resize) {
    if (!device.seek(0)) {
        return InPlaceOutcome::kUntouched;
    }
    const QByteArray earlier = device.readAll();
    if (earlier.size() != device.size()) {
        return InPlaceOutcome::kUntouched;  // what cannot be read whole cannot be put back
    }
    if (WriteWhole(device, content, resize)) {
        return InPlaceOutcome::kWritten;
    }
    // A write that failed part-way may still have changed what lies beyond the point where it
    // failed, or only what lies before it: whatever the device says, only a reading tells.
    WriteWhole(device, earlier, resize);
    return Holds(device, earlier) ? InPlaceOutcome::kUntouched : InPlaceOutcome::kEarlierLost;
}

}  // namespace tallimo

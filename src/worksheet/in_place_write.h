// SPDX-License-Identifier: GPL-3.0-or-later
// Writing over a file where it stands, for a folder that takes no new file beside it: the earlier
// bytes are read first and put back when the new ones cannot all be written, so a failed save
// leaves the earlier file as it was, or says plainly that it could not.
#pragma once

#include <QByteArray>
#include <functional>

class QIODevice;

namespace tallimo {

enum class InPlaceOutcome {
    kWritten,     // the device holds the new content, and only that
    kUntouched,   // not written: the device holds its earlier content, as before
    kEarlierLost  // not written, and the earlier content could not be put back
};

// Sets the size of the device's content (a file's resize); false when it could not.
using ResizeDevice = std::function<bool(qint64 size)>;

// Replaces the whole content of a device open for reading and writing with the given bytes.
InPlaceOutcome WriteOverInPlace(QIODevice& device, const QByteArray& content,
                                const ResizeDevice& resize);

}  // namespace tallimo

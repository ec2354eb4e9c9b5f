// SPDX-License-Identifier: GPL-3.0-or-later
// How the worksheet windows put a file on disk: written to a temporary file beside its name and
// put in place only once complete, so a failure leaves any earlier file of that name as it was.
// Two files that belong together are put in place both or neither.
#pragma once

#include <QString>
#include <functional>

class QIODevice;

namespace tallimo {

// Writes the whole content onto an open device; false when the device failed.
using FileWriter = std::function<bool(QIODevice& device)>;
using FilePairWriter = std::function<bool(QIODevice& first, QIODevice& second)>;

// Creates or replaces the file at filePath. A device node or a pipe is written in place, and so
// is an old file that may be written where the folder takes no new file. False on any failure.
// An exception from the writer passes through, and nothing is put in place then.
bool SaveFile(const QString& filePath, const FileWriter& write);

// Creates or replaces both files, or neither: a failure of either leaves no half-written file
// and every earlier file of either name as it was. Nothing is written in place here, so a name
// that is no regular file, or a folder that takes no new file, fails the pair.
bool SaveFilePair(const QString& firstPath, const QString& secondPath, const FilePairWriter& write);

}  // namespace tallimo

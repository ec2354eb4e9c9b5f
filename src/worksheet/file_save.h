// SPDX-License-Identifier: GPL-3.0-or-later
// How the worksheet windows put a file on disk: written to a temporary file beside its name and
// put in place only once every byte has reached it, so a failure leaves any earlier file of that
// name as it was. Two files that belong together are put in place both or neither.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QIODevice;

namespace tallimo {

// Writes the whole content onto an open device; false when the device failed.
using FileWriter = std::function<bool(QIODevice& device)>;
using FilePairWriter = std::function<bool(QIODevice& first, QIODevice& second)>;
// Writes the content of every file, each onto its open device, in the order of their names.
using FileGroupWriter = std::function<bool(const std::vector<QIODevice*>& devices)>;

// What became of a save: true when the file was written whole.
class SaveResult {
  public:
    enum Outcome {
        kSaved,
        kNotSaved,  // nothing changed: any earlier file is as it was
        // Not saved, after the earlier file had been written over where it stands, and its
        // earlier bytes could not be put back.
        kEarlierFileLost
    };
    // Not explicit: a save returns its outcome as its result.
    SaveResult(Outcome outcome) : outcome_(outcome) {}
    explicit operator bool() const { return saved(); }
    bool saved() const { return outcome_ == kSaved; }
    bool earlierFileLost() const { return outcome_ == kEarlierFileLost; }

  private:
    Outcome outcome_;
};

// Creates or replaces the file at filePath. A device node or a pipe is written in place. Where
// the folder takes no new file, an old file that may be read and written is written over in
// place once the whole content is composed, and its earlier bytes are put back if that fails.
// An exception from the writer passes through, and nothing is changed then.
SaveResult SaveFile(const QString& filePath, const FileWriter& write);

// Creates or replaces both files, or neither: a failure of either leaves no half-written file
// and every earlier file of either name as it was. Nothing is written in place here, so a name
// that is no regular file, or a folder that takes no new file, fails the pair; so do two names
// that lead to one file.
SaveResult SaveFilePair(const QString& firstPath, const QString& secondPath,
                        const FilePairWriter& write);

// Creates or replaces every file, or none, as SaveFilePair does for two: any failure leaves no
// half-written file and every earlier file of those names as it was; so do two names that lead
// to one file.
SaveResult SaveFileGroup(const QStringList& paths, const FileGroupWriter& write);

}  // namespace tallimo

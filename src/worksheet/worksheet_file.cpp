// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/worksheet_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "worksheet/worksheet_file_sink.h"

namespace tallimo {

namespace {

// A device node or a pipe is written in place: renaming a new file over it would take it out of
// the file system instead of writing to it.
bool WriteInPlace(const QString& filePath, const PlanCellText& cells, BuildYield& yield) {
    QFile target(filePath);
    if (!target.open(QIODevice::WriteOnly)) {
        return false;
    }
    const bool written = WriteWorksheet(target, cells, yield) && target.flush();
    target.close();
    return written && target.error() == QFileDevice::NoError;
}

}  // namespace

bool WriteWorksheet(QIODevice& device, const PlanCellText& cells, BuildYield& yield) {
    WorksheetFileSink sink(device);
    return sink.WriteLine("Math Test") && Compose(TheComposerState(), cells, sink, yield);
}

bool SaveWorksheetFile(const QString& filePath, const PlanCellText& cells, BuildYield& yield) {
    const QFileInfo target(filePath);
    if (target.exists() && !target.isFile() && !target.isDir()) {
        return WriteInPlace(filePath, cells, yield);
    }
    QSaveFile file(filePath);
    // A folder that takes no new file cannot hold the temporary file beside the old one; an old
    // worksheet that may be written is then replaced in place, as a plain save would. Anywhere
    // else the save stays whole or nothing.
    file.setDirectWriteFallback(target.exists() && target.isFile() && target.isWritable());
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    if (!WriteWorksheet(file, cells, yield)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

}  // namespace tallimo

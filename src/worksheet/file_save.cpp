// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/file_save.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

namespace tallimo {

namespace {

// A device node or a pipe is written in place: renaming a new file over it would take it out of
// the file system instead of writing to it.
bool WriteInPlace(const QString& filePath, const FileWriter& write) {
    QFile target(filePath);
    if (!target.open(QIODevice::WriteOnly)) {
        return false;
    }
    const bool written = write(target) && target.flush();
    target.close();
    return written && target.error() == QFileDevice::NoError;
}

bool IsSpecialFile(const QFileInfo& target) {
    return target.exists() && !target.isFile() && !target.isDir();
}

// The file a name stands for, where QSaveFile puts it: the end of a chain of links, otherwise the
// name itself.
QString FileBehind(const QString& path) {
    QFileInfo info(path);
    for (int depth = 0; depth < 128 && info.isSymLink(); ++depth) {
        info.setFile(info.symLinkTarget());
    }
    return info.isSymLink() ? path : info.filePath();
}

// Everything written so far has reached the file; what commit() still does is put it in place.
bool Flushed(QSaveFile& file) {
    return file.flush() && file.error() == QFileDevice::NoError;
}

// Moves an earlier file out of the way to a free name beside it; empty when there was none. Fails
// (false) only when there was one that could not be moved.
bool SetAside(const QString& path, QString* aside) {
    aside->clear();
    if (!QFileInfo::exists(path)) {
        return true;
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString candidate =
            path + QStringLiteral(".old-%1").arg(QRandomGenerator::global()->generate(), 8, 16,
                                                 QLatin1Char('0'));
        // rename() never replaces a file that is there already, so the free name stays free.
        if (!QFileInfo::exists(candidate) && QFile::rename(path, candidate)) {
            *aside = candidate;
            return true;
        }
    }
    return false;
}

// Brings an earlier file set aside back to its name, which must be free.
void PutBack(const QString& aside, const QString& path) {
    if (!aside.isEmpty()) {
        QFile::rename(aside, path);
    }
}

}  // namespace

bool SaveFile(const QString& filePath, const FileWriter& write) {
    const QFileInfo target(filePath);
    if (IsSpecialFile(target)) {
        return WriteInPlace(filePath, write);
    }
    QSaveFile file(filePath);
    // A folder that takes no new file cannot hold the temporary file beside the old one; an old
    // file that may be written is then replaced in place, as a plain save would. Anywhere else
    // the save stays whole or nothing.
    file.setDirectWriteFallback(target.exists() && target.isFile() && target.isWritable());
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    if (!write(file)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool SaveFilePair(const QString& firstPath, const QString& secondPath,
                  const FilePairWriter& write) {
    const QString firstFile = FileBehind(firstPath);
    const QString secondFile = FileBehind(secondPath);
    for (const QString& path : {firstFile, secondFile}) {
        const QFileInfo target(path);
        if (target.exists() && !target.isFile()) {
            return false;
        }
    }
    QSaveFile first(firstFile);
    QSaveFile second(secondFile);
    if (!first.open(QIODevice::WriteOnly) || !second.open(QIODevice::WriteOnly)) {
        return false;  // an unfinished QSaveFile removes its temporary file
    }
    if (!write(first, second) || !Flushed(first) || !Flushed(second)) {
        first.cancelWriting();
        second.cancelWriting();
        return false;
    }
    // Both are complete beside their names. The second goes in place with any earlier file of its
    // name kept aside, so that if the first then cannot go in place, the second is taken back.
    QString aside;
    if (!SetAside(secondFile, &aside)) {
        first.cancelWriting();
        second.cancelWriting();
        return false;
    }
    if (!second.commit()) {
        first.cancelWriting();
        PutBack(aside, secondFile);
        return false;
    }
    if (!first.commit()) {
        QFile::remove(secondFile);  // the new one, just put in place
        PutBack(aside, secondFile);
        return false;
    }
    if (!aside.isEmpty()) {
        QFile::remove(aside);
    }
    return true;
}

}  // namespace tallimo

// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/file_save.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <filesystem>
#include <memory>
#include <system_error>

#include "worksheet/in_place_write.h"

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
// The device buffers what is written, so on a file that runs out of room every write succeeds and
// only this last flush fails, and commit() would put the short file in place all the same.
bool Flushed(QSaveFile& file) {
    return file.flush() && file.error() == QFileDevice::NoError;
}

// Where a name stands once links are followed: its folder's real path and its own name.
QString PlaceBehind(const QString& path) {
    const QFileInfo file(FileBehind(path));
    const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? QDir::cleanPath(file.absoluteFilePath())
                            : folder + QLatin1Char('/') + file.fileName();
}

// Two names lead to one file: through links, or as two names (hard links) of one file.
bool LeadToOneFile(const QString& first, const QString& second) {
    if (PlaceBehind(first) == PlaceBehind(second)) {
        return true;
    }
    std::error_code error;
    return std::filesystem::equivalent(QFile::encodeName(first).toStdString(),
                                       QFile::encodeName(second).toStdString(), error) &&
           !error;
}

// The whole content is composed in memory before the file is touched, so a composition that
// fails or is cut short leaves the earlier file as it was.
SaveResult WriteOverOldFile(const QString& filePath, const FileWriter& write) {
    QBuffer composed;
    composed.open(QIODevice::WriteOnly);
    if (!write(composed)) {
        return SaveResult::kNotSaved;
    }
    QFile target(filePath);
    if (!target.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        return SaveResult::kNotSaved;
    }
    const InPlaceOutcome outcome = WriteOverInPlace(
        target, composed.data(), [&target](qint64 size) { return target.resize(size); });
    switch (outcome) {
        case InPlaceOutcome::kWritten:
            return SaveResult::kSaved;  // unbuffered: every byte was taken as it was written
        case InPlaceOutcome::kUntouched:
            return SaveResult::kNotSaved;
        case InPlaceOutcome::kEarlierLost:
            break;
    }
    return SaveResult::kEarlierFileLost;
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

SaveResult SaveFile(const QString& filePath, const FileWriter& write) {
    const QFileInfo target(filePath);
    if (IsSpecialFile(target)) {
        return WriteInPlace(filePath, write) ? SaveResult::kSaved : SaveResult::kNotSaved;
    }
    QSaveFile file(filePath);
    if (file.open(QIODevice::WriteOnly)) {
        if (!write(file) || !Flushed(file)) {
            file.cancelWriting();  // the temporary file goes; an earlier file stays as it was
            return SaveResult::kNotSaved;
        }
        return file.commit() ? SaveResult::kSaved : SaveResult::kNotSaved;
    }
    // A folder that takes no new file cannot hold the temporary file beside the old one; an old
    // file that may be read and written is then written over where it stands, as a plain save
    // would, keeping its earlier bytes to put back. Anywhere else the save stays whole or nothing.
    if (!target.exists() || !target.isFile() || !target.isReadable() || !target.isWritable()) {
        return SaveResult::kNotSaved;
    }
    return WriteOverOldFile(filePath, write);
}

SaveResult SaveFilePair(const QString& firstPath, const QString& secondPath,
                        const FilePairWriter& write) {
    const QString firstFile = FileBehind(firstPath);
    const QString secondFile = FileBehind(secondPath);
    // One file cannot hold both; written anyway, the second would replace the first.
    if (LeadToOneFile(firstFile, secondFile)) {
        return SaveResult::kNotSaved;
    }
    for (const QString& path : {firstFile, secondFile}) {
        const QFileInfo target(path);
        if (target.exists() && !target.isFile()) {
            return SaveResult::kNotSaved;
        }
    }
    QSaveFile first(firstFile);
    QSaveFile second(secondFile);
    if (!first.open(QIODevice::WriteOnly) || !second.open(QIODevice::WriteOnly)) {
        return SaveResult::kNotSaved;  // an unfinished QSaveFile removes its temporary file
    }
    if (!write(first, second) || !Flushed(first) || !Flushed(second)) {
        first.cancelWriting();
        second.cancelWriting();
        return SaveResult::kNotSaved;
    }
    // Both are complete beside their names. The second goes in place with any earlier file of its
    // name kept aside, so that if the first then cannot go in place, the second is taken back.
    QString aside;
    if (!SetAside(secondFile, &aside)) {
        first.cancelWriting();
        second.cancelWriting();
        return SaveResult::kNotSaved;
    }
    if (!second.commit()) {
        first.cancelWriting();
        PutBack(aside, secondFile);
        return SaveResult::kNotSaved;
    }
    if (!first.commit()) {
        QFile::remove(secondFile);  // the new one, just put in place
        PutBack(aside, secondFile);
        return SaveResult::kNotSaved;
    }
    if (!aside.isEmpty()) {
        QFile::remove(aside);
    }
    return SaveResult::kSaved;
}

SaveResult SaveFileGroup(const QStringList& paths, const FileGroupWriter& write) {
    QStringList files;
    for (const QString& path : paths) {
        const QString file = FileBehind(path);
        const QFileInfo target(file);
        if (target.exists() && !target.isFile()) {
            return SaveResult::kNotSaved;
        }
        for (const QString& earlier : files) {
            if (LeadToOneFile(earlier, file)) {
                return SaveResult::kNotSaved;  // the later would replace the earlier
            }
        }
        files << file;
    }
    std::vector<std::unique_ptr<QSaveFile>> saves;
    std::vector<QIODevice*> devices;
    for (const QString& file : files) {
        saves.push_back(std::make_unique<QSaveFile>(file));
        if (!saves.back()->open(QIODevice::WriteOnly)) {
            return SaveResult::kNotSaved;  // an unfinished QSaveFile removes its temporary file
        }
        devices.push_back(saves.back().get());
    }
    const auto cancelFrom = [&saves](std::size_t first) {
        for (std::size_t i = first; i < saves.size(); ++i) {
            saves[i]->cancelWriting();
        }
    };
    bool written = write(devices);
    for (const auto& save : saves) {
        written = written && Flushed(*save);
    }
    if (!written) {
        cancelFrom(0);
        return SaveResult::kNotSaved;
    }
    // Every file is complete beside its name. Each goes in place with any earlier file of its name
    // kept aside, so that if a later one then cannot, those already in place are taken back.
    std::vector<QString> asides(files.size());
    const auto takeBack = [&](std::size_t placed) {
        for (std::size_t i = 0; i < placed; ++i) {
            QFile::remove(files[static_cast<qsizetype>(i)]);
            PutBack(asides[i], files[static_cast<qsizetype>(i)]);
        }
    };
    for (std::size_t i = 0; i < saves.size(); ++i) {
        const QString& file = files[static_cast<qsizetype>(i)];
        if (!SetAside(file, &asides[i])) {
            cancelFrom(i);
            takeBack(i);
            return SaveResult::kNotSaved;
        }
        if (!saves[i]->commit()) {
            PutBack(asides[i], file);
            cancelFrom(i + 1);
            takeBack(i);
            return SaveResult::kNotSaved;
        }
    }
    for (const QString& aside : asides) {
        if (!aside.isEmpty()) {
            QFile::remove(aside);
        }
    }
    return SaveResult::kSaved;
}

}  // namespace tallimo

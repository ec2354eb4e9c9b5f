// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/private_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

namespace tallimo {

bool MakePrivateFileIfMissing(const QString& path) {
    const QFileInfo file(path);
    const QString folder = file.absolutePath();
    if (!QFileInfo::exists(folder)) {
        // The parents are ordinary shared folders ($XDG_DATA_HOME); only the record's own is
        // private.
        const QString parent = QFileInfo(folder).absolutePath();
        if (!QDir().mkpath(parent)) {
            return false;
        }
        if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0 && errno != EEXIST) {
            return false;
        }
    }
    // O_EXCL: a file that appears meanwhile is left as it is.
    const int descriptor =
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        return errno == EEXIST;
    }
    // The mode asked for is narrowed by the umask only, which can only make it more private.
    return ::close(descriptor) == 0;
}

bool NarrowFolderToOwner(const QString& folder) {
    // Opened without following a link, and changed through what was opened: a link put in the
    // folder's place never points the change elsewhere.
    const int descriptor = ::open(QFile::encodeName(folder).constData(),
                                  O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0) {
        return errno == ENOENT;
    }
    struct stat status {};
    bool narrow = ::fstat(descriptor, &status) == 0 && status.st_uid == ::geteuid();
    if (narrow && (status.st_mode & 077) != 0) {
        narrow = ::fchmod(descriptor, status.st_mode & 0700) == 0;
    }
    ::close(descriptor);
    return narrow;
}

}  // namespace tallimo

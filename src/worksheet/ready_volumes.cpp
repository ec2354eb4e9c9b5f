// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/ready_volumes.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QStorageInfo>
#include <algorithm>

namespace tallimo {

namespace {

bool IsPseudoFileSystem(const QStorageInfo& volume) {
    static const QSet<QByteArray> kPseudoTypes{
        "proc",     "sysfs",      "devtmpfs",  "devpts",     "cgroup",      "cgroup2",
        "mqueue",   "debugfs",    "tracefs",   "securityfs", "pstore",      "bpf",
        "configfs", "fusectl",    "hugetlbfs", "autofs",     "binfmt_misc", "nsfs",
        "efivarfs", "rpc_pipefs", "selinuxfs", "ramfs",      "squashfs"};
    if (kPseudoTypes.contains(volume.fileSystemType())) {
        return true;
    }
    // Memory file systems of the kernel and the runtime; removable media mount under /run/media.
    const QString root = volume.rootPath();
    for (const QString& system :
         {QStringLiteral("/proc"), QStringLiteral("/sys"), QStringLiteral("/dev"),
          QStringLiteral("/run"), QStringLiteral("/var/run"), QStringLiteral("/var/lock")}) {
        if (root == system || root.startsWith(system + QLatin1Char('/'))) {
            return !root.startsWith(QStringLiteral("/run/media/"));
        }
    }
    return false;
}

QString CaptionOf(const QStorageInfo& volume) {
    const QString name = volume.name();
    if (name.isEmpty() || name == volume.rootPath()) {
        return volume.rootPath();
    }
    return QStringLiteral("%1 [%2]").arg(volume.rootPath(), name);
}

}  // namespace

QList<Volume> ReadyVolumes() {
    QList<Volume> volumes;
    QSet<QString> roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        // Single files bound into a container (/etc/hosts and the like) are mounts too.
        if (!volume.isValid() || !volume.isReady() || IsPseudoFileSystem(volume) ||
            !QFileInfo(volume.rootPath()).isDir() || roots.contains(volume.rootPath())) {
            continue;
        }
        roots.insert(volume.rootPath());
        volumes.append({volume.rootPath(), CaptionOf(volume)});
    }
    // Inside a chroot the mount table may not name the root of the file system; it is there all
    // the same, and every other folder hangs below it.
    if (!roots.contains(QDir::rootPath())) {
        volumes.append({QDir::rootPath(), QDir::rootPath()});
    }
    std::sort(volumes.begin(), volumes.end(),
              [](const Volume& a, const Volume& b) { return a.rootPath < b.rootPath; });
    return volumes;
}

}  // namespace tallimo

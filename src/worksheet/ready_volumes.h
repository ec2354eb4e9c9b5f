// SPDX-License-Identifier: GPL-3.0-or-later
// The drives of the save dialog: the mounted volumes that are ready and hold real files, with
// the pseudo file systems of the kernel and the runtime left out.
#pragma once

#include <QList>
#include <QString>

namespace tallimo {

struct Volume {
    QString rootPath;
    QString caption;  // what the drive list shows: the root, with the volume's name if it has one
};

// Sorted by root path, so "/" comes first.
QList<Volume> ReadyVolumes();

}  // namespace tallimo

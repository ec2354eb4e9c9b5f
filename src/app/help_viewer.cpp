// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/help_viewer.h"

#include <QProcess>

namespace tallimo {

// QProcess::startDetached passes each argument as it stands, so a path with spaces needs no
// quoting.
bool ProcessHelpViewerStarter::StartDetached(const QString& program, const QStringList& arguments) {
    return QProcess::startDetached(program, arguments);
}

}  // namespace tallimo

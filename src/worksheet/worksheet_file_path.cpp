// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/worksheet_file_path.h"

#include <QDir>

#include "text/number_text.h"

namespace tallimo {

QString WorksheetFilePath(const QString& folder, const QString& typedName) {
    const QString separator = QDir::separator();
    QString path = QDir::toNativeSeparators(folder);
    if (!path.endsWith(separator)) {
        path += separator;
    }
    return path + QString::fromStdString(TrimBlanks(typedName.toStdString()));
}

}  // namespace tallimo

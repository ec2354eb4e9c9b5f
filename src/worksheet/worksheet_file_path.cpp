// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/worksheet_file_path.h"

#include <QDir>
#include <algorithm>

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

namespace {

// Where the extension of the path's last part begins (its last dot), or -1 when it has none.
// Unless it is said to, a dot that begins the name (".profile") starts no extension.
qsizetype ExtensionDot(const QString& path, bool dotMayBeginName = false) {
    const qsizetype nameStart =
        std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QDir::separator())) + 1;
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return dot > nameStart || (dotMayBeginName && dot == nameStart) ? dot : -1;
}

}  // namespace

bool IsPdfFileName(const QString& name) {
    return name.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive);
}

QString WithExtension(const QString& name, const QString& extension) {
    // A name that is only an extension (".pdf") is that extension.
    const qsizetype dot = ExtensionDot(name, true);
    return (dot < 0 ? name : name.left(dot)) + extension;
}

QString AnswersFilePath(const QString& worksheetPath) {
    const QString answers = QStringLiteral("-answers");
    const qsizetype dot = ExtensionDot(worksheetPath);
    if (dot < 0) {
        return worksheetPath + answers;
    }
    return worksheetPath.left(dot) + answers + worksheetPath.mid(dot);
}

}  // namespace tallimo

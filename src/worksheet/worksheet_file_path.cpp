// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/worksheet_file_path.h"

#include <QDir>
#include <algorithm>

#include "text/number_text.h"

namespace tallimo {

namespace {

// Where the extension of the path's last part begins (its last dot), or -1 when it has none.
qsizetype ExtensionDot(const QString& path) {
    // The later of '/' and the native separator is taken, so paths written either way are handled;
    // with no separator nameStart is 0.
    const qsizetype nameStart =
        std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QDir::separator())) + 1;
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    // A dot in a folder's name is no extension: in "/home/a.b/mathtest" the last dot lies before
    // nameStart, so -1. A leading dot counts, since for ".pdf" dot and nameStart are both 0.
    return dot >= nameStart ? dot : -1;
}

}  // namespace

QString TypedFileName(const QString& typed) {
    // The round trip through std::string is only for TrimBlanks.
    return QString::fromStdString(TrimBlanks(typed.toStdString()));
}

QString WorksheetFilePath(const QString& folder, const QString& typedName) {
    const QString separator = QDir::separator();
    // The folder gets native separators and one separator only when it lacks one, so "/home/a" and
    // "/home/a/" give the same path; the typed name is not converted.
    QString path = QDir::toNativeSeparators(folder);
    if (!path.endsWith(separator)) {
        path += separator;
    }
    return path + TypedFileName(typedName);
}

bool HoldsControlCharacter(const QString& name) {
    return std::any_of(name.cbegin(), name.cend(), [](QChar character) {
        // Only the Other_Control category counts; format and other invisible characters pass.
        return character.category() == QChar::Other_Control;
    });
}

QString FileExtension(const QString& name) {
    const qsizetype dot = ExtensionDot(name);
    return dot < 0 ? QString() : name.mid(dot);
}

bool IsPdfFileName(const QString& name) {
    // Only the last extension is compared, in any case: "x.PDF" is a PDF file, "x.pdf.txt" is not.
    return FileExtension(name).compare(QStringLiteral(".pdf"), Qt::CaseInsensitive) == 0;
}

QString WithExtension(const QString& name, const QString& extension) {
    const qsizetype dot = ExtensionDot(name);
    // A bare trailing dot is replaced as well: "x." with ".pdf" gives "x.pdf".
    return (dot < 0 ? name : name.left(dot)) + extension;
}

QString AnswersFilePath(const QString& worksheetPath) {
    const QString answers = QStringLiteral("-answers");
    const qsizetype dot = ExtensionDot(worksheetPath);
    if (dot < 0) {
        return worksheetPath + answers;
    }
    // The part before the dot, "-answers", then the extension: "/home/a.b/mathtest.txt" splits
    // into "/home/a.b/mathtest" and ".txt".
    return worksheetPath.left(dot) + answers + worksheetPath.mid(dot);
}

QString PupilFileStem(const QString& name) {
    static const QString kForbidden = QStringLiteral("/\\:*?\"<>|");
    QString stem;
    stem.reserve(name.size());
    for (const QChar character : name) {
        // Below 0x20 or in the Other_Control category; each character is replaced one for one, so
        // the stem is as long as the name.
        const bool control =
            character.unicode() < 0x20 || character.category() == QChar::Other_Control;
        // Dots are kept and only separators change, so "../x" gives ".._x", which is no path out
        // of the folder.
        stem += control || kForbidden.contains(character) ? QLatin1Char('_') : character;
    }
    return stem;
}

namespace {

// The path with "-" and the text inserted before the extension of its last part.
QString WithSuffix(const QString& path, const QString& suffix) {
    const qsizetype dot = ExtensionDot(path);
    return dot < 0 ? path + suffix : path.left(dot) + suffix + path.mid(dot);
}

}  // namespace

QStringList PupilFilePaths(const QString& worksheetPath, const QStringList& names) {
    QStringList paths;
    // A worksheet's answer-key path is taken too, because a pupil named "Ana-answers" would
    // otherwise get "mathtest-Ana-answers.txt", the path of Ana's key.
    QStringList taken;  // case-folded, the worksheets' names and their answer keys'
    for (const QString& name : names) {
        const QString stem = QLatin1Char('-') + PupilFileStem(name);
        // Each copy number gives a new path and taken is finite, so the loop ends: for "Ana" then
        // "ana", the second tries "mathtest-ana.txt" (taken, ignoring case) and then gets
        // "mathtest-ana-2.txt".
        for (int copy = 1;; ++copy) {
            const QString path = WithSuffix(
                worksheetPath, copy == 1 ? stem : stem + QStringLiteral("-%1").arg(copy));
            const QString folded = path.toCaseFolded();
            const QString answers = AnswersFilePath(path).toCaseFolded();
            // The key's path is checked whether or not keys are written, so the paths do not
            // depend on answerKey.
            if (!taken.contains(folded) && !taken.contains(answers)) {
                taken << folded << answers;
                paths << path;
                break;
            }
        }
    }
    return paths;
}

}  // namespace tallimo

// SPDX-License-Identifier: GPL-3.0-or-later
// The words of a PDF file with their boxes, page by page, as pdftotext -bbox reads them back: to
// tell where on the page a word stands (its column, its row, one number over another).
#pragma once

#include <QList>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>

namespace tallimo::testing {

struct PdfWord {
    int page = 0;  // from 0
    QRectF box;    // in points from the page's top left corner
    QString text;
    bool operator==(const PdfWord&) const = default;
};

inline QList<PdfWord> PdfWords(const QString& pdfPath) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-bbox"), pdfPath, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0) {
        return {};
    }
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    QList<PdfWord> words;
    int page = -1;
    for (const QString& line : QString::fromUtf8(pdftotext.readAllStandardOutput()).split('\n')) {
        if (line.contains(QStringLiteral("<page "))) {
            ++page;
            continue;
        }
        const QRegularExpressionMatch match = word.match(line);
        if (match.hasMatch()) {
            const QPointF topLeft(match.captured(1).toDouble(), match.captured(2).toDouble());
            const QPointF bottomRight(match.captured(3).toDouble(), match.captured(4).toDouble());
            QString text = match.captured(5);
            text.replace(QStringLiteral("&amp;"), QStringLiteral("&"))
                .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
                .replace(QStringLiteral("&gt;"), QStringLiteral(">"));
            words << PdfWord{page, QRectF(topLeft, bottomRight), text};
        }
    }
    return words;
}

}  // namespace tallimo::testing

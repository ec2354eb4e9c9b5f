// SPDX-License-Identifier: GPL-3.0-or-later
// Printing in tests: a printer provider that writes PDF files, and the printed text read back with
// pdftotext, one string per page, each a list of the non-empty lines.
#pragma once

#include <QPrinter>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <memory>

#include "worksheet/system_printer.h"

namespace tallimo::testing {

// Each job goes to the PDF file at path (the last job wins); *jobs counts the jobs asked for.
inline PrinterProvider PdfPrinterAt(const QString& path, int* jobs) {
    return [path, jobs] {
        ++*jobs;
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(path);
        return printer;
    };
}

// The text of every page of the PDF, as pdftotext lays it out.
inline QList<QStringList> PrintedPages(const QString& pdfPath) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), pdfPath, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0) {
        return {};
    }
    QList<QStringList> pages;
    const QStringList pageTexts =
        QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QLatin1Char('\f'));
    for (const QString& pageText : pageTexts) {
        QStringList lines;
        for (const QString& line : pageText.split(QLatin1Char('\n'))) {
            if (!line.trimmed().isEmpty()) {
                lines << line.trimmed();
            }
        }
        if (!lines.isEmpty()) {
            pages << lines;
        }
    }
    return pages;
}

inline QStringList PrintedLines(const QString& pdfPath) {
    QStringList all;
    for (const QStringList& page : PrintedPages(pdfPath)) {
        all << page;
    }
    return all;
}

}  // namespace tallimo::testing

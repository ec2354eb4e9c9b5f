// SPDX-License-Identifier: GPL-3.0-or-later
// Printing in tests: a printer provider that writes PDF files, the printed text read back with
// pdftotext, one string per page, each a list of the non-empty lines, and a check of the answer
// pages that follow the problems when the worksheet has an answer key.
#pragma once

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <memory>
#include <string>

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

// The answer of a problem line's operands as the printer writes them, in whole numbers.
inline qint64 Worked(qint64 first, QChar sign, qint64 second) {
    switch (sign.toLatin1()) {
        case '+':
            return first + second;
        case '-':
            return first - second;
        case '*':
            return first * second;
        default:
            return second != 0 && first % second == 0 ? first / second : -999999;
    }
}

// Empty when the pages hold the problem lines (as many as expected) and then, from a page of their
// own headed "Answers", one answer line per problem in the same order, each right for its
// problem; otherwise what is wrong.
inline std::string AnswerKeyFaults(const QList<QStringList>& pages, qsizetype expectedProblems) {
    static const QRegularExpression problem(
        QStringLiteral(R"(^(\d+) ([-+*/]) (\d+) = \.\.\.\.\.$)"));
    // pdftotext lays out the blanks of a line as short as "2 + 1 = 3" by guesswork, and may close
    // them up.
    static const QRegularExpression answer(
        QStringLiteral(R"(^(\d+) ?([-+*/]) ?(\d+) ?= ?(-?\d+)$)"));
    QStringList problems;
    QStringList answers;
    bool inAnswers = false;
    for (const QStringList& page : pages) {
        if (!inAnswers && page.first() == QStringLiteral("Answers")) {
            inAnswers = true;
            answers << page.mid(1);
            continue;
        }
        (inAnswers ? answers : problems) << page;
    }
    if (!inAnswers) {
        return "no page headed \"Answers\"";
    }
    if (problems.size() != expectedProblems || answers.size() != expectedProblems) {
        return std::to_string(problems.size()) + " problems and " + std::to_string(answers.size()) +
               " answers where " + std::to_string(expectedProblems) + " were asked for";
    }
    for (qsizetype i = 0; i < problems.size(); ++i) {
        const QRegularExpressionMatch asked = problem.match(problems[i]);
        const QRegularExpressionMatch answered = answer.match(answers[i]);
        if (!asked.hasMatch() || !answered.hasMatch()) {
            return "\"" + problems[i].toStdString() + "\" or \"" + answers[i].toStdString() +
                   "\" has not the form of its page";
        }
        const bool sameProblem = asked.captured(1) == answered.captured(1) &&
                                 asked.captured(2) == answered.captured(2) &&
                                 asked.captured(3) == answered.captured(3);
        const qint64 worked = Worked(asked.captured(1).toLongLong(), asked.captured(2).at(0),
                                     asked.captured(3).toLongLong());
        if (!sameProblem || answered.captured(4).toLongLong() != worked) {
            return "\"" + answers[i].toStdString() + "\" does not answer \"" +
                   problems[i].toStdString() + "\"";
        }
    }
    return {};
}

}  // namespace tallimo::testing

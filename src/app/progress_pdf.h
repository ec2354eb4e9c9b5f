// SPDX-License-Identifier: GPL-3.0-or-later
// The Progress window's pages as a PDF file: a pupil's grids of every operation, each on a page of
// its own headed by the pupil's name, the date and the class, with its line of counts, its legend
// and its problems with larger numbers; or the class table under its title, date and class, its
// heading row repeated on every page. Written whole or not at all, as a worksheet's PDF is.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "practice/fact_progress.h"
#include "worksheet/file_save.h"

class QIODevice;

namespace tallimo {

struct PupilProgressSheet {
    QString name;
    QString dateLine;  // under the name: the day it was made and the class (SheetDateLine)
    struct Part {
        QString summary;  // "Known: 42 · Learning: 17 · ..."
        OperationProgress progress;
    };
    std::vector<Part> parts;  // one an operation, in the order printed
};

struct ClassSheet {
    QString title;
    QString dateLine;  // under the title
    QStringList columns;
    std::vector<QStringList> rows;
};

// False when the device took less than it was given.
bool WritePupilProgressPdf(QIODevice& device, const PupilProgressSheet& sheet);
bool WriteClassSheetPdf(QIODevice& device, const ClassSheet& sheet);

SaveResult SavePupilProgressPdf(const QString& filePath, const PupilProgressSheet& sheet);
SaveResult SaveClassSheetPdf(const QString& filePath, const ClassSheet& sheet);

}  // namespace tallimo

// SPDX-License-Identifier: GPL-3.0-or-later
// What the worksheet windows share: the main window they disable and enable, the plan cells the
// composer reads, whether an answer key is wanted, the heading picture and the page description of
// printed pages, the yield of its division loops, the lock that lets one worksheet be composed at
// a time, and the settings store where the save dialog keeps its last folder and file type.
#pragma once

#include <QImage>
#include <QPixmap>
#include <functional>
#include <vector>

#include "generation/build_yield.h"
#include "worksheet/composer.h"
#include "worksheet/composition_lock.h"
#include "worksheet/pupil_sheet.h"
#include "worksheet/worksheet_page.h"

class QWidget;

namespace tallimo {

class SettingsStore;

struct WorksheetContext {
    QWidget* mainWindow = nullptr;
    QImage mainWindowBackground;
    PlanCellText cells;
    // The "Answer key" box, read when a worksheet is written.
    std::function<bool()> answerKey = [] { return false; };
    // The heading picture of a printed page, for a worksheet saved as a PDF file.
    std::function<QPixmap()> printedHeading = [] { return QPixmap(); };
    // How printed pages and PDF files are laid out, read when a worksheet is drawn.
    std::function<WorksheetPage()> page = [] { return WorksheetPage{}; };
    // A worksheet for each pupil, in the order they are written; empty for one worksheet for
    // anyone (read when a worksheet is written, from the record as it is then).
    std::function<std::vector<PupilSheet>()> pupilSheets = [] { return std::vector<PupilSheet>(); };
    BuildYield* yield = nullptr;
    CompositionLock lock;
    // Null: the save dialog starts in the home folder with a text file and remembers nothing.
    SettingsStore* settings = nullptr;
};

}  // namespace tallimo

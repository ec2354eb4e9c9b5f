// SPDX-License-Identifier: GPL-3.0-or-later
// What the worksheet windows share: the main window they disable and enable, the plan cells the
// composer reads, whether an answer key is wanted, the heading picture and the page description of
// printed pages, the yield of its division loops, and the lock that lets one worksheet be
// composed at a time.
#pragma once

#include <QImage>
#include <QPixmap>
#include <functional>

#include "generation/build_yield.h"
#include "worksheet/composer.h"
#include "worksheet/composition_lock.h"
#include "worksheet/worksheet_page.h"

class QWidget;

namespace tallimo {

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
    BuildYield* yield = nullptr;
    CompositionLock lock;
};

}  // namespace tallimo

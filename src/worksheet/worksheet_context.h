// SPDX-License-Identifier: GPL-3.0-or-later
// What the worksheet windows share: the main window they disable and enable, the plan cells the
// composer reads, the yield of its division loops, and the lock that lets one worksheet be
// composed at a time.
#pragma once

#include <QImage>

#include "generation/build_yield.h"
#include "worksheet/composer.h"
#include "worksheet/composition_lock.h"

class QWidget;

namespace tallimo {

struct WorksheetContext {
    QWidget* mainWindow = nullptr;
    QImage mainWindowBackground;
    PlanCellText cells;
    BuildYield* yield = nullptr;
    CompositionLock lock;
};

}  // namespace tallimo

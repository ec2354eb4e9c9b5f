// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet text file: the line "Math Test", then one line per problem from the composer's
// file sink. A file is either written completely or not at all.
#pragma once

#include <QString>

#include "generation/build_yield.h"
#include "worksheet/composer.h"

class QIODevice;

namespace tallimo {

// Writes the heading line and composes the problems into an open device. False when the device
// failed; the composition stops at the first line that could not be written.
bool WriteWorksheet(QIODevice& device, const PlanCellText& cells, BuildYield& yield);

// Creates or replaces the file at filePath. The worksheet goes to a temporary file beside it
// that replaces the old file only once everything was written, so a failure (no such folder, a
// folder of that name, a full disk) leaves any earlier file as it was. False on any failure.
// Only where the folder takes no new file but the old file may be written is it written in place.
// BuildCancelled from the yield passes through, and nothing is written then either.
bool SaveWorksheetFile(const QString& filePath, const PlanCellText& cells, BuildYield& yield);

}  // namespace tallimo

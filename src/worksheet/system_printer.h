// SPDX-License-Identifier: GPL-3.0-or-later
// Where printed worksheets go: the system's default printer, asked for each job without a
// printer dialog. Tests put a provider of their own in its place (a PDF file, for instance).
#pragma once

#include <QPrinter>
#include <functional>
#include <memory>

namespace tallimo {

// A printer for one job, or null when there is none.
using PrinterProvider = std::function<std::unique_ptr<QPrinter>()>;

// The system's default printer (through CUPS on Linux), or null when no default printer is set.
std::unique_ptr<QPrinter> DefaultSystemPrinter();

}  // namespace tallimo

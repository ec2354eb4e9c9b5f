// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/system_printer.h"

#include <QCoreApplication>
#include <QPrinter>
#include <QPrinterInfo>

namespace tallimo {

// Gives null in two cases, when no default printer is set and when the QPrinter made from it
// reports itself invalid, so a caller must take null as "nothing to print on".
std::unique_ptr<QPrinter> DefaultSystemPrinter() {
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    if (defaultPrinter.isNull()) {
        return nullptr;
    }
    auto printer = std::make_unique<QPrinter>(defaultPrinter, QPrinter::HighResolution);
    if (!printer->isValid()) {
        return nullptr;
    }
    // The document name is the translated "Math Test", the same text the saved worksheet file
    // starts with.
    printer->setDocName(QCoreApplication::translate("Worksheet", "Math Test"));
    return printer;
}

}  // namespace tallimo

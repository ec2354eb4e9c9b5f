// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/printer_line_sink.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

namespace tallimo {

bool PrinterLineSink::WriteLine(const std::string& line) {
    if (printer_ == nullptr || !painter_.isActive()) {
        return false;
    }
    const QFontMetrics metrics = painter_.fontMetrics();
    const int height = metrics.lineSpacing();
    if (top_ > 0 && top_ + height > printer_->height()) {
        if (!printer_->newPage()) {
            return false;
        }
        top_ = 0;
    }
    if (!line.empty()) {
        painter_.drawText(0, top_ + metrics.ascent(), QString::fromStdString(line));
    }
    top_ += height;
    return true;
}

}  // namespace tallimo

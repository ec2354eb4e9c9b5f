// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/worksheet_file_sink.h"

#include <QIODevice>

namespace tallimo {

bool WorksheetFileSink::WriteLine(const std::string& line) {
    // The bytes of the line go out as they are, with CR LF appended here on every platform.
    const std::string withEnd = line + "\r\n";
    const auto size = static_cast<qint64>(withEnd.size());
    // A failed write (-1) or a short one both give false.
    return device_.write(withEnd.data(), size) == size;
}

bool WorksheetFileSink::WriteProblem(const SheetProblem&, const std::string& line) {
    // The problem itself is not used; only its line is rewritten through the notation.
    return WriteLine(WrittenLine(line, notation_));
}

}  // namespace tallimo

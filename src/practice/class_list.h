// SPDX-License-Identifier: GPL-3.0-or-later
// A class list as a school hands it over: a UTF-8 text (a byte-order mark or none) with one name
// a line, or a CSV file (commas, semicolons or tabs, quoted fields with "" inside, line breaks
// inside quotes) whose header row names a column "Name" (any case) and perhaps "Class". A file is
// read as CSV when its first line is such a header; otherwise every line is a name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tallimo {

struct ClassListEntry {
    std::string name;         // trimmed, never empty
    std::string schoolClass;  // trimmed; empty without a "Class" column
};

struct ClassList {
    std::vector<ClassListEntry> entries;  // in the file's order, duplicates kept
    int blankLines = 0;                   // lines (or rows) whose name is empty
    bool ok = true;
    std::string error;  // why the file cannot be read when !ok ("not UTF-8 text", ...)
};

ClassList ReadClassList(std::string_view bytes);

// The name without blanks at either end (spaces, tabs, no-break spaces and the like).
std::string TrimmedName(std::string_view name);

}  // namespace tallimo

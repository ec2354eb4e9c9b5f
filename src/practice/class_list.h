// SPDX-License-Identifier: GPL-3.0-or-later
// A class list as a school hands it over: a UTF-8 text (a byte-order mark or none) with one name
// a line, or a CSV file (commas, semicolons or tabs, quoted fields with "" inside, line breaks
// inside quotes) whose header row names a column "Name" or "Pupil" and perhaps "Class" (any case,
// in English or in a language of the program: "Nom", "Schüler", "Klasse"...). A file is read as
// CSV when its first line is such a header; a first line split into columns none of which names
// the pupils is refused with the columns found; otherwise every line is a name. A file that is not
// UTF-8 is read as Windows-1252, as a spreadsheet on Windows saves "CSV" and "text".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tallimo {

struct ClassListEntry {
    std::string name;         // trimmed, never empty
    std::string schoolClass;  // trimmed; empty without a "Class" column
};

// Why a file is no class list.
enum class ClassListFault : std::uint8_t {
    kNone,
    kNotText,        // bytes no text holds (a NUL)
    kNotUtf8,        // UTF-16, or bytes neither UTF-8 nor Windows-1252 can read
    kUnclosedQuote,  // a quoted CSV field never closed
    kNoNameColumn,   // a header row without a column of names (columnsFound has its columns)
};

struct ClassList {
    std::vector<ClassListEntry> entries;  // in the file's order, duplicates kept
    int blankLines = 0;                   // lines (or rows) whose name is empty
    bool ok = true;
    std::string error;  // why the file cannot be read when !ok ("not UTF-8 text", ...)
    ClassListFault fault = ClassListFault::kNone;
    std::vector<std::string> columnsFound;  // the first row's columns, trimmed (kNoNameColumn)
};

ClassList ReadClassList(std::string_view bytes);

// The name without blanks at either end (spaces, tabs, no-break spaces and the like).
std::string TrimmedName(std::string_view name);

}  // namespace tallimo

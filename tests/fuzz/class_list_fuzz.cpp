// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz entry point for the class-list reader: a teacher may pick any file at all to import, so
// the reader must hold its promises for every sequence of bytes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "practice/class_list.h"

namespace {

// Aborts instead of returning so the fuzzer keeps the input as a crash; only the file's size is
// printed, and `what` names the promise that broke.
void Require(bool holds, const char* what, std::string_view bytes) {
    if (!holds) {
        std::fprintf(stderr, "Broken: %s for a file of %zu bytes\n", what, bytes.size());
        std::abort();
    }
}

// Compares ok, error, the blank-line count, and each entry's name and class in order; fault and
// columnsFound are left out of the comparison.
bool SameLists(const tallimo::ClassList& a, const tallimo::ClassList& b) {
    if (a.ok != b.ok || a.error != b.error || a.blankLines != b.blankLines ||
        a.entries.size() != b.entries.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.entries.size(); ++i) {
        if (a.entries[i].name != b.entries[i].name ||
            a.entries[i].schoolClass != b.entries[i].schoolClass) {
            return false;
        }
    }
    return true;
}

// Wraps a field in double quotes and doubles each quote inside it, so a name holding ';' or '"'
// survives the round trip: a"b becomes "a""b".
std::string Quoted(const std::string& field) {
    std::string quoted = "\"";
    for (const char c : field) {
        quoted += c == '"' ? "\"\"" : std::string(1, c);
    }
    return quoted + "\"";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tallimo;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const ClassList list = ReadClassList(bytes);
    // For a refused file, a fault and an error text must both be set, columns are listed exactly
    // when the fault is kNoNameColumn, and no entries or blank lines are reported.
    if (!list.ok) {
        Require(!list.error.empty() && list.fault != ClassListFault::kNone,
                "a refused file says why", bytes);
        Require((list.fault == ClassListFault::kNoNameColumn) == !list.columnsFound.empty(),
                "a header without names, and only that, names its columns", bytes);
        Require(list.entries.empty() && list.blankLines == 0, "a refused file gives nothing",
                bytes);
        return 0;
    }
    Require(list.error.empty() && list.fault == ClassListFault::kNone, "a file read says no error",
            bytes);
    Require(list.blankLines >= 0, "blank lines are counted from 0", bytes);

    // Every name is there and trimmed; written back as CSV it reads back as it was.
    std::string written = "Name;Class\r\n";
    // The "Name;Class" header plus one quoted line per entry rebuilds the list; reading that back
    // must give zero blank lines and the same names and classes in the same order.
    for (const ClassListEntry& entry : list.entries) {
        Require(!entry.name.empty(), "no empty name", bytes);
        Require(TrimmedName(entry.name) == entry.name, "names are trimmed", bytes);
        Require(TrimmedName(entry.schoolClass) == entry.schoolClass, "classes are trimmed", bytes);
        written += Quoted(entry.name) + ";" + Quoted(entry.schoolClass) + "\r\n";
    }
    const ClassList readBack = ReadClassList(written);
    Require(readBack.ok && readBack.blankLines == 0, "names written back read back", bytes);
    Require(readBack.entries.size() == list.entries.size(), "as many names read back", bytes);
    for (std::size_t i = 0; i < list.entries.size(); ++i) {
        Require(readBack.entries[i].name == list.entries[i].name &&
                    readBack.entries[i].schoolClass == list.entries[i].schoolClass,
                "each name and class reads back as itself", bytes);
    }

    // A byte-order mark changes nothing.
    const std::string_view mark = "\xEF\xBB\xBF";
    // Skipped when the input already starts with the mark, so the comparison is always between a
    // file with no mark and the same file with exactly one.
    if (!bytes.starts_with(mark)) {
        Require(SameLists(ReadClassList(std::string(mark) + std::string(bytes)), list),
                "a byte-order mark changes nothing", bytes);
    }
    return 0;
}

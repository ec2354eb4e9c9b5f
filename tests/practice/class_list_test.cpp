// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a class list as schools hand them over: plain lists and CSV files from spreadsheets,
// with or without a byte-order mark, the names trimmed and the blank lines counted.
#include "practice/class_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tallimo {

namespace {

struct Expected {
    std::string name;
    std::string schoolClass;
    bool operator==(const Expected&) const = default;
};

std::vector<Expected> EntriesOf(const ClassList& list) {
    std::vector<Expected> entries;
    for (const ClassListEntry& entry : list.entries) {
        entries.push_back({entry.name, entry.schoolClass});
    }
    return entries;
}

void PrintTo(const Expected& entry, std::ostream* out) {
    *out << '"' << entry.name << "\" (" << entry.schoolClass << ")";
}

TEST(ClassList, ReadsPlainListsAndCsvFiles) {
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<Expected> entries;
        int blankLines;
    };
    const Case cases[] = {
        {"empty file", "", {}, 0},
        {"one name a line", "Ana\nBen\nCleo", {{"Ana", ""}, {"Ben", ""}, {"Cleo", ""}}, 0},
        {"a final line break is no blank line", "Ana\nBen\n", {{"Ana", ""}, {"Ben", ""}}, 0},
        {"byte-order mark", "\xEF\xBB\xBFZo\xC3\xAB\nBen\n", {{"Zoë", ""}, {"Ben", ""}}, 0},
        {"CRLF and blank lines", "Ana\r\n\r\n  \r\nBen\r\n\r\n", {{"Ana", ""}, {"Ben", ""}}, 3},
        {"old Mac line ends", "Ana\rBen\r", {{"Ana", ""}, {"Ben", ""}}, 0},
        {"names trimmed, no-break spaces too",
         "  Ana María \t\n\xC2\xA0"
         "Ben\xE2\x80\xAF\n",
         {{"Ana María", ""}, {"Ben", ""}},
         0},
        {"a comma in a plain list is part of the name",
         "Smith, Ana\nJones; Ben\n",
         {{"Smith, Ana", ""}, {"Jones; Ben", ""}},
         0},
        {"a first line without a Name column is a name",
         "Ana,Ben\nCleo\n",
         {{"Ana,Ben", ""}, {"Cleo", ""}},
         0},
        {"duplicates kept for the caller to skip",
         "Ana\nana\nAna\n",
         {{"Ana", ""}, {"ana", ""}, {"Ana", ""}},
         0},
        {"CSV with commas", "Name,Class\nAna,3B\nBen,3A\n", {{"Ana", "3B"}, {"Ben", "3A"}}, 0},
        {"CSV with semicolons, any case, other columns",
         "Nr;NAME;Birthday;class\r\n1;Ana;2017-03-01;3B\r\n2;Ben;;3A\r\n",
         {{"Ana", "3B"}, {"Ben", "3A"}},
         0},
        {"CSV without a Class column", "name\nAna\nBen\n", {{"Ana", ""}, {"Ben", ""}}, 0},
        {"a lone Name header keeps commas in names",
         "Name\nSmith, Ana\n\"Jones\"\n",
         {{"Smith, Ana", ""}, {"Jones", ""}},
         0},
        {"CSV with BOM and quoted header",
         "\xEF\xBB\xBF\"Name\";\"Class\"\n\"Ana\";\"3B\"\n",
         {{"Ana", "3B"}},
         0},
        {"quotes, separators and quotes inside",
         "Class,Name\n3B,\"Smith, Ana\"\n3A,\"Ben \"\"Benny\"\" Jones\"\n",
         {{"Smith, Ana", "3B"}, {"Ben \"Benny\" Jones", "3A"}},
         0},
        {"a line break inside quotes",
         "Name;Class\n\"Ana\nMaría\";3B\nBen;3A\n",
         {{"Ana\nMaría", "3B"}, {"Ben", "3A"}},
         0},
        {"blanks around quoted fields", "Name , Class\n  \"Ana\"  , 3B \n", {{"Ana", "3B"}}, 0},
        {"blank rows and rows without a name",
         "Name;Class\n\n;3B\n  ;\nAna;3B\n\"\";3A\n",
         {{"Ana", "3B"}},
         4},
        {"short rows", "Class;Name\n3B\n3A;Ben\n", {{"Ben", "3A"}}, 1},
        {"the separator that gives a Name column",
         "Name;Class;Notes, comments\nAna;3B;reads, sings\n",
         {{"Ana", "3B"}},
         0},
        {"tab separated",
         "Class\tName\n3B\tAna Mar\xC3\xAD" "a\n3A\t\"Ben\"\n",
         {{"Ana María", "3B"}, {"Ben", "3A"}},
         0},
        {"a header row alone", "Name,Class\r\n", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ClassList list = ReadClassList(c.bytes);
        EXPECT_TRUE(list.ok) << list.error;
        EXPECT_EQ(EntriesOf(list), c.entries);
        EXPECT_EQ(list.blankLines, c.blankLines);
    }
}

TEST(ClassList, RefusesWhatIsNotUtf8TextWithAReason) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"Latin-1", "Zo\xEB\nBen\n"},
        {"UTF-16 with its mark", std::string("\xFF\xFE"
                                             "A\0n\0a\0",
                                             8)},
        {"a NUL byte", std::string("Ana\0Ben\n", 8)},
        {"overlong slash",
         "A\xC0\xAF"
         "na\n"},
        {"a surrogate", "A\xED\xA0\x80na\n"},
        {"beyond U+10FFFF", "A\xF4\x90\x80\x80na\n"},
        {"cut short at the end", "Ana\nZo\xC3"},
        {"a quote never closed", "Name,Class\n\"Ana,3B\nBen,3A\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ClassList list = ReadClassList(c.bytes);
        EXPECT_FALSE(list.ok);
        EXPECT_FALSE(list.error.empty());
        EXPECT_TRUE(list.entries.empty());
    }
    EXPECT_NE(ReadClassList(std::string("\xFF\xFE"
                                        "A\0",
                                        4))
                  .error.find("UTF-16"),
              std::string::npos);
}

TEST(ClassList, TrimmedNameTakesBlanksOffBothEndsOnly) {
    EXPECT_EQ(TrimmedName(" \t Ana  María \r\n"), "Ana  María");
    EXPECT_EQ(TrimmedName("\xE3\x80\x80"
                          "Ana\xC2\xA0"),
              "Ana");  // ideographic and no-break spaces
    EXPECT_EQ(TrimmedName("\xEF\xBB\xBF"), "");
    EXPECT_EQ(TrimmedName("   "), "");
    EXPECT_EQ(TrimmedName("\xC3\xA0"), "\xC3\xA0");  // à ends in the byte of a no-break space
}

}  // namespace

}  // namespace tallimo

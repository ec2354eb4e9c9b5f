// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a class list as schools hand them over: plain lists and CSV files from spreadsheets,
// with or without a byte-order mark, the names trimmed and the blank lines counted.
#include "practice/class_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tallimo {

namespace {

// Only name and class are compared, through the defaulted ==, so other members of ClassListEntry
// do not affect the tests.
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

// Found by gtest in this namespace, so a failing comparison prints each entry as "name" (class)
// rather than as raw bytes.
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
    // Blank lines are counted, not returned: in "Ana\r\n\r\n  \r\nBen\r\n\r\n" the empty, the
    // blank-only and the last empty line make 3, the final line break ends a line and adds none. A
    // row whose name field is empty or blank counts too, and so does a row too short to reach the
    // Name column.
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
        {"a name written with a comma and a blank is no row of columns",
         "Smith, Ana\nCleo\n",
         {{"Smith, Ana", ""}, {"Cleo", ""}},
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
         "Class\tName\n3B\tAna Mar\xC3\xAD"
         "a\n3A\t\"Ben\"\n",
         {{"Ana María", "3B"}, {"Ben", "3A"}},
         0},
        {"a header row alone", "Name,Class\r\n", {}, 0},
        {"a Pupil column", "Pupil;Class\nAna;3B\n", {{"Ana", "3B"}}, 0},
        {"Name before Pupil whatever their order",
         "Pupil number,Pupil,Name\n7,Ana Smith,Ana\n",
         {{"Ana", ""}},
         0},
        {"a lone Pupil header", "PUPIL\nAna\n", {{"Ana", ""}}, 0},
        {"German titles, a capital umlaut",
         "Nr;SCH\xC3\x9CLER;Klasse\n1;Ana;3B\n",
         {{"Ana", "3B"}},
         0},
        {"French titles", "\xC3\x89l\xC3\xA8ve,Classe\nAna,3B\n", {{"Ana", "3B"}}, 0},
        {"Polish titles", "Imi\xC4\x98 i nazwisko;Klasa\nAna;3B\n", {{"Ana", "3B"}}, 0},
        {"Swedish, Finnish, Dutch, Spanish, Italian, Portuguese",
         "namn\tnimi\tnaam\tnombre\tnome\tturma\nAna\tx\tx\tx\tx\t3B\n",
         {{"Ana", "3B"}},
         0},
        {"Arabic titles", "الاسم,الصف\nسارة,3B\n", {{"سارة", "3B"}}, 0},
        {"Persian titles, the non-joiner kept",
         "دانش\u200Cآموز;کلاس\nسارا;3B\n",
         {{"سارا", "3B"}},
         0},
        {"Hebrew titles", "שם;כיתה\nנועה;3B\n", {{"נועה", "3B"}}, 0},
        {"Chinese titles", "学号,姓名,班级\n1,王芳,3B\n", {{"王芳", "3B"}}, 0},
        {"Japanese titles", "番号\t氏名\t組\n1\t佐藤花子\t3B\n", {{"佐藤花子", "3B"}}, 0},
        {"Windows-1252: a spreadsheet's Windows export",
         "Name;Class\r\nZo\xEB;3B\r\n\x80ric \x96 Jr;3A\r\n",
         {{"Zo\xC3\xAB", "3B"}, {"\xE2\x82\xACric \xE2\x80\x93 Jr", "3A"}},
         0},
        {"Windows-1252 plain list", "Zo\xEB\nBen\n", {{"Zo\xC3\xAB", ""}, {"Ben", ""}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ClassList list = ReadClassList(c.bytes);
        // Every case must read without fault, the error text shown if not.
        EXPECT_TRUE(list.ok) << list.error;
        EXPECT_EQ(EntriesOf(list), c.entries);
        EXPECT_EQ(list.blankLines, c.blankLines);
    }
}

TEST(ClassList, RefusesWhatIsNoTextItReadsWithAReason) {
    struct Case {
        const char* what;
        std::string bytes;
        ClassListFault fault;
    };
    // The byte strings are built with explicit lengths, so their NUL bytes stay in the string
    // instead of ending it.
    const Case cases[] = {
        {"UTF-16 with its mark",
         std::string("\xFF\xFE"
                     "A\0n\0a\0",
                     8),
         ClassListFault::kNotUtf8},
        {"a NUL byte", std::string("Ana\0Ben\n", 8), ClassListFault::kNotText},
        // Not UTF-8, and a byte Windows-1252 has no character for.
        {"neither UTF-8 nor Windows-1252", "Zo\xEB\n\x81\n", ClassListFault::kNotUtf8},
        {"a quote never closed", "Name,Class\n\"Ana,3B\nBen,3A\n", ClassListFault::kUnclosedQuote},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ClassList list = ReadClassList(c.bytes);
        EXPECT_FALSE(list.ok);
        EXPECT_FALSE(list.error.empty());
        EXPECT_EQ(list.fault, c.fault);
        EXPECT_TRUE(list.entries.empty());
    }
    // A UTF-16 mark gets an error text that names UTF-16.
    EXPECT_NE(ReadClassList(std::string("\xFF\xFE"
                                        "A\0",
                                        4))
                  .error.find("UTF-16"),
              std::string::npos);
}

// Each case is one line with one name, which must come back with the invalid bytes read one by one
// as Windows-1252 and written as UTF-8.
TEST(ClassList, BytesThatAreNotUtf8AreReadAsWindows1252) {
    // Each sequence UTF-8 does not allow stands for Windows-1252 characters of its bytes.
    const struct {
        const char* what;
        std::string bytes;
        std::string name;
    } cases[] = {
        {"overlong slash", "A\xC0\xAFna", "A\xC3\x80\xC2\xAFna"},
        {"a surrogate", "A\xED\xA0\x80na", "A\xC3\xAD\xC2\xA0\xE2\x82\xACna"},
        {"no lead byte", "A\xF5\xBFna", "A\xC3\xB5\xC2\xBFna"},
        {"cut short at the end", "Zo\xC3", "Zo\xC3\x83"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ClassList list = ReadClassList(c.bytes);
        ASSERT_TRUE(list.ok) << list.error;
        ASSERT_EQ(list.entries.size(), 1u);
        EXPECT_EQ(list.entries[0].name, c.name);
    }
}

// columnsFound holds the header fields unquoted and trimmed; an empty field stays, as the trailing
// tab shows.
TEST(ClassList, AFirstRowOfColumnsWithoutNamesIsRefusedWithTheColumnsFound) {
    const struct {
        const char* what;
        std::string bytes;
        std::vector<std::string> columns;
    } cases[] = {
        {"semicolons", "Nr;First name;Class\n1;Ana;3B\n", {"Nr", "First name", "Class"}},
        {"commas without blanks", "Ana,Ben\nCleo\n", {"Ana", "Ben"}},
        {"tabs and quotes", "\"Id\"\t Surname \t\n", {"Id", "Surname", ""}},
        {"the separator of most columns", "a;b,c;d\n", {"a", "b,c", "d"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ClassList list = ReadClassList(c.bytes);
        EXPECT_FALSE(list.ok);
        EXPECT_EQ(list.fault, ClassListFault::kNoNameColumn);
        EXPECT_EQ(list.columnsFound, c.columns);
        EXPECT_TRUE(list.entries.empty());
    }
}

TEST(ClassList, TrimmedNameTakesBlanksOffBothEndsOnly) {
    EXPECT_EQ(TrimmedName(" \t Ana  María \r\n"), "Ana  María");
    EXPECT_EQ(TrimmedName("\xE3\x80\x80"
                          "Ana\xC2\xA0"),
              "Ana");  // ideographic and no-break spaces
    // A byte-order mark alone trims to nothing.
    EXPECT_EQ(TrimmedName("\xEF\xBB\xBF"), "");
    EXPECT_EQ(TrimmedName("   "), "");
    // Trimming must match whole characters, not single bytes, or the end of à would be taken for a
    // no-break space.
    EXPECT_EQ(TrimmedName("\xC3\xA0"), "\xC3\xA0");  // à ends in the byte of a no-break space
}

}  // namespace

}  // namespace tallimo

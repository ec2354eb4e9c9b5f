// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/class_list.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

#include "practice/column_titles.h"
#include "practice/windows_1252.h"

namespace tallimo {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The length of the UTF-8 sequence starting at bytes[at], or 0 when it is not one (overlong,
// a surrogate, beyond U+10FFFF, cut short).
std::size_t SequenceLength(std::string_view bytes, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (at + length > bytes.size()) {
        return 0;
    }
    if (byte(at + 1) < low || byte(at + 1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) {
            return 0;
        }
    }
    return length;
}

struct Refusal {
    ClassListFault fault;
    std::string error;
};

ClassList Refused(Refusal why, std::vector<std::string> columnsFound = {}) {
    ClassList list;
    list.ok = false;
    list.fault = why.fault;
    list.error = std::move(why.error);
    list.columnsFound = std::move(columnsFound);
    return list;
}

bool IsUtf8(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t length = SequenceLength(bytes, at);
        if (length == 0) {
            return false;
        }
        at += length;
    }
    return true;
}

// The bytes as UTF-8 text: as they are when they are UTF-8, read as Windows-1252 when they are
// not; or why they are no text the reader takes.
std::optional<Refusal> AsText(std::string_view bytes, std::string& text) {
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        return Refusal{ClassListFault::kNotUtf8,
                       "The file is UTF-16 text; save the list as UTF-8."};
    }
    if (bytes.find('\0') != std::string_view::npos) {
        return Refusal{ClassListFault::kNotText, "The file holds bytes that are not text."};
    }
    if (IsUtf8(bytes)) {
        text = bytes;
        return std::nullopt;
    }
    std::optional<std::string> western = Windows1252ToUtf8(bytes);
    if (!western) {
        return Refusal{ClassListFault::kNotUtf8, "The file is not UTF-8 text."};
    }
    text = std::move(*western);
    return std::nullopt;
}

// Blanks a name never starts or ends with: ASCII ones and Unicode's spaces, the byte-order mark
// included (a file pasted together from others may hold one in the middle).
constexpr std::array<std::string_view, 21> kWideBlanks{
    "\xC2\x85",     "\xC2\xA0",     "\xE1\x9A\x80", "\xE2\x80\x80", "\xE2\x80\x81", "\xE2\x80\x82",
    "\xE2\x80\x83", "\xE2\x80\x84", "\xE2\x80\x85", "\xE2\x80\x86", "\xE2\x80\x87", "\xE2\x80\x88",
    "\xE2\x80\x89", "\xE2\x80\x8A", "\xE2\x80\x8B", "\xE2\x80\xA8", "\xE2\x80\xA9", "\xE2\x80\xAF",
    "\xE2\x81\x9F", "\xE3\x80\x80", "\xEF\xBB\xBF"};

bool IsAsciiBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// The length of the blank at the front of text, or 0.
std::size_t BlankAtFront(std::string_view text) {
    if (!text.empty() && IsAsciiBlank(text.front())) {
        return 1;
    }
    for (const std::string_view blank : kWideBlanks) {
        if (text.starts_with(blank)) {
            return blank.size();
        }
    }
    return 0;
}

std::size_t BlankAtBack(std::string_view text) {
    if (!text.empty() && IsAsciiBlank(text.back())) {
        return 1;
    }
    for (const std::string_view blank : kWideBlanks) {
        if (text.ends_with(blank)) {
            return blank.size();
        }
    }
    return 0;
}

using Row = std::vector<std::string>;

// Reads RFC 4180 rows: fields split by the separator, a field in double quotes may hold the
// separator, line breaks and "" for a quote. Rows end at CRLF, LF or CR. Blanks before an
// opening quote and text after a closing one are kept in the field, as spreadsheets write them.
class CsvRows {
  public:
    CsvRows(std::string_view text, char separator) : text_(text), separator_(separator) {}

    bool AtEnd() const { return at_ >= text_.size(); }
    bool unclosedQuote() const { return unclosedQuote_; }

    Row Next() {
        Row row;
        std::string field;
        bool fieldStarted = false;  // only blanks so far: a quote may still open the field
        while (at_ < text_.size()) {
            const char c = text_[at_];
            if (c == '"' && !fieldStarted) {
                ++at_;
                readQuoted(field);
                fieldStarted = true;
                continue;
            }
            if (c == separator_) {
                row.push_back(std::move(field));
                field.clear();
                fieldStarted = false;
                ++at_;
                continue;
            }
            if (c == '\r' || c == '\n') {
                at_ += c == '\r' && at_ + 1 < text_.size() && text_[at_ + 1] == '\n' ? 2 : 1;
                break;
            }
            fieldStarted = fieldStarted || (c != ' ' && c != '\t');
            field.push_back(c);
            ++at_;
        }
        row.push_back(std::move(field));
        return row;
    }

  private:
    void readQuoted(std::string& field) {
        while (at_ < text_.size()) {
            const char c = text_[at_++];
            if (c != '"') {
                field.push_back(c);
                continue;
            }
            if (at_ < text_.size() && text_[at_] == '"') {
                field.push_back('"');
                ++at_;
                continue;
            }
            return;
        }
        unclosedQuote_ = true;
    }

    std::string_view text_;
    char separator_;
    std::size_t at_ = 0;
    bool unclosedQuote_ = false;
};

struct Header {
    char separator = ',';
    std::size_t nameColumn = 0;
    std::optional<std::size_t> classColumn;
};

// The header the first row makes with the separator: a column of names ("Name" before "Pupil")
// and perhaps one of classes; nothing without a column of names.
std::optional<Header> HeaderOf(const Row& first, char separator) {
    Header header;
    header.separator = separator;
    std::optional<std::size_t> nameColumn;
    std::optional<std::size_t> pupilColumn;
    for (std::size_t column = 0; column < first.size(); ++column) {
        switch (ReadColumnTitle(TrimmedName(first[column]))) {
            case ColumnTitle::kName:
                nameColumn = nameColumn.value_or(column);
                break;
            case ColumnTitle::kPupil:
                pupilColumn = pupilColumn.value_or(column);
                break;
            case ColumnTitle::kClass:
                header.classColumn = header.classColumn.value_or(column);
                break;
            case ColumnTitle::kOther:
                break;
        }
    }
    if (!nameColumn && !pupilColumn) {
        return std::nullopt;
    }
    header.nameColumn = nameColumn ? *nameColumn : *pupilColumn;
    return header;
}

std::string_view FirstLine(std::string_view text) {
    return text.substr(0, text.find_first_of("\r\n"));
}

// Whether the first line, trimmed, is a row of columns rather than a name: a semicolon or a tab
// splits it, or a comma with no blank after it ("Pupil,Class"), where a name written "Smith, Ana"
// has one.
bool SplitIntoColumns(std::string_view line) {
    if (line.find_first_of(";\t") != std::string_view::npos) {
        return true;
    }
    for (std::size_t comma = line.find(','); comma != std::string_view::npos;
         comma = line.find(',', comma + 1)) {
        if (comma + 1 == line.size() || (line[comma + 1] != ' ' && line[comma + 1] != '\t')) {
            return true;
        }
    }
    return false;
}

// How the first line reads: a CSV header (the separator that gives a column of names, the one of
// most columns where several do; a line of a title of names alone is a header of one column), or
// a row of columns none of which names the pupils, or a name.
struct FirstRow {
    std::optional<Header> header;
    std::vector<std::string> columnsWithoutNames;
};

FirstRow ReadFirstRow(std::string_view text) {
    const std::string_view line = FirstLine(text);
    FirstRow first;
    Row widest;
    for (const char separator : {';', ',', '\t'}) {
        if (line.find(separator) == std::string_view::npos) {
            continue;
        }
        const Row row = CsvRows(text, separator).Next();
        const std::optional<Header> header = HeaderOf(row, separator);
        if (header && (!first.header || row.size() > widest.size())) {
            first.header = header;
            widest = row;
        } else if (!first.header && row.size() > widest.size()) {
            widest = row;
        }
    }
    if (first.header) {
        return first;
    }
    const ColumnTitle alone = ReadColumnTitle(TrimmedName(line));
    if (alone == ColumnTitle::kName || alone == ColumnTitle::kPupil) {
        // One column: a NUL never occurs in a text, so a name holding a comma stays whole.
        first.header = Header{.separator = '\0', .nameColumn = 0, .classColumn = std::nullopt};
        return first;
    }
    if (SplitIntoColumns(TrimmedName(line))) {
        for (const std::string& column : widest) {
            first.columnsWithoutNames.push_back(TrimmedName(column));
        }
    }
    return first;
}

void AddName(ClassList& list, std::string_view name, std::string_view schoolClass) {
    std::string trimmed = TrimmedName(name);
    if (trimmed.empty()) {
        ++list.blankLines;
        return;
    }
    list.entries.push_back({std::move(trimmed), TrimmedName(schoolClass)});
}

ClassList ReadCsv(std::string_view text, const Header& header) {
    ClassList list;
    CsvRows rows(text, header.separator);
    rows.Next();
    while (!rows.AtEnd()) {
        const Row row = rows.Next();
        const auto column = [&](std::size_t index) {
            return index < row.size() ? std::string_view(row[index]) : std::string_view();
        };
        AddName(list, column(header.nameColumn),
                header.classColumn ? column(*header.classColumn) : std::string_view());
    }
    if (rows.unclosedQuote()) {
        return Refused({ClassListFault::kUnclosedQuote,
                        "A quoted field is not closed: a double quote is missing."});
    }
    return list;
}

ClassList ReadLines(std::string_view text) {
    ClassList list;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find_first_of("\r\n", at), text.size());
        AddName(list, text.substr(at, end - at), {});
        at = end;
        if (at < text.size()) {
            at += text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1;
        }
    }
    return list;
}

}  // namespace

std::string TrimmedName(std::string_view name) {
    while (const std::size_t blank = BlankAtFront(name)) {
        name.remove_prefix(blank);
    }
    while (const std::size_t blank = BlankAtBack(name)) {
        name.remove_suffix(blank);
    }
    return std::string(name);
}

ClassList ReadClassList(std::string_view bytes) {
    if (bytes.starts_with(kByteOrderMark)) {
        bytes.remove_prefix(kByteOrderMark.size());
    }
    std::string text;
    if (std::optional<Refusal> why = AsText(bytes, text)) {
        return Refused(std::move(*why));
    }
    FirstRow first = ReadFirstRow(text);
    if (first.header) {
        return ReadCsv(text, *first.header);
    }
    if (!first.columnsWithoutNames.empty()) {
        return Refused({ClassListFault::kNoNameColumn,
                        "The first line has columns, but none of the pupils' names."},
                       std::move(first.columnsWithoutNames));
    }
    return ReadLines(text);
}

}  // namespace tallimo

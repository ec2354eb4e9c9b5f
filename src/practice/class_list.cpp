// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/class_list.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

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

// Why the bytes are not a text the reader takes, or nothing when they are.
std::optional<std::string> NotText(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        return "The file is UTF-16 text; save the list as UTF-8.";
    }
    for (std::size_t at = 0; at < bytes.size();) {
        if (bytes[at] == '\0') {
            return "The file holds bytes that are not text.";
        }
        const std::size_t length = SequenceLength(bytes, at);
        if (length == 0) {
            return "The file is not UTF-8 text.";
        }
        at += length;
    }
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

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) {
            return false;
        }
    }
    return true;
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

std::optional<Header> HeaderWith(std::string_view text, char separator) {
    CsvRows rows(text, separator);
    const Row first = rows.Next();
    Header header;
    header.separator = separator;
    std::optional<std::size_t> nameColumn;
    for (std::size_t column = 0; column < first.size(); ++column) {
        const std::string title = TrimmedName(first[column]);
        if (!nameColumn && SameIgnoringCase(title, "name")) {
            nameColumn = column;
        } else if (!header.classColumn && SameIgnoringCase(title, "class")) {
            header.classColumn = column;
        }
    }
    if (!nameColumn) {
        return std::nullopt;
    }
    header.nameColumn = *nameColumn;
    return header;
}

std::string_view FirstLine(std::string_view text) {
    return text.substr(0, text.find_first_of("\r\n"));
}

// A CSV header: the first line has a "Name" column between semicolons, commas or tabs (the
// last as spreadsheets and school offices save "text, tab separated"); a line of "Name" alone is
// a header of one column. Where more than one separator would do, the one that splits the line
// into more columns.
std::optional<Header> CsvHeader(std::string_view text) {
    const std::string_view line = FirstLine(text);
    std::optional<Header> best;
    std::size_t bestColumns = 0;
    for (const char separator : {';', ',', '\t'}) {
        if (line.find(separator) == std::string_view::npos) {
            continue;
        }
        const std::optional<Header> header = HeaderWith(text, separator);
        if (!header) {
            continue;
        }
        const std::size_t columns = CsvRows(text, separator).Next().size();
        if (!best || columns > bestColumns) {
            best = header;
            bestColumns = columns;
        }
    }
    if (!best && SameIgnoringCase(TrimmedName(line), "name")) {
        // One column: a NUL never occurs in a text, so a name holding a comma stays whole.
        best = Header{.separator = '\0', .nameColumn = 0, .classColumn = std::nullopt};
    }
    return best;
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
        return {.entries = {},
                .blankLines = 0,
                .ok = false,
                .error = "A quoted field is not closed: a double quote is missing."};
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
    if (const std::optional<std::string> why = NotText(bytes)) {
        return {.entries = {}, .blankLines = 0, .ok = false, .error = *why};
    }
    if (const std::optional<Header> header = CsvHeader(bytes)) {
        return ReadCsv(bytes, *header);
    }
    return ReadLines(bytes);
}

}  // namespace tallimo

// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/digit_sets.h"

namespace tallimo {

namespace {

// Each set's ten digits are consecutive code points from its zero, which IsDigitFrom and the
// arithmetic on zero rely on.
constexpr char32_t kEasternArabicZero = 0x0660;
constexpr char32_t kPersianZero = 0x06F0;
constexpr char32_t kFullWidthZero = 0xFF10;

// Writes one to three bytes, enough for code points below U+10000 such as every digit here: U+0664
// gives 0xD9 0xA4.
void AppendUtf8(std::string& text, char32_t code) {
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xC0 | (code >> 6));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        text += static_cast<char>(0xE0 | (code >> 12));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The code point starting at text[at], and how many bytes it takes; a byte that starts no valid
// sequence stands for itself (it is no digit, and reading stops there as at any other).
char32_t DecodeAt(std::string_view text, std::size_t at, std::size_t& length) {
    // A lead of 0xC2-0xDF, 0xE0-0xEF or 0xF0-0xF4 starts two, three or four bytes; any other byte,
    // 0xC0 and 0xC1 included, is taken alone.
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t expected = 1;
    char32_t code = lead;
    if (lead >= 0xC2 && lead < 0xE0) {
        expected = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead < 0xF0) {
        expected = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead < 0xF5) {
        expected = 4;
        code = lead & 0x07;
    }
    // A sequence cut off by the end of the text yields its lead alone, one byte long.
    if (expected == 1 || at + expected > text.size()) {
        length = 1;
        return lead;
    }
    for (std::size_t i = 1; i < expected; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        // A byte that is not 10xxxxxx ends the sequence early: only the lead is taken, and the
        // next read starts at the byte after it.
        if ((next & 0xC0) != 0x80) {
            length = 1;
            return lead;
        }
        // Six bits per byte: D9 A4 gives 0x19 << 6 | 0x24 = 0x664.
        code = (code << 6) | (next & 0x3F);
    }
    length = expected;
    return code;
}

bool IsDigitFrom(char32_t code, char32_t zero) {
    return code >= zero && code <= zero + 9;
}

bool IsDirectionMark(char32_t code) {
    return code == 0x200E || code == 0x200F || code == 0x061C ||
           (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}

}  // namespace

std::string WithDigits(std::string_view ascii, DigitSet digits) {
    if (digits == DigitSet::kWestern) {
        return std::string(ascii);
    }
    // Any set other than Western and Eastern Arabic takes the Persian zero.
    const char32_t zero = digits == DigitSet::kEasternArabic ? kEasternArabicZero : kPersianZero;
    std::string text;
    // Each converted digit takes two UTF-8 bytes.
    text.reserve(ascii.size() * 2);
    for (const char c : ascii) {
        if (c >= '0' && c <= '9') {
            AppendUtf8(text, zero + static_cast<char32_t>(c - '0'));
        } else {
            text += c;
        }
    }
    return text;
}

// Walks the text a code point at a time, each mapped one becoming one ASCII byte: ٤٢ (D9 A4 D9 A2)
// gives 42.
std::string AsciiDigits(std::string_view typed) {
    std::string text;
    text.reserve(typed.size());
    for (std::size_t at = 0; at < typed.size();) {
        std::size_t length = 1;
        const char32_t code = DecodeAt(typed, at, length);
        if (IsDigitFrom(code, kEasternArabicZero)) {
            text += static_cast<char>('0' + (code - kEasternArabicZero));
        } else if (IsDigitFrom(code, kPersianZero)) {
            text += static_cast<char>('0' + (code - kPersianZero));
        } else if (IsDigitFrom(code, kFullWidthZero)) {
            text += static_cast<char>('0' + (code - kFullWidthZero));
        } else if (code == 0x2212 || code == 0x30FC || code == 0xFF0D) {
            text += '-';
        } else if (code == 0xFF0B) {
            text += '+';
        } else if (code == 0x066B || code == 0xFF0E) {
            text += '.';
        } else if (code == 0x3000) {
            text += ' ';
        } else if (!IsDirectionMark(code)) {
            // Anything else, including a byte DecodeAt took alone, is copied unchanged, all its
            // bytes.
            text.append(typed.substr(at, length));
        }
        at += length;
    }
    return text;
}

}  // namespace tallimo

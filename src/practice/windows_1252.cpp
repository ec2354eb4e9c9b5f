// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/windows_1252.h"

#include <array>
#include <cstdint>

namespace tallimo {

namespace {

// 0x80 to 0x9F, where Windows-1252 departs from Latin-1; 0 where it has no character.
constexpr std::array<char32_t, 32> kHighControls{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Writes one code point as one, two or three UTF-8 bytes; three always suffice because every value
// passed here is below 0x10000, e.g. 0x20AC gives 0xE2 0x82 0xAC.
void AppendUtf8(std::string& text, char32_t character) {
    if (character < 0x80) {
        text.push_back(static_cast<char>(character));
    } else if (character < 0x800) {
        text.push_back(static_cast<char>(0xC0 | (character >> 6)));
        text.push_back(static_cast<char>(0x80 | (character & 0x3F)));
    } else {
        text.push_back(static_cast<char>(0xE0 | (character >> 12)));
        text.push_back(static_cast<char>(0x80 | ((character >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (character & 0x3F)));
    }
}

}  // namespace

std::optional<std::string> Windows1252ToUtf8(std::string_view bytes) {
    std::string text;
    // Reserves a quarter more for bytes that grow to two or three.
    text.reserve(bytes.size() + bytes.size() / 4);
    for (const char byte : bytes) {
        const auto code = static_cast<std::uint8_t>(byte);
        char32_t character = code;
        // Every other byte keeps its Latin-1 code point, e.g. 0xE9 becomes U+00E9, written 0xC3
        // 0xA9.
        if (code >= 0x80 && code < 0xA0) {
            character = kHighControls[code - 0x80];
            // One byte with no character rejects the whole input; no partial text is returned.
            if (character == 0) {
                return std::nullopt;
            }
        }
        AppendUtf8(text, character);
    }
    return text;
}

}  // namespace tallimo

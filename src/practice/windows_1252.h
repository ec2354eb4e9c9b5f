// SPDX-License-Identifier: GPL-3.0-or-later
// Windows-1252, the code page a spreadsheet on a Western European Windows saves "CSV" and "text"
// in, read into UTF-8: a class list written there reads as the teacher typed it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tallimo {

// The bytes as UTF-8; nothing when one of them (0x81, 0x8D, 0x8F, 0x90, 0x9D) stands for no
// character in Windows-1252, so the bytes are some other encoding.
std::optional<std::string> Windows1252ToUtf8(std::string_view bytes);

}  // namespace tallimo

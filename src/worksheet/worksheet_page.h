// SPDX-License-Identifier: GPL-3.0-or-later
// How a class's worksheet page looks: a title or the heading picture, a name and date line,
// numbers, columns, the size of the print, the room to write, sums in columns and the paper.
// Plain values, filled from the settings by the windows; as it starts, the page is the one of
// lines one below the other that was printed before any of this could be chosen.
#pragma once

#include <string>

namespace tallimo {

enum class PaperChoice { kLocale, kA4, kLetter };

struct WorksheetPage {
    static constexpr int kMinColumns = 1;
    static constexpr int kMaxColumns = 4;
    static constexpr int kFontSizes[] = {12, 14, 18, 24};
    static constexpr int kMaxRoom = 3;

    std::string title;  // UTF-8; empty: the heading picture
    bool nameLine = false;
    bool numbered = false;
    int columns = 1;
    int fontPoints = 12;
    int room = 1;  // the step from one problem to the next, in line steps: 1, 2 or 3
    bool stacked = false;
    PaperChoice paper = PaperChoice::kLocale;
    // Laid out inside the margins even with nothing else changed: the sheets made for each pupil
    // are, so that no printer cuts off their name line. Never read from the settings.
    bool insideMargins = false;

    // True when nothing is changed from the page as it starts: the lines are then drawn exactly as
    // before, from the printable area's corner.
    bool isStandard() const { return *this == WorksheetPage{}; }
    bool operator==(const WorksheetPage&) const = default;
};

// The page the sheets for each pupil are drawn on: the page given, inside its margins.
inline WorksheetPage PupilSheetsPage(WorksheetPage page) {
    page.insideMargins = true;
    return page;
}

}  // namespace tallimo

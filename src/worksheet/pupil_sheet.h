// SPDX-License-Identifier: GPL-3.0-or-later
// One pupil's worksheet: their name for the name line and, for each section of the plan, their
// own problems first (due, then still being learnt) within what the section's level allows now.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "generation/level_book.h"
#include "practice/pupil_record.h"
#include "worksheet/composer.h"

namespace tallimo {

struct PupilSheet {
    std::string name;
    std::vector<FactState> facts;
    std::int32_t today = 0;  // the local day whose due problems come first
};

// What each section takes from the pupil's facts on the day given; levels as the composer holds
// them (none: the standard levels). The facts must outlive the choice.
SectionChoice PupilSectionChoice(const std::vector<FactState>& facts, std::int32_t today,
                                 std::shared_ptr<LevelBook> levels);

}  // namespace tallimo

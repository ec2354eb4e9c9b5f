// SPDX-License-Identifier: GPL-3.0-or-later
// Random clicks, keys and typed text through the real main window, a few thousand of them, each
// followed by the checks of RandomInputRun. TALLIMO_RANDOM_INPUT_SEED repeats a given run.
#include <gtest/gtest.h>

#include "robustness/random_input_run.h"

namespace tallimo {
namespace {

constexpr std::uint64_t kDefaultSeed = 2;
constexpr long kEvents = 3000;

TEST(RandomInput, AFewThousandEventsLeaveEveryScreenSound) {
    testing::RunRandomInput(testing::RandomInputSeed(kDefaultSeed), kEvents);
}

}  // namespace
}  // namespace tallimo

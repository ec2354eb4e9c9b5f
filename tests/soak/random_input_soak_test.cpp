// SPDX-License-Identifier: GPL-3.0-or-later
// The random-input run of tests/robustness at length: 100,000 events through the real main
// window, each followed by its checks. TALLIMO_RANDOM_INPUT_SEED repeats a given run.
#include <gtest/gtest.h>

#include "robustness/random_input_run.h"

namespace tallimo {
namespace {

constexpr std::uint64_t kDefaultSeed = 77031;
constexpr long kEvents = 100000;

TEST(RandomInputSoak, HundredThousandEventsLeaveEveryScreenSound) {
    testing::RunRandomInput(testing::RandomInputSeed(kDefaultSeed), kEvents);
}

}  // namespace
}  // namespace tallimo

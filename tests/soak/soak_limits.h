// SPDX-License-Identifier: GPL-3.0-or-later
// How much more memory a soak test may hold at its end than after its warm-up. A leak of a few
// dozen bytes per answer or a few kilobytes per worksheet exceeds it; allocator slack does not.
#pragma once

namespace tallimo::testing {

constexpr long kAllowedGrowthKiB = 4 * 1024;

}  // namespace tallimo::testing

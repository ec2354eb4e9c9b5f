// SPDX-License-Identifier: GPL-3.0-or-later
#include "generation/build_guard.h"

#include "generation/build_yield.h"

namespace tallimo {

// Nothing is checked while stopped; at exactly 500 ms since Start() the build already counts as
// overdue.
void BuildGuard::ThrowIfOverdue() {
    if (startedAt_ && clock_.Now() - *startedAt_ >= kInterval) {
        throw BuildAbandoned{};
    }
}

}  // namespace tallimo

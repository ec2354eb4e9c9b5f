// SPDX-License-Identifier: GPL-3.0-or-later
// The yield points of a build and of the composer. Yielding lets the window handle its events; it
// is also where a build is abandoned: Yield() may throw BuildAbandoned (restart the build) or
// BuildCancelled (drop it), unwinding the build completely before anything else runs.
#pragma once

namespace tallimo {

class BuildYield {
  public:
    virtual ~BuildYield() = default;
    virtual void Yield() = 0;
};

// Thrown from a yield point when a build must start afresh, as the build guard restarts it.
struct BuildAbandoned {};

// Thrown from a yield point when a build is no longer wanted (the program is ending, or the user
// has left the screen it was drawing on).
struct BuildCancelled {};

// A yield that does nothing, for callers with no event loop.
class NoYield final : public BuildYield {
  public:
    void Yield() override {}
};

}  // namespace tallimo

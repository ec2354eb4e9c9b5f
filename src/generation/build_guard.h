// SPDX-License-Identifier: GPL-3.0-or-later
// The build guard's clock check: a build that has run 500 ms since it began or was last restarted
// is abandoned at its next yield point.
#pragma once

#include <chrono>
#include <optional>

namespace tallimo {

class MonotonicClock {
  public:
    virtual ~MonotonicClock() = default;
    virtual std::chrono::steady_clock::time_point Now() = 0;
};

class SteadyMonotonicClock final : public MonotonicClock {
  public:
    std::chrono::steady_clock::time_point Now() override {
        return std::chrono::steady_clock::now();
    }
};

class BuildGuard {
  public:
    static constexpr std::chrono::milliseconds kInterval{500};

    explicit BuildGuard(MonotonicClock& clock) : clock_(clock) {}
    void Start() { startedAt_ = clock_.Now(); }
    void Stop() { startedAt_.reset(); }
    bool IsRunning() const { return startedAt_.has_value(); }
    // Throws BuildAbandoned once the running build is due for a restart.
    void ThrowIfOverdue();

  private:
    MonotonicClock& clock_;
    std::optional<std::chrono::steady_clock::time_point> startedAt_;
};

}  // namespace tallimo

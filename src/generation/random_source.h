// SPDX-License-Identifier: GPL-3.0-or-later
// The process-wide source of chance behind GenerateRandom, and the clock that reseeds it. Both
// can be replaced (a scripted sequence, a fixed clock) so tests drive every draw exactly.
#pragma once

#include <cstdint>
#include <random>

namespace tallimo {

class RandomSource {
  public:
    virtual ~RandomSource() = default;
    // A uniform real in [0, 1).
    virtual double NextUnit() = 0;
    // Folds a number into the running state; never restarts a fixed sequence.
    virtual void Reseed(std::uint32_t mix) = 0;
};

class SeedClock {
  public:
    virtual ~SeedClock() = default;
    // Month of the local date (1-12) plus seconds of the local time (0-59).
    virtual int MonthPlusSeconds() = 0;
};

// The real generator: a Mersenne twister whose reseed advances it by a clock-dependent number of
// steps, so two reseeds with the same number still lead to fresh values.
class MixingRandomSource final : public RandomSource {
  public:
    MixingRandomSource();
    double NextUnit() override;
    void Reseed(std::uint32_t mix) override;

  private:
    std::mt19937_64 engine_;
};

class LocalSeedClock final : public SeedClock {
  public:
    int MonthPlusSeconds() override;
};

// The generator and clock GenerateRandom uses. Replacing them affects the whole process until
// they are replaced again; the ScopedRandomSource/ScopedSeedClock guards restore the previous.
RandomSource& CurrentRandomSource();
SeedClock& CurrentSeedClock();

class ScopedRandomSource {
  public:
    explicit ScopedRandomSource(RandomSource& replacement);
    ~ScopedRandomSource();
    ScopedRandomSource(const ScopedRandomSource&) = delete;
    ScopedRandomSource& operator=(const ScopedRandomSource&) = delete;

  private:
    RandomSource* previous_;
};

class ScopedSeedClock {
  public:
    explicit ScopedSeedClock(SeedClock& replacement);
    ~ScopedSeedClock();
    ScopedSeedClock(const ScopedSeedClock&) = delete;
    ScopedSeedClock& operator=(const ScopedSeedClock&) = delete;

  private:
    SeedClock* previous_;
};

}  // namespace tallimo

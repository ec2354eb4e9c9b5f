// SPDX-License-Identifier: GPL-3.0-or-later
#include "generation/random_source.h"

#include <ctime>

namespace tallimo {

namespace {

RandomSource*& InstalledSource() {
    static MixingRandomSource realSource;
    static RandomSource* installed = &realSource;
    return installed;
}

SeedClock*& InstalledClock() {
    static LocalSeedClock realClock;
    static SeedClock* installed = &realClock;
    return installed;
}

}  // namespace

MixingRandomSource::MixingRandomSource() : engine_(std::random_device{}()) {}

double MixingRandomSource::NextUnit() {
    return std::generate_canonical<double, 53>(engine_);
}

void MixingRandomSource::Reseed(std::uint32_t mix) {
    // Advancing by the seed number keeps the state running: the sequence moves on by a
    // clock-dependent amount instead of starting over from the same place.
    engine_.discard(mix);
}

int LocalSeedClock::MonthPlusSeconds() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return (local.tm_mon + 1) + local.tm_sec;
}

RandomSource& CurrentRandomSource() {
    return *InstalledSource();
}
SeedClock& CurrentSeedClock() {
    return *InstalledClock();
}

ScopedRandomSource::ScopedRandomSource(RandomSource& replacement) : previous_(InstalledSource()) {
    InstalledSource() = &replacement;
}
ScopedRandomSource::~ScopedRandomSource() {
    InstalledSource() = previous_;
}

ScopedSeedClock::ScopedSeedClock(SeedClock& replacement) : previous_(InstalledClock()) {
    InstalledClock() = &replacement;
}
ScopedSeedClock::~ScopedSeedClock() {
    InstalledClock() = previous_;
}

}  // namespace tallimo

// SPDX-License-Identifier: GPL-3.0-or-later
// The memory this process holds, as the kernel reports it: enough to tell a leak, which keeps
// growing with the work done, from the caches a program fills once and then reuses.
#pragma once

#include <string>

namespace tallimo::testing {

struct ProcessMemory {
    long residentKiB = 0;      // VmRSS: held now
    long peakResidentKiB = 0;  // VmHWM: the most ever held
};

// Read from /proc/self/status; zeros where the system does not report them.
ProcessMemory ReadProcessMemory();

// "VmRSS 41234 KiB, VmHWM 45678 KiB", for test output.
std::string Describe(const ProcessMemory& memory);

}  // namespace tallimo::testing

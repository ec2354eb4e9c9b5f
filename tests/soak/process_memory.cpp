// SPDX-License-Identifier: GPL-3.0-or-later
#include "soak/process_memory.h"

#include <fstream>
#include <sstream>

namespace tallimo::testing {

// Reads /proc/self/status one line at a time, taking the first word as the field name and the
// number after it as KiB. Only the VmRSS and VmHWM values are kept. If the file cannot be opened,
// or a field is absent, that member keeps its zero default.
ProcessMemory ReadProcessMemory() {
    ProcessMemory memory;
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        std::istringstream fields(line);
        std::string name;
        long kib = 0;
        fields >> name >> kib;
        if (name == "VmRSS:") {
            memory.residentKiB = kib;
        } else if (name == "VmHWM:") {
            memory.peakResidentKiB = kib;
        }
    }
    return memory;
}

std::string Describe(const ProcessMemory& memory) {
    return "VmRSS " + std::to_string(memory.residentKiB) + " KiB, VmHWM " +
           std::to_string(memory.peakResidentKiB) + " KiB";
}

}  // namespace tallimo::testing

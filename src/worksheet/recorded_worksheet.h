// SPDX-License-Identifier: GPL-3.0-or-later
// A printed worksheet's lines and problems as the composer handed them over, kept so they can be
// laid out once all are known, or drawn again as they were (a preview that is then printed).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "worksheet/composer.h"

namespace tallimo {

struct SheetEntry {
    std::optional<SheetProblem> problem;  // none for a line that is no problem
    std::string line;
};

class RecordingSink final : public WorksheetSink {
  public:
    bool PrintIt() const override { return true; }
    bool WriteLine(const std::string& line) override {
        entries_.push_back({std::nullopt, line});
        return true;
    }
    bool WriteProblem(const SheetProblem& problem, const std::string& line) override {
        entries_.push_back({problem, line});
        return true;
    }
    const std::vector<SheetEntry>& entries() const { return entries_; }

  private:
    std::vector<SheetEntry> entries_;
};

// Hands the entries to the sink as the composer handed them over; false when the sink failed.
inline bool Replay(const std::vector<SheetEntry>& entries, WorksheetSink& sink) {
    for (const SheetEntry& entry : entries) {
        const bool written = entry.problem ? sink.WriteProblem(*entry.problem, entry.line)
                                           : sink.WriteLine(entry.line);
        if (!written) {
            return false;
        }
    }
    return true;
}

}  // namespace tallimo

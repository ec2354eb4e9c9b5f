// SPDX-License-Identifier: GPL-3.0-or-later
// The record of a machine where no pupil was ever added, and so no record file made: nobody to
// show and nothing written. The Progress window reads it rather than making a file to read.
#pragma once

#include "practice/pupil_record.h"

namespace tallimo {

class NoPupilsYet final : public PupilRecord {
  public:
    RecordHealth health() const override { return RecordHealth::kWritable; }
    std::string problemText() const override { return {}; }
    std::vector<Pupil> Pupils() override { return {}; }
    bool AddPupil(const Pupil&) override { return false; }
    bool RenamePupil(const std::string&, const std::string&) override { return false; }
    bool RemovePupil(const std::string&) override { return false; }
    bool RecordAnswer(const RecordedAnswer&, const FactState&) override { return false; }
    std::vector<FactState> Facts(const std::string&) override { return {}; }
    Activity ActivitySince(const std::string&, std::int32_t) override { return {}; }
};

}  // namespace tallimo

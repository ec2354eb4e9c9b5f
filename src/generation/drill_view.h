// SPDX-License-Identifier: GPL-3.0-or-later
// How a build shows its outcome: the main window carries these out on its controls; tests record
// them.
#pragma once

#include <string>

namespace tallimo {

class DrillView {
  public:
    virtual ~DrillView() = default;
    virtual void ShowQuestion(const std::string& text) = 0;
    virtual void ShowChoices(const std::string& text1, const std::string& text2,
                             const std::string& text3, const std::string& text4) = 0;
    virtual void EnableChoices(bool on) = 0;
    virtual void ShowTypedAnswer() = 0;
    virtual void StartBuildGuard() = 0;
    virtual void StopBuildGuard() = 0;
};

}  // namespace tallimo

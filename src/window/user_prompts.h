// SPDX-License-Identifier: GPL-3.0-or-later
// The questions the program puts to the user in a modal window: yes or no, a line of text, a
// file to open. Like the message box they follow the windows' scale, and tests put handlers in
// their place so no real modal window waits for a click.
#pragma once

#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace tallimo {

// True for "Yes"; "No", Escape and the close box are no.
bool AskYesNo(QWidget* parent, const QString& text);
// The text typed, as typed; nothing when the window was cancelled.
std::optional<QString> AskText(QWidget* parent, const QString& title, const QString& label,
                               const QString& text = {});
// The chosen file's path; empty when the window was cancelled.
QString AskFileToOpen(QWidget* parent, const QString& title, const QString& filter);

struct PromptHandlers {
    std::function<bool(const QString& text)> yesNo;
    std::function<std::optional<QString>(const QString& label, const QString& text)> text;
    std::function<QString()> fileToOpen;
};

// While it lives, the prompts ask the handlers instead of showing a window (a handler left empty
// answers no, cancels, or chooses no file).
class ScopedPromptHandlers {
  public:
    explicit ScopedPromptHandlers(PromptHandlers handlers);
    ~ScopedPromptHandlers();
    ScopedPromptHandlers(const ScopedPromptHandlers&) = delete;
    ScopedPromptHandlers& operator=(const ScopedPromptHandlers&) = delete;

  private:
    std::optional<PromptHandlers> previous_;
};

}  // namespace tallimo

// SPDX-License-Identifier: GPL-3.0-or-later
// The program's message box: modal, titled "Tallimo", no icon, one OK button, returning only
// once dismissed. Tests put a handler in its place so no real modal box waits for a click.
#pragma once

#include <QString>
#include <functional>
#include <memory>

class QMessageBox;
class QWidget;

namespace tallimo {

void ShowMessage(QWidget* parent, const QString& text);

// The box ShowMessage shows, made but not shown: tests measure its texts.
std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* parent, const QString& text);

using MessageHandler = std::function<void(const QString& text)>;

// While it lives, ShowMessage hands its text to the handler instead of showing a box.
class ScopedMessageHandler {
  public:
    explicit ScopedMessageHandler(MessageHandler handler);
    ~ScopedMessageHandler();
    ScopedMessageHandler(const ScopedMessageHandler&) = delete;
    ScopedMessageHandler& operator=(const ScopedMessageHandler&) = delete;

  private:
    MessageHandler previous_;
};

}  // namespace tallimo

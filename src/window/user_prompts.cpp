// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/user_prompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <utility>

#include "window/window_font.h"
#include "window/window_scale.h"

namespace tallimo {

namespace {

// The handlers in force for the whole process. They are empty unless a ScopedPromptHandlers lives,
// and they are kept in a function-local static so they exist on first use, whatever the order of
// static setup.
std::optional<PromptHandlers>& CurrentHandlers() {
    static std::optional<PromptHandlers> handlers;
    return handlers;
}

// At the standard step the window keeps its font untouched. At any other step its font grows by
// ScaledFont, and its label and buttons inherit it. Callers apply this before exec, so the window
// is laid out at that size.
void FollowScale(QWidget& window) {
    if (WindowScalePercent() != kStandardScale) {
        window.setFont(ScaledFont(window.font()));
    }
}

}  // namespace

// While handlers are installed, no box is built: an empty yesNo handler answers no. Otherwise
// Enter and Escape both give No.
bool AskYesNo(QWidget* parent, const QString& text) {
    if (CurrentHandlers()) {
        return CurrentHandlers()->yesNo && CurrentHandlers()->yesNo(text);
    }
    QMessageBox box(parent);
    box.setWindowTitle(QCoreApplication::translate("MessageBox", "Tallimo"));
    box.setIcon(QMessageBox::NoIcon);
    box.setText(text);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    // A stray Enter keeps what would be lost.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    FollowScale(box);
    return box.exec() == QMessageBox::Yes;
}

// While handlers are installed, an empty text handler cancels, and the title is not passed to it.
// Otherwise the dialog opens with `text` in place, and its text comes back only when the dialog is
// accepted.
std::optional<QString> AskText(QWidget* parent, const QString& title, const QString& label,
                               const QString& text) {
    if (CurrentHandlers()) {
        if (!CurrentHandlers()->text) {
            return std::nullopt;
        }
        return CurrentHandlers()->text(label, text);
    }
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    dialog.setTextValue(text);
    FollowScale(dialog);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.textValue();
}

// The file dialog starts in the home folder. A cancelled dialog gives an empty string, which is
// also what an empty handler gives.
QString AskFileToOpen(QWidget* parent, const QString& title, const QString& filter) {
    if (CurrentHandlers()) {
        return CurrentHandlers()->fileToOpen ? CurrentHandlers()->fileToOpen() : QString();
    }
    return QFileDialog::getOpenFileName(parent, title, QDir::homePath(), filter);
}

// std::exchange installs the new handlers and keeps the old ones, so scopes nest: the inner
// handlers win until that scope ends.
ScopedPromptHandlers::ScopedPromptHandlers(PromptHandlers handlers)
    : previous_(std::exchange(CurrentHandlers(), std::move(handlers))) {}

// Restores what was in force before, including nothing at all, so scopes must end in the reverse
// order of their start.
ScopedPromptHandlers::~ScopedPromptHandlers() {
    CurrentHandlers() = std::move(previous_);
}

}  // namespace tallimo

// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/message_box.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <utility>

#include "window/window_font.h"
#include "window/window_scale.h"

namespace tallimo {

namespace {

// This is a function-local static, so the handler exists before any ShowMessage call. It stays
// empty until a ScopedMessageHandler sets one.
MessageHandler& CurrentHandler() {
    static MessageHandler handler;
    return handler;
}

}  // namespace

std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* parent, const QString& text) {
    auto box = std::make_unique<QMessageBox>(parent);
    //: Title of every message box: the program's name.
    box->setWindowTitle(QCoreApplication::translate("MessageBox", "Tallimo"));
    box->setIcon(QMessageBox::NoIcon);
    box->setText(text);
    box->setStandardButtons(QMessageBox::Ok);
    // As large as the main window is drawn.
    if (WindowScalePercent() != kStandardScale) {
        box->setFont(ScaledFont(box->font()));
    }
    return box;
}

void ShowMessage(QWidget* parent, const QString& text) {
    // When a handler is set, it takes the text in place of the box, and no modal exec blocks.
    if (CurrentHandler()) {
        CurrentHandler()(text);
        return;
    }
    MakeMessageBox(parent, text)->exec();
}

// std::exchange installs the new handler and keeps the old one for the destructor to restore, so
// nested scopes unwind in reverse order.
ScopedMessageHandler::ScopedMessageHandler(MessageHandler handler)
    : previous_(std::exchange(CurrentHandler(), std::move(handler))) {}

ScopedMessageHandler::~ScopedMessageHandler() {
    CurrentHandler() = std::move(previous_);
}

}  // namespace tallimo

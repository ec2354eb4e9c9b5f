// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/message_box.h"

#include <QMessageBox>
#include <utility>

namespace tallimo {

namespace {

MessageHandler& CurrentHandler() {
    static MessageHandler handler;
    return handler;
}

}  // namespace

void ShowMessage(QWidget* parent, const QString& text) {
    if (CurrentHandler()) {
        CurrentHandler()(text);
        return;
    }
    QMessageBox box(parent);
    box.setWindowTitle(QStringLiteral("Tallimo"));
    box.setIcon(QMessageBox::NoIcon);
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

ScopedMessageHandler::ScopedMessageHandler(MessageHandler handler)
    : previous_(std::exchange(CurrentHandler(), std::move(handler))) {}

ScopedMessageHandler::~ScopedMessageHandler() {
    CurrentHandler() = std::move(previous_);
}

}  // namespace tallimo

// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a control of a window may act on what reaches it. A screen reader's "Press" (and a
// click made by the program) reaches a button whatever its state, while a user can only press
// what is shown, enabled and not behind a modal window; a control that cannot be seen or reached
// must not answer a problem nobody sees.
#pragma once

#include <QAbstractButton>
#include <QObject>
#include <utility>

namespace tallimo {

// Shown in its window (whether or not the window itself is shown yet), enabled, and not behind
// the modal window that is open.
bool ControlActs(const QWidget& control);

// Connects the button's clicks to the handler, which runs only for a click the button may act on.
template <class Handler>
QMetaObject::Connection OnClick(QAbstractButton* button, const QObject* context, Handler handler) {
    return QObject::connect(button, &QAbstractButton::clicked, context,
                            [button, handler = std::move(handler)]() mutable {
                                if (ControlActs(*button)) {
                                    handler();
                                }
                            });
}

}  // namespace tallimo

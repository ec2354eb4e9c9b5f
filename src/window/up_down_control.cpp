// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/up_down_control.h"

#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace tallimo {

namespace {

QToolButton* MakeArrow(Qt::ArrowType arrow, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    button->setMinimumSize(1, 1);
    // The cell beside it takes typed counts; tabbing through 24 arrows would only slow the
    // keyboard down.
    button->setFocusPolicy(Qt::NoFocus);
    // Held down, an arrow steps again and again, at the pace the style gives spin boxes.
    button->setAutoRepeat(true);
    button->setAutoRepeatDelay(
        button->style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatThreshold, nullptr, button));
    button->setAutoRepeatInterval(
        button->style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatRate, nullptr, button));
    return button;
}

}  // namespace

UpDownControl::UpDownControl(QWidget* parent)
    : QWidget(parent), up_(MakeArrow(Qt::UpArrow, this)), down_(MakeArrow(Qt::DownArrow, this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(up_);
    layout->addWidget(down_);
    // A spin control steps when its arrow goes down, not when it comes up: a press is one step,
    // and every repeat while it is held (the button says pressed again) is another.
    connect(up_, &QToolButton::pressed, this, &UpDownControl::upClicked);
    connect(down_, &QToolButton::pressed, this, &UpDownControl::downClicked);
}

void UpDownControl::setAccessibleBaseName(const QString& base) {
    up_->setAccessibleName(base + QStringLiteral(" up"));
    down_->setAccessibleName(base + QStringLiteral(" down"));
}

}  // namespace tallimo

// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/up_down_control.h"

#include <QCoreApplication>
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
    //: What a screen reader calls the arrow that adds one to a plan cell; %1 names the cell
    //: ("Easy addition").
    up_->setAccessibleName(QCoreApplication::translate("Form1", "%1 up").arg(base));
    //: What a screen reader calls the arrow that takes one from a plan cell; %1 names the cell.
    down_->setAccessibleName(QCoreApplication::translate("Form1", "%1 down").arg(base));
}

}  // namespace tallimo

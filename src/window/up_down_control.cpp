// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/up_down_control.h"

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
    connect(up_, &QToolButton::clicked, this, &UpDownControl::upClicked);
    connect(down_, &QToolButton::clicked, this, &UpDownControl::downClicked);
}

void UpDownControl::setAccessibleBaseName(const QString& base) {
    up_->setAccessibleName(base + QStringLiteral(" up"));
    down_->setAccessibleName(base + QStringLiteral(" down"));
}

}  // namespace tallimo

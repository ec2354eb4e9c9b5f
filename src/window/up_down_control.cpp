// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/up_down_control.h"

#include <QCoreApplication>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "window/control_acts.h"
#include "window/window_scale.h"

namespace tallimo {

namespace {

// An arrow button of the spin control. The style draws its arrow no larger than it is at the
// standard size; when the window is drawn larger, the arrow is drawn here, as large as its button.
class ArrowButton final : public QToolButton {
  public:
    using QToolButton::QToolButton;

  protected:
    void paintEvent(QPaintEvent* event) override {
        if (WindowScalePercent() == kStandardScale) {
            QToolButton::paintEvent(event);
            return;
        }
        QStylePainter painter(this);
        QStyleOptionToolButton option;
        initStyleOption(&option);
        const bool up = option.arrowType == Qt::UpArrow;
        option.arrowType = Qt::NoArrow;
        option.features &= ~QStyleOptionToolButton::Arrow;
        painter.drawComplexControl(QStyle::CC_ToolButton, option);

        // A triangle twice as wide as it is high, filling three fifths of the button.
        const QRectF inside = QRectF(rect());
        const double width = std::min(inside.width(), inside.height() * 2) * 0.6;
        const double height = width / 2;
        const QPointF centre = inside.center();
        const double tipY = up ? centre.y() - height / 2 : centre.y() + height / 2;
        const double baseY = up ? centre.y() + height / 2 : centre.y() - height / 2;
        const QPointF corners[] = {QPointF(centre.x(), tipY),
                                   QPointF(centre.x() + width / 2, baseY),
                                   QPointF(centre.x() - width / 2, baseY)};
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                         QPalette::ButtonText));
        painter.drawPolygon(corners, 3);
    }
};

QToolButton* MakeArrow(Qt::ArrowType arrow, QWidget* parent) {
    auto* button = new ArrowButton(parent);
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
    // An arrow a user cannot reach (the plan hidden behind the drill) steps nothing.
    connect(up_, &QToolButton::pressed, this, [this] {
        if (ControlActs(*up_)) {
            emit upClicked();
        }
    });
    connect(down_, &QToolButton::pressed, this, [this] {
        if (ControlActs(*down_)) {
            emit downClicked();
        }
    });
}

void UpDownControl::setAccessibleBaseName(const QString& base) {
    //: What a screen reader calls the arrow that adds one to a plan cell; %1 names the cell
    //: ("Easy addition").
    up_->setAccessibleName(QCoreApplication::translate("Form1", "%1 up").arg(base));
    //: What a screen reader calls the arrow that takes one from a plan cell; %1 names the cell.
    down_->setAccessibleName(QCoreApplication::translate("Form1", "%1 down").arg(base));
}

}  // namespace tallimo

// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/scaled_indicators.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QProxyStyle>
#include <QRadioButton>
#include <QWidget>
#include <cmath>

#include "window/window_font.h"
#include "window/window_scale.h"

namespace tallimo {

namespace {

// The application's style with its check and option boxes, and the room beside them, grown with
// the windows' scale.
class ScaledIndicatorStyle final : public QProxyStyle {
  public:
    explicit ScaledIndicatorStyle(const QString& base) : QProxyStyle(base) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        const int standard = QProxyStyle::pixelMetric(metric, option, widget);
        switch (metric) {
            case PM_IndicatorWidth:
            case PM_IndicatorHeight:
            case PM_ExclusiveIndicatorWidth:
            case PM_ExclusiveIndicatorHeight:
            case PM_CheckBoxLabelSpacing:
            case PM_RadioButtonLabelSpacing:
                return static_cast<int>(
                    std::lround(standard * WindowScalePercent() / double(kStandardScale)));
            default:
                return standard;
        }
    }
};

// One for the whole run, made the first time a window is drawn larger; the application deletes
// it with itself, after every window.
QStyle* ScaledStyle() {
    static QStyle* style = [] {
        QStyle* made = new ScaledIndicatorStyle(QApplication::style()->name());
        made->setParent(qApp);
        return made;
    }();
    return style;
}

}  // namespace

void ScaleIndicator(QWidget& box) {
    if (WindowScalePercent() != kStandardScale) {
        box.setStyle(ScaledStyle());
    } else if (box.testAttribute(Qt::WA_SetStyle)) {
        box.setStyle(nullptr);  // the application's style, as a box never drawn larger has it
    }
    box.updateGeometry();
}

void DrawAtWindowScale(QWidget& window) {
    if (WindowScalePercent() == kStandardScale) {
        return;
    }
    window.setFont(ScaledFont(window.font()));
    for (QCheckBox* box : window.findChildren<QCheckBox*>()) {
        ScaleIndicator(*box);
    }
    for (QRadioButton* button : window.findChildren<QRadioButton*>()) {
        ScaleIndicator(*button);
    }
}

}  // namespace tallimo

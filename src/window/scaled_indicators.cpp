// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/scaled_indicators.h"

#include <QApplication>
#include <QProxyStyle>
#include <QWidget>
#include <cmath>

#include "window/window_font.h"
#include "window/window_scale.h"

namespace tallimo {

namespace {

// The application's style with the room it leaves around and between controls, its check and
// option boxes, its tabs and its scroll bars grown with the windows' scale; fonts grow on their
// own (WindowFont, ScaledFont).
class ScaledStyleMetrics final : public QProxyStyle {
  public:
    explicit ScaledStyleMetrics(const QString& base) : QProxyStyle(base) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        const int standard = QProxyStyle::pixelMetric(metric, option, widget);
        switch (metric) {
            case PM_LayoutLeftMargin:
            case PM_LayoutTopMargin:
            case PM_LayoutRightMargin:
            case PM_LayoutBottomMargin:
            case PM_LayoutHorizontalSpacing:
            case PM_LayoutVerticalSpacing:
            case PM_ButtonMargin:
            case PM_IndicatorWidth:
            case PM_IndicatorHeight:
            case PM_ExclusiveIndicatorWidth:
            case PM_ExclusiveIndicatorHeight:
            case PM_CheckBoxLabelSpacing:
            case PM_RadioButtonLabelSpacing:
            case PM_TabBarTabHSpace:
            case PM_TabBarTabVSpace:
            case PM_ScrollBarExtent:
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
        QStyle* made = new ScaledStyleMetrics(QApplication::style()->name());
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
    // A widget's style is its own, not its children's: each takes the scaled one.
    window.setStyle(ScaledStyle());
    for (QWidget* child : window.findChildren<QWidget*>()) {
        child->setStyle(ScaledStyle());
    }
}

}  // namespace tallimo

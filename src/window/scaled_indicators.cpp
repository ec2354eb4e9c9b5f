// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/scaled_indicators.h"

#include <QApplication>
#include <QLayout>
#include <QProxyStyle>
#include <QScreen>
#include <QWidget>
#include <cmath>
#include <map>

#include "window/window_font.h"
#include "window/window_scale.h"

namespace tallimo {

namespace {

// The application's style with the room it leaves around and between controls, its check and
// option boxes, its tabs and its scroll bars grown by one step; fonts grow on their own
// (WindowFont, ScaledFont).
class ScaledStyleMetrics final : public QProxyStyle {
  public:
    ScaledStyleMetrics(const QString& base, int percent) : QProxyStyle(base), percent_(percent) {}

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
                return static_cast<int>(std::lround(standard * percent_ / double(kStandardScale)));
            default:
                return standard;
        }
    }

  private:
    int percent_;
};

// One for each step, made the first time a window is drawn at it; the application deletes them
// with itself, after every window.
QStyle* ScaledStyle(int percent) {
    static std::map<int, QStyle*> styles;
    QStyle*& style = styles[percent];
    if (style == nullptr) {
        style = new ScaledStyleMetrics(QApplication::style()->name(), percent);
        style->setParent(qApp);
    }
    return style;
}

// The style for a step: the scaled one, or the application's own at the standard step.
void UseStyleAt(QWidget& widget, int percent) {
    if (percent != kStandardScale) {
        widget.setStyle(ScaledStyle(percent));
    } else if (widget.testAttribute(Qt::WA_SetStyle)) {
        widget.setStyle(nullptr);  // as a control never drawn larger has it
    }
}

// The window's font as it was before it was first drawn larger, kept on the window.
constexpr char kStandardFont[] = "tallimoStandardFont";

// Measured as it will show: polished (which may give some controls fonts of their own) and laid
// out anew.
void Measure(QWidget& window) {
    window.ensurePolished();
    // The layouts of the pages inside would only hear of their new fonts once the event loop
    // runs.
    for (QLayout* layout : window.findChildren<QLayout*>()) {
        layout->invalidate();
    }
    if (window.layout() != nullptr) {
        window.layout()->activate();
    }
}

void DrawWindowAt(QWidget& window, int percent) {
    QVariant standard = window.property(kStandardFont);
    if (!standard.isValid()) {
        standard = window.font();
        window.setProperty(kStandardFont, standard);
    }
    window.setFont(ScaledFont(standard.value<QFont>(), percent));
    // A widget's style is its own, not its children's: each takes the one of the step.
    UseStyleAt(window, percent);
    for (QWidget* child : window.findChildren<QWidget*>()) {
        UseStyleAt(*child, percent);
    }
    Measure(window);
}

// A title bar and frame take some of the room a window has; their size is not known before the
// window shows.
constexpr double kRoomInsideFrame = 0.9;

}  // namespace

void ScaleIndicator(QWidget& box) {
    UseStyleAt(box, WindowScalePercent());
    box.updateGeometry();
}

int DrawAtWindowScale(QWidget& window, QSize room) {
    const bool drawnBefore = window.property(kStandardFont).isValid();
    if (WindowScalePercent() == kStandardScale && !drawnBefore) {
        return kStandardScale;  // as it always was
    }
    if (!room.isValid()) {
        const QScreen* screen = window.screen();
        if (screen == nullptr) {
            screen = QGuiApplication::primaryScreen();
        }
        room = screen != nullptr ? screen->availableGeometry().size() : QSize(1 << 20, 1 << 20);
    }
    const QSize inside(static_cast<int>(room.width() * kRoomInsideFrame),
                       static_cast<int>(room.height() * kRoomInsideFrame));
    // Its print, its room between controls and its boxes all grow with the step, so its size
    // does too: the step is chosen from its standard size before anything is changed.
    if (drawnBefore) {
        DrawWindowAt(window, kStandardScale);
    } else {
        Measure(window);
    }
    const QSize standard = window.sizeHint();
    int step = WindowScalePercent();
    while (step > kStandardScale && (standard.width() * step / kStandardScale > inside.width() ||
                                     standard.height() * step / kStandardScale > inside.height())) {
        step = PreviousScaleStep(step);
    }
    if (step == kStandardScale) {
        window.setAttribute(Qt::WA_Resized, false);  // sized on showing, as it always was
        return step;
    }
    DrawWindowAt(window, step);
    // Shown as large as it asks to be: left to itself, a window shows no larger than two thirds
    // of its screen.
    window.resize(window.sizeHint().boundedTo(inside));
    return step;
}

}  // namespace tallimo

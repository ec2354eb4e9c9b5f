// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/text_fit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QTextLayout>
#include <QWidget>
#include <algorithm>

namespace tallimo::testing {

namespace {

// A message box allows this much beside its title for the title bar's buttons (as QMessageBox
// itself does when it sizes itself).
constexpr int kTitleBarAllowance = 50;
// What QLineEdit keeps clear on either side of its text.
constexpr int kLineEditMargin = 2;

struct Text {
    QWidget* control;
    QString name;
    QString text;
    QRect rect;  // where it is drawn, in window coordinates
};

QString NameOf(const QWidget* control) {
    if (!control->objectName().isEmpty()) {
        return control->objectName();
    }
    return QString::fromLatin1(control->metaObject()->className());
}

QString Size(const QRect& rect) {
    return QStringLiteral("%1x%2").arg(rect.width()).arg(rect.height());
}

// Where a text's glyphs are, from where it is laid out: across, the lines' advance; down, from the
// top of the tallest glyph on the first line to the bottom of the lowest on the last (a line's
// height leaves room above and below that no glyph of this text may use). Glyphs that a fallback
// font draws (Chinese or Japanese beside Liberation Sans) bring that font's taller ascent and
// descent into the line, which puts the baseline lower than the control's own font says.
QRect Ink(const QFont& font, const QRect& layout, const QString& text) {
    const QFontMetrics metrics(font);
    // Direction isolates and marks draw nothing, whatever font a line would take them from.
    QString drawn = text;
    drawn.removeIf([](QChar c) { return c.category() == QChar::Other_Format; });
    QTextLayout line(drawn, font);
    line.beginLayout();
    const QTextLine laidOut = line.createLine();
    line.endLayout();
    const int ascent = std::max(metrics.ascent(), qRound(laidOut.ascent()));
    const int lineSpacing =
        std::max(metrics.lineSpacing(), qRound(laidOut.ascent() + laidOut.descent()));
    const QRect glyphs = metrics.tightBoundingRect(text);  // around the baseline, at 0
    const int lines = std::max(1, qRound(layout.height() / double(lineSpacing)));
    const int firstBaseline = layout.top() + ascent;
    const int lastBaseline = firstBaseline + (lines - 1) * lineSpacing;
    const int top = std::max(layout.top(), firstBaseline + glyphs.top());
    const int bottom = std::min(layout.bottom(), lastBaseline + glyphs.bottom());
    return QRect(QPoint(layout.left(), top), QPoint(layout.right(), std::max(top, bottom)));
}

// Containers are looked into; everything else is a control of its own.
bool IsContainer(const QWidget* widget) {
    return widget->metaObject() == &QWidget::staticMetaObject ||
           qobject_cast<const QDialogButtonBox*>(widget) != nullptr;
}

void CollectControls(QWidget* parent, QList<QWidget*>& controls) {
    for (QObject* child : parent->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget == nullptr || widget->isWindow() || !widget->isVisible()) {
            continue;
        }
        if (IsContainer(widget)) {
            CollectControls(widget, controls);
        } else {
            controls << widget;
        }
    }
}

class Measurer {
  public:
    Measurer(const QString& screen, QWidget& window, QStringList& faults,
             std::vector<ShownText>& shown)
        : screen_(screen), window_(window), faults_(faults), shown_(shown) {}

    void fault(const QString& name, const QString& text, const QString& why) {
        faults_ << QStringLiteral("%1: %2: \"%3\" %4").arg(screen_, name, text, why);
    }
    void show(const QString& place, const QString& text) {
        shown_.push_back({screen_ + QLatin1Char('/') + place, text});
    }

    // The text must lie inside its box and inside the window.
    void place(QWidget* control, const QString& text, const QRect& box, const QRect& layout,
               QList<Text>& texts) {
        const QString name = NameOf(control);
        const QRect needed = Ink(control->font(), layout, text);
        if (!box.contains(needed)) {
            fault(name, text,
                  QStringLiteral("needs %1 but its box is %2").arg(Size(needed), Size(box)));
        }
        const QRect inWindow(control->mapTo(&window_, needed.topLeft()), needed.size());
        if (!window_.rect().contains(inWindow)) {
            fault(name, text, QStringLiteral("runs past the window's edge"));
        }
        texts << Text{control, name, text, inWindow};
    }

    void label(QLabel* label, QList<Text>& texts) {
        if (label->text().isEmpty()) {
            return;
        }
        const QRect box = label->contentsRect();
        // A label paints its leading edge on the right in a right-to-left window.
        int flags = int(QStyle::visualAlignment(label->layoutDirection(), label->alignment()));
        if (label->wordWrap()) {
            flags |= Qt::TextWordWrap;
        }
        show(NameOf(label), label->text());
        place(label, label->text(), box,
              label->fontMetrics().boundingRect(box, flags, label->text()), texts);
    }

    void pushButton(QPushButton* button, QList<Text>& texts) {
        if (button->text().isEmpty()) {
            return;
        }
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        if (button->isDefault()) {
            option.features |= QStyleOptionButton::DefaultButton;
        }
        if (button->autoDefault()) {
            option.features |= QStyleOptionButton::AutoDefaultButton;
        }
        const QRect box =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const QFontMetrics metrics = button->fontMetrics();
        QRect needed = metrics.boundingRect(box, Qt::AlignCenter, button->text());
        // The main window's buttons wrap a caption that one line cannot hold.
        if (needed.width() > box.width() && button->inherits("tallimo::CaptionButton")) {
            needed = metrics.boundingRect(box, Qt::AlignCenter | Qt::TextWordWrap, button->text());
        }
        show(NameOf(button), button->text());
        place(button, button->text(), box, needed, texts);
    }

    void checkBox(QCheckBox* box, QList<Text>& texts) {
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        const QRect contents =
            box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
        show(NameOf(box), box->text());
        place(box, box->text(), contents,
              box->fontMetrics().boundingRect(contents, Qt::AlignLeft | Qt::AlignVCenter,
                                              box->text()),
              texts);
    }

    // Each item of a list, for each can be the one the closed list shows.
    void comboBox(QComboBox* list, QList<Text>& texts) {
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.editable = list->isEditable();
        option.frame = list->hasFrame();
        const QRect field =
            list->style()
                ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list)
                .adjusted(1, 0, -1, 0);  // as the style draws the chosen item
        for (int i = 0; i < list->count(); ++i) {
            const QString item = list->itemText(i);
            show(QStringLiteral("%1#%2").arg(NameOf(list)).arg(i), item);
            place(list, item, field,
                  list->fontMetrics().boundingRect(field, Qt::AlignLeft | Qt::AlignVCenter, item),
                  texts);
        }
    }

    void lineEdit(QLineEdit* box, QList<Text>& texts) {
        if (box->text().isEmpty()) {
            return;
        }
        QStyleOptionFrame option;
        option.initFrom(box);
        option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
        const QRect contents = box->style()
                                   ->subElementRect(QStyle::SE_LineEditContents, &option, box)
                                   .adjusted(kLineEditMargin, 0, -kLineEditMargin, 0);
        show(NameOf(box), box->text());
        place(box, box->text(), contents,
              box->fontMetrics().boundingRect(contents, Qt::AlignLeft | Qt::AlignVCenter,
                                              box->text()),
              texts);
    }

    void title() {
        const QString title = window_.windowTitle();
        show(QStringLiteral("title"), title);
        const QFontMetrics metrics(QApplication::font("QMdiSubWindowTitleBar"));
        const int needed = metrics.horizontalAdvance(title) + kTitleBarAllowance;
        if (needed > window_.width()) {
            fault(QStringLiteral("title"), title,
                  QStringLiteral("needs %1 pixels of title bar, the window is %2 wide")
                      .arg(needed)
                      .arg(window_.width()));
        }
    }

  private:
    const QString& screen_;
    QWidget& window_;
    QStringList& faults_;
    std::vector<ShownText>& shown_;
};

}  // namespace

void TextFit::measure(const QString& screen, QWidget& window, const QStringList& userContent) {
    Measurer measurer(screen, window, faults_, shown_);
    measurer.title();
    QList<QWidget*> controls;
    CollectControls(&window, controls);
    QList<Text> texts;
    for (QWidget* control : controls) {
        if (userContent.contains(control->objectName())) {
            continue;
        }
        if (auto* label = qobject_cast<QLabel*>(control)) {
            measurer.label(label, texts);
        } else if (auto* button = qobject_cast<QPushButton*>(control)) {
            measurer.pushButton(button, texts);
        } else if (auto* box = qobject_cast<QCheckBox*>(control)) {
            measurer.checkBox(box, texts);
        } else if (auto* list = qobject_cast<QComboBox*>(control)) {
            measurer.comboBox(list, texts);
        } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            measurer.lineEdit(edit, texts);
        }
    }
    // Nothing overlaps: a text may not run into another control, nor into another label's text.
    // A label's box may reach under its neighbours; only its text counts.
    for (const Text& text : texts) {
        for (QWidget* other : controls) {
            if (other == text.control) {
                continue;
            }
            QList<QRect> occupied;
            if (qobject_cast<QLabel*>(other) != nullptr) {
                for (const Text& otherText : texts) {
                    if (otherText.control == other) {
                        occupied << otherText.rect;
                    }
                }
            } else {
                occupied << QRect(other->mapTo(&window, QPoint(0, 0)), other->size());
            }
            for (const QRect& rect : occupied) {
                if (rect.intersects(text.rect)) {
                    measurer.fault(text.name, text.text,
                                   QStringLiteral("runs into %1").arg(NameOf(other)));
                }
            }
        }
    }
}

}  // namespace tallimo::testing

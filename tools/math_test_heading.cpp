// SPDX-License-Identifier: GPL-3.0-or-later
#include "math_test_heading.h"

#include <cmath>

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>

#include "palette_reduction.h"

namespace tallimo::pictures {

namespace {

constexpr double kMargin = 6.0;
constexpr double kUnderlineGap = 4.0;
constexpr double kUnderlineThickness = 3.0;

// The family list is a preference order: the script's font first when given, then Liberation Sans,
// DejaVu Sans and the generic sans-serif.
QFont HeadingFont(int pixelSize, const QString& scriptFamily = {}) {
    QFont font;
    QStringList families{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                         QStringLiteral("sans-serif")};
    if (!scriptFamily.isEmpty()) {
        families.prepend(scriptFamily);
    }
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    font.setPixelSize(pixelSize);
    return font;
}

// The ink may be at most 185 pixels wide (197 minus two 6-pixel margins), and its height plus the
// 4-pixel gap and 3-pixel underline may be at most 40, so the letters themselves get at most 33
// pixels.
bool Fits(const QRectF& ink) {
    return ink.width() <= kHeadingWidth - 2 * kMargin &&
           ink.height() + kUnderlineGap + kUnderlineThickness <= kHeadingHeight - 2 * kMargin;
}

}  // namespace

QString HeadingFontFamily() {
    // The font is resolved at the starting size of 52 pixels, the one DrawHeading tries first,
    // without a script family.
    return QFontInfo(HeadingFont(kHeadingHeight)).family();
}

// The static list is built once, on the first call, so the returned reference stays valid for the
// rest of the program.
const QList<TranslatedHeading>& TranslatedHeadings() {
    // What the teacher writes at the top of a maths test in primary school there.
    static const QList<TranslatedHeading> headings{
        {QStringLiteral("de"), QStringLiteral("Mathetest")},
        {QStringLiteral("fr"), QStringLiteral("Contrôle de maths")},
        {QStringLiteral("es"), QStringLiteral("Examen de matemáticas")},
        {QStringLiteral("it"), QStringLiteral("Verifica di matematica")},
        {QStringLiteral("nl"), QStringLiteral("Rekentoets")},
        {QStringLiteral("pl"), QStringLiteral("Sprawdzian z matematyki")},
        {QStringLiteral("pt_BR"), QStringLiteral("Prova de Matemática")},
        {QStringLiteral("fi"), QStringLiteral("Matematiikan koe")},
        {QStringLiteral("sv"), QStringLiteral("Matteprov")},
        {QStringLiteral("ar"), QStringLiteral("اختبار الرياضيات"),
         QStringLiteral("Noto Sans Arabic")},
        {QStringLiteral("fa"), QStringLiteral("آزمون ریاضی"), QStringLiteral("Noto Sans Arabic")},
        {QStringLiteral("he"), QStringLiteral("מבחן בחשבון"), QStringLiteral("Noto Sans Hebrew")},
        // Chinese and Japanese draw some of the same characters differently: each its own forms.
        {QStringLiteral("zh_CN"), QStringLiteral("数学测验"), QStringLiteral("Noto Sans CJK SC")},
        {QStringLiteral("ja"), QStringLiteral("算数テスト"), QStringLiteral("Noto Sans CJK JP")},
    };
    return headings;
}

QImage DrawMathTestHeading() {
    return DrawHeading(QStringLiteral("Math Test"));
}

QImage DrawHeading(const QString& words, const QString& scriptFamily) {
    int pixelSize = kHeadingHeight;
    QFont font = HeadingFont(pixelSize, scriptFamily);
    // The size starts at 52 pixels and drops one pixel at a time until the ink fits; it stops at 8
    // pixels even if the words still do not fit.
    while (pixelSize > 8 && !Fits(QFontMetricsF(font).tightBoundingRect(words))) {
        font = HeadingFont(--pixelSize, scriptFamily);
    }
    // The ink is measured again for the final font, because the loop's last measurement was of the
    // size before it.
    const QRectF ink = QFontMetricsF(font).tightBoundingRect(words);
    const double blockHeight = ink.height() + kUnderlineGap + kUnderlineThickness;
    // Place the ink, not the font's line box, in the middle: the picture has no room to spare.
    const double left = (kHeadingWidth - ink.width()) / 2.0;
    const double top = (kHeadingHeight - blockHeight) / 2.0;
    // tightBoundingRect is measured from the baseline, so its top is negative; for example, with
    // ink.top() at -30 and top at 5, the baseline lies at 35, which puts the ink's top edge at row
    // 5.
    const QPointF baseline(left - ink.left(), top - ink.top());

    QImage drawn(kHeadingWidth, kHeadingHeight, QImage::Format_RGB32);
    drawn.fill(Qt::white);
    QPainter painter(&drawn);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(baseline, words);
    // Whole-pixel edges keep the 3-pixel underline a solid bar, with no antialiased half rows for
    // the grey reduction to blur.
    const double underlineTop = std::round(top + ink.height() + kUnderlineGap);
    painter.fillRect(
        QRectF(std::round(left), underlineTop, std::round(ink.width()), kUnderlineThickness),
        Qt::black);
    painter.end();
    // Antialiased text edges become the nearest of the sixteen greys.
    return ReduceToPalette(drawn, SixteenGreyPalette());
}

}  // namespace tallimo::pictures

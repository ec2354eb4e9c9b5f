// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/window_font.h"

#include <QApplication>
#include <QStringList>

namespace tallimo {

QFont WindowFont(double pointSize, bool bold) {
    // With Liberation Sans, "Choose what you wish to exercise:" ends before its list; without
    // it, the platform's own sans-serif.
    QFont font = QApplication::font();
    font.setStyleHint(QFont::SansSerif);
    font.setFamilies({QStringLiteral("Liberation Sans"), font.family()});
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

}  // namespace tallimo

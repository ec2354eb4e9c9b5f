// SPDX-License-Identifier: GPL-3.0-or-later
// The typeface of everything Tallimo prints or writes as a PDF file, at a size in points.
#pragma once

#include <QFont>
#include <QString>

namespace tallimo {

inline QFont PrintFont(double points, bool bold = false) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

}  // namespace tallimo

// SPDX-License-Identifier: GPL-3.0-or-later
// Form2: a window that is never shown and only carries the heading picture of the printed
// worksheet in its picture box Picture1. It is made the first time a worksheet is printed.
#pragma once

#include <QPixmap>
#include <QWidget>

class QLabel;

namespace tallimo {

class Form2 final : public QWidget {
    Q_OBJECT
  public:
    explicit Form2(QWidget* parent = nullptr);

    // Picture1's picture: the "Math Test" heading, null if the picture could not be read.
    QPixmap heading() const;

  private:
    QLabel* picture1_;
};

}  // namespace tallimo

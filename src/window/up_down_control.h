// SPDX-License-Identifier: GPL-3.0-or-later
// The spin control beside a plan cell: an up arrow above a down arrow. Each arrow says it was
// clicked once when pressed and again at every repeat while it is held down; what that does to
// the cell is the plan screen's business.
#pragma once

#include <QWidget>

class QToolButton;

namespace tallimo {

class UpDownControl final : public QWidget {
    Q_OBJECT
  public:
    explicit UpDownControl(QWidget* parent = nullptr);

    // Names the arrows "<base> up" and "<base> down" for screen readers.
    void setAccessibleBaseName(const QString& base);
    QToolButton* upArrow() const { return up_; }
    QToolButton* downArrow() const { return down_; }

  signals:
    void upClicked();
    void downClicked();

  private:
    QToolButton* up_;
    QToolButton* down_;
};

}  // namespace tallimo

// SPDX-License-Identifier: GPL-3.0-or-later
// A push button of the main window. Its caption wraps onto a second line when one line is too
// narrow for it, as the window's captions were laid out to do ("Generate test" in its 65-pixel
// button). With the focus it takes Enter and Return as buttons of a dialog do, so the window's
// default button only gets the Enter that no focused button took.
#pragma once

#include <QPushButton>

namespace tallimo {

class CaptionButton final : public QPushButton {
    Q_OBJECT
  public:
    using QPushButton::QPushButton;

    // True when the caption needs more than one line in the button.
    bool captionWraps() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QRect captionRect() const;
};

}  // namespace tallimo

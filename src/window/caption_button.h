// SPDX-License-Identifier: GPL-3.0-or-later
// A push button whose caption wraps onto a second line when one line is too narrow for it, as
// the window's captions were laid out to do ("Generate test" in its 65-pixel button).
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

  private:
    QRect captionRect() const;
};

}  // namespace tallimo

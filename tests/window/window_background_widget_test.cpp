// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/window_background.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "app/program.h"

namespace tallimo {
namespace {

// The colour shown wherever no texture is given.
const QRgb kOrange = qRgb(255, 128, 0);

QImage Painted(const QImage& texture, QSize size) {
    // The canvas starts black, so a pixel left unpainted shows neither the texture nor orange.
    QImage canvas(size, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    PaintWindowBackground(painter, canvas.rect(), texture);
    return canvas;
}

TEST(WindowBackground, TheTextureRepeatsFromTheTopLeftAndOrangeShowsWithoutIt) {
    // A 2 x 1 texture on a 5 x 2 canvas. Row 1 must repeat texture row 0, and column x must repeat
    // column x % 2, both across and down.
    QImage texture(2, 1, QImage::Format_RGB32);
    texture.setPixel(0, 0, qRgb(200, 200, 200));
    texture.setPixel(1, 0, qRgb(100, 100, 100));
    const QImage painted = Painted(texture, {5, 2});
    for (int x = 0; x < 5; ++x) {
        EXPECT_EQ(painted.pixel(x, 1), texture.pixel(x % 2, 0)) << x;
    }
    // A null texture leaves the whole area orange, with the corners checked.
    const QImage bare = Painted(QImage(), {3, 3});
    EXPECT_EQ(bare.pixel(0, 0), kOrange);
    EXPECT_EQ(bare.pixel(2, 2), kOrange);
}

TEST(WindowBackground, TheMainWindowWearsTheTexture) {
    Program program;
    Form1& form = program.form1();
    const QImage shown = form.grab().toImage();
    const QImage& texture = form.backgroundPicture();
    ASSERT_FALSE(texture.isNull());
    // A corner no control covers shows the texture at that same place.
    EXPECT_EQ(shown.pixel(form.width() - 1, form.height() - 1) & 0xffffff,
              texture.pixel(form.width() - 1, form.height() - 1) & 0xffffff);
}

}  // namespace
}  // namespace tallimo

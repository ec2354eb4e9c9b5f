// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures compiled into the program: each loads from its resource path at the size the window,
// the icon and the printed worksheet are laid out for, and keeps the palette its use asks for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QSize>
#include <QString>

namespace {

QSet<QRgb> DistinctColours(const QImage& image) {
    const QImage opaque = image.convertToFormat(QImage::Format_RGB32);
    QSet<QRgb> colours;
    for (int y = 0; y < opaque.height(); ++y) {
        for (int x = 0; x < opaque.width(); ++x) {
            colours.insert(opaque.pixel(x, y) | 0xff000000u);
        }
    }
    return colours;
}

bool IsGrey(QRgb colour) {
    return qRed(colour) == qGreen(colour) && qGreen(colour) == qBlue(colour);
}

TEST(AssetsTest, EveryPictureLoadsAtItsOwnSize) {
    const struct {
        QString path;
        QSize size;
    } cases[] = {
        {":/background.png", QSize(512, 512)},
        {":/icon.png", QSize(32, 32)},
        {":/heading.png", QSize(197, 52)},
    };
    for (const auto& picture : cases) {
        SCOPED_TRACE(picture.path.toStdString());
        const QPixmap pixmap(picture.path);
        ASSERT_FALSE(pixmap.isNull());
        EXPECT_EQ(pixmap.size(), picture.size);
    }
}

TEST(AssetsTest, IconIsASixteenColourAtomOnBlack) {
    const QImage icon(":/icon.png");
    ASSERT_FALSE(icon.isNull());
    const QSet<QRgb> colours = DistinctColours(icon);
    EXPECT_LE(colours.size(), 16);
    EXPECT_TRUE(colours.contains(qRgb(255, 0, 0)));
    EXPECT_TRUE(colours.contains(qRgb(0, 255, 0)));
    EXPECT_TRUE(colours.contains(qRgb(0, 0, 255)));
    for (const QPoint corner : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)}) {
        EXPECT_EQ(icon.pixel(corner) | 0xff000000u, qRgb(0, 0, 0));
    }
    EXPECT_EQ(icon.pixel(16, 16) | 0xff000000u, qRgb(128, 0, 0));
}

TEST(AssetsTest, HeadingIsDarkOnWhiteInSixteenGreys) {
    const QImage heading(":/heading.png");
    ASSERT_FALSE(heading.isNull());
    const QSet<QRgb> colours = DistinctColours(heading);
    EXPECT_LE(colours.size(), 16);
    for (const QRgb colour : colours) {
        EXPECT_TRUE(IsGrey(colour)) << QColor(colour).name().toStdString();
    }
    EXPECT_TRUE(colours.contains(qRgb(255, 255, 255)));
    EXPECT_TRUE(colours.contains(qRgb(0, 0, 0)));
    for (const QPoint corner : {QPoint(0, 0), QPoint(196, 0), QPoint(0, 51), QPoint(196, 51)}) {
        EXPECT_EQ(heading.pixel(corner) | 0xff000000u, qRgb(255, 255, 255));
    }
}

TEST(AssetsTest, BackgroundIsALightGreyTexture) {
    const QImage background = QImage(":/background.png").convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(background.isNull());
    long long lightnessSum = 0;
    int darkest = 255;
    int lightest = 0;
    for (int y = 0; y < background.height(); ++y) {
        for (int x = 0; x < background.width(); ++x) {
            const QRgb pixel = background.pixel(x, y);
            ASSERT_LE(std::abs(qRed(pixel) - qBlue(pixel)), 8) << x << ", " << y;
            const int lightness = qGray(pixel);
            lightnessSum += lightness;
            darkest = std::min(darkest, lightness);
            lightest = std::max(lightest, lightness);
        }
    }
    const double meanLightness =
        static_cast<double>(lightnessSum) / (background.width() * background.height());
    // Light enough for dark label text, and textured rather than one flat colour.
    EXPECT_GT(meanLightness, 180.0);
    EXPECT_GT(darkest, 128);
    EXPECT_GT(lightest - darkest, 10);
}

}  // namespace

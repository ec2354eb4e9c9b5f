// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures compiled into the program: each loads from its resource path at the size the window,
// the icon and the printed worksheet are laid out for, and keeps the palette its use asks for.
// Every language has a printed heading of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include <QColor>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>

#include "language/ui_language.h"

namespace {

// The English heading first, then one for every language with a catalog.
QStringList HeadingPictures() {
    QStringList paths{":/heading.png"};
    for (const QString& language : tallimo::TranslatedLanguages()) {
        paths << ":/headings/heading_" + language + ".png";
    }
    return paths;
}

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
    };
    for (const auto& picture : cases) {
        SCOPED_TRACE(picture.path.toStdString());
        const QPixmap pixmap(picture.path);
        ASSERT_FALSE(pixmap.isNull());
        EXPECT_EQ(pixmap.size(), picture.size);
    }
    for (const QString& path : HeadingPictures()) {
        SCOPED_TRACE(path.toStdString());
        const QPixmap pixmap(path);
        ASSERT_FALSE(pixmap.isNull());
        EXPECT_EQ(pixmap.size(), QSize(197, 52));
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

TEST(AssetsTest, HeadingsAreDarkOnWhiteInSixteenGreys) {
    for (const QString& path : HeadingPictures()) {
        SCOPED_TRACE(path.toStdString());
        const QImage heading(path);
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
}

// The words fit inside a white margin and are not shrunk past reading at a glance (the ink,
// underline included, spans at least 17 of the 52 rows); no two languages share a picture.
TEST(AssetsTest, EachLanguagesHeadingHasItsOwnWordsInsideTheMargin) {
    constexpr int kMargin = 3;
    constexpr int kSmallestInkHeight = 17;
    QList<QImage> seen;
    for (const QString& path : HeadingPictures()) {
        SCOPED_TRACE(path.toStdString());
        const QImage heading = QImage(path).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(heading.isNull());
        int top = heading.height();
        int bottom = -1;
        for (int y = 0; y < heading.height(); ++y) {
            for (int x = 0; x < heading.width(); ++x) {
                if (qGray(heading.pixel(x, y)) == 255) {
                    continue;
                }
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                const bool inMargin = x < kMargin || x >= heading.width() - kMargin ||
                                      y < kMargin || y >= heading.height() - kMargin;
                EXPECT_FALSE(inMargin) << "ink at " << x << ", " << y;
            }
        }
        EXPECT_GE(bottom - top + 1, kSmallestInkHeight);
        EXPECT_FALSE(seen.contains(heading));
        seen << heading;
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

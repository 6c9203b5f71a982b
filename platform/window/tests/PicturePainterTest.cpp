#include "platform/window/PicturePainter.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>

namespace {

using namespace picture;

const QColor kInk(0, 0, 255);

int InkIn(const QImage& image, QRect area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) count += image.pixelColor(x, y) == kInk;
    return count;
}

}  // namespace

// The frame fills the area it is drawn into: the background covers the area
// only, and a shape in the frame's units lands scaled in the area.
TEST(PicturePainter, FrameIsScaledToTheArea) {
    Picture p;
    p.frame = {10, 20};
    p.background = Colour{255, 255, 0};
    p.smooth = false;
    p.add(Rectangle{{0, 0, 5, 10}, Pen{kBlue, 0}, kBlue});  // the upper left quarter
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::red);
    DrawPicture(painter, p, QRectF(20, 10, 40, 80));
    EXPECT_EQ(painter.pen().color(), QColor(Qt::red)) << "the painter's state is left as it was";
    painter.end();
    EXPECT_EQ(InkIn(image, QRect(20, 10, 20, 40)), 20 * 40);
    EXPECT_EQ(InkIn(image, QRect(41, 51, 19, 39)), 0);
    EXPECT_EQ(image.pixelColor(59, 89), QColor(255, 255, 0));
    EXPECT_EQ(image.pixelColor(61, 50), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(19, 50), QColor(Qt::white));
}

// A part is drawn moved, turned (clockwise on the screen) and scaled, and
// clipped to its clip rectangle in its own units.
TEST(PicturePainter, PartsAreMovedTurnedScaledAndClipped) {
    Picture p;
    p.frame = {100, 100};
    p.smooth = false;
    Part& turned = p.beginPart({50, 50}, 90, 2);
    turned.clip = Rect{0, 0, 10, 5};
    p.add(Rectangle{{0, 0, 10, 10}, Pen{kBlue, 0}, kBlue});
    const QImage image = RenderPicture(p, QSize(100, 100));
    // (0..10, 0..5) turned by 90° about (50, 50) and doubled: x from 40 to 50,
    // y from 50 to 70.
    EXPECT_EQ(InkIn(image, QRect(41, 51, 8, 18)), 8 * 18);
    EXPECT_EQ(InkIn(image, QRect(0, 0, 100, 50)), 0);
    EXPECT_EQ(InkIn(image, QRect(51, 0, 49, 100)), 0);
    EXPECT_EQ(InkIn(image, QRect(0, 71, 100, 29)), 0);
    EXPECT_EQ(InkIn(image, QRect(0, 0, 39, 100)), 0);
}

// The drawn pictures of the main window: the lipped Z lies as the section
// outline builds it (and as the section drawing and the report show it): the
// upper flange b1 to the left of the web, the lower flange b2 to the right,
// both lips leaning outwards from upright. The geometry tab shows the
// report's sketch, black; the other pictures draw the section in steel blue.

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPixmap>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <vector>

#include "input/window/MainWindowPictures.h"
#include "testing/ZedLie.h"
#include "testing/window/DrawnZedLie.h"
#include "testing/window/WidgetTesting.h"

namespace {

using widgettest::App;

// The section line is the only ink in the steel colour.
ZedLie LieOf(const QImage& image, int band) {
    const QColor steel(40, 60, 140);
    const int w = image.width(), h = image.height();
    std::vector<std::vector<bool>> ink(h, std::vector<bool>(w, false));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QColor c = image.pixelColor(x, y);
            ink[y][x] = std::abs(c.red() - steel.red()) + std::abs(c.green() - steel.green()) +
                            std::abs(c.blue() - steel.blue()) <=
                        60;
        }
    return LieOfSectionInk(ink, band);
}

TEST(MainWindowPictures, LippedZedLiesAsTheSectionOutline) {
    App();
    const ZedLie outline{-1, +1, true, true};
    for (bool equalRadii : {true, false})
        EXPECT_EQ(LieOfThickInk(SectionPicture(ShapeCode::LippedZ, equalRadii, QSize(330, 330)).toImage(), 2), outline)
            << "geometry tab, equal radii " << equalRadii;
    EXPECT_EQ(LieOf(ShapeSelectorImage(ShapeCode::LippedZ, QSize(120, 120)).toImage(), 3), outline) << "shape selector";
    for (bool throughFlange : {true, false})
        EXPECT_EQ(LieOf(SupportPicture(6, throughFlange, QSize(200, 200)).toImage(), 4), outline)
            << "support, through the flange " << throughFlange;
}

TEST(MainWindowPictures, EverySectionOfTheLoadPictureBearsOnTheSheeting) {
    App();
    // Close colours only: a steel edge blended with white comes near grey.
    auto near = [](QColor c, QColor target) {
        return std::abs(c.red() - target.red()) + std::abs(c.green() - target.green()) +
                   std::abs(c.blue() - target.blue()) <=
               12;
    };
    const QColor steel(40, 60, 140), sheeting(Qt::gray);
    for (int image : {1, 2, 3}) {
        const QImage picture = LoadPicture(image, QSize(330, 280)).toImage();
        bool touches = false;
        for (int y = 4; y < picture.height() - 4 && !touches; ++y)
            for (int x = 4; x < picture.width() - 4 && !touches; ++x) {
                if (!near(picture.pixelColor(x, y), steel)) continue;
                for (int dy = -4; dy <= 4 && !touches; ++dy)
                    for (int dx = -4; dx <= 4 && !touches; ++dx)
                        touches = near(picture.pixelColor(x + dx, y + dy), sheeting);
            }
        EXPECT_TRUE(touches) << "load picture " << image;
    }
}

}  // namespace

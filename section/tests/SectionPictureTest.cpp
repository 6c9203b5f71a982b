#include "section/SectionPicture.h"

#include <gtest/gtest.h>

#include "input/LoadPictures.h"
#include "input/MainWindowDrawings.h"
#include "input/ShapeSketch.h"
#include "section/SectionOutline.h"
#include "testing/ExampleDesigns.h"
#include "testing/OutlineLie.h"

namespace {

constexpr double kTolerance = 1e-6;

}  // namespace

TEST(SectionPicture, TallBoxLetsTheHeightGovernTheScale) {
    // 100 mm wide, 200 mm high in a square picture: y from y_lo - 30 to
    // y_hi + 30, x from 2.6·x_lo to 2.6·x_hi; both ranges span 260 mm.
    const SectionBox box{-40, 60, -100, 100};
    const SectionDrawingFrame f = SectionFrameFor(box, 2500, 2500);
    EXPECT_NEAR(f.yTop, 130, kTolerance);
    EXPECT_NEAR(f.yBottom, -130, kTolerance);
    EXPECT_NEAR(f.xLeft, -104, kTolerance);
    EXPECT_NEAR(f.xRight, 156, kTolerance);
}

TEST(SectionPicture, WideBoxLetsTheWidthGovernTheScale) {
    const SectionBox box{-150, 150, -20, 80};
    const SectionDrawingFrame f = SectionFrameFor(box, 2500, 2500);
    EXPECT_NEAR(f.xLeft, -195, kTolerance);
    EXPECT_NEAR(f.xRight, 195, kTolerance);
    // k = 1.3·300 = 390: y from 390·(-20)/100 to 390·80/100.
    EXPECT_NEAR(f.yBottom, -78, kTolerance);
    EXPECT_NEAR(f.yTop, 312, kTolerance);
}

TEST(SectionPicture, ScaleBarLength) {
    struct Case {
        double height;
        int length;
    };
    for (const Case& k : {Case{40, 50}, Case{100, 50}, Case{100.5, 100}, Case{1000, 100}, Case{1000.5, 1000}}) {
        EXPECT_EQ(ScaleBarLength(k.height), k.length) << k.height;
    }
}

// Every picture that draws a lipped Z draws the line of ShapeLine, which
// lies as the outline: the upper flange b1 left of the web, the lower flange
// b2 right, both lips leaning outwards, whatever the sizes of the picture.
TEST(SectionPicture, EveryDrawnZedLiesAsTheOutline) {
    const ZedLie outline = LieOfOutline(BuildSectionOutline(exampledesign::LippedZ(70, 62, 20, 20)));
    ASSERT_EQ(outline, (ZedLie{-1, +1, true, true}));
    EXPECT_EQ(LieOfZedLine(ShapeLine(SketchShape::LippedZed, ShapeSketchSizes(SketchShape::LippedZed))), outline)
        << "sketch";
    for (int number : {5, 6, 9, 10, 14, 15}) {
        const Picture load = LoadCasePicture(LoadPictureCaseOf(number));
        std::vector<picture::Point> line;
        for (const picture::Polyline& l : load.itemsOf<picture::Polyline>())
            if (l.bendRadius > 0) line = l.points;
        EXPECT_EQ(LieOfZedLine(line), outline) << "load picture " << number;
    }
    for (const Picture& window :
         {SelectorDrawing(SketchShape::LippedZed, {40, 40}), SupportDrawing(SketchShape::LippedZed, true, {190, 150}),
          LoadDirectionsDrawing(SketchShape::LippedZed, {330, 280})}) {
        const std::vector<picture::Polyline> lines = window.itemsOf<picture::Polyline>();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(LieOfZedLine(lines[0].points), outline);
    }
}

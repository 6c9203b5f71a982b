/*
 * Checks the scheme pictures: SchemePictureNumber picks a picture from the static scheme and the
 * brace count, and SchemePicture draws it. The drawing test rebuilds the expected geometry from
 * the frame, with 26 units of margin on each side and the rest split evenly among the spans. It
 * finds the beam by its lines and its brace ellipses lying at y 30.
 */
#include "checks/SchemePictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "input/DesignInput.h"

namespace {

using namespace picture;

constexpr double kBeamY = 30;
constexpr double kTolerance = 1e-9;

// Collects the lines lying exactly on the beam line; a pen width of 4 marks the heavy checked
// span, and any other width counts as light.
std::vector<Line> BeamLines(const Picture& p, bool heavy) {
    std::vector<Line> found;
    for (const Line& l : p.itemsOf<Line>())
        if (l.a.y == kBeamY && l.b.y == kBeamY && (l.pen.width == 4) == heavy) found.push_back(l);
    return found;
}

}  // namespace

TEST(SchemePictures, NumberBySchemeAndBraces) {
    struct Case {
        int scheme, braces, picture;
    };
    // Within one scheme each brace adds one to the picture number: scheme 100 gives 1 to 4, and
    // scheme 400 gives 13 to 16.
    const Case cases[] = {{100, 0, 1}, {100, 3, 4}, {200, 0, 5}, {200, 1, 6}, {300, 2, 11}, {400, 0, 13}, {400, 3, 16}};
    for (const auto& c : cases)
        EXPECT_EQ(SchemePictureNumber(c.scheme, c.braces), c.picture) << c.scheme << " " << c.braces;
}

// The checked span is drawn heavy and black on the beam line, the others
// light and dashed; its braces stand at equal spacing on it, and its length
// L is dimensioned under it.
TEST(SchemePictures, ShowTheCheckedSpanItsBracesAndItsLength) {
    struct Case {
        int number;
        int spans, checked, braces;
    };
    const Case cases[] = {{1, 1, 0, 0},  {4, 1, 0, 3},  {5, 2, 0, 0}, {10, 3, 0, 1},
                          {14, 3, 1, 1}, {16, 3, 1, 3}, {99, 1, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        const Picture p = SchemePicture(c.number);
        // For example, with three spans each is (width - 52) / 3, and when span 1 is checked it
        // starts at 26 + span.
        const double span = (kSchemePictureFrame.width - 2 * 26) / c.spans;
        const double a = 26 + c.checked * span, b = a + span;
        const std::vector<Line> heavy = BeamLines(p, true);
        ASSERT_EQ(heavy.size(), 1u);
        EXPECT_NEAR(heavy[0].a.x, a, kTolerance);
        EXPECT_NEAR(heavy[0].b.x, b, kTolerance);
        EXPECT_EQ(heavy[0].pen.colour, kBlack);
        const std::vector<Line> light = BeamLines(p, false);
        EXPECT_EQ(light.size(), std::size_t(c.spans - 1));
        for (const Line& l : light) EXPECT_EQ(l.pen.stroke, Stroke::Dash);

        std::vector<double> braces;
        for (const Ellipse& e : p.itemsOf<Ellipse>())
            if (e.centre.y == kBeamY) braces.push_back(e.centre.x);
        ASSERT_EQ(braces.size(), std::size_t(c.braces));
        // The braces split the span into braces + 1 equal parts, so three braces sit at a +
        // span/4, a + span/2 and a + 3·span/4.
        for (int k = 1; k <= c.braces; ++k) EXPECT_NEAR(braces[k - 1], a + span * k / (c.braces + 1), kTolerance);

        const std::optional<Text> length = p.label("L");
        ASSERT_TRUE(length);
        // The L label must be centred on the checked span, and its top must lie past the beam
        // line.
        EXPECT_NEAR(length->box.left + length->box.width / 2, (a + b) / 2, kTolerance);
        EXPECT_GT(length->box.top, kBeamY);
    }
}

#include "platform/Picture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace picture;

constexpr double kTolerance = 1e-12;

void ExpectNear(Point actual, Point expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
}

}  // namespace

// A placed picture keeps its proportions: scaled evenly to the tighter side
// of the box and centred along the other, each of its parts moved and scaled
// with it; its background stays out.
TEST(Picture, PlaceFitsAndCentresEveryPart) {
    Picture part;
    part.frame = {100, 50};
    part.add(Line{{0, 0}, {100, 50}, Pen{}});
    part.beginPart({10, 20}, 0, 0.5).clip = Rect{0, 0, 4, 4};
    part.add(Dot{{1, 1}, Pen{}});
    struct Case {
        Rect box;
        double scale;
        Point corner;
    };
    for (const Case& c : {Case{{10, 20, 200, 200}, 2, {10, 70}}, Case{{0, 0, 50, 100}, 0.5, {0, 37.5}},
                          Case{{5, 5, 400, 50}, 1, {155, 5}}}) {
        Picture into;
        into.frame = {500, 500};
        Place(into, part, c.box);
        ASSERT_EQ(into.parts.size(), 2u);
        ExpectNear(into.parts[0].origin, c.corner);
        EXPECT_NEAR(into.parts[0].scale, c.scale, kTolerance);
        ExpectNear(into.parts[1].origin, c.corner + Point{10, 20} * c.scale);
        EXPECT_NEAR(into.parts[1].scale, 0.5 * c.scale, kTolerance);
        EXPECT_EQ(into.parts[1].clip, (Rect{0, 0, 4, 4}));
        EXPECT_EQ(into.background, std::optional<Colour>(kWhite));
    }
}

// An arrow's head ends at its point with the given length and spread; the
// shaft stops where the head begins. Ticks of a dimension stand across it.
TEST(Picture, ArrowAndDimensionGeometry) {
    Picture p;
    AddArrow(p, {0, 0}, {30, 40}, Pen{kBlue, 2}, 10, 0.5);  // along (0.6, 0.8)
    const auto lines = p.itemsOf<Line>();
    const auto heads = p.itemsOf<Polygon>();
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(heads.size(), 1u);
    ExpectNear(lines[0].b, {24, 32});
    EXPECT_EQ(lines[0].pen.width, 2);
    ExpectNear(heads[0].points[0], {30, 40});
    ExpectNear(heads[0].points[1], {24 - 4, 32 + 3});
    ExpectNear(heads[0].points[2], {24 + 4, 32 - 3});
    EXPECT_EQ(heads[0].fill, std::optional<Colour>(kBlue));
    EXPECT_EQ(heads[0].pen.width, 1);

    Picture d;
    AddTickDimension(d, {10, 10}, {10, 50}, kBlack, 4);
    const auto parts = d.itemsOf<Line>();
    ASSERT_EQ(parts.size(), 3u);
    for (const Line& tick : {parts[1], parts[2]}) {
        EXPECT_NEAR(std::fabs(tick.a.x - tick.b.x), 8, kTolerance);
        EXPECT_NEAR(tick.a.y, tick.b.y, kTolerance);
    }
    EXPECT_NEAR(parts[1].a.y, 10, kTolerance);
    EXPECT_NEAR(parts[2].a.y, 50, kTolerance);
}

#include "input/LoadPictures.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "input/ShapeLine.h"

namespace {

using namespace picture;
using Section = LoadPictureSection;
using Suction = LoadPictureSuction;

const Colour kSuctionColour{0, 64, 144};
const Colour kCleatColour{200, 200, 200};
constexpr double kUpperFlange = 72, kLowerFlange = 170;

// The filled arrow head of that colour, if the picture has one.
std::optional<Polygon> ArrowHead(const Picture& p, Colour colour) {
    for (const Polygon& g : p.itemsOf<Polygon>())
        if (g.fill == colour && g.points.size() == 3) return g;
    return std::nullopt;
}

// +1 when the head points down (its tip below its base), -1 up.
int Pointing(const Polygon& head) { return head.points[0].y > head.points[1].y ? 1 : -1; }

const Polyline& SectionLine(const Picture& p) {
    static const Polyline none;
    for (const auto& part : p.parts)
        for (const auto& item : part.items)
            if (const auto* l = std::get_if<Polyline>(&item); l && l->bendRadius > 0) return *l;
    return none;
}

}  // namespace

TEST(LoadPictures, NumberByShapeSuctionAndSupport) {
    struct Case {
        int shape;
        Real suction;
        int supportType;  // 0 through the flange, 1 through the web
        int picture;
    };
    const Case cases[] = {
        {6, 0.0f, 1, 11},  {6, 0.05f, 1, 1},  {6, -0.05f, 1, 2}, {6, 0.049f, 1, 11}, {6, -0.049f, 1, 11},
        {6, 0.0f, 0, 12},  {6, 0.8f, 0, 7},   {6, -0.8f, 0, 8},  {7, 0.05f, 1, 1},   {7, -1.0f, 0, 8},
        {8, 0.0f, 1, 13},  {8, 0.05f, 1, 3},  {8, -0.05f, 1, 4}, {8, 0.5f, 0, 3},    {10, 0.0f, 1, 14},
        {10, 0.05f, 1, 5}, {10, -0.5f, 1, 6}, {10, 0.0f, 0, 15}, {10, 0.5f, 0, 9},   {10, -0.5f, 0, 10},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LoadPictureNumber(ShapeOfNumber(static_cast<std::int16_t>(c.shape)), c.suction, c.supportType),
                  c.picture)
            << "shape " << c.shape << " q_ss " << c.suction << " support " << c.supportType;
}

// Each of the fifteen pictures shows what its number stands for: the
// section of its shape, the gravity load down onto the upper flange, the
// suction up or down there (or none), and the support: a cleat bolted to the
// web on its side clear of the lower flange, or the lower flange bearing on
// the rafter.
TEST(LoadPictures, EachPictureShowsItsSectionLoadsAndSupport) {
    const struct {
        int number;
        LoadPictureCase shows;
    } cases[] = {{1, {Section::Channel, Suction::Uplift, false}}, {2, {Section::Channel, Suction::Pressure, false}},
                 {3, {Section::Sigma, Suction::Uplift, false}},   {4, {Section::Sigma, Suction::Pressure, false}},
                 {5, {Section::Zed, Suction::Uplift, false}},     {6, {Section::Zed, Suction::Pressure, false}},
                 {7, {Section::Channel, Suction::Uplift, true}},  {8, {Section::Channel, Suction::Pressure, true}},
                 {9, {Section::Zed, Suction::Uplift, true}},      {10, {Section::Zed, Suction::Pressure, true}},
                 {11, {Section::Channel, Suction::None, false}},  {12, {Section::Channel, Suction::None, true}},
                 {13, {Section::Sigma, Suction::None, false}},    {14, {Section::Zed, Suction::None, false}},
                 {15, {Section::Zed, Suction::None, true}},       {0, {Section::Channel, Suction::Uplift, false}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        ASSERT_EQ(LoadPictureCaseOf(c.number), c.shows);
        const Picture p = LoadCasePicture(c.shows);
        const std::vector<Point>& line = SectionLine(p).points;
        const std::size_t corners = c.shows.section == Section::Sigma ? 10 : 6;
        ASSERT_EQ(line.size(), corners);
        const double web = line[2].x, upperTip = line[1].x, lowerTip = line[corners - 2].x;
        EXPECT_EQ(line[2].y, kUpperFlange);
        EXPECT_EQ(line[corners - 3].y, kLowerFlange);
        const double upperLeft = std::min(web, upperTip), upperRight = std::max(web, upperTip);

        const std::optional<Polygon> gravity = ArrowHead(p, kBlack);
        ASSERT_TRUE(gravity);
        EXPECT_EQ(Pointing(*gravity), 1);
        EXPECT_LT(gravity->points[0].y, kUpperFlange);
        EXPECT_GT(gravity->points[0].x, upperLeft);
        EXPECT_LT(gravity->points[0].x, upperRight);
        ASSERT_TRUE(p.label("q", "gr"));
        // The English report names the gravity load q_g: its picture too.
        EXPECT_TRUE(LoadCasePicture(c.shows, "g").label("q", "g"));
        EXPECT_FALSE(LoadCasePicture(c.shows, "g").label("q", "gr"));

        const std::optional<Polygon> suction = ArrowHead(p, kSuctionColour);
        EXPECT_EQ(suction.has_value(), c.shows.suction != Suction::None);
        EXPECT_EQ(p.label("q", "ss").has_value(), c.shows.suction != Suction::None);
        if (suction) {
            EXPECT_EQ(Pointing(*suction), c.shows.suction == Suction::Uplift ? -1 : 1);
            EXPECT_GT(suction->points[0].x, upperLeft);
            EXPECT_LT(suction->points[0].x, upperRight);
        }

        bool bearing = false;  // a line down from the middle of the lower flange
        for (const Line& l : p.itemsOf<Line>())
            bearing |= l.a.x == (web + lowerTip) / 2 && l.b.x == l.a.x && l.a.y < kLowerFlange && l.b.y > kLowerFlange;
        EXPECT_EQ(bearing, c.shows.throughFlange);
        std::vector<Rectangle> cleats;
        for (const Rectangle& r : p.itemsOf<Rectangle>())
            if (r.fill == kCleatColour) cleats.push_back(r);
        ASSERT_EQ(cleats.size(), c.shows.throughFlange ? 0u : 1u);
        if (!cleats.empty()) {
            const Rect& cleat = cleats[0].rect;
            const bool lowerFlangeRight = lowerTip > web;
            EXPECT_NEAR(lowerFlangeRight ? web - cleat.right() : cleat.left - web, 2.5, 1e-9);
            EXPECT_LT(cleat.top, kLowerFlange);
        }
    }
}

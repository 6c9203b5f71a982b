#include "input/ShapeSketch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace picture;

constexpr double kTolerance = 1e-9;

// An arrow of the sketch: its shaft's start and the tip of its head (the
// painter's arrows are a shaft line followed by a three-cornered head).
struct Arrow {
    Point from, tip;
};

std::vector<Arrow> ArrowsOf(const Picture& p) {
    std::vector<Arrow> arrows;
    const std::vector<Item>& items = p.parts.at(0).items;
    for (std::size_t i = 1; i < items.size(); ++i) {
        const auto* shaft = std::get_if<Line>(&items[i - 1]);
        const auto* head = std::get_if<Polygon>(&items[i]);
        if (shaft && head && head->points.size() == 3) arrows.push_back({shaft->a, head->points[0]});
    }
    return arrows;
}

Point CentreOf(const Text& t) { return {t.box.left + t.box.width / 2, t.box.top + t.box.height / 2}; }
double Distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The ends of the dimension line nearest to the label: two arrows drawn out
// from one middle.
std::pair<Point, Point> DimensionOf(const Picture& p, const std::string& label) {
    const Point centre = CentreOf(*p.label(label));
    const std::vector<Arrow> arrows = ArrowsOf(p);
    std::pair<Point, Point> best;
    double bestDistance = 1e9;
    for (std::size_t i = 0; i + 1 < arrows.size(); ++i)
        if (arrows[i].from == arrows[i + 1].from && Distance(arrows[i].from, centre) < bestDistance) {
            bestDistance = Distance(arrows[i].from, centre);
            best = {arrows[i].tip, arrows[i + 1].tip};
        }
    return best;
}

// What a dimension measures: the corners i and j of the section line, across
// (x) or up (y).
struct Measure {
    char axis;
    int from, to;
};

}  // namespace

// Every dimension name of the sketch stands at the dimension line that spans
// the part of the section it names (the corners of the section line counted
// from the free edge of the upper lip).
TEST(ShapeSketch, EveryDimensionSpansWhatItNames) {
    const std::map<SketchShape, std::map<std::string, Measure>> names = {
        {SketchShape::LippedChannel, {{"h", {'y', 2, 3}}, {"b", {'x', 2, 1}}, {"c", {'y', 1, 0}}}},
        {SketchShape::ReturnLipChannel,
         {{"h", {'y', 3, 4}}, {"b", {'x', 3, 2}}, {"D", {'y', 2, 1}}, {"dy", {'x', 0, 1}}}},
        {SketchShape::Sigma,
         {{"h", {'y', 2, 7}},
          {"b", {'x', 2, 1}},
          {"c", {'y', 1, 0}},
          {"D", {'y', 2, 3}},
          {"E", {'y', 4, 5}},
          {"F", {'x', 3, 4}}}},
        {SketchShape::LippedZed, {{"h", {'y', 2, 3}}, {"b1", {'x', 1, 2}}, {"b2", {'x', 3, 4}}}},
    };
    for (const auto& [shape, measures] : names) {
        const Picture sketch = ShapeSketch(shape, true);
        const std::vector<Point> line = ShapeLine(shape, ShapeSketchSizes(shape));
        for (const auto& [label, m] : measures) {
            SCOPED_TRACE(label);
            ASSERT_TRUE(sketch.label(label));
            const auto [a, b] = DimensionOf(sketch, label);
            const auto along = [&](Point p) { return m.axis == 'x' ? p.x : p.y; };
            EXPECT_NEAR(std::min(along(a), along(b)), std::min(along(line[m.from]), along(line[m.to])), kTolerance);
            EXPECT_NEAR(std::max(along(a), along(b)), std::max(along(line[m.from]), along(line[m.to])), kTolerance);
        }
    }
}

// One radius r when all bends are alike, else also r1.. at the bends with
// radii of their own, as many as the geometry tab has boxes for; every
// radius name points at a bend of the line.
TEST(ShapeSketch, RadiusNamesPointAtBends) {
    const std::map<SketchShape, int> ownRadii = {{SketchShape::LippedChannel, 1},
                                                 {SketchShape::ReturnLipChannel, 2},
                                                 {SketchShape::Sigma, 3},
                                                 {SketchShape::LippedZed, 1}};
    for (const auto& [shape, count] : ownRadii) {
        const std::vector<Point> line = ShapeLine(shape, ShapeSketchSizes(shape));
        for (bool equal : {true, false}) {
            const Picture sketch = ShapeSketch(shape, equal);
            std::vector<std::string> names = {"r"};
            for (int i = 1; i <= 3; ++i) {
                const std::string name = "r" + std::to_string(i);
                EXPECT_EQ(sketch.label(name).has_value(), !equal && i <= count) << name;
                if (sketch.label(name)) names.push_back(name);
            }
            for (const std::string& name : names) {
                SCOPED_TRACE(name);
                ASSERT_TRUE(sketch.label(name));
                const Point centre = CentreOf(*sketch.label(name));
                const Arrow* leader = nullptr;
                for (const Arrow& arrow : ArrowsOf(sketch))
                    if (std::fabs(Distance(arrow.from, centre) - 8) < kTolerance) leader = &arrow;
                ASSERT_TRUE(leader);
                double nearestBend = 1e9;
                for (std::size_t i = 1; i + 1 < line.size(); ++i)
                    nearestBend = std::min(nearestBend, Distance(leader->tip, line[i]));
                EXPECT_LT(nearestBend, 6);
            }
        }
    }
}

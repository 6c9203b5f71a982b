/*
 * Tests BuildSectionOutline and its arc helpers on every shape and on a range of corner radii. A
 * parameterised suite checks that each arc joins the straight walls around it in direction and in
 * position. It uses the exact circle for the arc's start and its chords for the arc's end. Other
 * tests fix the wall kinds of each shape, the roles the shape table names, how radii follow the
 * equal-radii flag, mirrored and degenerate geometry, chord counts and lengths, forward and
 * backward chord order, and the trace format. Outlines here are not shifted to the centroid.
 */
#include "section/SectionOutline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "input/ShapeTraits.h"
#include "platform/DesignConstants.h"
#include "section/tests/SectionTestInputs.h"

namespace {

// Single-precision coordinates of about 100 mm after a few dozen chords.
constexpr Real kPointTolerance = 1e-3f;
constexpr double kHalfPi = std::numbers::pi / 2;
constexpr double kTwoPi = 2 * std::numbers::pi;

// Angles stored as accumulated values: compare them modulo 2π.
double AngleGap(double a, double b) {
    // fmod folds the absolute difference into [0, 2π), and the smaller of that and 2π minus it is
    // the distance round the circle. For example, 0.1 and 2π - 0.1 come out 0.2 apart.
    double gap = std::fmod(std::fabs(a - b), kTwoPi);
    return std::min(gap, kTwoPi - gap);
}

// The exact point of an arc where its direction is psi.
OutlinePoint ExactArcPoint(const OutlineWall& arc, double psi) {
    // For a counter-clockwise arc (phi ≥ 0) the centre lies left of direction psi, so the point is
    // centre + R·(sin psi, -cos psi); a clockwise arc flips both signs. With centre (0, -10), R =
    // 10 and psi = π this gives (0, 0).
    const double R = arc.radius();
    if (arc.phi() >= 0)
        return {static_cast<Real>(arc.xc() + R * std::sin(psi)), static_cast<Real>(arc.yc() - R * std::cos(psi))};
    return {static_cast<Real>(arc.xc() - R * std::sin(psi)), static_cast<Real>(arc.yc() + R * std::cos(psi))};
}

// The name serves both as the gtest instance name and as the printed form of the parameter.
struct ChainCase {
    std::string name;
    DesignInput input;
};

// Turns off equal radii so that main corners use r and the other corner kinds use r1, r2 and r3;
// radii[0] is left untouched.
DesignInput WithRadii(DesignInput in, Real r, Real r1, Real r2, Real r3) {
    in.innerRadius = r;
    in.allRadiiEqual = 0;
    in.radii[1] = r1;
    in.radii[2] = r2;
    in.radii[3] = r3;
    return in;
}

// One inner radius for every corner, with the flag on; radii[] keeps whatever the input had.
DesignInput WithEqualRadii(DesignInput in, Real r) {
    in.innerRadius = r;
    in.allRadiiEqual = 1;
    return in;
}

// Eight shapes times five radius settings give 40 cases, among them sharp corners, a square return
// lip and Z lips at 0, 15 and 40. Each name joins the shape number and bend angle to the radius
// setting.
std::vector<ChainCase> ChainCases() {
    std::vector<ChainCase> cases;
    const DesignInput shapes[] = {
        LippedChannelInput(), DoubleLipChannelInput(0), DoubleLipChannelInput(20), DoubleLipChannelInput(45),
        SigmaInput(),         LippedZInput(70, 62, 0),  LippedZInput(70, 62, 15),  LippedZInput(60, 75, 40)};
    for (const DesignInput& shape : shapes) {
        const std::string base = "shape" + std::to_string(ShapeNumber(shape.shapeCode)) + "_alpha" +
                                 std::to_string(static_cast<int>(shape.bendAngle));
        cases.push_back({base + "_sharp", WithEqualRadii(shape, 0)});
        cases.push_back({base + "_r3", WithEqualRadii(shape, 3)});
        cases.push_back({base + "_r8", WithEqualRadii(shape, 8)});
        cases.push_back({base + "_separate_small", WithRadii(shape, 2, 1, 3, 2)});
        // Radii that differ from the main radius and from one another, including one of 0.5, so
        // each corner kind is built with its own radius.
        cases.push_back({base + "_separate_large", WithRadii(shape, 5, 6, 0.5f, 7)});
    }
    return cases;
}

// Lets gtest print a failing parameter by its name instead of its bytes.
void PrintTo(const ChainCase& c, std::ostream* out) { *out << c.name; }

class OutlineChain : public testing::TestWithParam<ChainCase> {};

// Every arc must start where the wall before it ends, turn from that wall's
// direction to the next wall's direction, and (replaced by its chords) end
// where the next wall starts. Straight walls must run along their stored
// direction. This checks the wall tables against themselves for every shape.
TEST_P(OutlineChain, arcs_join_their_neighbours_and_walls_follow_their_directions) {
    const SectionOutline outline = BuildSectionOutline(GetParam().input);
    ASSERT_GT(outline.wallCount, 0);
    // Both end walls are straight, so every arc has a neighbour on each side and w - 1 and w + 1
    // stay inside the table.
    EXPECT_FALSE(outline.walls[1].isArc());
    EXPECT_FALSE(outline.walls[outline.wallCount].isArc());
    for (int w = 1; w <= outline.wallCount; ++w) {
        SCOPED_TRACE("wall " + std::to_string(w));
        const OutlineWall& wall = outline.walls[w];
        if (!wall.isArc()) {
            const double dx = wall.x2() - wall.x1(), dy = wall.y2() - wall.y1();
            const double length = std::hypot(dx, dy);
            // Along theta or (a lip shorter than its corner) against it.
            if (length > 1e-3) {
                const double along = (dx * std::cos(wall.theta()) + dy * std::sin(wall.theta())) / length;
                // The sloping sigma stiffener walls reach the middle part at
                // x = F while their stored slope uses F - t: a few degrees off.
                const bool slopingStiffener = outline.shapeCode == ShapeCode::Sigma && wall.stiffenerRole == 2;
                EXPECT_NEAR(std::fabs(along), 1.0, slopingStiffener ? 3e-3 : 1e-6);
            }
            continue;
        }
        const OutlineWall& before = outline.walls[w - 1];
        const OutlineWall& after = outline.walls[w + 1];
        ASSERT_FALSE(before.isArc());
        ASSERT_FALSE(after.isArc());
        // The arc starts in the direction of the wall before it and, after turning by phi, must
        // point like the wall after it. AngleGap ignores any whole turns that an accumulated theta
        // carries.
        EXPECT_LT(AngleGap(wall.theta0(), before.theta()), 1e-6);
        EXPECT_LT(AngleGap(wall.theta0() + wall.phi(), after.theta()), 1e-6);
        // The start is compared on the exact circle, while the end is compared through the chords
        // walked from this wall's WallStart, as the comment above the test requires.
        const OutlinePoint exactStart = ExactArcPoint(wall, wall.theta0());
        EXPECT_NEAR(exactStart.x, before.x2(), kPointTolerance);
        EXPECT_NEAR(exactStart.y, before.y2(), kPointTolerance);
        const OutlinePoint chordEnd = ArcChordsEnd(wall, WallStart(outline, w));
        EXPECT_NEAR(chordEnd.x, after.x1(), kPointTolerance);
        EXPECT_NEAR(chordEnd.y, after.y1(), kPointTolerance);
    }
}

// Each instance is named after its case, so case names must be valid gtest names.
INSTANTIATE_TEST_SUITE_P(section_outline, OutlineChain, testing::ValuesIn(ChainCases()),
                         [](const testing::TestParamInfo<ChainCase>& info) { return info.param.name; });

TEST(section_outline, wall_counts_and_kinds_per_shape) {
    struct Row {
        DesignInput input;
        const char* kinds;  // S straight, M main corner, L lip corner, E extra bend
    };
    const Row rows[] = {
        {LippedChannelInput(), "SLSMSMSLS"},
        {DoubleLipChannelInput(), "SESLSMSMSLSES"},
        {SigmaInput(), "SLSMSESESESESMSLS"},
        {LippedZInput(), "SLSMSMSLS"},
    };
    for (const Row& row : rows) {
        const SectionOutline outline = BuildSectionOutline(row.input);
        std::string kinds;
        // "SMLE" is indexed by the kind's integer value, which relies on the four kinds being the
        // enumerators 0 to 3 in that order.
        for (int w = 1; w <= outline.wallCount; ++w) kinds += "SMLE"[static_cast<int>(outline.walls[w].kind)];
        EXPECT_EQ(kinds, row.kinds) << "shape " << row.input.shapeCode;
        // The builder adds no extension walls, so the extended count equals the wall count.
        EXPECT_EQ(outline.wallCountExtended, outline.wallCount);
    }
    DesignInput unknown = LippedChannelInput();
    // Shape number 9 has no outline, and the builder returns an outline with no walls.
    unknown.shapeCode = ShapeOfNumber(9);
    EXPECT_EQ(BuildSectionOutline(unknown).wallCount, 0);
}

// The shape table names the walls by their role; the outline must have built
// each of them with that role: lips as edge stiffeners of their flange, the
// flanges and the web as their plane elements, the sigma's V as web
// stiffener round the web's middle part.
TEST(section_outline, shape_table_names_the_walls_the_outline_builds) {
    for (const DesignInput& input : {LippedChannelInput(), DoubleLipChannelInput(20), SigmaInput(), LippedZInput()}) {
        SCOPED_TRACE("shape " + std::to_string(ShapeNumber(input.shapeCode)));
        const ShapeTraits* s = FindShapeTraits(input.shapeCode);
        ASSERT_NE(s, nullptr);
        const SectionOutline o = BuildSectionOutline(input);
        ASSERT_EQ(o.wallCount, s->wallCount);
        // straight also rejects wall numbers out of range, so a zero or oversized table entry
        // fails the ASSERT instead of reading past the walls.
        const auto straight = [&](int w) { return w >= 1 && w <= o.wallCount && !o.walls[w].isArc(); };
        // Upper lips stiffen element 1 and lower lips element 3. Only the double-lip channel has
        // return lips; elsewhere they are zero and skipped.
        for (const auto& [lip, element] :
             {std::pair{s->upperLip, 1}, {s->lowerLip, 3}, {s->upperReturnLip, 1}, {s->lowerReturnLip, 3}}) {
            if (lip == 0) continue;
            SCOPED_TRACE("lip wall " + std::to_string(lip));
            ASSERT_TRUE(straight(lip));
            EXPECT_EQ(o.walls[lip].stiffenerRole, 1);
            EXPECT_EQ(o.walls[lip].stiffenedElement, element);
        }
        EXPECT_EQ(s->hasReturnLips(), input.shapeCode == ShapeCode::DoubleLipChannel);
        // Flanges are plane elements 1 and 3 of class 2, the class the plane-element tests expect
        // of flanges.
        for (const auto& [flange, element] : {std::pair{s->upperFlange, 1}, {s->lowerFlange, 3}}) {
            SCOPED_TRACE("flange wall " + std::to_string(flange));
            ASSERT_TRUE(straight(flange));
            EXPECT_EQ(o.walls[flange].plateElement, element);
            EXPECT_EQ(o.walls[flange].elementClass, 2);
        }
        // The web's first, middle and last walls all belong to element 2 of class 3.
        for (int w : {s->web.first, s->webMiddle(), s->web.last}) {
            SCOPED_TRACE("web wall " + std::to_string(w));
            ASSERT_TRUE(straight(w));
            EXPECT_EQ(o.walls[w].plateElement, 2);
            EXPECT_EQ(o.walls[w].elementClass, 3);
        }
        int stiffenerWalls = 0;
        for (int w = 1; w <= o.wallCount; ++w) {
            if (o.walls[w].stiffenerRole != 2) continue;
            ++stiffenerWalls;
            EXPECT_TRUE(s->webStiffener.contains(w)) << "wall " << w;
            EXPECT_NE(w, s->webMiddle());
        }
        // The role-2 walls must number last - first: the inclusive stiffener range less its middle
        // wall, which keeps its web role. Shapes without a stiffener have none.
        EXPECT_EQ(stiffenerWalls, s->hasWebStiffener() ? s->webStiffener.last - s->webStiffener.first : 0);
    }
}

TEST(section_outline, radii_follow_the_equal_radii_flag) {
    DesignInput in = WithRadii(SigmaInput(), 3, 1, 4, 6);
    in.thickness = 2;
    const SectionOutline separate = BuildSectionOutline(in);
    EXPECT_FLOAT_EQ(separate.walls[4].radius(), 4.0f);  // main corner: t/2 + r
    EXPECT_FLOAT_EQ(separate.walls[2].radius(), 2.0f);  // lip corner: t/2 + r1
    EXPECT_FLOAT_EQ(separate.walls[6].radius(), 5.0f);  // stiffener bend at the web: t/2 + r2
    EXPECT_FLOAT_EQ(separate.walls[8].radius(), 7.0f);  // stiffener bend at the middle part: t/2 + r3

    in.allRadiiEqual = 1;
    const SectionOutline equal = BuildSectionOutline(in);
    // With the flag on, every corner and bend takes t/2 + r = 4, and r1 to r3 are ignored.
    for (int w : {2, 4, 6, 8, 10, 12, 14, 16}) EXPECT_FLOAT_EQ(equal.walls[w].radius(), 4.0f) << "wall " << w;
}

// With equal flanges and square lips the Z is the lipped channel with its
// upper flange, corner and lip mirrored to negative x.
TEST(section_outline, z_with_equal_flanges_and_square_lips_mirrors_the_lipped_channel) {
    const SectionOutline channel = BuildSectionOutline(LippedChannelInput());
    const SectionOutline z = BuildSectionOutline(LippedZInput(70, 70, 0));
    for (int w : {1, 3, 5, 7, 9}) {
        SCOPED_TRACE("wall " + std::to_string(w));
        // The lip and upper flange change the sign of x, while the web and the lower flange and
        // lip keep it.
        const Real mirror = w <= 3 ? -1.0f : 1.0f;
        EXPECT_NEAR(z.walls[w].x1(), mirror * channel.walls[w].x1(), kPointTolerance);
        EXPECT_NEAR(z.walls[w].x2(), mirror * channel.walls[w].x2(), kPointTolerance);
        EXPECT_NEAR(z.walls[w].y1(), channel.walls[w].y1(), kPointTolerance);
        EXPECT_NEAR(z.walls[w].y2(), channel.walls[w].y2(), kPointTolerance);
    }
    // Mirroring reverses the turn of the upper lip corner and of the upper main corner.
    for (int w : {2, 4}) EXPECT_FLOAT_EQ(z.walls[w].phi(), -channel.walls[w].phi());
    // Both stored flange widths come out equal, at 68.
    EXPECT_FLOAT_EQ(z.flangeWidth1, 68.0f);
    EXPECT_FLOAT_EQ(z.flangeWidth2, 68.0f);
}

TEST(section_outline, square_return_lip_is_horizontal) {
    DesignInput in = DoubleLipChannelInput(0);
    const SectionOutline o = BuildSectionOutline(in);
    // p is the return lip's centreline length; its straight part is shorter than p by the corner
    // radius R2.
    const Real p = in.dimC - in.thickness / 2;
    EXPECT_NEAR(o.walls[1].y1(), o.walls[1].y2(), kPointTolerance);
    EXPECT_NEAR(o.walls[1].x2() - o.walls[1].x1(), p - o.R2, kPointTolerance);
    EXPECT_NEAR(o.walls[13].y1(), o.walls[13].y2(), kPointTolerance);
}

// Making dF equal to the thickness flattens the stiffener. beta and the opening of each of its
// four bends become zero, yet each bend still yields the minimum three chords, all of zero length.
TEST(section_outline, sigma_with_flat_stiffener_has_bends_of_zero_opening) {
    DesignInput in = SigmaInput();
    in.dimF = in.thickness;
    const SectionOutline o = BuildSectionOutline(in);
    EXPECT_FLOAT_EQ(o.beta, 0.0f);
    for (int w : {6, 8, 10, 12}) {
        SCOPED_TRACE("wall " + std::to_string(w));
        EXPECT_FLOAT_EQ(o.walls[w].phi(), 0.0f);
        const ArcChords chords = ArcChords::Forwards(o.walls[w], WallStart(o, w));
        EXPECT_EQ(chords.count(), 3);
        for (const ArcChord& c : chords) EXPECT_FLOAT_EQ(c.length, 0.0f);
    }
}

TEST(section_outline, arc_chord_count_is_one_per_four_degrees_and_at_least_three) {
    struct Row {
        Real phi;
        int chords;
    };
    const Row rows[] = {{kPi / 2, 22}, {-kPi / 2, 22}, {0.0f, 3}, {0.1f, 3}, {0.3f, 4}, {kPi, 45}};
    for (const Row& row : rows) EXPECT_EQ(ArcChordCount(row.phi), row.chords) << "phi " << row.phi;
    EXPECT_EQ(ArcChordCount(std::nanf("")), 3);
    EXPECT_EQ(ArcChordCount(1e30f), 100000);
}

TEST(section_outline, quarter_circle_chords_are_equal_and_shorter_than_the_arc) {
    OutlineWall arc;
    arc.kind = WallKind::MainCorner;
    // Starting at the origin heading towards -x about centre (0, -10), a counter-clockwise quarter
    // turn ends at (-10, -10).
    arc.theta0() = kPi;
    arc.phi() = kPi / 2;
    arc.radius() = 10;
    arc.xc() = 0;
    arc.yc() = -10;
    Real total = 0;
    int expectedIndex = 1;
    for (const ArcChord& c : ArcChords::Forwards(arc, {0, 0})) {
        EXPECT_EQ(c.index, expectedIndex++);
        EXPECT_NEAR(std::hypot(c.x2 - c.x1, c.y2 - c.y1), c.length, 1e-5f);
        // Each of the 22 chords spans π/44, so its length is 2R·sin(π/88).
        EXPECT_NEAR(c.length, 2 * 10 * std::sin(kHalfPi / 44), 1e-5f);
        total += c.length;
    }
    // The chords total just under the arc length 10·π/2, within 0.1 %.
    EXPECT_LT(total, 10 * kHalfPi);
    EXPECT_GT(total, 10 * kHalfPi * 0.999);
    const OutlinePoint end = ArcChordsEnd(arc, {0, 0});
    EXPECT_NEAR(end.x, -10, kPointTolerance);
    EXPECT_NEAR(end.y, -10, kPointTolerance);
}

// Taken from the far end, the chords are the same chords in reverse order.
TEST(section_outline, backward_chords_retrace_the_forward_chords) {
    const SectionOutline o = BuildSectionOutline(LippedZInput(70, 62, 20));
    for (int w : {2, 4, 6, 8}) {
        SCOPED_TRACE("wall " + std::to_string(w));
        std::vector<ArcChord> forwards;
        for (const ArcChord& c : ArcChords::Forwards(o.walls[w], WallStart(o, w))) forwards.push_back(c);
        // The backward walk starts where the forward chords end.
        const OutlinePoint farEnd = {forwards.back().x2, forwards.back().y2};
        std::size_t k = forwards.size();
        // The chords come out in reverse order but keep their forward index, ends and direction,
        // so k counts down through forwards.
        for (const ArcChord& c : ArcChords::Backwards(o.walls[w], farEnd)) {
            ASSERT_GT(k, 0u);
            const ArcChord& f = forwards[--k];
            EXPECT_EQ(c.index, f.index);
            EXPECT_NEAR(c.x1, f.x1, kPointTolerance);
            EXPECT_NEAR(c.y1, f.y1, kPointTolerance);
            EXPECT_NEAR(c.x2, f.x2, kPointTolerance);
            EXPECT_NEAR(c.y2, f.y2, kPointTolerance);
            EXPECT_FLOAT_EQ(c.direction, f.direction);
        }
        EXPECT_EQ(k, 0u);
    }
}

}  // namespace

namespace {

TEST(section_outline, trace_names_each_wall_and_its_five_values) {
    const SectionOutline o = BuildSectionOutline(LippedChannelInput());
    std::ostringstream out;
    // Writes one line per wall, up to the count given.
    WriteOutlineTrace(o, o.wallCount, out);
    std::istringstream lines(out.str());
    std::string line;
    int w = 0;
    while (std::getline(lines, line)) {
        ++w;
        SCOPED_TRACE(line);
        // Each line starts with a five-character tag, one for arcs and one for straight walls,
        // followed by value[1] to value[5] as numbers.
        EXPECT_EQ(line.substr(0, 5), o.walls[w].isArc() ? "Luk  " : "Pro  ");
        std::istringstream numbers(line.substr(5));
        for (int k = 1; k <= 5; ++k) {
            double v = 0;
            ASSERT_TRUE(numbers >> v);
            EXPECT_NEAR(v, o.walls[w].value[k], 1e-4);
        }
    }
    EXPECT_EQ(w, o.wallCount);
}

}  // namespace

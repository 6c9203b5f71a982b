#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>
#include <vector>

#include "section/FreeFlange.h"
#include "section/SectionOutline.h"
#include "section/SectionProperties.h"
#include "testing/StepTestInputs.h"

namespace {

constexpr double kRelative = 2e-4;  // single precision sums against double references

SectionOutline CentroidalOutline(const DesignInput& in) {
    SectionOutline outline = BuildSectionOutline(in);
    SectionProperties props;
    ComputeAreaAndCentroid(outline, in.thickness, props);
    ShiftToCentroid(outline, props);
    return outline;
}

// A flange part as a polyline in double precision, built from the outer
// dimensions without the outline code.
struct Polyline {
    std::vector<double> x, y;
    void to(double px, double py) {
        x.push_back(px);
        y.push_back(py);
    }
    // Chords of an arc as the program replaces it: n = floor(|φ|/4°), each
    // chord 2R·sin(|φ|/2n) long in the direction θ0 + (2i - 1)·φ/2n.
    void arc(double theta0, double phi, double R) {
        const int n = std::max(3, int(std::fabs(phi) / 0.06981316));
        const double len = 2 * R * std::sin(std::fabs(phi) / (2 * n));
        for (int i = 1; i <= n; ++i) {
            const double dir = theta0 + (2 * i - 1) * phi / (2 * n);
            to(x.back() + len * std::cos(dir), y.back() + len * std::sin(dir));
        }
    }
};

struct PartValues {
    double A = 0, xf = 0, I = 0;
};

PartValues Integrate(const Polyline& p, double t) {
    PartValues v;
    double S = 0;
    for (std::size_t i = 1; i < p.x.size(); ++i) {
        const double L = std::hypot(p.x[i] - p.x[i - 1], p.y[i] - p.y[i - 1]);
        v.A += t * L;
        S += t * L * (p.x[i] + p.x[i - 1]) / 2;
    }
    v.xf = S / v.A;
    for (std::size_t i = 1; i < p.x.size(); ++i) {
        const double L = std::hypot(p.x[i] - p.x[i - 1], p.y[i] - p.y[i - 1]);
        const double a = p.x[i - 1] - v.xf, b = p.x[i] - v.xf;
        v.I += t * L * ((a + b) * (a + b) / 4 + (a - b) * (a - b) / 12);
    }
    return v;
}

// Upper flange part of a lipped channel in its construction frame (web at
// x = 0, lower flange at y = 0): lip, corner, flange, corner and the web down
// to 0.3·(h - t) above mid-height.
Polyline ChannelUpperPart(double h, double b, double c, double t, double r) {
    const double H = h - t, rm = r + t / 2, xL = b - t;
    Polyline p;
    p.to(xL, H - (c - t / 2));
    p.to(xL, H - rm);
    p.arc(std::numbers::pi / 2, std::numbers::pi / 2, rm);
    p.to(rm, H);
    p.arc(std::numbers::pi, std::numbers::pi / 2, rm);
    p.to(0, H / 2 + 0.3 * H);
    return p;
}

void ExpectNear(double actual, double expected, const char* what) {
    EXPECT_NEAR(actual, expected, kRelative * std::fabs(expected)) << what;
}

}  // namespace

TEST(FreeFlange, LippedChannelPartIsFlangeLipAndTwoTenthsOfTheWeb) {
    struct Case {
        const char* name;
        Real h, b, c, t, r;
    };
    for (const Case& k : {Case{"200x70x20x2", 200, 70, 20, 2, 2}, Case{"300x90x25x3 r5", 300, 90, 25, 3, 5},
                          Case{"140x50x15x1.5", 140, 50, 15, 1.5f, 1.5f}}) {
        SCOPED_TRACE(k.name);
        const DesignInput in = steptest::Channel(k.h, k.b, k.c, k.t, k.r);
        const FreeFlangeValues v = ComputeFreeFlange(CentroidalOutline(in), in);
        const PartValues ref = Integrate(ChannelUpperPart(k.h, k.b, k.c, k.t, k.r), k.t);
        ExpectNear(v.freeFlangeA, ref.A, "A");
        ExpectNear(v.freeFlangeI, ref.I, "I");
        // The free edge of the lip is the extreme fibre of a channel flange.
        const double e = (k.b - k.t) - ref.xf;
        ExpectNear(v.freeFlangeW1, ref.I / e, "W1");
        EXPECT_EQ(v.freeFlangeW2, v.freeFlangeW1);
        EXPECT_EQ(v.freeFlangeA2, 0);
        EXPECT_EQ(v.freeFlangeI2, 0);
    }
}

TEST(FreeFlange, ZWithEqualFlangesHasEqualPartsLikeTheChannel) {
    const DesignInput z = steptest::LippedZ(70, 70, 20, 0);
    const FreeFlangeValues vz = ComputeFreeFlange(CentroidalOutline(z), z);
    EXPECT_NEAR(vz.freeFlangeA, vz.freeFlangeA2, 1e-3);
    EXPECT_NEAR(vz.freeFlangeI, vz.freeFlangeI2, kRelative * vz.freeFlangeI);
    EXPECT_NEAR(vz.freeFlangeW1, vz.freeFlangeW2, kRelative * vz.freeFlangeW1);
    // With vertical lips each part is the mirror image of the channel's.
    const DesignInput c = steptest::Channel(200, 70, 20, 2, 2);
    const FreeFlangeValues vc = ComputeFreeFlange(CentroidalOutline(c), c);
    ExpectNear(vz.freeFlangeA2, vc.freeFlangeA, "A2");
    ExpectNear(vz.freeFlangeI2, vc.freeFlangeI, "I2");
    ExpectNear(vz.freeFlangeW1, vc.freeFlangeW1, "W1");
}

TEST(FreeFlange, ZWithUnequalFlangesKeepsUpperAndLowerApart) {
    const DesignInput z = steptest::LippedZ(80, 60, 20, 0);
    const FreeFlangeValues v = ComputeFreeFlange(CentroidalOutline(z), z);
    // The wider upper flange gives the larger part; the difference in area is
    // the difference in flange width (the web pieces are equally long).
    EXPECT_NEAR(v.freeFlangeA2 - v.freeFlangeA, 20 * 2, 1e-2);
    EXPECT_GT(v.freeFlangeI2, v.freeFlangeI);
    EXPECT_GT(v.freeFlangeW1, v.freeFlangeW2);
}

TEST(FreeFlange, InclinedZLipUsesItsFreeEdgeAsExtremeFibre) {
    // With an inclined lip the free edge of the lower lip (end of wall 9)
    // lies farther out than the lip's start; W2 must use the free edge.
    const DesignInput z = steptest::LippedZ(70, 70, 20, 30);
    const SectionOutline outline = CentroidalOutline(z);
    const FreeFlangeValues v = ComputeFreeFlange(outline, z);
    EXPECT_NEAR(v.freeFlangeW1, v.freeFlangeW2, kRelative * v.freeFlangeW1);
    const OutlineWall& lip = outline.walls[9];
    EXPECT_GT(lip.x2(), lip.x1());
}

TEST(FreeFlange, CutLevelFollowsTheWebWallsItMeets) {
    // The web is cut at d above the centroid: 0.3·(h - t), for the sigma
    // 0.3333·(h - t). A plumb wall is cut where it crosses the level; a short
    // straight sigma web part puts the level on the sloping stiffener wall,
    // which is cut at the interpolated point.
    struct Case {
        const char* name;
        DesignInput input;
        double factor;
        int cutWall;
    };
    const std::vector<Case> cases = {
        {"lipped channel web", steptest::Channel(), 0.3, 5},
        {"double-lip channel web", steptest::DoubleLipChannel(20), 0.3, 7},
        {"sigma upper web part", steptest::Sigma(60), 0.3333, 5},
        {"sigma sloping wall", steptest::Sigma(30), 0.3333, 7},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const DesignInput& in = k.input;
        const SectionOutline outline = CentroidalOutline(in);
        const double d = k.factor * (in.dimH - in.thickness);
        double length = 0;
        ForEachSegment(outline, 1, k.cutWall - 1, [&](const OutlineSegment& s) { length += s.length; });
        const OutlineWall& cut = outline.walls[k.cutWall];
        ASSERT_GT(cut.y1(), d);
        ASSERT_LT(cut.y2(), d);
        const double fraction = (cut.y1() - d) / (cut.y1() - cut.y2());
        length += fraction * SegmentLength(cut.x1(), cut.y1(), cut.x2(), cut.y2());
        const FreeFlangeValues v = ComputeFreeFlange(outline, in);
        ExpectNear(v.freeFlangeA, in.thickness * length, "A");
        EXPECT_GT(v.freeFlangeW1, 0);
    }
}

TEST(FreeFlange, TraceNamesTheSumsOfTheWalks) {
    const DesignInput z = steptest::LippedZ();
    std::ostringstream trace;
    ComputeFreeFlange(CentroidalOutline(z), z, &trace);
    for (const char* label :
         {"Pole pasa ", "moment statyczny ", "polozenie osi zf (góra) ", "polozenie osi zf (dół) ",
          " Jzf = ", "Mniejszy wskaźnik absolutnie górnego pasa: ", "Mniejszy wskaźnik absolutnie dolnego pasa: "})
        EXPECT_NE(trace.str().find(label), std::string::npos) << label;
}

TEST(FreeFlange, UnknownShapeGivesZeros) {
    DesignInput in = steptest::Channel();
    in.shapeCode = ShapeOfNumber(9);
    EXPECT_EQ(ComputeFreeFlange(BuildSectionOutline(in), in), FreeFlangeValues{});
}

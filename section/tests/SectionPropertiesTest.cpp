#include "section/SectionProperties.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <string>

#include "section/SectionOutline.h"
#include "section/tests/SectionTestInputs.h"
#include "testing/RecordingUserInterface.h"

namespace {

constexpr double kPi = std::numbers::pi;
// Relative agreement of single-precision sums with closed forms evaluated in
// double precision, beyond the deliberate error of replacing arcs by chords.
constexpr double kSumTolerance = 2e-5;
constexpr Real kLengthTolerance = 1e-3f;

struct GrossSection {
    SectionOutline outline;
    SectionProperties props;
    RecordingUserInterface ui;
    bool completed = false;
};

GrossSection Compute(const DesignInput& in) {
    GrossSection g;
    const Step computed = ComputeGrossSection(in, g.outline, g.props);
    TellStop(g.ui, computed);
    g.completed = computed.ok();
    return g;
}

// Mid-line dimensions of a lipped channel and the chord length of its arcs.
struct ChannelMidLine {
    double t, H, Hh, rm, R1, xL, cL;
    explicit ChannelMidLine(const DesignInput& in)
        : t(in.thickness), H(in.dimH - in.thickness), Hh(H / 2), rm(in.thickness / 2 + in.innerRadius), R1(rm),
          xL(in.dimB - in.thickness), cL(in.dimC - in.thickness / 2) {}
    static double QuarterChords(double R) { return 22 * 2 * R * std::sin(kPi / 88); }
    double web() const { return H - 2 * rm; }
    double flange() const { return xL - R1 - rm; }
    double lip() const { return cL - R1; }
    double chordLength() const {
        return web() + 2 * std::fabs(flange()) + 2 * std::fabs(lip()) + 2 * QuarterChords(rm) + 2 * QuarterChords(R1);
    }
};

// ∫Y² ds over a quarter circle of radius R centred at height Yc, on the side
// away from the axis: the exact thin-wall value of a corner.
double QuarterArcY2(double Yc, double R) { return R * (Yc * Yc * kPi / 2 + 2 * Yc * R + R * R * kPi / 4); }

TEST(gross_properties, area_and_torsion_constant_follow_the_chord_length) {
    struct Row {
        const char* name;
        DesignInput input;
    };
    const Row rows[] = {
        {"typical", LippedChannelInput(200, 70, 20, 2, 2)},
        {"sharp_corners", LippedChannelInput(150, 50, 15, 1.5f, 0)},
        {"large_radius", LippedChannelInput(300, 90, 30, 3, 9)},
        {"lip_shorter_than_corner", LippedChannelInput(200, 70, 5, 2, 6)},  // cL = 4 < R1 = 7
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const GrossSection g = Compute(row.input);
        const ChannelMidLine m(row.input);
        const double length = m.chordLength();
        EXPECT_NEAR(g.props.area, length * m.t, kSumTolerance * length * m.t);
        EXPECT_NEAR(g.props.IT, length * m.t * m.t * m.t / 3, kSumTolerance * length * m.t * m.t * m.t);
        const double developed = m.web() + 2 * std::fabs(m.flange()) + 2 * std::fabs(m.lip()) + kPi * (m.rm + m.R1);
        EXPECT_LT(g.props.area, developed * m.t);
    }
}

// Thin-wall Ix with exact circular corners; the chords stay within 1e-4 of it.
TEST(gross_properties, lipped_channel_Ix_matches_the_thin_wall_formula) {
    const DesignInput inputs[] = {LippedChannelInput(200, 70, 20, 2, 2), LippedChannelInput(300, 90, 25, 3, 6),
                                  LippedChannelInput(120, 50, 15, 1, 0)};
    for (const DesignInput& in : inputs) {
        SCOPED_TRACE(in.dimH);
        const GrossSection g = Compute(in);
        const ChannelMidLine m(in);
        const double lipCentre = m.Hh - m.R1 - m.lip() / 2;
        const double exact = m.t * (std::pow(m.web(), 3) / 12 + 2 * m.flange() * m.Hh * m.Hh +
                                    2 * (std::pow(m.lip(), 3) / 12 + m.lip() * lipCentre * lipCentre) +
                                    2 * QuarterArcY2(m.Hh - m.rm, m.rm) + 2 * QuarterArcY2(m.Hh - m.R1, m.R1));
        EXPECT_NEAR(g.props.Ix, exact, 1e-4 * exact);
        EXPECT_NEAR(g.props.centroidY, m.Hh, kLengthTolerance);
    }
}

// The own term of a chord takes the arc's direction at the chord's start, not
// the chord's own direction; on a single large quarter circle the two rules
// differ measurably.
TEST(gross_properties, chord_own_term_uses_the_direction_at_its_start) {
    const double R = 100, t = 2, n = 22, phi = kPi / 2, theta0 = kPi / 2;
    SectionOutline outline;
    outline.shapeCode = ShapeCode::LippedChannel;
    outline.wallCount = 3;
    OutlineWall& in = outline.walls[1];
    in.x1() = in.x2() = static_cast<Real>(R);
    in.theta() = static_cast<Real>(theta0);
    OutlineWall& arc = outline.walls[2];
    arc.kind = WallKind::MainCorner;
    arc.theta0() = static_cast<Real>(theta0);
    arc.phi() = static_cast<Real>(phi);
    arc.radius() = static_cast<Real>(R);
    OutlineWall& out = outline.walls[3];
    out.y1() = out.y2() = static_cast<Real>(R);
    out.theta() = static_cast<Real>(theta0 + phi);

    double atStart = 0, atMiddle = 0, x = R, y = 0;
    const double L = 2 * R * std::sin(phi / (2 * n));
    for (int i = 1; i <= n; ++i) {
        const double mid = theta0 + (2 * i - 1) * phi / (2 * n), start = theta0 + (i - 1) * phi / n;
        const double x2 = x + L * std::cos(mid), y2 = y + L * std::sin(mid), ym = (y + y2) / 2;
        atStart += t * (L * ym * ym + std::pow(std::sin(start), 2) * L * L * L / 12);
        atMiddle += t * (L * ym * ym + std::pow(std::sin(mid), 2) * L * L * L / 12);
        x = x2;
        y = y2;
    }
    SectionProperties props;
    ComputeSecondMoments(outline, static_cast<Real>(t), props);
    EXPECT_NEAR(props.Ix, atStart, std::fabs(atMiddle - atStart) / 10);
}

TEST(gross_properties, outer_box_spans_the_outer_dimensions) {
    struct Row {
        DesignInput input;
        Real width;
    };
    const Row rows[] = {
        {LippedChannelInput(), 70},
        {DoubleLipChannelInput(30), 80},
        {SigmaInput(), 75},
        {LippedZInput(70, 62, 0), 70 + 62 - 2},  // the web is shared by both flanges
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.input.shapeCode);
        const SectionBox box = Compute(row.input).props.outerBox;
        EXPECT_NEAR(box.xMax - box.xMin, row.width, kLengthTolerance);
        EXPECT_NEAR(box.yMax - box.yMin, row.input.dimH, kLengthTolerance);
    }
}

TEST(gross_properties, channels_are_symmetric_about_the_horizontal_axis) {
    const DesignInput inputs[] = {LippedChannelInput(), DoubleLipChannelInput(0), DoubleLipChannelInput(30),
                                  SigmaInput()};
    for (const DesignInput& in : inputs) {
        SCOPED_TRACE(in.shapeCode);
        const GrossSection g = Compute(in);
        EXPECT_NEAR(g.props.Ixy, 0, 1e-6 * g.props.Ix);
        EXPECT_NEAR(g.props.principalAngle, 0, 1e-6);
        EXPECT_NEAR(g.props.integralRx, 0, 1e-5 * g.props.area * std::pow(in.dimH / 2, 3));
        EXPECT_NEAR(g.props.ix, std::sqrt(g.props.Ix / g.props.area), 1e-3);
        EXPECT_NEAR(g.props.iy, std::sqrt(g.props.Iy / g.props.area), 1e-3);
        EXPECT_TRUE(g.ui.messages.empty());
    }
}

TEST(gross_properties, shift_puts_the_centroid_at_the_origin) {
    DesignInput in = LippedZInput(70, 55, 20);
    SectionOutline outline = BuildSectionOutline(in);
    SectionProperties props;
    ComputeAreaAndCentroid(outline, in.thickness, props);
    const SectionProperties construction = props;
    ShiftToCentroid(outline, props);
    EXPECT_FLOAT_EQ(outline.t, in.thickness);
    for (int slot = 1; slot <= 3; ++slot) {
        EXPECT_FLOAT_EQ(props.actionCentroidX[slot], construction.centroidX);
        EXPECT_FLOAT_EQ(props.actionCentroidY[slot], construction.centroidY);
    }
    SectionProperties again;
    ComputeAreaAndCentroid(outline, in.thickness, again);
    EXPECT_NEAR(again.centroidX, 0, kLengthTolerance);
    EXPECT_NEAR(again.centroidY, 0, kLengthTolerance);
    EXPECT_NEAR(again.area, construction.area, kSumTolerance * construction.area);
}

TEST(gross_properties, drawing_box_holds_the_mid_line_and_the_shear_centre) {
    const GrossSection g = Compute(LippedChannelInput());
    const SectionBox& box = g.props.drawingBox;
    const ChannelMidLine m(LippedChannelInput());
    EXPECT_FLOAT_EQ(box.xMin, g.props.shearCentreX);  // behind the web
    EXPECT_NEAR(box.xMax, m.xL - g.props.centroidX, kLengthTolerance);
    EXPECT_NEAR(box.yMin, -m.Hh, kLengthTolerance);
    EXPECT_NEAR(box.yMax, m.Hh, kLengthTolerance);
}

TEST(gross_properties, principal_angle_rule) {
    struct Row {
        const char* name;
        Real Ix, Iy, Ixy;
        Real angle;
    };
    const Row rows[] = {
        {"no_product", 4e6f, 6e5f, 0, 0},
        {"equal_within_share", 1e6f, 1.0004e6f, 2e5f, 0.7853982f},
        {"general", 4e6f, 6e5f, -1.2e6f, static_cast<Real>(-0.5 * std::atan(2 * -1.2e6 / 3.4e6))},
        {"weak_axis_larger", 6e5f, 4e6f, 1.2e6f, static_cast<Real>(-0.5 * std::atan(2 * 1.2e6 / -3.4e6))},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SectionProperties p;
        p.Ix = row.Ix;
        p.Iy = row.Iy;
        p.Ixy = row.Ixy;
        ComputePrincipalAngle(p);
        EXPECT_NEAR(p.principalAngle, row.angle, 1e-6);
        const PrincipalMoments pm = PrincipalMomentsOf(p);
        EXPECT_NEAR(pm.I1 + pm.I2, row.Ix + row.Iy, 1e-6 * (row.Ix + row.Iy));
    }
}

TEST(gross_properties, z_section_takes_radii_from_the_principal_moments) {
    const GrossSection g = Compute(LippedZInput(70, 62, 15));
    ASSERT_TRUE(g.completed);
    const SectionProperties& p = g.props;
    EXPECT_GT(std::fabs(p.Ixy), 0.1f * p.Ix);
    const double sum = double(p.Ix) + p.Iy, product = double(p.Ix) * p.Iy - double(p.Ixy) * p.Ixy;
    EXPECT_NEAR(p.Imax + p.Imin, sum, 1e-6 * sum);
    EXPECT_NEAR(double(p.Imax) * p.Imin, product, 1e-4 * product);
    EXPECT_GT(p.Imax, p.Ix);
    EXPECT_NEAR(p.ix, std::sqrt(p.Imax / p.area), 1e-3);
    EXPECT_NEAR(p.iy, std::sqrt(p.Imin / p.area), 1e-3);
    // The principal angle diagonalises the second moments.
    const double c2 = std::cos(2 * p.principalAngle), s2 = std::sin(2 * p.principalAngle);
    EXPECT_NEAR((p.Ix - p.Iy) / 2 * s2 + p.Ixy * c2, 0, 1e-5 * sum);
}

TEST(gross_properties, flat_z_section_stops_with_the_strong_axis_message) {
    const GrossSection deep = Compute(LippedZInput(150, 150, 0));  // h = 200
    EXPECT_TRUE(deep.completed);
    DesignInput wide = LippedZInput(150, 150, 0);
    wide.dimH = 60;
    const GrossSection g = Compute(wide);
    EXPECT_FALSE(g.completed);
    ASSERT_EQ(g.ui.messages.size(), 1u);
    EXPECT_EQ(g.ui.messages[0].text, "Przy zadanych wymiarach przekroju\n"
                                     "moment bezwładności względem osi \"mocnej\"\n"
                                     "jest większy niż względem osi \"słabej\"");
    EXPECT_EQ(g.ui.messages[0].icon, MessageIcon::Error);
    EXPECT_EQ(g.ui.messages[0].caption, "Uwaga:");

    // The check belongs to the Z alone.
    DesignInput flatChannel = LippedChannelInput(60, 150, 20, 2, 2);
    const GrossSection channel = Compute(flatChannel);
    EXPECT_TRUE(channel.completed);
    EXPECT_GT(channel.props.Iy, channel.props.Ix);
    EXPECT_TRUE(channel.ui.messages.empty());
}

TEST(gross_properties, average_yield_strength_counts_every_bend) {
    DesignInput in = LippedChannelInput(200, 70, 20, 2, 2);
    SectionOutline outline = BuildSectionOutline(in);
    SectionProperties props;
    props.area = 500;
    ComputeAverageYieldStrength(outline, in, props);
    EXPECT_NEAR(props.bendCount, 4, 1e-6);
    EXPECT_NEAR(props.fya, 350 + 70.0 * 7 * 4 * 4 / 500, 1e-3);

    in.formingK = 5;
    ComputeAverageYieldStrength(outline, in, props);
    EXPECT_NEAR(props.fya, 350 + 70.0 * 5 * 4 * 4 / 500, 1e-3);

    // Return lips at 30° add two bends of 60° each; no upper limit applies.
    DesignInput c7 = DoubleLipChannelInput(30);
    c7.fu = 2000;
    SectionOutline outline7 = BuildSectionOutline(c7);
    props.area = 100;
    ComputeAverageYieldStrength(outline7, c7, props);
    const double n = 4 + 2 * (2.0 / 3);
    EXPECT_NEAR(props.bendCount, n, 1e-5);
    EXPECT_NEAR(props.fya, 350 + 1650.0 * 7 * n * 2.5 * 2.5 / 100, 0.05);
    EXPECT_GT(props.fya, (c7.fu + c7.fyb) / 2);
}

TEST(gross_properties, trace_lists_straight_walls_and_chords) {
    DesignInput in = LippedChannelInput();
    SectionOutline outline = BuildSectionOutline(in);
    SectionProperties props;
    ComputeAreaAndCentroid(outline, in.thickness, props);
    ShiftToCentroid(outline, props);
    std::ostringstream trace;
    ComputeSecondMoments(outline, in.thickness, props, &trace);
    const std::string text = trace.str();
    EXPECT_EQ(text.rfind("x1   y1   x2   y2   kat\n", 0), 0u);
    EXPECT_NE(text.find("prosta"), std::string::npos);
    EXPECT_NE(text.find("Odc. łuku: "), std::string::npos);
    EXPECT_NE(text.find("Calki do rx, ry: "), std::string::npos);

    // The last line carries the finished integrals, each readable on its own
    // however wide it has grown.
    const std::string label = "Calki do rx, ry: ";
    const std::size_t last = text.rfind(label);
    ASSERT_NE(last, std::string::npos);
    std::istringstream numbers(text.substr(last + label.size()));
    double rx = 0, ry = 0;
    ASSERT_TRUE(numbers >> rx >> ry);
    std::string rest;
    std::getline(numbers, rest);
    EXPECT_EQ(rest, "");
    // At least one is wider than the 12-character column.
    ASSERT_GT(std::max(std::fabs(props.integralRx), std::fabs(props.integralRy)), 1e7f);
    EXPECT_NEAR(rx, props.integralRx, 1e-6 * std::fabs(props.integralRx));
    EXPECT_NEAR(ry, props.integralRy, 1e-6 * std::fabs(props.integralRy) + 1e-3);
}

}  // namespace

#include "section/TorsionWarping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "section/SectionOutline.h"
#include "section/SectionProperties.h"
#include "section/tests/SectionTestInputs.h"
#include "testing/RecordingUserInterface.h"

namespace {

struct GrossSection {
    SectionOutline outline;
    SectionProperties props;
};

GrossSection Compute(const DesignInput& in) {
    GrossSection g;
    RecordingUserInterface ui;
    EXPECT_TRUE(ComputeGrossSection(in, g.outline, g.props).ok());
    return g;
}

// x of the web mid-line in centroidal axes (wall 7 for shape 7, else wall 5).
Real WebX(const GrossSection& g) {
    return g.outline.walls[g.outline.shapeCode == ShapeCode::DoubleLipChannel ? 7 : 5].x1();
}

// Thin-wall lipped channel with square corners, mid-line depth h, flange b,
// lip c: shear centre distance e behind the web, and the warping constant
// from the sectorial coordinate about the shear centre (zero at mid-web).
struct SquareLippedChannel {
    double h, b, c, t;
    double e() const {
        return b * (3 * b * h * h + 6 * c * h * h - 8 * c * c * c) /
               (h * h * h + 6 * b * h * h + 6 * c * h * h + 8 * c * c * c - 12 * h * c * c);
    }
    double Iw() const {
        const double s = e();
        const double w1 = s * h / 2, w2 = h / 2 * (s - b), w3 = w2 - (b + s) * c;
        const auto linear = [](double L, double a, double z) { return L * (a * a + a * z + z * z) / 3; };
        return 2 * t * (s * s * std::pow(h / 2, 3) / 3 + linear(b, w1, w2) + linear(c, w2, w3));
    }
};

TEST(torsion_warping, shear_centre_of_channels_lies_on_the_axis_behind_the_web) {
    const DesignInput inputs[] = {LippedChannelInput(), LippedChannelInput(300, 90, 30, 3, 9), DoubleLipChannelInput(0),
                                  DoubleLipChannelInput(30), SigmaInput()};
    for (const DesignInput& in : inputs) {
        SCOPED_TRACE(in.shapeCode);
        const GrossSection g = Compute(in);
        EXPECT_NEAR(g.props.shearCentreY, 0, 1e-2);
        EXPECT_LT(g.props.shearCentreX, WebX(g) - 5);
        EXPECT_GT(g.props.Iw, 0);
    }
}

// Thin walls with sharp corners come close to the square-corner formulas; the
// remaining gap is the corner rounding of mid-line radius t/2.
TEST(torsion_warping, lipped_channel_matches_the_square_corner_formulas) {
    struct Row {
        Real h, b, c, t;
    };
    const Row rows[] = {{200, 70, 20, 0.5f}, {300, 90, 30, 0.75f}, {150, 60, 10, 0.5f}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.h);
        const GrossSection g = Compute(LippedChannelInput(row.h, row.b, row.c, row.t, 0));
        const SquareLippedChannel square{row.h - row.t, row.b - row.t, row.c - row.t / 2, row.t};
        EXPECT_NEAR(WebX(g) - g.props.shearCentreX, square.e(), 1e-3 * square.e());
        EXPECT_NEAR(g.props.Iw, square.Iw(), 5e-3 * square.Iw());
    }
}

TEST(torsion_warping, z_with_equal_flanges_has_its_shear_centre_at_the_centroid) {
    for (Real alpha : {0.0f, 20.0f}) {
        SCOPED_TRACE(alpha);
        const GrossSection g = Compute(LippedZInput(70, 70, alpha));
        EXPECT_NEAR(g.props.shearCentreX, 0, 1e-2);
        EXPECT_NEAR(g.props.shearCentreY, 0, 1e-2);
        EXPECT_GT(std::fabs(g.props.Ixy), 0.1f * g.props.Ix);
        EXPECT_GT(g.props.Iw, 0);
    }
    // Unequal flanges move it off the centroid.
    const GrossSection unequal = Compute(LippedZInput(80, 55, 0));
    EXPECT_GT(std::hypot(unequal.props.shearCentreX, unequal.props.shearCentreY), 1.0f);
}

// Turning a section about its centroid turns its shear centre with it and
// leaves Iw alone; a turned channel has a product of inertia, so this runs
// the principal-axis path of the shear-centre sums with a known answer.
TEST(torsion_warping, shear_centre_turns_with_the_section) {
    for (double turn : {std::numbers::pi / 6, -1.0, 2.5}) {
        SCOPED_TRACE(turn);
        const GrossSection reference = Compute(LippedChannelInput());
        const Real c = static_cast<Real>(std::cos(turn)), s = static_cast<Real>(std::sin(turn));
        SectionOutline turned = reference.outline;
        for (int w = 1; w <= turned.wallCount; ++w) {
            OutlineWall& wall = turned.walls[w];
            const auto rotate = [&](Real& x, Real& y) {
                const Real x0 = x, y0 = y;
                x = c * x0 - s * y0;
                y = s * x0 + c * y0;
            };
            if (wall.isArc()) {
                rotate(wall.xc(), wall.yc());
                wall.theta0() += static_cast<Real>(turn);
            } else {
                rotate(wall.x1(), wall.y1());
                rotate(wall.x2(), wall.y2());
                wall.theta() += static_cast<Real>(turn);
            }
        }
        SectionProperties props;
        props.area = reference.props.area;
        ComputeSecondMoments(turned, 2, props);
        ComputePrincipalAngle(props);
        ComputeShearCentreAndWarping(turned, 2, props);
        const Real xs = reference.props.shearCentreX, ys = reference.props.shearCentreY;
        EXPECT_GT(std::fabs(props.Ixy), 0.01f * props.Ix);
        EXPECT_NEAR(props.shearCentreX, c * xs - s * ys, 0.02);
        EXPECT_NEAR(props.shearCentreY, s * xs + c * ys, 0.02);
        EXPECT_NEAR(props.Iw, reference.props.Iw, 1e-4 * reference.props.Iw);
        EXPECT_NEAR(props.Ix + props.Iy, reference.props.Ix + reference.props.Iy,
                    1e-5 * (reference.props.Ix + reference.props.Iy));
    }
}

// A sigma whose stiffener has no depth has bends of zero opening; their
// zero-length chords must not spoil the sectorial sums.
TEST(torsion_warping, zero_length_chords_add_nothing) {
    DesignInput in = SigmaInput();
    in.dimF = in.thickness;
    const GrossSection g = Compute(in);
    EXPECT_TRUE(std::isfinite(g.props.Iw));
    EXPECT_TRUE(std::isfinite(g.props.shearCentreX));
    EXPECT_NEAR(g.props.shearCentreY, 0, 1e-2);
    EXPECT_GT(g.props.Iw, 0);
}

}  // namespace

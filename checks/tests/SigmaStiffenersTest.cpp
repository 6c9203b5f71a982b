#include "checks/SigmaStiffeners.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "checks/Distortional.h"
#include "testing/EffectiveSectionInputs.h"

namespace {

constexpr Real kSearchShare = 1e-4f;  // the search stops at a step below 1e-4 ℓ
constexpr Real kLimitShare = 2e-3f;   // limits approached with finite values

Real Share(Real value, Real reference) { return std::fabs(value - reference) / std::fabs(reference); }

// A sigma 300 x 75 x 20 x 2.5 bent with its upper flange compressed: edge
// stiffener 60 mm from the web, web stiffener half 75 mm below the corner.
SigmaFrame BendingFrame() {
    SigmaFrame f;
    f.D = PlateBendingStiffness(2.5f);
    f.hw = 297.5f;
    f.b1 = 60;
    f.a = 75;
    return f;
}

const CoupledStrut kEdge{133, 4020};
const CoupledStrut kWeb{245, 16500};

TEST(SigmaStiffeners, plate_stiffness) { EXPECT_NEAR(PlateBendingStiffness(1), 19230.77f, 0.01f); }

// Without the web stiffener the frame is the lipped channel's: the flange a
// cantilever, the web a strip hinged at its corners, 1 / f11 = K1 of the
// edge stiffener formula, with and without the other flange's share.
TEST(SigmaStiffeners, frame_without_web_load_gives_the_edge_spring) {
    const Real t = 2.5f, hw = 297.5f, b = 60;
    SigmaFrame bending = BendingFrame();
    EXPECT_NEAR(1 / SigmaFrameFlexibility(bending).f11, EdgeStiffenerSprings(t, hw, b, b, 133, 133, false).K1,
                kLimitShare * 0.1f);
    SigmaFrame compression = bending;
    compression.b2 = 50;
    compression.kf = 1.5f;
    compression.kw = 1;
    compression.aOther = 75;
    EXPECT_LT(Share(1 / SigmaFrameFlexibility(compression).f11, EdgeStiffenerSprings(t, hw, b, 50, 100, 150, true).K1),
              1e-5f);
}

// The coupling is the same seen from either stiffener (reciprocity of the
// frame): in bending directly, in compression by the mirror symmetry.
TEST(SigmaStiffeners, coupling_of_the_frame) {
    const SigmaFrame f = BendingFrame();
    const FrameFlexibility flex = SigmaFrameFlexibility(f);
    const Real L = f.hw, a = f.a, rest = L - a;
    EXPECT_LT(Share(flex.f12, f.b1 * a * rest * (L + rest) / (6 * f.D * L)), 1e-5f);
    EXPECT_LT(Share(flex.f22, a * a * rest * rest / (3 * f.D * L)), 1e-5f);
    SigmaFrame sym = f;
    sym.b2 = f.b1;
    sym.aOther = f.a;
    sym.kf = sym.kw = 1;
    // Both ends turn alike: the edge load turns corner A by b1 L / (2D); the
    // two web loads at a from each end turn it by a (L - a) / (2D).
    const FrameFlexibility s = SigmaFrameFlexibility(sym);
    EXPECT_LT(Share(s.f12, f.b1 * a * rest / (2 * f.D)), 1e-5f);
    EXPECT_LT(Share(s.f11, f.b1 * f.b1 * f.b1 / (3 * f.D) + f.b1 * f.b1 * L / (2 * f.D)), 1e-5f);
}

// Limits the coupled model must reach.
TEST(SigmaStiffeners, limits_of_the_coupled_pair) {
    const FrameFlexibility flex = SigmaFrameFlexibility(BendingFrame());
    const Real single = SingleStiffenerCriticalStress(1 / flex.f11, kEdge.I, kEdge.A);
    const Real det = flex.f11 * flex.f22 - flex.f12 * flex.f12;
    const Real webHeld = SingleStiffenerCriticalStress(flex.f11 / det, kWeb.I, kWeb.A);
    struct Row {
        const char* name;
        CoupledStrut edge, web;
        Real expectEdge;  // 0: not checked
        Real expectWeb;
    };
    const std::vector<Row> rows = {
        {"vanishing web stiffener", kEdge, {kWeb.A * 1e-6f, kWeb.I * 1e-6f}, single, 0},
        {"no web stiffener at all", kEdge, {0, 0}, single, kNoBucklingStress},
        {"very rigid edge stiffener", {kEdge.A, 1e12f}, kWeb, 0, webHeld},
    };
    for (const Row& r : rows) {
        const PairCriticalStresses cr = CoupledCriticalStresses(flex, r.edge, r.web, 500);
        ASSERT_TRUE(cr.real) << r.name;
        if (r.expectEdge > 0) {
            EXPECT_LT(Share(cr.edge, r.expectEdge), kLimitShare) << r.name;
        }
        if (r.expectWeb > 0) {
            EXPECT_LT(Share(cr.web, r.expectWeb), kLimitShare) << r.name;
        }
    }
    // The edge stiffener moving with it lowers the web stiffener half below
    // its value against a held edge.
    const PairCriticalStresses both = CoupledCriticalStresses(flex, kEdge, kWeb, 500);
    EXPECT_LE(both.web, webHeld * (1 + kSearchShare));
    EXPECT_GT(both.edge, 0);
}

// Uncoupled stiffeners keep their own values, whichever of them is the
// weaker: the roots go to the stiffener whose mode they describe.
TEST(SigmaStiffeners, uncoupled_pair_keeps_each_own_value) {
    struct Row {
        const char* name;
        FrameFlexibility flex;
    };
    for (const Row& r : {Row{"edge weaker", {2.0f, 0, 0.2f}}, Row{"web weaker", {0.2f, 0, 2.0f}}}) {
        const PairCriticalStresses cr = CoupledCriticalStresses(r.flex, kEdge, kWeb, 500);
        ASSERT_TRUE(cr.real) << r.name;
        EXPECT_LT(Share(cr.edge, SingleStiffenerCriticalStress(1 / r.flex.f11, kEdge.I, kEdge.A)), kLimitShare)
            << r.name;
        EXPECT_LT(Share(cr.web, SingleStiffenerCriticalStress(1 / r.flex.f22, kWeb.I, kWeb.A)), kLimitShare) << r.name;
    }
}

TEST(SigmaStiffeners, result_does_not_depend_on_the_start_of_the_search) {
    const FrameFlexibility flex = SigmaFrameFlexibility(BendingFrame());
    const PairCriticalStresses reference = CoupledCriticalStresses(flex, kEdge, kWeb, 600);
    for (Real start : {0.5f, 20.f, 250.f, 3000.f, 1e6f, -5.f}) {
        const PairCriticalStresses cr = CoupledCriticalStresses(flex, kEdge, kWeb, start);
        ASSERT_TRUE(cr.real) << start;
        EXPECT_LT(Share(cr.edge, reference.edge), kSearchShare) << start;
        EXPECT_LT(Share(cr.web, reference.web), kSearchShare) << start;
    }
    // The minimum really is one: neighbouring half-wavelengths give more.
    for (Real factor : {0.9f, 1.1f}) {
        EXPECT_GE(CoupledRootsAt(flex, kEdge, kWeb, reference.edgeHalfWave * factor).edge, reference.edge);
        EXPECT_GE(CoupledRootsAt(flex, kEdge, kWeb, reference.webHalfWave * factor).web, reference.web);
    }
}

// The values follow the geometry smoothly: where the two modes veer past each
// other no stiffener jumps from one mode's stress to the other's (an
// effective-section iteration would swing between them).
TEST(SigmaStiffeners, critical_stresses_change_smoothly_with_the_frame) {
    SigmaFrame f = BendingFrame();
    PairCriticalStresses before{};
    for (Real a = 30; a <= 150; a += 0.5f) {
        f.a = a;
        const PairCriticalStresses now = CoupledCriticalStresses(SigmaFrameFlexibility(f), kEdge, kWeb, 500);
        ASSERT_TRUE(now.real) << a;
        if (a > 30) {
            EXPECT_LT(Share(now.edge, before.edge), 0.05f) << a;
            EXPECT_LT(Share(now.web, before.web), 0.05f) << a;
        }
        before = now;
    }
}

TEST(SigmaStiffeners, pair_without_real_roots) {
    const FrameFlexibility flex = SigmaFrameFlexibility(BendingFrame());
    EXPECT_FALSE(CoupledRootsAt(flex, {-kEdge.A, kEdge.I}, kWeb, 500).real);
    EXPECT_FALSE(CoupledRootsAt({1, 2, 1}, kEdge, kWeb, 500).real);  // a frame that is not stiff
    EXPECT_FALSE(CoupledCriticalStresses(flex, {-kEdge.A, kEdge.I}, kWeb, 500).real);
}

// A frame without real roots ends the computation with the message, and the
// caller gets a stop instead of the end of the program.
TEST(SigmaStiffeners, no_real_root_stops_with_the_message) {
    const DesignInput design = effsec::Sigma();
    SectionModel model = effsec::ModelOf(design);
    // A web strip of negative height (flange line put below the lower flange):
    // a frame no section can have.
    model.outline.walls[3].y1() = model.outline.walls[15].y1() - 10;
    const EffectiveSectionInput in = MakeEffectiveSectionInput(model, design);
    const Message why{"Pierwiastek z liczby ujemnej", MessageIcon::Error, "Km1.T_zreduk2"};
    const EffectiveSectionResult r = CompressionIteration(in, -50000);
    EXPECT_EQ(r.status, IterationStatus::Stopped);
    EXPECT_TRUE(r.stopped());
    EXPECT_EQ(r.passes, 1);
    EXPECT_EQ(r.stopMessage, why);

    const EffectiveSectionResult b = BendingIteration(in, -10e6f);
    EXPECT_EQ(b.status, IterationStatus::Stopped);
    EXPECT_EQ(b.stopMessage, why);
}

}  // namespace

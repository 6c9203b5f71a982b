#include "checks/SigmaStiffeners.h"

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "checks/Distortional.h"
#include "platform/DesignConstants.h"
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

// The roots at one half-wavelength are the eigenvalues of the pencil
// (K / k² + E k² diag(I)) q = σ diag(A) q, here solved in double precision
// from the plain quadratic.
TEST(SigmaStiffeners, roots_are_the_eigenvalues_of_the_pair) {
    const FrameFlexibility flex = SigmaFrameFlexibility(BendingFrame());
    const double det = double(flex.f11) * flex.f22 - double(flex.f12) * flex.f12;
    const double K11 = flex.f22 / det, K22 = flex.f11 / det, K12 = -flex.f12 / det;
    for (Real halfWave : {150.f, 400.f, 700.f, 1500.f, 5000.f}) {
        const double k2 = std::pow(kPi / double(halfWave), 2);
        const double a11 = K11 / k2 + kYoungModulus * double(kEdge.I) * k2;
        const double a22 = K22 / k2 + kYoungModulus * double(kWeb.I) * k2;
        const double a12 = K12 / k2;
        // det(a - σ B) = A1 A2 σ² - (a11 A2 + a22 A1) σ + (a11 a22 - a12²)
        const double qa = double(kEdge.A) * kWeb.A, qb = -(a11 * kWeb.A + a22 * kEdge.A), qc = a11 * a22 - a12 * a12;
        const double disc = std::sqrt(qb * qb - 4 * qa * qc);
        const PairRoots r = CoupledRootsAt(flex, kEdge, kWeb, halfWave);
        ASSERT_TRUE(r.real) << halfWave;
        EXPECT_LT(Share(r.low, Real((-qb - disc) / (2 * qa))), 1e-4f) << halfWave;
        EXPECT_LT(Share(r.high, Real((-qb + disc) / (2 * qa))), 1e-4f) << halfWave;
    }
}

// Limits the coupled model must reach.
TEST(SigmaStiffeners, limits_of_the_coupled_pair) {
    const FrameFlexibility flex = SigmaFrameFlexibility(BendingFrame());
    const Real single = SingleStiffenerCriticalStress(1 / flex.f11, kEdge.I, kEdge.A);
    const Real det = flex.f11 * flex.f22 - flex.f12 * flex.f12;
    const Real webHeld = SingleStiffenerCriticalStress(flex.f11 / det, kWeb.I, kWeb.A);
    const Real edgeHeld = SingleStiffenerCriticalStress(flex.f22 / det, kEdge.I, kEdge.A);
    struct Row {
        const char* name;
        CoupledStrut edge, web;
        Real expect;
    };
    const std::vector<Row> rows = {
        {"vanishing web stiffener: the edge on its condensed spring", kEdge, {kWeb.A * 1e-6f, kWeb.I * 1e-6f}, single},
        {"no web stiffener at all", kEdge, {0, 0}, single},
        {"very rigid edge stiffener: the web with the edge held", {kEdge.A, 1e12f}, kWeb, webHeld},
        {"very rigid web stiffener: the edge with the web held", kEdge, {kWeb.A, 1e12f}, edgeHeld},
    };
    for (const Row& r : rows) {
        const PairCriticalStresses cr = CoupledCriticalStresses(flex, r.edge, r.web, 500);
        ASSERT_TRUE(cr.real) << r.name;
        EXPECT_LT(Share(cr.sigma, r.expect), kLimitShare) << r.name;
    }
    // Moving together, the pair buckles below either stiffener with the
    // other one held.
    const PairCriticalStresses both = CoupledCriticalStresses(flex, kEdge, kWeb, 500);
    EXPECT_LT(both.sigma, std::fmin(webHeld, edgeHeld) * (1 - kLimitShare));
    EXPECT_GT(both.sigma, 0);
}

// Without coupling the pair's value is the lower of the two stiffeners' own
// values, whichever of them is the weaker.
TEST(SigmaStiffeners, uncoupled_pair_takes_the_weaker_stiffener) {
    struct Row {
        const char* name;
        FrameFlexibility flex;
    };
    for (const Row& r : {Row{"edge weaker", {2.0f, 0, 0.2f}}, Row{"web weaker", {0.2f, 0, 2.0f}}}) {
        const PairCriticalStresses cr = CoupledCriticalStresses(r.flex, kEdge, kWeb, 500);
        ASSERT_TRUE(cr.real) << r.name;
        const Real edge = SingleStiffenerCriticalStress(1 / r.flex.f11, kEdge.I, kEdge.A);
        const Real web = SingleStiffenerCriticalStress(1 / r.flex.f22, kWeb.I, kWeb.A);
        EXPECT_LT(Share(cr.sigma, std::fmin(edge, web)), kLimitShare) << r.name;
    }
}

TEST(SigmaStiffeners, result_does_not_depend_on_the_start_of_the_search) {
    const FrameFlexibility flex = SigmaFrameFlexibility(BendingFrame());
    const PairCriticalStresses reference = CoupledCriticalStresses(flex, kEdge, kWeb, 600);
    for (Real start : {0.5f, 20.f, 250.f, 3000.f, 1e6f, -5.f}) {
        const PairCriticalStresses cr = CoupledCriticalStresses(flex, kEdge, kWeb, start);
        ASSERT_TRUE(cr.real) << start;
        EXPECT_LT(Share(cr.sigma, reference.sigma), kSearchShare) << start;
    }
    // The minimum really is one: neighbouring half-wavelengths give more.
    for (Real factor : {0.9f, 1.1f}) {
        EXPECT_GE(CoupledRootsAt(flex, kEdge, kWeb, reference.halfWave * factor).low, reference.sigma);
    }
}

// The value follows the geometry smoothly, also where the two modes veer
// past each other (an effective-section iteration would otherwise swing).
TEST(SigmaStiffeners, critical_stress_changes_smoothly_with_the_frame) {
    SigmaFrame f = BendingFrame();
    PairCriticalStresses before{};
    for (Real a = 30; a <= 150; a += 0.5f) {
        f.a = a;
        const PairCriticalStresses now = CoupledCriticalStresses(SigmaFrameFlexibility(f), kEdge, kWeb, 500);
        ASSERT_TRUE(now.real) << a;
        if (a > 30) {
            EXPECT_LT(Share(now.sigma, before.sigma), 0.05f) << a;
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

// ---- Sections ----------------------------------------------------------

// A sigma section by its outer dimensions h x b x c, D, E, F, t; inner radius
// 3 mm, steel with f_yb = 350 N/mm².
struct SigmaDimensions {
    const char* name;
    Real h, b, c, D, E, F, t;
};

struct SigmaDesign {
    DesignInput input;
    SectionModel model;
    EffectiveSectionInput in;

    explicit SigmaDesign(const SigmaDimensions& s) {
        input = effsec::Sigma(s.D);
        input.dimH = s.h;
        input.dimB = s.b;
        input.dimC = s.c;
        input.dimE = s.E;
        input.dimF = s.F;
        input.thickness = s.t;
        model = effsec::ModelOf(input);
        in = MakeEffectiveSectionInput(model, input);
    }
    // First passes: N = -10 kN on the gross area; a gravity moment (upper
    // flange compressed) on the gross stiffness.
    EffectiveSectionResult Compression() const { return CompressionPass(in, -10000, model.properties.area); }
    EffectiveSectionResult Bending() const {
        const SectionProperties& p = model.properties;
        return BendingPass(in, -10e6f, {p.Ix, p.Iy, p.Ixy, 0});
    }
};

const SigmaDimensions kSectionA{"A 200x62x20 t2", 200, 62, 20, 45, 50, 15, 2.0f};
const SigmaDimensions kSectionB{"B 250x70x22 t2.5", 250, 70, 22, 55, 60, 18, 2.5f};
const SigmaDimensions kSectionC{"C 160x60x18 t1.5", 160, 60, 18, 35, 40, 12, 1.5f};
const SigmaDimensions kSectionD{"D 200x62x20 t1.5", 200, 62, 20, 45, 50, 15, 1.5f};
const SigmaDimensions kSectionE{"E 300x80x25 t3", 300, 80, 25, 65, 70, 20, 3.0f};

// At the pair's lowest root the edge and the web stiffener buckle together:
// both carry it (the edge stiffener is not given a higher value of its own).
// In compression all four stiffeners carry the root of the upper pair; in
// bending the two of the compressed flange, and the other two do not buckle.
TEST(SigmaSections, both_stiffeners_of_a_pair_carry_the_pair_root) {
    struct Row {
        SigmaDimensions section;
        Real pairRoot;  // lower root of the upper pair in compression [N/mm²]
    };
    for (const Row& r : {Row{kSectionB, 289.4f}, Row{kSectionE, 277.0f}}) {
        const SigmaDesign d(r.section);
        const StiffenerStates c = d.Compression().stiffeners;
        ASSERT_EQ(c.count, 4) << r.section.name;
        for (int j = 1; j <= 4; ++j) {
            const StiffenerState& s = c.items[j];
            EXPECT_NEAR(s.sigmaCr, r.pairRoot, 0.05f) << r.section.name << j;
            // K is the stiffener's own spring with its partner held; moving
            // together the pair buckles below that stiffener alone.
            EXPECT_LT(s.sigmaCr, SingleStiffenerCriticalStress(s.K, s.Is, s.As)) << r.section.name << j;
        }

        const StiffenerStates b = d.Bending().stiffeners;
        EXPECT_LT(b.items[1].sigmaCr, kNoBucklingStress) << r.section.name;
        EXPECT_EQ(b.items[2].sigmaCr, b.items[1].sigmaCr) << r.section.name;
        EXPECT_EQ(b.items[3].sigmaCr, kNoBucklingStress) << r.section.name;
        EXPECT_EQ(b.items[4].sigmaCr, kNoBucklingStress) << r.section.name;
    }
    // The lower value reduces the edge stiffeners too: the effective area
    // of section B under compression.
    EXPECT_NEAR(CompressionIteration(SigmaDesign(kSectionB).in, -10000).area, 812.6f, 0.5f);
}

// Distortional critical stresses of a finite-strip analysis of the same
// sections (centre-line geometry, sharp corners, simply supported, one half-
// wave, E = 210000, ν = 0.3): in compression at the model's half-wavelength,
// in bending the distortional minimum at the compressed flange. The model
// must stay at or below them, and not drop far below (a fault of units or of
// the frame would).
TEST(SigmaSections, critical_stresses_stay_below_the_finite_strip_values) {
    struct Row {
        SigmaDimensions section;
        Real compression;  // N/mm²
        Real bending;
    };
    const std::vector<Row> rows = {
        {kSectionA, 370, 610.8f}, {kSectionB, 386, 649.7f}, {kSectionC, 298, 466.2f},
        {kSectionD, 269, 444.5f}, {kSectionE, 377, 668.1f},
    };
    constexpr Real kLowestShare = 0.5f;
    for (const Row& r : rows) {
        const SigmaDesign d(r.section);
        for (const auto& [action, states, bound] :
             {std::tuple{"compression", d.Compression().stiffeners, r.compression},
              std::tuple{"bending", d.Bending().stiffeners, r.bending}}) {
            int buckling = 0;
            for (int j = 1; j <= states.count; ++j) {
                const Real cr = states.items[j].sigmaCr;
                if (cr == kNoBucklingStress) continue;
                ++buckling;
                EXPECT_LE(cr, bound) << r.section.name << ' ' << action << " stiffener " << j;
                EXPECT_GE(cr, kLowestShare * bound) << r.section.name << ' ' << action << " stiffener " << j;
            }
            EXPECT_EQ(buckling, std::string(action) == "compression" ? 4 : 2) << r.section.name << ' ' << action;
        }
    }
}

}  // namespace

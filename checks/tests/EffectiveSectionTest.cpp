#include "checks/EffectiveSection.h"

#include <cmath>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "checks/Distortional.h"
#include "platform/DesignConstants.h"
#include "testing/EffectiveSectionInputs.h"

namespace {

constexpr Real kRelative = 1e-4f;    // float round-off of sums over a few hundred parts
constexpr Real kHandShare = 0.002f;  // hand calculation with exact arcs vs the chords

Real Share(Real value, Real reference) { return std::fabs(value - reference) / std::fabs(reference); }

struct Design {
    DesignInput input;
    SectionModel model;
    EffectiveSectionInput in;

    explicit Design(const DesignInput& d) : input(d), model(effsec::ModelOf(d)) {
        in = MakeEffectiveSectionInput(model, input);
    }
};

TEST(Oblicz10, adds_and_subtracts_thin_rectangles) {
    struct Row {
        const char* name;
        Real x1, y1, x2, y2, theta, m, t;
        Real Ix, Iy, Ixy;
    };
    // A 10 mm segment of thickness 2: own term 2*1000/12, parallel-axis terms
    // from its midpoint.
    const std::vector<Row> rows = {
        {"horizontal through origin", -5, 0, 5, 0, 0, 1, 2, 0, 2 * 1000.f / 12, 0},
        {"vertical at x = 3", 3, -5, 3, 5, kPi / 2, 1, 2, 2 * 1000.f / 12, 2 * 10 * 9.f, 0},
        {"horizontal at (4, 6)", -1, 6, 9, 6, 0, 1, 2, 2 * 10 * 36.f, 2 * (1000.f / 12 + 10 * 16), 2 * 10 * 24.f},
        {"subtracted", -1, 6, 9, 6, 0, -1, 2, -2 * 10 * 36.f, -2 * (1000.f / 12 + 10 * 16), -2 * 10 * 24.f},
    };
    for (const Row& r : rows) {
        Real Ix = 0, Iy = 0, Ixy = 0;
        Oblicz10(r.x1, r.y1, r.x2, r.y2, r.theta, r.m, r.t, Ix, Iy, Ixy);
        EXPECT_NEAR(Ix, r.Ix, 1e-3f) << r.name;
        EXPECT_NEAR(Iy, r.Iy, 1e-3f) << r.name;
        EXPECT_NEAR(Ixy, r.Ixy, 1e-3f) << r.name;
    }
}

TEST(EffectivePieces, piece_beyond_the_real_end_counts_negatively) {
    OutlineWall wall;  // runs from (0, 0) to (0, -10), steeper than 45°: compared along y
    wall.x1() = 0;
    wall.y1() = 0;
    wall.x2() = 0;
    wall.y2() = -10;
    struct Row {
        const char* name;
        Real ay, by;
        int first, second;
    };
    const std::vector<Row> rows = {
        {"both inside", -3, -7, 1, 1},
        {"A before S", 1, -7, -1, 1},
        {"B past E", -3, -11, 1, -1},
        {"at the real ends", 0, -10, 1, 1},
    };
    for (const Row& r : rows) {
        const PieceSigns s = SignsOfPieces(wall, {{0, r.ay}, {0, r.by}});
        EXPECT_EQ(s.first, r.first) << r.name;
        EXPECT_EQ(s.second, r.second) << r.name;
    }
}

TEST(EffectivePieces, reduced_lip_corner_lowers_the_arc_and_the_adjoining_flange_piece) {
    const Design d(effsec::Channel());
    const SectionOutline& o = d.model.outline;
    WallThickness tRed;
    tRed.fill(o.t);
    const SubstituteWalls walls = ComputeSubstituteWalls(o);
    const WallPieces pieces = FullyEffectiveWalls(o, walls);
    const Real full = IntegrateEffectiveArea(o, pieces, tRed).area;
    tRed[2] = 1;  // the first lip corner
    EXPECT_EQ(FirstPieceThickness(o, tRed, 3), 1);
    EXPECT_EQ(SecondPieceThickness(o, tRed, 1), 1);
    EXPECT_EQ(SecondPieceThickness(o, tRed, 3), o.t);
    // Corner, the lip's piece next to it and the flange's half next to it lose
    // half their area; the lip's outer piece (thickness t_red(1)) does not.
    Real arc = 0;
    ForEachSegment(o, 2, 2, [&](const OutlineSegment& s) { arc += s.length; });
    const Real lipToCorner = SegmentLength(pieces[1].B.x, pieces[1].B.y, o.walls[1].x2(), o.walls[1].y2());
    const Real flangeToCorner = SegmentLength(o.walls[3].x1(), o.walls[3].y1(), pieces[3].A.x, pieces[3].A.y);
    const Real expected = full - (arc + lipToCorner + flangeToCorner) * (o.t - 1);
    EXPECT_NEAR(IntegrateEffectiveArea(o, pieces, tRed).area, expected, kRelative * full);
}

// A stocky section: every wall below its slenderness limit and the lips
// stiff on their springs (chi_d = 1), so nothing is taken away.
TEST(EffectiveSection, stocky_section_is_fully_effective) {
    DesignInput stocky = effsec::Channel(100, 50, 18, 4, 4);
    stocky.fyb = 235;
    const Design d(stocky);
    RecordingUserInterface ui;
    const SectionProperties& g = d.model.properties;

    const EffectiveSectionResult c = CompressionIteration(d.in, -10000);
    EXPECT_EQ(c.status, IterationStatus::Converged);
    EXPECT_EQ(c.passes, 1);
    EXPECT_NEAR(c.area, g.area, kRelative * g.area);
    EXPECT_NEAR(c.dx, 0, 1e-3f);
    EXPECT_NEAR(c.dy, 0, 1e-3f);

    for (Real moment : {-5e6f, 5e6f}) {
        const EffectiveSectionResult b = BendingIteration(d.in, moment);
        EXPECT_EQ(b.status, IterationStatus::Converged) << moment;
        EXPECT_EQ(b.passes, 1) << moment;
        EXPECT_NEAR(b.area, g.area, kRelative * g.area) << moment;
        EXPECT_NEAR(b.Ix, g.Ix, kRelative * g.Ix) << moment;
        EXPECT_NEAR(b.Iy, g.Iy, kRelative * g.Iy) << moment;
        EXPECT_NEAR(b.dy, 0, 1e-3f) << moment;
    }
    EXPECT_TRUE(ui.messages.empty());
}

TEST(EffectiveSection, no_compression_and_no_moment_leave_the_gross_section) {
    const Design d(effsec::Sigma());
    RecordingUserInterface ui;
    const SectionProperties& g = d.model.properties;
    for (Real n : {0.f, 25000.f}) {
        const EffectiveSectionResult c = CompressionIteration(d.in, n);
        EXPECT_EQ(c.status, IterationStatus::NotNeeded);
        EXPECT_EQ(c.passes, 0);
        EXPECT_EQ(c.area, g.area);
        EXPECT_EQ(c.dx, 0);
        EXPECT_EQ(c.dy, 0);
    }
    // A corrected moment of exactly 0 compresses nothing: the fully effective
    // section, not the 0 / 0 of the stress factors.
    const EffectiveSectionResult b = BendingIteration(d.in, 0);
    EXPECT_EQ(b.status, IterationStatus::NotNeeded);
    EXPECT_EQ(b.area, g.area);
    EXPECT_EQ(b.Ix, g.Ix);
    EXPECT_EQ(b.Iy, g.Iy);
    EXPECT_EQ(b.Ixy, g.Ixy);
    EXPECT_EQ(b.dy, 0);
    for (int w = 1; w <= d.model.outline.wallCount; ++w) EXPECT_EQ(b.tRed[w], d.model.outline.t) << w;
    EXPECT_TRUE(ui.messages.empty());
}

// Lipped channel 200 x 70 x 20 x 2, inner radii 2, f_yb = 350 N/mm²,
// sigma_com = f_yb (stressLimitMode 1), first pass of the compression
// iteration, by hand (EN 1993-1-5 4.4, EN 1993-1-3 5.5.3.2, exact arcs):
//   mid-line: lip 16 mm flat, flange 62, web 192; corners r_m = 3 mm,
//   g = r_m sin 45° = 2.1213 added at each corner end:
//   b_p lip 18.1213, flange 66.2426, web 196.2426; eps = sqrt(235/350) = 0.81941
//   lip: b_p,c / b_p = 0.2736 <= 0.35 -> k_sigma 0.5,
//        lambda = 9.0607 / (28.4 0.81941 0.7071) = 0.5506 -> rho 1
//   flange: k 4, lambda = 33.1213 / 46.543 = 0.7116 -> rho = (0.7116 - 0.22)/0.7116² = 0.9708,
//        b_eff = 64.308, b_e1 = b_e2 = 32.154
//   web: lambda = 98.1213 / 46.543 = 2.1082 -> rho = 0.4248, b_eff = 83.371
//   edge stiffener: lip 16 + corner π/2·3 = 4.7124 + flange piece 32.154 - 2.1213 = 30.033:
//        A_s = 2 · 50.745 = 101.490 mm², centroid 57.236 mm from the web,
//        I_s = 3280.74 mm⁴ (about the axis parallel to the flange)
//   K1 = E t³ / (4 (1 - ν²)) / (b1² h_w + b1³ + 0.5 b1 b2 h_w k_f), h_w = 198, k_f = 1:
//        = 1846154 / (648644 + 187505 + 324322) = 0.39772 N/mm²
//   sigma_cr,s = 2 sqrt(K E I_s) / A_s = 326.20 N/mm², lambda_d = sqrt(350 / 326.20) = 1.0358,
//        chi_d = 1.47 - 0.723 · 1.0358 = 0.72109, t_red = chi_d t = 1.44219 mm
//   A_eff = 2 · 1.44219 · 50.745 (stiffeners) + 2 · 2 · (32.154 - 2.1213) (flange at the web)
//           + 2 · 2 · 4.7124 (web corners) + 2 · 2 · (41.685 - 2.1213) (web) = 443.60 mm²
TEST(EffectiveSection, lipped_channel_in_compression_matches_the_hand_calculation) {
    const Design d(effsec::Channel(200, 70, 20, 2, 2));
    RecordingUserInterface ui;
    const EffectiveSectionResult r = CompressionPass(d.in, -100000, d.model.properties.area);
    ASSERT_EQ(r.status, IterationStatus::Converged);

    struct Wall {
        int wall;
        Real bp, kSigma, rho, beff;
    };
    for (const Wall& w : {Wall{1, 18.1213f, 0.5f, 1, 18.1213f}, Wall{3, 66.2426f, 4, 0.97079f, 64.308f},
                          Wall{5, 196.2426f, 4, 0.42484f, 83.371f}, Wall{7, 66.2426f, 4, 0.97079f, 64.308f},
                          Wall{9, 18.1213f, 0.5f, 1, 18.1213f}}) {
        const PlateResult& p = r.plates[w.wall];
        EXPECT_LT(Share(p.bp, w.bp), kHandShare) << w.wall;
        EXPECT_FLOAT_EQ(p.kSigma, w.kSigma) << w.wall;
        EXPECT_LT(Share(p.width.rho, w.rho), kHandShare) << w.wall;
        EXPECT_LT(Share(p.width.beff, w.beff), kHandShare) << w.wall;
    }
    ASSERT_EQ(r.stiffeners.count, 2);
    for (int j = 1; j <= 2; ++j) {
        const StiffenerState& s = r.stiffeners.items[j];
        EXPECT_LT(Share(s.As, 101.490f), kHandShare) << j;
        EXPECT_LT(Share(s.Is, 3280.74f), kHandShare) << j;
        EXPECT_LT(Share(std::fabs(s.b), 57.236f), kHandShare) << j;
        EXPECT_LT(Share(s.K, 0.39772f), kHandShare) << j;
        EXPECT_LT(Share(s.sigmaCr, 326.20f), kHandShare) << j;
        EXPECT_LT(Share(s.chiD, 0.72109f), kHandShare) << j;
        EXPECT_LT(Share(s.ts, 1.44219f), kHandShare) << j;
    }
    for (int w : {1, 2, 8, 9}) EXPECT_LT(Share(r.tRed[w], 1.44219f), kHandShare) << w;
    for (int w : {3, 4, 5, 6, 7}) EXPECT_EQ(r.tRed[w], 2) << w;
    EXPECT_LT(Share(r.area, 443.60f), kHandShare);
    EXPECT_NEAR(r.dy, 0, 0.01f);  // symmetric about the x axis
    EXPECT_GT(r.dx, 0);           // the web loses most: the centroid moves towards the lips
}

// With sigma_com = f_yb the stress of a pass does not depend on the area of
// the pass before, so the second pass repeats the first and ends the loop.
TEST(EffectiveSection, compression_with_stress_at_yield_converges_in_the_second_pass) {
    for (const DesignInput& in : {effsec::Channel(), effsec::DoubleLipChannel(), effsec::Sigma(), effsec::LippedZ()}) {
        const Design d(in);
        RecordingUserInterface ui;
        const EffectiveSectionResult r = CompressionIteration(d.in, -100000);
        EXPECT_EQ(r.status, IterationStatus::Converged) << in.shapeCode;
        EXPECT_EQ(r.passes, 2) << in.shapeCode;
        EXPECT_LT(r.area, 0.9f * d.model.properties.area) << in.shapeCode;
    }
}

// The stop rules of both loops on given sequences of pass values.
TEST(IterateToTolerance, stop_rules_and_pass_limits) {
    struct Row {
        const char* name;
        int maxPasses;
        Real tolerance;
        Real start;
        std::vector<Real> values;  // value of pass 1, 2, ...; the last one repeats
        IterationStatus status;
        int passes;
    };
    const std::vector<Row> rows = {
        {"first pass within 1 %",
         kCompressionMaxPasses,
         kCompressionTolerance,
         1000,
         {991},
         IterationStatus::Converged,
         1},
        {"change of exactly 1 % stops",
         kCompressionMaxPasses,
         kCompressionTolerance,
         1000,
         {900, 891},
         IterationStatus::Converged,
         2},
        {"change above 1 % goes on",
         kCompressionMaxPasses,
         kCompressionTolerance,
         1000,
         {900, 890, 889},
         IterationStatus::Converged,
         3},
        {"11 passes at most",
         kCompressionMaxPasses,
         kCompressionTolerance,
         1000,
         {900, 1000, 900, 1000, 900, 1000, 900, 1000, 900, 1000, 900, 1000},
         IterationStatus::PassLimit,
         11},
        {"0.5 % stops bending",
         kBendingMaxPasses,
         kBendingTolerance,
         1000,
         {900, 904.5f},
         IterationStatus::Converged,
         2},
        {"0.6 % goes on",
         kBendingMaxPasses,
         kBendingTolerance,
         1000,
         {900, 905.4f, 905.5f},
         IterationStatus::Converged,
         3},
        {"7 passes at most",
         kBendingMaxPasses,
         kBendingTolerance,
         1000,
         {900, 1000, 900, 1000, 900, 1000, 900, 1000},
         IterationStatus::PassLimit,
         7},
    };
    for (const Row& r : rows) {
        std::size_t next = 0;
        int passes = -1;
        const IterationStatus status = IterateToTolerance(
            r.maxPasses, r.tolerance, r.start,
            [&](Real) -> std::optional<Real> {
                const Real v = r.values[std::min(next, r.values.size() - 1)];
                ++next;
                return v;
            },
            passes);
        EXPECT_EQ(status, r.status) << r.name;
        EXPECT_EQ(passes, r.passes) << r.name;
        EXPECT_EQ(static_cast<int>(next), r.passes) << r.name;
    }
    int passes = 0;
    EXPECT_EQ(IterateToTolerance(
                  7, 0.005f, 1000, [](Real) -> std::optional<Real> { return std::nullopt; }, passes),
              IterationStatus::Stopped);
    EXPECT_EQ(passes, 1);
}

// Every pass of the bending iteration starts from the effective values of
// the pass before: the iteration's result is the pass made with the
// previous pass's I_x, I_y, I_xy = 0 and shift; one that has not met its
// stop rule after 7 passes keeps the values of the 7th.
TEST(EffectiveSection, bending_passes_chain_their_working_values) {
    struct Row {
        const char* name;
        DesignInput input;
        Real moment;
        IterationStatus status;
    };
    DesignInput slowlySettling = effsec::Channel(200, 70, 12, 1, 2);
    slowlySettling.stressLimitMode = 2;  // stresses well below f_yb: each pass reduces a little more
    const std::vector<Row> rows = {
        {"converges", effsec::Channel(250, 60, 15, 1.2f, 2), -15e6f, IterationStatus::Converged},
        {"pass limit", slowlySettling, -3e6f, IterationStatus::PassLimit},
    };
    for (const Row& row : rows) {
        const Design d(row.input);
        RecordingUserInterface ui;
        const EffectiveSectionResult r = BendingIteration(d.in, row.moment);
        EXPECT_EQ(r.status, row.status) << row.name;
        ASSERT_GE(r.passes, 2) << row.name;
        EXPECT_LE(r.passes, kBendingMaxPasses) << row.name;
        if (row.status == IterationStatus::PassLimit) {
            EXPECT_EQ(r.passes, kBendingMaxPasses) << row.name;
        }
        const SectionProperties& g = d.model.properties;
        EffectiveSectionResult pass = BendingPass(d.in, row.moment, {g.Ix, g.Iy, g.Ixy, 0});
        for (int k = 2; k <= r.passes; ++k) {
            const EffectiveSectionResult next = BendingPass(d.in, row.moment, {pass.Ix, pass.Iy, 0, pass.dy});
            const bool settled = Share(next.Ix, pass.Ix) <= kBendingTolerance;
            EXPECT_EQ(settled, k == r.passes && row.status == IterationStatus::Converged) << row.name << " " << k;
            pass = next;
        }
        EXPECT_EQ(pass.Ix, r.Ix) << row.name;
        EXPECT_EQ(pass.area, r.area) << row.name;
        EXPECT_EQ(pass.dy, r.dy) << row.name;
    }
}

// The four shapes under compression and under bending of both signs: finite
// values, the section never larger than the gross one, and the channels
// mirror themselves (the same section upside down).
TEST(EffectiveSection, four_shapes_under_every_action_give_numbers) {
    for (const DesignInput& in : {effsec::Channel(), effsec::DoubleLipChannel(), effsec::Sigma(), effsec::LippedZ()}) {
        for (int mode : {1, 2}) {
            DesignInput withMode = in;
            withMode.stressLimitMode = static_cast<std::int16_t>(mode);
            const Design d(withMode);
            const SectionProperties& g = d.model.properties;
            RecordingUserInterface ui;
            const EffectiveSectionResult c = CompressionIteration(d.in, -60000);
            EXPECT_TRUE(std::isfinite(c.area) && std::isfinite(c.dx) && std::isfinite(c.dy)) << in.shapeCode;
            EXPECT_GT(c.area, 0) << in.shapeCode;
            EXPECT_LE(c.area, g.area * (1 + kRelative)) << in.shapeCode;
            EXPECT_LE(c.passes, kCompressionMaxPasses);
            EffectiveSectionResult bySign[2];
            int i = 0;
            for (Real moment : {-12e6f, 12e6f}) {
                const EffectiveSectionResult b = BendingIteration(d.in, moment);
                bySign[i++] = b;
                EXPECT_NE(b.status, IterationStatus::Stopped);
                EXPECT_TRUE(std::isfinite(b.area) && std::isfinite(b.Ix) && std::isfinite(b.Iy) &&
                            std::isfinite(b.Ixy) && std::isfinite(b.dy))
                    << in.shapeCode << " " << moment;
                EXPECT_GT(b.Ix, 0.5f * g.Ix) << in.shapeCode << " " << moment;
                EXPECT_LE(b.Ix, g.Ix * (1 + kRelative)) << in.shapeCode << " " << moment;
                EXPECT_LE(b.area, g.area * (1 + kRelative)) << in.shapeCode << " " << moment;
                EXPECT_LE(b.passes, kBendingMaxPasses);
                for (int w = 1; w <= d.model.outline.wallCount; ++w) EXPECT_LE(b.tRed[w], d.model.outline.t);
            }
            if (in.shapeCode != ShapeCode::LippedZ) {
                EXPECT_LT(Share(bySign[0].Ix, bySign[1].Ix), 1e-3f) << in.shapeCode;
                EXPECT_NEAR(bySign[0].dy, -bySign[1].dy, 0.01f) << in.shapeCode;
            }
            EXPECT_TRUE(ui.messages.empty()) << in.shapeCode;
        }
    }
}

// The decisions of the loops and the stiffener analysis go to the trace texts.
TEST(EffectiveSection, trace_texts_record_the_decisions) {
    const Design d(effsec::Channel());
    RecordingUserInterface ui;
    EffectiveSectionTrace c;
    ASSERT_EQ(CompressionIteration(d.in, -100000, &c).passes, 2);
    const auto goOn = c.iteracje.find("Iterowac dalej dla N\n");
    ASSERT_NE(goOn, std::string::npos);
    EXPECT_NE(c.iteracje.find("Koniec iteracji dla N\n", goOn), std::string::npos);
    EXPECT_NE(c.iteracje.find("bscisk, Lambdapkr, ro  "), std::string::npos);
    EXPECT_EQ(c.analUszt.rfind("SILA TYPU 1\n", 0), 0u);
    EXPECT_NE(c.wspolusz.find("Sila 1   K1 = "), std::string::npos);
    EXPECT_NE(c.grubosci.find("Naprezenia 25.07 sila 1\n"), std::string::npos);
    EXPECT_NE(c.grubosci.find("Grubosci poszczególnych elementow:\n"), std::string::npos);

    EffectiveSectionTrace b;
    BendingIteration(d.in, -10e6f, &b);
    EXPECT_EQ(b.iteracje.rfind("Naprezenia maxymalne (Mx): ", 0), 0u);
    EXPECT_NE(b.iteracje.find("Koniec iteracji dla Mx\n"), std::string::npos);
    EXPECT_NE(b.analUszt.find("SILA TYPU 2\n"), std::string::npos);
}

// Under bending the stiffener of the tension flange keeps its thickness; the
// compressed one is reduced.
TEST(EffectiveSection, tension_flange_stiffener_is_not_reduced) {
    const Design d(effsec::Channel(200, 70, 20, 1.5f, 2));
    RecordingUserInterface ui;
    const EffectiveSectionResult down = BendingIteration(d.in, -12e6f);  // upper flange compressed
    const Real t = d.model.outline.t;
    EXPECT_LT(down.stiffeners.items[1].sigma, 0);
    EXPECT_LT(down.tRed[1], t);
    EXPECT_GE(down.stiffeners.items[2].sigma, 0);
    EXPECT_EQ(down.stiffeners.items[2].chiD, 1);
    EXPECT_EQ(down.tRed[8], t);
    EXPECT_EQ(down.tRed[9], t);
}

}  // namespace

#include "checks/Distortional.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "checks/SigmaStiffeners.h"
#include "testing/EffectiveSectionInputs.h"

namespace {

constexpr Real kTight = 1e-5f;

TEST(Distortional, reduction_factor_chi_d) {
    struct Row {
        Real lambda, chi;
    };
    for (const Row& r : {Row{0.3f, 1}, Row{0.65f, 1}, Row{0.66f, 1.47f - 0.723f * 0.66f}, Row{1.0f, 1.47f - 0.723f},
                         Row{1.38f, 0.66f / 1.38f}, Row{2.0f, 0.33f}}) {
        EXPECT_NEAR(DistortionalReduction(r.lambda), r.chi, kTight) << r.lambda;
    }
}

TEST(Distortional, reduced_thickness) {
    struct Row {
        const char* name;
        Real chi, t, sigmaRef, sigmaS;
        int mode;
        Real ts;
    };
    const std::vector<Row> rows = {
        {"tension keeps t", 0.5f, 2, -300, 10, 1, 2},
        {"zero stress keeps t", 0.5f, 2, -300, 0, 1, 2},
        {"compression at the reference stress", 0.7f, 2, -200, -200, 1, 1.4f},
        {"less stressed than the reference", 0.7f, 2, 300, -250, 1, 1.68f},
        {"never above t", 0.7f, 2, 400, -100, 1, 2},
        {"mode 2 scales to fyb, capped at t", 0.7f, 2, -100, -100, 2, 2},
        {"mode 2 scales to fyb", 0.2f, 2, -100, -100, 2, 0.2f * 2 * 350 / 100},
        {"mode 2 below t", 0.5f, 2, -300, -300, 2, 0.5f * 2 * 350 / 300},
        {"mode 2 at fyb unchanged", 0.5f, 2, -350, -350, 2, 1},
    };
    for (const Row& r : rows) {
        EXPECT_NEAR(StiffenerReducedThickness(r.chi, r.t, r.sigmaRef, r.sigmaS, r.mode, 350), r.ts, 1e-5f) << r.name;
    }
}

TEST(Distortional, edge_springs_by_the_rotation_of_the_web) {
    const Real t = 2, hw = 198, b1 = 57, b2 = 50;
    const Real top = 210000 * t * t * t / 3.64f;
    // Bending: the other flange in tension gives no share.
    EdgeSprings k = EdgeStiffenerSprings(t, hw, b1, b2, 100, 90, false);
    EXPECT_NEAR(k.K1, top / (b1 * b1 * hw + b1 * b1 * b1), kTight * k.K1);
    EXPECT_NEAR(k.K2, top / (b2 * b2 * hw + b2 * b2 * b2), kTight * k.K2);
    // Compression: k_f = A_s2 / A_s1 for K1 and its reciprocal for K2.
    k = EdgeStiffenerSprings(t, hw, b1, b2, 100, 200, true);
    EXPECT_NEAR(k.K1, top / (b1 * b1 * hw + b1 * b1 * b1 + 0.5f * b1 * b2 * hw * 2), kTight * k.K1);
    EXPECT_NEAR(k.K2, top / (b2 * b2 * hw + b2 * b2 * b2 + 0.5f * b1 * b2 * hw * 0.5f), kTight * k.K2);
    // A Z section measures its upper lever to the other side of the web.
    const EdgeSprings z = EdgeStiffenerSprings(t, hw, -b1, b2, 100, 200, true);
    EXPECT_FLOAT_EQ(z.K1, k.K1);
    EXPECT_FLOAT_EQ(z.K2, k.K2);
}

TEST(Distortional, critical_stress_of_a_single_stiffener) {
    EXPECT_NEAR(SingleStiffenerCriticalStress(0.4f, 3280, 101.5f), 2 * std::sqrt(0.4f * 210000 * 3280) / 101.5f, 1e-3f);
    EXPECT_EQ(SingleStiffenerCriticalStress(0, 3280, 101.5f), 0);
    EXPECT_EQ(SingleStiffenerCriticalStress(0.4f, -1, 101.5f), 0);
    EXPECT_EQ(SingleStiffenerCriticalStress(0.4f, 3280, 0), 0);
}

// A stiffener lies wholly in the tension zone: full thickness, chi_d = 1,
// and the critical stress of no buckling.
TEST(Distortional, bent_sigma_reduces_the_compressed_pair_only) {
    const SectionModel model = effsec::ModelOf(effsec::Sigma());
    const EffectiveSectionInput in = MakeEffectiveSectionInput(model, effsec::Sigma());
    RecordingUserInterface ui;
    const EffectiveSectionResult r = BendingIteration(in, 20e6f);  // lower flange compressed
    ASSERT_EQ(r.stiffeners.count, 4);
    const StiffenerState& upperEdge = r.stiffeners.items[1];
    const StiffenerState& lowerEdge = r.stiffeners.items[4];
    EXPECT_GT(upperEdge.sigma, 0);
    EXPECT_EQ(upperEdge.sigmaCr, kNoBucklingStress);
    EXPECT_EQ(upperEdge.chiD, 1);
    EXPECT_LT(lowerEdge.sigma, 0);
    EXPECT_LT(lowerEdge.chiD, 1);
    EXPECT_LT(r.tRed[17], model.outline.t);
    EXPECT_EQ(r.tRed[1], model.outline.t);
    // Only the pair of the compressed flange buckles.
    EXPECT_EQ(r.stiffeners.items[2].sigmaCr, kNoBucklingStress);
    EXPECT_LT(r.stiffeners.items[3].sigmaCr, kNoBucklingStress);
    EXPECT_TRUE(ui.messages.empty());
}

// In compression the upper pair is solved and the lower pair takes its two
// critical stresses in mirror order; with sigma_com = f_yb every stiffener
// gets t_red = chi_d t.
TEST(Distortional, compressed_sigma_mirrors_the_upper_pair) {
    const SectionModel model = effsec::ModelOf(effsec::Sigma());
    const EffectiveSectionInput in = MakeEffectiveSectionInput(model, effsec::Sigma());
    RecordingUserInterface ui;
    const EffectiveSectionResult r = CompressionIteration(in, -80000);
    ASSERT_EQ(r.stiffeners.count, 4);
    const auto& s = r.stiffeners.items;
    EXPECT_EQ(s[4].sigmaCr, s[1].sigmaCr);
    EXPECT_EQ(s[3].sigmaCr, s[2].sigmaCr);
    EXPECT_LT(s[1].sigmaCr, kNoBucklingStress);
    EXPECT_LT(s[2].sigmaCr, kNoBucklingStress);
    for (int j = 1; j <= 4; ++j) {
        EXPECT_NEAR(s[j].lambdaD, std::sqrt(350 / s[j].sigmaCr), 1e-5f) << j;
        EXPECT_NEAR(s[j].ts, s[j].chiD * model.outline.t, 1e-5f) << j;
        for (int w = s[j].firstWall; w <= s[j].lastWall; ++w) EXPECT_EQ(r.tRed[w], s[j].ts) << w;
    }
    EXPECT_EQ(r.tRed[9], model.outline.t);  // the middle of the web stiffener belongs to none
}

}  // namespace

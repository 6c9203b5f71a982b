/*
 * Checks the stability stage of a check: the free-flange buckling length and its coefficient
 * table, the correction factors k_R, the reduction factors of buckling curve b and of the free
 * flange's lateral-torsional buckling, the elastic-foundation factor and the interaction factors.
 * The staged tests feed each function's result into the next, as a check does.
 * ComputeFreeFlangeLength gives l_fz and k_R, ComputeFreeFlangeMoments gives the flange moments
 * and moduli, ComputeReductionFactors gives slendernesses and chi values from l_fz, and
 * ComputeInteractionFactors gives k factors from those chi values. A final test reads
 * StabilitySection from a model built by RunSectionStep for four shapes.
 */
#include "checks/Stability.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "checks/DesignResults.h"
#include "input/DesignInput.h"
#include "section/SectionStep.h"
#include "testing/RecordingUserInterface.h"

namespace {

// Relative band for float results: 2e-5 of the expected value.
constexpr Real kRel = 2e-5f;  // relative tolerance of single-precision results

// The added 1e-7 keeps a nonzero band when the expected value is 0.
void ExpectRelative(Real actual, Real expected, const std::string& what) {
    EXPECT_NEAR(actual, expected, std::fabs(expected) * kRel + 1e-7f) << what;
}

// ---- Buckling length coefficients, one row per line of the rule -----------

struct EtaRow {
    const char* name;
    // The sign picks the table: positive qz is uplift, and zero or negative counts as gravity.
    Real qz;
    int scheme;
    // Counts above 3 are treated as 3.
    int braces;
    // eta1 to eta4 of l_fz = eta1 L_a (1 + eta2 R^eta3)^eta4.
    FreeFlangeLengthCoeffs eta;
};

class FreeFlangeLengthTable : public testing::TestWithParam<EtaRow> {};

TEST_P(FreeFlangeLengthTable, GivesTheRowOfTheRule) {
    const EtaRow& row = GetParam();
    // Returns an optional, empty where the rule gives no coefficients and l_fz falls back to L.
    const auto eta = FreeFlangeLengthCoeffsOf(row.qz, row.scheme, row.braces);
    ASSERT_TRUE(eta.has_value());
    EXPECT_EQ(*eta, row.eta);
}

// Several combinations share one row of coefficients: simple_1, endspan_1, endspan_2, middle_2 and
// middle_3 under uplift all give 0.8, 6.75, 1.49, -0.155.
INSTANTIATE_TEST_SUITE_P(Rows, FreeFlangeLengthTable,
                         testing::Values(EtaRow{"uplift_simple_0", 1, 100, 0, {0.694f, 5.45f, 1.27f, -0.168f}},
                                         EtaRow{"uplift_simple_1", 1, 100, 1, {0.8f, 6.75f, 1.49f, -0.155f}},
                                         EtaRow{"uplift_simple_2", 1, 100, 2, {0.902f, 8.55f, 2.18f, -0.111f}},
                                         EtaRow{"uplift_simple_3", 1, 100, 3, {0.902f, 8.55f, 2.18f, -0.111f}},
                                         EtaRow{"uplift_twospan_0", 1, 200, 0, {0.515f, 1.26f, 0.868f, -0.242f}},
                                         EtaRow{"uplift_endspan_1", 1, 300, 1, {0.8f, 6.75f, 1.49f, -0.155f}},
                                         EtaRow{"uplift_endspan_2", 1, 300, 2, {0.8f, 6.75f, 1.49f, -0.155f}},
                                         EtaRow{"uplift_twospan_3", 1, 200, 3, {0.902f, 8.55f, 2.18f, -0.111f}},
                                         EtaRow{"uplift_middle_0", 1, 400, 0, {0.306f, 0.232f, 0.742f, -0.279f}},
                                         EtaRow{"uplift_middle_1", 1, 400, 1, {0.515f, 1.26f, 0.868f, -0.242f}},
                                         EtaRow{"uplift_middle_2", 1, 400, 2, {0.8f, 6.75f, 1.49f, -0.155f}},
                                         EtaRow{"uplift_middle_3", 1, 400, 3, {0.8f, 6.75f, 1.49f, -0.155f}},
                                         EtaRow{"gravity_twospan_0", -1, 200, 0, {0.414f, 1.72f, 1.11f, -0.178f}},
                                         EtaRow{"gravity_endspan_1", -1, 300, 1, {0.515f, 1.26f, 0.868f, -0.242f}},
                                         EtaRow{"gravity_twospan_2", -1, 200, 2, {0.596f, 2.33f, 1.15f, -0.192f}},
                                         EtaRow{"gravity_endspan_3", -1, 300, 3, {0.694f, 5.45f, 1.27f, -0.168f}},
                                         EtaRow{"gravity_middle_0", -1, 400, 0, {0.657f, 8.17f, 2.22f, -0.107f}},
                                         EtaRow{"gravity_middle_1", -1, 400, 1, {0.596f, 2.33f, 1.15f, -0.192f}},
                                         EtaRow{"gravity_middle_2", -1, 400, 2, {0.596f, 2.33f, 1.15f, -0.192f}},
                                         EtaRow{"gravity_middle_3", -1, 400, 3, {0.694f, 5.45f, 1.27f, -0.168f}},
                                         EtaRow{
                                             "zero_load_counts_as_gravity", 0, 400, 0, {0.657f, 8.17f, 2.22f, -0.107f}},
                                         EtaRow{"more_braces_count_as_3", 1, 400, 7, {0.8f, 6.75f, 1.49f, -0.155f}}),
                         [](const testing::TestParamInfo<EtaRow>& info) { return std::string(info.param.name); });

// Arguments of FreeFlangeBucklingLength are q_z, scheme, braces, L, L_a and R; the first call's
// bracket factor is 2338.16 / 4164 ≈ 0.5615.
TEST(FreeFlangeLength, FormulaAndTheCasesWithoutCoefficients) {
    // 0.694 * 6000 * (1 + 5.45 R^1.27)^-0.168 with R = 3.8341942
    ExpectRelative(FreeFlangeBucklingLength(1, 100, 0, 6000, 6000, 3.8341942f), 2338.1585f, "l_fz");
    // The braces shorten L_a, and with it l_fz, by the same factor.
    ExpectRelative(FreeFlangeBucklingLength(1, 100, 0, 6000, 3000, 3.8341942f), 1169.0792f, "l_fz with L_a = 3000");
    // R = 0 (no spring): eta1 * L_a
    ExpectRelative(FreeFlangeBucklingLength(-1, 400, 0, 6000, 6000, 0), 0.657f * 6000, "R = 0");
    // A simple beam pressed onto the sheeting, and an unknown scheme: l_fz = L.
    EXPECT_FALSE(FreeFlangeLengthCoeffsOf(-1, 100, 2).has_value());
    // Zero load counts as gravity, so a simple beam without braces also gets no coefficients.
    EXPECT_FALSE(FreeFlangeLengthCoeffsOf(0, 100, 0).has_value());
    // Without coefficients the result is the full element length L = 6000, not L_a = 2000.
    EXPECT_EQ(FreeFlangeBucklingLength(-1, 100, 2, 6000, 2000, 3.8f), 6000);
    // Scheme 500 has no row either, so it also gets L.
    EXPECT_EQ(FreeFlangeBucklingLength(1, 500, 0, 6000, 6000, 3.8f), 6000);
}

// ---- Correction factors k_R -----------------------------------------------

struct KRRow {
    const char* name;
    int scheme;
    int braces;
    // The first value of each pair multiplies R in the numerator, the second in the denominator:
    // k_R = (1 + a R) / (1 + b R).
    CorrectionPair span;
    CorrectionPair support;
};

class CorrectionTable : public testing::TestWithParam<KRRow> {};

TEST_P(CorrectionTable, GivesThePairsOfTheRule) {
    const KRRow& row = GetParam();
    const CorrectionPairs pairs = CorrectionPairsOf(row.scheme, row.braces);
    EXPECT_EQ(pairs.span, row.span);
    EXPECT_EQ(pairs.support, row.support);
}

// An unknown scheme gets zero pairs, which CorrectionFactor turns into 1 for any R.
INSTANTIATE_TEST_SUITE_P(Rows, CorrectionTable,
                         testing::Values(KRRow{"simple_0", 100, 0, {-0.0225f, 1.013f}, {0, 1}},
                                         KRRow{"simple_1", 100, 1, {0.0314f, 0.396f}, {0, 1}},
                                         KRRow{"simple_2", 100, 2, {-0.0125f, 0.198f}, {0, 1}},
                                         KRRow{"simple_3", 100, 3, {0.0178f, 0.191f}, {0, 1}},
                                         KRRow{"twospan_0", 200, 0, {-0.0141f, 0.416f}, {0.0314f, 0.396f}},
                                         KRRow{"endspan_1", 300, 1, {0.0314f, 0.396f}, {0.0178f, 0.191f}},
                                         KRRow{"twospan_2", 200, 2, {0.0314f, 0.396f}, {0.0178f, 0.191f}},
                                         KRRow{"endspan_3", 300, 3, {-0.0125f, 0.198f}, {0.0178f, 0.191f}},
                                         KRRow{"middle_0", 400, 0, {-0.0125f, 0.198f}, {0.0314f, 0.396f}},
                                         KRRow{"middle_1", 400, 1, {0.0178f, 0.191f}, {0.0178f, 0.191f}},
                                         KRRow{"middle_2", 400, 2, {-0.0125f, 0.198f}, {0.0314f, 0.396f}},
                                         KRRow{"middle_3", 400, 3, {0.0178f, 0.191f}, {0.0178f, 0.191f}},
                                         KRRow{"unknown_scheme", 900, 0, {0, 0}, {0, 0}}),
                         [](const testing::TestParamInfo<KRRow>& info) { return std::string(info.param.name); });

TEST(CorrectionFactor, FormulaByHand) {
    // (1 - 0.0141 * 10) / (1 + 0.416 * 10) and (1 + 0.0314 * 10) / (1 + 0.396 * 10)
    ExpectRelative(CorrectionFactor({-0.0141f, 0.416f}, 10), 0.16647287f, "span");
    ExpectRelative(CorrectionFactor({0.0314f, 0.396f}, 10), 0.26491935f, "support");
    // R = 0 gives 1, whatever the pair.
    EXPECT_EQ(CorrectionFactor({0.0314f, 0.396f}, 0), 1);
    EXPECT_EQ(CorrectionFactor({0, 0}, 25), 1);
}

// ---- Reduction factors against EN 1993-1-1 6.3.1.2 by hand ----------------

TEST(ReductionFactors, CurveBAgainstHandValues) {
    struct Case {
        Real lambda, phi, chi;
    };
    const Case cases[] = {
        {0.0f, 0.466f, 1.0f},         // below the plateau: limited to 1
        {0.2f, 0.52f, 1.0f},          // the plateau itself
        {0.5f, 0.676f, 0.88421540f},  // table value 0.8842
        {1.0f, 1.136f, 0.59702319f},  // table value 0.5970
        {2.0f, 2.806f, 0.20946113f},  // table value 0.2095
    };
    for (const Case& c : cases) {
        const BucklingReduction r = CurveB(c.lambda);
        ExpectRelative(r.phi, c.phi, "phi at " + std::to_string(c.lambda));
        ExpectRelative(r.chi, c.chi, "chi at " + std::to_string(c.lambda));
    }
}

TEST(ReductionFactors, LateralTorsionalOfTheFreeFlange) {
    // Plateau 0.4: a stocky flange is not reduced.
    EXPECT_EQ(FreeFlangeLateralTorsional(0.3f).chi, 1);
    // At the plateau value itself the flange is still not reduced.
    EXPECT_EQ(FreeFlangeLateralTorsional(0.4f).chi, 1);
    // 0.5 (1 + 0.34 * 0.6 + 0.75) = 0.977; 1 / (0.977 + sqrt(0.977² - 0.75))
    const BucklingReduction mid = FreeFlangeLateralTorsional(1.0f);
    ExpectRelative(mid.phi, 0.977f, "phi_LT");
    ExpectRelative(mid.chi, 0.69966823f, "chi_LT");
    // Slender: the formula gives 0.12879, the limit 1 / lambda² = 1/9 governs.
    const BucklingReduction slender = FreeFlangeLateralTorsional(3.0f);
    // phi_LT = 0.5 (1 + 0.34 × 2.6 + 0.75 × 9) = 0.5 (1 + 0.884 + 6.75) = 4.317.
    ExpectRelative(slender.phi, 4.317f, "phi_LT slender");
    ExpectRelative(slender.chi, 1.0f / 9, "chi_LT slender");
    // λ = 0 lies on the plateau and gives 1.
    EXPECT_EQ(FreeFlangeLateralTorsional(0).chi, 1);
}

// The rows fit B = n² + R/n², with n = 1 up to R = 4, n = 2 up to 36, n = 3 up to 144 and n = 4
// beyond: 4 + 20/4 = 9, 9 + 90/9 = 19, 16 + 320/16 = 36. Rows just past each switch differ only
// slightly from the switch values, so there is no jump. Negative R gives 1.
TEST(ReductionFactors, ElasticFoundationIsContinuousBetweenModes) {
    struct Case {
        Real R, B;
    };
    const Case cases[] = {{0, 1},
                          {2, 3},
                          {4, 5},
                          {4.0004f, 5.0001f},
                          {20, 9},
                          {36, 13},
                          {36.009f, 13.001f},
                          {90, 19},
                          {144, 25},
                          {144.016f, 25.001f},
                          {320, 36},
                          {-1, 1}};
    for (const Case& c : cases) ExpectRelative(ElasticFoundationB(c.R), c.B, "B at R " + std::to_string(c.R));
    // ElasticFoundationLength(L_a, R) = L_a / sqrt(B): 3000 / sqrt(9) = 1000. R = 0 gives B = 1
    // and leaves L_a unchanged.
    ExpectRelative(ElasticFoundationLength(3000, 20), 1000, "beta L_a with B = 9");
    ExpectRelative(ElasticFoundationLength(3000, 0), 3000, "no spring");
}

TEST(ReductionFactors, InteractionFactorAndItsCap) {
    // The first argument multiplies 1 + 0.6 min(λ, 1) n: 1 + 0.6 × 0.5 × 0.4 = 1.12, and with λ
    // capped, 1 + 0.6 × 1 × 0.4 = 1.24.
    ExpectRelative(InteractionFactor(0.9f, 0.5f, 0.4f), 0.9f * 1.12f, "below the cap");
    ExpectRelative(InteractionFactor(0.9f, 1.5f, 0.4f), 0.9f * 1.24f, "capped at lambda 1");
    ExpectRelative(InteractionFactor(1.0f, 1.0f, 0.3f), 1.18f, "at lambda 1 both agree");
    // π sqrt(E / 350) = 76.953 matches E = 210000 N/mm².
    ExpectRelative(Lambda1Of(350), 76.952990f, "lambda_1");
}

// ---- The stages of one check ----------------------------------------------

// A lipped channel 200 x 70 x 2 (fyb 350) described by plain values.
StabilitySection ChannelValues() {
    StabilitySection s;
    s.shapeCode = ShapeCode::LippedChannel;
    s.area = 700;
    s.Ix = 4.2e6f;
    // xShear - xWeb = -10 mm. The flange levels ±99 are mid-lines h - t = 198 apart.
    s.xShear = -30;
    s.xWeb = -20;
    s.yTopFlange = 99;
    s.yBottomFlange = -99;
    s.freeFlangeA = 240;
    s.freeFlangeI = 1.1e5f;
    return s;
}

// Two-span 6 m channel with no braces, one load case and 0.5 suction on check 1. muY = 1 enters
// λ_x as the buckling length factor.
DesignInput ChannelInput() {
    DesignInput in;
    in.shapeCode = ShapeCode::LippedChannel;
    in.dimH = 200;
    in.dimB = 70;
    in.thickness = 2;
    in.fyb = 350;
    in.elementLength = 6000;
    in.muY = 1;
    in.staticScheme = SchemeTwoSpan;
    in.bracingCount = 0;
    in.loadCaseCount = 1;
    in.suctionLoad[1] = 0.5f;
    return in;
}

// Span check of a two-span channel under a net gravity load with some
// suction, no axial force: every value of the stages by hand.
TEST(StabilityStages, ChannelSpanCheckByHand) {
    const DesignInput in = ChannelInput();
    const StabilitySection s = ChannelValues();
    const Real springR = 3.8341942f;
    const Real qz = -1.2f;

    // Gravity on a two-span beam without braces takes the gravity_twospan_0 row, with L_a = L =
    // 6000.
    const FreeFlangeLength length = ComputeFreeFlangeLength(in, qz, springR);
    // 0.414 * 6000 * (1 + 1.72 R^1.11)^-0.178
    ExpectRelative(length.Lfz, 1692.0096f, "l_fz");
    // (1 - 0.0141 × 3.834) / (1 + 0.416 × 3.834) = 0.946 / 2.595.
    ExpectRelative(length.KRSpan, 0.36451978f, "k_R span");
    // (1 + 0.0314 × 3.834) / (1 + 0.396 × 3.834) = 1.120 / 2.518.
    ExpectRelative(length.KRSupport, 0.44489358f, "k_R support");

    // The 3.8e6 and 1.5 enter only the moduli W = 3.8e6 / |y - 1.5| checked below. The 2e6 gives
    // the flange moment 1.0, half of it over 10⁶.
    const FreeFlangeMoments m = ComputeFreeFlangeMoments(in, s, {qz, in.suctionLoad[1], 0.125f, 2e6f, 3.8e6f, 1.5f});
    // 0.125 * 6000² * (-35 * 0.5 + (-30 + 20) * (-1.2)) / (198 * 10⁶)
    ExpectRelative(m.MfzTorsion, -0.125f, "M_fz torsion");
    ExpectRelative(m.MfzTorsionOpposite, 0.125f, "opposite");
    ExpectRelative(m.MzFlange1, 1.0f, "0.5 M_y,corr");
    // The channel has no I_xy, so it gets no lateral moments, and its flange moment goes to flange
    // 1 alone.
    EXPECT_EQ(m.MzFlange2, 0);
    EXPECT_EQ(m.MfzLateral1, 0);
    EXPECT_EQ(m.MfzLateral2, 0);
    ExpectRelative(m.WeffTop, 38974.359f, "W top = 3.8e6 / |99 - 1.5|");
    ExpectRelative(m.WeffBottom, 37810.945f, "W bottom = 3.8e6 / |-99 - 1.5|");

    // Inputs are the effective area 650, l_fz, R, NEd 0 and a moment of -5e6 Nmm.
    const ReductionFactors c = ComputeReductionFactors(in, s, {650, length.Lfz, springR, 0, -5e6f});
    ExpectRelative(c.Lambda1, 76.952990f, "lambda_1");
    // 6000 * 1 * sqrt(650 / 700) / (sqrt(6000) * lambda_1)
    ExpectRelative(c.LambdaBarX, 0.96996885f, "lambda_x");
    ExpectRelative(c.PhiX, 1.1013145f, "phi_x");
    ExpectRelative(c.ChiX, 0.61617997f, "chi_x");
    // sqrt(1.1e5 / 240) = 21.409 mm.
    ExpectRelative(c.Ifz, 21.408721f, "i_fz");
    // l_fz / (i_fz λ_1) = 1692.01 / (21.409 × 76.953) = 1.0270; unlike λ_x it has no sqrt(A_eff /
    // A) factor. The channel takes i_z from the free flange, so λ_z, λ_fz and λ_LT agree here.
    ExpectRelative(c.LambdaBarZ, 1.0270382f, "lambda_z");
    ExpectRelative(c.PhiZ, 1.1680002f, "phi_z");
    ExpectRelative(c.ChiZ, 0.57996131f, "chi_z");
    ExpectRelative(c.LambdaBarFz, 1.0270382f, "lambda_fz");
    ExpectRelative(c.ChiFz, 0.57996131f, "chi_fz");
    ExpectRelative(c.LambdaBarLT, 1.0270382f, "lambda_LT");
    // 0.5 (1 + 0.34 × 0.627 + 0.75 × 1.0548) = 1.0021, on the free-flange curve with plateau 0.4.
    ExpectRelative(c.PhiLT, 1.0021493f, "phi_LT");
    ExpectRelative(c.ChiLT, 0.68311490f, "chi_LT");
    // No compression: nothing of the elastic foundation, no interaction.
    EXPECT_EQ(c.LfzAxial, -1);
    EXPECT_EQ(c.ChiAxial, 0);
    EXPECT_EQ(ComputeInteractionFactors(in, s, 0.9f, 1, 0, 650, c), InteractionFactors{});
}

// Support check of the end span of a three-span lipped Z with one brace,
// uplift and suction, under axial compression.
TEST(StabilityStages, LippedZSupportCheckUnderCompressionByHand) {
    DesignInput in = ChannelInput();
    in.shapeCode = ShapeCode::LippedZ;
    in.staticScheme = SchemeThreeSpanEnd;
    in.bracingCount = 1;
    in.bracingSpacing = 3000;
    in.suctionLoad[2] = 1.0f;
    StabilitySection s = ChannelValues();
    s.shapeCode = ShapeCode::LippedZ;
    s.Ix = 4.0e6f;
    s.Ixy = -1.0e6f;
    s.yShear = 2;
    s.freeFlangeA = 250;
    s.freeFlangeI = 1.0e5f;  // i_fz = 20
    s.freeFlangeA2 = 250;
    // The Z's second flange pair gives i_z = sqrt(1.6e5 / 250) = 25.3 mm.
    s.freeFlangeI2 = 1.6e5f;
    const Real springR = 20, NEd = -20000, AeffN = 600;
    const Real qz = 1.0f;

    // Uplift on an end span with one brace takes the uplift_endspan_1 row, and L_a is the brace
    // spacing of 3000.
    const FreeFlangeLength length = ComputeFreeFlangeLength(in, qz, springR);
    ExpectRelative(length.Lfz, 893.47311f, "0.8 * 3000 * (1 + 6.75 * 20^1.49)^-0.155");
    // (1 + 0.0314 × 20) / (1 + 0.396 × 20) = 1.628 / 8.92, from the endspan_1 span pair.
    ExpectRelative(length.KRSpan, 0.18251121f, "k_R span");
    // (1 + 0.0178 × 20) / (1 + 0.191 × 20) = 1.356 / 4.82.
    ExpectRelative(length.KRSupport, 0.28132780f, "k_R support");

    // The support check takes the second lateral moment coefficient, 0.1.
    const FreeFlangeMoments m = ComputeFreeFlangeMoments(in, s, {qz, in.suctionLoad[2], 0.1f, 1.98e6f, 3.9e6f, 0});
    // d1 = 99 - 2 = 97, d2 = 198 - 97 = 101; c q L_a² I_xy/I_x = 0.1 * 1 * 9 * -0.25
    ExpectRelative(m.MfzLateral1, -0.11477273f, "lateral 1 = -0.225 * 101 / 198");
    ExpectRelative(m.MfzLateral2, -0.11022727f, "lateral 2 = -0.225 * 97 / 198");
    ExpectRelative(m.MfzTorsion, 0.15909091f, "-0.1 * -35 * 1 * 3000² / (198e6)");
    ExpectRelative(m.MfzTorsionOpposite, -0.15909091f, "opposite");
    // The Z splits the moment 1.98e6 by the distances to the shear-centre level, 101 and 97 out of
    // 198.
    ExpectRelative(m.MzFlange1, 1.01f, "1.98e6 * 101 / 198e6");
    ExpectRelative(m.MzFlange2, 0.97f, "1.98e6 * 97 / 198e6");

    const ReductionFactors c = ComputeReductionFactors(in, s, {AeffN, length.Lfz, springR, NEd, -5e6f});
    // 6000 sqrt(600/700) / (sqrt(4e6/700) × 76.953) = 5554.8 / 5817.1.
    ExpectRelative(c.LambdaBarX, 0.95492966f, "lambda_x");
    ExpectRelative(c.ChiX, 0.62582988f, "chi_x");
    // The Z takes i_z from the second flange pair: sqrt(1.6e5 / 250)
    ExpectRelative(c.LambdaBarZ, 0.45895067f, "lambda_z");
    ExpectRelative(c.ChiZ, 0.90196262f, "chi_z");
    ExpectRelative(c.Ifz, 20, "i_fz");
    // 893.47 / (20 × 76.953) = 0.5805.
    ExpectRelative(c.LambdaBarFz, 0.58053177f, "lambda_fz");
    ExpectRelative(c.ChiFz, 0.84670977f, "chi_fz");
    ExpectRelative(c.PhiLT, 0.65707183f, "phi_LT");
    // Compression with the sheeted flange compressed by the moment: chi_LT = 1.
    EXPECT_EQ(c.ChiLT, 1);
    // R = 20: B = 4 + 20/4 = 9, l'_fz = 3000 / 3
    ExpectRelative(c.LfzAxial, 1000, "l'_fz");
    // 1000 / (20 × 76.953) = 0.6497, using the same i_fz as λ_fz.
    ExpectRelative(c.LambdaBarAxial, 0.64974733f, "lambda'_fz");
    ExpectRelative(c.PhiAxial, 0.78754285f, "phi'");
    ExpectRelative(c.ChiAxial, 0.81131075f, "chi'");

    // The third argument, 0.9, multiplies k_yy; the fourth, 1, multiplies the flange factor.
    const InteractionFactors k = ComputeInteractionFactors(in, s, 0.9f, 1, NEd, AeffN, c);
    // n_x = 20000 / (0.62583 × 600 × 350) = 0.1522, so 0.9 (1 + 0.6 × 0.9549 × 0.1522) = 0.9785.
    ExpectRelative(k.Kyy, 0.97847287f, "k_yy = 0.9 (1 + 0.6 lambda_x n_x)");
    // The Z uses λ'_fz and chi' on the foundation: n = 20000 / (0.81131 × 600 × 350) = 0.1174, and
    // 1 + 0.6 × 0.6497 × 0.1174 = 1.0458.
    ExpectRelative(k.KFlange, 1.0457635f, "k of the Z's free flange on its foundation");

    // A channel takes k_zz of the flange with i_z instead.
    s.shapeCode = ShapeCode::LippedChannel;
    // With λ_z 0.459 and chi_z 0.902: n = 20000 / (0.90196 × 600 × 350) = 0.1056, and 1 + 0.6 ×
    // 0.4590 × 0.1056 = 1.0291.
    ExpectRelative(ComputeInteractionFactors(in, s, 0.9f, 1, NEd, AeffN, c).KFlange, 1.0290763f, "k_zz");
}

// Compression with a positive moment of 5e6 leaves chi_LT as in the case without axial force; only
// a compressed sheeted flange sets it to 1.
TEST(StabilityStages, CompressionWithUpliftMomentKeepsTheLateralTorsionalFactor) {
    const DesignInput in = ChannelInput();
    const StabilitySection s = ChannelValues();
    const ReductionFactors c = ComputeReductionFactors(in, s, {650, 1692.0096f, 3.8341942f, -10000, 5e6f});
    ExpectRelative(c.ChiLT, 0.68311490f, "chi_LT");
    // R = 3.834 is below 4, so B = 1 + R and l'_fz = 6000 / sqrt(4.834) ≈ 2729.
    ExpectRelative(c.LfzAxial, 6000 / std::sqrt(4.8341942f), "L_a / sqrt(1 + R)");
}

// The section values are read from the right walls of every shape.
TEST(StabilityStages, SectionValuesFromTheSectionStep) {
    DesignInput in;
    in.dimH = 200;
    in.dimB = 70;
    in.dimC = 20;
    in.thickness = 2;
    in.innerRadius = 2;
    in.allRadiiEqual = 1;
    in.fyb = 350;
    in.fu = 420;
    in.elementLength = 6000;
    in.sheetThickness = 0.75f;
    in.ribHeight = 50;
    in.purlinSpacing = 1500;
    in.roofWidth = 10000;
    in.fastenerFactor = 1;
    struct Case {
        ShapeCode shape;
        Real dimD, dimE, dimF;
    };
    for (const Case& k : {Case{ShapeCode::LippedChannel, 0, 0, 0}, Case{ShapeCode::DoubleLipChannel, 25, 0, 0},
                          Case{ShapeCode::Sigma, 50, 60, 15}, Case{ShapeCode::LippedZ, 62, 0, 0}}) {
        in.shapeCode = k.shape;
        in.dimD = k.dimD;
        in.dimE = k.dimE;
        in.dimF = k.dimF;
        RecordingUserInterface ui;
        SectionModel model;
        ASSERT_TRUE(RunSectionStep(in, ui, model).ok());
        ASSERT_TRUE(model.isComplete()) << ShapeNumber(k.shape);
        const StabilitySection s = StabilitySectionOf(model);
        const std::string what = "shape " + std::to_string(ShapeNumber(k.shape));
        // Flange mid-lines h - t apart, the centroid between them.
        EXPECT_NEAR(s.yTopFlange - s.yBottomFlange, 198, 1e-3) << what;
        EXPECT_GT(s.yTopFlange, 0) << what;
        EXPECT_LT(s.yBottomFlange, 0) << what;
        // Area and free-flange inertias are taken over unchanged from the model.
        EXPECT_EQ(s.area, model.properties.area) << what;
        EXPECT_EQ(s.freeFlangeI, model.freeFlange.freeFlangeI) << what;
        EXPECT_EQ(s.freeFlangeI2, model.freeFlange.freeFlangeI2) << what;
        // The web position is checked only for the channel-like shapes, not the Z.
        if (k.shape != ShapeCode::LippedZ) {
            // The web is the vertical wall at the back of the channel.
            const int web = k.shape == ShapeCode::DoubleLipChannel ? 7 : 5;
            EXPECT_EQ(s.xWeb, model.outline.walls[web].x1()) << what;
            EXPECT_EQ(s.xWeb, model.outline.walls[web].x2()) << what;
            EXPECT_LT(s.xShear, s.xWeb) << what;  // shear centre behind the web
        }
    }
}

}  // namespace

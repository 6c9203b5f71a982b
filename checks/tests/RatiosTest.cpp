/*
 * Checks each design-ratio formula against hand-worked numbers from one lipped channel (fyb 350,
 * fya 380, A 700) and a span check with round values. The formulas covered are the restrained
 * flange, the free flange, lateral-torsional buckling, interaction, the six free-flange buckling
 * forms, the support combination and the ratio marks. ComputeCheckRatios is then shown to gather
 * the same ratios for the check index it is given.
 */
#include "checks/Ratios.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "checks/DesignResults.h"
#include "checks/WebCrippling.h"
#include "input/DesignInput.h"

namespace {

constexpr Real kRel = 2e-5f;  // relative tolerance of single-precision results

// The 1e-7 absolute term lets an expected value of 0 pass without exact equality.
void ExpectRelative(Real actual, Real expected, const std::string& what) {
    EXPECT_NEAR(actual, expected, std::fabs(expected) * kRel + 1e-7f) << what;
}

// Both free-flange moduli are 4000, so the channel result does not depend on which of the two is
// used.
RatioSection Channel() {
    RatioSection s;
    s.shapeCode = ShapeCode::LippedChannel;
    s.fyb = 350;
    s.fya = 380;
    s.area = 700;
    s.freeFlangeW1 = 4000;
    s.freeFlangeW2 = 4000;
    return s;
}

// A span check with round numbers: M_fz,Ed = 0.5 * (0.2 + 0 + 0.6) = 0.4 kNm,
// so T_fz = 0.4e6 / (4000 * 350) = 0.285714.
CheckResult SpanCheck(Real MxCorr, Real AeffN) {
    CheckResult c;
    c.Position = "s";
    c.AeffN = AeffN;
    c.MxCorr = MxCorr;
    c.WeffTop = 40000;
    c.WeffBottom = 50000;
    // KRSpan applies when Position is "s" and KRSupport when it is "e", as the first test shows.
    c.KRSpan = 0.5f;
    c.KRSupport = 0.25f;
    c.MfzTorsion = 0.2f;
    c.MzFlange1 = 0.6f;
    c.MzFlange2 = 0.4f;
    c.MfzLateral2 = -0.1f;
    c.ChiX = 0.6f;
    c.ChiLT = 0.8f;
    c.ChiFz = 0.6f;
    c.ChiAxial = 0.8f;
    c.Kyy = 0.95f;
    c.KFlange = 1.1f;
    return c;
}

TEST(Ratios, FreeFlangeMomentByShapeAndPosition) {
    // For the channel the sum is 0.2 - 0.1 + 0.6 = 0.7. The Z case below replaces MzFlange1 with
    // MzFlange2, giving 0.2 - 0.1 + 0.4 = 0.5, scaled here by the support factor 0.25.
    CheckResult c = SpanCheck(0, 600);
    // Channel: k_R,span (MfzTorsion + MfzLateral2 + MzFlange1)
    ExpectRelative(FreeFlangeDesignMoment(c, ShapeCode::LippedChannel), 0.5f * 0.7f, "span");
    c.Position = "e";
    ExpectRelative(FreeFlangeDesignMoment(c, ShapeCode::LippedChannel), 0.25f * 0.7f, "support");
    // The Z takes the second flange's part of the minor-axis moment.
    ExpectRelative(FreeFlangeDesignMoment(c, ShapeCode::LippedZ), 0.25f * 0.5f, "Z support");
    RatioSection z = Channel();
    z.shapeCode = ShapeCode::LippedZ;
    z.freeFlangeW2 = 3000;
    // The Z takes freeFlangeW2 as its design modulus, so changing only W2 to 3000 changes the
    // result.
    EXPECT_EQ(FreeFlangeDesignModulus(z), 3000);
    EXPECT_EQ(FreeFlangeDesignModulus(Channel()), 4000);
}

// Gravity without axial force: the upper flange compressed by the moment.
TEST(Ratios, GravityWithoutAxialForceByHand) {
    CheckResult c = SpanCheck(-8e6f, 600);
    c.MfzLateral2 = 0;  // M_fz,Ed = 0.4
    const RatioSection s = Channel();

    const FlangeStress top = RestrainedFlangeRatio(c, 0, s);
    ExpectRelative(top.stress, 200, "|0 - 8e6 / 40000|");
    ExpectRelative(top.ratio, 200.0f / 350, "ratio 1");

    // sigma_b = 0 + 160 > 0.5 * 160: the free flange is in tension, no lateral term.
    const FlangeStress free = FreeFlangeStressRatio(c, 0, s);
    EXPECT_FALSE(free.mainlyCompressed);
    EXPECT_EQ(free.lateralStress, 0);
    ExpectRelative(free.ratio, 160.0f / 350, "ratio 2");

    // W = WeffTop for a negative moment
    ExpectRelative(LateralTorsionalRatio(c, s), 8e6f / (350 * 40000 * 0.8f), "ratio 3");

    // With N = 0 and a negative moment, form 'c' uses the gross area 700. The moment term is 8e6 /
    // (350 * 0.8 * 50000) = 0.5714, taken on W_bottom.
    const FreeFlangeBuckling b = FreeFlangeBucklingRatio(c, 0, s);
    EXPECT_EQ(b.form, 'c');
    EXPECT_EQ(b.areaN, 700);
    ExpectRelative(b.flangeTerm, 0.28571429f, "T_fz");
    ExpectRelative(b.ratio, 0.57142857f + 0.28571429f, "ratio 5, form c");
}

// Uplift with axial compression: the free flange compressed by both.
TEST(Ratios, UpliftUnderCompressionByHand) {
    CheckResult c = SpanCheck(6e6f, 500);
    c.MfzLateral2 = 0;
    c.ChiLT = 0.7f;
    const RatioSection s = Channel();
    const Real N = -20;  // kN

    // N = -20 kN over AeffN 500 gives -40 MPa, and 6e6 / 40000 gives 150, so the top flange
    // carries |-40 + 150| = 110.
    ExpectRelative(RestrainedFlangeRatio(c, N, s).stress, 110, "|-40 + 150|");

    // sigma_b = -40 - 120 = -160 < 0.5 * 120: lateral term 0.4e6 / 4000 = 100
    const FlangeStress free = FreeFlangeStressRatio(c, N, s);
    EXPECT_TRUE(free.mainlyCompressed);
    ExpectRelative(free.lateralStress, 100, "lateral stress");
    // The free flange stress is 160 from the moment plus 100 from the lateral term, giving 260.
    ExpectRelative(free.stress, 260, "sigma free");
    ExpectRelative(free.ratio, 260.0f / 350, "ratio 2");

    // A positive moment takes WeffBottom 50000 with chi_LT 0.7.
    ExpectRelative(LateralTorsionalRatio(c, s), 0.48979592f, "6e6 / (350 * 50000 * 0.7)");

    const InteractionRatio i = InteractionCheckRatio(c, N, s);
    ExpectRelative(i.axialTerm, 0.19047619f, "20000 / (500 * 350 * 0.6)");
    ExpectRelative(i.bendingTerm, 0.46530612f, "0.95 * 6e6 / (350 * 0.7 * 50000)");
    EXPECT_TRUE(i.hasFlangeTerm);
    ExpectRelative(i.flangeTerm, 0.31428571f, "1.1 * 0.4e6 / (4000 * 350)");
    // The sum is 0.19047619 + 0.46530612 + 0.31428571 = 0.97006803.
    ExpectRelative(i.ratio, 0.97006803f, "ratio 4");

    // Gravity: no free-flange term.
    c.MxCorr = -6e6f;
    // Flipping only the moment's sign to gravity drops the free-flange term and switches W to
    // WeffTop.
    const InteractionRatio g = InteractionCheckRatio(c, N, s);
    EXPECT_FALSE(g.hasFlangeTerm);
    EXPECT_EQ(g.flangeTerm, 0);
    ExpectRelative(g.bendingTerm, 0.95f * 6e6f / (350 * 0.7f * 40000), "W = WeffTop");
}

// Negative N is compression in kN and MxCorr is in Nmm. Together with sigma_b, these signs pick
// one of the forms 'a' to 'f'.
struct FormCase {
    const char* name;
    Real N;       // kN
    Real MxCorr;  // Nmm
    char form;
    Real ratio;
};

class FreeFlangeBucklingForms : public testing::TestWithParam<FormCase> {};

TEST_P(FreeFlangeBucklingForms, ChoosesTheFormAndComputesIt) {
    const FormCase& k = GetParam();
    CheckResult c = SpanCheck(k.MxCorr, 500);
    c.MfzLateral2 = 0;  // T_fz = 0.285714
    c.ChiLT = 0.7f;
    const FreeFlangeBuckling b = FreeFlangeBucklingRatio(c, k.N, Channel());
    EXPECT_EQ(b.form, k.form);
    // The area used is the gross 700 when N is zero or positive, and AeffN 500 under compression.
    EXPECT_EQ(b.areaN, k.N >= 0 ? 700 : 500);
    ExpectRelative(b.ratio, k.ratio, k.name);
}

// By hand, with fyb 350, fya 380, A 700, AeffN 500, W_b 50000, chi_LT 0.7,
// chi_fz 0.6, chi' 0.8:
INSTANTIATE_TEST_SUITE_P(Forms, FreeFlangeBucklingForms,
                         testing::Values(
                             // |10000/(380*700*0.7) - 6e6/(350*0.7*50000)| + T, sigma_b = 14.29 - 120 < 0
                             FormCase{"a", 10, 6e6f, 'a', 0.43609023f + 0.28571429f},
                             // sigma_b = 14.29 - 10 >= 0: 0.5e6/(350*0.7*50000) + T
                             FormCase{"b", 10, 0.5e6f, 'b', 0.040816327f + 0.28571429f},
                             FormCase{"b_no_moment", 0, 0, 'b', 0.28571429f},
                             // 10000/(350*700*0.6) + 6e6/(350*0.7*50000) + T
                             FormCase{"c", 10, -6e6f, 'c', 0.068027211f + 0.48979592f + 0.28571429f},
                             // 20000/(350*500*0.8) + 6e6/(350*0.7*50000) + T
                             FormCase{"d", -20, 6e6f, 'd', 0.14285714f + 0.48979592f + 0.28571429f},
                             // sigma_b = -40 + 20 < 0: |-0.142857 + 1e6/(350*0.8*50000)| + T
                             FormCase{"e", -20, -1e6f, 'e', 0.071428571f + 0.28571429f},
                             // sigma_b = -40 + 120 >= 0
                             FormCase{"f", -20, -6e6f, 'f', 0.14285714f + 0.48979592f + 0.28571429f}),
                         [](const testing::TestParamInfo<FormCase>& info) { return std::string(info.param.name); });

// Both the moment ratio and the sum use |M|, so -3.6 and +3.6 give the same sum. M_c,Rd takes the
// smaller of the two moduli times fyb.
TEST(Ratios, SupportCombinationUsesTheMagnitudeOfTheMoment) {
    // M_c,Rd = min(40000, 50000) * 350 / 10⁶ = 14 kNm; R_w,Rd from the worked web case.
    const SupportCombination gravity = SupportCombinationRatio(-3.6f, 8.25f, 11.820271f, 40000, 50000, 350);
    ExpectRelative(gravity.momentResistance, 14, "M_c,Rd");
    ExpectRelative(gravity.momentRatio, 3.6f / 14, "|M| / M_c,Rd");
    ExpectRelative(gravity.reactionRatio, 8.25f / 11.820271f, "F / R_w,Rd");
    ExpectRelative(gravity.sum, 3.6f / 14 + 8.25f / 11.820271f, "sum");
    EXPECT_EQ(SupportCombinationRatio(3.6f, 8.25f, 11.820271f, 40000, 50000, 350).sum, gravity.sum);
    // A large gravity moment over the support: the signed formula would give
    // -20/14 + 0.2 < 0; the check must show it exceeded.
    const SupportCombination heavy = SupportCombinationRatio(-20, 2, 10, 50000, 40000, 350);
    ExpectRelative(heavy.sum, 20.0f / 14 + 0.2f, "heavy");
    // kSupportCombinationLimit is printed as 1.25. A sum of about 1.63 is far enough over it to
    // get the "!" mark.
    EXPECT_EQ(RatioMarkAgainst(heavy.sum, kSupportCombinationLimit), " > 1.25!");
    // No resistance: judged as exceeded rather than divided by zero.
    const SupportCombination none = SupportCombinationRatio(-1, 2, 0, 50000, 40000, 350);
    // A zero web-crippling resistance gives an infinite reaction ratio instead of a division
    // error, and that ratio is marked as exceeded.
    EXPECT_EQ(none.reactionRatio, std::numeric_limits<Real>::infinity());
    EXPECT_EQ(RatioMark(none.reactionRatio), " > 1!");

    // From the records of a support shown with its support check.
    SupportInput typed;
    typed.SupportMoment = -3.6f;
    typed.SupportReaction = 8.25f;
    SupportCheckResult computed;
    computed.WebCripplingResistance = 11.820271f;
    CheckResult check;
    check.WeffTop = 40000;
    check.WeffBottom = 50000;
    EXPECT_EQ(SupportCombinationOf(typed, computed, check, 350).sum, gravity.sum);
}

// The bands are " < 1" up to 0.99, " <= 1" from 0.991 to 1.0, " > 1" from just above 1 up to 1.05,
// and " > 1!" beyond 1.05. NaN is also marked " > 1!", so a failed calculation never reads as
// passing.
TEST(Ratios, MarksAgainstOne) {
    struct Case {
        Real r;
        const char* mark;
    };
    const Case cases[] = {{0, " < 1"},     {0.5f, " < 1"},
                          {0.99f, " < 1"}, {0.991f, " <= 1"},
                          {1.0f, " <= 1"}, {1.0001f, " > 1"},
                          {1.05f, " > 1"}, {1.0501f, " > 1!"},
                          {3, " > 1!"},    {std::numeric_limits<Real>::quiet_NaN(), " > 1!"}};
    for (const Case& c : cases) EXPECT_EQ(RatioMark(c.r), c.mark) << c.r;
}

TEST(Ratios, MarksAgainstAnotherLimit) {
    const Real L = kSupportCombinationLimit;
    struct Case {
        Real v;
        const char* mark;
    };
    // These are the same bands scaled by the limit: 0.99L = 1.2375 is below it and 1.05L = 1.3125
    // is still plain " > 1.25". Values that lie between bands are written as literals here.
    const Case cases[] = {{0.5f, " < 1.25"}, {0.99f * L, " < 1.25"}, {1.24f, " <= 1.25"}, {1.25f, " <= 1.25"},
                          {1.3f, " > 1.25"}, {1.05f * L, " > 1.25"}, {1.32f, " > 1.25!"}};
    for (const Case& c : cases) EXPECT_EQ(RatioMarkAgainst(c.v, L), c.mark) << c.v;
    // RatioMarkAgainst prints the limit with two decimals, so a limit of 1 appears as "1.00",
    // unlike RatioMark's " < 1".
    EXPECT_EQ(RatioMarkAgainst(0.5f, 1), " < 1.00");
}

TEST(Ratios, AllRatiosOfACheck) {
    DesignInput in;
    in.axialForce[1] = -20;
    in.axialForce[2] = 0;
    DesignResults r;
    r.CheckCount = 2;
    r.Check[1] = SpanCheck(6e6f, 500);
    r.Check[2] = SpanCheck(-8e6f, 600);
    r.Check[2].Position = "e";
    const RatioSection s = Channel();

    // The index picks both Check[k] and axialForce[k]. Check 1 has N = -20 and a positive moment,
    // which gives an interaction ratio and form 'd'.
    const auto span = ComputeCheckRatios(in, s, r, 1);
    ASSERT_TRUE(span.has_value());
    EXPECT_EQ(span->restrainedFlange.ratio, RestrainedFlangeRatio(r.Check[1], -20, s).ratio);
    EXPECT_EQ(span->freeFlange.ratio, FreeFlangeStressRatio(r.Check[1], -20, s).ratio);
    EXPECT_EQ(span->lateralTorsional, LateralTorsionalRatio(r.Check[1], s));
    ASSERT_TRUE(span->interaction.has_value());
    EXPECT_EQ(span->interaction->ratio, InteractionCheckRatio(r.Check[1], -20, s).ratio);
    EXPECT_EQ(span->freeFlangeBuckling.form, 'd');

    const auto support = ComputeCheckRatios(in, s, r, 2);
    ASSERT_TRUE(support.has_value());
    // With axialForce[2] = 0 there is no interaction ratio. The "e" position takes KRSupport,
    // giving 0.25 * 0.7 = 0.175 kNm.
    EXPECT_FALSE(support->interaction.has_value());  // no compression
    // The support check takes k_R,e: 0.25 * (0.2 - 0.1 + 0.6)
    ExpectRelative(support->freeFlangeBuckling.flangeTerm, 0.175e6f / (4000 * 350), "T_fz with k_R,e");

    // A check at Position "0" yields no ratios at all.
    r.Check[2].Position = "0";
    EXPECT_FALSE(ComputeCheckRatios(in, s, r, 2).has_value());
}

}  // namespace

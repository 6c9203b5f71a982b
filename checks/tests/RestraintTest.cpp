/*
 * Tests the restraint that sheeting gives to the free flange. C_D is combined from C_D,A and
 * C_D,C, the lateral spring K is built from the web and C_D, and R is built from K and the length
 * between restraints. ComputeSheetingRestraint runs these from a DesignInput and returns an
 * Outcome that holds either the restraint or a stop message for a zero divisor.
 */
#include "checks/Restraint.h"

#include <gtest/gtest.h>

#include <cmath>

#include "checks/DesignResults.h"
#include "input/DesignInput.h"

namespace {

constexpr Real kRel = 1e-5f;  // relative tolerance of the stiffness values

// The tolerance is purely relative, so an expected value of 0 requires exact equality.
void ExpectRelative(Real actual, Real expected, const char* what) {
    EXPECT_NEAR(actual, expected, std::fabs(expected) * kRel) << what;
}

// Lipped channel 200 x 70 x 2, end purlin, e_f 200 mm, sheet I_eff 20 cm⁴/m,
// purlin spacing 1500 mm, span 6 m without braces.
DesignInput ChannelOnSheeting() {
    DesignInput in;
    in.shapeCode = ShapeCode::LippedChannel;
    in.dimH = 200;
    in.dimB = 70;
    in.thickness = 2;
    in.fastenerSpacing = 200;
    // purlinPosition 0 is the end purlin, with a C_D,C factor of 2. Position 1, the intermediate
    // purlin, gets a factor of 4, as the next test shows.
    in.purlinPosition = 0;
    in.sheetInertia = 20;
    in.purlinSpacing = 1500;
    in.elementLength = 6000;
    in.bracingCount = 0;
    return in;
}

// EN 1993-1-3 10.1.5: C_D,A = 130 / e_f [kNm/m/rad with e_f in m],
// C_D,C = k E I_eff / s, C_D = 1 / (1/C_D,A + 1/C_D,C); formula 10.13 for K
// and 10.6 for R, worked by hand below.
TEST(SheetingRestraint, WorkedChannel) {
    DesignInput in = ChannelOnSheeting();
    // The arguments after the input are the free flange's I, 2e5, and b_mod, 35.
    const Outcome<SheetingRestraint> restraint = ComputeSheetingRestraint(in, 2e5f, 35);  // b_mod = b/2 under gravity
    ASSERT_TRUE(restraint.ok());
    const RotationalRestraint& r = restraint.value().rotation;
    // With e_f 200 mm = 0.2 m, C_D,A = 130 / 0.2 = 650.
    EXPECT_EQ(r.CDA, 650);
    EXPECT_EQ(r.CDCFactor, 2);
    ExpectRelative(r.CDC, 56000, "C_D,C");  // 20 * 210000 * 20 / 1500
    // 1 / (1/650 + 1/56000) = 642.54, which lies below both parts because they act as springs in
    // series.
    ExpectRelative(r.CD, 642.54192f, "C_D");
    EXPECT_LT(r.CD, r.CDA);
    EXPECT_LT(r.CD, r.CDC);
    // 1/K = 3.64 * 200² * (200 + 35) / (210000 * 2³) + 200² / 642.54 = 20.3667 + 62.2527
    ExpectRelative(restraint.value().springK, 0.012103693f, "K");
    // R = K * 6000⁴ / (pi⁴ * 210000 * 2e5)
    ExpectRelative(restraint.value().springR, 3.8341942f, "R");
}

TEST(SheetingRestraint, IntermediatePurlinDoublesTheSheetStiffness) {
    RotationalRestraint end = ComputeRotationalRestraint(200, 0, 20, 1500);
    RotationalRestraint mid = ComputeRotationalRestraint(200, 1, 20, 1500);
    EXPECT_EQ(mid.CDCFactor, 4);
    ExpectRelative(mid.CDC, 2 * end.CDC, "C_D,C");
    EXPECT_GT(mid.CD, end.CD);
}

TEST(SheetingRestraint, SheetWithoutStiffnessGivesNoRestraint) {
    // Zero sheet inertia gives C_D,C 0 and C_D 0 rather than a division by zero. A C_D of 0 then
    // yields a K of 0.
    RotationalRestraint r = ComputeRotationalRestraint(200, 0, 0, 1500);
    EXPECT_EQ(r.CDC, 0);
    EXPECT_EQ(r.CD, 0);
    EXPECT_EQ(LateralSpringStiffness(200, 200, 35, 2, r.CD), 0);
}

// (200 - 2*40 - 30) / 2 = 45 is the run of each sloping stiffener part, and F 10 is its offset.
TEST(SheetingRestraint, SigmaWebStiffenerLengthensTheDevelopedWeb) {
    // h 200, D 40, E 30, F 10: 2*40 + 30 + 2 * sqrt(45² + 10²)
    EXPECT_NEAR(DevelopedWebHeight(ShapeCode::Sigma, 200, 40, 30, 10), 202.19544f, 1e-3f);
    EXPECT_EQ(DevelopedWebHeight(ShapeCode::LippedChannel, 200, 40, 30, 10), 200);
    EXPECT_EQ(DevelopedWebHeight(ShapeCode::LippedZ, 200, 40, 30, 10), 200);
    const Real shallow = LateralSpringStiffness(200, DevelopedWebHeight(ShapeCode::Sigma, 200, 40, 30, 10), 35, 2, 640);
    const Real deep = LateralSpringStiffness(200, DevelopedWebHeight(ShapeCode::Sigma, 200, 40, 30, 25), 35, 2, 640);
    // Raising F to 25 lengthens the developed web, which lowers K.
    EXPECT_LT(deep, shallow);
}

TEST(SheetingRestraint, BraceSpacingEntersToTheFourthPower) {
    // With no braces the whole span 6000 is used; with braces the length passed as the third
    // argument is returned.
    EXPECT_EQ(LengthBetweenRestraints(0, 6000, 3000), 6000);
    EXPECT_EQ(LengthBetweenRestraints(1, 6000, 3000), 3000);
    const Real whole = SpringParameter(0.012f, LengthBetweenRestraints(1, 6000, 3000), 2e5f);
    const Real half = SpringParameter(0.012f, LengthBetweenRestraints(3, 6000, 1500), 2e5f);
    // R grows with L⁴, so halving the length from 3000 to 1500 divides R by 16.
    ExpectRelative(half, whole / 16, "R");
}

TEST(SheetingRestraint, ZeroDivisorsStopWithAMessage) {
    struct Row {
        const char* name;
        std::int16_t fastenerSpacing;
        Real purlinSpacing;
        Real freeFlangeI;
        const char* text;
    };
    const Row rows[] = {
        {"fastenerSpacing", 0, 1500, 2e5f, "Rozstaw łączników poszycia musi być większy od zera"},
        {"negativeFastenerSpacing", -5, 1500, 2e5f, "Rozstaw łączników poszycia musi być większy od zera"},
        {"purlinSpacing", 200, 0, 2e5f, "Rozstaw płatwi musi być większy od zera"},
        {"freeFlangeI", 200, 1500, 0, "Moment bezwładności pasa swobodnego musi być większy od zera"},
    };
    for (const Row& row : rows) {
        DesignInput in = ChannelOnSheeting();
        in.fastenerSpacing = row.fastenerSpacing;
        in.purlinSpacing = row.purlinSpacing;
        const Outcome<SheetingRestraint> restraint = ComputeSheetingRestraint(in, row.freeFlangeI, 140);
        ASSERT_TRUE(restraint.stopped()) << row.name;
        EXPECT_EQ(restraint.stop().message, (Message{row.text, MessageIcon::Error, "UWAGA!"})) << row.name;
    }
}

}  // namespace

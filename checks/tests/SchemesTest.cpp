/*
 * Checks the beam-scheme stage of a design run through its free functions, comparing each against
 * values worked out by hand from beam theory. Scheme moments are filled per load case into a pair
 * of Scheme entries, the odd one for the span check and the even one for the support check.
 * ComputeMomentFactors then reads those moments, and FormDesignActions turns them into the forces
 * of each Check in N and Nmm. Other tests cover default flange coefficients, the modified flange
 * width, support reactions, section values read from a computed outline, and the start values
 * BeginRun gives every check.
 */
#include "checks/Schemes.h"

#include <gtest/gtest.h>

#include <cmath>

#include "input/DesignInput.h"
#include "testing/RecordingUserInterface.h"

namespace {

// Used as an absolute band, not scaled by the expected value.
constexpr Real kTol = 1e-4f;    // kNm, kN, mm, factors
// The nudged end moment 0.00001 divided by a start moment of 3 is about 3.3e-6, far below kTol, so
// that ratio needs its own tighter band.
constexpr Real kTiny = 1e-11f;  // ratios of the nudged zero moment

// Only the static scheme, the element length in millimetres and two load cases are set, and every
// other field keeps its default. Two cases occupy Scheme entries 1 to 4. The length is an int16,
// so it can hold at most 32767 mm.
DesignInput TwoCases(int scheme, std::int16_t lengthMm) {
    DesignInput in;
    in.staticScheme = static_cast<std::int16_t>(scheme);
    in.elementLength = lengthMm;
    in.loadCaseCount = 2;
    return in;
}

// Closed-form moments of a uniformly loaded beam with q = 1 kN/m, L = 1 m.
struct ClosedForm {
    const char* name;
    int scheme;
    // Multiplied by qL² in the test, so a negative coefficient under gravity (q < 0) gives a
    // positive moment: -1/8 × -72 = 9.
    Real start, span, end;
};

// Parameterised over the ClosedForm rows; each row runs MatchBeamTheory once.
class SchemeMomentsTable : public ::testing::TestWithParam<ClosedForm> {};

TEST_P(SchemeMomentsTable, MatchBeamTheory) {
    const ClosedForm& c = GetParam();
    // q = -2 kN/m (gravity), L = 6 m: every value scales with q L² = -72.
    const Real qL2 = -72;
    // MomentsOfScheme takes q in kN/m and L in metres directly, whereas ComputeSchemeMoments takes
    // the length in millimetres from the input. For the two-span row the span expects 9/128 × -72
    // = -5.0625 and the end -1/8 × -72 = 9.
    SchemeMoments m = MomentsOfScheme(c.scheme, -2, 6);
    EXPECT_NEAR(m.start, c.start * qL2, kTol);
    EXPECT_NEAR(m.span, c.span * qL2, kTol);
    EXPECT_NEAR(m.end, c.end * qL2, kTol);
}

// The last argument names each instantiated test after the row's name field, so the names must
// stay unique and usable as identifiers.
INSTANTIATE_TEST_SUITE_P(Schemes, SchemeMomentsTable,
                         ::testing::Values(
                             // simple beam: qL²/8 at mid-span
                             ClosedForm{"simple", 100, 0, 1.0f / 8, 0},
                             // two equal spans: -qL²/8 over the middle support, 9qL²/128 in the span
                             ClosedForm{"twoSpan", 200, 0, 9.0f / 128, -1.0f / 8},
                             // three equal spans: -qL²/10 over the inner supports, 0.08 qL² in the
                             // end span, qL²/8 - qL²/10 in the middle span
                             ClosedForm{"threeSpanEnd", 300, 0, 0.08f, -0.1f},
                             ClosedForm{"threeSpanMiddle", 400, -0.1f, 1.0f / 8 - 0.1f, -0.1f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SchemeMoments, OddChecksTakeTheirLoadAndSupportChecksCopyThem) {
    // Scheme 200 over 6000 mm, so L² = 36 m² in the expectations below.
    DesignInput in = TwoCases(200, 6000);
    // One entry per check: load case 1 reads qz[1] and load case 2 reads qz[3].
    OneBased<Real, 6> qz;
    qz[1] = -1.2f;
    qz[2] = 99;  // never read: the support check copies the span check
    qz[3] = 0.8f;
    DesignResults r;
    ComputeSchemeMoments(in, qz, r);
    // 9/128 × -1.2 × 36 = -3.0375 kNm in the span of load case 1.
    EXPECT_NEAR(r.Scheme[1].MomentSpan, 9.0f / 128 * -1.2f * 36, kTol);
    // -1/8 × -1.2 × 36 = 5.4, so under gravity the support moment comes out positive.
    EXPECT_NEAR(r.Scheme[1].MomentEnd, 5.4f, kTol);
    // The support entry is a whole copy of the span entry, compared through SchemeActions'
    // operator==.
    EXPECT_EQ(r.Scheme[2], r.Scheme[1]);
    // -0.125 × 0.8 × 36 = -3.6 for the uplift of load case 2.
    EXPECT_NEAR(r.Scheme[3].MomentEnd, -0.125f * 0.8f * 36, kTol);
    EXPECT_EQ(r.Scheme[4], r.Scheme[3]);
    // With loadCaseCount 2, entry 5 keeps its default value.
    EXPECT_EQ(r.Scheme[5], SchemeActions{});
}

TEST(FlangeCoeffs, DefaultsBySchemeAndBraces) {
    struct Row {
        int scheme, braces;
        Real first, second;
    };
    const Row rows[] = {
        {100, 0, 0.125f, 0},         {100, 3, -0.0833f, 0},        {200, 0, 0.0703f, -0.125f},
        {300, 1, -0.125f, -0.0833f}, {300, 3, 0.0417f, -0.0833f},  {400, 0, 0.0417f, -0.125f},
        {400, 2, 0.0417f, -0.0833f}, {400, 5, -0.0833f, -0.0833f},
    };
    for (const Row& row : rows) {
        FlangeCoeffs c = DefaultFlangeCoeffs(row.scheme, row.braces);
        // Exact float comparison, so DefaultFlangeCoeffs must return these rounded literals
        // exactly.
        EXPECT_EQ(c.first, row.first) << row.scheme << "/" << row.braces;
        EXPECT_EQ(c.second, row.second) << row.scheme << "/" << row.braces;
    }
}

TEST(ModifiedFlangeWidth, ChannelUnderSuctionOrGravity) {
    // Only the x positions of shear centre and web are set, giving xShear - xWeb = -20 mm.
    SchemeSectionValues s;
    s.xShear = -40;
    s.xWeb = -20;
    const Real b = 70;
    // pure suction: q_z = q_ss > 0, e = b/2, T > 0 -> 2b
    const Real e = LoadEccentricity(b, 0.9f);
    EXPECT_EQ(e, 35);
    // With e = 35 and both loads 0.9, the result is 2b = 140.
    EXPECT_EQ(ModifiedFlangeWidth(ShapeCode::LippedChannel, b, 200, 2, e, 0.9f, 0.9f, s), 140);
    // gravity only: e = 0, q_z < 0, T < 0 -> b/2
    EXPECT_EQ(LoadEccentricity(b, 0), 0);
    // For the sigma shape, e = 0 and q_z = -1.1 give b/2 = 35.
    EXPECT_EQ(ModifiedFlangeWidth(ShapeCode::Sigma, b, 200, 2, 0, 0, -1.1f, s), 35);
}

TEST(ModifiedFlangeWidth, LippedZFollowsTheProductOfInertia) {
    // Only Ix, Ixy and yShear are set for the Z: |Ixy/Ix| = 0.25 and H = 200 - 2 = 198 in the T
    // formulas below, so the third call gives 0.0625 - 35/198 ≈ -0.114 < 0.
    SchemeSectionValues s;
    s.Ix = 4e6f;
    s.Ixy = -1e6f;
    s.yShear = 0;
    // gravity: T = |Ixy/Ix| q_z (H/2)/H < 0 -> 2b
    EXPECT_EQ(ModifiedFlangeWidth(ShapeCode::LippedZ, 70, 200, 2, 0, 0, -1.0f, s), 140);
    // uplift without suction eccentricity: T > 0 -> b/2
    EXPECT_EQ(ModifiedFlangeWidth(ShapeCode::LippedZ, 70, 200, 2, 0, 0, 1.0f, s), 35);
    // large suction eccentricity: T = 0.25*0.5*0.5 - 35*1/198 < 0 -> 2b
    EXPECT_EQ(ModifiedFlangeWidth(ShapeCode::LippedZ, 70, 200, 2, 35, 1.0f, 0.5f, s), 140);
}

// Equivalent moment factors of the diagrams.
struct FactorCase {
    const char* name;
    int scheme;
    Real start, span, end;
    // psi is the expected EndMomentRatio and cm the expected EquivalentMomentFactor, both checked
    // on the span entry and the support entry.
    Real psi, cm;
};

class MomentFactorTable : public ::testing::TestWithParam<FactorCase> {};

// ComputeMomentFactors(scheme, loadCaseCount, results) reads the three moments of each Scheme
// entry and writes the ratio and factors back into the same entries. With one load case only
// entries 1 and 2 take part.
TEST_P(MomentFactorTable, GivesPsiAndCm) {
    const FactorCase& c = GetParam();
    DesignResults r;
    for (int u : {1, 2}) {
        r.Scheme[u].MomentStart = c.start;
        r.Scheme[u].MomentSpan = c.span;
        r.Scheme[u].MomentEnd = c.end;
    }
    // ASSERT, so that a stopped Step ends the test before unset factors are compared.
    ASSERT_TRUE(ComputeMomentFactors(c.scheme, 1, r).ok());
    for (int u : {1, 2}) {
        EXPECT_NEAR(r.Scheme[u].EndMomentRatio, c.psi, kTol);
        EXPECT_NEAR(r.Scheme[u].EquivalentMomentFactor, c.cm, kTol);
        // SecondMomentFactor comes out 1 for every diagram of the table.
        EXPECT_EQ(r.Scheme[u].SecondMomentFactor, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Diagrams, MomentFactorTable,
                         ::testing::Values(
                             // two-span, L 6 m, q -1.2: alpha_s = -3.0375/5.4, C_m = 0.1 + 0.45
                             FactorCase{"twoSpanGravity", 200, 0, -3.0375f, 5.4f, 0, 0.55f},
                             // three-span end span: alpha_s = 0.08/-0.1 = -0.8, C_m = 0.1 + 0.64
                             FactorCase{"endSpan", 300, 0, 0.64f, -0.8f, 0, 0.74f},
                             // middle span: psi 1, alpha_s = -0.25, 0.1 + 0.2 is raised to 0.4
                             FactorCase{"middleSpanFloor", 400, -1, 0.25f, -1, 1, 0.4f},
                             // span moment of the sign of the support moments: 0.2 + 0.8 alpha_s
                             FactorCase{"sameSign", 200, 0, 2.5f, 5, 0, 0.6f},
                             // opposite end moments: psi = -0.5, C_m = 0.1 (1.5) - 0.8 (-0.5)
                             FactorCase{"oppositeEnds", 400, 2, 2, -4, -0.5f, 0.55f},
                             // a larger start moment governs and psi is inverted
                             FactorCase{"startGoverns", 400, 4, -1, 2, 0.5f, 0.4f},
                             FactorCase{"simpleBeam", 100, 0, -3, 0, 0, 0.95f},
                             // type C with end moments (as typed for a simple beam)
                             FactorCase{"simpleWithEnd", 100, 0, 4, -1, 0, 0.9375f},
                             FactorCase{"simpleOppositeEnds", 100, 1, 4, -2, -0.5f, 0.95f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct DiagramStop {
    const char* name;
    int scheme;
    Real start, span, end;
    // Expected text of the stop message, compared exactly, including the CR LF line break.
    const char* text;
};

class MomentDiagramStops : public ::testing::TestWithParam<DiagramStop> {};

TEST_P(MomentDiagramStops, StopWithTheMessage) {
    const DiagramStop& c = GetParam();
    DesignResults r;
    // Load case 1 passes the diagram checks in every row, so the stop reported comes from case 2,
    // whose entries are 3 and 4.
    r.Scheme[1].MomentStart = r.Scheme[2].MomentStart = 0;
    r.Scheme[1].MomentSpan = r.Scheme[2].MomentSpan = -2;
    r.Scheme[1].MomentEnd = r.Scheme[2].MomentEnd = 2;
    for (int u : {3, 4}) {  // load case 2 fails
        r.Scheme[u].MomentStart = c.start;
        r.Scheme[u].MomentSpan = c.span;
        r.Scheme[u].MomentEnd = c.end;
    }
    const Step factors = ComputeMomentFactors(c.scheme, 2, r);
    ASSERT_TRUE(factors.stopped());
    // The Stop holds one Message made of text, icon and a context string; the context carries the
    // failing load case number 2.
    EXPECT_EQ(factors.stop(), Stop{(Message{c.text, MessageIcon::Error, "Schemat nr 2"})});
    EXPECT_EQ(r.Scheme[4].SecondMomentFactor, 0);  // never reached
}

INSTANTIATE_TEST_SUITE_P(Diagrams, MomentDiagramStops,
                         ::testing::Values(DiagramStop{"noSupportMoments", 200, 0, -3, 0,
                                                       "Momenty My - rozkład wg B\r\nTo jest wykres typu C a nie B!"},
                                           DiagramStop{"spanAboveSupport", 300, 0, 6, -2,
                                                       "Momenty My - rozkład wg B\r\nTo nie jest wykres typu B!"},
                                           DiagramStop{"endAboveSpan", 100, 0, 1, 5,
                                                       "Momenty My - rozkład wg C\r\nTo nie jest wykres typu C!"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Scheme 300 with no end moment: the stage writes 0.00001 into MomentEnd itself, not only into the
// ratio, so later stages see the nudged value, and psi = 0.00001 / 3.
TEST(MomentFactors, ZeroEndMomentIsReplacedAndKept) {
    DesignResults r;
    r.Scheme[1].MomentStart = r.Scheme[2].MomentStart = 3;
    r.Scheme[1].MomentSpan = r.Scheme[2].MomentSpan = -1;
    ASSERT_TRUE(ComputeMomentFactors(300, 1, r).ok());
    EXPECT_EQ(r.Scheme[1].MomentEnd, 0.00001f);
    EXPECT_NEAR(r.Scheme[1].EndMomentRatio, 0.00001f / 3, kTiny);
}

TEST(DesignActions, MomentsForcesAndGoverningSupport) {
    struct Row {
        const char* name;
        int scheme;
        Real start, end;
        Real supportMoment;  // kNm expected at the support check
        // Suffix naming the governing support, with a leading space, or empty when no end moment
        // governs.
        const char* governing;
    };
    const Row rows[] = {
        {"simpleSupportTakesSpan", 100, 0, 0, -2.5f, ""},
        {"endGoverns", 200, 0, 4, 4, " 2"},
        {"equalEndsTakeEnd", 400, -3, 3, 3, " 2"},
        {"startGoverns", 400, -3.5f, 3, -3.5f, " 1"},
    };
    for (const Row& row : rows) {
        DesignInput in = TwoCases(row.scheme, 6000);
        // Only one load case, so only checks 1 and 2 are formed.
        in.loadCaseCount = 1;
        // Axial forces are given in kN per check and come out in N: -12.5 becomes -12500.
        in.axialForce[1] = -12.5f;
        in.axialForce[2] = 3;
        DesignResults r;
        for (int u : {1, 2}) {
            r.Scheme[u].MomentStart = row.start;
            r.Scheme[u].MomentSpan = -2.5f;
            r.Scheme[u].MomentEnd = row.end;
        }
        // FormDesignActions reads the moments from r.Scheme and the forces from the input, giving
        // NEd in N and MxEd in Nmm, so -2.5 kNm becomes -2.5e6.
        FormDesignActions(in, r);
        EXPECT_EQ(r.Check[1].NEd, -12500) << row.name;
        EXPECT_EQ(r.Check[2].NEd, 3000) << row.name;
        EXPECT_EQ(r.Check[1].MxEd, -2.5e6f) << row.name;
        EXPECT_EQ(r.Check[1].GoverningSupport, "") << row.name;
        // The support check takes the end moment of larger magnitude and the end one on a tie
        // (|-3| = |3| gives 3 and " 2"). With both ends zero it takes the span moment, -2.5.
        EXPECT_EQ(r.Check[2].MxEd, row.supportMoment * 1e6f) << row.name;
        EXPECT_EQ(r.Check[2].GoverningSupport, row.governing) << row.name;
        EXPECT_EQ(r.Check[2].MyEd, 0) << row.name;
    }
}

TEST(SupportDefaults, GravityPressesOnSupportsSuctionGivesNoReaction) {
    DesignInput in = TwoCases(200, 5000);
    OneBased<Real, 6> qz;
    qz[1] = qz[2] = -2;    // gravity
    qz[3] = qz[4] = 1.5f;  // suction
    DesignResults r;
    ComputeSupportDefaults(in, qz, r);
    // end support of a two-span beam: 3qL/8; middle support: 10qL/8, qL²/8
    EXPECT_NEAR(r.Scheme[1].SupportReaction, 3.75f, kTol);
    EXPECT_NEAR(r.Scheme[1].SupportMoment, 0, kTol);
    // 10 × 2 × 5/8 = 12.5 kN and 2 × 25/8 = 6.25 kNm, the moment stored negative under gravity.
    EXPECT_NEAR(r.Scheme[2].SupportReaction, 12.5f, kTol);
    EXPECT_NEAR(r.Scheme[2].SupportMoment, -6.25f, kTol);
    // Suction gives no pressing reaction; signbit confirms the zero is +0 and not -0.
    EXPECT_EQ(r.Scheme[3].SupportReaction, 0);
    EXPECT_FALSE(std::signbit(r.Scheme[3].SupportReaction));
    EXPECT_EQ(r.Scheme[4].SupportReaction, 0);
    // The suction moment 0.125 × 1.5 × 25 = 4.6875 is positive, the opposite sign to the gravity
    // moment.
    EXPECT_NEAR(r.Scheme[4].SupportMoment, 0.125f * 1.5f * 25, kTol);

    struct Row {
        int scheme;
        Real odd, even, evenMoment;
    };
    // q = -1 over 5 m, so qL = 5 and qL² = 25. The simple beam gives 2.5 = qL/2 at both ends. The
    // three-span end span gives 2 = 0.4qL, 5.5 = 1.1qL and -2.5 = -0.1qL². The middle span gives
    // 5.5 at both ends.
    const Row rows[] = {{100, 2.5f, 2.5f, 0}, {300, 2, 5.5f, -2.5f}, {400, 5.5f, 5.5f, -2.5f}};
    for (const Row& row : rows) {
        // Reuses in and qz from above. Only checks 1 and 2 are compared, so qz[3] and qz[4] keep
        // their suction values.
        in.staticScheme = static_cast<std::int16_t>(row.scheme);
        qz[1] = qz[2] = -1;
        DesignResults s;
        ComputeSupportDefaults(in, qz, s);
        EXPECT_NEAR(s.Scheme[1].SupportReaction, row.odd, kTol) << row.scheme;
        EXPECT_NEAR(s.Scheme[2].SupportReaction, row.even, kTol) << row.scheme;
        EXPECT_NEAR(s.Scheme[2].SupportMoment, row.evenMoment, kTol) << row.scheme;
    }
}

}  // namespace

#include "section/SectionOutline.h"
#include "section/SectionProperties.h"

namespace {

// A 200 × 70 × 2 lipped channel with 20 mm lips, equal 2 mm inner radii, fyb 350 and fu 420.
DesignInput ChannelSection(ShapeCode shape) {
    DesignInput in;
    in.shapeCode = shape;
    in.dimH = 200;
    in.dimB = 70;
    in.dimC = 20;
    in.dimD = 25;  // return lip of shape 7
    in.thickness = 2;
    in.innerRadius = 2;
    in.allRadiiEqual = 1;
    in.fyb = 350;
    in.fu = 420;
    return in;
}

// The web of a channel lies between its centroid and its shear centre.
TEST(SchemeSectionValues, WebAndShearCentreOfRealChannels) {
    // For both channel shapes the gross section is computed, and SchemeSectionValuesOf reads the
    // web position and shear centre from the outline and properties.
    for (ShapeCode shape : {ShapeCode::LippedChannel, ShapeCode::DoubleLipChannel}) {
        DesignInput in = ChannelSection(shape);
        SectionOutline outline;
        SectionProperties props;
        RecordingUserInterface ui;
        ASSERT_TRUE(ComputeGrossSection(in, outline, props).ok()) << shape;
        SchemeSectionValues v = SchemeSectionValuesOf(outline, props);
        // The web is wall 7 of the double-lip channel and wall 5 of the lipped one; the checks
        // below confirm it is a vertical wall over 150 mm tall.
        const int web = shape == ShapeCode::DoubleLipChannel ? 7 : 5;
        EXPECT_EQ(v.xWeb, outline.walls[web].x1()) << shape;
        EXPECT_EQ(outline.walls[web].x1(), outline.walls[web].x2()) << "web is vertical";
        EXPECT_GT(std::fabs(outline.walls[web].y2() - outline.walls[web].y1()), 150) << shape;
        // Same sign and larger magnitude put the shear centre on the far side of the web from the
        // centroid at x = 0.
        EXPECT_GT(v.xShear * v.xWeb, 0) << "shear centre beyond the web, seen from the centroid";
        EXPECT_GT(std::fabs(v.xShear), std::fabs(v.xWeb)) << shape;
        EXPECT_EQ(v.Ix, props.Ix);
        EXPECT_EQ(v.yShear, props.shearCentreY);
    }
}

TEST(BeginRun, SetsTheStartValuesOfEveryCheck) {
    DesignResults r;
    // Stale values in check 3 show which fields BeginRun resets and which it leaves.
    r.Check[3].WeffTop = 5;
    r.Check[3].LfzAxial = 1200;
    r.Check[3].ChiX = 0.7f;
    // Arguments are the results, the load case count, the gross area and Ix; CheckCount becomes
    // two per load case.
    BeginRun(r, 3, 1000, 4e6f);
    EXPECT_EQ(r.CheckCount, 6);
    for (int u = 1; u <= 6; ++u) {
        EXPECT_EQ(r.Check[u].AeffN, 1000);
        EXPECT_EQ(r.Check[u].AeffMx, 1000);
        EXPECT_EQ(r.Check[u].IxEffMx, 4e6f);
        // -1 is also what the reduction stage leaves when there is no compression.
        EXPECT_EQ(r.Check[u].LfzAxial, -1);
    }
    EXPECT_EQ(r.Check[3].WeffTop, 0);
    EXPECT_EQ(r.Check[3].ChiX, 0.7f);  // written again by the check's own stage
    BeginRun(r, 1, 1000, 4e6f);
    // A second call with one case shrinks CheckCount to 2.
    EXPECT_EQ(r.CheckCount, 2);
}

}  // namespace

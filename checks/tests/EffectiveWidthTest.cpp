#include "checks/EffectiveWidth.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr Real kTol = 1e-4f;     // coefficients, slenderness, rho
constexpr Real kLenTol = 1e-3f;  // mm

void ExpectPoint(OutlinePoint p, Real x, Real y, const char* what) {
    EXPECT_NEAR(p.x, x, kLenTol) << what;
    EXPECT_NEAR(p.y, y, kLenTol) << what;
}

// A horizontal wall of 100 mm from (0, 0) to (100, 0).
PlateInput Wall(PlateKind kind, Real t = 1, Real length = 100) {
    PlateInput p;
    p.kind = kind;
    p.p1 = {0, 0};
    p.p2 = {length, 0};
    p.t = t;
    return p;
}

// Reduction factors worked by hand from EN 1993-1-5 4.4 (first edition):
// outstand rho = (l - 0.188) / l², internal rho = (l - 0.055 (3 + psi)) / l².
TEST(EffectiveWidth, ReductionFactorsOfWorkedCases) {
    struct Row {
        const char* name;
        PlateKind kind;
        Real k, psi, eps, bp, bc, fSigma;
        Real lambda, rho;
    };
    const Real eps355 = std::sqrt(235.0f / 355.0f);
    const Row rows[] = {
        // internal flange 100 x 1 of S355 in compression: l = 100 / (28.4 * 0.8136 * 2)
        {"internalS355", PlateKind::Internal, 4, 1, eps355, 100, 100, 1, 2.163874f, 0.415149f},
        // outstand 30 x 1, S235, k 0.43
        {"outstandS235", PlateKind::OutstandFreeAtStart, 0.43f, 1, 1, 30, 30, 1, 1.610900f, 0.548324f},
        // the limits themselves are fully effective
        {"outstandAtLimit", PlateKind::OutstandFreeAtEnd, 4, 1, 1, 56.8f, 56.8f, 0.748f, 0.748f, 1},
        {"internalAtLimit", PlateKind::Internal, 4, 1, 1, 56.8f, 56.8f, 0.673f, 0.673f, 1},
        {"outstandAbove", PlateKind::OutstandFreeAtEnd, 4, 1, 1, 56.8f, 56.8f, 0.75f, 0.75f, 0.999111f},
        {"internalAbove", PlateKind::Internal, 4, 1, 1, 56.8f, 56.8f, 0.68f, 0.68f, 0.994810f},
        // above the limit with psi = -1 the formula exceeds 1 and is capped
        {"internalCapped", PlateKind::Internal, 4, -1, 1, 56.8f, 56.8f, 0.7f, 0.7f, 1},
        // only b_c is reduced, the slenderness takes the whole b_p
        {"partlyCompressed", PlateKind::Internal, 4, 1, eps355, 100, 40, 1, 2.163874f, 0.415149f},
    };
    for (const Row& r : rows) {
        EffectiveWidthResult w = EffectiveWidth(r.kind, r.k, r.psi, r.eps, r.bp, r.bc, r.fSigma, 1);
        EXPECT_NEAR(w.lambdaBarP, r.lambda, kTol) << r.name;
        EXPECT_NEAR(w.rho, r.rho, kTol) << r.name;
        EXPECT_NEAR(w.beff, r.rho * r.bc, kLenTol) << r.name;
    }
}

TEST(EffectiveWidth, TraceLine) {
    EffectiveWidthResult w{1.25f, 0.625f, 0};
    EXPECT_EQ(EffectiveWidthTraceLine(12.5f, w), "bscisk, Lambdapkr, ro  12.5000   1.2500   .625");
}

TEST(LipCoefficient, EdgeStiffenerRule) {
    EXPECT_NEAR(LipBucklingCoefficient(0.2f), 0.5f, kTol);
    EXPECT_NEAR(LipBucklingCoefficient(0.35f), 0.5f, kTol);
    EXPECT_NEAR(LipBucklingCoefficient(0.5f), 0.734318f, kTol);  // 0.5 + 0.83 * 0.15^(2/3)
    EXPECT_NEAR(LipBucklingCoefficient(0.7f), 0.912215f, kTol);  // 0.5 + 0.83 * 0.35^(2/3)
    EXPECT_NEAR(LipBucklingCoefficient(0.7001f), 0.08776f, 1e-6f);

    for (ShapeCode shape : {ShapeCode::LippedChannel, ShapeCode::Sigma, ShapeCode::LippedZ}) {
        std::optional<Real> k = EndWallLipKSigma(shape, 25, 50);
        ASSERT_TRUE(k) << ShapeNumber(shape);
        EXPECT_NEAR(*k, 0.734318f, kTol) << ShapeNumber(shape);
    }
    EXPECT_FALSE(EndWallLipKSigma(ShapeCode::DoubleLipChannel, 25, 50));  // return lips take 0.43
}

TEST(StressCases, OutstandAndInternalClassification) {
    struct Row {
        Real a, b;
        int outstand, internal;
    };
    // outstand: (free, supported); internal: (sigma1, sigma2)
    const Row rows[] = {
        {1, 1, 0, 0},  {0, 0, 0, 0},  {-1, -1, 3, 2}, {-2, -1, 3, 2}, {-1, 0, 3, 2}, {-1, -2, 6, 3}, {0, -1, 6, 3},
        {-2, 1, 4, 4}, {-1, 1, 4, 4}, {-1, 2, 4, 6},  {1, -2, 5, 5},  {1, -1, 5, 5}, {2, -1, 5, 7},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(StressCaseOutstand(r.a, r.b), r.outstand) << r.a << ", " << r.b;
        EXPECT_EQ(StressCaseInternal(r.a, r.b), r.internal) << r.a << ", " << r.b;
    }
}

// Buckling coefficients of EN 1993-1-5 Tables 4.1 and 4.2 through the wall
// computation; a thick wall stays fully effective, so its two pieces meet.
struct CoefficientCase {
    const char* name;
    PlateKind kind;
    Real sigma1, sigma2;
    int stressCase;
    Real psi, kSigma, bt;
};

class BucklingCoefficients : public ::testing::TestWithParam<CoefficientCase> {};

TEST_P(BucklingCoefficients, MatchTheTables) {
    const CoefficientCase& c = GetParam();
    PlateResult r = EffectiveWallInBending(Wall(c.kind, 20), c.sigma1, c.sigma2);
    EXPECT_EQ(r.stressCase, c.stressCase);
    EXPECT_NEAR(r.psi, c.psi, kTol);
    EXPECT_NEAR(r.kSigma, c.kSigma, kTol);
    EXPECT_NEAR(r.bt, c.bt, kLenTol);
    EXPECT_NEAR(r.bc, 100 - c.bt, kLenTol);
    EXPECT_EQ(r.width.rho, 1);
    EXPECT_NEAR(r.pieces.A.x, r.pieces.B.x, kLenTol);  // nothing is cut out
}

INSTANTIATE_TEST_SUITE_P(
    Tables, BucklingCoefficients,
    ::testing::Values(
        CoefficientCase{"internalUniform", PlateKind::Internal, -100, -100, 2, 1, 4.0f, 0},
        CoefficientCase{"internalPsiZero", PlateKind::Internal, -100, 0, 2, 0, 7.809524f, 0},
        CoefficientCase{"internalPsiZeroAtP1", PlateKind::Internal, 0, -100, 3, 0, 7.809524f, 0},
        CoefficientCase{"internalPureBending", PlateKind::Internal, -100, 100, 4, -1, 23.88f, 50},
        CoefficientCase{"internalPsiMinusHalf", PlateKind::Internal, 50, -100, 5, -0.5f, 13.4f, 33.3333f},
        CoefficientCase{"internalPsiMinusTwo", PlateKind::Internal, -50, 100, 6, -2, 53.82f, 66.6667f},
        CoefficientCase{"internalPsiMinusThree", PlateKind::Internal, 150, -50, 7, -3, 95.68f, 75},
        // first wall: free edge at P1
        CoefficientCase{"outstandUniform", PlateKind::OutstandFreeAtStart, -100, -100, 3, 1, 0.43f, 0},
        CoefficientCase{"outstandSupportZero", PlateKind::OutstandFreeAtStart, -100, 0, 3, 0, 0.57f, 0},
        CoefficientCase{"outstandFreeCompressedPsiMinusOne", PlateKind::OutstandFreeAtStart, -100, 100, 4, -1, 0.85f,
                        50},
        CoefficientCase{"outstandFreeInTension", PlateKind::OutstandFreeAtStart, 100, -100, 5, -1, 23.8f, 50},
        CoefficientCase{"outstandFreeZero", PlateKind::OutstandFreeAtStart, 0, -100, 6, 0, 1.7f, 0},
        CoefficientCase{"outstandSupportMore", PlateKind::OutstandFreeAtStart, -100, -100.0001f, 6, 1, 0.431343f, 0},
        // last wall: free edge at P2
        CoefficientCase{"lastWallFreeZero", PlateKind::OutstandFreeAtEnd, -100, 0, 6, 0, 1.7f, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EffectiveWall, CompressionPlacesThePieces) {
    const Real eps355 = std::sqrt(235.0f / 355.0f);
    // internal 100 x 1, S355: b_eff = 0.415149 * 100, two halves
    PlateInput internal = Wall(PlateKind::Internal);
    internal.epsilon = eps355;
    PlateResult r = EffectiveWallInCompression(internal);
    EXPECT_EQ(r.stressCase, 1);
    EXPECT_EQ(r.kSigma, 4);
    EXPECT_NEAR(r.width.beff, 41.5149f, kLenTol);
    ExpectPoint(r.pieces.A, 20.7575f, 0, "internal A");
    ExpectPoint(r.pieces.B, 100 - 20.7575f, 0, "internal B");

    // outstand 30 x 1, k 0.43: b_eff = 16.4497 at the supported end
    PlateInput first = Wall(PlateKind::OutstandFreeAtStart, 1, 30);
    r = EffectiveWallInCompression(first);
    EXPECT_NEAR(r.width.beff, 16.4497f, kLenTol);
    ExpectPoint(r.pieces.A, 0, 0, "first A");
    ExpectPoint(r.pieces.B, 30 - 16.4497f, 0, "first B");

    PlateInput last = Wall(PlateKind::OutstandFreeAtEnd, 1, 30);
    r = EffectiveWallInCompression(last);
    ExpectPoint(r.pieces.A, 16.4497f, 0, "last A");
    ExpectPoint(r.pieces.B, 30, 0, "last B");

    // a lip takes its own coefficient instead of 0.43
    first.lipKSigma = 0.5f;
    r = EffectiveWallInCompression(first);
    EXPECT_EQ(r.kSigma, 0.5f);
    EXPECT_NEAR(r.width.lambdaBarP, 30 / (28.4f * std::sqrt(0.5f)), kTol);
}

TEST(EffectiveWall, BendingPiecesOfReducedWalls) {
    // internal, sigma2 = 0: psi 0, k 7.8095, l = 1.26, rho 0.689722, b_eff 68.9722;
    // 2 b_eff / 5 at the compressed end P1, the rest at P2
    PlateResult r = EffectiveWallInBending(Wall(PlateKind::Internal), -200, 0);
    EXPECT_NEAR(r.width.rho, 0.689722f, kTol);
    ExpectPoint(r.pieces.A, 27.5889f, 0, "case 2 A");
    ExpectPoint(r.pieces.B, 100 - 41.3833f, 0, "case 2 B");
    // mirrored stresses mirror the pieces
    r = EffectiveWallInBending(Wall(PlateKind::Internal), 0, -200);
    EXPECT_EQ(r.stressCase, 3);
    ExpectPoint(r.pieces.A, 41.3833f, 0, "case 3 A");
    ExpectPoint(r.pieces.B, 100 - 27.5889f, 0, "case 3 B");

    // outstand 90 x 1 with its free edge (P1) in tension: psi -0.5, k 8.475,
    // l = 1.088565, rho 0.759987, b_t = 30, b_eff = 0.759987 * 60;
    // b_t stays at the free edge, b_eff at the supported edge
    PlateResult o = EffectiveWallInBending(Wall(PlateKind::OutstandFreeAtStart, 1, 90), 50, -100);
    EXPECT_EQ(o.stressCase, 5);
    EXPECT_NEAR(o.width.rho, 0.759987f, kTol);
    EXPECT_NEAR(o.width.beff, 45.5992f, kLenTol);
    ExpectPoint(o.pieces.A, 30, 0, "case 5 A");
    ExpectPoint(o.pieces.B, 90 - 45.5992f, 0, "case 5 B");

    // the same wall as the last wall (free edge at P2)
    o = EffectiveWallInBending(Wall(PlateKind::OutstandFreeAtEnd, 1, 90), -100, 50);
    EXPECT_EQ(o.stressCase, 5);
    ExpectPoint(o.pieces.A, 45.5992f, 0, "last case 5 A");
    ExpectPoint(o.pieces.B, 60, 0, "last case 5 B");

    // a wall in tension is whole: both points at the middle
    r = EffectiveWallInBending(Wall(PlateKind::OutstandFreeAtEnd), 10, 20);
    EXPECT_EQ(r.stressCase, 0);
    ExpectPoint(r.pieces.A, 50, 0, "tension A");
    ExpectPoint(r.pieces.B, 50, 0, "tension B");
}

TEST(PiecePlacement, FourFormsOnAnInclinedWall) {
    const OutlinePoint p1{10, 20}, p2{40, 60};  // b_p = 50
    EffectivePieces e = FullyEffectivePieces(p1, p2);
    ExpectPoint(e.A, 25, 40, "full A");
    ExpectPoint(e.B, 25, 40, "full B");
    e = TwoPieces(p1, p2, 50, 10, 20);
    ExpectPoint(e.A, 16, 28, "two A");
    ExpectPoint(e.B, 28, 44, "two B");
    e = PieceAtEnd(p1, p2, 50, 25);
    ExpectPoint(e.A, 10, 20, "end A");
    ExpectPoint(e.B, 25, 40, "end B");
    e = PieceAtStart(p1, p2, 50, 5);
    ExpectPoint(e.A, 13, 24, "start A");
    ExpectPoint(e.B, 40, 60, "start B");
    // a wall of no width (a lip shorter than its corner) gives no NaN
    e = TwoPieces(p1, p1, 0, 0, 0);
    ExpectPoint(e.A, 10, 20, "empty A");
    ExpectPoint(e.B, 10, 20, "empty B");
}

TEST(StressFactor, CompressionAndBending) {
    EXPECT_EQ(CompressionStressFactor(1, -50000, 1000, 350), 1);
    EXPECT_NEAR(CompressionStressFactor(2, -50000, 1000, 350), std::sqrt(50.0f / 350), kTol);
    EXPECT_EQ(CompressionStressFactor(2, -400000, 1000, 350), 1);  // sigma_N above fyb

    // mode 1: the most compressed wall gets 1, others sqrt(sigma_w / sigma_max)
    EXPECT_NEAR(BendingStressFactor(1, -200, 50, 200, 350), 1, kTol);
    EXPECT_NEAR(BendingStressFactor(1, -50, -100, 200, 350), std::sqrt(0.5f), kTol);
    // mode 2 below fyb: sqrt(sigma_w / fyb)
    EXPECT_NEAR(BendingStressFactor(2, -50, -100, 200, 350), std::sqrt(100.0f / 350), kTol);
    EXPECT_NEAR(BendingStressFactor(2, -50, -100, 400, 350), std::sqrt(100.0f / 400), kTol);
    EXPECT_EQ(BendingStressFactor(1, 0, 0, 0, 350), 1);
}

TEST(RhoTable, ResetSetsOnesForTheWallsOfTheOutline) {
    RhoTable table;
    for (auto& action : table.rho) action.fill(0.3f);
    Jedynkowanie_ro(table, 9);
    for (int action = 1; action <= 3; ++action) {
        for (int wall = 1; wall <= 9; ++wall) EXPECT_EQ(table.at(action, wall), 1);
        EXPECT_EQ(table.at(action, 10), 0.3f);
    }
}

}  // namespace

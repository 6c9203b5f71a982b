#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/Real.h"
#include "section/SectionOutline.h"

// Effective width of one straight wall (a plate element) for one action and
// one pass of the effective-section iteration: plate buckling coefficient
// k_sigma, plate slenderness, reduction factor rho, and the effective width
// placed on the wall as two pieces P1-A and B-P2. Stresses in N/mm², negative
// in compression; lengths in mm. Corners (arcs) are never reduced.

// Which edges of the wall are supported. The first wall of the outline has its
// free edge at its start point P1, the last wall at its end point P2; every
// other straight wall is supported at both ends.
enum class PlateKind {
    OutstandFreeAtStart,
    OutstandFreeAtEnd,
    Internal,
};

inline bool IsOutstand(PlateKind kind) { return kind != PlateKind::Internal; }

struct EffectiveWidthResult {
    Real lambdaBarP = 0;  // plate slenderness, reduced by f_sigma
    Real rho = 1;         // reduction factor
    Real beff = 0;        // effective width rho * b_c [mm]
};

// lambda_p = (b_p / t) / (28.4 eps sqrt(k_sigma)) * f_sigma; rho by the outstand
// rule (limit 0.748) or the internal rule (limit 0.673, psi in the formula),
// capped at 1; b_eff = rho * b_c. b_p is always the full notional width, also
// when only b_c of it is compressed. t and k_sigma must be > 0.
EffectiveWidthResult EffectiveWidth(PlateKind kind, Real kSigma, Real psi, Real epsilon, Real bp, Real bc, Real fSigma,
                                    Real t);

// The trace line of one effective-width computation:
// "bscisk, Lambdapkr, ro  " b_c "###0.0000", lambda "###0.0000", rho "###.###",
// separated by three blanks.
std::string EffectiveWidthTraceLine(Real bc, const EffectiveWidthResult& result);

// Plate buckling coefficient of an edge-stiffener lip from r = b_p(lip) /
// b_p(flange): 0.5 up to 0.35, 0.5 + 0.83 (r - 0.35)^(2/3) up to 0.7, and the
// fixed 0.08776 above.
Real LipBucklingCoefficient(Real widthRatio);

// k_sigma of the first or last wall of a section: the lip rule for the shapes
// whose end walls are lips of edge stiffeners, with r = b_p of the lip over
// b_p of its flange; nothing for the channel with return lips, whose end
// walls are return lips, and for a shape outside the four.
std::optional<Real> EndWallLipKSigma(ShapeCode shapeCode, Real bpLip, Real bpFlange);

// Inner end points of the two effective pieces P1-A and B-P2.
struct EffectivePieces {
    OutlinePoint A;
    OutlinePoint B;
};

// Piece placement on a wall P1-P2 of notional width bp (the distance P1-P2).
// A wall of no width (bp <= 0) has nothing to place: both points at P1 = P2.
EffectivePieces FullyEffectivePieces(OutlinePoint p1, OutlinePoint p2);
EffectivePieces TwoPieces(OutlinePoint p1, OutlinePoint p2, Real bp, Real lengthAtP1, Real lengthAtP2);
EffectivePieces PieceAtEnd(OutlinePoint p1, OutlinePoint p2, Real bp, Real length);    // at P2
EffectivePieces PieceAtStart(OutlinePoint p1, OutlinePoint p2, Real bp, Real length);  // at P1

// Stress cases of a wall in bending.
// Outstand: 0 (no compression), 3, 4, 5 or 6 from the stresses at the free and
// the supported edge. Internal: 0, 2, 3, 4, 5, 6 or 7 from the stresses at P1
// and P2.
int StressCaseOutstand(Real sigmaFree, Real sigmaSupport);
int StressCaseInternal(Real sigma1, Real sigma2);

// Stress factor f_sigma of a compression pass, formed once per pass for all
// walls. stressLimitMode 1: 1. Mode 2: sqrt(sigma_N / fyb) when fyb > sigma_N,
// else 1, with sigma_N = |N| / A_eff,previous. N in N, areas in mm².
Real CompressionStressFactor(int stressLimitMode, Real axialForce, Real previousArea, Real fyb);

// Stress factor f_sigma of one wall in bending: sqrt(sigma_w / sigma_max) with
// sigma_w = |min(sigma1, sigma2)|; in mode 2 with sigma_max < fyb further times
// sqrt(sigma_max / fyb). sigma_max is the largest absolute end stress of all
// straight walls of the pass; when it is 0 (no moment) the factor is 1.
Real BendingStressFactor(int stressLimitMode, Real sigma1, Real sigma2, Real sigmaMax, Real fyb);

// Everything needed to place the effective width on one wall.
struct PlateInput {
    PlateKind kind = PlateKind::Internal;
    OutlinePoint p1;  // substitute end points [mm]
    OutlinePoint p2;
    Real t = 0;        // thickness [mm]
    Real epsilon = 1;  // sqrt(235 / fyb)
    Real fSigma = 1;   // stress factor of the pass (for this wall)
    // k_sigma of an edge-stiffener lip, used instead of the outstand
    // coefficients (first and last wall of shapes 6, 8 and 10).
    std::optional<Real> lipKSigma;
};

struct PlateResult {
    int stressCase = 0;  // 0 fully effective; 1 uniform compression; 2..7 bending cases
    Real bp = 0;         // notional width [mm]
    Real kSigma = 0;
    Real psi = 1;                // stress ratio of the case
    Real bc = 0;                 // compressed width [mm]
    Real bt = 0;                 // tension width [mm]
    EffectiveWidthResult width;  // rho 1 and b_eff 0 when fully effective
    EffectivePieces pieces;
};

// Uniform compression (psi = 1): outstand k_sigma 0.43 (or the lip value), one
// piece of b_eff at the supported end; internal k_sigma 4, two pieces of
// b_eff / 2. Stress case 1.
PlateResult EffectiveWallInCompression(const PlateInput& plate);

// Bending with end stresses sigma1 at P1 and sigma2 at P2.
PlateResult EffectiveWallInBending(const PlateInput& plate, Real sigma1, Real sigma2);

// Reduction factors rho per action (1 compression, 2 major-axis bending,
// 3 spare) and wall, as recorded for the report.
inline constexpr int MaxRhoWalls = MaxOutlineWalls;
struct RhoTable {
    std::array<std::array<Real, MaxRhoWalls + 1>, 4> rho{};  // [action][wall], index 0 unused

    Real& at(int action, int wall) { return rho[static_cast<std::size_t>(action)][static_cast<std::size_t>(wall)]; }
    Real at(int action, int wall) const {
        return rho[static_cast<std::size_t>(action)][static_cast<std::size_t>(wall)];
    }
};

// Sets rho to 1 for actions 1..3 and walls 1..wallCount.
void Jedynkowanie_ro(RhoTable& table, int wallCount);

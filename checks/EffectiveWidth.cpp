/*
 * Computes, for one straight wall in one pass, the buckling coefficient, slenderness, reduction
 * factor and where the effective width lies on the wall. EffectiveWallInCompression and
 * EffectiveWallInBending measure the notional width between the substitute end points and pick a
 * stress case and k_sigma. They then call EffectiveWidth through Reduce and turn b_eff into the
 * inner points A and B with TwoPieces, PieceAtStart or PieceAtEnd. The pass supplies f_sigma
 * through PlateInput, from CompressionStressFactor or BendingStressFactor. Every piece helper
 * falls back to the wall midpoint when the wall has no width.
 */
#include "checks/EffectiveWidth.h"

#include <algorithm>
#include <cmath>

#include "input/NumberText.h"
#include "input/ShapeTraits.h"

namespace {

// Linear interpolation: fraction 0 gives from, 1 gives towards; from (0,0) towards (40,0) with
// 0.25 gives (10,0).
OutlinePoint Along(OutlinePoint from, OutlinePoint towards, Real fraction) {
    return {from.x + (towards.x - from.x) * fraction, from.y + (towards.y - from.y) * fraction};
}

// With psi = 1 this gives 0.57 - 0.21 + 0.07 = 0.43, the uniform-compression outstand value.
Real OutstandCoefficient(Real psi) { return 0.57f - 0.21f * psi + 0.07f * psi * psi; }

// Width of the tension zone of a wall whose ends carry a tensile and a
// compressive stress.
Real TensionWidth(Real bp, Real sigmaTension, Real sigmaCompression) {
    // Linear stress split: bp 100, tension 50, compression -150 gives 100·50/200 = 25 mm.
    return bp * sigmaTension / (sigmaTension + std::fabs(sigmaCompression));
}

Real NotionalWidth(const PlateInput& plate) {
    const Real dx = plate.p2.x - plate.p1.x;
    const Real dy = plate.p2.y - plate.p1.y;
    return std::sqrt(dx * dx + dy * dy);
}

PlateResult FullyEffective(const PlateInput& plate, Real bp) {
    PlateResult r;
    r.bp = bp;
    r.pieces = FullyEffectivePieces(plate.p1, plate.p2);
    return r;
}

// Reads kSigma, psi, bp and bc from r, so callers must set all four first.
void Reduce(const PlateInput& plate, PlateResult& r) {
    r.width = EffectiveWidth(plate.kind, r.kSigma, r.psi, plate.epsilon, r.bp, r.bc, plate.fSigma, plate.t);
}

// One piece of the given length at the supported edge of an outstand.
EffectivePieces AtSupportedEdge(const PlateInput& plate, Real bp, Real length) {
    // A wall free at its start is supported at P2, so PieceAtEnd puts A at P1 (empty first piece)
    // and the whole length in B-P2.
    return plate.kind == PlateKind::OutstandFreeAtStart ? PieceAtEnd(plate.p1, plate.p2, bp, length)
                                                        : PieceAtStart(plate.p1, plate.p2, bp, length);
}

PlateResult OutstandInBending(const PlateInput& plate, Real bp, Real sigma1, Real sigma2) {
    const bool freeAtStart = plate.kind == PlateKind::OutstandFreeAtStart;
    const Real sFree = freeAtStart ? sigma1 : sigma2;
    const Real sSupport = freeAtStart ? sigma2 : sigma1;
    PlateResult r;
    r.bp = bp;
    r.stressCase = StressCaseOutstand(sFree, sSupport);
    // Neither edge compressed: returns before kSigma is set, so EffectiveWidth is never reached
    // with kSigma 0.
    if (r.stressCase == 0) return FullyEffective(plate, bp);
    switch (r.stressCase) {
    case 3:
        // Case 3: both edges compressed, the free one more, so 0 <= psi <= 1; case 4 has the
        // support in tension, giving psi < 0.
        r.psi = sSupport / sFree;
        r.kSigma = OutstandCoefficient(r.psi);
        break;
    case 4:
        r.psi = sSupport / sFree;
        r.kSigma = OutstandCoefficient(r.psi);
        r.bt = TensionWidth(bp, sSupport, sFree);
        break;
    case 5:
        // Cases 5 and 6 measure psi against the more compressed supported edge.
        r.psi = sFree / sSupport;
        r.kSigma = 1.7f - 5 * r.psi + 17.1f * r.psi * r.psi;
        r.bt = TensionWidth(bp, sFree, sSupport);
        break;
    default:  // 6
        r.psi = sFree / sSupport;
        r.kSigma = 0.578f / (r.psi + 0.34f);
        break;
    }
    // A lip coefficient replaces whatever the case chose; psi and bt stay as computed.
    if (plate.lipKSigma) r.kSigma = *plate.lipKSigma;
    r.bc = bp - r.bt;
    Reduce(plate, r);
    const Real beff = r.width.beff;
    // In case 5 the tension zone lies at the free edge and forms its own piece there. In the other
    // cases bt (0 in cases 3 and 6) and b_eff form one piece from the supported edge.
    if (r.stressCase == 5) {
        r.pieces =
            freeAtStart ? TwoPieces(plate.p1, plate.p2, bp, r.bt, beff) : TwoPieces(plate.p1, plate.p2, bp, beff, r.bt);
    } else {
        r.pieces = AtSupportedEdge(plate, bp, r.bt + beff);
    }
    return r;
}

PlateResult InternalInBending(const PlateInput& plate, Real bp, Real sigma1, Real sigma2) {
    PlateResult r;
    r.bp = bp;
    r.stressCase = StressCaseInternal(sigma1, sigma2);
    if (r.stressCase == 0) return FullyEffective(plate, bp);
    // Cases 2, 4, 6 have the more compressed edge at P1; 3, 5, 7 at P2.
    const bool compressedAtP1 = r.stressCase % 2 == 0;
    // psi is always the other edge's stress over the more compressed one's.
    r.psi = compressedAtP1 ? sigma2 / sigma1 : sigma1 / sigma2;
    // Cases 2-3 have psi in [0, 1], cases 4-5 psi in [-1, 0), cases 6-7 psi < -1, following the
    // order in StressCaseInternal.
    if (r.stressCase <= 3) {
        r.kSigma = 8.2f / (1.05f + r.psi);
    } else if (r.stressCase <= 5) {
        r.kSigma = 7.81f - 6.29f * r.psi + 9.78f * r.psi * r.psi;
    } else {
        r.kSigma = 5.98f * (1 - r.psi) * (1 - r.psi);
    }
    if (r.stressCase >= 4) {
        r.bt = compressedAtP1 ? TensionWidth(bp, sigma2, sigma1) : TensionWidth(bp, sigma1, sigma2);
    }
    r.bc = bp - r.bt;
    Reduce(plate, r);
    const Real beff = r.width.beff;
    Real atCompressed, atOther;
    if (r.stressCase <= 3) {
        // psi = 1 gives b_eff / 2 at each edge; psi = 0 gives 0.4 b_eff at the compressed edge.
        atCompressed = 2 * beff / (5 - r.psi);
        atOther = beff - atCompressed;
    } else {
        atCompressed = 0.4f * beff;
        atOther = 0.6f * beff + r.bt;
    }
    r.pieces = compressedAtP1 ? TwoPieces(plate.p1, plate.p2, bp, atCompressed, atOther)
                              : TwoPieces(plate.p1, plate.p2, bp, atOther, atCompressed);
    return r;
}

}  // namespace

EffectiveWidthResult EffectiveWidth(PlateKind kind, Real kSigma, Real psi, Real epsilon, Real bp, Real bc, Real fSigma,
                                    Real t) {
    EffectiveWidthResult r;
    // bp/t = 50, eps 1, k_sigma 4, f_sigma 1 give 50/56.8 = 0.880; the internal rule with psi 1
    // then gives rho = 0.66/0.774 = 0.852.
    r.lambdaBarP = (bp / t) / (28.4f * epsilon * std::sqrt(kSigma)) * fSigma;
    const Real lambda = r.lambdaBarP;
    if (IsOutstand(kind)) {
        r.rho = lambda <= 0.748f ? 1 : (lambda - 0.188f) / (lambda * lambda);
    } else {
        r.rho = lambda <= 0.673f ? 1 : (lambda - 0.055f * (3 + psi)) / (lambda * lambda);
    }
    // Needed because the formulas can exceed 1 above their limits: internal, psi = -1, lambda 0.7
    // gives 0.59/0.49 = 1.20.
    r.rho = std::min<Real>(r.rho, 1);
    r.beff = r.rho * bc;
    return r;
}

std::string EffectiveWidthTraceLine(Real bc, const EffectiveWidthResult& result) {
    return "bscisk, Lambdapkr, ro  " + FormatDot(bc, "###0.0000") + "   " + FormatDot(result.lambdaBarP, "###0.0000") +
           "   " + FormatDot(result.rho, "###.###");
}

Real LipBucklingCoefficient(Real widthRatio) {
    if (widthRatio <= 0.35f) return 0.5f;
    if (widthRatio <= 0.7f) return 0.5f + 0.83f * std::pow(widthRatio - 0.35f, 2.0f / 3.0f);
    return 0.08776f;
}

std::optional<Real> EndWallLipKSigma(ShapeCode shapeCode, Real bpLip, Real bpFlange) {
    const ShapeTraits* s = FindShapeTraits(shapeCode);
    // The lip rule applies only to a known shape without return lips.
    if (!s || s->hasReturnLips()) return std::nullopt;
    return LipBucklingCoefficient(bpLip / bpFlange);
}

EffectivePieces FullyEffectivePieces(OutlinePoint p1, OutlinePoint p2) {
    OutlinePoint mid = Along(p1, p2, 0.5f);
    return {mid, mid};
}

EffectivePieces TwoPieces(OutlinePoint p1, OutlinePoint p2, Real bp, Real lengthAtP1, Real lengthAtP2) {
    // The negated test also sends a NaN width to the midpoint fallback.
    if (!(bp > 0)) return FullyEffectivePieces(p1, p2);
    return {Along(p1, p2, lengthAtP1 / bp), Along(p2, p1, lengthAtP2 / bp)};
}

EffectivePieces PieceAtEnd(OutlinePoint p1, OutlinePoint p2, Real bp, Real length) {
    if (!(bp > 0)) return FullyEffectivePieces(p1, p2);
    return {p1, Along(p2, p1, length / bp)};
}

EffectivePieces PieceAtStart(OutlinePoint p1, OutlinePoint p2, Real bp, Real length) {
    if (!(bp > 0)) return FullyEffectivePieces(p1, p2);
    return {Along(p1, p2, length / bp), p2};
}

// Order matters: both edges at exactly 0 is caught first as case 0.
int StressCaseOutstand(Real sigmaFree, Real sigmaSupport) {
    if (sigmaFree >= 0 && sigmaSupport >= 0) return 0;
    if (sigmaFree <= sigmaSupport && sigmaSupport <= 0) return 3;
    if (sigmaFree < 0 && sigmaSupport > 0) return 4;
    if (sigmaSupport < 0 && sigmaFree > 0) return 5;
    return 6;  // sigmaSupport < sigmaFree <= 0
}

int StressCaseInternal(Real sigma1, Real sigma2) {
    if (sigma1 >= 0 && sigma2 >= 0) return 0;
    if (sigma1 < 0 && sigma1 <= sigma2 && sigma2 <= 0) return 2;
    if (sigma2 < 0 && sigma2 < sigma1 && sigma1 <= 0) return 3;
    // sigma1 -100, sigma2 60 gives case 4, since compression dominates; sigma2 150 would give case
    // 6.
    if (sigma1 < 0 && sigma2 > 0) return std::fabs(sigma1) >= sigma2 ? 4 : 6;
    return std::fabs(sigma2) >= sigma1 ? 5 : 7;  // sigma2 < 0 < sigma1
}

Real CompressionStressFactor(int stressLimitMode, Real axialForce, Real previousArea, Real fyb) {
    // Mode 1, or no previous area yet, leaves the slenderness unscaled.
    if (stressLimitMode != 2 || previousArea <= 0) return 1;
    const Real sigmaN = std::fabs(axialForce) / previousArea;
    // N -50000 over 500 mm² is 100 N/mm²; with fyb 400 the factor is sqrt(0.25) = 0.5.
    return fyb > sigmaN ? std::sqrt(sigmaN / fyb) : 1;
}

Real BendingStressFactor(int stressLimitMode, Real sigma1, Real sigma2, Real sigmaMax, Real fyb) {
    if (sigmaMax <= 0) return 1;
    const Real sigmaWall = std::fabs(std::min(sigma1, sigma2));
    Real f = std::sqrt(sigmaWall / sigmaMax);
    if (stressLimitMode == 2 && sigmaMax < fyb) f *= std::sqrt(sigmaMax / fyb);
    return f;
}

PlateResult EffectiveWallInCompression(const PlateInput& plate) {
    PlateResult r;
    r.stressCase = 1;
    r.bp = NotionalWidth(plate);
    r.bc = r.bp;
    r.psi = 1;
    if (IsOutstand(plate.kind)) {
        r.kSigma = plate.lipKSigma ? *plate.lipKSigma : 0.43f;
        Reduce(plate, r);
        r.pieces = AtSupportedEdge(plate, r.bp, r.width.beff);
    } else {
        r.kSigma = 4;
        Reduce(plate, r);
        r.pieces = TwoPieces(plate.p1, plate.p2, r.bp, r.width.beff / 2, r.width.beff / 2);
    }
    return r;
}

PlateResult EffectiveWallInBending(const PlateInput& plate, Real sigma1, Real sigma2) {
    const Real bp = NotionalWidth(plate);
    return IsOutstand(plate.kind) ? OutstandInBending(plate, bp, sigma1, sigma2)
                                  : InternalInBending(plate, bp, sigma1, sigma2);
}

void Jedynkowanie_ro(RhoTable& table, int wallCount) {
    // The clamp keeps wall indices inside the table; action 3 is reset along with the other two.
    const int walls = std::clamp(wallCount, 0, MaxRhoWalls);
    for (int action = 1; action <= 3; ++action)
        for (int wall = 1; wall <= walls; ++wall) table.at(action, wall) = 1;
}

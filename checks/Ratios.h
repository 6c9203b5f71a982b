#pragma once

#include <optional>
#include <string>

#include "input/DesignInput.h"
#include "platform/Real.h"

struct CheckResult;
struct DesignResults;
struct SectionModel;
struct SupportCheckResult;
struct SupportInput;

// The utilisation ratios of one check and their judgement marks, formed when
// the report is composed. Units: N in kN as the user typed it (negative =
// compression), MxCorr in Nmm, the free-flange moments in kNm, section moduli
// in mm³, areas in mm², stresses and yield strengths in N/mm². Partial
// factors are 1. A check whose Position is "0" (support of a simply
// supported beam) has no ratios.

// Section and material values the ratios read besides the check.
struct RatioSection {
    ShapeCode shapeCode{};
    Real fyb = 0;           // basic yield strength [N/mm²]
    Real fya = 0;           // average yield strength of the formed section [N/mm²]
    Real area = 0;          // gross area A [mm²]
    Real freeFlangeW1 = 0;  // W_fz [mm³]
    Real freeFlangeW2 = 0;  // W_fz2 [mm³]; equal to W_fz but for the lipped Z
};

RatioSection RatioSectionOf(const DesignInput& input, const SectionModel& model);

// Lateral moment of the free flange for the ratios [kNm]:
// k_R · (MfzTorsion + MfzLateral2 + M_z,fl), with k_R = KRSpan for a span
// check ("s"), KRSupport for a support check ("e"), and M_z,fl = MzFlange2 for
// the lipped Z, MzFlange1 otherwise.
Real FreeFlangeDesignMoment(const CheckResult& check, ShapeCode shapeCode);

// Its section modulus W_fl [mm³]: W_fz2 for the lipped Z, W_fz otherwise.
Real FreeFlangeDesignModulus(const RatioSection& section);

// 1. Restrained (upper) flange, EN 1993-1-3 (10.3a):
//    sigma = |N·10³ / AeffN + MxCorr / WeffTop|, ratio sigma / fyb.
struct FlangeStress {
    Real axialStress = 0;           // N·10³ / AeffN
    Real bendingStress = 0;         // MxCorr / W of the flange (signed as in the formula)
    Real lateralStress = 0;         // |M_fz,Ed|·10⁶ / W_fl when it is added, else 0
    bool mainlyCompressed = false;  // free flange: the lateral term is added
    Real stress = 0;                // the stress judged [N/mm²]
    Real ratio = 0;
};
FlangeStress RestrainedFlangeRatio(const CheckResult& check, Real axialForce, const RatioSection& section);

// 2. Free (lower) flange, (10.3b): sigma_b = N·10³ / AeffN - MxCorr / WeffBottom;
//    when |MxCorr / WeffBottom|·0.5 > sigma_b the flange is mainly compressed
//    and |M_fz,Ed|·10⁶ / W_fl is added to |sigma_b|. Ratio sigma / fyb.
FlangeStress FreeFlangeStressRatio(const CheckResult& check, Real axialForce, const RatioSection& section);

// The section modulus of the compressed flange for member buckling:
// WeffBottom when MxCorr > 0, WeffTop otherwise.
Real MemberBucklingModulus(const CheckResult& check);

// 3. Lateral-torsional buckling: |MxCorr| / (fyb · W · ChiLT).
Real LateralTorsionalRatio(const CheckResult& check, const RatioSection& section);

// 4. Interaction of axial force and bending (for N < 0):
//    |N|·10³ / (AeffN fyb ChiX) + Kyy |MxCorr| / (fyb ChiLT W), and when
//    MxCorr > 0 (free flange compressed) + KFlange |M_fz,Ed|·10⁶ / (W_fz2 fyb).
struct InteractionRatio {
    Real axialTerm = 0;
    Real bendingTerm = 0;
    Real flangeTerm = 0;
    bool hasFlangeTerm = false;
    Real ratio = 0;
};
InteractionRatio InteractionCheckRatio(const CheckResult& check, Real axialForce, const RatioSection& section);

// 5. Buckling of the compressed free flange, in one of six forms chosen by
//    the signs of N and MxCorr and of sigma_b = N·10³ / A_N - MxCorr / WeffBottom
//    (A_N = A for N >= 0, AeffN for N < 0); T_fz = |M_fz,Ed|·10⁶ / (W_fz2 fyb):
//    a  N >= 0, M >= 0, sigma_b < 0:  |N·10³/(fya A_N ChiLT) - M/(fyb ChiLT Wb)| + T
//    b  N >= 0, M >= 0, sigma_b >= 0: |M|/(fyb ChiLT Wb) + T
//    c  N >= 0, M < 0:  |N|·10³/(fyb A_N ChiFz) + |M|/(fyb ChiLT Wb) + T
//    d  N < 0,  M >= 0: |N|·10³/(fyb A_N ChiAxial) + |M|/(fyb ChiLT Wb) + T
//    e  N < 0,  M < 0, sigma_b < 0:  |N·10³/(fyb A_N ChiAxial) - M/(fyb ChiAxial Wb)| + T
//    f  N < 0,  M < 0, sigma_b >= 0: |N|·10³/(fyb A_N ChiAxial) + |M|/(fyb ChiLT Wb) + T
struct FreeFlangeBuckling {
    char form = 'a';
    Real areaN = 0;       // A_N [mm²]
    Real sigmaB = 0;      // [N/mm²]; below 0 the free flange is compressed
    Real flangeTerm = 0;  // T_fz
    Real ratio = 0;
};
FreeFlangeBuckling FreeFlangeBucklingRatio(const CheckResult& check, Real axialForce, const RatioSection& section);

// 6. Bending and support reaction at a support, EN 1993-1-3 (6.28c):
//    |M_Ed| / M_c,Rd + F_Ed / R_w,Rd <= 1.25, M_c,Rd = min(WeffTop, WeffBottom)·fyb / 10⁶.
//    The magnitude of the support moment is used: under gravity it is
//    negative, and the signed value would lower the sum. A resistance that
//    is not positive gives an infinite term (judged as exceeded).
struct SupportCombination {
    Real momentResistance = 0;  // M_c,Rd [kNm]
    Real momentRatio = 0;       // |M_Ed| / M_c,Rd, judged against 1
    Real reactionRatio = 0;     // F_Ed / R_w,Rd, judged against 1
    Real sum = 0;               // judged against kSupportCombinationLimit
};
inline constexpr Real kSupportCombinationLimit = 1.25f;
SupportCombination SupportCombinationRatio(Real supportMoment, Real supportReaction, Real webCripplingResistance,
                                           Real weffTop, Real weffBottom, Real fyb);

// The same from the records: the support's typed moment and reaction, its
// computed resistance, and the moduli of the check whose report shows the
// support (the support check, or the span check of a simple beam).
SupportCombination SupportCombinationOf(const SupportInput& support, const SupportCheckResult& result,
                                        const CheckResult& check, Real fyb);

// All ratios of check u; nothing for a check whose Position is "0". The
// interaction ratio is formed only under compression (N < 0).
struct CheckRatios {
    FlangeStress restrainedFlange;                // 1
    FlangeStress freeFlange;                      // 2
    Real lateralTorsional = 0;                    // 3
    std::optional<InteractionRatio> interaction;  // 4
    FreeFlangeBuckling freeFlangeBuckling;        // 5
};
std::optional<CheckRatios> ComputeCheckRatios(const DesignInput& input, const RatioSection& section,
                                              const DesignResults& results, int u);

// The mark written after a ratio r judged against 1: " < 1" up to 0.99,
// " <= 1" up to 1, " > 1" up to 1.05 (exceeded but tolerated), " > 1!"
// beyond (and for a ratio that is not a number).
std::string RatioMark(Real ratio);

// The same against another limit L: " < ", " <= ", " > " followed by L
// formatted "#0.00", with "!" after it beyond 1.05·L.
std::string RatioMarkAgainst(Real value, Real limit);

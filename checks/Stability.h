#pragma once

#include <optional>

#include "input/DesignInput.h"
#include "platform/Real.h"

struct DesignResults;
struct SectionModel;

// Stability of a purlin whose upper flange is held by the sheeting: the free
// flange is a compression member on an elastic foundation (the spring of the
// sheeting restraint) and carries a lateral bending moment from the load
// eccentricity and the torsion of the section. Here: the buckling length of
// the free flange, the correction factors k_R of its lateral moment, the
// lateral moments themselves, the section moduli at the flanges, the
// reduction factors chi and the interaction factors (EN 1993-1-3 10.1,
// EN 1993-1-1 6.3 and Annex B for elastic sections, gamma_M1 = 1).
//
// Units: mm, mm², mm⁴, N, Nmm, N/mm²; loads q in kN/m (= N/mm); the
// free-flange moments are kept in kNm as the report prints them. q_z is the
// load normal to the roof, positive when it lifts the purlin off the
// sheeting.

// ---- Buckling length of the free flange (EN 1993-1-3 10.9) ---------------

// l_fz = eta1 · L_a · (1 + eta2 · R^eta3)^eta4
struct FreeFlangeLengthCoeffs {
    Real eta1 = 0, eta2 = 0, eta3 = 0, eta4 = 0;

    friend bool operator==(const FreeFlangeLengthCoeffs&, const FreeFlangeLengthCoeffs&) = default;
};

// The coefficients for the load direction (qz > 0 uplift, else towards the
// sheeting), the static scheme (100, 200, 300, 400) and the number of braces
// (below 0 counts as 0, above 3 as 3). Nothing where the rule gives no value:
// a simply supported beam under load towards the sheeting, or an unknown
// scheme.
std::optional<FreeFlangeLengthCoeffs> FreeFlangeLengthCoeffsOf(Real qz, int staticScheme, int bracingCount);

// l_fz [mm] from the length between lateral restraints L_a [mm] and the
// spring parameter R >= 0; the member length L [mm] where the rule gives no
// coefficients.
Real FreeFlangeBucklingLength(Real qz, int staticScheme, int bracingCount, Real memberLength,
                              Real lengthBetweenRestraints, Real springR);

// ---- Correction factors k_R (EN 1993-1-3 Table 10.1) ----------------------

// k_R = (1 + a·R) / (1 + b·R)
struct CorrectionPair {
    Real a = 0, b = 0;

    friend bool operator==(const CorrectionPair&, const CorrectionPair&) = default;
};

struct CorrectionPairs {
    CorrectionPair span;     // for the span moment (KRSpan)
    CorrectionPair support;  // for the support moment (KRSupport)
};

// The pairs by scheme and number of braces (clamped to 0..3). An unknown
// scheme gives (0, 0) for both, i.e. k_R = 1.
CorrectionPairs CorrectionPairsOf(int staticScheme, int bracingCount);

// k_R of one pair for the spring parameter R >= 0.
Real CorrectionFactor(CorrectionPair pair, Real springR);

// ---- Reduction factors -----------------------------------------------------

struct BucklingReduction {
    Real lambdaBar = 0;
    Real phi = 0;
    Real chi = 1;
};

// lambda_1 = pi · sqrt(E / fyb), fyb > 0 [N/mm²].
Real Lambda1Of(Real fyb);

// Flexural buckling curve b (alpha 0.34, plateau 0.2):
// phi = 0.5 (1 + alpha (lambda - 0.2) + lambda²),
// chi = 1 / (phi + sqrt(phi² - lambda²)), at most 1.
BucklingReduction CurveB(Real lambdaBar);

// Lateral-torsional reduction of the free flange (alpha 0.34, plateau 0.4,
// beta 0.75): phi = 0.5 (1 + 0.34 (lambda - 0.4) + 0.75 lambda²),
// chi = 1 / (phi + sqrt(phi² - 0.75 lambda²)), at most 1 / lambda² and 1.
BucklingReduction FreeFlangeLateralTorsional(Real lambdaBar);

// The free flange under axial compression on the elastic foundation, lowest
// mode over m = 1..4 half-waves: B = m² + R / m² with m = 1 for R <= 4, 2 for
// R <= 36, 3 for R <= 144, else 4.
Real ElasticFoundationB(Real springR);

// Its buckling length beta · L_a [mm], beta = 1 / sqrt(B).
Real ElasticFoundationLength(Real lengthBetweenRestraints, Real springR);

// Annex B, Table B.1, elastic sections: C_m · (1 + 0.6 · lambda · n), but not
// more than C_m · (1 + 0.6 · n).
Real InteractionFactor(Real Cm, Real lambdaBar, Real n);

// ---- The stages of one check ------------------------------------------------

// The gross-section values the stages read, in centroidal axes (x along the
// flanges, y along the web).
struct StabilitySection {
    ShapeCode shapeCode{};
    Real area = 0;    // A [mm²]
    Real Ix = 0;      // [mm⁴]
    Real Ixy = 0;     // [mm⁴]
    Real xShear = 0;  // shear centre [mm]
    Real yShear = 0;
    Real xWeb = 0;           // web mid-line, at the start of the web's first wall [mm]
    Real yTopFlange = 0;     // upper flange mid-line [mm]
    Real yBottomFlange = 0;  // lower flange mid-line [mm]
    Real freeFlangeA = 0;    // A_fz [mm²]
    Real freeFlangeI = 0;    // I_fz [mm⁴]
    Real freeFlangeA2 = 0;   // A_fz2, lipped Z [mm²]
    Real freeFlangeI2 = 0;   // I_fz2, lipped Z [mm⁴]
};

// The values above from a completed section step.
StabilitySection StabilitySectionOf(const SectionModel& model);

// Each stage below takes what it reads and returns what it computes; the
// check's driver (RunChecks) runs them in order and assembles the check.

// Right after the sheeting restraint: l_fz from q_z [kN/m] and the spring
// parameter R of the check, and the correction factors k_R.
struct FreeFlangeLength {
    Real Lfz = 0;        // [mm]
    Real KRSpan = 0;     // k_R of the span moment
    Real KRSupport = 0;  // k_R of the support moment

    friend bool operator==(const FreeFlangeLength&, const FreeFlangeLength&) = default;
};
FreeFlangeLength ComputeFreeFlangeLength(const DesignInput& input, Real qz, Real springR);

// What the free-flange moments of one check read besides the design and the
// section.
struct FreeFlangeLoads {
    Real qz = 0;            // q_z of the check [kN/m]
    Real suction = 0;       // q_ss of the check [kN/m]
    Real lateralCoeff = 0;  // FlangeCoeff1 for a span check, FlangeCoeff2 for a support check
    Real MyCorr = 0;        // [Nmm]
    Real IxEffMx = 0;       // [mm⁴]
    Real bendingDy = 0;     // centroid shift of the bending action [mm]
};

// Free-flange moments [kNm] and the moduli at the flanges [mm³] of a check
// (not of a simple beam's support, Position "0", which has none).
struct FreeFlangeMoments {
    Real MfzTorsion = 0, MfzTorsionOpposite = 0;
    Real MzFlange1 = 0, MzFlange2 = 0;
    Real MfzLateral1 = 0, MfzLateral2 = 0;
    Real WeffTop = 0, WeffBottom = 0;

    friend bool operator==(const FreeFlangeMoments&, const FreeFlangeMoments&) = default;
};
FreeFlangeMoments ComputeFreeFlangeMoments(const DesignInput& input, const StabilitySection& section,
                                           const FreeFlangeLoads& loads);

// What the reduction factors of one check read besides the design and the
// section.
struct ReductionInputs {
    Real AeffN = 0;    // [mm²]
    Real Lfz = 0;      // [mm]
    Real springR = 0;  // R
    Real NEd = 0;      // [N], negative in compression
    Real MxCorr = 0;   // [Nmm]
};

// lambda_1 of the run and the reduction factors of a check (not of Position
// "0"): chi_x, chi_z, chi_fz, chi_LT with their slenderness and phi, i_fz;
// under compression (NEd < 0) also l'_fz and chi' of the elastic foundation,
// and chi_LT = 1 when MxCorr < 0. Without compression l'_fz is -1 and chi'
// with its slenderness and phi 0. fyb > 0.
struct ReductionFactors {
    Real Lambda1 = 0;
    Real LambdaBarX = 0, PhiX = 0, ChiX = 0;
    Real LambdaBarZ = 0, PhiZ = 0, ChiZ = 0;
    Real Ifz = 0, LambdaBarFz = 0, ChiFz = 0;
    Real LambdaBarLT = 0, PhiLT = 0, ChiLT = 0;
    Real LfzAxial = -1, LambdaBarAxial = 0, PhiAxial = 0, ChiAxial = 0;

    friend bool operator==(const ReductionFactors&, const ReductionFactors&) = default;
};
ReductionFactors ComputeReductionFactors(const DesignInput& input, const StabilitySection& section,
                                         const ReductionInputs& check);

// k_yy and the factor of the free flange under compression (NEd < 0 [N]);
// C_my is the EquivalentMomentFactor and C_mz the SecondMomentFactor of the
// check's scheme. Both 0 without compression.
struct InteractionFactors {
    Real Kyy = 0;
    Real KFlange = 0;

    friend bool operator==(const InteractionFactors&, const InteractionFactors&) = default;
};
InteractionFactors ComputeInteractionFactors(const DesignInput& input, const StabilitySection& section, Real Cmy,
                                             Real Cmz, Real NEd, Real AeffN, const ReductionFactors& reduction);

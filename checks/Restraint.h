#pragma once

#include <optional>

#include "input/DesignInput.h"
#include "input/Outcome.h"
#include "platform/Real.h"

// Restraint of the purlin by the roof sheeting fastened to its upper flange:
// the rotational stiffness of the connection C_D,A, the rotational stiffness
// from the bending stiffness of the sheeting C_D,C, their combination C_D,
// and per check the lateral spring K of the free flange and the spring
// parameter R. Rotational stiffnesses in Nmm/mm/rad (the same number as
// Nm/m/rad); E = 210000 N/mm², nu = 0.3.

struct RotationalRestraint {
    Real CDA = 0;        // 130 * 1000 / e_f
    Real CDC = 0;        // 10 k E I_eff / s
    Real CD = 0;         // 1 / (1 / C_D,C + 1 / C_D,A); 0 when either part is 0
    Real CDCFactor = 0;  // k: 4 intermediate purlin, 2 end purlin

    friend bool operator==(const RotationalRestraint&, const RotationalRestraint&) = default;
};

// The stop of the restraint stage when a value it divides by is not positive:
// the fastener spacing e_f, the purlin spacing s or the second moment of the
// free flange: a stop (error icon, caption "UWAGA!"), and the run must then
// end like at every other stop. Done when all three are > 0.
Step CheckRestraintInputs(Real fastenerSpacing, Real purlinSpacing, Real freeFlangeI);

inline constexpr const char* kZeroFastenerSpacingText = "Rozstaw łączników poszycia musi być większy od zera";
inline constexpr const char* kZeroPurlinSpacingText = "Rozstaw płatwi musi być większy od zera";
inline constexpr const char* kZeroFreeFlangeInertiaText =
    "Moment bezwładności pasa swobodnego musi być większy od zera";
inline constexpr const char* kRestraintStopCaption = "UWAGA!";

// fastenerSpacing e_f [mm] and purlinSpacing s [mm] must be > 0 (see
// CheckRestraintInputs); sheetInertia I_eff [cm⁴/m]; purlinPosition 1 is an
// intermediate purlin, anything else an end purlin.
RotationalRestraint ComputeRotationalRestraint(Real fastenerSpacing, int purlinPosition, Real sheetInertia,
                                               Real purlinSpacing);

// Developed web height h_d [mm]: for the sigma section (shape 8)
// 2D + E + 2 sqrt((h/2 - D - E/2)² + F²), for every other shape h.
Real DevelopedWebHeight(ShapeCode shapeCode, Real dimH, Real dimD, Real dimE, Real dimF);

// Lateral spring stiffness K of the free flange [N/mm per mm]:
// 1/K = 4 (1 - nu²) h² (h_d + b_mod) / (E t³) + h² / C_D. C_D = 0 (no
// rotational restraint) gives K = 0.
Real LateralSpringStiffness(Real dimH, Real developedWebHeight, Real bmod, Real thickness, Real CD);

// Length between lateral restraints L_a [mm]: the span without braces, else
// the brace spacing.
Real LengthBetweenRestraints(int bracingCount, Real elementLength, Real bracingSpacing);

// Spring parameter R = K L_a⁴ / (pi⁴ E I_fz); I_fz [mm⁴] must be > 0.
Real SpringParameter(Real springK, Real lengthBetweenRestraints, Real freeFlangeI);

// What the restraint stage gives for one check: the rotational restraint
// (the same for every check of a run) and the spring K and parameter R of
// the check.
struct SheetingRestraint {
    RotationalRestraint rotation;
    Real springK = 0;  // K [N/mm per mm]
    Real springR = 0;  // R

    friend bool operator==(const SheetingRestraint&, const SheetingRestraint&) = default;
};

// The restraint stage of one check from its b_mod [mm]: checks the inputs
// (CheckRestraintInputs: a stop when they refuse), then the rotational
// restraint, K and R.
Outcome<SheetingRestraint> ComputeSheetingRestraint(const DesignInput& input, Real freeFlangeI, Real bmod);

#pragma once

#include "input/Outcome.h"

#include "checks/DesignResults.h"
#include "input/DesignInput.h"
#include "platform/OneBased.h"
#include "platform/Real.h"

class UserInterface;
struct SectionOutline;
struct SectionProperties;

// The purlin is one span of a simple or continuous beam under a uniform load
// normal to the roof. q_z (kN/m) is positive when it lifts the purlin off the
// sheeting, so gravity gives negative span moments. Moments in kNm, spans in
// metres unless a parameter says mm.

struct SchemeMoments {
    Real start = 0;  // over the first support [kNm]
    Real span = 0;   // largest in the span [kNm]
    Real end = 0;    // over the second support [kNm]
};

// Moments of the scheme (100 simple, 200 two-span, 300 end span and 400
// middle span of a three-span beam) for load qz [kN/m] and span spanM [m].
// An unknown scheme gives zeros.
SchemeMoments MomentsOfScheme(int staticScheme, Real qz, Real spanM);

// Scheme moments of every odd check u = 1..2n from q_z(u), copied to u + 1.
void ComputeSchemeMoments(const DesignInput& input, const OneBased<Real, 6>& qz, DesignResults& results);

struct FlangeCoeffs {
    Real first = 0;   // FlangeCoeff1, span checks
    Real second = 0;  // FlangeCoeff2, support checks
};

// Default lateral moment coefficients of the free flange by scheme and number
// of braces (0..3; more than 3 counts as 3).
FlangeCoeffs DefaultFlangeCoeffs(int staticScheme, int bracingCount);

// Eccentricity e of the suction load on the flange [mm]: b/2 under suction.
Real LoadEccentricity(Real dimB, Real suctionLoad);

// The eccentricities of checks 1..6 as held in the results, in the form the
// settings writer takes for line 28 of Km.cfg (LoadEccentricities).
OneBased<Real, 6> LoadEccentricitiesOf(const DesignResults& results);

// Section values used for b_mod, in the computation axes (x along the flanges,
// y along the web, origin at the gross centroid).
struct SchemeSectionValues {
    Real Ix = 0;      // major-axis second moment [mm⁴]
    Real Ixy = 0;     // product of inertia [mm⁴]
    Real xShear = 0;  // shear centre along the flanges [mm]
    Real yShear = 0;  // shear centre along the web [mm]
    Real xWeb = 0;    // web mid-line along the flanges [mm] (the channels and the sigma)
};

// The values above from the gross section in centroidal axes (after the
// section step): the web mid-line is the start of the web's first wall.
SchemeSectionValues SchemeSectionValuesOf(const SectionOutline& outline, const SectionProperties& properties);

// b_mod of the lateral spring formula [mm] for one check, from the load
// eccentricity e [mm], the suction load and the normal load q_z [kN/m].
Real ModifiedFlangeWidth(ShapeCode shapeCode, Real dimB, Real dimH, Real thickness, Real e, Real suctionLoad, Real qz,
                         const SchemeSectionValues& section);

// Equivalent moment factors of every check (psi, C_m, second factor 1) with
// the plausibility checks of the moment diagram. A diagram that does not fit
// its type is a stop (error icon, caption "Schemat nr k"): the run must then
// stop. The first check that fails ends the step.
Step ComputeMomentFactors(int staticScheme, int loadCaseCount, DesignResults& results);

// NEd [N], MxEd [Nmm], MyEd = 0 and GoverningSupport of every check.
void FormDesignActions(const DesignInput& input, DesignResults& results);

// Default support moment [kNm] and reaction [kN] of every check, the reaction
// never negative.
void ComputeSupportDefaults(const DesignInput& input, const OneBased<Real, 6>& qz, DesignResults& results);

#pragma once

#include <array>
#include <string>

#include "platform/OneBased.h"
#include "platform/Real.h"

// Results of the Compute command: everything the report prints about the
// checks. One record lives as long as the program; every run overwrites it.
//
// Checks: with n load cases (1..3) the checks are u = 1..2n; check u belongs to
// load case (u + 1) / 2; odd u is the span check, even u the support check.
// Every per-check array is indexed by the check number 0..6; index 0 is never
// used, so formulas can read "check 2k - 1" as written.
//
// Units inside: mm, mm², mm⁴, N, Nmm, N/mm² unless a field says otherwise
// (the free-flange moments and the scheme moments are kept in kNm, the loads
// of the scheme in kN/m, as the report prints them).

inline constexpr int MaxCheckCount = 6;

template <typename T> using PerCheck = OneBased<T, MaxCheckCount>;  // checks u = 1..MaxCheckCount

// The static-scheme values of one check, held beside the check results for
// the report, the restraint, the stability and the support check.
struct SchemeActions {
    Real MomentStart = 0;             // moment over the first support of the span [kNm]
    Real MomentSpan = 0;              // largest moment in the span [kNm]
    Real MomentEnd = 0;               // moment over the second support of the span [kNm]
    Real LoadEccentricity = 0;        // e of the suction load on the flange [mm]
    Real EndMomentRatio = 0;          // psi, ratio of the end moments, |psi| <= 1 [-]
    Real EquivalentMomentFactor = 0;  // C_m of the moment diagram [-]
    Real SecondMomentFactor = 0;      // second diagram factor, always 1 [-]
    Real SupportMoment = 0;           // M_y,Ed offered to the support check [kNm]
    Real SupportReaction = 0;         // F_Ed offered to the support check, >= 0 [kN]

    friend bool operator==(const SchemeActions&, const SchemeActions&) = default;
};

// The values of one check (one cross-section position of one load case).
struct CheckResult {
    // "s" span check, "e" support check, "0" support check of a simply
    // supported beam (skipped by the stability stages and the report).
    std::string Position;
    // " 1" or " 2": which support moment governs a support check.
    std::string GoverningSupport;

    Real NEd = 0;   // axial force, N < 0 compression [N]
    Real MxEd = 0;  // design moment about the major (x) axis [Nmm]
    Real MyEd = 0;  // design moment about the minor (y) axis [Nmm]

    Real AeffN = 0;    // effective area under compression; A when N >= 0 [mm²]
    Real AeffMx = 0;   // effective area under major-axis bending [mm²]
    Real IxEffMx = 0;  // effective I about its own centroidal x axis [mm⁴]

    // Moments corrected for the centroid shift under N; never smaller in
    // magnitude than MxEd, MyEd [Nmm].
    Real MxCorr = 0;
    Real MyCorr = 0;

    Real WeffTop = 0;     // IxEffMx / distance to the upper flange mid-line [mm³]
    Real WeffBottom = 0;  // IxEffMx / distance to the lower flange mid-line [mm³]

    // Free-flange moments [kNm].
    Real MfzTorsion = 0;          // lateral moment from the load eccentricity
    Real MfzTorsionOpposite = 0;  // the same with opposite sign
    Real MzFlange1 = 0;           // part of MyCorr carried by the first flange
    Real MzFlange2 = 0;           // part of MyCorr carried by the second flange
    Real MfzLateral1 = 0;         // lateral moments through I_xy (lipped Z only)
    Real MfzLateral2 = 0;

    Real Bmod = 0;     // b_mod of the lateral spring formula [mm]
    Real SpringK = 0;  // lateral spring stiffness K [N/mm per mm]
    Real SpringR = 0;  // spring parameter R [-]

    Real KRSpan = 0;     // k_R for the span moment [-]
    Real KRSupport = 0;  // k_R for the support moment [-]

    Real Lfz = 0;        // buckling length of the free flange l_fz [mm]
    Real LfzAxial = -1;  // l_fz under axial compression; -1 = not computed [mm]
    Real Ifz = 0;        // radius of gyration of the free flange [mm]

    Real LambdaBarX = 0, PhiX = 0, ChiX = 0;              // flexural buckling, major axis
    Real LambdaBarZ = 0, PhiZ = 0, ChiZ = 0;              // free flange with flange-and-web i
    Real LambdaBarFz = 0, ChiFz = 0;                      // free flange, curve b
    Real LambdaBarLT = 0, PhiLT = 0, ChiLT = 0;           // lateral-torsional, free flange
    Real LambdaBarAxial = 0, PhiAxial = 0, ChiAxial = 0;  // on elastic foundation, N < 0

    Real Kyy = 0;      // interaction factor k_yy (N < 0 only) [-]
    Real KFlange = 0;  // interaction factor of the free flange (N < 0 only) [-]

    friend bool operator==(const CheckResult&, const CheckResult&) = default;
};

// Run-level results and the per-check records.
struct DesignResults {
    int CheckCount = 0;  // 2 x number of load cases

    Real Lambda1 = 0;    // pi * sqrt(E / fyb) [-]
    Real CDA = 0;        // rotational stiffness of the connection C_D,A [Nmm/mm/rad]
    Real CDC = 0;        // rotational stiffness from the sheeting C_D,C [Nmm/mm/rad]
    Real CD = 0;         // total rotational restraint C_D [Nmm/mm/rad]
    Real CDCFactor = 0;  // k in C_D,C: 2 end purlin, 4 intermediate purlin [-]

    PerCheck<CheckResult> Check;     // Check[u], u = 1..CheckCount
    PerCheck<SchemeActions> Scheme;  // Scheme[u], u = 1..CheckCount

    // Per load case k = 1..3: the user changed a moment of case k in the
    // moments dialog by more than 0.001 kNm.
    OneBased<bool, 3> MomentsEdited;
    // Lateral moment coefficients of the free flange (span, support) and
    // whether either differs from its default by more than 0.0001.
    Real FlangeCoeff1 = 0;
    Real FlangeCoeff2 = 0;
    bool FlangeCoeffsEdited = false;

    friend bool operator==(const DesignResults&, const DesignResults&) = default;
};

// The start of every run: sets CheckCount (2 x load cases, 2..6) and the
// start values of every check: the effective areas to the gross area A
// [mm²], the effective second moment to the gross I_x [mm⁴], the section
// moduli and free-flange moments to 0, LfzAxial to -1 (not computed). The
// other fields are written by every check that reaches their stage.
void BeginRun(DesignResults& results, int loadCaseCount, Real grossArea, Real grossIx);

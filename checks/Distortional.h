#pragma once

#include "input/Outcome.h"

#include "checks/EffectiveSection.h"

// Distortional buckling of the stiffeners: each stiffener (a lip with its
// bends, or a half of the sigma web stiffener) is a strut on an elastic
// spring. Its effective area and second moment, the spring stiffness K, the
// critical stress, the reduction chi_d and from it a reduced thickness that
// replaces t in the walls of a compressed stiffener. Units: mm, N/mm².

// chi_d: 1 up to 0.65, 1.47 - 0.723 lambda below 1.38, 0.66 / lambda from 1.38.
Real DistortionalReduction(Real lambdaD);

// sigma_cr,s = 2 sqrt(K E I_s) / A_s; 0 when K I_s is not positive or
// A_s is not positive (no strength to count on).
Real SingleStiffenerCriticalStress(Real K, Real Is, Real As);

// Spring stiffness of the two edge stiffeners of a channel or Z section:
// K1 = (E t³ / 3.64) / (b1² h_w + |b1³| + 0.5 |b1 b2| h_w k_f) and K2 with b1, b2
// swapped and k_f' = 1 / k_f. In compression k_f = A_s2 / A_s1; in bending
// k_f = k_f' = 0 (the other flange is in tension).
struct EdgeSprings {
    Real K1 = 0;
    Real K2 = 0;
};
EdgeSprings EdgeStiffenerSprings(Real t, Real hw, Real b1, Real b2, Real As1, Real As2, bool compression);

// Reduced thickness of a compressed stiffener: chi_d t |sigma_ref| / |sigma_s|,
// times fyb / |sigma_ref| in stressLimitMode 2 when |sigma_ref| < fyb, never
// above t; a result that is not a non-negative number gives t. A stiffener
// that is not compressed (sigma_s >= 0) keeps t.
Real StiffenerReducedThickness(Real chiD, Real t, Real sigmaRef, Real sigmaS, int stressLimitMode, Real fyb);

// Area, centroid, second moments, I_s and b of the stiffener of walls
// first..last with full thickness t: its walls by their effective pieces,
// plus the adjoining piece of the flange (piece 1 of the wall after it, piece
// 2 of the wall before it) when there is one. webX is the x coordinate of
// the web mid-line.
StiffenerState MeasureStiffener(const SectionOutline& outline, int firstWall, int lastWall, const WallPieces& pieces,
                                Real t, Real webX);

// The stresses the stiffener analysis works with in one pass.
struct StiffenerLoad {
    bool bending = false;
    Real axialForce = 0;  // compression: N [N] and A_eff of the previous pass [mm²]
    Real previousArea = 0;
    Real momentX = 0;  // bending: MxCorr [Nmm] with the working values of the pass
    BendingWorkingValues working;
    Real sigmaMax = 0;  // bending: largest absolute end stress of the pass
};

// The stiffener analysis of one pass: properties of every stiffener, the
// spring stiffness, the stress at each centroid, the critical stress, chi_d
// and the reduced thickness, and t_red of every wall (t_s of the first
// stiffener that holds the wall, t elsewhere). The sigma section takes its
// critical stresses from the coupled model of SigmaStiffeners.h. A stop
// when that model found no real root: the caller stops like at every other
// stop.
Step AnalyseStiffeners(const EffectiveSectionInput& in, const WallPieces& pieces, const StiffenerLoad& load,
                       StiffenerStates& states, WallThickness& tRed, EffectiveSectionTrace* trace);

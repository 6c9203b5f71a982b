#pragma once

#include "input/UserInterface.h"
#include "platform/Real.h"

// Distortional buckling of the sigma section's coupled stiffeners: the edge
// stiffener of a flange and the half of the V-shaped web stiffener next to
// it deflect together, held by one plate frame (the flange as a cantilever
// fixed to the web corner, the web as a plate strip between its two
// corners). The derivation is in docs/sigma-stiffeners.md. Units: mm, N,
// N/mm²; D in Nmm; flexibilities in mm²/N (deflection per line load).

// Critical stress given to a stiffener that is not compressed.
inline constexpr Real kNoBucklingStress = 999999.99f;

inline constexpr const char* kNegativeRootText = "Pierwiastek z liczby ujemnej";
inline constexpr const char* kNegativeRootCaption = "Km1.T_zreduk2";

// Plate bending stiffness D = E t³ / (12 (1 - ν²)) = 19231 t³.
Real PlateBendingStiffness(Real t);

// The plate frame of one pair. The pair's corner is end A of the web strip
// (length hw); the other corner is end B. In compression the other half of
// the section carries the mirrored loads, scaled by kf (its edge stiffener)
// and kw (its web stiffener half); in bending both factors are 0.
struct SigmaFrame {
    Real D = 0;       // plate bending stiffness [Nmm]
    Real hw = 0;      // web strip between the flange mid-lines [mm]
    Real b1 = 0;      // lever of the pair's edge stiffener from the web [mm]
    Real a = 0;       // distance along the web from corner A to the web stiffener [mm]
    Real b2 = 0;      // lever of the other edge stiffener [mm]
    Real aOther = 0;  // distance from corner B to the other web stiffener half [mm]
    Real kf = 0;      // load on the other edge stiffener per unit load on the pair's
    Real kw = 0;      // load on the other web stiffener half per unit load on the pair's
};

// Deflections of the pair's stiffeners per unit line load: f11 of the edge
// stiffener (normal to its flange) under the edge pattern, f22 of the web
// stiffener (normal to the web) under the web pattern, f12 the coupling
// (averaged over both directions; exact for a section symmetric about
// mid-depth, which the sigma is).
struct FrameFlexibility {
    Real f11 = 0;
    Real f12 = 0;
    Real f22 = 0;
};
FrameFlexibility SigmaFrameFlexibility(const SigmaFrame& frame);

// A stiffener as a strut: area and second moment about its own axis
// parallel to the plate it stiffens.
struct CoupledStrut {
    Real A = 0;  // mm²
    Real I = 0;  // mm⁴
};

// The two critical stresses of the pair at one half-wavelength: the roots
// σ_low <= σ_high of det(K + E k⁴ diag(I) - σ k² diag(A)) = 0, k = π / ℓ, the
// stresses of the pair's two modes. real = false when they are not real
// positive numbers (the model then has no answer).
struct PairRoots {
    bool real = true;
    Real low = 0;  // N/mm²
    Real high = 0;
};
PairRoots CoupledRootsAt(const FrameFlexibility& flex, CoupledStrut edge, CoupledStrut web, Real halfWave);

// The critical stress of the pair: σ_low minimised over the half-wavelength.
// Both stiffeners carry it, because at that stress the pair buckles together
// (in a coupled pair both stiffeners move in the lower mode). A coarse
// geometric sweep of ℓ (1 mm .. 100 m) and the start value are compared; from
// the lower of them a stepping search moves by a step of a quarter of ℓ,
// reversing and dividing the step by 10 whenever the minimum is passed, until
// the step is below 1e-4 ℓ.
struct PairCriticalStresses {
    bool real = true;
    Real sigma = 0;     // σ_cr of both stiffeners [N/mm²]
    Real halfWave = 0;  // ℓ of the minimum [mm]
};
PairCriticalStresses CoupledCriticalStresses(const FrameFlexibility& flex, CoupledStrut edge, CoupledStrut web,
                                             Real startHalfWave);

// The start value of the search: the half-wavelength of the edge stiffener
// alone on the spring 1 / f11, π (E I / K)^(1/4).
Real EdgeStiffenerHalfWave(const FrameFlexibility& flex, CoupledStrut edge);

// The message shown when the pair has no real root.
Message NegativeRootMessage();

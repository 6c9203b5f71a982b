#pragma once

#include <cmath>
#include <optional>
#include <string>

#include "checks/EffectiveWidth.h"
#include "checks/NotionalWidths.h"
#include "platform/OneBased.h"
#include "platform/Real.h"
#include "section/PlaneElements.h"
#include "section/SectionOutline.h"

struct DesignInput;
struct SectionModel;
#include "input/UserInterface.h"

// The effective cross-section of one check under one action: axial
// compression (action 1) or major-axis bending (action 2). Both are
// iterations: the effective widths of the walls and the reduced thickness of
// the stiffeners depend on the stresses, and the stresses on the effective
// section. Units: mm, mm², mm⁴, N, Nmm, N/mm²; stresses negative in
// compression. Coordinates are those of the centroidal outline (x along the
// flanges, y along the web, origin at the gross centroid).

inline constexpr int kCompressionMaxPasses = 11;
inline constexpr Real kCompressionTolerance = 0.01f;  // relative change of A_eff
inline constexpr int kBendingMaxPasses = 7;
inline constexpr Real kBendingTolerance = 0.005f;  // relative change of I_x,eff

// ---- Geometry of the effective parts ------------------------------------

using WallPieces = OneBased<EffectivePieces, MaxOutlineWalls>;
using WallThickness = OneBased<Real, MaxOutlineWalls>;

// Every straight wall fully effective (A = B = midpoint of P1 P2).
WallPieces FullyEffectiveWalls(const SectionOutline& outline, const SubstituteWalls& walls);

// Signs of the two pieces of a straight wall S-E with inner points A, B: a
// piece whose inner point lies beyond the wall's real end (inside the corner
// the substitute point reaches into) counts negatively. Compared along y when
// the wall is steeper than 45°, else along x.
struct PieceSigns {
    int first = 1;   // piece S-A
    int second = 1;  // piece B-E
};
PieceSigns SignsOfPieces(const OutlineWall& wall, const EffectivePieces& pieces);

// Thickness of the pieces of straight wall k: piece 1 takes the reduced
// thickness of the corner before it (t_red(1) for the first wall), piece 2
// that of the corner after it (t_red(n) for the last wall).
Real FirstPieceThickness(const SectionOutline& outline, const WallThickness& tRed, int k);
Real SecondPieceThickness(const SectionOutline& outline, const WallThickness& tRed, int k);

// One signed straight part of the effective section.
struct EffectivePart {
    int wall = 0;
    OutlinePoint from;
    OutlinePoint to;
    Real theta = 0;  // wall direction (chord: direction at its start)
    int sign = 1;
    Real t = 0;
};

// Calls f(const EffectivePart&) for every part of walls first..last: the
// chords of the arcs with thickness tRed of the arc, and the two signed
// pieces S-A and B-E of every straight wall with the piece thickness above.
template <typename F>
void ForEachEffectivePart(const SectionOutline& outline, const WallPieces& pieces, const WallThickness& tRed, int first,
                          int last, F&& f);

struct AreaSums {
    Real area = 0;  // Σ dA (signed pieces) [mm²]
    Real sx = 0;    // Σ x dA [mm³]
    Real sy = 0;    // Σ y dA [mm³]
};
AreaSums IntegrateEffectiveArea(const SectionOutline& outline, const WallPieces& pieces, const WallThickness& tRed);

struct SecondMoments {
    Real Ix = 0;
    Real Iy = 0;
    Real Ixy = 0;
};

// Adds one straight segment (x1, y1)-(x2, y2) of direction theta, thickness t
// and multiplicity m (+1 add, -1 subtract) to the three sums:
// L = m |P1 P2|, Ix += (L yc² + sin²θ L³/12) t, Iy += (L xc² + cos²θ L³/12) t,
// Ixy += (L³ sinθ cosθ / 12 + L xc yc) t.
void Oblicz10(Real x1, Real y1, Real x2, Real y2, Real theta, Real m, Real t, Real& Ix, Real& Iy, Real& Ixy);

// Second moments of the effective section about the point (cx, cy).
SecondMoments EffectiveSecondMoments(const SectionOutline& outline, const WallPieces& pieces, const WallThickness& tRed,
                                     Real cx, Real cy);

// ---- Stiffeners of one pass ---------------------------------------------

// What the distortional analysis found for one stiffener in the last pass.
struct StiffenerState {
    int firstWall = 0;
    int lastWall = 0;
    int element = 0;               // plate element stiffened: 1 upper flange, 2 web, 3 lower flange
    Real As = 0;                   // area with full thickness, adjoining flange piece included [mm²]
    Real xs = 0, ys = 0;           // centroid [mm]
    Real Ix = 0, Iy = 0, Ixy = 0;  // about the centroid [mm⁴]
    Real theta = 0;                // direction of the stiffened plate element [rad]
    Real Is = 0;                   // about the axis through the centroid parallel to the element [mm⁴]
    Real b = 0;                    // x distance from the web mid-line to the centroid [mm]
    Real K = 0;                    // own spring stiffness [N/mm²]; sigma: the other stiffener of the pair held
    Real sigma = 0;                // stress at the centroid [N/mm²]
    Real sigmaCr = 0;              // elastic critical stress [N/mm²]; 999999.99 when not compressed
    Real lambdaD = 0;
    Real chiD = 1;
    Real ts = 0;  // reduced thickness [mm]
};

struct StiffenerStates {
    int count = 0;
    OneBased<StiffenerState, MaxStiffenerGroups> items;
};

// ---- One check, one action -----------------------------------------------

// Everything the iterations read: the gross section, the material and the
// rule options of the design.
struct EffectiveSectionInput {
    const SectionModel* model = nullptr;
    Real fyb = 0;             // N/mm²
    Real epsilon = 1;         // sqrt(235 / fyb)
    int stressLimitMode = 1;  // 1: sigma_max = fyb; 2: sigma_max below fyb
    Real dimH = 0;            // outer depth [mm]
};

// Input record of the iterations from the design input and the section step.
EffectiveSectionInput MakeEffectiveSectionInput(const SectionModel& model, const DesignInput& input);

// The trace texts of the iterations, one member per trace file, lines ended
// by '\n'; the driver writes them ("Iteracje.cip", "Anal_uszt.cip",
// "Wspolusz.cip", "Grubosci.cip").
struct EffectiveSectionTrace {
    std::string iteracje;
    std::string analUszt;
    std::string wspolusz;
    std::string grubosci;
};

enum class IterationStatus {
    Converged,  // the stop rule was met
    PassLimit,  // the last allowed pass ended without meeting it; its values stand
    NotNeeded,  // N >= 0, or a corrected moment of exactly 0: fully effective
    Stopped,    // the stiffener analysis stopped the run (stopMessage says why)
};

// What one iteration leaves for the driver and the report.
struct EffectiveSectionResult {
    IterationStatus status = IterationStatus::NotNeeded;
    int passes = 0;
    Real area = 0;  // A_eff [mm²]
    Real dx = 0;    // shift of the effective centroid from the gross one [mm]
    Real dy = 0;
    Real Ix = 0;  // bending only: about the effective centroid [mm⁴]
    Real Iy = 0;
    Real Ixy = 0;
    Real sigmaMax = 0;                              // bending only: largest absolute end stress of the last pass
    WallPieces pieces;                              // effective pieces of the last pass
    WallThickness tRed;                             // reduced thickness of every wall in the last pass
    OneBased<PlateResult, MaxOutlineWalls> plates;  // k_sigma, rho, b_eff per straight wall
    StiffenerStates stiffeners;
    Message stopMessage;  // Stopped only: why the run stops

    bool stopped() const { return status == IterationStatus::Stopped; }
};

// One pass of the compression iteration for the given previous area (A in
// the first pass). N < 0 [N].
EffectiveSectionResult CompressionPass(const EffectiveSectionInput& in, Real axialForce, Real previousArea,
                                       EffectiveSectionTrace* trace = nullptr);

// The compression iteration: passes until |A_eff - A_prev| / A_prev <= 1 %,
// at most 11. With N >= 0 no iteration: A_eff = A, no shift, status NotNeeded.
EffectiveSectionResult CompressionIteration(const EffectiveSectionInput& in, Real axialForce,
                                            EffectiveSectionTrace* trace = nullptr);

// The working values of one bending pass: the stiffness used for the
// stresses and the centroid shift of the previous pass.
struct BendingWorkingValues {
    Real Ix = 0, Iy = 0, Ixy = 0;
    Real dy = 0;
};

// One pass of the bending iteration with moment MxCorr [Nmm] about x.
EffectiveSectionResult BendingPass(const EffectiveSectionInput& in, Real momentX, const BendingWorkingValues& working,
                                   EffectiveSectionTrace* trace = nullptr);

// The bending iteration: passes until |I_x,eff - I_x,working| / I_x,working
// <= 0.5 %, at most 7; each further pass works with I_x,eff, I_y,eff and
// I_xy = 0 of the pass before. A moment of exactly 0 compresses nothing: the
// section is fully effective (A, gross I_x, I_y, I_xy, no shift; status
// NotNeeded).
EffectiveSectionResult BendingIteration(const EffectiveSectionInput& in, Real momentX,
                                        EffectiveSectionTrace* trace = nullptr);

// The loop shared by both iterations. pass(previous) runs one pass from the
// value of the pass before (start for the first) and gives its new value, or
// nullopt when it stopped the run. The loop ends when
// |value - previous| / |previous| <= tolerance (Converged), after maxPasses
// (PassLimit), or at a stop (Stopped); passes counts the passes made.
template <typename Pass>
IterationStatus IterateToTolerance(int maxPasses, Real tolerance, Real start, Pass&& pass, int& passes);

// ---- Template definitions -------------------------------------------------

template <typename Pass>
IterationStatus IterateToTolerance(int maxPasses, Real tolerance, Real start, Pass&& pass, int& passes) {
    Real previous = start;
    passes = 0;
    while (passes < maxPasses) {
        ++passes;
        const std::optional<Real> value = pass(previous);
        if (!value) return IterationStatus::Stopped;
        if (std::fabs(*value - previous) / std::fabs(previous) <= tolerance) return IterationStatus::Converged;
        previous = *value;
    }
    return IterationStatus::PassLimit;
}

template <typename F>
void ForEachEffectivePart(const SectionOutline& outline, const WallPieces& pieces, const WallThickness& tRed, int first,
                          int last, F&& f) {
    for (int k = first; k <= last; ++k) {
        const OutlineWall& wall = outline.walls[k];
        if (wall.isArc()) {
            for (const ArcChord& c : ArcChords::Forwards(wall, WallStart(outline, k))) {
                EffectivePart part{k, {c.x1, c.y1}, {c.x2, c.y2}, c.startDirection, 1, tRed[k]};
                f(static_cast<const EffectivePart&>(part));
            }
            continue;
        }
        const EffectivePieces& p = pieces[k];
        const PieceSigns signs = SignsOfPieces(wall, p);
        const EffectivePart one{
            k, {wall.x1(), wall.y1()}, p.A, wall.theta(), signs.first, FirstPieceThickness(outline, tRed, k)};
        const EffectivePart two{
            k, p.B, {wall.x2(), wall.y2()}, wall.theta(), signs.second, SecondPieceThickness(outline, tRed, k)};
        f(one);
        f(two);
    }
}

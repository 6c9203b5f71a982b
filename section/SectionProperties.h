#pragma once

#include <cstdint>
#include <iosfwd>

#include "input/DesignInput.h"
#include "input/Outcome.h"
#include "platform/OneBased.h"
#include "platform/Real.h"

struct SectionOutline;
class UserInterface;

// Extent of a rectangle in the section frame, mm.
struct SectionBox {
    Real xMin = 0;
    Real xMax = 0;
    Real yMin = 0;
    Real yMax = 0;

    friend bool operator==(const SectionBox&, const SectionBox&) = default;
};

// Gross-section properties, single precision; x horizontal, y vertical,
// centroidal axes unless said otherwise. The window shows the horizontal axis
// as "y" and the vertical one as "z" (Ix is shown as "Iy").
struct SectionProperties {
    Real area = 0;       // mm²
    Real centroidX = 0;  // mm, in the construction frame of the outline
    Real centroidY = 0;
    // Centroid per action slot (1 axial force, 2 major-axis bending, 3 spare);
    // all set to the gross centroid here, moved by the effective section.
    OneBased<Real, 3> actionCentroidX;
    OneBased<Real, 3> actionCentroidY;

    Real Ix = 0;              // mm⁴, ∫y² dA
    Real Iy = 0;              // mm⁴, ∫x² dA
    Real Ixy = 0;             // mm⁴, ∫xy dA
    Real principalAngle = 0;  // rad
    Real Imax = 0;            // mm⁴, shape 10 only
    Real Imin = 0;            // mm⁴, shape 10 only
    Real ix = 0;              // mm, radius of gyration (shape 10: about the major principal axis)
    Real iy = 0;              // mm, (shape 10: about the minor principal axis)

    Real IT = 0;            // mm⁴, St Venant torsion constant
    Real Iw = 0;            // mm⁶, warping constant about the shear centre
    Real shearCentreX = 0;  // mm, centroidal axes
    Real shearCentreY = 0;

    SectionBox outerBox;    // outer faces of the section, centroidal axes
    SectionBox drawingBox;  // mid-line extent, widened by the shear centre

    Real bendCount = 0;  // n of the cold-forming rule: Σ 2|phi|/π over all arcs
    Real fya = 0;        // N/mm², average yield strength (no upper limit applied)

    Real integralRx = 0;  // mm⁵, ∫y(x² + y²) dA (trace only)
    Real integralRy = 0;  // mm⁵, ∫x(x² + y²) dA (trace only)

    friend bool operator==(const SectionProperties&, const SectionProperties&) = default;
};

// The steps below follow the order of the section step; the free-flange and
// plane-element steps run between ShiftToCentroid/ComputeOuterBox and
// ComputeSecondMoments. Every step integrates with the given thickness t, the
// input's thickness that the outline keeps as its t.

// Area and centroid in the construction frame; the three action centroids
// are set to the centroid.
void ComputeAreaAndCentroid(const SectionOutline& outline, Real t, SectionProperties& props);

// Moves every coordinate of the outline to centroidal axes (straight walls'
// end points, arcs' centres) and starts the drawing box at the start point of
// wall 1, taken in centroidal axes.
void ShiftToCentroid(SectionOutline& outline, SectionProperties& props);

// Outer box of the centroidal outline from the fixed walls of each shape,
// t/2 added outwards. Leaves the box unchanged for an unknown shape.
void ComputeOuterBox(const SectionOutline& outline, Real t, SectionProperties& props);

// Ix, Iy, Ixy (a segment's own term uses the direction at its start: a
// straight wall's theta, a chord's startDirection), IT, integralRx,
// integralRy; widens the drawing box by every segment's end point. When trace
// is given, writes one line per segment and the running third-order integrals.
void ComputeSecondMoments(const SectionOutline& outline, Real t, SectionProperties& props,
                          std::ostream* trace = nullptr);

// The three-line text of the orientation check of shape 10.
extern const char* const kStrongAxisMessageText;

// Shape 10 only: a stop when Iy > Ix (error icon, caption "Uwaga:"); the
// section step then stops. Done for the other shapes.
Step CheckOrientation(const SectionOutline& outline, const SectionProperties& props);

// principalAngle: 0 when Ixy is exactly 0, π/4 when Ix and Iy are within
// 0.05 % of their sum, else -½·atan(2·Ixy / (Ix - Iy)).
void ComputePrincipalAngle(SectionProperties& props);

// I₁ and I₂ about the principal axes rotated by principalAngle.
struct PrincipalMoments {
    Real I1 = 0;
    Real I2 = 0;
};
PrincipalMoments PrincipalMomentsOf(const SectionProperties& props);

// ix, iy from Ix, Iy; for shape 10 also Imax, Imin and ix, iy from them.
void ComputeRadiiOfGyration(ShapeCode shapeCode, SectionProperties& props);

// Widens the drawing box to contain the shear centre.
void WidenDrawingBoxByShearCentre(SectionProperties& props);

// bendCount from every arc of the outline and
// fya = fyb + (fu - fyb)·k·n·t²/A with k = formingK.
void ComputeAverageYieldStrength(const SectionOutline& outline, const DesignInput& input, SectionProperties& props);

// The gross-section sequence, in two halves so that the section step can run
// the free-flange and plane-element steps between them; ComputeGrossSection
// and the section step both run it, so the order is written once.
//
// First half: the outline built from the input, area and centroid (the
// outline traced to `beforeShift` in the construction frame), the shift to
// centroidal axes (traced to `centroidal`, extended walls included) and the
// outer box. `props` starts afresh.
void CentreSection(const DesignInput& input, SectionOutline& outline, SectionProperties& props,
                   std::ostream* beforeShift = nullptr, std::ostream* centroidal = nullptr);

// Second half: second moments (traced to `secondMoments`), the orientation
// check (a stop for a Z bent the wrong way; nothing after it is computed),
// principal angle, shear centre and warping, radii of gyration and the
// drawing box.
Step CompleteGrossSection(const SectionOutline& outline, Real t, SectionProperties& props,
                          std::ostream* secondMoments = nullptr);

// All of the gross-section model in one call, without the free-flange and
// plane-element steps: both halves, then fya. A stop when the orientation
// check stopped it.
Step ComputeGrossSection(const DesignInput& input, SectionOutline& outline, SectionProperties& props);

#pragma once

#include <cstdint>
#include <iosfwd>

#include "input/Outcome.h"
#include "input/UserInterface.h"
#include "platform/OneBased.h"
#include "platform/Real.h"

struct DesignInput;
struct OutlineWall;
struct SectionOutline;

// The gross section seen as plane elements and stiffeners. Every function
// works on the centroidal outline (after the shift to centroidal axes); mm.

inline constexpr int MaxPlaneElements = 20;
inline constexpr int MaxStiffenerGroups = 20;
inline constexpr int MaxNotionalWidths = 20;

// One plane element with its notional flat width: the straight wall (or, for
// the web, the run of web walls) extended to the midpoints of the adjoining
// corners.
struct PlaneElement {
    Real elementClass = 0;  // 1 free edge, 2 flange, 3 web (the wall's class as a real)
    Real xStart = 0, yStart = 0;
    Real xEnd = 0, yEnd = 0;
    std::int16_t firstWall = 0;  // the wall the row was made for
    std::int16_t lastWall = 0;   // the last wall it runs over (web of shape 8: 13)
    Real width = 0;              // b_p, the distance from start to end
    Real limit = 0;              // admissible b_p / t

    friend bool operator==(const PlaneElement&, const PlaneElement&) = default;
};

struct PlaneElementTable {
    std::int16_t count = 0;
    OneBased<PlaneElement, MaxPlaneElements> rows;
};

// A stiffener of the gross section: a run of walls with the same stiffener
// role (lip and its corner, return lip, the sigma web-stiffener bends).
struct StiffenerGroup {
    std::int16_t firstWall = 0;
    std::int16_t lastWall = 0;
    Real stiffenerArea = 0;       // mm²
    Real stiffenerCentroidX = 0;  // mm, centroidal axes of the section
    Real stiffenerCentroidY = 0;
    Real stiffenerJx = 0;  // mm⁴, about the group's own centroid (trace only)
    Real stiffenerJy = 0;
    Real stiffenerJxy = 0;
    Real stiffenerIparallel = 0;  // mm⁴, about the axis parallel to the stiffened element (trace only)
    Real stiffenedAngle = 0;      // rad, direction θ of the stiffened plane element

    friend bool operator==(const StiffenerGroup&, const StiffenerGroup&) = default;
};

struct StiffenerGroups {
    std::int16_t stiffenerGroupCount = 0;
    OneBased<StiffenerGroup, MaxStiffenerGroups> groups;
};

// Notional widths of the straight walls that belong to no stiffener.
struct NotionalWidths {
    std::int16_t count = 0;
    OneBased<std::int16_t, MaxNotionalWidths> wall;
    OneBased<Real, MaxNotionalWidths> width;  // mm
};

// Length by which a wall end moves to reach the projection of the midpoint of
// an adjoining arc: |2·R·sin(φ/4)|·cos(φ/4) (= R·|sin(φ/2)|). 0 for a wall
// that is not an arc.
Real CornerProjection(const OutlineWall& arc);

// Exact texts of the messages of this step.
inline constexpr const char* kVerticalTooSlender = "Ścianka pionowa zbyt smukła";
inline constexpr const char* kHorizontalTooSlender = "Ścianka pozioma zbyt smukła";
inline constexpr const char* kUndefinedFlangeWall = "Nieokreslona scianka typu 2";
inline constexpr const char* kLipTooShort = "Nie spełniony warunek c>=0.2b\nUsztywnienie półki może być za wiotkie.";

// Builds the plane-element table and warns (error icon, caption "UWAGA") for
// every element with b_p / t above its limit (free edge 50; flange 60 with a
// single edge fold, 90 with a double one; web 500); the walk goes on after a
// warning. A flange at a position that fits neither limit stops the walk: a
// stop with "Nieokreslona scianka typu 2" (error icon, "UWAGA").
// Trace: one line per row, class then start and end point.
Step ComputePlaneElements(const SectionOutline& outline, Real t, UserInterface& ui, PlaneElementTable& table,
                          std::ostream* trace = nullptr);

// Groups the stiffener walls (a wall with a stiffener role opens a group;
// up to six following walls with the same role join it) and measures the
// notional widths of the other straight walls. Properties are left at zero.
void FindStiffenerGroups(const SectionOutline& outline, StiffenerGroups& groups, NotionalWidths& widths);

// Area, centroid, own second moments and the second moment parallel to the
// stiffened plane element of every group, with thickness t. Trace: one line
// per group; the widths go to widthTrace, one a line.
void ComputeStiffenerProperties(const SectionOutline& outline, Real t, StiffenerGroups& groups,
                                std::ostream* trace = nullptr);
void WriteNotionalWidths(const NotionalWidths& widths, std::ostream& out);

// Warns (warning icon, caption "UWAGA:") with kLipTooShort when 0.2·b > c,
// b being dimB (shapes 6, 7, 8) or the larger mid-line flange width of
// shape 10. Returns true when the lip is long enough.
bool CheckLipLength(const SectionOutline& outline, const DesignInput& input, UserInterface& ui);

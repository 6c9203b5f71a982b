#pragma once

#include <optional>
#include <string>
#include <vector>

#include "input/Outcome.h"
#include "input/UserInterface.h"
#include "platform/OneBased.h"
#include "platform/Real.h"
#include "section/SectionOutline.h"

// Notional flat widths of the straight walls of one check and the element
// slenderness limits that stop the Compute command. Lengths in mm, on the
// centroidal outline.

// A straight wall lengthened at each end by the projection of the adjoining
// corner's midpoint, r·|sin(φ/2)| along the wall direction (a free edge, the
// start of the first wall and the end of the last wall, is not moved): the
// substitute end points P1, P2 on which the effective widths are placed, and
// the notional flat width b_p = |P1 P2| that the slenderness limits judge.
struct SubstituteWall {
    OutlinePoint p1;
    OutlinePoint p2;
    Real bp = 0;
};
using SubstituteWalls = OneBased<SubstituteWall, MaxOutlineWalls>;

// Substitute end points and b_p of every straight wall 1..wallCount (arcs
// keep zeros).
SubstituteWalls ComputeSubstituteWalls(const SectionOutline& outline);

// The limit of b_p / t of straight wall k of a shape, by the wall's role in
// ShapeTraits: a free edge (lip or return lip) 50; a lip that carries a
// return lip 90; a flange 60 (lipped channel, lipped Z) or 90 (channel with
// return lips, sigma); the web 500. Nothing where the shape sets none (the
// web parts of the sigma section, arcs, unknown shapes).
std::optional<Real> SlendernessLimit(ShapeCode shapeCode, int wall);

inline constexpr const char* kElementSlendernessCaption = "Przekroczona smukłość elementu";
inline constexpr const char* kWebSlendernessCaption = "Przekroczona smukłość";
inline constexpr Real kSigmaWebLimit = 500;

// The stop for wall k when b_p / t is above its limit (equal passes): error
// icon, caption kElementSlendernessCaption, text
// "Przekroczona smukłość elementu" LF b_p "#####.00" " / " t "###.00" " > "
// limit "###0". Nothing when the wall passes or has no limit.
std::optional<Message> CheckWallSlenderness(ShapeCode shapeCode, int wall, Real bp, Real t);

// Length of the whole web of the sigma section: from the substitute start of
// its upper web part to the substitute end of its lower one.
Real SigmaWebLength(const SubstituteWalls& walls);

// The stop for the sigma web when its length / t is above 500: error icon,
// caption kWebSlendernessCaption, text "Przekroczona smukłość środnika" LF
// length "#####.00" " / " t "###.00" " > 500".
std::optional<Message> CheckSigmaWebSlenderness(Real webLength, Real t);

// Walks the straight walls in outline order, appends their substitute
// coordinates to the trace lines ("Pierwszy odcinek pierwszej gałęzi- Sila N",
// "Odcinek ###" " - Sila N", each followed by "Wsp. zastepcze " and the four
// coordinates) and checks each wall's slenderness right after it, then the
// sigma web. The first wall above its limit is a stop that keeps Compute off
// until the next Accept (the section must change); done when every wall
// passes.
Step WalkNotionalWidths(const SectionOutline& outline, const SubstituteWalls& walls, Real t,
                        std::vector<std::string>* trace);

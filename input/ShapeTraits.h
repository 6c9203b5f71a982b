#pragma once

#include <array>
#include <cstddef>

#include "input/DesignInput.h"

// What the program knows of each offered shape beyond its dimensions, in one
// table: the walls of its section outline that the rules address by their
// role, its web stiffener, how many separate radii the user gives, and
// whether it may rest on a support on its lower flange.
//
// Walls are numbered 1..wallCount along the mid-line in the order the section
// outline is built (section/SectionOutline.cpp): from the free edge of the
// upper lip over the upper flange, the web and the lower flange to the free
// edge of the lower lip; arcs (corners, bends) count as walls. 0 names no
// wall. The table lives with the design input because the main window and
// the acceptance checks read it too.

// Walls first..last; {0, 0} for none.
struct WallRange {
    int first = 0;
    int last = 0;

    constexpr bool contains(int wall) const { return first != 0 && wall >= first && wall <= last; }
};

struct ShapeTraits {
    ShapeCode code{};
    int wallCount = 0;
    int upperReturnLip = 0;  // the free edge bent back from the upper lip; 0 without return lips
    int upperLip = 0;        // the straight lip beside the upper flange
    int upperFlange = 0;
    WallRange web;           // the straight web, or the sigma's web from its upper to its lower part
    WallRange webStiffener;  // the sigma's V between its web parts
    int lowerFlange = 0;
    int lowerLip = 0;
    int lowerReturnLip = 0;
    int separateRadii = 0;       // radii r1..rn the user may give apart from r
    bool bearsOnFlange = false;  // may rest on its support on its lower flange

    constexpr bool hasReturnLips() const { return upperReturnLip != 0; }
    constexpr bool hasWebStiffener() const { return webStiffener.first != 0; }
    // The free edges: the return lips where there are any, else the lips.
    constexpr int upperEdge() const { return hasReturnLips() ? upperReturnLip : upperLip; }
    constexpr int lowerEdge() const { return hasReturnLips() ? lowerReturnLip : lowerLip; }
    // The web wall at mid-height: the web itself, the middle part of the sigma's.
    constexpr int webMiddle() const { return (web.first + web.last) / 2; }
};

// clang-format off
inline constexpr std::array<ShapeTraits, 4> kShapeTraits{{
    //                          walls return  lip  flange  web      stiffener  flange  lip  return  radii  on flange
    {ShapeCode::LippedChannel,     9,     0,   1,     3,  {5, 5},   {0, 0},       7,   9,     0,     1,   true},
    {ShapeCode::DoubleLipChannel, 13,     1,   3,     5,  {7, 7},   {0, 0},       9,  11,    13,     2,   true},
    {ShapeCode::Sigma,            17,     0,   1,     3,  {5, 13},  {6, 12},     15,  17,     0,     3,   false},
    {ShapeCode::LippedZ,           9,     0,   1,     3,  {5, 5},   {0, 0},       7,   9,     0,     1,   true},
}};
// clang-format on

// The rows follow the shape selector, and every outline runs from one free
// edge to the other through its walls in order.
static_assert([] {
    for (std::size_t i = 0; i < kShapeTraits.size(); ++i) {
        const ShapeTraits& s = kShapeTraits[i];
        const bool ordered = s.upperEdge() == 1 && s.upperLip < s.upperFlange && s.upperFlange < s.web.first &&
                             s.web.first <= s.web.last && s.web.last < s.lowerFlange && s.lowerFlange < s.lowerLip &&
                             s.lowerEdge() == s.wallCount;
        if (s.code != kOfferedShapes[i] || !ordered) return false;
    }
    return true;
}());

// The row of `code`; nullptr for a code outside the four.
constexpr const ShapeTraits* FindShapeTraits(ShapeCode code) {
    for (const ShapeTraits& traits : kShapeTraits)
        if (traits.code == code) return &traits;
    return nullptr;
}

// The separate radii of `code`; `otherwise` for a code outside the four
// (each caller keeps its own answer for such a code).
constexpr int SeparateRadiusCount(ShapeCode code, int otherwise) {
    const ShapeTraits* traits = FindShapeTraits(code);
    return traits ? traits->separateRadii : otherwise;
}

// Whether `code` may rest on its support on its lower flange; `otherwise`
// for a code outside the four.
constexpr bool MayBearOnFlange(ShapeCode code, bool otherwise) {
    const ShapeTraits* traits = FindShapeTraits(code);
    return traits ? traits->bearsOnFlange : otherwise;
}

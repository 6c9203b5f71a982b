#pragma once

#include <cmath>
#include <vector>

#include "platform/Picture.h"
#include "section/SectionOutline.h"
#include "testing/ZedLie.h"

// The lie of a lipped Z as the section outline builds it and as a picture's
// line of corners draws it, for tests that compare the two.

// From the outline (y up, x to the right as the section drawing shows it).
inline ZedLie LieOfOutline(const SectionOutline& o) {
    const auto sideOf = [](double x) { return x < 0 ? -1 : 1; };
    ZedLie z;
    for (int w = 1; w <= o.wallCount; ++w) {
        const OutlineWall& wall = o.walls[w];
        if (wall.isArc()) continue;
        const double middle = (wall.x1() + wall.x2()) / 2;
        if (wall.plateElement == 1) z.upperSide = sideOf(middle);
        if (wall.plateElement == 3) z.lowerSide = sideOf(middle);
        if (wall.stiffenerRole != 1) continue;
        // The free edge is the lip end further from its flange's level.
        const bool upper = wall.stiffenedElement == 1;
        const bool firstIsFree = upper ? wall.y1() < wall.y2() : wall.y1() > wall.y2();
        const double freeX = firstIsFree ? wall.x1() : wall.x2(), footX = firstIsFree ? wall.x2() : wall.x1();
        (upper ? z.upperLipOutwards : z.lowerLipOutwards) = std::fabs(freeX) > std::fabs(footX);
    }
    return z;
}

// From the corners of a drawn Z (y down): the free edge of the upper lip,
// the upper flange's corners, the lower flange's corners, the free edge of
// the lower lip. The empty lie when the line has not six corners.
inline ZedLie LieOfZedLine(const std::vector<picture::Point>& line) {
    if (line.size() != 6) return {};
    const auto sideOf = [](double dx) { return dx < 0 ? -1 : 1; };
    const double web = line[2].x;
    ZedLie z;
    z.upperSide = sideOf(line[1].x - web);
    z.lowerSide = sideOf(line[4].x - web);
    z.upperLipOutwards = std::fabs(line[0].x - web) > std::fabs(line[1].x - web);
    z.lowerLipOutwards = std::fabs(line[5].x - web) > std::fabs(line[4].x - web);
    return z;
}

#pragma once

#include <QImage>
#include <algorithm>
#include <vector>

#include "testing/ZedLie.h"

// The lie of a Z drawn black on white (y down): the section line is the ink
// thick enough to hold a square of side 2 * `halfStroke` + 1, which leaves
// out text, dimension lines and leaders; rows above `firstRow` (load arrows)
// are ignored.
inline ZedLie LieOfThickInk(const QImage& image, int halfStroke, int firstRow = 0) {
    const int w = image.width(), h = image.height();
    auto dark = [&](int x, int y) { return image.pixelColor(x, y).lightness() < 110; };
    std::vector<std::vector<bool>> thick(h, std::vector<bool>(w, false));
    for (int y = std::max(firstRow, halfStroke); y < h - halfStroke; ++y)
        for (int x = halfStroke; x < w - halfStroke; ++x) {
            bool all = true;
            for (int dy = -halfStroke; dy <= halfStroke && all; ++dy)
                for (int dx = -halfStroke; dx <= halfStroke && all; ++dx) all = dark(x + dx, y + dy);
            thick[y][x] = all;
        }
    return LieOfSectionInk(thick, 2 * halfStroke + 1);
}

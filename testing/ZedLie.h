#pragma once

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <vector>

// Where the flanges and lips of a drawn lipped Z lie: the side of the web
// (-1 left, +1 right) each flange goes to, and whether each lip's free edge
// lies further from the web than its flange's corner (the lip leans
// outwards). Picture tests compare it with the lie of the section outline.
struct ZedLie {
    int upperSide = 0, lowerSide = 0;
    bool upperLipOutwards = false, lowerLipOutwards = false;
    bool operator==(const ZedLie&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const ZedLie& z) {
    return out << "upper " << z.upperSide << (z.upperLipOutwards ? " out" : " in") << ", lower " << z.lowerSide
               << (z.lowerLipOutwards ? " out" : " in");
}

// The lie of the section line marked in `ink` (rows top to bottom, y down):
// the web is the column with most ink, each flange the ink within `band` rows
// of the top or bottom of the line; a lip is ink beyond half its flange's
// reach, off the flange's rows, and its free edge is its row furthest from the
// flange. No ink gives the empty lie.
inline ZedLie LieOfSectionInk(const std::vector<std::vector<bool>>& ink, int band) {
    const int h = int(ink.size()), w = h ? int(ink[0].size()) : 0;
    auto sideOf = [](double dx) { return dx < 0 ? -1 : 1; };
    int top = h, bottom = -1;
    std::vector<int> columnCount(w, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (ink[y][x]) {
                ++columnCount[x];
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    ZedLie z;
    if (bottom < 0) return z;
    const int web = int(std::max_element(columnCount.begin(), columnCount.end()) - columnCount.begin());
    // Furthest reach from the web on one side over a range of rows.
    auto reach = [&](int fromRow, int toRow, int side) {
        int best = 0;
        for (int y = std::max(fromRow, 0); y <= std::min(toRow, h - 1); ++y)
            for (int x = 0; x < w; ++x)
                if (ink[y][x] && sideOf(x - web) == side) best = std::max(best, std::abs(x - web));
        return best;
    };
    auto sideOfBand = [&](int fromRow, int toRow) {
        long sum = 0, count = 0;
        for (int y = std::max(fromRow, 0); y <= std::min(toRow, h - 1); ++y)
            for (int x = 0; x < w; ++x)
                if (ink[y][x]) sum += x - web, ++count;
        return count ? sideOf(double(sum) / double(count)) : 0;
    };
    z.upperSide = sideOfBand(top, top + band);
    z.lowerSide = sideOfBand(bottom - band, bottom);
    const int upperCorner = reach(top, top + band, z.upperSide);
    const int lowerCorner = reach(bottom - band, bottom, z.lowerSide);
    const int middle = (top + bottom) / 2;
    int upperTip = -1, lowerTip = h;
    for (int y = top + band; y < middle; ++y)
        for (int x = 0; x < w; ++x)
            if (ink[y][x] && sideOf(x - web) == z.upperSide && std::abs(x - web) > upperCorner / 2) upperTip = y;
    for (int y = bottom - band; y > middle; --y)
        for (int x = 0; x < w; ++x)
            if (ink[y][x] && sideOf(x - web) == z.lowerSide && std::abs(x - web) > lowerCorner / 2) lowerTip = y;
    z.upperLipOutwards = upperTip >= 0 && reach(upperTip - band, upperTip, z.upperSide) > upperCorner;
    z.lowerLipOutwards = lowerTip < h && reach(lowerTip, lowerTip + band, z.lowerSide) > lowerCorner;
    return z;
}

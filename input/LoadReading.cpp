#include "input/LoadReading.h"

#include <algorithm>
#include <cmath>

NormalLoads NormalRoofLoads(const DesignInput& input) {
    NormalLoads qz;
    const int positions = 2 * std::clamp<int>(input.loadCaseCount, 0, 3);
    const Real cosine = std::cos(input.roofAngle);
    for (int j = 1; j <= positions; ++j) qz[j] = input.suctionLoad[j] - input.gravityLoad[j] * cosine;
    return qz;
}

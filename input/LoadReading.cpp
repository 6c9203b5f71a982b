#include "input/LoadReading.h"

#include <algorithm>
#include <cmath>

OneBased<Real, 6> NormalRoofLoads(const DesignInput& input) {
    OneBased<Real, 6> qz;
    const int positions = 2 * std::clamp<int>(input.loadCaseCount, 0, 3);
    const Real cosine = std::cos(input.roofAngle);
    for (int j = 1; j <= positions; ++j) qz[j] = input.suctionLoad[j] - input.gravityLoad[j] * cosine;
    return qz;
}

#pragma once

#include <cmath>
#include <numbers>

#include "platform/Real.h"

// The constants of the design, each written once, in the program's one real
// type. Every layer may include this header (the print engine's angles as
// well as the rules), so it lives beside Real.h.

// π in single precision: the nearest float, 3.1415927f.
inline constexpr Real kPi = std::numbers::pi_v<Real>;

// Steel in the elastic range [N/mm²; ν has no unit]. G is the design's
// rounded value, not E / (2 (1 + ν)) = 80769.
inline constexpr Real kYoungModulus = 210000;  // E
inline constexpr Real kShearModulus = 81000;   // G
inline constexpr Real kPoissonRatio = 0.3f;    // ν

// ε = √(235 / fyb) with fyb in N/mm², computed in single precision; 1 when
// fyb is not a positive number (no steel chosen yet), so that no rule
// divides by it.
inline Real Epsilon(Real fyb) { return fyb > 0 ? std::sqrt(235 / fyb) : Real(1); }

#pragma once

#include <optional>

#include "input/DesignInput.h"
#include "input/UserInterface.h"

// Whether the dimensions typed for a shape give a section at all. The
// proportion conditions judge ratios; these rules refuse what no ratio
// catches: a dimension the shape needs that is zero or negative, a bend
// angle outside 0..90°, and dimensions with which a straight wall of the
// outline would vanish (the corners and bends eat it up) or walls would
// overlap (lips meeting, a web stiffener reaching past the flanges).

inline constexpr const char* kDimensionNotPositiveSuffix = "”: wymiar musi być większy od zera";
inline constexpr const char* kDimensionOverlapSuffix =
    "”: przy tych wymiarach ścianki przekroju zanikają lub nakładają się na siebie";
inline constexpr const char* kBendAngleRangeText = "Pole „Kąt odgięcia”: kąt musi leżeć w przedziale od 0° do 90°";

// The box a refusal names: Text4(index) (0 h, 1 b, 2 D, 3 E, 4 F, 6 c) or,
// with index -1, the bend angle Text14.
struct DimensionRefusal {
    int text4Index = 0;
    Message message;  // "Pole „<label>”...", error icon, caption "UWAGA:"
};

// The first dimension of the design's shape (in the order of the boxes) that
// gives no section; nullopt when the section can be built. Expects t > 0 and
// radii >= 0 (the Accept command refuses those first) and the separate radii
// read when allRadiiEqual is 0. A code outside the four shapes passes.
std::optional<DimensionRefusal> DegenerateDimension(const DesignInput& input);

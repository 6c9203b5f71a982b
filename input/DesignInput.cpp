/*
 * Maps selector items 1..4 to kOfferedShapes and back, with 0 for a code outside the four; for
 * example, Sigma is item 3.
 */
#include "input/DesignInput.h"

#include <ostream>

std::optional<ShapeCode> ShapeCodeFromSelector(int item) {
    // Rejects item 0, negatives and items past the four.
    if (item < 1 || item > static_cast<int>(kOfferedShapes.size())) return std::nullopt;
    return kOfferedShapes[static_cast<std::size_t>(item - 1)];
}

int SelectorFromShapeCode(ShapeCode code) {
    for (std::size_t i = 0; i < kOfferedShapes.size(); ++i)
        if (kOfferedShapes[i] == code) return static_cast<int>(i) + 1;
    return 0;
}

bool IsOfferedShape(ShapeCode code) { return SelectorFromShapeCode(code) != 0; }

std::ostream& operator<<(std::ostream& out, ShapeCode code) { return out << ShapeNumber(code); }

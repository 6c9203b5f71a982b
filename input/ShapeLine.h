#pragma once

#include <vector>

#include "input/DesignInput.h"
#include "platform/Picture.h"

// The line of a section as every picture of it draws it: the mid-line of
// the walls with their corners, in picture units (y down), the sizes chosen
// by the picture. A lipped Z lies as the section outline builds it: the
// upper flange b1 to the left of the web, the lower flange b2 to the right,
// both lips leaning outwards from upright.

enum class SketchShape { LippedChannel, ReturnLipChannel, Sigma, LippedZed };

// The sketch of a shape code; codes other than 7, 8 and 10 are drawn as the
// lipped channel (6).
SketchShape SketchShapeOf(ShapeCode shapeCode);

// Sizes of a drawn section in picture units. The web stands at x = web from
// y = top down to top + height; the flanges run from it to the right (the Z's
// upper flange to the left). Sizes a shape has not are ignored.
struct ShapeLineSizes {
    double web = 0, top = 0, height = 0;
    double flange = 0;       // b; b1 of the Z
    double lowerFlange = 0;  // b2 of the Z
    double lip = 0;          // c; D of the channel with return lips
    double lean = 0;         // how far a Z lip's free edge leans out
    double returnLip = 0;    // dy of the channel with return lips
    double straightWeb = 0;  // D of the sigma: web from a flange to the stiffener
    double stiffener = 0;    // F of the sigma: depth of the stiffener (its bends at 45°)
};

// The corners of the line, from the free edge of the upper lip round to the
// free edge of the lower lip.
std::vector<picture::Point> ShapeLine(SketchShape shape, const ShapeLineSizes& sizes);

#pragma once

#include "input/ShapeLine.h"
#include "platform/Picture.h"

// The sketch of a section with the names of the dimensions the user types
// (h, b, c, D, E, F, dy, b1, b2, cz, t, r, the bend angle α, and r1, r2, r3
// where the bends have radii of their own): the main window's geometry tab
// shows it, and the report prints it beside the section drawing
// ("Kmrob2.bmp"). Black on white in a frame of 168 × 240 units.

inline constexpr picture::Size kShapeSketchFrame{168, 240};

// `allRadiiEqual` names one radius r; otherwise r1, r2, ... are named at the
// bends that have a radius of their own.
Picture ShapeSketch(SketchShape shape, bool allRadiiEqual);

// The sizes of the sketch's section line.
ShapeLineSizes ShapeSketchSizes(SketchShape shape);

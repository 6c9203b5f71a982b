#pragma once

#include <QPixmap>

#include "input/DesignInput.h"

// The pictures of the main window and its notices (input/MainWindowDrawings.h)
// drawn by the picture painter: no bitmap files are needed. Every function
// returns a picture of the given size in pixels.

// The small image of a shape in the shape selector (codes 6, 7, 8, 10).
QPixmap ShapeSelectorImage(ShapeCode shapeCode, QSize size);

// The section sketch of the geometry tab with the names of its dimensions
// (the report's "Kmrob2.bmp"): one radius r (equal radii) or r1..rn.
QPixmap SectionPicture(ShapeCode shapeCode, bool equalRadii, QSize size);

// How the purlin rests on its support: on its lower flange on the rafter, or
// bolted through its web to a cleat. `image` is shapeCode - 4 (2, 3, 4, 6).
QPixmap SupportPicture(int image, bool throughFlange, QSize size);

// The loads on the section: 1 lipped Z, 2 channels, 3 sigma; the gravity load
// acts vertically, the suction normal to the roof.
QPixmap LoadPicture(int image, QSize size);

// The sign conventions, three pictures (1..3): loads, axial force, moments.
QPixmap SignPicture(int image, QSize size);

// The roof: slope, purlin spacing, roof width and the sheeting's rib.
QPixmap RoofPicture(QSize size);

// The buckling length coefficients μ of a member for typical end conditions.
QPixmap BucklingLengthPicture(QSize size);

#pragma once

#include "input/ShapeLine.h"
#include "platform/Picture.h"

// The pictures of the main window and its notices, as data. Every picture
// is described in the pixels of a picture box of the given size; the shapes
// are the line of the section sketch (ShapeSketch), fitted to their place.

// The small image of a shape in the shape selector.
Picture SelectorDrawing(SketchShape shape, picture::Size size);

// The geometry tab: the section sketch with the names of its dimensions,
// and below it what t and r (or r, r1..r3) stand for.
Picture GeometryDrawing(SketchShape shape, bool equalRadii, picture::Size size);

// How the purlin rests on its support: on its lower flange on the rafter, or
// bolted through its web to a cleat.
Picture SupportDrawing(SketchShape shape, bool throughFlange, picture::Size size);

// The load directions on the section under the sloping roof: the gravity
// load acts vertically, the suction normal to the roof, N along the purlin.
Picture LoadDirectionsDrawing(SketchShape shape, picture::Size size);

// The sign conventions, three pictures (1..3): loads, axial force, moments.
Picture SignDrawing(int image, picture::Size size);

// The roof: slope, purlin spacing, roof width and the sheeting's rib.
Picture RoofDrawing(picture::Size size);

// The buckling length coefficients μ of a member for typical end conditions.
Picture BucklingLengthDrawing(picture::Size size);

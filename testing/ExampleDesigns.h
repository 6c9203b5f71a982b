#pragma once

#include "input/DesignInput.h"

// Design inputs that tests of several subsystems start from: typical purlins
// of the four shapes. Each test folder keeps its own variations beside these.
namespace exampledesign {

// A lipped channel section only (no span, no sheeting); all radii equal the
// inner radius. Dimensions in mm.
inline DesignInput LippedChannelInput(Real h = 200, Real b = 70, Real c = 20, Real t = 2, Real r = 2) {
    DesignInput in;
    in.shapeCode = ShapeCode::LippedChannel;
    in.dimH = h;
    in.dimB = b;
    in.dimC = c;
    in.thickness = t;
    in.innerRadius = r;
    in.allRadiiEqual = 1;
    in.fyb = 350;
    in.fu = 420;
    in.formingK = 7;
    return in;
}

// A lipped channel 6 m long under a sheeting stiff enough for it.
inline DesignInput Channel(Real h = 200, Real b = 70, Real c = 20, Real t = 2, Real r = 2) {
    DesignInput in = LippedChannelInput(h, b, c, t, r);
    in.elementLength = 6000;
    in.sheetThickness = 0.75f;
    in.ribHeight = 50;
    in.purlinSpacing = 1500;
    in.roofWidth = 10000;
    in.fastenerFactor = 1;
    return in;
}

inline DesignInput DoubleLipChannel(Real alphaDegrees = 0) {
    DesignInput in = Channel(250, 80, 18, 2.5f, 3);
    in.shapeCode = ShapeCode::DoubleLipChannel;
    in.dimD = 25;
    in.bendAngle = alphaDegrees;
    return in;
}

inline DesignInput Sigma(Real D = 60) {
    DesignInput in = Channel(300, 75, 20, 2.5f, 3);
    in.shapeCode = ShapeCode::Sigma;
    in.dimD = D;
    in.dimE = 100;
    in.dimF = 20;
    return in;
}

inline DesignInput LippedZ(Real b1 = 70, Real b2 = 62, Real c = 20, Real alphaDegrees = 0) {
    DesignInput in = Channel(200, b1, c, 2, 2);
    in.shapeCode = ShapeCode::LippedZ;
    in.dimD = b2;
    in.bendAngle = alphaDegrees;
    return in;
}

// A lipped channel 200 x 70 x 20 x 2 mm, r 3 mm, of steel grade 24, on a
// three-span roof with one load case: the input every Accept check passes
// once loads are set.
inline DesignInput AcceptedChannel() {
    DesignInput d;
    d.shapeCode = ShapeCode::LippedChannel;
    d.thickness = 2;
    d.innerRadius = 3;
    d.dimH = 200;
    d.dimB = 70;
    d.dimC = 20;
    d.allRadiiEqual = 1;
    d.radii.fill(3);
    d.steelGrade = 24;
    d.fyb = 350;
    d.fu = 420;
    d.formingK = 7;
    d.elementLength = 6000;
    d.lengthSpare = 6000;
    d.muY = 1;
    d.staticScheme = SchemeThreeSpanEnd;
    d.purlinPosition = 1;
    d.loadCaseCount = 1;
    d.sheetThickness = 0.75f;
    d.ribHeight = 55;
    d.purlinSpacing = 1500;
    d.roofWidth = 12000;
    d.sheetInertia = 40;
    d.roofSlope = 10;
    d.fastenerSpacing = 300;
    d.supportType = 1;
    return d;
}

}  // namespace exampledesign

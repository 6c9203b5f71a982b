#pragma once

#include "input/DesignInput.h"
#include "testing/ExampleDesigns.h"

// Design inputs of the four shapes with typical purlin dimensions, for the
// section tests. Radii are separate unless a test sets allRadiiEqual.
using exampledesign::LippedChannelInput;

inline DesignInput DoubleLipChannelInput(Real alphaDegrees = 0) {
    DesignInput in = LippedChannelInput(250, 80, 15, 2.5f, 3);
    in.shapeCode = ShapeCode::DoubleLipChannel;
    in.dimD = 25;
    in.bendAngle = alphaDegrees;
    return in;
}

inline DesignInput SigmaInput() {
    DesignInput in = LippedChannelInput(300, 75, 20, 2.5f, 3);
    in.shapeCode = ShapeCode::Sigma;
    in.dimD = 60;
    in.dimE = 100;
    in.dimF = 20;
    return in;
}

inline DesignInput LippedZInput(Real b1 = 70, Real b2 = 62, Real alphaDegrees = 0) {
    DesignInput in = LippedChannelInput(200, b1, 20, 2, 2);
    in.shapeCode = ShapeCode::LippedZ;
    in.dimD = b2;
    in.bendAngle = alphaDegrees;
    return in;
}

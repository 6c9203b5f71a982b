#pragma once

#include <cmath>
#include <filesystem>
#include <string>

#include "checks/ComputeCommand.h"
#include "input/DesignInput.h"
#include "input/LoadReading.h"
#include "section/SectionStep.h"
#include "testing/ExampleDesigns.h"
#include "testing/RecordingUserInterface.h"
#include "testing/TemporaryFolder.h"

// Purlins of the four shapes with a sheeting that restrains them, ready for
// the Compute command: the design, its accepted section and the window texts.
namespace computetest {

inline DesignInput Purlin(ShapeCode shape) {
    DesignInput d = exampledesign::AcceptedChannel();
    d.shapeCode = shape;
    if (shape == ShapeCode::DoubleLipChannel) {
        d.dimH = 250, d.dimB = 80, d.dimC = 18, d.dimD = 25, d.thickness = 2.5f;
    } else if (shape == ShapeCode::Sigma) {
        d.dimH = 300, d.dimB = 75, d.dimD = 60, d.dimE = 100, d.dimF = 20, d.thickness = 2.5f;
    } else if (shape == ShapeCode::LippedZ) {
        d.dimD = 62;
    }
    return d;
}

// Sets load case k (1..3) at both of its check positions [kN, kN/m].
inline void SetLoadCase(DesignInput& d, int k, Real axial, Real gravity, Real suction) {
    for (int j : {2 * k - 1, 2 * k}) {
        d.axialForce[j] = axial;
        d.gravityLoad[j] = gravity;
        d.suctionLoad[j] = suction;
    }
}

// Everything a run needs; the section step runs on construction. The roof
// angle and the loads q_z are formed as the window's reading forms them.
struct Prepared {
    DesignInput input;
    SectionModel model;

    explicit Prepared(const DesignInput& d) : input(d) {
        RecordingUserInterface quiet;
        (void)RunSectionStep(input, quiet, model);
        input.roofAngle = std::atan(input.roofSlope / 100.0f);
    }
    NormalLoads loads() const { return NormalRoofLoads(input); }
};

inline ComputeEnvironment NoFiles() {
    ComputeEnvironment env;
    env.writeFiles = false;
    return env;
}

using ScratchFolder = TemporaryFolder;

}  // namespace computetest

#pragma once

#include "section/SectionStep.h"
#include "testing/ExampleDesigns.h"

// Design inputs for the tests of the free flange, the plane elements and the
// section step: typical purlins of the four shapes with a sheeting that is
// stiff enough for them. All radii equal the inner radius.
namespace steptest {

using exampledesign::Channel;
using exampledesign::DoubleLipChannel;
using exampledesign::LippedZ;
using exampledesign::Sigma;

// The section step as the shells run it: a stop is told once the step ended.
// Returns the status the step left in the model.
inline SectionStepStatus RunAndTell(const DesignInput& input, UserInterface& ui, SectionModel& model,
                                    SectionTrace* trace = nullptr) {
    TellStop(ui, RunSectionStep(input, ui, model, trace));
    return model.status;
}

}  // namespace steptest

#pragma once

#include "input/DesignInput.h"
#include "section/SectionStep.h"
#include "testing/ExampleDesigns.h"
#include "testing/RecordingUserInterface.h"

// Purlins of the four shapes for the tests of the effective section, and the
// gross-section model of each.
namespace effsec {

using exampledesign::Channel;
using exampledesign::DoubleLipChannel;
using exampledesign::LippedZ;
using exampledesign::Sigma;

// The section step's model of a design (the section step must complete).
inline SectionModel ModelOf(const DesignInput& in) {
    RecordingUserInterface ui;
    SectionModel model;
    (void)RunSectionStep(in, ui, model);
    return model;
}

}  // namespace effsec

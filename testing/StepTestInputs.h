#pragma once

#include "testing/ExampleDesigns.h"

// Design inputs for the tests of the free flange, the plane elements and the
// section step: typical purlins of the four shapes with a sheeting that is
// stiff enough for them. All radii equal the inner radius.
namespace steptest {

using exampledesign::Channel;
using exampledesign::DoubleLipChannel;
using exampledesign::LippedZ;
using exampledesign::Sigma;

}  // namespace steptest

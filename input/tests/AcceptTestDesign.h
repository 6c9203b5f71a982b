#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "input/DesignInput.h"
#include "input/MainWindowTexts.h"
#include "testing/ExampleDesigns.h"
#include "testing/TemporaryFolder.h"

// A lipped channel 200 x 70 x 20 x 2 mm, r 3 mm, that passes every Accept
// check: the starting point the reading tests change one box of.
inline DesignInput AcceptTestDesign() {
    DesignInput d = exampledesign::AcceptedChannel();
    d.steelName = "S350GD+...- wg PN-EN 10326";
    d.gravityLoad.fill(1.5f);
    d.suctionLoad.fill(0.6f);
    d.roofAngle = 0.0996687f;
    d.header1 = "Hala magazynowa";
    d.header2 = "Płatew dachowa P1";
    return d;
}

using ScratchFolder = TemporaryFolder;

/*
 * Registers QtApplicationEnvironment, named section_window_tests, as a global environment of these
 * tests.
 */
#include "testing/window/QtApplicationEnvironment.h"

namespace {

const auto* const kApplication =
    ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment("section_window_tests"));

}  // namespace

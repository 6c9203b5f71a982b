/*
 * Registers a QtApplicationEnvironment named checks_window_tests as a global gtest environment.
 */
#include "testing/window/QtApplicationEnvironment.h"

namespace {

const auto* const kApplication =
    ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment("checks_window_tests"));

}  // namespace

#pragma once

#include <string_view>

// The version of the three programs, e.g. "1.2.5". The build sets it once
// from project(VERSION ...) of the top CMakeLists.txt; the report's frame,
// --version and the installed package all show it.
std::string_view OrduVersion();

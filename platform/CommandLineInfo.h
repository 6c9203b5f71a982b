#pragma once

#include <string>
#include <string_view>
#include <vector>

// The two options every program answers before it starts anything else
// (no window, no display, no folder): --help prints how to call it and
// --version prints its name and version, both to standard output with exit
// code 0.
enum class InfoRequest { None, Help, Version };

// The first of --help (or -h) and --version among the arguments after the
// program name; None when neither is there.
InfoRequest FindInfoRequest(const std::vector<std::string>& arguments);

// What --version prints: "<program> <version>\n".
std::string VersionText(std::string_view program);

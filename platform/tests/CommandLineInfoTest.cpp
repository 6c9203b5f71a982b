#include "platform/CommandLineInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Version.h"

// The first of --help, -h and --version decides; every other argument is the
// program's own and is left to it.
TEST(command_line_info, first_info_option_decides) {
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        InfoRequest expected;
    };
    const std::vector<Case> cases = {
        {"no arguments", {}, InfoRequest::None},
        {"program options only", {"--folder", "/tmp/x", "--pdf", "a.pdf"}, InfoRequest::None},
        {"--help", {"--help"}, InfoRequest::Help},
        {"-h", {"-h"}, InfoRequest::Help},
        {"--version after options", {"--lang", "pl", "--version"}, InfoRequest::Version},
        {"help before version", {"--help", "--version"}, InfoRequest::Help},
        {"version before help", {"--version", "-h"}, InfoRequest::Version},
        {"near misses", {"-help", "--versions", "-v", "help"}, InfoRequest::None},
    };
    for (const Case& c : cases) EXPECT_EQ(FindInfoRequest(c.arguments), c.expected) << c.name;
}

// The version is the build's dotted number and --version prints it after the
// program's name on one line.
TEST(command_line_info, version_text_names_program_and_version) {
    const std::string version(OrduVersion());
    ASSERT_FALSE(version.empty());
    EXPECT_EQ(version.find_first_not_of("0123456789."), std::string::npos) << version;
    EXPECT_EQ(VersionText("Folior"), "Folior " + version + "\n");
}

#include "platform/CommandLineInfo.h"

#include "platform/Version.h"

InfoRequest FindInfoRequest(const std::vector<std::string>& arguments) {
    for (const std::string& argument : arguments) {
        if (argument == "--help" || argument == "-h") return InfoRequest::Help;
        if (argument == "--version") return InfoRequest::Version;
    }
    return InfoRequest::None;
}

std::string VersionText(std::string_view program) {
    return std::string(program) + " " + std::string(OrduVersion()) + "\n";
}

#include "report/LogoFile.h"

#include "input/NumberText.h"
#include "platform/TextFile.h"

namespace report {

namespace {

constexpr std::uintmax_t kLargestLogoFile = 64 * 1024;

ParsedReal LeadingNumber(const std::string& line) {
    const auto start = line.find_first_not_of(" \t");
    if (start == std::string::npos) return ParsedReal{};
    const auto end = line.find_first_of(" \t", start);
    return ParseRealQuiet(line.substr(start, end == std::string::npos ? end : end - start));
}

}  // namespace

std::optional<LogoFile> ParseLogoFile(const std::vector<std::string>& lines) {
    if (lines.size() < 3) return std::nullopt;
    const auto first = lines[0].find_first_not_of(" \t");
    const auto last = lines[0].find_last_not_of(" \t");
    if (first == std::string::npos) return std::nullopt;
    const ParsedReal width = LeadingNumber(lines[1]);
    const ParsedReal height = LeadingNumber(lines[2]);
    if (width.notice || height.notice) return std::nullopt;
    return LogoFile{lines[0].substr(first, last - first + 1), width.value, height.value};
}

std::optional<LogoFile> ReadLogoFile(const std::filesystem::path& programFolder) {
    const TextFileLines file = ReadCp1250Lines(programFolder / kLogoFileName, kLargestLogoFile);
    if (!file.ok) return std::nullopt;
    return ParseLogoFile(file.lines);
}

}  // namespace report

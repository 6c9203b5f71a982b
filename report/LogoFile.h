#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/Real.h"

// "Kmlogo.cfg" in the program folder: the logo's bitmap file on line 1, then
// its width and its height in mm, each a number at the start of its line
// followed by a comment.
namespace report {

inline constexpr const char* kLogoFileName = "Kmlogo.cfg";
// A logo larger than this has no place in the page header: no page could hold
// its record, and the whole print would fail.
inline constexpr Real kLargestLogoWidth = 178;
inline constexpr Real kLargestLogoHeight = 100;

struct LogoFile {
    std::string bitmap;  // as written, blanks around it removed
    Real width = 0;      // mm
    Real height = 0;     // mm
    // Whether the size can stand in the page header (above 0, within the
    // largest size, finite).
    bool fits() const { return width > 0 && width <= kLargestLogoWidth && height > 0 && height <= kLargestLogoHeight; }
};

// Nothing when a line is missing, the name is blank or a size is not a
// number.
std::optional<LogoFile> ParseLogoFile(const std::vector<std::string>& lines);

// Reads the folder's "Kmlogo.cfg" (at most 64 KB); nothing when it is
// missing, unreadable or incomplete.
std::optional<LogoFile> ReadLogoFile(const std::filesystem::path& programFolder);

}  // namespace report

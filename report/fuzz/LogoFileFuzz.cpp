// libFuzzer target: the logo description "Kmlogo.cfg", read from a file as the
// composer reads it. A description taken has a name, and only a size that
// fits the page header is ever placed.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "report/LogoFile.h"
#include "testing/FuzzFile.h"

using fuzzing::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto logo = report::ReadLogoFile(fuzzing::Put(report::kLogoFileName, data, size).parent_path());
    if (!logo) return 0;
    Check(!logo->bitmap.empty());
    Check(logo->bitmap.front() != ' ' && logo->bitmap.back() != ' ');
    if (logo->fits()) {
        Check(std::isfinite(logo->width) && std::isfinite(logo->height));
        Check(logo->width <= report::kLargestLogoWidth && logo->height <= report::kLargestLogoHeight);
    }
    return 0;
}

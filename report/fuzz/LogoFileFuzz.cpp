// libFuzzer target: the logo description "Kmlogo.cfg", read from a file as the
// composer reads it. A description taken has a name, and only a size that
// fits the page header is ever placed.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "report/LogoFile.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

// A folder of this process's own under the temporary folder, removed when
// the process ends.
const std::filesystem::path& Folder() {
    struct Owned {
        std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("ordu-fuzz-logo-" + std::to_string(::getpid()));
        Owned() { std::filesystem::create_directories(path); }
        ~Owned() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    };
    static const Owned folder;
    return folder.path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::ofstream(Folder() / report::kLogoFileName, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const auto logo = report::ReadLogoFile(Folder());
    if (!logo) return 0;
    Check(!logo->bitmap.empty());
    Check(logo->bitmap.front() != ' ' && logo->bitmap.back() != ' ');
    if (logo->fits()) {
        Check(std::isfinite(logo->width) && std::isfinite(logo->height));
        Check(logo->width <= report::kLargestLogoWidth && logo->height <= report::kLargestLogoHeight);
    }
    return 0;
}

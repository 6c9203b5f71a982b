// libFuzzer target: the result file "W_X.TXT" and the job file "W_KK.txt" as
// the two programs read them from a file. A result read back is written
// again unchanged.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "pageformat/PrintJobFile.h"
#include "pageformat/PrintResultFile.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

// A folder of this process's own under the temporary folder, removed when
// the process ends.
const std::filesystem::path& Folder() {
    struct Owned {
        std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("ordu-fuzz-result-" + std::to_string(::getpid()));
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
    const auto file = Folder() / "W_X.TXT";
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (const auto result = pageformat::readPrintResultFile(file)) {
        const std::string line = pageformat::formatPrintResultLine(*result);
        Check(pageformat::parsePrintResultLine(line) == result);
    }
    // A job file that reads names its first page description.
    const auto job = pageformat::readPrintJobFile(file);
    Check(job.status == 0 || job.status == pageformat::kJobFileNotRead);
    return 0;
}

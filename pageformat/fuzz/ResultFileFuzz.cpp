// libFuzzer target: the result file "W_X.TXT" and the job file "W_KK.txt" as
// the two programs read them from a file. A result read back is written
// again unchanged.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "pageformat/PrintJobFile.h"
#include "pageformat/PrintResultFile.h"
#include "testing/FuzzFile.h"

using fuzzing::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = fuzzing::Put("W_X.TXT", data, size);
    if (const auto result = pageformat::readPrintResultFile(file)) {
        const std::string line = pageformat::formatPrintResultLine(*result);
        Check(pageformat::parsePrintResultLine(line) == result);
    }
    // A job file that reads names its first page description.
    const auto job = pageformat::readPrintJobFile(file);
    Check(job.status == 0 || job.status == pageformat::kJobFileNotRead);
    return 0;
}

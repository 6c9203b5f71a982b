// Fuzz target: the job-file parser and the page interpreter on arbitrary
// lines. The first byte chooses the output the interpreter pretends to draw
// on (printer, metafile files, preview) and whether the lines also serve as
// the continuation template.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "pageformat/PageDescription.h"
#include "pageformat/PrintJobFile.h"
#include "printengine/PageInterpreter.h"
#include "testing/RecordingTestDevice.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t mode = data[0];
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    auto first = pageformat::PageDescription::fromBytes(bytes);

    (void)pageformat::parsePrintJobFile(first.lines());

    folior::InterpreterOptions options;
    options.scratchFolder = std::filesystem::temp_directory_path();
    options.charactersPerLine = (mode & 0x08) ? 120 : -2;
    switch (mode % 3) {
    case 0: options.leftMargin = options.rightMargin = options.verticalMargin = 0.5f; break;
    case 1: options.metafile = true; break;
    default: options.metafile = options.clipboard = true; break;
    }
    pageformat::ContinuationTemplate continuation(first.lines());
    folior::testing::RecordingTestDevice device;
    folior::testing::RecordingDeviceFactory host;
    int pageCounter = (mode & 0x10) ? -1 : 1;
    folior::interpretPages(device, host, first, (mode & 0x04) ? &continuation : nullptr, options, pageCounter, nullptr);
    return 0;
}

// libFuzzer target: page descriptions drawn by the interpreter on the real
// devices of the engine: metafile files, the preview's tall metafile, and the
// PDF (each page a metafile played onto Qt's PDF writer). The first byte
// picks the device and the options, the rest is the page description; long
// inputs reach the page breaks and the continuation template.

#include <cstdint>
#include <string_view>

#include "pageformat/PageDescription.h"
#include "printengine/PageInterpreter.h"
#include "printengine/devices/fuzz/DeviceFuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzing::StartQt(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t mode = data[0];
    auto first =
        pageformat::PageDescription::fromBytes(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));

    folior::OutputRequest request;
    folior::InterpreterOptions options;
    options.scratchFolder = fuzzing::Folder();
    options.workingFolder = fuzzing::Folder();
    options.charactersPerLine = (mode & 0x08) ? 120 : -2;
    switch (mode % 3) {
    case 0:
        request.kind = folior::OutputKind::Pdf;
        options.leftMargin = options.rightMargin = options.verticalMargin = 0.5f;
        break;
    case 1:
        request.kind = folior::OutputKind::MetafileFiles;
        options.metafile = true;
        break;
    default:
        request.kind = folior::OutputKind::Clipboard;
        options.metafile = options.clipboard = true;
        break;
    }
    pageformat::ContinuationTemplate continuation(first.lines());
    fuzzing::QuietHost host;
    const auto device = host.create(request);
    int pageCounter = (mode & 0x10) ? -1 : 1;
    folior::interpretPages(*device, host, first, (mode & 0x04) ? &continuation : nullptr, options, pageCounter,
                           nullptr);
    return 0;
}

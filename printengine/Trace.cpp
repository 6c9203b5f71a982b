#include "printengine/Trace.h"

#include "platform/Cp1250.h"

namespace folior {

Trace Trace::openIfExists(const std::filesystem::path& file) {
    Trace trace;
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) trace.out_.open(file, std::ios::binary | std::ios::trunc);
    return trace;
}

void Trace::line(std::string_view utf8) {
    if (!out_.is_open()) return;
    out_ << Utf8ToCp1250(utf8) << "\r\n";
    out_.flush();
}

}  // namespace folior

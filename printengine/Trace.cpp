#include "printengine/Trace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Cp1250.h"

namespace folior {

Trace Trace::openIfExists(const std::filesystem::path& file) {
    Trace trace;
    // No O_CREAT: the trace is on only when the file is there already.
    const int fd = ::open(file.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return trace;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || ::ftruncate(fd, 0) != 0) {
        ::close(fd);
        return trace;
    }
    trace.out_.reset(::fdopen(fd, "wb"));
    if (!trace.out_) ::close(fd);
    return trace;
}

void Trace::line(std::string_view utf8) {
    if (!out_) return;
    const std::string bytes = Utf8ToCp1250(utf8) + "\r\n";
    std::fwrite(bytes.data(), 1, bytes.size(), out_.get());
    std::fflush(out_.get());
}

}  // namespace folior

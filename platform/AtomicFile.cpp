#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>

#include "platform/SystemErrorText.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kMarker = ".ordu-tmp-";
constexpr std::size_t kRandomCharacters = 6;

std::string Quoted(const fs::path& file) { return "„" + file.string() + "”"; }

// The process's file-creation mask, read without changing it (umask() would,
// for a moment, for every thread).
mode_t CurrentUmask() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("Umask:", 0) == 0) return static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8));
    return 022;
}

}  // namespace

AtomicFileWrite AtomicFileWrite::Begin(const fs::path& target, bool ownerOnly) {
    AtomicFileWrite file;
    file.target_ = target;
    std::string pattern = target.string() + std::string(kMarker) + std::string(kRandomCharacters, 'X');
    // mkostemp: a random name, O_CREAT | O_EXCL, mode 0600.
    const int fd = mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) {
        file.fail("Nie można utworzyć pliku tymczasowego dla " + Quoted(target), errno);
        return file;
    }
    file.fd_ = fd;
    file.temporary_ = pattern;
    // The finished file gets the permissions a plainly created one would.
    static const mode_t mask = CurrentUmask();
    if (!ownerOnly) fchmod(fd, static_cast<mode_t>(0666 & ~mask));
    return file;
}

AtomicFileWrite::AtomicFileWrite(AtomicFileWrite&& other) noexcept
    : fd_(other.fd_), target_(std::move(other.target_)), temporary_(std::move(other.temporary_)),
      error_(std::move(other.error_)) {
    other.fd_ = -1;
    other.temporary_.clear();
}

AtomicFileWrite& AtomicFileWrite::operator=(AtomicFileWrite&& other) noexcept {
    if (this != &other) {
        abandon();
        fd_ = other.fd_;
        target_ = std::move(other.target_);
        temporary_ = std::move(other.temporary_);
        error_ = std::move(other.error_);
        other.fd_ = -1;
        other.temporary_.clear();
    }
    return *this;
}

AtomicFileWrite::~AtomicFileWrite() { abandon(); }

bool AtomicFileWrite::fail(const std::string& what, int errnoValue) {
    if (error_.empty()) error_ = what + ": " + SystemErrorText(errnoValue);
    abandon();
    return false;
}

void AtomicFileWrite::abandon() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
}

bool AtomicFileWrite::write(std::string_view bytes) {
    if (!ok() || fd_ < 0) return false;
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return fail("Błąd zapisu pliku " + Quoted(target_), n < 0 ? errno : ENOSPC);
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool AtomicFileWrite::finish() {
    if (!ok() || fd_ < 0) return false;
    // A full disk may only show when the data reach it.
    if (::fsync(fd_) != 0 && errno != EINVAL) return fail("Błąd zapisu pliku " + Quoted(target_), errno);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) return fail("Błąd zapisu pliku " + Quoted(target_), errno);
    return true;
}

bool AtomicFileWrite::publish() {
    if (!ok() || fd_ >= 0 || temporary_.empty()) return false;
    if (::rename(temporary_.c_str(), target_.c_str()) != 0)
        return fail("Nie można zastąpić pliku " + Quoted(target_), errno);
    temporary_.clear();
    return true;
}

AtomicWriteResult WriteFileAtomic(const fs::path& file, std::string_view bytes, bool ownerOnly) {
    AtomicFileWrite write = AtomicFileWrite::Begin(file, ownerOnly);
    const bool done = write.write(bytes) && write.commit();
    return {done, write.error()};
}

bool IsAtomicTemporaryName(std::string_view name) {
    const std::size_t at = name.rfind(kMarker);
    if (at == std::string_view::npos || at == 0) return false;
    const std::string_view tail = name.substr(at + kMarker.size());
    if (tail.size() != kRandomCharacters) return false;
    for (const char c : tail)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

int RemoveStaleTemporaries(const fs::path& folder) {
    int removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError) || it->is_symlink(typeError)) continue;
        if (!IsAtomicTemporaryName(it->path().filename().string())) continue;
        std::error_code removeError;
        if (fs::remove(it->path(), removeError)) ++removed;
    }
    return removed;
}

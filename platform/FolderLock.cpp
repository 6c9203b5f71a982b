#include "platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "platform/SystemErrorText.h"

namespace {

constexpr std::chrono::milliseconds kRetryEvery{50};

}  // namespace

FolderLock FolderLock::Acquire(const std::filesystem::path& folder, std::chrono::milliseconds patience) {
    FolderLock lock;
    const std::filesystem::path file = folder / kLockFileName;
    // O_NOFOLLOW: a link planted under the lock's name must not make us
    // create or lock a file elsewhere.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
    if (fd < 0) {
        lock.error_ = "Nie można zablokować folderu programu " + folder.string() + ": " + SystemErrorText(errno);
        return lock;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        lock.error_ = "Nie można zablokować folderu programu " + folder.string() + ": " + file.filename().string() +
                      " nie jest zwykłym plikiem";
        return lock;
    }
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            lock.fd_ = fd;
            return lock;
        }
        const int error = errno;
        if (error == EINTR) continue;
        if (error != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) {
            ::close(fd);
            lock.error_ =
                error == EWOULDBLOCK
                    ? "Folder programu jest używany przez inny proces Ordu: " + folder.string()
                    : "Nie można zablokować folderu programu " + folder.string() + ": " + SystemErrorText(error);
            return lock;
        }
        std::this_thread::sleep_for(kRetryEvery);
    }
}

FolderLock::FolderLock(FolderLock&& other) noexcept : fd_(other.fd_), error_(std::move(other.error_)) {
    other.fd_ = -1;
}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.fd_;
        error_ = std::move(other.error_);
        other.fd_ = -1;
    }
    return *this;
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

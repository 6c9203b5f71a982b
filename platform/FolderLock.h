#pragma once

#include <chrono>
#include <filesystem>
#include <string>

// An exclusive lock on a program folder for as long as the object lives. The
// folder's fixed file names (the report and job files, the result file, the
// pictures, the settings) are shared state: two runs on one folder at once
// would read each other's files. The lock is flock(2) on the file
// ".ordu.lock" in the folder, so it ends with the process however the process
// ends; started programs do not inherit it.
class FolderLock {
public:
    static constexpr const char* kLockFileName = ".ordu.lock";

    FolderLock() = default;
    // Takes the lock, waiting up to `patience` while another process holds
    // it. When it cannot be taken, held() is false and error() says why in
    // Polish, naming the folder ("Folder programu jest używany przez inny
    // proces Ordu: …" when another process holds it).
    static FolderLock Acquire(const std::filesystem::path& folder, std::chrono::milliseconds patience);

    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    bool held() const { return fd_ >= 0; }
    const std::string& error() const { return error_; }

private:
    int fd_ = -1;
    std::string error_;
};

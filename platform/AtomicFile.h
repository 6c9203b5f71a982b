#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Every file the programs write goes through here: the bytes go to a
// temporary file beside the target and are renamed over it only when
// complete. A crash or a full disk leaves either the old file or the whole new
// one; a symbolic link planted under the target's name is replaced, never
// followed.
//
// The temporary file's name is "<target name>.ordu-tmp-XXXXXX" with six
// random characters, created exclusively (never an existing file or link),
// closed on exec. RemoveStaleTemporaries clears what a killed process left.

// A file being written. Begin creates the temporary file; write appends;
// commit renames it over the target. Destroyed without a commit, or after a
// failure, it removes its temporary file.
class AtomicFileWrite {
public:
    // `ownerOnly`: the file keeps mode 0600; otherwise it gets the mode a
    // plainly created file would (0666 less the umask).
    static AtomicFileWrite Begin(const std::filesystem::path& target, bool ownerOnly = false);

    AtomicFileWrite(AtomicFileWrite&& other) noexcept;
    AtomicFileWrite& operator=(AtomicFileWrite&& other) noexcept;
    AtomicFileWrite(const AtomicFileWrite&) = delete;
    AtomicFileWrite& operator=(const AtomicFileWrite&) = delete;
    ~AtomicFileWrite();

    // False after any failure; error() then says what went wrong, in Polish,
    // naming the target and the reason ("brak miejsca na dysku", ...).
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    const std::filesystem::path& target() const { return target_; }
    // The temporary file, for a writer that wants a path (it exists already,
    // owned by this process, so opening it by name truncates our own file).
    const std::filesystem::path& temporaryPath() const { return temporary_; }

    bool write(std::string_view bytes);
    // Flushes the data to the disk, closes and renames. Returns ok(); after
    // it nothing more can be written.
    bool commit() { return finish() && publish(); }
    // The two halves of commit, for files that belong together: finish each
    // (data on the disk, closed), and only then publish each (the rename).
    bool finish();
    bool publish();
    // Removes the temporary file now, leaving the target as it was.
    void abandon();

private:
    AtomicFileWrite() = default;
    bool fail(const std::string& what, int errnoValue);
    int fd_ = -1;
    std::filesystem::path target_;
    std::filesystem::path temporary_;
    std::string error_;
};

struct AtomicWriteResult {
    bool ok = false;
    std::string error;  // Polish, names the file and the reason; empty when ok
};

// Writes the whole file at once as described above.
AtomicWriteResult WriteFileAtomic(const std::filesystem::path& file, std::string_view bytes, bool ownerOnly = false);

// Whether a name is one of our temporary names ("<name>.ordu-tmp-XXXXXX").
bool IsAtomicTemporaryName(std::string_view fileName);

// Removes the temporary files a killed process left in `folder` (not in its
// subfolders); only names of our own pattern, only regular files. Returns how
// many were removed.
int RemoveStaleTemporaries(const std::filesystem::path& folder);

#include "platform/ClipboardStore.h"

#include "platform/AtomicFile.h"
#include "platform/TextFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr const char* kFileName = "ordu-clipboard.emf";

std::string environmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// A folder only this user may enter: created here, or found owned by this
// user with exactly the owner's permissions (a folder another user planted,
// even with the right permissions, is not ours).
bool isPrivateFolder(const fs::path& folder) {
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return false;
    return info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

std::optional<fs::path> privateTempFolder() {
    std::error_code ec;
    fs::path temp = fs::temp_directory_path(ec);
    if (ec) return std::nullopt;
    std::string user = environmentValue("USER");
    if (user.empty()) user = environmentValue("LOGNAME");
    if (user.empty()) user = fs::path(environmentValue("HOME")).filename().string();
    if (user.empty()) user = "user";
    const fs::path folder = temp / ("ordu-" + user);
    if (fs::create_directory(folder, ec)) {
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, ec);
        if (ec) return std::nullopt;
    }
    if (!isPrivateFolder(folder)) return std::nullopt;
    return folder;
}

}  // namespace

ClipboardStore::ClipboardStore(fs::path folder) : folder_(std::move(folder)), file_(folder_ / kFileName) {}

std::optional<ClipboardStore> ClipboardStore::forCurrentUser() {
    const std::string runtime = environmentValue("XDG_RUNTIME_DIR");
    std::error_code ec;
    if (!runtime.empty() && fs::is_directory(runtime, ec)) return ClipboardStore(fs::path(runtime));
    if (auto folder = privateTempFolder()) return ClipboardStore(*folder);
    return std::nullopt;
}

bool ClipboardStore::clear() const {
    std::error_code ec;
    fs::remove(file_, ec);
    return !fs::exists(file_, ec);
}

bool ClipboardStore::putMetafile(const std::vector<std::uint8_t>& bytes) const {
    return WriteFileAtomic(file_, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                           /*ownerOnly=*/true)
        .ok;
}

std::optional<std::vector<std::uint8_t>> ClipboardStore::readMetafile() const {
    // Far above the tallest preview of a report (a few megabytes).
    constexpr std::uintmax_t kLargestPicture = 512u * 1024u * 1024u;
    const FileContents read = ReadFileBytes(file_, kLargestPicture);
    if (!read.ok || read.bytes.empty()) return std::nullopt;
    return std::vector<std::uint8_t>(read.bytes.begin(), read.bytes.end());
}

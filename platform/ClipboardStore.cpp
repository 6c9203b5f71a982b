#include "platform/ClipboardStore.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr const char* kFileName = "ordu-clipboard.emf";

std::string environmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// A folder only the owner may enter: created here, or found with exactly the
// owner's permissions (a folder another user planted would show more).
bool isPrivateFolder(const fs::path& folder) {
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(folder, ec);
    if (ec || !fs::is_directory(status)) return false;
    const fs::perms others = fs::perms::group_all | fs::perms::others_all;
    return (status.permissions() & others) == fs::perms::none;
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

// Unique within the process and across processes sharing the folder.
fs::path temporarySibling(const fs::path& file) {
    static std::atomic<unsigned> counter{0};
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    fs::path tmp = file;
    tmp += ".tmp" + std::to_string(ticks) + "-" + std::to_string(counter++);
    return tmp;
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
    const fs::path tmp = temporarySibling(file_);
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            out.close();
            std::error_code ignored;
            fs::remove(tmp, ignored);
            return false;
        }
    }
    std::error_code ec;
    fs::permissions(tmp, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, ec);
    fs::rename(tmp, file_, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(tmp, ignored);
        return false;
    }
    return true;
}

std::optional<std::vector<std::uint8_t>> ClipboardStore::readMetafile() const {
    std::ifstream in(file_, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad() || bytes.empty()) return std::nullopt;
    return bytes;
}

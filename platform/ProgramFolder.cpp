#include "platform/ProgramFolder.h"

#include "platform/AtomicFile.h"
#include "platform/SystemErrorText.h"
#include "platform/TextFile.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace fs = std::filesystem;

namespace {

std::optional<std::string> Variable(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

bool IsSet(const std::optional<std::string>& value) { return value && !value->empty(); }

// Files of the source tree's data folder that are not program data.
bool IsShippedFile(const fs::path& relative) {
    for (const auto& part : relative)
        if (!part.empty() && part.string().front() == '.') return false;
    return relative.filename() != "CMakeLists.txt";
}

// Far above any shipped data file.
constexpr std::uintmax_t kLargestShippedFile = 64u * 1024u * 1024u;

// Copies `source` to `target` unless `target` exists. The bytes go to a
// staging file first (an unpredictable name, created exclusively) and then
// get the final name by a hard link, which fails rather than replace a file
// that appeared meanwhile; file systems without hard links fall back to a
// rename after a fresh existence check. Returns true when nothing went wrong
// (copied or already there); otherwise `why` says what and why (a full disk,
// permission denied), naming the file.
bool CopyIfMissing(const fs::path& source, const fs::path& target, bool& copied, std::string& why) {
    copied = false;
    std::error_code ec;
    if (fs::exists(fs::symlink_status(target, ec))) return true;
    const FileContents bytes = ReadFileBytes(source, kLargestShippedFile);
    if (!bytes.ok) {
        why = bytes.error;
        return false;
    }
    AtomicFileWrite staging = AtomicFileWrite::Begin(target);
    if (!staging.write(bytes.bytes) || !staging.finish()) {
        why = staging.error();
        return false;
    }
    // Installed data is often read-only; the user's copy must be writable
    // (T2.cfg and Km.cfg are rewritten on exit).
    fs::permissions(staging.temporaryPath(), fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, ec);
    if (::link(staging.temporaryPath().c_str(), target.c_str()) == 0) {
        copied = true;
    } else if (errno != EEXIST) {
        std::error_code exists_ec;
        if (!fs::exists(fs::symlink_status(target, exists_ec))) {
            if (!staging.publish()) {
                why = staging.error();
                return false;
            }
            copied = true;
        }
    }
    staging.abandon();
    return true;
}

// The path with every control character shown as '?'.
std::string Printable(std::string text) {
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    return text;
}

ProgramFolders Failure(std::string text) {
    ProgramFolders result;
    result.error = std::move(text);
    return result;
}

}  // namespace

FolderEnvironment FolderEnvironmentFromProcess() {
    return {Variable("ORDU_HOME"), Variable("XDG_DATA_HOME"), Variable("HOME")};
}

bool SeedMissingFiles(const fs::path& shipped, const fs::path& folder, std::vector<std::string>& seeded,
                      std::string& error) {
    std::error_code ec;
    fs::recursive_directory_iterator it(shipped, ec), end;
    if (ec) {
        error = "Nie można odczytać folderu danych programu:\n" + shipped.string();
        return false;
    }
    bool ok = true;
    for (; it != end; it.increment(ec)) {
        if (ec) break;
        fs::path relative = it->path().lexically_relative(shipped);
        if (!IsShippedFile(relative)) {
            if (it->is_directory(ec)) it.disable_recursion_pending();
            continue;
        }
        fs::path target = folder / relative;
        if (it->is_directory(ec)) {
            fs::create_directories(target, ec);
            continue;
        }
        if (!it->is_regular_file(ec)) continue;
        bool copied = false;
        std::string why;
        if (!CopyIfMissing(it->path(), target, copied, why)) {
            if (ok)
                error = "Nie można skopiować pliku " + relative.string() + " do folderu programu:\n" + folder.string() +
                        "\n" + why;
            ok = false;
        } else if (copied) {
            seeded.push_back(relative.string());
        }
    }
    if (ec && ok) {
        error = "Nie można odczytać folderu danych programu:\n" + shipped.string();
        ok = false;
    }
    return ok;
}

ProgramFolders ResolveProgramFolders(const FolderRequest& request) {
    const FolderEnvironment& env = request.environment;
    std::error_code ec;
    fs::path folder;
    if (request.explicitFolder || IsSet(env.orduHome)) {
        fs::path given = request.explicitFolder ? *request.explicitFolder : fs::path(*env.orduHome);
        folder = fs::absolute(given, ec);
        if (ec || !fs::is_directory(folder, ec)) return Failure("Folder programu nie istnieje:\n" + given.string());
    } else {
        if (IsSet(env.xdgDataHome) && fs::path(*env.xdgDataHome).is_absolute())
            folder = fs::path(*env.xdgDataHome) / "ordu";
        else if (IsSet(env.home)) folder = fs::path(*env.home) / ".local" / "share" / "ordu";
        else return Failure("Nie można ustalić folderu programu: brak zmiennej HOME.");
        if (!fs::is_directory(folder, ec)) {
            fs::create_directories(folder, ec);
            if (ec)
                return Failure("Nie można utworzyć folderu programu:\n" + folder.string() + "\n" + SystemErrorText(ec));
            fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, ec);
        }
    }
    ProgramFolders result;
    folder = folder.lexically_normal();
    if (!folder.has_filename() && folder != folder.root_path()) folder = folder.parent_path();  // "dir/" -> "dir"
    // The job file names the report files by this folder's path, one a line:
    // a line break (or any control character) in it would split the job.
    if (const std::string shown = Printable(folder.string()); shown != folder.string())
        return Failure("Nazwa folderu programu zawiera znak sterujący (np. koniec wiersza); wybierz inny folder:\n" +
                       shown);
    result.programFolder = folder;
    result.workingFolder = result.programFolder;
    result.ok = true;
    if (!request.shippedData.empty())
        result.ok = SeedMissingFiles(request.shippedData, folder, result.seededFiles, result.error);
    return result;
}

ProgramFolders ResolveProgramFoldersForThisProcess(const std::optional<fs::path>& explicitFolder, bool seed) {
    FolderRequest request;
    request.explicitFolder = explicitFolder;
    request.environment = FolderEnvironmentFromProcess();
    if (seed) request.shippedData = ShippedDataFolder(CurrentExecutable());
    return ResolveProgramFolders(request);
}

void SeedFromThisProgram(ProgramFolders& folders) {
    const fs::path shipped = ShippedDataFolder(CurrentExecutable());
    if (shipped.empty()) return;
    folders.ok = SeedMissingFiles(shipped, folders.programFolder, folders.seededFiles, folders.error);
}

fs::path ShippedDataFolder(const fs::path& executable) {
    std::vector<fs::path> candidates;
    if (!executable.empty()) candidates.push_back(executable.parent_path().parent_path() / "share" / "ordu");
#ifdef ORDU_SHIPPED_DATA_DIR
    candidates.emplace_back(ORDU_SHIPPED_DATA_DIR);
#endif
    std::error_code ec;
    for (const auto& candidate : candidates)
        if (fs::is_regular_file(candidate / "Kmpl.txt", ec)) return candidate.lexically_normal();
    return {};
}

fs::path CurrentExecutable() {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : self;
}

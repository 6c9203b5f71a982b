#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Where the programs keep their files.
//
// The program folder holds T2.cfg, Istal.txt, the sheeting catalogues, the
// report files, the print job file and Wyniki.txt; the working folder holds
// Km.cfg, the language files, the section bitmaps and the trace files. The
// programs run with their own folder as working folder, so on this system the
// two are the same folder; both names stay in the API so that every caller
// says which of the two a file belongs to. Callers join file names to these
// paths; nothing here changes the process's current folder.

// The parts of the process environment that decide the folders. The entry
// points fill it (FolderEnvironmentFromProcess); the resolution itself reads
// no environment, so tests pass whatever they need.
struct FolderEnvironment {
    std::optional<std::string> orduHome;     // ORDU_HOME
    std::optional<std::string> xdgDataHome;  // XDG_DATA_HOME
    std::optional<std::string> home;         // HOME
};

FolderEnvironment FolderEnvironmentFromProcess();

struct FolderRequest {
    // `--folder DIR` from the command line; wins over everything else.
    std::optional<std::filesystem::path> explicitFolder;
    FolderEnvironment environment;
    // The folder whose files are copied into the program folder when missing
    // (see ShippedDataFolder); empty: no seeding.
    std::filesystem::path shippedData;
};

struct ProgramFolders {
    bool ok = false;
    std::string error;                     // Polish, names the folder; empty when ok
    std::filesystem::path programFolder;   // absolute
    std::filesystem::path workingFolder;   // absolute; the same folder here
    std::vector<std::string> seededFiles;  // relative names copied in this call
};

// Resolves the program folder:
//   1. an explicit folder (request.explicitFolder, else ORDU_HOME when set and
//      not empty) is used as given; it must already exist: a mistyped folder
//      must not silently start a fresh design elsewhere;
//   2. otherwise the per-user folder $XDG_DATA_HOME/ordu (XDG_DATA_HOME only
//      when absolute) or $HOME/.local/share/ordu, created (owner-only) on
//      first start.
// Then every file of the shipped data folder (subfolders included) that is
// missing in the program folder is copied there; an existing file is never
// overwritten, and a copy appears under its final name only when complete.
// A failure to copy one file is reported (ok = false) after the others were
// tried.
ProgramFolders ResolveProgramFolders(const FolderRequest& request);

// What an entry point calls: `explicitFolder` from its command line (when
// given), the rest from this process's environment, and the shipped data
// folder found beside this program (ShippedDataFolder of CurrentExecutable).
// With `seed` false the folder is only resolved: an entry point that first
// takes the folder's lock seeds it afterwards (SeedFromThisProgram).
ProgramFolders ResolveProgramFoldersForThisProcess(const std::optional<std::filesystem::path>& explicitFolder,
                                                   bool seed = true);

// Seeds `folders.programFolder` from the shipped data beside this program, as
// ResolveProgramFoldersForThisProcess does: sets ok, error and seededFiles.
void SeedFromThisProgram(ProgramFolders& folders);

// Copies the missing files of `shipped` into `folder` as described above.
// Returns false with `error` set when a file could not be copied; the names
// copied are appended to `seeded`.
bool SeedMissingFiles(const std::filesystem::path& shipped, const std::filesystem::path& folder,
                      std::vector<std::string>& seeded, std::string& error);

// The shipped data folder for a program at `executable`:
//   1. <folder of the executable>/../share/ordu, the place an install puts it
//      (cmake --install copies data/ there);
//   2. the source tree's data/ folder, compiled in as ORDU_SHIPPED_DATA_DIR
//      (programs run from the build tree).
// The first that exists and holds the language file Kmpl.txt wins; empty when
// neither does.
std::filesystem::path ShippedDataFolder(const std::filesystem::path& executable);

// The running program's own file (from /proc/self/exe); empty when unknown.
std::filesystem::path CurrentExecutable();

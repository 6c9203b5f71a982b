/*
 * Tests ResolveProgramFolders, which turns a FolderRequest into a ProgramFolders result holding
 * ok, error, programFolder, workingFolder and seededFiles. A parameter table checks the order of
 * precedence: an explicit folder, then the first environment value, then an absolute XDG data
 * home, then HOME's .local/share/ordu. Other tests check that missing folders and folders with
 * control characters are refused, and that a new per-user folder gets 0700 permissions. Seeding
 * from a shipped data folder must never overwrite a file. One test checks how shipped data is
 * located from an executable's path. Each test works inside its own ScratchFolder, so no test sees
 * another's files.
 */
#include "platform/ProgramFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sys/stat.h>

#include "platform/AtomicFile.h"
#include "testing/ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

// Which folder a row expects, relative to the scratch folder; empty: an error.
struct FolderCase {
    // Used as the gtest parameter name, so each row's name must be unique and made only of
    // letters, digits and underscores.
    const char* name;
    // True sets request.explicitFolder while the environment columns stay filled, so the explicit
    // folder has to win over all of them.
    bool explicitGiven;
    const char* orduHome;     // nullptr: unset
    const char* xdgDataHome;  // relative values are taken against nothing: ignored
    const char* home;
    const char* expected;
    const char* expectedError;  // "{scratch}" stands for the scratch folder
};

// Only "explicit dir" and "env home" are created beforehand; "xdg" and "home" are not, so a
// passing row also shows the resolver creates the per-user folder. In empty_env_variable_is_unset,
// inScratch keeps "" empty and xdg/ordu is expected, so an empty value counts as unset.
const FolderCase kFolderCases[] = {
    {"explicit_wins_over_everything", true, "env home", "xdg", "home", "explicit dir", nullptr},
    {"env_variable_when_no_explicit", false, "env home", "xdg", "home", "env home", nullptr},
    {"empty_env_variable_is_unset", false, "", "xdg", "home", "xdg/ordu", nullptr},
    {"xdg_data_home", false, nullptr, "xdg", "home", "xdg/ordu", nullptr},
    {"relative_xdg_ignored", false, nullptr, "relative/xdg", "home", "home/.local/share/ordu", nullptr},
    {"home_only", false, nullptr, nullptr, "home", "home/.local/share/ordu", nullptr},
    {"no_home_at_all", false, nullptr, nullptr, nullptr, nullptr,
     "Nie można ustalić folderu programu: brak zmiennej HOME."},
    {"missing_env_folder", false, "nowhere", nullptr, "home", nullptr,
     "Folder programu nie istnieje:\n{scratch}/nowhere"},
};

class FolderResolution : public ::testing::TestWithParam<FolderCase> {};

// Replaces only the first occurrence; each expected message holds the placeholder at most once.
std::string Replace(std::string text, const std::string& what, const std::string& with) {
    auto at = text.find(what);
    if (at != std::string::npos) text.replace(at, what.size(), with);
    return text;
}

}  // namespace

TEST_P(FolderResolution, picks_the_folder_in_order_of_precedence) {
    const FolderCase& c = GetParam();
    ScratchFolder scratch;
    fs::create_directories(scratch / "explicit dir");
    fs::create_directories(scratch / "env home");
    fs::create_directories(scratch / "sub");
    // Maps a table value to an environment value. nullptr stays unset. An empty string, or one
    // starting with "relative", is passed unchanged so it stays relative. Any other value becomes
    // an absolute path under the scratch folder.
    auto inScratch = [&](const char* v) -> std::optional<std::string> {
        if (v == nullptr) return std::nullopt;
        if (*v == '\0' || std::string(v).rfind("relative", 0) == 0) return std::string(v);
        return (scratch.path() / v).string();
    };
    FolderRequest request;
    // The path steps into "sub", back out with "..", and ends in a separator. fs::path equality is
    // lexical, so matching scratch/"explicit dir" shows the resolver normalises the path.
    if (c.explicitGiven) request.explicitFolder = scratch.path() / "sub" / ".." / "explicit dir" / "";
    // Filled positionally in the order of the table's columns: own home variable, XDG data home,
    // HOME.
    request.environment = {inScratch(c.orduHome), inScratch(c.xdgDataHome), inScratch(c.home)};

    ProgramFolders folders = ResolveProgramFolders(request);

    if (c.expected == nullptr) {
        EXPECT_FALSE(folders.ok);
        EXPECT_EQ(folders.error, Replace(c.expectedError, "{scratch}", scratch.path().string()));
        return;
    }
    ASSERT_TRUE(folders.ok) << folders.error;
    EXPECT_EQ(folders.programFolder, scratch / c.expected);
    // No separate working folder is asked for, so the two are expected to be the same path.
    EXPECT_EQ(folders.workingFolder, folders.programFolder);
    EXPECT_TRUE(fs::is_directory(folders.programFolder));
}

// The lambda gives each instance the row's name as its test-name suffix.
INSTANTIATE_TEST_SUITE_P(ProgramFolder, FolderResolution, ::testing::ValuesIn(kFolderCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ProgramFolder, a_missing_explicit_folder_is_refused_not_created) {
    ScratchFolder scratch;
    FolderRequest request;
    // The folder is never created. The check below that it still does not exist shows a misspelt
    // explicit folder fails instead of being made.
    request.explicitFolder = scratch / "typo";
    ProgramFolders folders = ResolveProgramFolders(request);
    EXPECT_FALSE(folders.ok);
    EXPECT_EQ(folders.error, "Folder programu nie istnieje:\n" + (scratch / "typo").string());
    EXPECT_FALSE(fs::exists(scratch / "typo"));
}

// The report files are named by the folder's path in the job file, one a
// line: a folder whose name holds a line break would split the job.
TEST(ProgramFolder, a_folder_name_with_a_control_character_is_refused_by_name) {
    ScratchFolder scratch;
    // Line feed, carriage return, tab and a bell byte are all below 0x20. Each must be refused
    // even though the folder itself exists.
    for (const char* name : {"two\nlines", "carriage\rreturn", "tab\there", "bell\x07"}) {
        const fs::path folder = scratch / name;
        fs::create_directories(folder);
        FolderRequest request;
        request.explicitFolder = folder;
        const ProgramFolders folders = ResolveProgramFolders(request);
        EXPECT_FALSE(folders.ok) << name;
        std::string shown = folder.string();
        // The expected message shows every byte below 0x20 as '?', so the folder name cannot break
        // the message's own lines.
        std::replace_if(
            shown.begin(), shown.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }, '?');
        EXPECT_EQ(folders.error,
                  "Nazwa folderu programu zawiera znak sterujący (np. koniec wiersza); wybierz inny folder:\n" + shown);
    }
}

TEST(ProgramFolder, a_new_per_user_folder_is_private) {
    ScratchFolder scratch;
    FolderRequest request;
    request.environment.home = scratch.path().string();
    ProgramFolders folders = ResolveProgramFolders(request);
    ASSERT_TRUE(folders.ok) << folders.error;
    struct stat info {};
    ASSERT_EQ(::stat(folders.programFolder.c_str(), &info), 0);
    // Only the nine permission bits are compared, so file-type bits in st_mode do not matter; 0700
    // lets the owner alone read, write and enter.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST(ProgramFolder, seeding_copies_only_missing_files_and_never_overwrites) {
    ScratchFolder scratch;
    const fs::path shipped = scratch / "shipped data";
    ScratchFolder::write(shipped / "T2.cfg", "shipped settings");
    ScratchFolder::write(shipped / "Kmpl.txt", "shipped texts");
    ScratchFolder::write(shipped / "Opis" / "Broszura ą.pdf", "pdf");
    // CMakeLists.txt and the dot file sit in the shipped folder only to prove, below, that they
    // are not copied.
    ScratchFolder::write(shipped / "CMakeLists.txt", "build file");
    ScratchFolder::write(shipped / ".hidden", "not data");
    // Made read-only so the test can check that the copy still gets owner write permission.
    fs::permissions(shipped / "Kmpl.txt", fs::perms::owner_read | fs::perms::group_read);

    const fs::path home = scratch / "folder użytkownika";
    // An existing T2.cfg stands for the user's own file, which seeding must leave as it is.
    ScratchFolder::write(home / "T2.cfg", "the user's last design");

    FolderRequest request;
    request.explicitFolder = home;
    request.shippedData = shipped;
    ProgramFolders folders = ResolveProgramFolders(request);
    ASSERT_TRUE(folders.ok) << folders.error;

    EXPECT_EQ(ScratchFolder::read(home / "T2.cfg"), "the user's last design");
    EXPECT_EQ(ScratchFolder::read(home / "Kmpl.txt"), "shipped texts");
    EXPECT_EQ(ScratchFolder::read(home / "Opis" / "Broszura ą.pdf"), "pdf");
    EXPECT_FALSE(fs::exists(home / "CMakeLists.txt"));
    EXPECT_FALSE(fs::exists(home / ".hidden"));
    // seededFiles holds paths relative to the program folder with '/' separators. It is sorted so
    // the comparison does not depend on copy order.
    auto seeded = folders.seededFiles;
    std::sort(seeded.begin(), seeded.end());
    EXPECT_EQ(seeded, (std::vector<std::string>{"Kmpl.txt", "Opis/Broszura ą.pdf"}));
    // The copy of a read-only shipped file must be writable by its user.
    EXPECT_NE(fs::status(home / "Kmpl.txt").permissions() & fs::perms::owner_write, fs::perms::none);
    // No staging file is left behind.
    for (const auto& entry : fs::directory_iterator(home))
        EXPECT_FALSE(IsAtomicTemporaryName(entry.path().filename().string())) << entry.path();

    // A second start copies nothing and keeps the user's edits.
    ScratchFolder::write(home / "Kmpl.txt", "edited");
    ProgramFolders again = ResolveProgramFolders(request);
    ASSERT_TRUE(again.ok) << again.error;
    EXPECT_TRUE(again.seededFiles.empty());
    EXPECT_EQ(ScratchFolder::read(home / "Kmpl.txt"), "edited");
}

TEST(ProgramFolder, a_file_that_cannot_be_seeded_is_reported) {
    ScratchFolder scratch;
    const fs::path shipped = scratch / "shipped";
    ScratchFolder::write(shipped / "Kmgb.txt", "texts");
    const fs::path home = scratch / "home";
    // A folder where the file should go blocks the copy of a subfolder file.
    ScratchFolder::write(shipped / "Opis" / "a.pdf", "pdf");
    ScratchFolder::write(home / "Opis", "a file, not a folder");

    FolderRequest request;
    request.explicitFolder = home;
    request.shippedData = shipped;
    ProgramFolders folders = ResolveProgramFolders(request);
    // One failed copy makes the whole result not ok; the last check shows the other shipped files
    // are still copied.
    EXPECT_FALSE(folders.ok);
    EXPECT_EQ(
        folders.error.rfind("Nie można skopiować pliku Opis/a.pdf do folderu programu:\n" + home.string() + "\n", 0),
        0u)
        << folders.error;
    EXPECT_EQ(ScratchFolder::read(home / "Kmgb.txt"), "texts") << "the other files are still seeded";
}

TEST(ProgramFolder, shipped_data_is_found_beside_an_install_then_in_the_source_tree) {
    ScratchFolder scratch;
    const fs::path prefix = scratch / "install prefix";
    ScratchFolder::write(prefix / "share" / "ordu" / "Kmpl.txt", "x");
    // From prefix/bin/Ordu the data is looked for at prefix/share/ordu, which exists here and is
    // returned.
    EXPECT_EQ(ShippedDataFolder(prefix / "bin" / "Ordu"), prefix / "share" / "ordu");

    // No share/ordu exists beside this build-tree path, so the lookup falls back to the source
    // tree. fs::equivalent is used because the two spellings of that folder may differ.
    const fs::path fromBuildTree = ShippedDataFolder(scratch / "build" / "apps" / "Ordu");
    ASSERT_FALSE(fromBuildTree.empty());
    EXPECT_TRUE(fs::equivalent(fromBuildTree, ORDU_DATA_DIR));
}

TEST(ProgramFolder, an_entry_point_gets_a_seeded_folder_from_its_environment) {
    ScratchFolder scratch;
    // The old value is saved and put back straight after the call, so later tests in the same
    // process see the environment unchanged.
    const char* saved = std::getenv("ORDU_HOME");
    const std::optional<std::string> previous = saved ? std::optional<std::string>(saved) : std::nullopt;
    ::setenv("ORDU_HOME", scratch.path().c_str(), 1);
    // Reads the process environment itself, so the ORDU_HOME set above decides the folder.
    ProgramFolders folders = ResolveProgramFoldersForThisProcess(std::nullopt);
    if (previous) ::setenv("ORDU_HOME", previous->c_str(), 1);
    else ::unsetenv("ORDU_HOME");

    ASSERT_TRUE(folders.ok) << folders.error;
    EXPECT_EQ(folders.programFolder, scratch.path());
    // The test program runs from the build tree: the source data seeds the folder.
    EXPECT_TRUE(fs::exists(scratch / "Kmpl.txt"));
    // Baza150.dan must also be among the files seeded from the source data.
    EXPECT_TRUE(fs::exists(scratch / "Baza150.dan"));
}

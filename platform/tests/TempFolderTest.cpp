/*
 * Tests TemporaryDirectory and PrivateTempFile. The folder choice falls back to /tmp unless the
 * given value names an existing folder. A file from Create or CreateAnonymous is owner-only, can
 * be appended to, read back whole and truncated, and is removed when the object that owns it ends.
 * Failure shows as isOpen() false with a message from error().
 */
#include "platform/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "testing/ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

// Counts only the entries directly in the folder, not in subfolders; the tests use it to show
// nothing is left behind.
int EntriesIn(const fs::path& folder) {
    int n = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++n;
    return n;
}

}  // namespace

TEST(TemporaryDirectory, takes_tmpdir_only_when_it_names_a_folder) {
    ScratchFolder scratch;
    struct Row {
        const char* name;
        std::optional<std::string> tmpdir;
        fs::path expected;
    } rows[] = {
        {"unset", std::nullopt, "/tmp"},
        {"empty", std::string(), "/tmp"},
        {"missing folder", (scratch / "nowhere").string(), "/tmp"},
        {"existing folder", scratch.path().string(), scratch.path()},
    };
    // The rows are no value, an empty value, a path to a missing folder and an existing folder;
    // only the last is taken, all others give /tmp.
    for (const auto& row : rows) EXPECT_EQ(TemporaryDirectory(row.tmpdir), row.expected) << row.name;
}

TEST(PrivateTempFile, is_private_readable_and_gone_after_its_scope) {
    ScratchFolder scratch;
    fs::path name;
    {
        // The prefix starts the file's name; Create chooses the rest, which differs from file to
        // file, as the next test checks.
        PrivateTempFile file = PrivateTempFile::Create(scratch.path(), "FORT.99.");
        ASSERT_TRUE(file.isOpen()) << file.error();
        name = file.path();
        EXPECT_EQ(name.parent_path(), scratch.path());
        EXPECT_EQ(name.filename().string().rfind("FORT.99.", 0), 0u);
        struct stat info {};
        ASSERT_EQ(::stat(name.c_str(), &info), 0);
        // 0600: only the owner may read and write.
        EXPECT_EQ(info.st_mode & 0777, 0600u);

        ASSERT_TRUE(file.append("first line\r\n"));
        ASSERT_TRUE(file.append("zażółć\r\n"));
        EXPECT_EQ(file.readAll(), "first line\r\nzażółć\r\n");
        ASSERT_TRUE(file.append("more"));
        // readAll does not leave the write position where it stopped, so the later append still
        // lands at the end.
        EXPECT_EQ(file.readAll(), "first line\r\nzażółć\r\nmore") << "appending after a read goes to the end";
        ASSERT_TRUE(file.truncate());
        EXPECT_EQ(file.readAll(), "");

        // Moving hands the file over; only the new owner removes it.
        PrivateTempFile moved = std::move(file);
        // The moved-from object reports closed while the file stays; it is removed only when the
        // new owner ends at the closing brace.
        EXPECT_FALSE(file.isOpen());
        EXPECT_TRUE(fs::exists(name));
        EXPECT_EQ(moved.path(), name);
    }
    EXPECT_FALSE(fs::exists(name));
    // Zero entries shows the file was removed, not left under another name.
    EXPECT_EQ(EntriesIn(scratch.path()), 0);
}

TEST(PrivateTempFile, two_files_never_share_a_name) {
    ScratchFolder scratch;
    PrivateTempFile a = PrivateTempFile::Create(scratch.path(), "x");
    PrivateTempFile b = PrivateTempFile::Create(scratch.path(), "x");
    ASSERT_TRUE(a.isOpen() && b.isOpen());
    EXPECT_NE(a.path(), b.path());
}

TEST(PrivateTempFile, anonymous_file_leaves_no_name_in_the_folder) {
    ScratchFolder scratch;
    // An anonymous file has no name in the folder, so path() is empty and the folder stays empty,
    // while data still goes in and comes back.
    PrivateTempFile file = PrivateTempFile::CreateAnonymous(scratch.path());
    ASSERT_TRUE(file.isOpen()) << file.error();
    EXPECT_TRUE(file.path().empty());
    EXPECT_EQ(EntriesIn(scratch.path()), 0);
    ASSERT_TRUE(file.append("set aside"));
    EXPECT_EQ(file.readAll(), "set aside");
}

TEST(PrivateTempFile, a_missing_folder_is_reported) {
    ScratchFolder scratch;
    const fs::path missing = scratch / "missing";
    PrivateTempFile file = PrivateTempFile::Create(missing, "x");
    EXPECT_FALSE(file.isOpen());
    // Only the start of the message is fixed; the system's reason follows the colon.
    EXPECT_EQ(file.error().rfind("Nie można utworzyć pliku tymczasowego w folderze " + missing.string() + ": ", 0), 0u)
        << file.error();
    // Append on a file that never opened fails instead of writing anywhere.
    EXPECT_FALSE(file.append("x"));
    EXPECT_FALSE(PrivateTempFile::CreateAnonymous(missing).isOpen());
}

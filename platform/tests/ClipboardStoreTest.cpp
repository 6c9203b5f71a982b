#include "platform/ClipboardStore.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

class ClipboardStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("clipboard-store-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    static std::vector<std::uint8_t> bytes(const std::string& text) {
        return std::vector<std::uint8_t>(text.begin(), text.end());
    }
    int filesIn(const fs::path& folder) const {
        int n = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++n;
        return n;
    }

    fs::path folder_;
};

TEST_F(ClipboardStoreTest, RoundTripReplaceAndClear) {
    ClipboardStore store(folder_);
    EXPECT_FALSE(store.readMetafile().has_value()) << "a new store is empty";

    ASSERT_TRUE(store.putMetafile(bytes("a long first picture")));
    ASSERT_TRUE(store.putMetafile(bytes("second")));
    const auto held = store.readMetafile();
    ASSERT_TRUE(held.has_value());
    EXPECT_EQ(*held, bytes("second")) << "the new picture replaces the old one whole";
    // The temporary file was renamed onto the store: nothing else is left.
    EXPECT_EQ(filesIn(folder_), 1);

    EXPECT_TRUE(store.clear());
    EXPECT_FALSE(store.readMetafile().has_value());
    EXPECT_TRUE(store.clear()) << "clearing an empty store succeeds";
}

TEST_F(ClipboardStoreTest, SurvivesTheWriterAndIsSeenByAnotherInstance) {
    { ClipboardStore(folder_).putMetafile(bytes("EMF\x01\x02")); }
    const auto held = ClipboardStore(folder_).readMetafile();
    ASSERT_TRUE(held.has_value());
    EXPECT_EQ(*held, bytes("EMF\x01\x02"));
}

TEST_F(ClipboardStoreTest, FailedWriteIsReportedAndLeavesNoTemporaryFile) {
    ClipboardStore store(folder_);
    ASSERT_TRUE(store.putMetafile(bytes("old")));
    // The store's file replaced by a non-empty folder: the rename cannot succeed.
    fs::remove(store.filePath());
    fs::create_directories(store.filePath() / "blocker");
    EXPECT_FALSE(store.putMetafile(bytes("new")));
    EXPECT_EQ(filesIn(folder_), 1) << "the temporary file is removed after a failure";

    ClipboardStore missing(folder_ / "does-not-exist");
    EXPECT_FALSE(missing.putMetafile(bytes("x")));
}

TEST_F(ClipboardStoreTest, UserStoreUsesRuntimeFolderOrPrivateTempFolder) {
    const char* oldRuntime = std::getenv("XDG_RUNTIME_DIR");
    const std::string savedRuntime = oldRuntime ? oldRuntime : "";

    ::setenv("XDG_RUNTIME_DIR", folder_.c_str(), 1);
    auto store = ClipboardStore::forCurrentUser();
    ASSERT_TRUE(store.has_value());
    EXPECT_EQ(store->filePath().parent_path(), folder_);

    ::setenv("XDG_RUNTIME_DIR", (folder_ / "missing").c_str(), 1);
    ::setenv("TMPDIR", folder_.c_str(), 1);
    store = ClipboardStore::forCurrentUser();
    ASSERT_TRUE(store.has_value());
    const fs::path privateFolder = store->filePath().parent_path();
    EXPECT_EQ(privateFolder.parent_path(), folder_);
    EXPECT_EQ(fs::status(privateFolder).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_TRUE(store->putMetafile(bytes("p")));

    // A folder of that name open to others is refused rather than used.
    fs::permissions(privateFolder, fs::perms::all, fs::perm_options::replace);
    EXPECT_FALSE(ClipboardStore::forCurrentUser().has_value());

    ::unsetenv("TMPDIR");
    if (oldRuntime) ::setenv("XDG_RUNTIME_DIR", savedRuntime.c_str(), 1);
    else ::unsetenv("XDG_RUNTIME_DIR");
}

}  // namespace

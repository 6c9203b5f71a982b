#include "platform/FolderLock.h"

#include <gtest/gtest.h>

#include <optional>

#include "testing/ScratchFolder.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

TEST(FolderLock, a_second_holder_waits_then_is_refused_naming_the_folder) {
    ScratchFolder scratch;
    std::optional<FolderLock> first = FolderLock::Acquire(scratch.path(), 0ms);
    ASSERT_TRUE(first->held()) << first->error();
    const FolderLock second = FolderLock::Acquire(scratch.path(), 150ms);
    EXPECT_FALSE(second.held());
    EXPECT_EQ(second.error(), "Folder programu jest używany przez inny proces Ordu: " + scratch.path().string());
    first.reset();
    EXPECT_TRUE(FolderLock::Acquire(scratch.path(), 0ms).held());
}

TEST(FolderLock, a_link_planted_as_the_lock_file_is_not_followed) {
    ScratchFolder scratch;
    const fs::path elsewhere = scratch / "elsewhere";
    fs::create_symlink(elsewhere, scratch / FolderLock::kLockFileName);
    const FolderLock lock = FolderLock::Acquire(scratch.path(), 0ms);
    EXPECT_FALSE(lock.held());
    EXPECT_EQ(lock.error().rfind("Nie można zablokować folderu programu " + scratch.path().string() + ": ", 0), 0u)
        << lock.error();
    EXPECT_FALSE(fs::exists(elsewhere));
}

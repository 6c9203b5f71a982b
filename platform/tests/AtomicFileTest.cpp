#include "platform/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <string>
#include <vector>

#include "platform/TextFile.h"
#include "testing/ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> Temporaries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (IsAtomicTemporaryName(entry.path().filename().string())) names.push_back(entry.path().filename());
    return names;
}

// Writes may stop short: the process may write at most `bytes` into a file
// (a full disk, as seen by the writer); restored when the scope ends.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

}  // namespace

// Every writer of the programs goes through these two.
TEST(AtomicFile, a_link_planted_under_the_name_is_replaced_not_followed) {
    ScratchFolder scratch;
    const fs::path victim = scratch / "victim.txt";
    ScratchFolder::write(victim, "precious");
    const struct {
        const char* name;
        bool (*write)(const fs::path&);
    } writers[] = {
        {"bytes", [](const fs::path& f) { return WriteFileAtomic(f, "new").ok; }},
        {"cp1250_lines", [](const fs::path& f) { return WriteCp1250LinesAtomic(f, {"new"}).ok; }},
    };
    for (const auto& w : writers) {
        const fs::path link = scratch / (std::string("Kmrob2_") + w.name + ".bmp");
        fs::create_symlink(victim, link);
        ASSERT_TRUE(w.write(link)) << w.name;
        EXPECT_FALSE(fs::is_symlink(link)) << w.name;
        EXPECT_EQ(ScratchFolder::read(victim), "precious") << w.name;
    }
    EXPECT_TRUE(Temporaries(scratch.path()).empty());
}

TEST(AtomicFile, a_write_cut_short_leaves_the_old_file_and_no_temporary) {
    ScratchFolder scratch;
    const fs::path file = scratch / "KmE.wyd";
    ScratchFolder::write(file, "old report");
    AtomicWriteResult result;
    {
        FileSizeLimit limit(4096);
        result = WriteFileAtomic(file, std::string(100000, 'x'));
    }
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error.rfind("Błąd zapisu pliku „" + file.string() + "”: ", 0), 0u) << result.error;
    EXPECT_EQ(ScratchFolder::read(file), "old report");
    EXPECT_TRUE(Temporaries(scratch.path()).empty());
}

TEST(AtomicFile, failures_name_the_file_and_the_reason) {
    ScratchFolder scratch;
    const fs::path missing = scratch / "brak" / "W_X.TXT";
    const AtomicWriteResult result = WriteFileAtomic(missing, "x");
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error,
              "Nie można utworzyć pliku tymczasowego dla „" + missing.string() + "”: nie ma takiego pliku lub folderu");
}

TEST(AtomicFile, temporaries_are_unpredictable_exclusive_and_gone_after_commit) {
    ScratchFolder scratch;
    const fs::path file = scratch / "wyniki.json";
    AtomicFileWrite first = AtomicFileWrite::Begin(file);
    AtomicFileWrite second = AtomicFileWrite::Begin(file);
    ASSERT_TRUE(first.ok() && second.ok());
    EXPECT_NE(first.temporaryPath(), second.temporaryPath());
    EXPECT_TRUE(IsAtomicTemporaryName(first.temporaryPath().filename().string()));
    EXPECT_EQ(Temporaries(scratch.path()).size(), 2u);
    ASSERT_TRUE(first.write("{}") && first.commit());
    second.abandon();
    EXPECT_EQ(ScratchFolder::read(file), "{}");
    EXPECT_TRUE(Temporaries(scratch.path()).empty());
}

TEST(AtomicFile, only_our_own_stale_temporaries_are_removed) {
    ScratchFolder scratch;
    const char* ours[] = {"Km.cfg.ordu-tmp-a1B2c3", "$a1.emf.ordu-tmp-ZZZZZZ"};
    const char* others[] = {"Km.cfg", "Km.cfg.tmp", "Km.cfg.ordu-tmp-abc", "Km.cfg.ordu-tmp-abcdefg",
                            ".ordu-tmp-abcdef"};
    for (const char* name : ours) ScratchFolder::write(scratch / name, "x");
    for (const char* name : others) ScratchFolder::write(scratch / name, "x");
    fs::create_symlink(scratch / "Km.cfg", scratch / "T2.cfg.ordu-tmp-qwerty");
    EXPECT_EQ(RemoveStaleTemporaries(scratch.path()), 2);
    for (const char* name : ours) EXPECT_FALSE(fs::exists(scratch / name)) << name;
    for (const char* name : others) EXPECT_TRUE(fs::exists(scratch / name)) << name;
    EXPECT_TRUE(fs::is_symlink(scratch / "T2.cfg.ordu-tmp-qwerty"));
}

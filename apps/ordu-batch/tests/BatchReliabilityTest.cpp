// ordu-batch under bad files, shared folders and planted links: every run
// ends, says what went wrong, and never writes where it was not asked to.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "BatchTesting.h"
#include "input/DesignInput.h"
#include "input/SteelTable.h"
#include "platform/FolderLock.h"
#include "testing/TemporaryFolder.h"

using namespace batchtest;

namespace {

const fs::path kBitmapFixtures(ORDU_BITMAP_FIXTURES);

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::vector<std::string> PdfRun(const ProgramFolder& folder, const fs::path& pdf) {
    return {"--folder", folder.path().string(), "--pdf", pdf.string()};
}

int CountOf(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

}  // namespace

// A link named like an output file must not make the run write through it:
// the file the link points at keeps its bytes, the link is replaced.
TEST(ordu_batch_reliability, planted_links_are_replaced_never_followed) {
    ProgramFolder folder;
    TemporaryFolder outside;
    const fs::path victim = outside.path() / "victim";
    std::ofstream(victim, std::ios::binary) << "precious";
    const char* outputs[] = {"Kmrob2.bmp", "Schukr.bmp", "OrduSily1.bmp", "Kmrysrob.bmp", "Wyniki.txt",
                             "KmE.wyd",    "KmE1.wyd",   "W_KK.txt",      "W_X.TXT",      "$a1.emf"};
    for (const char* name : outputs) fs::create_symlink(victim, folder.path() / name);
    fs::create_symlink(victim, folder.path() / "r.pdf");
    std::vector<std::string> arguments = PdfRun(folder, folder.path() / "r.pdf");
    arguments.push_back("--emf");
    arguments.insert(arguments.end(), {"--json", (folder.path() / "r.json").string()});
    fs::create_symlink(victim, folder.path() / "r.json");

    const BatchRun run = RunBatch(folder, arguments);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(ReadBytes(victim), "precious");
    for (const char* name : outputs) EXPECT_FALSE(fs::is_symlink(folder.path() / name)) << name;
    EXPECT_EQ(ReadBytes(folder.path() / "r.pdf").substr(0, 4), "%PDF");
}

// Image editors write bitmaps with the V5 header; such a logo is printed. A
// logo that is no bitmap at all is skipped with one notice naming it, and the
// run still ends with its report.
TEST(ordu_batch_reliability, a_logo_from_an_image_editor_is_printed_and_a_bad_one_named) {
    ProgramFolder folder;
    const fs::path pdf = folder.path() / "r.pdf";
    fs::copy_file(kBitmapFixtures / "logo.png", folder.path() / "Kmlogo.bmp", fs::copy_options::overwrite_existing);
    const BatchRun png = RunBatch(folder, PdfRun(folder, pdf));
    EXPECT_EQ(png.exitCode, 0) << png.err;
    EXPECT_EQ(CountOf(png.err, "Kmlogo.bmp"), 1) << png.err;
    const int withoutLogo = CountOf(ReadBytes(pdf), "/Subtype /Image");

    fs::copy_file(kBitmapFixtures / "logo_v5.bmp", folder.path() / "Kmlogo.bmp", fs::copy_options::overwrite_existing);
    const BatchRun v5 = RunBatch(folder, PdfRun(folder, pdf));
    EXPECT_EQ(v5.exitCode, 0) << v5.err;
    EXPECT_EQ(v5.err, "");
    EXPECT_GT(CountOf(ReadBytes(pdf), "/Subtype /Image"), withoutLogo);
}

// The folder's fixed file names are shared: a second run waits for the first
// and, when it does not finish in time, stops without touching the folder.
TEST(ordu_batch_reliability, a_folder_in_use_makes_the_second_run_wait_or_stop) {
    ProgramFolder folder;
    std::optional<FolderLock> held = FolderLock::Acquire(folder.path(), std::chrono::milliseconds(0));
    ASSERT_TRUE(held->held());
    const BatchRun refused = RunBatch(folder, {"--folder", folder.path().string()});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_TRUE(Contains(refused.err, "Folder programu jest używany przez inny proces Ordu: " + folder.path().string()))
        << refused.err;
    EXPECT_FALSE(fs::exists(folder.path() / "Wyniki.txt"));

    std::thread release([&held] {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        held.reset();
    });
    const BatchRun waited = RunBatch(folder, {"--folder", folder.path().string()});
    release.join();
    EXPECT_EQ(waited.exitCode, 0) << waited.err;
}

// Absurd strengths in the user steel file would make every ratio vanish and
// the purlin "pass": the run stops, naming the file and the line.
TEST(ordu_batch_reliability, an_absurd_user_steel_is_refused_naming_the_file_and_line) {
    ProgramFolder folder;
    folder.changeDesign([](DesignInput& d) { d.steelGrade = UserSteelGrade; });
    std::ofstream(folder.path() / "Istal.txt", std::ios::binary)
        << "Stal\r\n200000000000000000000000000000000000000\r\n300000000000000000000000000000000000000\r\n";
    const BatchRun run = RunBatch(folder, {"--folder", folder.path().string()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(Contains(run.err, "Istal.txt” jest uszkodzony: w wierszu 2 fyb spoza zakresu")) << run.err;
    EXPECT_FALSE(fs::exists(folder.path() / "Wyniki.txt"));
}

// A report without its descriptive texts is no report: none is written and
// the exit code says so.
TEST(ordu_batch_reliability, no_report_without_its_texts) {
    ProgramFolder folder;
    std::ofstream(folder.path() / "Kmpl.txt", std::ios::binary | std::ios::trunc) << "Tytuł\r\n";
    const fs::path pdf = folder.path() / "r.pdf";
    const BatchRun run = RunBatch(folder, PdfRun(folder, pdf));
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(Contains(run.err, "Raport nie może powstać: nie wczytano tekstów raportu")) << run.err;
    EXPECT_FALSE(fs::exists(pdf));
}

// A line break in the folder's name would split the job file; the folder is
// refused by name before anything is written into it.
TEST(ordu_batch_reliability, a_folder_name_with_a_line_break_is_refused) {
    TemporaryFolder parent;
    const fs::path folder = parent.path() / "dwa\nwiersze";
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(kData)) fs::copy(entry.path(), folder / entry.path().filename());
    ProgramFolder scratch;
    const BatchRun run = RunBatch(scratch, {"--folder", folder.string()});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(Contains(run.err, "zawiera znak sterujący")) << run.err;
    EXPECT_TRUE(Contains(run.err, (parent.path() / "dwa?wiersze").string())) << run.err;
    EXPECT_FALSE(fs::exists(folder / "Wyniki.txt"));
}

// Runs leave nothing in the temporary folder.
TEST(ordu_batch_reliability, a_run_leaves_nothing_in_the_temporary_folder) {
    ProgramFolder folder;
    TemporaryFolder temporary;
    const char* saved = std::getenv("TMPDIR");
    const std::string previous = saved ? saved : "";
    setenv("TMPDIR", temporary.path().c_str(), 1);
    const BatchRun run = RunBatch(folder, PdfRun(folder, folder.path() / "r.pdf"));
    if (saved) setenv("TMPDIR", previous.c_str(), 1);
    else unsetenv("TMPDIR");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> left;
    for (const auto& entry : fs::recursive_directory_iterator(temporary.path()))
        if (!entry.is_directory()) left.push_back(entry.path().string());
    EXPECT_TRUE(left.empty()) << left.front();
}

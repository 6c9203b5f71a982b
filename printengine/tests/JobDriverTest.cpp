#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "pageformat/PrintResultFile.h"
#include "printengine/JobDriver.h"
#include "testing/RecordingTestDevice.h"

using namespace folior;
using namespace folior::testing;
namespace fs = std::filesystem;

namespace {

const char* const kBody = "3,20.,20.,1,1.6,3.5,1.,0.,0,0,0,400,5\r\nTekst\r\n10\r\n3,20.,40.,1\r\nDalej\r\n";

class JobDriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() /
                ("folior_job_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root_);
        work_ = root_ / "work";
        program_ = root_ / "program";
        fs::create_directories(work_);
        fs::create_directories(program_);
        env_.workingFolder = work_;
        env_.tempFolder = root_;
    }
    void TearDown() override { fs::remove_all(root_); }

    static void write(const fs::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // A job file in the program folder naming the page descriptions there.
    std::string jobFile(const std::string& firstLine, bool withTemplate = true) {
        write(program_ / "KmE.wyd", kBody);
        write(program_ / "KmE1.wyd", "3,20.,10.,1,1.6,3.5,1.,0.,0,0,0,400,5\r\nSzablon\r\n");
        std::string job = firstLine + "\r\n" + (program_ / "KmE.wyd").string() + "\r\n";
        if (withTemplate) job += (program_ / "KmE1.wyd").string() + "\r\n";
        write(program_ / "W_KK.txt", job);
        return (program_ / "W_KK.txt").string();
    }
    std::optional<pageformat::PrintResult> resultIn(const fs::path& folder) {
        return pageformat::readPrintResultFile(folder / "W_X.TXT");
    }

    fs::path root_, work_, program_;
    JobEnvironment env_;
    RecordingDeviceFactory factory_;
};

TEST_F(JobDriverTest, no_job_file_anywhere_gives_minus_11_in_the_working_folder) {
    const auto outcome = runJob(env_, factory_);
    EXPECT_EQ(outcome.resultCode, -11);
    EXPECT_EQ(resultIn(work_), (pageformat::PrintResult{-11, 1}));
    EXPECT_EQ(read(work_ / "W_X.TXT"), "         -11           1\r\n");
    EXPECT_TRUE(factory_.requests.empty());
}

TEST_F(JobDriverTest, missing_argument_file_falls_back_to_the_working_folder_job) {
    jobFile("-1, 0.9, 0.4, 0.5,1");
    fs::copy_file(program_ / "W_KK.txt", work_ / "W_KK.txt");
    env_.argument = (program_ / "nie_ma.txt").string();
    const auto outcome = runJob(env_, factory_);
    ASSERT_EQ(factory_.requests.size(), 1u);
    EXPECT_EQ(outcome.resultCode, 1);
    EXPECT_TRUE(outcome.interpreterRan);
    EXPECT_EQ(resultIn(work_), (pageformat::PrintResult{1, 1}));
}

struct FailingJobCase {
    const char* name;
    std::string jobBytes;  // "@" stands for the program folder
    int code;
};

class FailingJobs : public JobDriverTest, public ::testing::WithParamInterface<FailingJobCase> {};

TEST_P(FailingJobs, write_their_code_into_the_job_files_folder) {
    std::string bytes = GetParam().jobBytes;
    for (std::size_t at; (at = bytes.find('@')) != std::string::npos;) bytes.replace(at, 1, program_.string());
    write(program_ / "W_KK.txt", bytes);
    env_.argument = (program_ / "W_KK.txt").string();
    const auto outcome = runJob(env_, factory_);
    EXPECT_EQ(outcome.resultCode, GetParam().code);
    EXPECT_FALSE(outcome.interpreterRan);
    EXPECT_TRUE(factory_.requests.empty());
    EXPECT_EQ(resultIn(program_)->code, GetParam().code);
    EXPECT_FALSE(fs::exists(work_ / "W_X.TXT"));
}

INSTANTIATE_TEST_SUITE_P(job_driver, FailingJobs,
                         ::testing::Values(FailingJobCase{"only_one_line", "3, 0.9, 0.4, 0.5,1\r\n", -12},
                                           FailingJobCase{"mode_does_not_read", "abc\r\n@/KmE.wyd\r\n", -12},
                                           FailingJobCase{"empty_file", "", -12},
                                           FailingJobCase{"first_file_missing", "3, 0.9, 0.4, 0.5,1\r\n@/brak.wyd\r\n",
                                                          -13}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(JobDriverTest, missing_template_runs_without_it) {
    jobFile("1, 0.9, 0.4, 0.5,1");
    fs::remove(program_ / "KmE1.wyd");
    env_.argument = (program_ / "W_KK.txt").string();
    const auto outcome = runJob(env_, factory_);
    EXPECT_EQ(outcome.resultCode, 1);
    const auto* device = factory_.lastDevice();
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->texts().size(), 2u);  // no "Szablon" on page 2
    EXPECT_EQ(device->pages, 2);
}

TEST_F(JobDriverTest, save_dialog_cancelled_draws_nothing) {
    env_.argument = jobFile("2, 0.9, 0.4, 0.5,1");
    const auto outcome = runJob(env_, factory_);
    EXPECT_EQ(outcome.resultCode, 0);
    EXPECT_TRUE(factory_.requests.empty());
    ASSERT_EQ(factory_.saveSuggestions.size(), 1u);
    EXPECT_EQ(factory_.saveSuggestions[0], (program_ / "$a1.emf").string());
    EXPECT_EQ(resultIn(program_), (pageformat::PrintResult{0, 1}));
}

TEST_F(JobDriverTest, save_dialog_answer_names_the_metafiles) {
    env_.argument = jobFile("2, 0.9, 0.4, 0.5,1");
    factory_.saveAnswers.push_back((root_ / "rep.emf").string());
    const auto outcome = runJob(env_, factory_);
    ASSERT_EQ(factory_.requests.size(), 1u);
    EXPECT_EQ(factory_.requests[0].kind, OutputKind::MetafileFiles);
    EXPECT_EQ(factory_.requests[0].outputName, (root_ / "rep.emf").string());
    EXPECT_EQ(outcome.resultCode, 1);
    EXPECT_EQ(resultIn(work_), (pageformat::PrintResult{1, 1}));
}

// The caller that chose the name already (the results window's own dialog)
// gets no second dialog.
TEST_F(JobDriverTest, metafile_name_given_by_the_caller_asks_nothing) {
    env_.argument = jobFile("2, 0.9, 0.4, 0.5,1");
    env_.metafileFile = root_ / "wybrany.emf";
    const auto outcome = runJob(env_, factory_);
    EXPECT_TRUE(factory_.saveSuggestions.empty());
    ASSERT_EQ(factory_.requests.size(), 1u);
    EXPECT_EQ(factory_.requests[0].kind, OutputKind::MetafileFiles);
    EXPECT_EQ(factory_.requests[0].outputName, (root_ / "wybrany.emf").string());
    EXPECT_EQ(outcome.resultCode, 1);
}

TEST_F(JobDriverTest, mode_digit_alone_saves_metafiles_after_the_dialog) {
    env_.argument = jobFile("2");
    factory_.saveAnswers.push_back((root_ / "rap.emf").string());
    runJob(env_, factory_);
    ASSERT_EQ(factory_.requests.size(), 1u);
    EXPECT_EQ(factory_.requests[0].kind, OutputKind::MetafileFiles);
    EXPECT_EQ(factory_.saveSuggestions.size(), 1u);
    EXPECT_EQ(resultIn(work_), (pageformat::PrintResult{1, 1}));
}

TEST_F(JobDriverTest, metafiles_without_argument_go_to_the_working_folder) {
    jobFile("-2, 0.9, 0.4, 0.5,1");
    fs::copy_file(program_ / "W_KK.txt", work_ / "W_KK.TXT");
    runJob(env_, factory_);
    ASSERT_EQ(factory_.requests.size(), 1u);
    EXPECT_EQ(factory_.requests[0].outputName, (work_ / "$a1.emf").string());
    EXPECT_EQ(resultIn(work_), (pageformat::PrintResult{1, 1}));
}

// Without a display nobody can answer a dialog: the job ends with a result
// code instead of waiting for ever, and no device is made.
TEST_F(JobDriverTest, jobs_needing_a_dialog_end_with_a_code_when_none_can_be_shown) {
    const struct {
        const char* firstLine;
        int code;
    } cases[] = {{"1, 0.9, 0.4, 0.5,1", -2}, {"2, 0.9, 0.4, 0.5,1", -2}, {"x, 0.9, 0.4, 0.5,1", -12}};
    factory_.dialogs = false;
    for (const auto& c : cases) {
        env_.argument = jobFile(c.firstLine);
        EXPECT_EQ(runJob(env_, factory_).resultCode, c.code) << c.firstLine;
        EXPECT_EQ(resultIn(program_), (pageformat::PrintResult{c.code, 1})) << c.firstLine;
    }
    EXPECT_TRUE(factory_.requests.empty());
    EXPECT_TRUE(factory_.saveSuggestions.empty());
    env_.argument = jobFile("-1, 0.9, 0.4, 0.5,1");
    EXPECT_EQ(runJob(env_, factory_).resultCode, 1);
}

struct ModeCase {
    const char* name;
    std::string firstLine;
    OutputKind kind;
    bool noDialog;
    int orientation;
    int initialX;  // pixels on the 600 dpi recording device
};

class JobModes : public JobDriverTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(JobModes, choose_the_output) {
    const auto& c = GetParam();
    env_.argument = jobFile(c.firstLine);
    const auto outcome = runJob(env_, factory_);
    ASSERT_EQ(factory_.requests.size(), 1u);
    const OutputRequest& r = factory_.requests[0];
    EXPECT_EQ(r.kind, c.kind);
    EXPECT_EQ(r.noDialog, c.noDialog);
    EXPECT_EQ(r.orientation, c.orientation);
    EXPECT_EQ(r.duplexMode, -1);
    if (c.kind == OutputKind::Printer) {
        EXPECT_EQ(r.documentName, "KmE.wyd");
    }
    if (c.kind == OutputKind::MetafileFiles) {
        EXPECT_EQ(r.outputName, (program_ / "$a1.emf").string());
    }
    // The preview draws 20 % larger than life on its reference surface.
    const float scale = c.kind == OutputKind::Clipboard ? 4960.f / 210.f * 1.2f : 600.f / 25.4f;
    if (c.kind == OutputKind::Clipboard) {
        EXPECT_EQ(r.outputName, " ");
    }
    EXPECT_EQ(factory_.lastDevice()->texts().at(0)->from.x, c.initialX + static_cast<int>(20.f * scale));
    EXPECT_TRUE(fs::exists(work_ / "W_X.TXT"));
    EXPECT_EQ(outcome.resultCode, 1);
}

INSTANTIATE_TEST_SUITE_P(
    job_driver, JobModes,
    ::testing::Values(
        ModeCase{"preview_ignores_margins", "3, 0.9, 0.4, 0.5,1", OutputKind::Clipboard, false, 1, 0},
        ModeCase{"preview_negative", "-3, 0.9, 0.4, 0.5,1", OutputKind::Clipboard, false, 1, 0},
        ModeCase{"metafiles_without_dialog", "-2, 0.9, 0.4, 0.5,1", OutputKind::MetafileFiles, false, 1, 0},
        ModeCase{"printer_with_dialog", "1, 0.9, 0.4, 0.5,1", OutputKind::Printer, false, 1, 540},
        ModeCase{"default_printer", "-1, 0.9, 0.4, 0.5,1", OutputKind::Printer, true, 1, 540},
        ModeCase{"default_printer_landscape", "0,1.,0.5,0.5,1,,1", OutputKind::Printer, true, 2, 600},
        ModeCase{"negative_margin_leaves_half_an_inch", "5,-1,0.5,0.5,1", OutputKind::Printer, false, 1, 300}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(JobDriverTest, pdf_option_renders_the_printer_path) {
    env_.argument = jobFile("3, 0.9, 0.4, 0.5,1");
    env_.pdfFile = root_ / "raport.pdf";
    runJob(env_, factory_);
    ASSERT_EQ(factory_.requests.size(), 1u);
    EXPECT_EQ(factory_.requests[0].kind, OutputKind::Pdf);
    EXPECT_EQ(factory_.requests[0].outputName, (root_ / "raport.pdf").string());
    // The printer path keeps the job's margins and pages.
    EXPECT_EQ(factory_.lastDevice()->pages, 2);
}

TEST_F(JobDriverTest, page_counter_comes_back_in_the_result_file) {
    write(program_ / "KmE.wyd", "13,145.,13.,1,1.6,3.5,1.,0.,0,0,0,400,5\r\nstr. 1\r\n10\r\n");
    write(program_ / "KmE1.wyd", "13,145.,13.,1,1.6,3.5,1.,0.,0,0,0,400,5\r\nstr. 1\r\n");
    write(program_ / "W_KK.txt", "-1, 0.9, 0.4, 0.5,4\r\n" + (program_ / "KmE.wyd").string() + "\r\n" +
                                     (program_ / "KmE1.wyd").string() + "\r\n");
    env_.argument = (program_ / "W_KK.txt").string();
    runJob(env_, factory_);
    EXPECT_EQ(resultIn(work_), (pageformat::PrintResult{1, 6}));
    const auto texts = factory_.lastDevice()->texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->text, "str. 4");
    EXPECT_EQ(texts[1]->text, "str. 5");
}

TEST_F(JobDriverTest, trace_only_when_fort91_exists) {
    write(program_ / "W_KK.txt", "3, 0.9, 0.4, 0.5,1\r\n" + (program_ / "brak.wyd").string() + "\r\n");
    env_.argument = (program_ / "W_KK.txt").string();
    runJob(env_, factory_);
    EXPECT_FALSE(fs::exists(work_ / "fort.91"));
    write(work_ / "fort.91", "stary slad");
    runJob(env_, factory_);
    const std::string trace = read(work_ / "fort.91");
    EXPECT_NE(trace.find("blad otwarcia pliku danych: " + (program_ / "brak.wyd").string() + "\r\n"),
              std::string::npos);
    EXPECT_EQ(trace.find("stary slad"), std::string::npos);
}

TEST_F(JobDriverTest, job_file_named_in_lower_case_is_found_without_argument) {
    jobFile("-1, 0.9, 0.4, 0.5,1");
    fs::copy_file(program_ / "W_KK.txt", work_ / "W_KK.txt");
    const auto outcome = runJob(env_, factory_);
    EXPECT_EQ(outcome.resultCode, 1);
    write(work_ / "fort.91", "");
    runJob(env_, factory_);
    EXPECT_NE(read(work_ / "fort.91").find("W_KK.TXT otwarto w biezacym katalogu"), std::string::npos);
}

}  // namespace

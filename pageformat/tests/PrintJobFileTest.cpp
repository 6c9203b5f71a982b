#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "pageformat/PrintJobFile.h"
#include "pageformat/PrintResultFile.h"

using namespace pageformat;

namespace {

constexpr float kTolerance = 1e-6f;

struct FirstLineCase {
    const char* name;
    std::string line;
    JobParameters expected;
};

class FirstLineTable : public ::testing::TestWithParam<FirstLineCase> {};

TEST_P(FirstLineTable, reads_the_parameters) {
    const auto& c = GetParam();
    const auto p = parseJobFirstLine(c.line);
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->kod, c.expected.kod);
    EXPECT_NEAR(p->marH, c.expected.marH, kTolerance);
    EXPECT_NEAR(p->marHr, c.expected.marHr, kTolerance);
    EXPECT_NEAR(p->marV, c.expected.marV, kTolerance);
    EXPECT_EQ(p->nrS, c.expected.nrS);
    EXPECT_EQ(p->jC, c.expected.jC);
    EXPECT_EQ(p->jP, c.expected.jP);
}

INSTANTIATE_TEST_SUITE_P(
    job_first_line, FirstLineTable,
    ::testing::Values(
        FirstLineCase{"writer_preview", "3, 0.9, 0.4, 0.5,1", {3, 0.9f, 0.4f, 0.5f, 1, -2, 0}},
        FirstLineCase{"writer_print_page_7", "-1, 0.9, 0.4, 0.5,7", {-1, 0.9f, 0.4f, 0.5f, 7, -2, 0}},
        FirstLineCase{"comma_all_fields", "1,1.2,0.3,0.8,4,90,1", {1, 1.2f, 0.3f, 0.8f, 4, 90, 1}},
        FirstLineCase{"comma_unreadable_fields_take_defaults", "2,abc,,0.7,-1,zz,q", {2, 1.0f, 0.5f, 0.7f, -1, -2, 0}},
        FirstLineCase{"comma_short_line", "2,", {2, 1.0f, 0.5f, 1.0f, 1, -2, 0}},
        FirstLineCase{"blank_only_mode", "2", {2, 1.0f, 0.5f, 1.0f, 1, -2, 0}},
        FirstLineCase{"blank_seven_values", "1 1.2 0.3 0.8 4 90 1", {1, 1.2f, 0.3f, 0.8f, 4, 90, 1}},
        FirstLineCase{"blank_five_values_get_supplied_ones", "3 0.9 0.4 0.5 6", {3, 0.9f, 0.4f, 0.5f, 6, -1, -2}},
        FirstLineCase{"blank_negative_counter_becomes_one", "1 1.2 0.3 0.8 -4 90 1", {1, 1.2f, 0.3f, 0.8f, 1, 90, 1}},
        FirstLineCase{
            "blank_unreadable_value_defaults_all_but_mode", "-2 1.2 x 0.8 4 90 1", {-2, 1.0f, 0.5f, 1.0f, 1, -2, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// A mode taken by default would open a print dialog nobody asked for.
TEST(job_first_line, mode_that_does_not_read_fails_in_either_form) {
    for (const char* line : {"", "abc 1 2", "3.5 1 2", "x,abc,,0.7,-1,zz,q", ", 0.9, 0.4, 0.5,1", "3.5,0.9"})
        EXPECT_FALSE(parseJobFirstLine(line).has_value()) << line;
}

TEST(job_first_line, writer_form_is_exact) {
    EXPECT_EQ(formatJobFirstLine(3, 1), "3, 0.9, 0.4, 0.5,1");
    EXPECT_EQ(formatJobFirstLine(-1, 12), "-1, 0.9, 0.4, 0.5,12");
}

class JobFileOnDisk : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("pageformat_job_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    void writeRaw(const std::string& name, const std::string& bytes) {
        std::ofstream(folder_ / name, std::ios::binary) << bytes;
    }
    std::filesystem::path folder_;
};

TEST_F(JobFileOnDisk, reads_lines_and_paths) {
    // A long path and a Polish folder name in code page 1250 ("Żółw").
    const std::string longPath = "/" + std::string(120, 'a') + "/KmE.wyd";
    writeRaw("W_KK.txt", "-1, 0.9, 0.4, 0.5,3\r\n" + longPath + "   \r\n/x/\xAF\xF3\xB3w/KmE1.wyd\r\n");
    const auto read = readPrintJobFile(folder_ / "W_KK.txt");
    ASSERT_EQ(read.status, 0);
    EXPECT_EQ(read.job.parameters.kod, -1);
    EXPECT_EQ(read.job.parameters.nrS, 3);
    EXPECT_EQ(read.job.firstFile, longPath);
    ASSERT_TRUE(read.job.templateFile);
    EXPECT_EQ(*read.job.templateFile, "/x/Żółw/KmE1.wyd");
}

TEST_F(JobFileOnDisk, failures_give_their_result_codes) {
    EXPECT_EQ(readPrintJobFile(folder_ / "missing.txt").status, kJobFileNotOpened);
    EXPECT_EQ(readPrintJobFile(folder_).status, kJobFileNotOpened);
    writeRaw("one.txt", "3, 0.9, 0.4, 0.5,1\r\n");
    EXPECT_EQ(readPrintJobFile(folder_ / "one.txt").status, kJobFileNotRead);
    writeRaw("badmode.txt", "abc\r\n/x/KmE.wyd\r\n");
    EXPECT_EQ(readPrintJobFile(folder_ / "badmode.txt").status, kJobFileNotRead);
}

TEST_F(JobFileOnDisk, writer_round_trip) {
    ASSERT_TRUE(writePrintJobFile(folder_ / "W_KK.txt", 2, 1, "/p/KmE.wyd", std::string("/p/KmE1.wyd")));
    std::ifstream in(folder_ / "W_KK.txt", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, "2, 0.9, 0.4, 0.5,1\r\n/p/KmE.wyd\r\n/p/KmE1.wyd\r\n");
}

TEST_F(JobFileOnDisk, result_file_has_two_twelve_column_integers) {
    EXPECT_EQ(formatPrintResultLine({-11, 1}), "         -11           1");
    ASSERT_TRUE(writePrintResultFile(folder_ / "W_X.TXT", {5, 12}));
    EXPECT_EQ(readPrintResultFile(folder_ / "W_X.TXT"), (PrintResult{5, 12}));
    ASSERT_TRUE(writePrintResultFile(folder_ / "W_X.TXT", {-13, 1}));
    EXPECT_EQ(readPrintResultFile(folder_ / "W_X.TXT"), (PrintResult{-13, 1}));
}

}  // namespace

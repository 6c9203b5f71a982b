#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "printengine/Bitmap.h"
#include "printengine/tests/InterpreterHarness.h"

using namespace folior;
using namespace folior::testing;

namespace {

void put32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

void put16(std::vector<std::uint8_t>& b, std::size_t at, std::uint16_t v) {
    b[at] = static_cast<std::uint8_t>(v);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

// An uncompressed BMP: 24 bits, or 8 bits with a colour table of 256 entries.
std::vector<std::uint8_t> makeBmp(int width, int height, int bitCount = 24) {
    const std::uint32_t colours = bitCount <= 8 ? 1u << bitCount : 0u;
    const std::uint32_t stride =
        (static_cast<std::uint32_t>(width) * static_cast<std::uint32_t>(bitCount) + 31) / 32 * 4;
    const std::uint32_t offset = 54 + 4 * colours;
    std::vector<std::uint8_t> b(offset + stride * static_cast<std::uint32_t>(std::abs(height)), 0x80);
    b[0] = 'B';
    b[1] = 'M';
    put32(b, 2, static_cast<std::uint32_t>(b.size()));
    put32(b, 6, 0);
    put32(b, 10, offset);
    put32(b, 14, 40);
    put32(b, 18, static_cast<std::uint32_t>(width));
    put32(b, 22, static_cast<std::uint32_t>(height));
    put16(b, 26, 1);
    put16(b, 28, static_cast<std::uint16_t>(bitCount));
    put32(b, 30, 0);
    put32(b, 34, stride * static_cast<std::uint32_t>(std::abs(height)));
    put32(b, 46, 0);
    return b;
}

struct DamageCase {
    const char* name;
    std::function<void(std::vector<std::uint8_t>&)> damage;
};

class DamagedBitmap : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedBitmap, is_refused) {
    auto bytes = makeBmp(3, 2);
    GetParam().damage(bytes);
    DibView view;
    EXPECT_EQ(checkBitmap(bytes, view), BitmapStatus::Invalid);
}

INSTANTIATE_TEST_SUITE_P(
    bitmap, DamagedBitmap,
    ::testing::Values(DamageCase{"rows_cut_short", [](auto& b) { b.resize(b.size() - 1); }},
                      DamageCase{"sizes_larger_than_the_file",
                                 [](auto& b) {
                                     put32(b, 18, 1000);
                                     put32(b, 22, 1000);
                                 }},
                      DamageCase{"core_header", [](auto& b) { put32(b, 14, 12); }},
                      DamageCase{"rle_compression", [](auto& b) { put32(b, 30, 1); }},
                      DamageCase{"not_a_bmp", [](auto& b) { b[0] = 'P'; }},
                      DamageCase{"pixel_offset_past_the_end", [](auto& b) { put32(b, 10, 0xFFFFFFF0u); }},
                      DamageCase{"pixel_offset_inside_the_header", [](auto& b) { put32(b, 10, 20); }},
                      DamageCase{"zero_width", [](auto& b) { put32(b, 18, 0); }},
                      DamageCase{"zero_height", [](auto& b) { put32(b, 22, 0); }},
                      DamageCase{"odd_bit_count", [](auto& b) { put16(b, 28, 7); }},
                      DamageCase{"huge_picture",
                                 [](auto& b) {
                                     put32(b, 18, 0x7FFFFFFF);
                                     put32(b, 22, 0x7FFFFFFF);
                                 }},
                      DamageCase{"header_only", [](auto& b) { b.resize(30); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(bitmap, valid_pictures_give_a_view_inside_the_file) {
    for (const int bitCount : {1, 4, 8, 24, 32}) {
        for (const int height : {5, -5}) {
            const auto bytes = makeBmp(7, height, bitCount);
            DibView view;
            ASSERT_EQ(checkBitmap(bytes, view), BitmapStatus::Ok) << bitCount << " " << height;
            EXPECT_EQ(view.width, 7);
            EXPECT_EQ(view.height, height);
            EXPECT_EQ(view.bitCount, bitCount);
            EXPECT_EQ(view.colourCount, bitCount <= 8 ? 1 << bitCount : 0);
            EXPECT_EQ(view.headerBytes, 40u + 4u * static_cast<std::size_t>(view.colourCount));
            EXPECT_LE(view.bits + view.bitsBytes, bytes.data() + bytes.size());
        }
    }
}

class BitmapRecords : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("folior_bitmaps_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::string write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        const auto path = folder_ / name;
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path.string();
    }
    std::filesystem::path folder_;
};

TEST_F(BitmapRecords, drawn_stretched_and_kept_inside_the_right_edge_on_the_printer) {
    const std::string good = write("dobry.bmp", makeBmp(4, 3));
    RunSetup setup;
    setup.first = {"5,20.,30.,40.,25.", good + "   ", "5,150.,60.,60.", good};
    JobRun run;
    interpret(setup, run);
    const auto bitmaps = run.device.ofKind(EventKind::Bitmap);
    ASSERT_EQ(bitmaps.size(), 2u);
    const int left = A4Layout::kInitialX + A4Layout::px(20.f);
    const int top = A4Layout::kInitialY + A4Layout::px(30.f);
    EXPECT_EQ(bitmaps[0]->box, (Box{left, top, left + A4Layout::px(40.f), top + A4Layout::px(25.f)}));
    EXPECT_EQ(bitmaps[0]->bitmapSize, (Size{4, 3}));
    // 150 + 60 mm passes the right edge: moved left to end there; the height 25 is kept.
    const int right = A4Layout::kInitialX + A4Layout::kLineWidth;
    const int top2 = A4Layout::kInitialY + A4Layout::px(60.f);
    EXPECT_EQ(bitmaps[1]->box, (Box{right - A4Layout::px(60.f), top2, right, top2 + A4Layout::px(25.f)}));
    EXPECT_TRUE(run.host.messages.empty());
}

TEST_F(BitmapRecords, relative_paths_are_taken_from_the_working_folder) {
    write("rys.bmp", makeBmp(2, 2));
    RunSetup setup;
    setup.options.workingFolder = folder_;
    setup.first = {"5,20.,30.", "rys.bmp"};
    JobRun run;
    interpret(setup, run);
    EXPECT_EQ(run.device.ofKind(EventKind::Bitmap).size(), 1u);
}

TEST_F(BitmapRecords, damaged_file_is_told_once_by_name_and_missing_file_is_silent) {
    auto damaged = makeBmp(4, 3);
    damaged.resize(damaged.size() - 5);
    const std::string damagedPath = write("zly.bmp", damaged);
    RunSetup setup;
    setup.first = {"5,20.,30.,40.,25.",
                   damagedPath,
                   "5,60.,30.,40.,25.",
                   damagedPath,
                   "5,20.,80.",
                   (folder_ / "brak.bmp").string(),
                   "3,20.,120.,1,1.6,3.5,1.,0.,0,0,0,400,5",
                   "Dalej"};
    JobRun run;
    interpret(setup, run);
    EXPECT_TRUE(run.device.ofKind(EventKind::Bitmap).empty());
    ASSERT_EQ(run.host.messages.size(), 1u);
    EXPECT_EQ(run.host.messages[0].first, "Cannot read DIB header: " + damagedPath);
    EXPECT_EQ(run.host.messages[0].second, "DIB information header");
    EXPECT_EQ(run.device.texts().size(), 1u);
}

}  // namespace

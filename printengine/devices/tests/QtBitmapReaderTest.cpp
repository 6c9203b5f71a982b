// Bitmaps as image editors write them, read for the report: every form of BMP
// becomes the plain DIB the devices draw; anything else is refused, never
// waited on.
#include "printengine/devices/QtBitmapReader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "testing/TemporaryFolder.h"

namespace fs = std::filesystem;
using folior::BitmapFile;
using folior::BitmapStatus;

namespace {

const fs::path kFixtures(ORDU_TEST_FIXTURES);

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The pixel at the top-left corner of the decoded picture (blue, green, red).
std::array<int, 3> topLeft(const BitmapFile& bitmap) {
    const auto& v = bitmap.view;
    const std::size_t stride = (static_cast<std::size_t>(v.width) * 3 + 3) / 4 * 4;
    const std::uint8_t* row = v.height > 0 ? v.bits + stride * static_cast<std::size_t>(v.height - 1) : v.bits;
    return {row[0], row[1], row[2]};
}

class EditorBitmaps : public ::testing::TestWithParam<const char*> {};

TEST_P(EditorBitmaps, become_the_plain_dib_the_devices_draw) {
    BitmapFile bitmap;
    ASSERT_EQ(folior::readBitmapWithQt(kFixtures / GetParam(), bitmap), BitmapStatus::Ok);
    EXPECT_EQ(bitmap.view.width, 4);
    EXPECT_EQ(std::abs(bitmap.view.height), 3);
    EXPECT_EQ(bitmap.view.bitCount, 24);
    EXPECT_EQ(bitmap.view.headerBytes, 40u);
    EXPECT_EQ(topLeft(bitmap), (std::array<int, 3>{0, 0, 200}));
}

INSTANTIATE_TEST_SUITE_P(QtBitmapReader, EditorBitmaps,
                         ::testing::Values("logo_v5.bmp", "logo_os2.bmp", "logo_rle8.bmp"), [](const auto& info) {
                             std::string name = info.param;
                             return name.substr(0, name.find('.'));
                         });

TEST(QtBitmapReader, RefusesWhatIsNoBitmapWithinTheCaps) {
    std::string truncated = bytesOf(kFixtures / "logo_v5.bmp");
    truncated.resize(60);
    // A V5 header that promises 100000 x 100000 pixels.
    std::string huge = bytesOf(kFixtures / "logo_v5.bmp");
    huge.replace(18, 8, std::string("\xA0\x86\x01\x00\xA0\x86\x01\x00", 8));
    // 5000 x 4000 pixels from a few bytes of RLE would be decoded whole.
    std::string rle = bytesOf(kFixtures / "logo_rle8.bmp");
    rle.replace(18, 8, std::string("\x88\x13\x00\x00\xA0\x0F\x00\x00", 8));
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {{"png", bytesOf(kFixtures / "logo.png")},
                 {"truncated", truncated},
                 {"too_many_pixels", huge},
                 {"rle_above_the_decoding_cap", rle},
                 {"empty", ""},
                 {"text", "BM this is no picture"}};
    for (const auto& c : cases) {
        BitmapFile bitmap;
        EXPECT_EQ(folior::decodeBitmapWithQt(c.bytes, bitmap), BitmapStatus::Invalid) << c.name;
    }
}

TEST(QtBitmapReader, LeavesAMissingFileOrAPipeUnread) {
    TemporaryFolder folder;
    const fs::path pipe = folder.path() / "Kmlogo.bmp";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    BitmapFile bitmap;
    EXPECT_EQ(folior::readBitmapWithQt(pipe, bitmap), BitmapStatus::NotRead);
    EXPECT_EQ(folior::readBitmapWithQt(folder.path() / "brak.bmp", bitmap), BitmapStatus::NotRead);
}

}  // namespace

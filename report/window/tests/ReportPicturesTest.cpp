// The report pictures: the files written for the report (uncompressed
// bitmaps of the right sizes), and that the drawn Z lies as the outline.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "input/DesignInput.h"
#include "platform/TempFolder.h"
#include "platform/window/PicturePainter.h"
#include "report/window/ReportPictures.h"
#include "section/SectionOutline.h"
#include "testing/OutlineLie.h"
#include "testing/RecordingUserInterface.h"
#include "testing/window/DrawnZedLie.h"

namespace fs = std::filesystem;

namespace {

// Text drawing needs an application object. Other tests of this program make
// their own, so one is made here only when none exists, and ended with the
// suite, which leaves the others free to make theirs.
class ReportPicturesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (QCoreApplication::instance()) return;
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        static int argc = 1;
        static char name[] = "report_window_tests";
        static char* argv[] = {name, nullptr};
        ownApp_ = new QApplication(argc, argv);
    }
    static void TearDownTestSuite() {
        delete ownApp_;
        ownApp_ = nullptr;
    }
    static inline QApplication* ownApp_ = nullptr;
    void SetUp() override {
        std::random_device rd;
        folder_ = TemporaryDirectory() / ("report-pictures-test-" + std::to_string(rd()));
        fs::create_directories(folder_);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    fs::path folder_;
};

struct BitmapHeader {
    bool valid = false;
    std::uint32_t infoSize = 0;
    std::int32_t width = 0, height = 0;
    std::uint16_t bitsPerPixel = 0;
    std::uint32_t compression = 99;
};

BitmapHeader ReadBitmapHeader(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char b[54] = {};
    BitmapHeader h;
    if (!in.read(reinterpret_cast<char*>(b), sizeof b)) return h;
    auto u32 = [&](int at) {
        return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
               std::uint32_t(b[at + 3]) << 24;
    };
    h.valid = b[0] == 'B' && b[1] == 'M';
    h.infoSize = u32(14);
    h.width = static_cast<std::int32_t>(u32(18));
    h.height = static_cast<std::int32_t>(u32(22));
    h.bitsPerPixel = static_cast<std::uint16_t>(b[28] | b[29] << 8);
    h.compression = u32(30);
    return h;
}

void ExpectUncompressedBitmap(const fs::path& file, QSize size) {
    const BitmapHeader h = ReadBitmapHeader(file);
    EXPECT_TRUE(h.valid) << file;
    EXPECT_EQ(h.infoSize, 40u) << file;
    EXPECT_EQ(h.width, size.width()) << file;
    EXPECT_EQ(std::abs(h.height), size.height()) << file;
    EXPECT_EQ(h.bitsPerPixel, 24) << file;
    EXPECT_EQ(h.compression, 0u) << file;
}

QImage Render(const Picture& picture, QSize size) { return RenderPicture(picture, size, QImage::Format_RGB888); }

}  // namespace

TEST_F(ReportPicturesTest, ComputeWritesTheNamedBitmaps) {
    DesignInput input;
    input.shapeCode = ShapeCode::Sigma;
    input.loadCaseCount = 2;
    input.staticScheme = SchemeThreeSpanMiddle;
    input.bracingCount = 2;
    // A load picture of an earlier run with three load cases stays as it was.
    std::ofstream(folder_ / "OrduSily5.bmp") << "old";
    RecordingUserInterface ui;
    EXPECT_TRUE(SaveReportPictures(input, folder_, folder_, ui));
    EXPECT_TRUE(ui.messages.empty());
    ExpectUncompressedBitmap(folder_ / "Kmrob2.bmp", kShapePictureSize);
    ExpectUncompressedBitmap(folder_ / "OrduSily1.bmp", kLoadPictureSize);
    ExpectUncompressedBitmap(folder_ / "OrduSily3.bmp", kLoadPictureSize);
    ExpectUncompressedBitmap(folder_ / "Schukr.bmp", kSchemePictureSize);
    EXPECT_FALSE(fs::exists(folder_ / "OrduSily2.bmp"));
    EXPECT_EQ(fs::file_size(folder_ / "OrduSily5.bmp"), 3u);
}

TEST_F(ReportPicturesTest, UnwritablePictureIsToldAndTheOthersAreWritten) {
    DesignInput input;
    const fs::path missing = folder_ / "missing";
    RecordingUserInterface ui;
    EXPECT_FALSE(SaveReportPictures(input, missing, folder_, ui));
    ExpectUncompressedBitmap(folder_ / "Kmrob2.bmp", kShapePictureSize);
    ASSERT_EQ(ui.messages.size(), 2u);
    for (const char* name : {"OrduSily1.bmp", "Schukr.bmp"}) {
        const Message expected{"Nie można zapisać rysunku raportu " + (missing / name).string() +
                                   ". Raport zostanie wydrukowany bez tego rysunku.",
                               MessageIcon::Warning, "Ordu: Uwaga!"};
        EXPECT_TRUE(ui.messages[0] == expected || ui.messages[1] == expected) << name;
    }
}

TEST_F(ReportPicturesTest, ShippedLogoIsDescribedAndReadable) {
    // "Kmlogo.cfg": the bitmap's name, then its width and height in mm, each
    // followed by a comment; the bitmap keeps the same proportions.
    const fs::path data(ORDU_DATA_DIR);
    std::ifstream cfg(data / "Kmlogo.cfg", std::ios::binary);
    std::string name, widthLine, heightLine;
    ASSERT_TRUE(std::getline(cfg, name) && std::getline(cfg, widthLine) && std::getline(cfg, heightLine));
    ASSERT_EQ(name.back(), '\r');
    name.pop_back();
    const double widthMm = std::stod(widthLine), heightMm = std::stod(heightLine);
    EXPECT_EQ(name, "Kmlogo.bmp");
    // It fits the header's left cell (24 x 20.5 mm) centred at (13, 10).
    EXPECT_LE(13 + widthMm / 2, 24.0);
    EXPECT_LE(10 + heightMm / 2, 20.5);
    const BitmapHeader h = ReadBitmapHeader(data / name);
    EXPECT_TRUE(h.valid);
    EXPECT_EQ(h.infoSize, 40u);
    EXPECT_EQ(h.compression, 0u);
    constexpr double kProportionTolerance = 0.01;
    EXPECT_NEAR(double(h.width) / std::abs(h.height), widthMm / heightMm, kProportionTolerance);
    EXPECT_FALSE(QImage(QString::fromStdString((data / name).string())).isNull());
}

TEST_F(ReportPicturesTest, LippedZedPicturesLieAsTheSectionOutline) {
    // The report shows the shape picture, the load pictures and the section
    // drawing of the outline side by side: a Z must lie the same way in all.
    DesignInput input;
    input.shapeCode = ShapeCode::LippedZ;
    input.dimH = 200, input.dimB = 80, input.dimD = 70, input.dimC = 25;
    input.thickness = 2, input.innerRadius = 3, input.bendAngle = 20;
    input.allRadiiEqual = 1;
    const ZedLie outline = LieOfOutline(BuildSectionOutline(input));
    ASSERT_EQ(outline.upperSide, -outline.lowerSide) << outline;

    constexpr int kScale = 3;  // the section line: 15 px in the shape picture, 12 px in a load picture
    for (bool equalRadii : {true, false}) {
        const QImage shape = Render(ShapeSketch(SketchShape::LippedZed, equalRadii), kShapePictureSize * kScale);
        EXPECT_EQ(LieOfThickInk(shape, 5), outline) << "shape picture, equal radii " << equalRadii;
    }
    // The load arrows end 14 units above the upper flange (at 72 of 192).
    const int belowArrows = 62 * kScale;
    for (int number : {5, 6, 9, 10, 14, 15}) {
        const QImage load = Render(LoadCasePicture(LoadPictureCaseOf(number)), kLoadPictureSize * kScale);
        EXPECT_EQ(LieOfThickInk(load, 4, belowArrows), outline) << "load picture " << number;
    }
}

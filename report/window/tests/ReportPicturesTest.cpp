// The report pictures: which picture a load case and a scheme get, the files
// written for the report (uncompressed bitmaps of the right sizes), and that
// each picture shows what its name promises.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "input/DesignInput.h"
#include "input/testing/RecordingUserInterface.h"
#include "platform/TempFolder.h"
#include "input/testing/ZedLie.h"
#include "report/window/ReportPictures.h"
#include "section/SectionOutline.h"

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
    auto u32 = [&](int at) { return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 | std::uint32_t(b[at + 3]) << 24; };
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

template <typename Draw>
QImage Render(QSize size, Draw draw) {
    QImage image(size, QImage::Format_RGB888);
    image.fill(Qt::white);
    QPainter painter(&image);
    draw(painter, image.rect());
    painter.end();
    return image;
}

// Whether any pixel of the rectangle is near the colour.
bool HasColour(const QImage& image, const QRect& area, QColor colour, int tolerance = 40) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                    std::abs(c.blue() - colour.blue()) <= tolerance)
                return true;
        }
    return false;
}


int SideOf(double x) { return x < 0 ? -1 : 1; }

// From the outline (y up, x to the right as the section drawing shows it).
ZedLie LieOfOutline(const SectionOutline& o) {
    ZedLie z;
    for (int w = 1; w <= o.wallCount; ++w) {
        const OutlineWall& wall = o.walls[w];
        if (wall.isArc()) continue;
        const double middle = (wall.x1() + wall.x2()) / 2;
        if (wall.plateElement == 1) z.upperSide = SideOf(middle);
        if (wall.plateElement == 3) z.lowerSide = SideOf(middle);
        if (wall.stiffenerRole != 1) continue;
        // The free edge is the lip end further from its flange's level.
        const bool upper = wall.stiffenedElement == 1;
        const bool firstIsFree = upper ? wall.y1() < wall.y2() : wall.y1() > wall.y2();
        const double freeX = firstIsFree ? wall.x1() : wall.x2(), footX = firstIsFree ? wall.x2() : wall.x1();
        (upper ? z.upperLipOutwards : z.lowerLipOutwards) = std::fabs(freeX) > std::fabs(footX);
    }
    return z;
}

// From a picture (y down): the section line is the ink thick enough to hold a
// square of side 2 * `halfStroke` + 1, which leaves out text, dimension lines
// and leaders; rows above `firstRow` (load arrows) are ignored.
ZedLie LieOfPicture(const QImage& image, int halfStroke, int firstRow = 0) {
    const int w = image.width(), h = image.height();
    auto dark = [&](int x, int y) { return image.pixelColor(x, y).lightness() < 110; };
    std::vector<std::vector<bool>> thick(h, std::vector<bool>(w, false));
    for (int y = std::max(firstRow, halfStroke); y < h - halfStroke; ++y)
        for (int x = halfStroke; x < w - halfStroke; ++x) {
            bool all = true;
            for (int dy = -halfStroke; dy <= halfStroke && all; ++dy)
                for (int dx = -halfStroke; dx <= halfStroke && all; ++dx) all = dark(x + dx, y + dy);
            thick[y][x] = all;
        }
    return LieOfSectionInk(thick, 2 * halfStroke + 1);
}
}  // namespace

TEST_F(ReportPicturesTest, LoadPictureByShapeSuctionAndSupport) {
    struct Case {
        ShapeCode shape;
        Real suction;
        int supportType;  // 0 through the flange, 1 through the web
        int picture;
    };
    const Case cases[] = {
        {ShapeCode::LippedChannel, 0.0f, 1, 11},   {ShapeCode::LippedChannel, 0.05f, 1, 1},  {ShapeCode::LippedChannel, -0.05f, 1, 2},  {ShapeCode::LippedChannel, 0.049f, 1, 11}, {ShapeCode::LippedChannel, -0.049f, 1, 11},
        {ShapeCode::LippedChannel, 0.0f, 0, 12},   {ShapeCode::LippedChannel, 0.8f, 0, 7},   {ShapeCode::LippedChannel, -0.8f, 0, 8},   {ShapeCode::DoubleLipChannel, 0.05f, 1, 1},   {ShapeCode::DoubleLipChannel, -1.0f, 0, 8},
        {ShapeCode::Sigma, 0.0f, 1, 13},   {ShapeCode::Sigma, 0.05f, 1, 3},  {ShapeCode::Sigma, -0.05f, 1, 4},  {ShapeCode::Sigma, 0.5f, 0, 3},    {ShapeCode::LippedZ, 0.0f, 1, 14},
        {ShapeCode::LippedZ, 0.05f, 1, 5},  {ShapeCode::LippedZ, -0.5f, 1, 6}, {ShapeCode::LippedZ, 0.0f, 0, 15},  {ShapeCode::LippedZ, 0.5f, 0, 9},   {ShapeCode::LippedZ, -0.5f, 0, 10},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LoadPictureNumber(c.shape, c.suction, c.supportType), c.picture)
            << "shape " << c.shape << " q_ss " << c.suction << " support " << c.supportType;
}

TEST_F(ReportPicturesTest, SchemePictureBySchemeAndBraces) {
    struct Case {
        int scheme, braces, picture;
    };
    const Case cases[] = {{100, 0, 1}, {100, 3, 4}, {200, 0, 5}, {200, 1, 6}, {300, 2, 11}, {400, 0, 13}, {400, 3, 16}};
    for (const auto& c : cases)
        EXPECT_EQ(SchemePictureNumber(c.scheme, c.braces), c.picture) << c.scheme << " " << c.braces;
}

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

TEST_F(ReportPicturesTest, LoadPicturesShowTheirLoadsAndSupports) {
    const QColor suctionBlue(0, 64, 144), cleatGrey(200, 200, 200);
    const QRect aboveSection(0, 0, 200, 60), besideWeb(40, 120, 140, 62);
    struct Case {
        int number;
        bool suction;
        bool cleat;
    };
    const Case cases[] = {{1, true, true}, {4, true, true}, {6, true, true}, {8, true, false},
                          {11, false, true}, {12, false, false}, {13, false, true}, {15, false, false}};
    for (const auto& c : cases) {
        const QImage image = Render(kLoadPictureSize, [&](QPainter& p, const QRect& r) { DrawLoadPicture(p, r, c.number); });
        EXPECT_TRUE(HasColour(image, aboveSection, Qt::black)) << "gravity arrow, picture " << c.number;
        EXPECT_EQ(HasColour(image, aboveSection, suctionBlue, 30), c.suction) << "suction, picture " << c.number;
        EXPECT_EQ(HasColour(image, besideWeb, cleatGrey, 6), c.cleat) << "cleat, picture " << c.number;
    }
    // Uplift points away from the roof, pressure towards it: the arrow head
    // (the widest part of the blue) is at the top or at the bottom.
    auto blueWidthAt = [&](const QImage& image, int y) {
        int width = 0;
        for (int x = 0; x < image.width(); ++x)
            if (HasColour(image, QRect(x, y, 1, 1), suctionBlue, 30)) ++width;
        return width;
    };
    const QImage uplift = Render(kLoadPictureSize, [](QPainter& p, const QRect& r) { DrawLoadPicture(p, r, 1); });
    const QImage pressure = Render(kLoadPictureSize, [](QPainter& p, const QRect& r) { DrawLoadPicture(p, r, 2); });
    EXPECT_GT(blueWidthAt(uplift, 19), blueWidthAt(uplift, 52));
    EXPECT_GT(blueWidthAt(pressure, 52), blueWidthAt(pressure, 19));
}

TEST_F(ReportPicturesTest, SchemePicturesShowTheCheckedSpanAndItsBraces) {
    // The checked span is drawn heavy and black on the beam line (y = 30 of 80):
    // the first span, or the middle one of the three-span middle scheme.
    struct Case {
        int number;
        double heavyAt, lightAt;  // fractions of the width
    };
    const Case cases[] = {{1, 0.5, -1}, {5, 0.25, 0.75}, {9, 0.17, 0.5}, {13, 0.5, 0.17}};
    for (const auto& c : cases) {
        const QImage image = Render(kSchemePictureSize, [&](QPainter& p, const QRect& r) { DrawSchemePicture(p, r, c.number); });
        const int w = kSchemePictureSize.width();
        EXPECT_EQ(image.pixelColor(int(c.heavyAt * w), 30), QColor(Qt::black)) << c.number;
        if (c.lightAt > 0) {
            EXPECT_NE(image.pixelColor(int(c.lightAt * w), 30), QColor(Qt::black)) << c.number;
        }
    }
    // Braces: tie points on the checked span at equal spacing; the ring of
    // each reaches above the beam line (beam 28 to 32, ring from 24.5).
    auto ringAbove = [](const QImage& image, int x) { return image.pixelColor(x, 24).lightness() < 128; };
    const double span = kSchemePictureSize.width() - 2 * 26;
    for (int braces = 0; braces <= 3; ++braces) {
        const QImage image =
            Render(kSchemePictureSize, [&](QPainter& p, const QRect& r) { DrawSchemePicture(p, r, 1 + braces); });
        for (int k = 1; k <= braces; ++k) EXPECT_TRUE(ringAbove(image, int(26 + span * k / (braces + 1)))) << braces;
        EXPECT_FALSE(ringAbove(image, int(26 + span * 0.1))) << braces;
    }
    const QImage none = Render(kSchemePictureSize, [](QPainter& p, const QRect& r) { DrawSchemePicture(p, r, 1); });
    EXPECT_FALSE(ringAbove(none, 220));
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
        const QImage shape = Render(kShapePictureSize * kScale, [&](QPainter& p, const QRect& r) {
            DrawShapePicture(p, r, ShapeCode::LippedZ, equalRadii);
        });
        EXPECT_EQ(LieOfPicture(shape, 5), outline) << "shape picture, equal radii " << equalRadii;
    }
    // The load arrows end 14 units above the upper flange (at 72 of 192).
    const int belowArrows = 62 * kScale;
    for (int number : {5, 6, 9, 10, 14, 15}) {
        const QImage load =
            Render(kLoadPictureSize * kScale, [&](QPainter& p, const QRect& r) { DrawLoadPicture(p, r, number); });
        EXPECT_EQ(LieOfPicture(load, 4, belowArrows), outline) << "load picture " << number;
    }
}

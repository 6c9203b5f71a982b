#include "printengine/emfplayer/EmfPlayer.h"
#include "printengine/devices/EmfWriter.h"
#include "printengine/emfplayer/GdiFont.h"

#include <gtest/gtest.h>

#include <uemf.h>

#include <QImage>
#include <QPainter>

#include <cstring>
#include <string>

namespace {

const EmfWriter::Surface kSurface{669, 1026, 177, 272};
constexpr EmfWriter::Colour kBlack{0, 0, 0};

bool IsInk(const QImage& image, int x, int y) {
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) return false;
    return qGray(image.pixel(x, y)) < 128;
}

bool AnyInk(const QImage& image, QRect area) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (IsInk(image, x, y)) return true;
    return false;
}

// A picture always reaching (300, 300), so that every image has the same size.
void ReachCorner(EmfWriter& w) {
    w.setBackgroundTransparent();
    w.moveTo(299, 299);
    const std::uint32_t pen = w.createPen(EmfWriter::Colour{255, 255, 255}, 1);
    w.selectObject(pen);
    w.lineTo(300, 300, 0);
    w.selectObject(U_BLACK_PEN);
    w.deleteObject(pen);
}

EmfWriter::LogFont Font(const char* face, int height, int escapement = 0) {
    EmfWriter::LogFont f;
    f.height = height;
    f.escapement = escapement;
    f.orientation = escapement;
    f.charSet = 238;
    const QString name = QString::fromUtf8(face);
    f.face = name.toStdU16String();
    return f;
}

TEST(EmfPlayerTest, RectanglesLeaveOutTheirRightAndBottomEdges) {
    EmfWriter w(kSurface);
    ReachCorner(w);
    w.selectObject(w.createPen(kBlack, 1));
    w.selectObject(U_NULL_BRUSH);
    w.rectangle(10, 10, 20, 20, 0);
    // A white brush covers what lies inside.
    w.moveTo(40, 60);
    w.lineTo(90, 60, 0);
    w.selectObject(U_WHITE_BRUSH);
    w.rectangle(50, 50, 80, 70, 0);
    const QImage image = EmfPlayer::render(w.finish());
    ASSERT_FALSE(image.isNull());

    const struct {
        const char* name;
        int x, y;
        bool ink;
    } cases[] = {
        {"left edge", 10, 15, true},
        {"top edge", 15, 10, true},
        {"last column inside", 19, 15, true},
        {"last row inside", 15, 19, true},
        {"right edge left out", 20, 15, false},
        {"bottom edge left out", 15, 20, false},
        {"hollow inside", 15, 15, false},
        {"line outside the white box", 45, 60, true},
        {"line covered by the white box", 65, 60, false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsInk(image, c.x, c.y), c.ink) << c.name;
}

TEST(EmfPlayerTest, ThinLinesLeaveOutTheirLastPixel) {
    EmfWriter w(kSurface);
    ReachCorner(w);
    w.selectObject(w.createPen(kBlack, 1));
    w.moveTo(10, 150);
    w.lineTo(60, 150, 0);  // to the right
    w.lineTo(60, 200, 0);  // down: starts on the pixel the first line left out
    w.moveTo(100, 100);
    w.lineTo(80, 80, 0);  // diagonal, up and left
    const QImage image = EmfPlayer::render(w.finish());
    const struct {
        const char* name;
        int x, y;
        bool ink;
    } cases[] = {
        {"first pixel", 10, 150, true},
        {"last pixel drawn", 59, 150, true},
        {"corner from the next line", 60, 150, true},
        {"end of the second line left out", 60, 200, false},
        {"last drawn of the second line", 60, 199, true},
        {"diagonal start", 100, 100, true},
        {"diagonal before its end", 81, 81, true},
        {"diagonal end left out", 80, 80, false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsInk(image, c.x, c.y), c.ink) << c.name;
}

TEST(EmfPlayerTest, WidePensAreGeometricAndThinPensOnePixel) {
    EmfWriter w(kSurface);
    ReachCorner(w);
    const std::uint32_t wide = w.createPen(kBlack, 5);
    w.selectObject(wide);
    w.moveTo(10, 50);
    w.lineTo(90, 50, 3);
    const std::uint32_t thin = w.createPen(kBlack, 1);
    w.selectObject(thin);
    w.deleteObject(wide);
    w.moveTo(10, 100);
    w.lineTo(90, 100, 0);
    const QImage image = EmfPlayer::render(w.finish());
    for (int y = 48; y <= 52; ++y) EXPECT_TRUE(IsInk(image, 50, y)) << "wide pen, row " << y;
    EXPECT_FALSE(IsInk(image, 50, 46));
    EXPECT_FALSE(IsInk(image, 50, 54));
    EXPECT_TRUE(IsInk(image, 50, 100));
    EXPECT_FALSE(IsInk(image, 50, 98));
    EXPECT_FALSE(IsInk(image, 50, 102));
}

TEST(EmfPlayerTest, TextStandsAtTheCurrentPositionOnlyWhenTheAlignmentSaysSo) {
    for (const bool updateCp : {true, false}) {
        SCOPED_TRACE(updateCp ? "current position" : "reference point");
        EmfWriter w(kSurface);
        ReachCorner(w);
        w.selectObject(w.createFont(Font("Arial CE", -20)));
        w.setTextAlign(U_TA_BASELINE | (updateCp ? U_TA_UPDATECP : 0));
        w.moveTo(150, 200);
        w.textOut(20, 60, u"HH", {15, 15}, EmfWriter::Rect{20, 40, 60, 70});
        const QImage image = EmfPlayer::render(w.finish());
        EXPECT_EQ(AnyInk(image, QRect(148, 182, 35, 20)), updateCp);
        EXPECT_EQ(AnyInk(image, QRect(18, 42, 35, 20)), !updateCp);
    }
}

TEST(EmfPlayerTest, CharactersStandWhereTheirAdvancesPutThem) {
    EmfWriter w(kSurface);
    ReachCorner(w);
    w.selectObject(w.createFont(Font("Arial CE", -20)));
    w.setTextAlign(U_TA_BASELINE);
    w.textOut(20, 100, u"II", {120, 10}, EmfWriter::Rect{20, 80, 160, 110});
    const QImage image = EmfPlayer::render(w.finish());
    EXPECT_TRUE(AnyInk(image, QRect(20, 82, 10, 16))) << "first I at the reference point";
    EXPECT_FALSE(AnyInk(image, QRect(32, 82, 100, 16))) << "nothing between";
    EXPECT_TRUE(AnyInk(image, QRect(138, 82, 12, 16))) << "second I 120 pixels on";
}

TEST(EmfPlayerTest, EscapementTurnsTheBaseline) {
    EmfWriter w(kSurface);
    ReachCorner(w);
    w.selectObject(w.createFont(Font("Arial CE", -20, 900)));
    w.setTextAlign(U_TA_BASELINE);
    w.textOut(100, 250, u"MMMMM", {17, 17, 17, 17, 17}, EmfWriter::Rect{80, 160, 101, 251});
    const QImage image = EmfPlayer::render(w.finish());
    EXPECT_TRUE(AnyInk(image, QRect(84, 170, 16, 78))) << "upwards, left of the reference point";
    EXPECT_FALSE(AnyInk(image, QRect(105, 200, 80, 60))) << "not along x";
}

TEST(EmfPlayerTest, SymbolFaceShowsGreekLetters) {
    const auto draw = [](const std::string& face, const std::u16string& text) {
        EmfWriter w(kSurface);
        ReachCorner(w);
        w.selectObject(w.createFont(Font(face.c_str(), -40)));
        w.setTextAlign(U_TA_BASELINE);
        w.textOut(50, 100, text, {30}, EmfWriter::Rect{50, 60, 80, 110});
        return EmfPlayer::render(w.finish());
    };
    const QImage symbolKey = draw("Symbol", u"s");
    // The same family as the Symbol face resolves to, addressed by its own name.
    const std::string family = InstalledFamilyFor("Symbol").toStdString();
    EXPECT_EQ(symbolKey, draw(family, u"σ")) << "the key s shows sigma";
    EXPECT_NE(symbolKey, draw("Times New Roman CE", u"s"));
}

TEST(EmfPlayerTest, BitmapsAreStretchedIntoTheirBox) {
    // 2 x 2 pixels, 24 bits, rows bottom-up and padded to 4 bytes.
    U_BITMAPINFOHEADER header = bitmapinfoheader_set(2, 2, 1, 24, U_BI_RGB, 16, 0, 0, 0, 0);
    std::uint8_t info[sizeof header];
    std::memcpy(info, &header, sizeof header);
    const std::uint8_t bits[16] = {
        0,   0, 255, 0,   255, 0,   0, 0,  // bottom row: red, green (blue, green, red order)
        255, 0, 0,   255, 255, 255, 0, 0,  // top row: blue, white
    };
    EmfWriter w(kSurface);
    ReachCorner(w);
    w.stretchDib(100, 100, 40, 40, info, sizeof info, bits, sizeof bits, 2, 2);
    const QImage image = EmfPlayer::render(w.finish());
    EXPECT_EQ(QColor(image.pixel(105, 105)), QColor(0, 0, 255)) << "top left: blue";
    EXPECT_EQ(QColor(image.pixel(135, 105)), QColor(255, 255, 255)) << "top right: white";
    EXPECT_EQ(QColor(image.pixel(105, 135)), QColor(255, 0, 0)) << "bottom left: red";
    EXPECT_EQ(QColor(image.pixel(135, 135)), QColor(0, 255, 0)) << "bottom right: green";
}

TEST(EmfPlayerTest, DamagedMetafilesStopThePlayWithoutReadingPastTheirEnd) {
    EmfWriter w(kSurface);
    ReachCorner(w);
    w.selectObject(w.createFont(Font("Arial CE", -20)));
    w.textOut(20, 100, u"Tekst", {10, 10, 10, 10, 10}, EmfWriter::Rect{20, 80, 70, 110});
    const std::vector<std::uint8_t> good = w.finish();
    QImage target(400, 400, QImage::Format_RGB32);
    QPainter painter(&target);
    EXPECT_TRUE(EmfPlayer::play(good, painter));

    std::vector<std::uint8_t> truncated(good.begin(), good.end() - 30);
    EXPECT_FALSE(EmfPlayer::play(truncated, painter));

    // The text record claims more characters than it holds.
    std::vector<std::uint8_t> lying = good;
    std::size_t offset = 0;
    while (offset + 8 <= lying.size()) {
        std::uint32_t type, size;
        std::memcpy(&type, &lying[offset], 4);
        std::memcpy(&size, &lying[offset + 4], 4);
        if (type == U_EMR_EXTTEXTOUTW) {
            const std::uint32_t huge = 1u << 30;
            std::memcpy(&lying[offset + offsetof(U_EMREXTTEXTOUTW, emrtext) + offsetof(U_EMRTEXT, nChars)], &huge, 4);
            break;
        }
        offset += size;
    }
    EXPECT_FALSE(EmfPlayer::play(lying, painter));

    std::vector<std::uint8_t> oversized = good;
    const std::uint32_t tooBig = 0x7FFFFFF0;
    std::memcpy(&oversized[good.size() - 20 + 4], &tooBig, 4);  // the end record's size
    EXPECT_FALSE(EmfPlayer::play(oversized, painter));

    EXPECT_FALSE(EmfPlayer::play(std::vector<std::uint8_t>{1, 2, 3}, painter));
    EXPECT_TRUE(EmfPlayer::render(std::vector<std::uint8_t>(200, 0)).isNull());
    EXPECT_TRUE(EmfPlayer::size(std::vector<std::uint8_t>(200, 0)).isEmpty());
    // The size read from the header is the picture render gives, at any scale.
    EXPECT_EQ(EmfPlayer::size(good), EmfPlayer::render(good).size());
    EXPECT_EQ(EmfPlayer::render(good, 2.0).size(), EmfPlayer::size(good) * 2);
}

}  // namespace

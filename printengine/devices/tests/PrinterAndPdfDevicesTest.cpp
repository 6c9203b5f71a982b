#include "printengine/devices/PainterDevices.h"
#include "printengine/devices/PdfDocumentInfo.h"

#include <gtest/gtest.h>

#include <QPrinterInfo>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace fs = std::filesystem;
using folior::FontSpec;
using folior::PenSpec;
using folior::Point;

namespace {

std::string RunCommand(const std::string& command) {
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return out;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe.get())) out += buffer.data();
    return out;
}

FontSpec Face(const char* face, int height, int escapement = 0, int weight = 400) {
    FontSpec f;
    f.height = height;
    f.escapement = escapement;
    f.orientation = escapement;
    f.weight = weight;
    f.charSet = 238;
    f.face = face;
    return f;
}

TEST(PrinterDeviceTest, WithoutDialogAndWithoutDefaultPrinterTheJobFailsWithMinusSix) {
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this machine has a default printer";
    PrinterDevice device(true, 1, -1, "KmE.wyd");
    EXPECT_EQ(device.open(), -6);
}

// The report's texts in the PDF: Polish letters from Arial CE and Times New
// Roman CE, Greek from the Symbol face typed with Latin keys, on two A4 pages
// with the job's margins applied by the caller.
TEST(PdfDeviceTest, PolishAndGreekTextsOnTwoA4Pages) {
    const fs::path path = fs::temp_directory_path() / "devices-test-report.pdf";
    fs::remove(path);
    PdfDevice device(path.string(), 1, "KmE.wyd", {"Hala – Płatew P1", "Ordu", "C 200 × 70 × 20 × 2"});
    ASSERT_EQ(device.open(), 1);
    const folior::DeviceMetrics m = device.metrics();
    EXPECT_EQ(m.logPixelsX, 600);
    // 210 x 297 mm at 600 pixels per inch; Qt keeps the sheet in whole points (595 x 842).
    constexpr int kSheetRoundingPixels = 4;
    EXPECT_NEAR(m.horzRes, 4961, kSheetRoundingPixels);
    EXPECT_NEAR(m.vertRes, 7016, kSheetRoundingPixels);
    EXPECT_EQ(m.physicalOffsetX, 0);
    ASSERT_EQ(device.startFirstPage(), 1);

    const int left = 540;  // 0.9 inch
    const int px = 24;     // pixels per millimetre at 600 per inch, rounded
    device.selectPen(PenSpec{{0, 0, 0}, 5});
    device.setTextColour({0, 0, 0});
    ASSERT_TRUE(device.selectFont(Face("Arial CE", -5 * px, 0, 700)));
    device.moveTo(Point{left, 300 + 5 * px});
    device.textOut("Zażółć gęślą jaźń");
    ASSERT_TRUE(device.selectFont(Face("Times New Roman CE", -4 * px)));
    device.moveTo(Point{left, 300 + 15 * px});
    device.textOut("Nośność przekroju ");
    ASSERT_TRUE(device.selectFont(Face("Symbol", -4 * px)));
    device.textOut("s = F l");
    device.moveTo(Point{left, 300 + 20 * px});
    device.lineTo(Point{left + 150 * px, 300 + 20 * px});
    device.setFill(folior::Fill::Hollow);
    device.rectangle(folior::Box{left - 2 * px, 300, left + 152 * px, 300 + 24 * px});
    ASSERT_TRUE(device.selectFont(Face("Arial CE", -4 * px, 900)));
    device.moveTo(Point{left + 160 * px, 300 + 60 * px});
    device.textOut("Oś pionowa");
    ASSERT_TRUE(device.changePage());
    ASSERT_TRUE(device.selectFont(Face("Courier New CE", -4 * px)));
    device.moveTo(Point{left, 300 + 5 * px});
    device.textOut("Strona druga: ŁĄCZNIKI");
    ASSERT_TRUE(device.close());

    ASSERT_TRUE(fs::exists(path));
    const std::string info = RunCommand("pdfinfo '" + path.string() + "'");
    const std::size_t pages = info.find("Pages:");
    ASSERT_NE(pages, std::string::npos) << info;
    EXPECT_EQ(std::stoi(info.substr(pages + 6)), 2) << info;
    EXPECT_NE(info.find("(A4)"), std::string::npos) << info;
    for (const char* property :
         {"Title:           Hala – Płatew P1\n", "Author:          Ordu\n", "Subject:         C 200 × 70 × 20 × 2\n"})
        EXPECT_NE(info.find(property), std::string::npos) << property << " in:\n" << info;
    const std::string text = RunCommand("pdftotext -layout '" + path.string() + "' -");
    for (const char* expected : {"Zażółć gęślą jaźń", "Nośność przekroju", "Strona druga: ŁĄCZNIKI"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " in:\n" << text;
    // The Symbol face's text is drawn as the Greek letters it shows, from a
    // face that maps each to its own character: search and copy give the
    // Greek, not the Latin keys the symbol font maps onto the same glyphs.
    EXPECT_NE(text.find("σ = Φ λ"), std::string::npos) << text;
    const std::string fonts = RunCommand("pdffonts '" + path.string() + "'");
    EXPECT_EQ(fonts.find("StandardSymbolsPS"), std::string::npos) << fonts;
    EXPECT_NE(fonts.find("LiberationSans-Bold"), std::string::npos) << fonts;
    EXPECT_NE(fonts.find("LiberationSerif"), std::string::npos) << fonts;
    fs::remove(path);
}

TEST(PdfDeviceTest, LandscapeWhenTheJobAsksForIt) {
    const fs::path path = fs::temp_directory_path() / "devices-test-landscape.pdf";
    PdfDevice device(path.string(), 2, "KmE.wyd");
    ASSERT_EQ(device.open(), 1);
    EXPECT_GT(device.metrics().horzRes, device.metrics().vertRes);
    EXPECT_EQ(device.metrics().horzSizeMm, 297);
    ASSERT_EQ(device.startFirstPage(), 1);
    ASSERT_TRUE(device.close());
    const std::string info = RunCommand("pdfinfo '" + path.string() + "'");
    EXPECT_NE(info.find("842 x 595"), std::string::npos) << info;
    fs::remove(path);
}

TEST(PdfDeviceTest, AFileThatCannotBeMadeFailsAtOpen) {
    PdfDevice device((fs::temp_directory_path() / "no-such-folder" / "r.pdf").string(), 1, "KmE.wyd");
    EXPECT_EQ(device.open(), -2);
}

}  // namespace

TEST(PdfDocumentInfoTest, TextStringsAreUtf16WithTheirMark) {
    const struct {
        const char* utf8;
        const char* pdf;
    } rows[] = {
        {"", "<FEFF>"},
        {"Ordu", "<FEFF004F007200640075>"},
        {"Płatew ×", "<FEFF005001420061007400650077002000D7>"},
        {"Σ", "<FEFF03A3>"},
        {"\xF0\x9D\x9C\x8E", "<FEFFD835DF0E>"},  // outside the basic plane: a surrogate pair
    };
    for (const auto& row : rows) EXPECT_EQ(PdfTextString(row.utf8), row.pdf) << row.utf8;
}

// A file that is no PDF is left alone.
TEST(PdfDocumentInfoTest, NotAPdfIsRefusedAndKept) {
    const fs::path path = fs::temp_directory_path() / "devices-test-not-a.pdf";
    { std::ofstream(path, std::ios::binary) << "plain text\n"; }
    EXPECT_FALSE(AppendPdfAuthorAndSubject(path, {"Ordu", "C"}));
    EXPECT_EQ(fs::file_size(path), 11u);
    fs::remove(path);
}

#include "printengine/devices/MetafileDevices.h"
#include "platform/ReferenceDevice.h"
#include "printengine/devices/MetafileNames.h"
#include "printengine/devices/PainterDevices.h"
#include "printengine/devices/QtDeviceFactory.h"
#include "printengine/devices/tests/EmfReadBack.h"

#include <gtest/gtest.h>

#include <QString>

#include <filesystem>
#include <numeric>

namespace fs = std::filesystem;
using folior::Box;
using folior::FontSpec;
using folior::PenSpec;
using folior::Point;

namespace {

constexpr folior::Rgb kBlack{0, 0, 0};
constexpr folior::Rgb kRed{255, 0, 0};

FontSpec Arial(int height, int escapement = 0) {
    FontSpec f;
    f.height = height;
    f.escapement = escapement;
    f.orientation = escapement;
    f.charSet = 238;
    f.face = "Arial CE";
    return f;
}

class TempFolder {
public:
    TempFolder() {
        path_ = fs::temp_directory_path() /
                ("devices-test-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempFolder() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

bool Contains(const EmfHeaderInfo& h, const U_RECTL& r) {
    return r.left >= h.boundsLeft && r.top >= h.boundsTop && r.right <= h.boundsRight && r.bottom <= h.boundsBottom;
}

TEST(MetafilePageNameTest, PagesAfterTheFirstAreNumberedInTheFileName) {
    struct Row {
        const char* first;
        int index;
        const char* expected;
    } const cases[] = {
        {"/tmp/rep.emf", 0, "/tmp/rep.emf"},
        {"/tmp/rep.emf", 1, "/tmp/rep_1.emf"},
        {"/tmp/rep.emf", 9, "/tmp/rep_9.emf"},
        {"/tmp/rep.emf", 10, "/tmp/rep_10.emf"},  // all digits from the eleventh page on
        {"/tmp/$a1.emf", 2, "/tmp/$a1_2.emf"},
        {"/tmp/rep.old.emf", 1, "/tmp/rep_1.old.emf"},                // before the first dot of the name
        {"/tmp/my.reports/rep.emf", 1, "/tmp/my.reports/rep_1.emf"},  // folders are left alone
        {"/tmp/my.reports/raport", 3, "/tmp/my.reports/raport_3"},
        {"/tmp/raport_a", 3, "/tmp/raport_3"},  // no dot: from the first underscore on
        {"C:\\wyniki\\rep.emf", 1, "C:\\wyniki\\rep_1.emf"},
    };
    for (const Row& row : cases) EXPECT_EQ(MetafilePageName(row.first, row.index), row.expected) << row.first;
}

// Draws what a report page holds: a text in Polish, a wide red line, a
// rectangle, in the order the page interpreter issues them.
void DrawPage(folior::Device& device, int page) {
    device.selectPen(PenSpec{kBlack, 1});
    device.setTextColour(kBlack);
    ASSERT_TRUE(device.selectFont(Arial(-16)));
    device.moveTo(Point{50, 100});
    device.textOut("Zażółć gęślą jaźń, str. " + std::to_string(page));
    device.selectPen(PenSpec{kRed, 3});
    device.moveTo(Point{50, 120});
    device.lineTo(Point{400, 120});
    device.setFill(folior::Fill::Hollow);
    device.rectangle(Box{40, 80, 420, 140});
}

TEST(MetafileFileDeviceTest, ThreePagesBecomeThreeCompleteFilesNamedAfterTheFirst) {
    TempFolder folder;
    const std::string first = (folder.path() / "rep.emf").string();
    MetafileFileDevice device(first);
    ASSERT_EQ(device.open(), 1);
    const folior::DeviceMetrics m = device.metrics();
    EXPECT_EQ(m.horzRes, ReferenceDevice::kWidthPixels);
    EXPECT_EQ(m.vertRes, ReferenceDevice::kHeightPixels);
    EXPECT_EQ(m.logPixelsX, 96);
    ASSERT_EQ(device.startFirstPage(), 1);
    for (int page = 1; page <= 3; ++page) {
        DrawPage(device, page);
        if (page < 3) {
            ASSERT_TRUE(device.changePage());
        }
    }
    ASSERT_TRUE(device.close());

    EXPECT_FALSE(fs::exists(folder.path() / "rep_3.emf"));
    for (const char* name : {"rep.emf", "rep_1.emf", "rep_2.emf"}) {
        SCOPED_TRACE(name);
        const std::vector<std::uint8_t> bytes = ReadBytes((folder.path() / name).string());
        const EmfInspection emf = Inspect(bytes);
        ASSERT_TRUE(emf.complete);
        EXPECT_EQ(emf.header.bytes, bytes.size());
        EXPECT_EQ(emf.header.records, static_cast<std::uint32_t>(emf.recordCount));
        EXPECT_GT(emf.header.handles, emf.highestHandle);
        EXPECT_EQ(emf.header.deviceWidthPixels, ReferenceDevice::kWidthPixels);
        EXPECT_EQ(emf.header.deviceWidthMm, ReferenceDevice::kWidthMillimetres);
        // Every handle created on the page is deleted on it.
        EXPECT_EQ(emf.created, emf.deleted);
        EXPECT_EQ(emf.liveAtEnd, 0);

        ASSERT_EQ(emf.texts.size(), 1u);
        const InspectedText& text = emf.texts[0];
        EXPECT_EQ(text.x, 50);
        EXPECT_EQ(text.y, 100);
        EXPECT_EQ(text.dx.size(), text.text.size()) << "one advance per character";
        for (std::int32_t d : text.dx) EXPECT_GT(d, 0);
        EXPECT_EQ(QString::fromStdU16String(text.text).left(17), QStringLiteral("Zażółć gęślą jaźń"));
        EXPECT_EQ(emf.lastTextAlign, static_cast<std::uint32_t>(U_TA_BASELINE | U_TA_UPDATECP));

        ASSERT_EQ(emf.fonts.size(), 1u);
        EXPECT_EQ(emf.fonts[0].face, u"Arial CE");
        EXPECT_EQ(emf.fonts[0].charSet, 238);
        EXPECT_EQ(emf.fonts[0].height, -16);

        ASSERT_EQ(emf.pens.size(), 2u);
        EXPECT_FALSE(emf.pens[0].extended);
        EXPECT_EQ(emf.pens[0].width, 1u);
        EXPECT_TRUE(emf.pens[1].extended) << "a wide pen is a geometric extended pen";
        EXPECT_TRUE(emf.pens[1].geometric);
        EXPECT_EQ(emf.pens[1].width, 3u);

        for (const U_RECTL& r : emf.drawingBounds) EXPECT_TRUE(Contains(emf.header, r));
        // The rectangle (right and bottom edges excluded) plus the wide pen's reach.
        EXPECT_EQ(emf.header.boundsLeft, 40 - 2);
        EXPECT_EQ(emf.header.boundsRight, 419 + 2);
        EXPECT_EQ(emf.header.boundsBottom, 139 + 2);
    }
}

TEST(MetafileFileDeviceTest, BoundsAndFrameFollowTheDrawing) {
    TempFolder folder;
    const std::string path = (folder.path() / "b.emf").string();
    {
        MetafileFileDevice device(path);
        ASSERT_EQ(device.open(), 1);
        ASSERT_EQ(device.startFirstPage(), 1);
        device.selectPen(PenSpec{kBlack, 1});
        device.rectangle(Box{10, 20, 110, 70});
        ASSERT_TRUE(device.close());
    }
    const EmfInspection emf = Inspect(ReadBytes(path));
    ASSERT_TRUE(emf.complete);
    EXPECT_EQ(emf.header.boundsLeft, 10);
    EXPECT_EQ(emf.header.boundsTop, 20);
    EXPECT_EQ(emf.header.boundsRight, 109);
    EXPECT_EQ(emf.header.boundsBottom, 69);
    // Hundredths of a millimetre on the reference surface (177 mm over 669 pixels).
    EXPECT_EQ(emf.header.frameLeft, 10 * 17700 / 669);
    EXPECT_EQ(emf.header.frameRight, 110 * 17700 / 669 - 1);
    EXPECT_EQ(emf.header.frameTop, 20 * 27200 / 1026);

    const std::string empty = (folder.path() / "e.emf").string();
    {
        MetafileFileDevice device(empty);
        ASSERT_EQ(device.open(), 1);
        ASSERT_EQ(device.startFirstPage(), 1);
        ASSERT_TRUE(device.close());
    }
    const EmfInspection nothing = Inspect(ReadBytes(empty));
    ASSERT_TRUE(nothing.complete);
    EXPECT_LT(nothing.header.boundsRight, nothing.header.boundsLeft) << "an empty picture has empty bounds";
}

TEST(MetafileFileDeviceTest, TextMovesTheCurrentPositionByItsAlignmentAndDirection) {
    TempFolder folder;
    MetafileFileDevice device((folder.path() / "t.emf").string());
    ASSERT_EQ(device.open(), 1);
    ASSERT_EQ(device.startFirstPage(), 1);
    ASSERT_TRUE(device.selectFont(Arial(-20)));
    const int width = device.measureText("Nośność").width;
    ASSERT_GT(width, 0);

    device.moveTo(Point{300, 200});
    device.textOut("Nośność");
    EXPECT_EQ(device.currentPosition(), (Point{300 + width, 200})) << "left: to the end";

    device.setTextAlign(folior::TextAlign::Right);
    device.textOut("Nośność");
    EXPECT_EQ(device.currentPosition(), (Point{300, 200})) << "right: back to the start";

    device.setTextAlign(folior::TextAlign::Centre);
    device.textOut("Nośność");
    EXPECT_EQ(device.currentPosition(), (Point{300, 200})) << "centre: stays";

    device.setTextAlign(folior::TextAlign::Left);
    ASSERT_TRUE(device.selectFont(Arial(-20, 900)));
    device.textOut("Nośność");
    EXPECT_EQ(device.currentPosition(), (Point{300, 200 - width})) << "turned upwards: along the baseline";
    EXPECT_TRUE(device.close());
}

TEST(MetafileFileDeviceTest, MeasurementAndFittingAgree) {
    TempFolder folder;
    MetafileFileDevice device((folder.path() / "m.emf").string());
    ASSERT_EQ(device.open(), 1);
    ASSERT_EQ(device.startFirstPage(), 1);
    ASSERT_TRUE(device.selectFont(Arial(-16)));
    const std::string text = "Wytężenie przekroju σ";
    const int four = device.measureText("Wytę").width;
    EXPECT_EQ(device.fittingCharacters(text, four), 4u) << "counted in characters, not bytes";
    EXPECT_EQ(device.fittingCharacters(text, four - 1), 3u);
    EXPECT_EQ(device.fittingCharacters(text, device.measureText(text).width), 21u);
    EXPECT_EQ(device.fittingCharacters(text, 0), 0u);
    EXPECT_EQ(device.fittingCharacters(text, -5), 0u);
    EXPECT_GT(device.measureText("Ay").height, 16);
    EXPECT_TRUE(device.close());
}

TEST(ClipboardDeviceTest, OneTallPictureReachesTheStore) {
    TempFolder folder;
    ClipboardStore store(folder.path());
    ClipboardDevice device(store);
    ASSERT_EQ(device.open(), 1);
    ASSERT_EQ(device.startFirstPage(), 1);
    ASSERT_TRUE(device.selectFont(Arial(-16)));
    device.moveTo(Point{20, 100});
    device.textOut("Początek raportu");
    EXPECT_TRUE(device.changePage()) << "the preview ignores page changes";
    device.moveTo(Point{20, 3000});
    device.textOut("Koniec raportu");
    EXPECT_FALSE(store.readMetafile().has_value()) << "the store is written when the device closes";
    ASSERT_TRUE(device.close());

    const auto bytes = store.readMetafile();
    ASSERT_TRUE(bytes.has_value());
    const EmfInspection emf = Inspect(*bytes);
    ASSERT_TRUE(emf.complete);
    EXPECT_EQ(emf.texts.size(), 2u);
    EXPECT_GT(emf.header.boundsBottom, 3000) << "the picture is as tall as its content";
    EXPECT_EQ(emf.liveAtEnd, 0);
}

TEST(MetafileDeviceFailures, OutputsThatCannotBeMadeFailAtOpen) {
    TempFolder folder;
    MetafileFileDevice missingFolder((folder.path() / "no" / "rep.emf").string());
    EXPECT_EQ(missingFolder.open(), -2);
    MetafileFileDevice noName("");
    EXPECT_EQ(noName.open(), -2);
    ClipboardDevice noStore(ClipboardStore(folder.path() / "gone"));
    ASSERT_EQ(noStore.open(), 1);
    ASSERT_EQ(noStore.startFirstPage(), 1);
    EXPECT_FALSE(noStore.close()) << "a store that cannot be written is reported";
}

}  // namespace

namespace {

TEST(QtDeviceFactoryTest, EveryOutputKindGetsItsDevice) {
    QtDeviceFactory factory;
    folior::OutputRequest request;
    request.outputName = "/tmp/x.emf";
    const struct {
        folior::OutputKind kind;
        const char* name;
        bool (*isRight)(folior::Device*);
    } cases[] = {
        {folior::OutputKind::MetafileFiles, "metafile files",
         [](folior::Device* d) { return dynamic_cast<MetafileFileDevice*>(d) != nullptr; }},
        {folior::OutputKind::Clipboard, "clipboard",
         [](folior::Device* d) { return dynamic_cast<ClipboardDevice*>(d) != nullptr; }},
        {folior::OutputKind::Printer, "printer",
         [](folior::Device* d) { return dynamic_cast<PrinterDevice*>(d) != nullptr; }},
        {folior::OutputKind::Pdf, "pdf", [](folior::Device* d) { return dynamic_cast<PdfDevice*>(d) != nullptr; }},
    };
    for (const auto& c : cases) {
        request.kind = c.kind;
        const std::unique_ptr<folior::Device> device = factory.create(request);
        ASSERT_NE(device, nullptr) << c.name;
        EXPECT_TRUE(c.isRight(device.get())) << c.name;
    }
}

}  // namespace

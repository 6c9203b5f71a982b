// Whole jobs (job file, page description, interpreter) drawn on the real
// metafile devices: what the preview and the metafile files hold, and the
// result code when an output cannot be written.
#include "pageformat/PrintResultFile.h"
#include "printengine/JobDriver.h"
#include "printengine/devices/MetafileDevices.h"
#include "printengine/devices/tests/EmfReadBack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace fs = std::filesystem;

namespace {

// The page descriptions of the print engine's own tests.
const fs::path kEngineFixtures =
    fs::path(ORDU_TEST_FIXTURES).parent_path().parent_path().parent_path() / "tests" / "fixtures";

class JobFolder {
public:
    JobFolder() {
        path_ = fs::temp_directory_path() /
                ("devices-job-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(path_);
        fs::create_directories(path_ / "store");
        fs::copy_file(kEngineFixtures / "report_frame.wyd", path_ / "report_frame.wyd");
    }
    ~JobFolder() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }

    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(path_ / name, std::ios::binary) << bytes;
    }

private:
    fs::path path_;
};

// Makes the devices of the real engine, with the preview going to a store in
// the test's folder.
class TestDeviceFactory : public folior::DeviceFactory {
public:
    explicit TestDeviceFactory(fs::path storeFolder) : storeFolder_(std::move(storeFolder)) {}
    std::unique_ptr<folior::Device> create(const folior::OutputRequest& request) override {
        if (request.kind == folior::OutputKind::Clipboard)
            return std::make_unique<ClipboardDevice>(ClipboardStore(storeFolder_));
        return std::make_unique<MetafileFileDevice>(request.outputName);
    }
    std::optional<std::string> askSaveFileName(const std::string&) override { return std::nullopt; }
    void showMessage(const std::string&, const std::string&) override {}

private:
    fs::path storeFolder_;
};

folior::JobOutcome RunJob(const JobFolder& folder, const std::string& jobFile, const fs::path& storeFolder) {
    folior::JobEnvironment env;
    env.workingFolder = folder.path();
    env.tempFolder = folder.path();
    env.argument = (folder.path() / jobFile).string();
    TestDeviceFactory factory(storeFolder);
    return folior::runJob(env, factory);
}

std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::u16string> Texts(const EmfInspection& emf) {
    std::vector<std::u16string> texts;
    for (const auto& t : emf.texts) texts.push_back(t.text);
    return texts;
}

bool Has(const std::vector<std::u16string>& texts, const std::u16string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST(PreviewJobTest, PageFrameTextsStayOnOneLineInTheEnlargedPreview) {
    // The frame's date and page number stand at x = 145 mm; the preview is
    // drawn 1.2 times larger, so a surface of the A4 content width (177 mm)
    // would wrap them at 147.5 mm into "str. " and "1".
    JobFolder folder;
    folder.write("W_KK.txt", "3, 0.9, 0.4, 0.5,1\r\nreport_frame.wyd\r\n");
    const folior::JobOutcome outcome = RunJob(folder, "W_KK.txt", folder.path() / "store");
    ASSERT_EQ(outcome.resultCode, 1);

    const auto bytes = ClipboardStore(folder.path() / "store").readMetafile();
    ASSERT_TRUE(bytes.has_value());
    const EmfInspection emf = Inspect(*bytes);
    ASSERT_TRUE(emf.complete);
    const auto texts = Texts(emf);
    EXPECT_TRUE(Has(texts, u"str. 1"));
    EXPECT_TRUE(Has(texts, u"12/12/26  18:45"));
    EXPECT_TRUE(Has(texts, u"Nośność przekroju na zginanie: M_Ed / M_c,Rd = 0.87 < 1.00  spełniony"));
    EXPECT_FALSE(Has(texts, u"1")) << "no wrapped remainder of the page number";

    // The frame encloses the content: its right edge (178 mm) lies right of
    // every text.
    const double scale = static_cast<double>(kPreviewScreenWidthPixels) / kPreviewScreenWidthMillimetres * 1.2;
    const int frameRight = static_cast<int>(178 * scale);
    for (const auto& t : emf.texts) EXPECT_LT(t.bounds.right, frameRight);
}

struct SurfaceCase {
    const char* name;
    const char* jobLine;
    const char* output;  // the metafile's file, or "" for the preview store
    int widthPixels, heightPixels, widthMm, heightMm;
};

class MetafileSurfaces : public ::testing::TestWithParam<SurfaceCase> {};

TEST_P(MetafileSurfaces, RecordTheirReferenceDevice) {
    // Metafile files keep the A4 content area, so one file holds one printed
    // page; the preview is recorded against a screen.
    const SurfaceCase& c = GetParam();
    JobFolder folder;
    folder.write("W_KK.txt", std::string(c.jobLine) + "\r\nreport_frame.wyd\r\n");
    ASSERT_GT(RunJob(folder, "W_KK.txt", folder.path() / "store").resultCode, 0);
    const std::vector<std::uint8_t> bytes = *c.output ? ReadBytes(folder.path() / c.output)
                                                      : ClipboardStore(folder.path() / "store").readMetafile().value();
    const auto header = ReadEmfHeader(bytes);
    ASSERT_TRUE(header.has_value());
    EXPECT_EQ(header->deviceWidthPixels, c.widthPixels);
    EXPECT_EQ(header->deviceHeightPixels, c.heightPixels);
    EXPECT_EQ(header->deviceWidthMm, c.widthMm);
    EXPECT_EQ(header->deviceHeightMm, c.heightMm);
}

INSTANTIATE_TEST_SUITE_P(JobOnRealDevices, MetafileSurfaces,
                         ::testing::Values(SurfaceCase{"preview", "3, 0.9, 0.4, 0.5,1", "", 1280, 1024, 339, 271},
                                           SurfaceCase{"metafile_files", "-2, 0.9, 0.4, 0.5,1", "$a1.emf", 669, 1026,
                                                       177, 272}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FailedOutputTest, AnOutputThatCannotBeWrittenEndsTheJobWithMinus2) {
    JobFolder folder;
    // A page break makes a second metafile file; a folder of its name stands
    // where it is to be written.
    folder.write("break.wyd", "3,5.,30.,1,1.6,3.5,1.,0.,0,0,0,400,5\r\nA\r\n10\r\n3,5.,30.,1\r\nB\r\n");
    folder.write("files.txt", "-2, 0.9, 0.4, 0.5,1\r\nbreak.wyd\r\n");
    fs::create_directories(folder.path() / "$a1_1.emf");
    folder.write("preview.txt", "3, 0.9, 0.4, 0.5,1\r\nbreak.wyd\r\n");

    const struct {
        const char* name;
        const char* jobFile;
        fs::path store;
    } cases[] = {
        {"second metafile file", "files.txt", folder.path() / "store"},
        {"preview store folder gone", "preview.txt", folder.path() / "gone"},
    };
    for (const auto& c : cases) {
        const folior::JobOutcome outcome = RunJob(folder, c.jobFile, c.store);
        EXPECT_EQ(outcome.resultCode, -2) << c.name;
        const auto written = pageformat::readPrintResultFile(folder.path() / "W_X.TXT");
        ASSERT_TRUE(written.has_value()) << c.name;
        EXPECT_EQ(written->code, -2) << c.name;
    }
}

}  // namespace

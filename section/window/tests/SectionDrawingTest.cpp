/*
 * Tests the section drawing and its bitmap: the expected colours in pictures of the shapes, only
 * white for an empty model, the BMP header read byte by byte, the bitmap saved only on
 * confirmation, a failed save told while the confirmation stands, and the labels inside the
 * picture and clear of the outline. Models come from RunSectionStep on the steptest inputs. Files
 * go to per-process names under the temporary directory and are removed afterwards.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/window/PicturePainter.h"
#include "section/SectionStep.h"
#include "section/window/SectionDrawing.h"
#include "testing/RecordingUserInterface.h"
#include "testing/StepTestInputs.h"

namespace fs = std::filesystem;

namespace {

// EXPECT_TRUE rather than ASSERT, so a failed step still returns the model and the test goes on.
SectionModel ModelOf(const DesignInput& in) {
    RecordingUserInterface ui;
    SectionModel model;
    EXPECT_TRUE(RunSectionStep(in, ui, model).ok());
    return model;
}

// Reads a little-endian 32-bit value at a byte offset; each char goes through uint8_t so bytes
// above 0x7f do not sign-extend. For example, bytes 36 00 00 00 give 54.
std::uint32_t Le32(const std::string& b, std::size_t at) {
    return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8 |
           std::uint32_t(std::uint8_t(b[at + 2])) << 16 | std::uint32_t(std::uint8_t(b[at + 3])) << 24;
}
// The 16-bit counterpart of Le32, e.g. bytes 18 00 give 24.
std::uint16_t Le16(const std::string& b, std::size_t at) {
    return std::uint16_t(std::uint8_t(b[at]) | std::uint8_t(b[at + 1]) << 8);
}

// Exact colour match over every pixel, stopping at the first hit.
bool HasColour(const QImage& image, QColor colour) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour) return true;
    return false;
}

// Converts the label box, given as left, top, width and height, to a QRectF.
QRectF BoxOf(const SectionLabel& label) { return {label.box.left, label.box.top, label.box.width, label.box.height}; }

// Keeps the picture as <name>.png in the folder named by ORDU_SCREENSHOT_DIR,
// when it is set, for a look by eye.
void SaveForInspection(const QImage& image, const std::string& name) {
    const char* folder = std::getenv("ORDU_SCREENSHOT_DIR");
    // An unset or empty variable saves nothing.
    if (!folder || !*folder) return;
    image.save(QString::fromStdString(std::string(folder) + "/" + name + ".png"));
}

}  // namespace

TEST(SectionDrawing, PictureShowsOutlineAxesAndShearCentre) {
    for (const DesignInput& in : {steptest::Channel(), steptest::LippedZ()}) {
        const QImage image = RenderSectionImage(ModelOf(in));
        EXPECT_EQ(image.size(), QSize(kSectionPictureSize, kSectionPictureSize));
        EXPECT_TRUE(HasColour(image, QColor(192, 192, 192)));  // outline, wide grey
        EXPECT_TRUE(HasColour(image, QColor(0, 0, 128)));      // outline, dotted blue
        EXPECT_TRUE(HasColour(image, QColor(0, 128, 128)));    // axes
        EXPECT_TRUE(HasColour(image, QColor(255, 0, 0)));      // shear centre
    }
}

TEST(SectionDrawing, NothingButWhiteWithoutAModel) {
    // A 40 × 30 image from an empty model: no outline colour anywhere, and the centre pixel (20,
    // 15) is white.
    const QImage image = RenderSectionImage(SectionModel{}, QSize(40, 30));
    EXPECT_FALSE(HasColour(image, QColor(0, 0, 128)));
    EXPECT_EQ(image.pixelColor(20, 15), QColor(Qt::white));
}

TEST(SectionDrawing, BitmapIsUncompressedWithTheFortyByteHeader) {
    // The process id in the name keeps concurrent runs from sharing a file.
    const fs::path file = fs::temp_directory_path() / ("ordu-drawing-" + std::to_string(::getpid()) + ".bmp");
    ASSERT_TRUE(SaveSectionBitmap(ModelOf(steptest::Sigma()), QString::fromStdString(file.string())));
    std::ifstream in(file, std::ios::binary);
    const std::string b{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Removed right after reading, before any check, so a failing assertion leaves no file behind.
    fs::remove(file);
    // 54 bytes = 14-byte file header + 40-byte info header; anything beyond holds pixels.
    ASSERT_GT(b.size(), 54u);
    EXPECT_EQ(b.substr(0, 2), "BM");
    EXPECT_EQ(Le32(b, 2), b.size());                             // bfSize
    EXPECT_EQ(Le32(b, 14), 40u);                                 // biSize: BITMAPINFOHEADER
    EXPECT_EQ(Le32(b, 18), std::uint32_t(kSectionPictureSize));  // biWidth
    EXPECT_EQ(Le32(b, 22), std::uint32_t(kSectionPictureSize));  // biHeight, bottom-up
    EXPECT_EQ(Le16(b, 26), 1);                                   // biPlanes
    EXPECT_EQ(Le16(b, 28), 24);                                  // biBitCount
    EXPECT_EQ(Le32(b, 30), 0u);                                  // biCompression: BI_RGB
    EXPECT_EQ(Le32(b, 10), 54u);                                 // pixels right after the headers
    // BMP rows are padded to a multiple of 4 bytes: width 167 gives 501 bytes, padded to 504, so
    // the file is 54 + 504 × 167 = 84222 bytes.
    const std::uint32_t rowBytes = (kSectionPictureSize * 3 + 3) / 4 * 4;
    EXPECT_EQ(b.size(), 54u + rowBytes * kSectionPictureSize);
}

TEST(SectionDrawing, ConfirmationSavesTheBitmapOnlyWhenConfirmed) {
    const fs::path folder = fs::temp_directory_path() / ("ordu-confirm-" + std::to_string(::getpid()));
    // Clears anything left by an earlier run with the same process id.
    fs::remove_all(folder);
    fs::create_directories(folder);
    struct Case {
        const char* name;
        Real ribHeight;
        bool confirmed;
    };
    // Only the rib height differs between the cases, and it alone decides whether the confirmation
    // succeeds.
    for (const Case& k : {Case{"stiff sheeting", 50, true}, Case{"soft sheeting", 5000, false}}) {
        SCOPED_TRACE(k.name);
        // Removed before each case so the exists check sees only this case's bitmap.
        fs::remove(folder / kSectionBitmapName);
        DesignInput in = steptest::Channel();
        in.ribHeight = k.ribHeight;
        RecordingUserInterface ui;
        SectionModel model;
        EXPECT_TRUE(RunSectionStep(in, ui, model).ok());
        EXPECT_EQ(ConfirmAndSaveSection(model, ui, folder).ok(), k.confirmed);
        EXPECT_EQ(fs::exists(folder / kSectionBitmapName), k.confirmed);
        // Opis.cip exists in both cases, the refused one included.
        EXPECT_TRUE(fs::exists(folder / "Opis.cip"));
    }
    fs::remove_all(folder);
}

TEST(SectionDrawing, BitmapThatCannotBeWrittenIsToldButTheConfirmationStands) {
    RecordingUserInterface ui;
    SectionModel model;
    EXPECT_TRUE(RunSectionStep(steptest::Channel(), ui, model).ok());
    // A folder two levels deep that does not exist, so writing the bitmap fails.
    const fs::path missing = fs::temp_directory_path() / "ordu-no-such-folder" / "deeper";
    EXPECT_TRUE(ConfirmAndSaveSection(model, ui, missing).ok());
    // Exactly one message, the bitmap error; the confirmation itself tells nothing.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].icon, MessageIcon::Error);
    EXPECT_EQ(ui.messages[0].caption, "UWAGA");
    EXPECT_NE(ui.messages[0].text.find("Kmrysrob.bmp"), std::string::npos);
}

// The axis names and "SSP" stand inside the picture and on white: no pixel of
// the outline (wide grey, dotted blue) under them, and none of them on
// another, for the four shapes.
TEST(SectionDrawing, LabelsStandInsideThePictureClearOfTheOutline) {
    struct Shape {
        const char* name;
        DesignInput in;
        std::size_t labels;
    };
    const Shape shapes[] = {{"section_channel", steptest::Channel(), 3},
                            {"section_double_lip", steptest::DoubleLipChannel(), 3},
                            {"section_sigma", steptest::Sigma(), 3},
                            {"section_z", steptest::LippedZ(), 5}};
    const QSize size(kSectionPictureSize, kSectionPictureSize);
    const QRect picture(QPoint(0, 0), size);
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        const SectionModel model = ModelOf(shape.in);
        const QImage image = RenderSectionImage(model, size);
        SaveForInspection(image, shape.name);
        const picture::Size frame{double(size.width()), double(size.height())};
        const std::vector<SectionLabel> labels =
            SectionLabels(model, frame, SectionDrawingFont(frame), QtTextMeasure());
        // The lipped Z has five labels, the other shapes three.
        ASSERT_EQ(labels.size(), shape.labels);
        for (std::size_t i = 0; i < labels.size(); ++i) {
            const std::string& text = labels[i].text;
            // toAlignedRect rounds outward to whole pixels, so partly covered pixels are checked
            // too.
            const QRect box = BoxOf(labels[i]).toAlignedRect();
            EXPECT_TRUE(picture.contains(box)) << text << " is cut by the edge of the picture";
            int outlinePixels = 0;
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x) {
                    // Pixels outside the image are skipped so pixelColor is never read out of
                    // range; the edge is checked separately above.
                    if (!picture.contains(x, y)) continue;
                    const QColor c = image.pixelColor(x, y);
                    if (c == QColor(192, 192, 192) || c == QColor(0, 0, 128)) ++outlinePixels;
                }
            EXPECT_EQ(outlinePixels, 0) << text << " lies on the outline";
            // Each pair is compared once, against the labels before it.
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(BoxOf(labels[i]).intersects(BoxOf(labels[j]))) << text << " on " << labels[j].text;
        }
    }
}

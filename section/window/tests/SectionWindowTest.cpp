#include "section/window/SectionWindow.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QPushButton>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "section/SectionStep.h"
#include "section/window/SectionDrawing.h"
#include "testing/RecordingUserInterface.h"
#include "testing/StepTestInputs.h"
#include "testing/window/WidgetTesting.h"

using namespace widgettest;
namespace fs = std::filesystem;

namespace {

SectionModel ModelOf(const DesignInput& in) {
    RecordingUserInterface quiet;
    SectionModel model;
    EXPECT_TRUE(RunSectionStep(in, quiet, model).ok());
    return model;
}

// A scratch working folder, removed after the test.
class SectionWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("ordu_km2_" + std::to_string(getpid()) + "_" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path folder_;
};

}  // namespace

// Every row of the step's values is shown exactly as SectionWindowRows forms
// it with the locale's decimal separator, whole inside the fixed window of
// the described size, for every shape and for a large, thick section whose
// numbers are long.
TEST_F(SectionWindowTest, ShowsEveryRowOfTheStepExactly) {
    const DesignInput designs[] = {steptest::Channel(), steptest::DoubleLipChannel(), steptest::Sigma(),
                                   steptest::LippedZ(), steptest::Channel(400, 120, 35, 6, 6)};
    for (const DesignInput& in : designs) {
        const SectionModel model = ModelOf(in);
        ASSERT_TRUE(model.isComplete());
        RecordingUserInterface ui;
        SectionWindow window(model, ui, folder_);
        EXPECT_EQ(window.windowTitle().toStdString(), "Właściwości przekroju");
        EXPECT_EQ(window.size(), QSize(593, 336));
        EXPECT_EQ(window.minimumSize(), window.maximumSize());
        EXPECT_EQ(Find<QWidget>(window, "Picture1").size(), QSize(167, 167));
        EXPECT_TRUE(Find<QPushButton>(window, "cmdOK").text().isEmpty());
        const char separator = QLocale().decimalPoint().at(0).toLatin1();
        const auto rows = SectionWindowRows(model, separator);
        for (const SectionWindowRow& row : rows) {
            EXPECT_EQ(LabelText(window, row.control.c_str()), row.text()) << row.control;
            const QLabel& label = Find<QLabel>(window, row.control.c_str());
            EXPECT_LE(label.x() + label.sizeHint().width(), window.width()) << row.control << " is cut: " << row.text();
        }
        if (in.shapeCode == ShapeCode::LippedZ) SaveScreenshot(window, "Km2_Z");
    }
}

// The numbers take the decimal separator of the user's locale.
TEST_F(SectionWindowTest, NumbersTakeTheLocaleDecimalSeparator) {
    const SectionModel model = ModelOf(steptest::Channel());
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    RecordingUserInterface ui;
    SectionWindow window(model, ui, folder_);
    QLocale::setDefault(before);
    const std::string area = LabelText(window, "lblA");
    EXPECT_EQ(area, SectionWindowRows(model, ',')[0].text());
    EXPECT_NE(area.find(','), std::string::npos) << area;
}

// The only way out is the picture button: Escape and the title bar leave the
// window open; confirming a stiff sheeting saves the trace files and the
// section bitmap and lets Compute be enabled.
TEST_F(SectionWindowTest, ConfirmingStiffSheetingSavesTheBitmapAndEnablesCompute) {
    const SectionModel model = ModelOf(steptest::Channel());
    ASSERT_LT(model.requiredShearStiffness, model.sheetShearStiffness);
    RecordingUserInterface ui;
    OnNextModal([](QDialog& window) {
        SaveScreenshot(window, "Km2");
        EXPECT_TRUE(Find<QLabel>(window, "lblWynik").styleSheet().isEmpty()) << "S above S_req is not flagged";
        window.reject();
        window.close();
        EXPECT_TRUE(window.isVisible()) << "Escape and close must not leave the window";
        Click(window, "cmdOK");
    });
    EXPECT_TRUE(ShowSectionWindow(nullptr, model, ui, folder_));
    EXPECT_TRUE(ui.messages.empty());
    for (const char* file : {kSectionBitmapName, "Opis.cip", "Geom.cip"})
        EXPECT_TRUE(fs::exists(folder_ / file)) << file;
}

TEST_F(SectionWindowTest, TooSoftSheetingIsToldAndComputeStaysDisabled) {
    DesignInput in = steptest::Channel();
    in.sheetThickness = 0.01f;
    const SectionModel model = ModelOf(in);
    ASSERT_TRUE(model.isComplete());
    RecordingUserInterface ui;
    OnNextModal([](QDialog& window) {
        // Flagged before OK: S in red, S_req as usual.
        EXPECT_NE(Find<QLabel>(window, "lblWynik").styleSheet().indexOf("color: #c00000"), -1);
        EXPECT_TRUE(Find<QLabel>(window, "lblMinsztyw").styleSheet().isEmpty());
        Click(window, "cmdOK");
    });
    EXPECT_FALSE(ShowSectionWindow(nullptr, model, ui, folder_));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0], (Message{"Za mała sztywnośc tarczy!", MessageIcon::Error, "UWAGA"}));
    EXPECT_FALSE(fs::exists(folder_ / kSectionBitmapName));
}

// A step that stopped (shape 10 turned the wrong way) shows no window.
TEST_F(SectionWindowTest, StoppedStepShowsNoWindow) {
    SectionModel model = ModelOf(steptest::Channel());
    model.status = SectionStepStatus::WrongOrientation;
    RecordingUserInterface ui;
    EXPECT_FALSE(ShowSectionWindow(nullptr, model, ui, folder_));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_FALSE(fs::exists(folder_ / "Opis.cip"));
}

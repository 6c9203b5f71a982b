/*
 * Drives the main window through a whole session with fake section and compute commands: filling
 * boxes, Accept, Compute, a failed section check, a change to the sigma and back, Help without the
 * guide, and Exit. It then reads Km.cfg and T2.cfg back from the folder to check what Exit stored.
 * A second test spoils T2.cfg and checks that LoadSettings stops with a message naming it and
 * leaves Km.cfg unwritten. Each test makes its own temporary folder from the shipped files and
 * removes it at the end.
 */
#include "input/window/Km1.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <filesystem>
#include <unistd.h>

#include "input/AcceptChecks.h"
#include "input/SettingsFiles.h"
#include "testing/RecordingUserInterface.h"
#include "testing/window/WidgetTesting.h"

namespace fs = std::filesystem;

namespace {

using widgettest::App;

// A program folder seeded with the shipped settings and texts.
fs::path FreshFolder() {
    const fs::path folder = fs::temp_directory_path() / ("ordu_km1_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const char* name : {"Km.cfg", "T2.cfg", "Istal.txt", "Kmpl.txt", "Kmgb.txt"})
        fs::copy_file(fs::path(ORDU_DATA_DIR) / name, folder / name);
    return folder;
}

// Same lookup as in the other window tests, with a C string name; a missing widget is reported and
// null is returned.
template <typename T> T* Find(QWidget& window, const char* name) {
    T* widget = window.findChild<T*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

void Type(QWidget& window, const char* box, const QString& text) {
    QLineEdit* edit = Find<QLineEdit>(window, box);
    edit->setText(text);
}

TEST(Km1, FillAcceptComputeAndExitKeepTheDesign) {
    App();
    const fs::path folder = FreshFolder();
    RecordingUserInterface ui;
    MainWindowSession session;
    session.programFolder = session.workingFolder = folder;
    ASSERT_TRUE(LoadSettings(session, ui).ok());

    int sectionWindows = 0, computations = 0;
    MainWindowCommands commands;
    commands.openSection = [&](QWidget*, DesignInput&, UserInterface&) {
        ++sectionWindows;
        return true;  // the user confirms the section window
    };
    commands.compute = [&](QWidget*, MainWindowTexts& texts, DesignInput& design, UserInterface& u) {
        ++computations;
        TellStop(u, RefreshInput(texts, design, session.locale, u));
        // Changing header 2 inside compute acts as the results window's header dialog; the stored
        // Km.cfg must keep this value after Exit.
        design.header2 = "Z okna wyników";  // the results window's header dialog
        ComputeAnswer answer;
        answer.eccentricities = LoadEccentricities{};
        return answer;
    };
    Km1 window(session, ui, commands);
    window.show();

    EXPECT_EQ(window.windowTitle(), QString("Cienkościenne (Ordu)"));
    auto* tabs = Find<QTabWidget>(window, "Km1Zakl");
    ASSERT_EQ(tabs->count(), 5);
    // The '&' marks the tab's mnemonic letter, so it is removed before the caption is compared.
    EXPECT_EQ(tabs->tabText(4).remove(QChar('&')), QString("Dach")) << "the caption, its mnemonic aside";
    auto* compute = Find<QPushButton>(window, "cmdOblicz");
    EXPECT_FALSE(compute->isEnabled()) << "Compute is disabled at start";

    // Fill: a lipped channel 200 x 70 x 20 x 2, two load cases.
    Find<QComboBox>(window, "icbProfil")->setCurrentIndex(0);
    Type(window, "Text4(0)", "200");
    Type(window, "Text4(1)", "70");
    Type(window, "Text4(6)", "20");
    Type(window, "Text2", "2,0");
    Type(window, "Text3(0)", "3");
    Type(window, "Text1", "2");
    Type(window, "Text6(1)", "1,25");
    Type(window, "txtNaz_proj(0)", "Hala łukowa");
    tabs->setCurrentIndex(3);  // a tab change refreshes: the second load row appears
    EXPECT_TRUE(Find<QLineEdit>(window, "Text6(1)")->isVisibleTo(&window));
    EXPECT_FALSE(Find<QLineEdit>(window, "Text6(2)")->isVisibleTo(&window));

    QTest::mouseClick(Find<QPushButton>(window, "cmdAkcept"), Qt::LeftButton);
    EXPECT_EQ(sectionWindows, 1);
    // Compute is on only between a confirmed section window and the next refresh, and a tab change
    // counts as a refresh.
    EXPECT_TRUE(compute->isEnabled()) << "a confirmed section window enables Compute";
    tabs->setCurrentIndex(1);
    EXPECT_FALSE(compute->isEnabled()) << "any refresh disables Compute again";

    QTest::mouseClick(Find<QPushButton>(window, "cmdAkcept"), Qt::LeftButton);
    QTest::mouseClick(compute, Qt::LeftButton);
    EXPECT_EQ(computations, 1);
    // A finished compute turns Compute off again until the next Accept.
    EXPECT_FALSE(compute->isEnabled());

    // A lip too short for the flange stops Accept before the section window.
    Type(window, "Text4(6)", "13,9");
    QTest::mouseClick(Find<QPushButton>(window, "cmdAkcept"), Qt::LeftButton);
    // Still 2, from the two earlier Accepts: this Accept was stopped by the lip check, and the
    // error message shows why.
    EXPECT_EQ(sectionWindows, 2);
    EXPECT_TRUE(ui.shown(kCondition52aText, MessageIcon::Error, kCheckCaption));
    Type(window, "Text4(6)", "20");

    // Sigma cannot bear on its flange.
    Find<QRadioButton>(window, "optPodparcie(0)")->click();
    EXPECT_TRUE(Find<QCheckBox>(window, "chkSpraw_podp")->isEnabled());
    auto* shape = Find<QComboBox>(window, "icbProfil");
    shape->setCurrentIndex(2);
    emit shape->activated(2);
    EXPECT_FALSE(Find<QRadioButton>(window, "optPodparcie(0)")->isEnabled());
    EXPECT_TRUE(Find<QRadioButton>(window, "optPodparcie(1)")->isChecked());
    EXPECT_FALSE(Find<QCheckBox>(window, "chkSpraw_podp")->isEnabled());
    EXPECT_TRUE(Find<QLineEdit>(window, "Text4(4)")->isVisibleTo(&window)) << "F is shown for the sigma";
    // Back to the lipped channel; the web support forced by the sigma stays, which is why
    // supportType 1 is stored.
    shape->setCurrentIndex(0);
    emit shape->activated(0);

    // Help without the brochure in the program folder says where it looked.
    QTest::mouseClick(Find<QPushButton>(window, "Command1"), Qt::LeftButton);
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.messages.back(),
              (Message{kNoBrochureText + (folder / kBrochurePath).string(), MessageIcon::Error, "Ordu: Uwaga!"}));

    // A value typed after the last command is not lost on Exit.
    Type(window, "Text16", "0,88");
    // Exit must keep Text16, typed after the last command, so it stores the boxes as they stand
    // and hides the window.
    QTest::mouseClick(Find<QPushButton>(window, "cmdExit"), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());

    DesignInput stored;
    RecordingUserInterface reader;
    ASSERT_TRUE(ReadKmCfg(folder / kKmCfgName, stored, reader).ok);
    ASSERT_TRUE(ReadT2Cfg(folder / kT2CfgName, stored).ok);
    EXPECT_EQ(stored.header1, "Hala łukowa");
    EXPECT_EQ(stored.header2, "Z okna wyników") << "an untouched header box does not undo the header dialog";
    EXPECT_EQ(stored.shapeCode, ShapeCode::LippedChannel);
    // q_gr of case 2 typed into Text6(1) lands at both of case 2's indices, 3 and 4.
    EXPECT_NEAR(stored.gravityLoad[3], 1.25f, 1e-5f);
    EXPECT_NEAR(stored.gravityLoad[4], 1.25f, 1e-5f);
    EXPECT_NEAR(stored.thickness, 2.0f, 1e-5f);
    EXPECT_NEAR(stored.sheetThickness, 0.88f, 1e-5f);
    EXPECT_EQ(stored.supportType, 1);
    fs::remove_all(folder);
}

// T2.cfg is replaced by a single line that cannot be read. LoadSettings must stop with a caption
// and a message naming T2.cfg, and Km.cfg keeps its modification time, so nothing was written.
TEST(Km1, DamagedSettingsStopWithoutWriting) {
    App();
    const fs::path folder = FreshFolder();
    {
        std::FILE* file = std::fopen((folder / kT2CfgName).c_str(), "wb");
        std::fputs("zepsuty\r\n", file);
        std::fclose(file);
    }
    const auto before = fs::last_write_time(folder / kKmCfgName);
    RecordingUserInterface ui;
    MainWindowSession session;
    session.programFolder = session.workingFolder = folder;
    const Step loaded = LoadSettings(session, ui);
    ASSERT_TRUE(loaded.stopped());
    EXPECT_EQ(loaded.stop().message.caption, "Ordu: Uwaga!");
    EXPECT_NE(loaded.stop().message.text.find("T2.cfg"), std::string::npos);
    EXPECT_EQ(fs::last_write_time(folder / kKmCfgName), before);
    fs::remove_all(folder);
}

}  // namespace

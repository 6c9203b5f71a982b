// The main window keeps a report from disagreeing with the input on screen:
// stale sections, unreadable numbers, forgotten or empty load cases,
// degenerate sections, keyboard traps and the results window's headers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <filesystem>
#include <functional>
#include <unistd.h>

#include "input/AcceptChecks.h"
#include "input/LoadCases.h"
#include "input/SettingsFiles.h"
#include "input/SteelTable.h"
#include "input/window/Km1.h"
#include "platform/window/PdfViewer.h"
#include "testing/RecordingUserInterface.h"
#include "testing/window/WidgetTesting.h"

namespace fs = std::filesystem;

namespace {

using widgettest::App;

// Looks a child up by object name and records a non-fatal failure naming the widget when it is
// missing, but still returns the null pointer, so each caller relies on the name being right.
template <typename T> T* Find(QWidget& window, const QString& name) {
    T* widget = window.findChild<T*>(name);
    EXPECT_NE(widget, nullptr) << name.toStdString();
    return widget;
}

// A program folder seeded with the shipped settings; `edit` changes the
// design stored in its Km.cfg.
class MainWindowGuards : public testing::Test {
protected:
    // Each test gets a folder of its own, named with the process id, holding copies of the shipped
    // settings and data files; the session's program and working folders both point at it, so
    // reads and writes stay inside it.
    void SetUp() override {
        App();
        folder_ = fs::temp_directory_path() / ("ordu_km1_guards_" + std::to_string(::getpid()));
        // Anything left from an earlier run with the same process id is removed first, since
        // copy_file without overwrite options fails when the target already exists.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        for (const char* name : {"Km.cfg", "T2.cfg", "Istal.txt", "Kmpl.txt", "Kmgb.txt", "Baza150.dan", "Baza151.dan",
                                 "Baza152.dan", "Baza153.dan"})
            fs::copy_file(fs::path(ORDU_DATA_DIR) / name, folder_ / name);
        session_.programFolder = session_.workingFolder = folder_;
    }
    void TearDown() override {
        // The window is destroyed before its folder, so it is gone before the files it was opened
        // from are deleted.
        window_.reset();
        fs::remove_all(folder_);
    }

    // Reads the stored Km.cfg, lets the callback change the design and writes it back. It must run
    // before open(), whose LoadSettings reads the file. An ASSERT failing here returns only from
    // this helper, not from the calling test.
    void storeDesign(const std::function<void(DesignInput&)>& edit) {
        DesignInput design;
        RecordingUserInterface reader;
        ASSERT_TRUE(ReadKmCfg(folder_ / kKmCfgName, design, reader).ok);
        edit(design);
        ASSERT_TRUE(WriteKmCfg(folder_ / kKmCfgName, design).ok);
    }

    // Loads the folder's settings into session_ and builds the window with two fake commands that
    // count their calls. The section command always answers as if the user confirmed. Compute
    // keeps a copy of the texts, refreshes the design from them and then runs onCompute_, which
    // lets a test act as the results window changing the design.
    Km1& open() {
        EXPECT_TRUE(LoadSettings(session_, ui_).ok());
        MainWindowCommands commands;
        commands.openSection = [this](QWidget*, DesignInput&, UserInterface&) {
            ++sectionWindows_;
            return true;  // the user confirms the section window
        };
        commands.compute = [this](QWidget*, MainWindowTexts& texts, DesignInput& design, UserInterface& u) {
            ++computations_;
            computedTexts_ = texts;
            TellStop(u, RefreshInput(texts, design, session_.locale, u));
            if (onCompute_) onCompute_(design);
            return ComputeAnswer{};
        };
        // Assigning a new window destroys any earlier one held here.
        window_ = std::make_unique<Km1>(session_, ui_, commands);
        window_->show();
        return *window_;
    }

    QLineEdit* box(const char* name) { return Find<QLineEdit>(*window_, name); }
    void type(const char* name, const QString& text) { box(name)->setText(text); }
    void accept() { QTest::mouseClick(Find<QPushButton>(*window_, "cmdAkcept"), Qt::LeftButton); }
    void compute() { QTest::mouseClick(Find<QPushButton>(*window_, "cmdOblicz"), Qt::LeftButton); }
    // QComboBox emits activated only for a user's choice, not on setCurrentIndex, so the signal is
    // emitted by hand to reach the window's handler for a chosen shape.
    void chooseShape(int item) {
        auto* shape = Find<QComboBox>(*window_, "icbProfil");
        shape->setCurrentIndex(item);
        emit shape->activated(item);
    }

    fs::path folder_;
    MainWindowSession session_;
    RecordingUserInterface ui_;
    std::unique_ptr<Km1> window_;
    // Counts of calls to the fake section and compute commands; the tests compare them before and
    // after a click to see whether a command got through.
    int sectionWindows_ = 0;
    int computations_ = 0;
    // The texts passed to the last compute, and an optional hook run inside compute; a null hook
    // does nothing.
    MainWindowTexts computedTexts_;
    std::function<void(DesignInput&)> onCompute_;
};

// One way of changing the input: the name goes into SCOPED_TRACE so a failure says which edit it
// was.
struct EditCase {
    const char* name;
    std::function<void(QWidget&)> edit;
};

// Each edit follows a fresh Accept and must then disable Compute, both as the window reports it
// and on the button, and a click on Compute must not reach the compute command. The closing Accept
// opens the section window once more and takes h = 300 from the first edit, so the edits were kept
// even though nothing was computed from them.
TEST_F(MainWindowGuards, AnyEditAfterAcceptWaitsForTheNextAccept) {
    Km1& window = open();
    const std::vector<EditCase> edits = {
        {"typing h on the same tab",
         [](QWidget& w) {
             auto* h = w.findChild<QLineEdit*>("Text4(0)");
             h->setFocus();
             h->selectAll();
             QTest::keyClicks(h, "300");
         }},
        {"choosing a steel",
         [](QWidget& w) {
             auto* steel = w.findChild<QComboBox*>("cmbStal");
             // Toggles between items 0 and 1, so the steel really changes whichever item was
             // selected before.
             steel->setCurrentIndex(steel->currentIndex() == 0 ? 1 : 0);
             emit steel->activated(steel->currentIndex());
         }},
        {"the radii check box", [](QWidget& w) { w.findChild<QCheckBox*>("chkPromienie")->click(); }},
        {"a static scheme", [](QWidget& w) { w.findChild<QRadioButton*>("optSchemat(1)")->click(); }},
        {"a sheet taken from the catalogue",
         [](QWidget& w) {
             // The handler for the catalogue dialog is set up before the click that opens it.
             widgettest::OnNextModal([](QDialog& catalogue) {
                 widgettest::Click(catalogue, "cmdPokaz");
                 widgettest::Find<QLineEdit>(catalogue, "Text1(0)").setText("61");
                 widgettest::Click(catalogue, "cmdAkcept");
             });
             w.findChild<QPushButton*>("cmdKatalog_bl")->click();
         }},
    };
    for (const EditCase& c : edits) {
        SCOPED_TRACE(c.name);
        // The previous case left Compute disabled, so each case starts with an Accept; the ASSERT
        // stops the test if Accept did not enable it.
        accept();
        ASSERT_TRUE(window.isComputeEnabled());
        const int before = computations_;
        c.edit(window);
        EXPECT_FALSE(window.isComputeEnabled());
        EXPECT_FALSE(Find<QPushButton>(window, "cmdOblicz")->isEnabled());
        compute();
        EXPECT_EQ(computations_, before) << "nothing is computed from a stale section";
    }
    const int opened = sectionWindows_;
    accept();
    EXPECT_EQ(sectionWindows_, opened + 1) << "the next Accept shows the section as it stands";
    EXPECT_NEAR(session_.design.dimH, 300.0f, 1e-4f);
    EXPECT_TRUE(window.isComputeEnabled());
}

// What Compute reads afresh from the boxes cannot be stale: changing a load,
// the header or the report's language and computing again needs no Accept.
TEST_F(MainWindowGuards, EditsThatComputeReadsKeepComputeOn) {
    Km1& window = open();
    const std::vector<EditCase> edits = {
        {"typing q_gr",
         [](QWidget& w) {
             auto* load = w.findChild<QLineEdit*>("Text6(0)");
             load->setFocus();
             load->selectAll();
             QTest::keyClicks(load, "2.5");
         }},
        {"typing header 1",
         [](QWidget& w) {
             auto* header = w.findChild<QLineEdit*>("txtNaz_proj(0)");
             header->setFocus();
             QTest::keyClicks(header, " B");
         }},
        {"the English report", [](QWidget& w) { w.findChild<QRadioButton*>("Jezyk(2)")->click(); }},
    };
    for (const EditCase& c : edits) {
        SCOPED_TRACE(c.name);
        accept();  // each Compute waits for an Accept of its own
        const int before = computations_;
        c.edit(window);
        // These edits leave Compute on, and the count rising by exactly one shows the compute
        // command ran.
        EXPECT_TRUE(window.isComputeEnabled());
        compute();
        EXPECT_EQ(computations_, before + 1);
    }
}

// The tab field is the Km1Zakl index the window must switch to so that the bad box can be seen.
struct UnreadableCase {
    const char* box;
    int tab;
    bool atCompute;  // typed after Accept (as a program would set it), read by Compute
};

// Each box gets "1.50a". The command must show exactly one warning, switch to the box's tab, focus
// the box with the bad text selected, and never reach compute. The same box Text6(0) is tried once
// at Accept and once at Compute.
TEST_F(MainWindowGuards, ATypoStopsTheCommandWithTheBoxSelected) {
    const UnreadableCase cases[] = {
        {"Text6(0)", 3, false}, {"Text4(1)", 1, false}, {"Text16", 4, false},
        {"Text6(0)", 3, true},  {"Text11(0)", 2, true},
    };
    Km1& window = open();
    for (const UnreadableCase& c : cases) {
        SCOPED_TRACE(std::string(c.box) + (c.atCompute ? " at Compute" : " at Accept"));
        const QString good = box(c.box)->text();
        const int opened = sectionWindows_, computed = computations_;
        ui_.messages.clear();
        if (c.atCompute) {
            accept();
            ASSERT_TRUE(window.isComputeEnabled());
        }
        type(c.box, "1.50a");
        c.atCompute ? compute() : accept();

        // At Compute the one extra section window comes from the Accept just before; at Accept the
        // typo stops the command before any section window opens.
        EXPECT_EQ(sectionWindows_, opened + (c.atCompute ? 1 : 0));
        EXPECT_EQ(computations_, computed) << "nothing is computed from the box";
        ASSERT_EQ(ui_.messages.size(), 1u);
        EXPECT_EQ(ui_.messages[0], (Message{"Podany ciąg znaków nie tworzy liczby\rPrzyjęto wartość ZERO",
                                            MessageIcon::Warning, "UWAGA!"}));
        EXPECT_EQ(Find<QTabWidget>(window, "Km1Zakl")->currentIndex(), c.tab);
        EXPECT_EQ(window.focusWidget(), box(c.box));
        EXPECT_EQ(box(c.box)->selectedText(), QString("1.50a"));
        // The good text is put back, so the next case's command is not stopped by this box.
        type(c.box, good);
    }
}

// The window starts with as many load cases as the highest one holding a load. Case k uses indices
// 2k-1 and 2k, so with only case 3 loaded (axialForce[5] = -4) the count is 3, and the empty case
// 2 is counted too.
TEST_F(MainWindowGuards, StartsWithEveryLoadCaseThatHoldsALoad) {
    const struct {
        const char* name;
        int loadedCase;  // 0: none beyond the first
        int count;
    } cases[] = {{"only the first", 0, 1}, {"the second", 2, 2}, {"the third alone", 3, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        storeDesign([&](DesignInput& d) {
            // Indices 3 to 6 belong to cases 2 and 3; clearing them leaves a load only in case 1.
            for (int j = 3; j <= 6; ++j) d.gravityLoad[j] = d.suctionLoad[j] = d.axialForce[j] = 0;
            if (c.loadedCase) d.axialForce[2 * c.loadedCase - 1] = -4;
        });
        Km1& window = open();
        // A page of a QTabWidget is hidden while its tab is not current, so the loads tab is shown
        // first, otherwise isVisibleTo would be false for every row.
        Find<QTabWidget>(window, "Km1Zakl")->setCurrentIndex(3);
        EXPECT_EQ(session_.design.loadCaseCount, c.count);
        EXPECT_EQ(box("Text1")->text(), QString::number(c.count));
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(box(QString("Text5(%1)").arg(k - 1).toUtf8().constData())->isVisibleTo(&window), k <= c.count);
        // The window is destroyed before the next case rewrites Km.cfg and opens a new one.
        window_.reset();
    }
}

// With three cases, case 3 gets only q_gr and case 2 has its q_gr (Text6(1)), its Text6(4) and its
// axial force (Text5(1)) set to zero. Accept must refuse with an error naming case 2 before any
// section window or question. An axial force of -3 in case 2 is then enough for Accept to go on.
TEST_F(MainWindowGuards, AcceptRefusesALoadCaseWithoutLoadBeforeAnyDialog) {
    open();
    type("Text1", "3");
    type("Text6(2)", "0,8");  // case 3 q_gr; case 2 keeps no load at all
    for (const char* name : {"Text6(1)", "Text6(4)", "Text5(1)"}) type(name, "0");
    accept();
    EXPECT_EQ(sectionWindows_, 0);
    EXPECT_TRUE(ui_.questions.empty());
    ASSERT_FALSE(ui_.messages.empty());
    EXPECT_EQ(ui_.messages.back(),
              (Message{"Przypadek obciążenia 2 nie ma żadnego obciążenia.", MessageIcon::Error, "UWAGA:"}));
    type("Text5(1)", "-3");
    accept();
    EXPECT_EQ(sectionWindows_, 1);
}

// Sigma section with both E and F set to zero: the refusal names the field of E, and once E and F
// are positive Accept opens the section window.
TEST_F(MainWindowGuards, AcceptRefusesADegenerateSectionNamingTheBox) {
    open();
    chooseShape(2);  // sigma: D, E and F appear
    type("Text4(0)", "300");
    type("Text4(2)", "60");
    type("Text4(3)", "0");
    type("Text4(4)", "0");
    accept();
    EXPECT_EQ(sectionWindows_, 0);
    ASSERT_FALSE(ui_.messages.empty());
    EXPECT_EQ(ui_.messages.back(),
              (Message{"Pole „Wymiar E”: wymiar musi być większy od zera", MessageIcon::Error, "UWAGA:"}));
    type("Text4(3)", "100");
    type("Text4(4)", "20");
    accept();
    EXPECT_EQ(sectionWindows_, 1);
}

TEST_F(MainWindowGuards, RoofSlopeBeyondTheLimitIsRefusedAtAccept) {
    open();
    // 101 is one step past the allowed 0..100 % range.
    type("Text4(10)", "101");
    accept();
    EXPECT_EQ(sectionWindows_, 0);
    EXPECT_TRUE(ui_.shown("Program dopuszcza pochylenie dachu w granicach 0..100%", MessageIcon::Error, "UWAGA: Dach"));
}

// Tabbing from Text10(0) until the focus first lands on a scheme option must reach the checked
// option, not the first of the group. Scheme codes are (index + 1) * 100, so scheme 300 is
// optSchemat(2). Alt+A must run Accept without typing into the box, and an Alt letter with no
// mnemonic must type nothing.
TEST_F(MainWindowGuards, TabEntersOptionGroupsOnTheCheckedButtonAndAltRunsTheMnemonic) {
    Km1& window = open();
    // The window is made active so key clicks and QApplication::focusWidget follow its focus.
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    Find<QTabWidget>(window, "Km1Zakl")->setCurrentIndex(2);
    const int scheme = session_.design.staticScheme;
    auto* checked = Find<QRadioButton>(window, QString("optSchemat(%1)").arg(scheme / 100 - 1));
    ASSERT_TRUE(checked->isChecked());
    box("Text10(0)")->setFocus();
    QWidget* reached = nullptr;
    // At most 30 Tabs, so a focus chain that never reaches the group ends the loop instead of
    // hanging.
    for (int i = 0; i < 30 && !reached; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget()->objectName().startsWith("optSchemat")) reached = QApplication::focusWidget();
    }
    EXPECT_EQ(reached, checked);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(session_.design.staticScheme, scheme) << "Space on the checked option changes nothing";

    QLineEdit* length = box("Text10(0)");
    length->setFocus();
    const QString before = length->text();
    QTest::keyClick(length, Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(length->text(), before) << "Alt+A is Accept, not a letter";
    // Polls for up to about a second, 100 waits of 10 ms, until the section command has run.
    for (int i = 0; i < 100 && sectionWindows_ == 0; ++i) QTest::qWait(10);  // the button's animated click
    EXPECT_EQ(sectionWindows_, 1);
    QTest::keyClick(length, Qt::Key_Q, Qt::AltModifier);
    EXPECT_EQ(length->text(), before) << "an Alt letter without a mnemonic types nothing";
}

// The hook acts as the results window's header dialog: it sets header 1, clears header 2 and sets
// the first page to 7. The boxes must show these after Compute, and a later Accept and Compute
// must carry them on rather than bring back the old box texts.
TEST_F(MainWindowGuards, HeadersOfTheResultsWindowReachTheBoxesAndTheNextCompute) {
    Km1& window = open();
    onCompute_ = [](DesignInput& design) {  // the header dialog of the results window
        design.header1 = "Hala B";
        design.header2 = "";
        design.firstPageNumber = 7;
    };
    accept();
    compute();
    EXPECT_EQ(box("txtNaz_proj(0)")->text(), QString("Hala B"));
    EXPECT_EQ(box("txtNaz_proj(1)")->text(), QString(""));
    EXPECT_EQ(box("txtNr_strony")->text(), QString("7"));
    onCompute_ = nullptr;
    accept();
    compute();
    EXPECT_EQ(computedTexts_.txtNaz_proj[0], "Hala B");
    EXPECT_EQ(session_.design.header1, "Hala B");
    EXPECT_EQ(session_.design.firstPageNumber, 7);
    (void)window;
}

// A two-page PDF is written where the window looks for the guide, and Help must open it in a
// PdfViewer child without any message.
TEST_F(MainWindowGuards, HelpShowsTheGuideInTheProgramsOwnViewer) {
    fs::create_directories(folder_ / "Opis");
    {
        QPdfWriter pdf(QString::fromStdString((folder_ / kBrochurePath).string()));
        QPainter painter(&pdf);
        painter.drawText(200, 200, "Opis programu");
        pdf.newPage();
        painter.drawText(200, 200, "Strona 2");
    }
    Km1& window = open();
    QTest::mouseClick(Find<QPushButton>(window, "Command1"), Qt::LeftButton);
    EXPECT_TRUE(ui_.messages.empty());
    auto* viewer = window.findChild<PdfViewer*>("PdfViewer");
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->pageCount(), 2);
    EXPECT_EQ(viewer->windowTitle(), QString("Ordu: Opis programu"));
    viewer->close();
}

}  // namespace

namespace {

// Screen readers and automation find every box by its caption.
TEST_F(MainWindowGuards, EveryBoxAndPictureHasAnAccessibleName) {
    // Hidden boxes are skipped, since which boxes are shown depends on the shape; the named list
    // then checks some exact captions, and choosing the lipped Z must rename Text4(2) after its
    // lower flange.
    Km1& window = open();
    for (QLineEdit* edit : window.findChildren<QLineEdit*>()) {
        if (edit->isVisibleTo(&window)) {
            EXPECT_FALSE(edit->accessibleName().isEmpty()) << edit->objectName().toStdString();
        }
    }
    for (const char* picture : {"Picture1", "Picture5", "Picture9", "Picture3", "Picture4(5)"})
        EXPECT_FALSE(Find<QWidget>(window, picture)->accessibleName().isEmpty()) << picture;
    const struct {
        const char* box;
        const char* name;
    } named[] = {{"Text4(0)", "Wysokość h"},
                 {"Text2", "Grubość ścianki t"},
                 {"Text6(3)", "q ss [kN/m], 1. schemat obc."},
                 {"txtNaz_proj(1)", "Nagłówek 2"},
                 {"Text4(10)", "Pochylenie połaci dachu"}};
    for (const auto& n : named) EXPECT_EQ(box(n.box)->accessibleName(), QString(n.name)) << n.box;
    chooseShape(3);  // the lipped Z names its flanges
    EXPECT_EQ(box("Text4(2)")->accessibleName(), QString("Półka dolna b2"));
}

}  // namespace

namespace {

// For grades 1, 20 and 35 the label must show the strengths of SteelGradeAt(grade). The combo
// index is grade - 1, and no activated signal is emitted, so the label has to follow a change of
// the current index alone.
TEST_F(MainWindowGuards, TheSteelBoxShowsTheStrengthsOfTheChosenGrade) {
    Km1& window = open();
    auto* steel = Find<QComboBox>(window, "cmbStal");
    auto* strengths = Find<QLabel>(window, "lblStal");
    for (const int grade : {1, 20, 35}) {
        steel->setCurrentIndex(grade - 1);
        const SteelGrade& g = SteelGradeAt(grade);
        EXPECT_EQ(strengths->text(), QString("f<sub>yb</sub> = %1 N/mm², f<sub>u</sub> = %2 N/mm²")
                                         .arg(static_cast<double>(g.fyb))
                                         .arg(static_cast<double>(g.fu)))
            << grade;
    }
}

}  // namespace

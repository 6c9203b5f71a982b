/*
 * Tests for ResultsWindow, each run on a ResultsContext that the fixture assembles over a
 * temporary folder of its own. SetUp points XDG_RUNTIME_DIR at a private runtime folder and binds
 * a ClipboardStore to it. Context() then plugs in the engine under test. That engine is either the
 * Folior binary found by BuiltEngine or a shell script from WriteRecordingEngine, which records
 * its arguments and job file and answers with a chosen result code. The tests check what the
 * window shows or saves: messages gathered by RecordingUserInterface, the W_KK.txt job lines, the
 * preview image, scrolling and zoom, settings files, and exported files.
 */
#include "report/window/ResultsWindowDialog.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>
#include <QWheelEvent>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "checks/ResultsSummary.h"
#include "input/SettingsFiles.h"
#include "platform/ClipboardStore.h"
#include "platform/TextFile.h"
#include "platform/window/PdfViewer.h"
#include "report/ReportDocumentInfo.h"
#include "report/ReportSummary.h"
#include "report/window/ExportFolder.h"
#include "testing/RecordingUserInterface.h"
#include "testing/ReportExample.h"
#include "testing/window/WidgetTesting.h"

namespace fs = std::filesystem;

namespace {

using widgettest::App;

// The engine built in this build tree: <build>/apps/folior/Folior, found
// upwards from this test's own folder.
fs::path BuiltEngine() {
    // The error_code keeps read_symlink and is_regular_file from throwing. If the link can't be
    // read, the path is empty, its parent has no relative path, and the loop never runs.
    std::error_code ec;
    // Climbs from the test binary's folder towards the root, e.g. /b/report/window/tests,
    // /b/report/window, /b/report, /b, and stops at "/", which has no relative path.
    for (fs::path folder = fs::read_symlink("/proc/self/exe", ec).parent_path(); folder.has_relative_path();
         folder = folder.parent_path()) {
        const fs::path engine = folder / "apps" / "folior" / "Folior";
        if (fs::is_regular_file(engine, ec)) return engine;
    }
    // An empty path makes the tests that need the engine fail with a build hint.
    return {};
}

// A program folder of its own (the report, job, result and settings files)
// and a picture store of its own: the engine finds the same store through the
// runtime folder it inherits.
class ResultsWindowTest : public ::testing::Test {
protected:
    // The folder name joins the process id and the test name, so concurrent runs and different
    // tests never share files.
    void SetUp() override {
        // App() comes first because widgets can't be built before a QApplication exists.
        App();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = fs::temp_directory_path() / ("ordu_results_" + std::to_string(::getpid()) + "_" + info->name());
        // Clears anything an earlier crashed run left under the same name.
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "runtime");
        // Replacing the mode with owner_all leaves the runtime folder at 0700, readable only by
        // its owner.
        fs::permissions(folder_ / "runtime", fs::perms::owner_all, fs::perm_options::replace);
        ::setenv("XDG_RUNTIME_DIR", (folder_ / "runtime").c_str(), 1);
        // Rebinds the store from its default temporary folder to the runtime folder set just
        // above.
        store_ = ClipboardStore(folder_ / "runtime");
        example_ = MakeReportExample();
        // This page number shows up as the last field of the job's first line, e.g. "3, 0.9, 0.4,
        // 0.5,5".
        example_.input.firstPageNumber = 5;
    }
    // Unsetting the variable keeps later tests in this process from inheriting a folder that is
    // about to be removed.
    void TearDown() override {
        ::unsetenv("XDG_RUNTIME_DIR");
        fs::remove_all(folder_);
    }

    // Both folder slots get folder_, so the report, job, result and settings files all land
    // together. The store is passed by address, so it must outlive every window built from this
    // context.
    ResultsContext Context(fs::path engine) {
        return ResultsContext{example_.input,    example_.section,
                              example_.results,  example_.supports,
                              example_.texts,    ui_,
                              folder_,           folder_,
                              std::move(engine), {},
                              nullptr,           &store_,
                              example_.clock};
    }

    // Decodes W_KK.txt as CP1250. A failed read is a non-fatal failure, and whatever lines the
    // read holds are still returned.
    std::vector<std::string> JobLines() const {
        const TextFileLines read = ReadCp1250Lines(folder_ / "W_KK.txt");
        EXPECT_TRUE(read.ok) << read.error;
        return read.lines;
    }

    fs::path folder_;
    // Copied by Context() on each call, so a test may edit it before building the context.
    ReportExample example_;
    // Collects every message the window would show, so tests compare ui_.messages instead of
    // answering dialogs.
    RecordingUserInterface ui_;
    ClipboardStore store_{fs::temp_directory_path()};  // the runtime folder, from SetUp on
};

// A stand-in engine that keeps what it was given: its arguments, the job
// file and whether both report files were there when it started; it answers
// with the result code found in "code.txt".
fs::path WriteRecordingEngine(const fs::path& folder) {
    // The script uses relative names, and the tests look for its files in folder_. So it relies on
    // being started with the program folder as its working directory.
    const fs::path script = folder / "recording-engine.sh";
    // "$@" printed with '%s\n' puts one argument per line. The last line writes the code from
    // code.txt and a 1, each right-aligned in 12 columns and ended by CRLF; code 1 gives "
    // 1           1\r\n".
    std::ofstream(script) << "#!/bin/sh\n"
                             "printf '%s\\n' \"$@\" > seen-arguments.txt\n"
                             "cp W_KK.txt seen-job.txt\n"
                             "test -f KmE.wyd && test -f KmE1.wyd && touch seen-reports\n"
                             "printf '%12d%12d\\r\\n' $(cat code.txt) 1 > W_X.TXT\n";
    // owner_all replaces the mode with 0700, which makes the script executable for the window to
    // start.
    fs::permissions(script, fs::perms::owner_all);
    return script;
}

// Decodes as CP1250 and drops the read's error, so a missing file gives no lines.
std::vector<std::string> Lines(const fs::path& file) { return ReadCp1250Lines(file).lines; }

// The lines of a file as its bytes stand (the engine's arguments are UTF-8).
std::vector<std::string> RawLines(const fs::path& file) {
    // Binary mode leaves the UTF-8 bytes of the arguments untouched, and the CR of a CRLF is
    // removed by hand below.
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// Samples every third pixel in each direction, about one in nine. It reports ink as soon as one
// sampled pixel is darker than mid grey (qGray below 128).
bool HasInk(const QImage& image) {
    // Converting to RGB32 lets pixel() return plain RGB whatever format the preview was made in.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); y += 3)
        for (int x = 0; x < rgb.width(); x += 3)
            if (qGray(rgb.pixel(x, y)) < 128) return true;
    return false;
}

TEST_F(ResultsWindowTest, PreviewOfTheComposedReportFromTheRealEngine) {
    const fs::path engine = BuiltEngine();
    ASSERT_FALSE(engine.empty()) << "build the Folior target of this build tree first";
    ResultsContext ctx = Context(engine);
    int headerDialogs = 0;
    // Takes the place of the header dialog: it counts its calls and sets page 2 and a new header1.
    // The next job then starts from that page.
    ctx.editHeaders = [&](QWidget*, DesignInput& input) {
        ++headerDialogs;
        input.firstPageNumber = 2;
        input.header1 = "Hala B";
    };

    ResultsWindow window(ctx);
    // The window opens at 800 by 522, and the visible-height sums below build on the 522.
    EXPECT_EQ(window.size(), QSize(800, 522));
    for (const char* key : {"Drukuj", "Drukujw", "ZapiszEMF", "ZapiszPDF", "Powrot", "Naglowek", "Exit"})
        EXPECT_NE(window.toolbarAction(key), nullptr) << key;
    auto* toolbar = window.findChild<QToolBar*>("tlbWyniki");
    // Separators carry no button, so only real actions are checked for an accessible name.
    for (QAction* action : toolbar->actions()) {
        if (action->isSeparator()) continue;
        EXPECT_EQ(toolbar->widgetForAction(action)->accessibleName(), action->toolTip())
            << "a picture button is named by what it does: " << action->objectName().toStdString();
    }

    window.load();
    // Any message during load fails the test, printing its caption and text.
    for (const Message& m : ui_.messages) ADD_FAILURE() << m.caption << ": " << m.text;
    QString caption = QString::fromStdString(example_.texts.titleTexts[TitleText::ChecksResults]);
    // The window title is the title text without its last character.
    caption.chop(1);
    EXPECT_EQ(window.windowTitle(), caption);
    // The status line says the verdict of the summary that closes the report.
    const ResultsSummary summary = SummarizeResults(ctx.input, ctx.section, ctx.results, &ctx.supports);
    EXPECT_EQ(window.statusLine()->text().toStdString(), report::VerdictLine(summary, example_.texts));
    EXPECT_FALSE(window.statusLine()->text().isEmpty());
    // QRect::bottom() is top + height - 1, so 521 puts the status line on the window's last pixel
    // row.
    EXPECT_EQ(window.statusLine()->geometry().bottom(), 522 - 1);
    // On the first load only KmE.wyd is listed, and the line ends with the page 5 from SetUp.
    EXPECT_EQ(JobLines(), (std::vector<std::string>{"3, 0.9, 0.4, 0.5,5", (folder_ / "KmE.wyd").string()}));

    // One tall picture of the whole multi-page report, drawn, and scrolled by the bar.
    ASSERT_FALSE(window.preview().isNull());
    EXPECT_TRUE(HasInk(window.preview()));
    EXPECT_LE(window.preview().width(), window.findChild<QWidget*>("Picture1")->width());
    // The picture area's height: the window minus the toolbar and the status line.
    const int visible = 522 - window.findChild<QWidget*>("tlbWyniki")->height() - window.statusLine()->height();
    EXPECT_GT(window.preview().height(), 3 * visible);
    EXPECT_TRUE(window.scrollBar()->isEnabled());
    // The scroll range runs 36 pixels past the picture's end, e.g. a 3000-pixel preview in a
    // 450-pixel area gives a maximum of 2586.
    EXPECT_EQ(window.scrollBar()->maximum(), window.preview().height() - visible + 36);
    EXPECT_EQ(window.scrollBar()->singleStep(), 10);
    EXPECT_EQ(window.scrollBar()->pageStep(), 10);
    window.scrollBar()->setValue(250);
    // The picture moves against the bar: a value of 250 puts its top at -250.
    EXPECT_EQ(window.picture()->y(), -250);
    // An angleDelta of (0, -120) is one wheel notch towards the user, which should move the bar
    // down from 250.
    QWheelEvent notchDown(QPointF(100, 100), QPointF(100, 100), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
    QApplication::sendEvent(window.picture(), &notchDown);
    EXPECT_GT(window.scrollBar()->value(), 250);
    EXPECT_EQ(window.picture()->y(), -window.scrollBar()->value());
    // End moves the bar to its maximum, and the picture follows.
    QTest::keyClick(&window, Qt::Key_End);
    EXPECT_EQ(window.picture()->y(), -window.scrollBar()->maximum());

    // New headers: a new preview from both page descriptions, starting at page 2.
    window.toolbarAction("Naglowek")->trigger();
    EXPECT_EQ(headerDialogs, 1);
    EXPECT_TRUE(ui_.messages.empty());
    // After the header change, both page descriptions are listed and the first line ends with page
    // 2.
    EXPECT_EQ(JobLines(), (std::vector<std::string>{"3, 0.9, 0.4, 0.5,2", (folder_ / "KmE.wyd").string(),
                                                    (folder_ / "KmE1.wyd").string()}));
    ASSERT_FALSE(window.preview().isNull());
    EXPECT_TRUE(HasInk(window.preview()));
    // A new preview starts again at its top.
    EXPECT_EQ(window.picture()->y(), 0);
}

// The engine path does not exist because leaving never starts the engine. Exit stores the first
// page number plus one (1 becomes 2), while Powrot stores it as it is.
TEST_F(ResultsWindowTest, LeavingWritesTheSettingsAndExitCountsOnePageOn) {
    struct Case {
        const char* key;
        ResultsWindowOutcome outcome;
        int pageInKmCfg;
    };
    for (const Case& c : {Case{"Powrot", ResultsWindowOutcome::BackToMainWindow, 1},
                          Case{"Exit", ResultsWindowOutcome::ExitProgram, 2}}) {
        SCOPED_TRACE(c.key);
        // Removing both settings files first means the reads below see only what this trigger
        // wrote.
        fs::remove(folder_ / kKmCfgName);
        fs::remove(folder_ / kT2CfgName);
        example_.input.firstPageNumber = 1;
        // The non-ASCII header checks that the text survives the write and read of the settings
        // files.
        example_.input.header2 = "Płatew P2";
        ResultsContext ctx = Context("/nonexistent/Folior");
        ResultsWindow window(ctx);
        window.toolbarAction(c.key)->trigger();
        EXPECT_EQ(window.outcome(), c.outcome);
        EXPECT_FALSE(window.isVisible());
        EXPECT_TRUE(ui_.messages.empty());

        DesignInput stored;
        ASSERT_TRUE(ReadKmCfg(folder_ / kKmCfgName, stored, ui_).ok);
        ASSERT_TRUE(ReadT2Cfg(folder_ / kT2CfgName, stored).ok);
        EXPECT_EQ(stored.firstPageNumber, c.pageInKmCfg);
        EXPECT_EQ(stored.header2, "Płatew P2");
        EXPECT_EQ(stored.staticScheme, example_.input.staticScheme);
    }
}

// Two ways the engine can fail: it is not found, or /bin/false exits with code 1.
TEST_F(ResultsWindowTest, FailedEngineIsToldAndNoOldPictureShows) {
    struct Case {
        const char* name;
        fs::path engine;
        std::string text;
    };
    const Case cases[] = {
        {"missing engine", "/nonexistent/Folior",
         "Podgląd raportu nie powstał: nie znaleziono programu drukującego /nonexistent/Folior."},
        {"engine ending with an error", "/bin/false",
         "Podgląd raportu nie powstał: program Folior zakończył się błędem (kod wyjścia 1)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui_.messages.clear();
        // A picture of an earlier run still in the store.
        ASSERT_TRUE(store_.putMetafile(std::vector<std::uint8_t>(200, 1)));
        ResultsContext ctx = Context(c.engine);
        ResultsWindow window(ctx);
        window.load();
        ASSERT_EQ(ui_.messages.size(), 1u);
        EXPECT_EQ(ui_.messages[0], (Message{c.text, MessageIcon::Error, "Ordu: Uwaga!"}));
        EXPECT_TRUE(window.preview().isNull());
        EXPECT_FALSE(window.scrollBar()->isEnabled());
        // The placeholder text is a fixed heading, a blank line, then the same text the message
        // gave.
        EXPECT_EQ(window.missingPreviewText(), QString::fromStdString("Brak podglądu raportu.\n\n" + c.text));
        EXPECT_FALSE(store_.readMetafile().has_value());
    }
}

TEST_F(ResultsWindowTest, ReportThatCannotBeWrittenStartsNoEngine) {
    ResultsContext ctx = Context(WriteRecordingEngine(folder_));
    // A program folder that doesn't exist makes writing the report fail. The message must name
    // that folder, and seen-job.txt must never appear.
    ctx.programFolder = folder_ / "no such folder";
    ResultsWindow window(ctx);
    window.load();
    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_EQ(ui_.messages[0].icon, MessageIcon::Error);
    EXPECT_NE(ui_.messages[0].text.find("no such folder"), std::string::npos) << ui_.messages[0].text;
    EXPECT_EQ(window.missingPreviewText(), QString::fromStdString("Brak podglądu raportu.\n\n" + ui_.messages[0].text));
    EXPECT_FALSE(fs::exists(folder_ / "seen-job.txt"));
}

// Each case gives a command, the result code the script returns, the first-line prefix of the job
// (-1, 1 or 2 by command), the arguments after the job path, and the messages expected.
TEST_F(ResultsWindowTest, PrintCommandsWriteTheJobComposeAndRunTheEngine) {
    struct Case {
        const char* name;
        std::function<void(ResultsWindow&)> command;
        int code;
        std::string jobMode;
        std::vector<std::string> extraArguments;
        std::vector<Message> told;
    };
    const std::string pdf = (folder_ / "raport.pdf").string();
    const std::string emf = (folder_ / "raport.emf").string();
    const Case cases[] = {
        {"Drukuj", [](ResultsWindow& w) { w.toolbarAction("Drukuj")->trigger(); }, 1, "-1, 0.9, 0.4, 0.5,", {}, {}},
        {"Drukujw cancelled in the print dialog",
         [](ResultsWindow& w) { w.toolbarAction("Drukujw")->trigger(); },
         0,
         "1, 0.9, 0.4, 0.5,",
         {},
         {}},
        {"ZapiszEMF",
         [&](ResultsWindow& w) {
             std::ofstream(folder_ / "raport_1.emf") << "page 2";  // as the engine names the second page
             widgettest::OnNextModal([&](QDialog& saved) {
                 EXPECT_EQ(static_cast<QMessageBox&>(saved).text(),
                           QString::fromStdString("Raport zapisano w plikach (plik na stronę):\n" + emf + "\n" +
                                                  (folder_ / "raport_1.emf").string()));
                 static_cast<QMessageBox&>(saved).button(QMessageBox::Ok)->click();
             });
             // The confirmation lists both page files, the given name and the one with _1.
             w.saveMetafilesAs(QString::fromStdString(emf));
         },
         1,
         "2, 0.9, 0.4, 0.5,",
         {"--emf", emf},
         {}},
        {"PDF",
         [&](ResultsWindow& w) {
             widgettest::OnNextModal([&pdf](QDialog& saved) {
                 EXPECT_EQ(saved.windowTitle(), QString("Ordu: Zapisano raport"));
                 EXPECT_TRUE(static_cast<QMessageBox&>(saved).text().endsWith(QString::fromStdString(pdf)));
                 static_cast<QMessageBox&>(saved).button(QMessageBox::Ok)->click();
             });
             w.savePdfAs(QString::fromStdString(pdf));
         },
         1,
         "-1, 0.9, 0.4, 0.5,",
         // The PDF's properties: the headers, the program, the section.
         {"--pdf", pdf, "--title", "Hala magazynowa – Płatew dachowa P1", "--author", "Ordu", "--subject",
          report::SectionDesignation(example_.input)},
         {}},
        {"Drukuj without a default printer",
         [](ResultsWindow& w) { w.toolbarAction("Drukuj")->trigger(); },
         -6,
         "-1, 0.9, 0.4, 0.5,",
         {},
         {{"Raport nie został wydrukowany: nie można otworzyć domyślnej drukarki (kod wyniku -6).", MessageIcon::Error,
           "Ordu: Uwaga!"}}},
    };
    // One window serves every case, so each case clears the messages and the files the previous
    // case left, and writes its own code.txt.
    ResultsContext ctx = Context(WriteRecordingEngine(folder_));
    ResultsWindow window(ctx);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui_.messages.clear();
        for (const char* name : {"KmE.wyd", "KmE1.wyd", "seen-reports", "seen-job.txt", "seen-arguments.txt"})
            fs::remove(folder_ / name);
        std::ofstream(folder_ / "code.txt") << c.code;

        c.command(window);
        EXPECT_EQ(ui_.messages, c.told);
        // The print commands list both report files, each with the page number 5 from SetUp.
        EXPECT_EQ(Lines(folder_ / "seen-job.txt"),
                  (std::vector<std::string>{c.jobMode + "5", (folder_ / "KmE.wyd").string(),
                                            (folder_ / "KmE1.wyd").string()}));
        EXPECT_TRUE(fs::exists(folder_ / "seen-reports")) << "report not composed before the engine started";
        // The job file path always comes first, then the command's extra arguments.
        std::vector<std::string> arguments{(folder_ / "W_KK.txt").string()};
        arguments.insert(arguments.end(), c.extraArguments.begin(), c.extraArguments.end());
        EXPECT_EQ(RawLines(folder_ / "seen-arguments.txt"), arguments);
    }
}

}  // namespace

namespace {

// A saved PDF is confirmed by name, its folder is where the next save dialog
// opens, and the confirmation's button shows the file.
TEST_F(ResultsWindowTest, SavedPdfIsConfirmedWithAButtonThatOpensIt) {
    const fs::path pdf = folder_ / "wyniki" / "raport.pdf";
    fs::create_directories(pdf.parent_path());
    {
        // The recording script writes no PDF, so a one-page file is written at the target first
        // for the viewer to open.
        QPdfWriter writer(QString::fromStdString(pdf.string()));
        QPainter painter(&writer);
        painter.drawText(100, 100, "Raport");
    }
    std::ofstream(folder_ / "code.txt") << 1;
    ResultsContext ctx = Context(WriteRecordingEngine(folder_));
    ctx.preferOwnViewer = true;
    ResultsWindow window(ctx);
    // No export folder is remembered before the first save. After it, the PDF's folder is.
    EXPECT_TRUE(LastExportFolder(folder_).empty());
    // Answers the save confirmation by clicking its cmdOtworz button.
    widgettest::OnNextModal([](QDialog& saved) { widgettest::Click(saved, "cmdOtworz"); });
    window.savePdfAs(QString::fromStdString(pdf.string()));
    EXPECT_TRUE(ui_.messages.empty());
    EXPECT_EQ(LastExportFolder(folder_), pdf.parent_path());
    auto* viewer = window.findChild<PdfViewer*>("PdfViewer");
    ASSERT_NE(viewer, nullptr);
    // The viewer opened from that button is found as a child of the window and shows the one page.
    EXPECT_EQ(viewer->pageCount(), 1);
    viewer->close();
}

// The window may be resized and maximised; the page follows the width until
// another zoom is chosen, and every zoom draws the page anew at its scale.
TEST_F(ResultsWindowTest, ResizedWindowZoomsThePage) {
    const fs::path engine = BuiltEngine();
    ASSERT_FALSE(engine.empty()) << "build the Folior target of this build tree first";
    ResultsContext ctx = Context(engine);
    ResultsWindow window(ctx);
    // Showing the window lets layout and resizing take place. processEvents lets each resize
    // settle before anything is measured.
    window.show();
    window.load();
    ASSERT_FALSE(window.preview().isNull());
    const int area = window.findChild<QWidget*>("Picture1")->width();
    // Widths are compared within 2 pixels to allow for rounding in the fit.
    EXPECT_NEAR(window.preview().width(), area, 2) << "the page opens fitted to the width";
    EXPECT_FALSE(window.horizontalScrollBar()->isVisible());

    window.resize(1200, 800);
    QApplication::processEvents();
    const int wider = window.findChild<QWidget*>("Picture1")->width();
    EXPECT_GT(wider, area);
    EXPECT_NEAR(window.preview().width(), wider, 2);
    EXPECT_EQ(window.findChild<QWidget*>("VScroll1")->height(),
              800 - window.findChild<QWidget*>("tlbWyniki")->height() - window.statusLine()->height());
    EXPECT_EQ(window.statusLine()->width(), 1200) << "the verdict spans the window";

    // Choosing Skala100 leaves fit-to-width and sets the zoom to 1.0.
    window.toolbarAction("Skala100")->trigger();
    EXPECT_DOUBLE_EQ(window.zoom(), 1.0);
    const int natural = window.preview().width();
    // One notch up with Ctrl raises the zoom from 1.0 to 1.25, and the page is redrawn that much
    // wider.
    QWheelEvent ctrlUp(QPointF(100, 100), QPointF(100, 100), QPoint(), QPoint(0, 120), Qt::NoButton,
                       Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(window.picture(), &ctrlUp);
    EXPECT_DOUBLE_EQ(window.zoom(), 1.25);
    EXPECT_NEAR(window.preview().width(), 1.25 * natural, 2);
    EXPECT_TRUE(HasInk(window.preview()));
    window.resize(900, 600);
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(window.zoom(), 1.25) << "a chosen zoom stays when the window changes";

    // Szerokosc goes back to fitting the page to the area's width.
    window.toolbarAction("Szerokosc")->trigger();
    EXPECT_NEAR(window.preview().width(), window.findChild<QWidget*>("Picture1")->width(), 2);
    window.hide();
}

}  // namespace

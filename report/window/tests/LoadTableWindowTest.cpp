// The load table window: the table of the user's design over a sections
// file, computed in the background, shown, saved; a refused file is told.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "input/AcceptChecks.h"
#include "report/window/LoadTableWindow.h"
#include "testing/ExampleDesigns.h"
#include "testing/TemporaryFolder.h"
#include "testing/window/WidgetTesting.h"

namespace {

void EnsureApp() {
    if (QCoreApplication::instance()) return;
    static int argc = 1;
    static char name[] = "report_window_tests";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

InputEnvironment Env() {
    InputEnvironment env;
    env.locale = NumberLocale{'.'};
    return env;
}

// Lets the window's timer run until the work has ended (at most 60 s).
void WaitUntilDone(LoadTableWindow& window) {
    QElapsedTimer clock;
    clock.start();
    while (window.running() && clock.elapsed() < 60000) QApplication::processEvents(QEventLoop::AllEvents, 50);
}

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TEST(LoadTableWindow, ComputesShowsAndSavesTheTable) {
    EnsureApp();
    TemporaryFolder folder;
    const auto sections = folder.path() / "sections.csv";
    std::ofstream(sections) << "name,shape,t,r,h,b,c,D,E,F,G,angle\n"
                               "C200-2,6,2,3,200,70,20,,,,,\n"
                               "bad,6,0,3,200,70,20,,,,,\n";
    LoadTableWindow window(nullptr, exampledesign::AcceptedChannel(), Env(), sections);
    widgettest::Find<QSpinBox>(window, "spinOd").setValue(5000);
    widgettest::Find<QSpinBox>(window, "spinDo").setValue(6000);
    widgettest::Find<QSpinBox>(window, "spinKrok").setValue(500);
    EXPECT_FALSE(widgettest::Find<QPushButton>(window, "cmdCsv").isEnabled());
    widgettest::Click(window, "cmdOblicz");
    WaitUntilDone(window);
    ASSERT_FALSE(window.running());

    ASSERT_EQ(window.blocks().size(), 2u);
    const auto& table = widgettest::Find<QTableWidget>(window, "tabela");
    ASSERT_EQ(table.rowCount(), 6);
    EXPECT_EQ(table.item(0, 0)->text(), "C200-2");
    EXPECT_EQ(table.item(1, 1)->text(), "5500");
    EXPECT_EQ(table.item(1, 2)->text().toStdString(), TableLoadText(window.blocks()[0].cells[1].gravity.load));
    EXPECT_EQ(table.item(3, 2)->text().toStdString(), kThicknessPositiveText);
    // The smaller of the strength and the deflection load is set in bold.
    const LoadTableCell& first = window.blocks()[0].cells[0];
    const int governing = first.deflection.load < first.gravity.load ? 6 : 2;
    EXPECT_TRUE(table.item(0, governing)->font().bold());
    EXPECT_FALSE(table.item(0, 8 - governing)->font().bold());

    EXPECT_TRUE(widgettest::Find<QPushButton>(window, "cmdCsv").isEnabled());
    ASSERT_TRUE(window.saveCsv(folder.path() / "table.csv"));
    EXPECT_EQ(ReadBytes(folder.path() / "table.csv"), LoadTableCsv(window.blocks()));
    ASSERT_TRUE(window.savePdf(folder.path() / "table.pdf"));
    EXPECT_EQ(ReadBytes(folder.path() / "table.pdf").rfind("%PDF", 0), 0u);
}

// Cancel stops the work; the sections done stay and can be computed again.
TEST(LoadTableWindow, CancelKeepsTheSectionsDone) {
    EnsureApp();
    LoadTableWindow window(nullptr, exampledesign::AcceptedChannel(), Env(),
                           std::filesystem::path(ORDU_DATA_DIR) / kTypicalSectionsFile);
    ASSERT_TRUE(window.start());
    EXPECT_TRUE(widgettest::Find<QPushButton>(window, "cmdAnuluj").isEnabled());
    widgettest::Click(window, "cmdAnuluj");
    WaitUntilDone(window);
    ASSERT_FALSE(window.running());
    EXPECT_LT(window.blocks().size(), 102u);
    for (const LoadTableBlock& block : window.blocks()) EXPECT_FALSE(block.cells.empty());
    EXPECT_TRUE(widgettest::Find<QPushButton>(window, "cmdOblicz").isEnabled());
}

// A file that cannot be read is told in a box and nothing starts.
TEST(LoadTableWindow, UnreadableFileIsTold) {
    EnsureApp();
    LoadTableWindow window(nullptr, exampledesign::AcceptedChannel(), Env(), "/nonexistent/sections.csv");
    QString told;
    widgettest::OnNextModal([&told](QDialog& box) {
        told = static_cast<QMessageBox&>(box).text();
        box.accept();
    });
    EXPECT_FALSE(window.start());
    EXPECT_FALSE(window.running());
    EXPECT_TRUE(told.startsWith("Nie można odczytać pliku przekrojów")) << told.toStdString();
}

// The batch runner's report chain: compose, job file, engine, files. With the
// engine of this build tree (skipped when it has not been built) and with a
// fake engine for the failures.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "platform/ProgramFolder.h"
#include "platform/TempFolder.h"
#include "report/Handoff.h"
#include "report/HandoffExport.h"
#include "testing/RecordingUserInterface.h"
#include "testing/ReportExample.h"

namespace fs = std::filesystem;
using namespace report;

namespace {

class ExportScratch {
public:
    ExportScratch() {
        std::random_device rd;
        root_ = TemporaryDirectory() / ("handoff-export-test-" + std::to_string(rd()));
        // Deep enough that the job file's paths pass 80 characters.
        folder_ = root_ / std::string(70, 'p') / "Projekt płatwi";
        fs::create_directories(folder_);
    }
    ~ExportScratch() {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    const fs::path& folder() const { return folder_; }

private:
    fs::path root_, folder_;
};

std::string Head(const fs::path& file, std::size_t count) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes(count, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(count));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

// The engine of this build tree: <build>/apps/folior/Folior beside <build>/report.
fs::path BuiltEngine() { return CurrentExecutable().parent_path().parent_path() / "apps" / "folior" / "Folior"; }

}  // namespace

TEST(ReportExport, MetafilesAndPdfFromADeepFolder) {
    const fs::path engine = BuiltEngine();
    if (!fs::exists(engine)) GTEST_SKIP() << "the print engine is not built: " << engine;
    ExportScratch scratch;
    ReportExample example = MakeReportExample();
    example.folder = scratch.folder();
    // A header that looks like one of the engine's options stays a title.
    example.input.header1 = "--subject";
    ASSERT_GT((scratch.folder() / "KmE1.wyd").string().size(), 80u);
    RecordingUserInterface ui;
    const fs::path pdf = scratch.folder() / "raport.pdf";
    const auto outcome = ExportReport(example.sources(), ReportExportRequest{engine, pdf, true}, ui);
    EXPECT_TRUE(outcome.ok()) << (outcome.stopped() ? outcome.stop().message.text : "");
    for (const auto& m : ui.messages) EXPECT_NE(m.icon, MessageIcon::Error) << m.text;
    // An Enhanced Metafile starts with its header record (type 1) and carries
    // the signature " EMF" at byte 40.
    const std::string emf = Head(scratch.folder() / "$a1.emf", 44);
    ASSERT_EQ(emf.size(), 44u);
    EXPECT_EQ(emf.substr(0, 4), std::string("\x01\0\0\0", 4));
    EXPECT_EQ(emf.substr(40, 4), " EMF");
    EXPECT_EQ(Head(pdf, 5), "%PDF-");
    // Its document properties: author "Ordu", subject the section ("C 2...").
    const std::string bytes = Head(pdf, 10'000'000);
    EXPECT_NE(bytes.find("/Author <FEFF004F007200640075>"), std::string::npos);
    EXPECT_NE(bytes.find("/Subject <FEFF0043002000320030"), std::string::npos);
}

TEST(ReportExport, FailuresComeBackAsStopsNotYetTold) {
    ExportScratch scratch;
    ReportExample example = MakeReportExample();
    example.folder = scratch.folder();
    struct Case {
        const char* name;
        std::string engineBody;  // empty: no engine
        bool pdf;
        std::string message;  // "%F": the program folder
    };
    const Case cases[] = {
        {"engine missing", "", false,
         "Raport nie został zapisany jako metapliki: nie znaleziono programu drukującego %F/Folior."},
        {"failing code", "printf '         -13           1\\r\\n' > W_X.TXT", false,
         "Raport nie został zapisany jako metapliki: program Folior nie mógł otworzyć pliku raportu KmE.wyd "
         "(kod wyniku -13)."},
        {"no PDF written", "printf '           1           3\\r\\n' > W_X.TXT", true,
         "Raport nie został zapisany jako PDF: program Folior nie utworzył pliku %F/raport.pdf."},
        // A stuck engine must not hold a windowless run for ever.
        {"engine stuck", "exec sleep 30", true,
         "Raport nie został zapisany jako PDF: program Folior nie zakończył się w ciągu 1 s i został zatrzymany."},
    };
    for (const auto& c : cases) {
        const fs::path engine = scratch.folder() / "Folior";
        fs::remove(engine);
        if (!c.engineBody.empty()) {
            std::ofstream(engine) << "#!/bin/sh\n" << c.engineBody << "\n";
            fs::permissions(engine, fs::perms::owner_all);
        }
        RecordingUserInterface ui;
        ReportExportRequest request{engine, std::nullopt, !c.pdf};
        request.engineTimeLimit = std::chrono::seconds(1);
        if (c.pdf) request.pdfFile = scratch.folder() / "raport.pdf";
        const auto outcome = ExportReport(example.sources(), request, ui);
        std::string expected = c.message;
        if (const auto at = expected.find("%F"); at != std::string::npos)
            expected.replace(at, 2, scratch.folder().string());
        ASSERT_TRUE(outcome.stopped()) << c.name;
        EXPECT_EQ(outcome.stop(), Stop{(Message{expected, MessageIcon::Error, "Ordu: Uwaga!"})}) << c.name;
        EXPECT_TRUE(ui.messages.empty()) << c.name;
    }
}

TEST(ReportExport, NothingAskedWritesNothing) {
    ExportScratch scratch;
    ReportExample example = MakeReportExample();
    example.folder = scratch.folder();
    RecordingUserInterface ui;
    const auto outcome =
        ExportReport(example.sources(), ReportExportRequest{scratch.folder() / "Folior", {}, false}, ui);
    EXPECT_TRUE(outcome.ok());
    EXPECT_FALSE(fs::exists(scratch.folder() / "KmE.wyd"));
}

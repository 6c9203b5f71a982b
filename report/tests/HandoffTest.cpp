// The print hand-off: the job file's bytes for every mode, the messages of the
// engine's result codes, and runs of a fake engine (a small shell script that
// plays the engine's part: records its arguments and working folder, writes
// the result file and the preview store as told).

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "platform/ClipboardStore.h"
#include "platform/TempFolder.h"
#include "report/Handoff.h"
#include "report/PrintJob.h"
#include "testing/RecordingUserInterface.h"

namespace fs = std::filesystem;
using namespace report;

namespace {

class Scratch {
public:
    Scratch() {
        std::random_device rd;
        path_ = TemporaryDirectory() / ("handoff-test-" + std::to_string(rd()));
        fs::create_directories(path_);
    }
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

// A fake engine: records "cwd" and its arguments into engine.log in the
// program folder, then runs `body` (shell commands, cwd = its working folder).
fs::path FakeEngine(const fs::path& folder, const std::string& body) {
    const fs::path script = folder / "Folior";
    WriteBytes(script, "#!/bin/sh\n"
                       "{ pwd; for a in \"$@\"; do echo \"$a\"; done; } > engine.log\n" +
                           body + "\n");
    fs::permissions(script, fs::perms::owner_all);
    return script;
}

std::string ResultLine(int code, int counter) {
    char line[40];
    std::snprintf(line, sizeof line, "%12d%12d", code, counter);
    return std::string("printf '") + line + "\\r\\n' > W_X.TXT";
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

}  // namespace

TEST(PrintJobFile, BytesOfEveryMode) {
    const fs::path folder = "/opt/ordu";
    struct Case {
        const char* name;
        PrintMode mode;
        int firstPage;
        bool withTemplate;
        std::string bytes;
    };
    const Case cases[] = {
        {"first preview", PrintMode::Preview, 1, false, "3, 0.9, 0.4, 0.5,1\r\n/opt/ordu/KmE.wyd\r\n"},
        {"preview after new headers", PrintMode::Preview, 5, true,
         "3, 0.9, 0.4, 0.5,5\r\n/opt/ordu/KmE.wyd\r\n/opt/ordu/KmE1.wyd\r\n"},
        {"default printer", PrintMode::PrintDefault, 2, true,
         "-1, 0.9, 0.4, 0.5,2\r\n/opt/ordu/KmE.wyd\r\n/opt/ordu/KmE1.wyd\r\n"},
        {"print dialog", PrintMode::PrintDialog, 12, true,
         "1, 0.9, 0.4, 0.5,12\r\n/opt/ordu/KmE.wyd\r\n/opt/ordu/KmE1.wyd\r\n"},
        {"save metafiles", PrintMode::SaveMetafiles, 1, true,
         "2, 0.9, 0.4, 0.5,1\r\n/opt/ordu/KmE.wyd\r\n/opt/ordu/KmE1.wyd\r\n"},
        {"export metafiles", PrintMode::ExportMetafiles, 3, true,
         "-2, 0.9, 0.4, 0.5,3\r\n/opt/ordu/KmE.wyd\r\n/opt/ordu/KmE1.wyd\r\n"},
    };
    for (const auto& c : cases) {
        std::string joined;
        for (const auto& line : PrintJobLines(c.mode, c.firstPage, folder, c.withTemplate)) joined += line + "\r\n";
        EXPECT_EQ(joined, c.bytes) << c.name;
    }

    // On disk: code page 1250 (a Polish folder name), CR LF, the whole path
    // even beyond 80 characters (the engine reads paths whole).
    Scratch scratch;
    const fs::path deep = scratch.path() / "Płatwie dachowe" / std::string(90, 'x');
    fs::create_directories(deep);
    ASSERT_TRUE(WritePrintJob(deep, PrintMode::PrintDialog, 7, true).ok);
    std::string folderBytes = deep.string();
    folderBytes.replace(folderBytes.find("Płatwie"), 8,
                        "P\xB3"
                        "atwie");
    EXPECT_EQ(ReadBytes(deep / "W_KK.txt"),
              "1, 0.9, 0.4, 0.5,7\r\n" + folderBytes + "/KmE.wyd\r\n" + folderBytes + "/KmE1.wyd\r\n");
}

TEST(PrintJobFile, FolderTheCodePageCannotHoldIsRefused) {
    Scratch scratch;
    const fs::path folder = scratch.path() / "報告";
    fs::create_directories(folder);
    const auto written = WritePrintJob(folder, PrintMode::Preview, 1, false);
    EXPECT_FALSE(written.ok);
    EXPECT_EQ(written.error, "Ścieżka katalogu programu zawiera znaki, których nie można zapisać w pliku W_KK.txt: " +
                                 folder.string() + ". Przenieś program do katalogu o nazwie bez takich znaków.");
    EXPECT_FALSE(fs::exists(folder / "W_KK.txt"));
}

TEST(PrintResultCodes, MessagesAndStatus) {
    struct Case {
        PrintMode mode;
        bool pdf;
        int code;
        HandoffStatus status;
        std::string text;  // empty: nothing to tell
    };
    const Case cases[] = {
        {PrintMode::Preview, false, 1, HandoffStatus::Done, ""},
        {PrintMode::PrintDialog, false, 0, HandoffStatus::Cancelled, ""},
        {PrintMode::SaveMetafiles, false, 0, HandoffStatus::Cancelled, ""},
        {PrintMode::Preview, false, -11, HandoffStatus::Failed,
         "Podgląd raportu nie powstał: program Folior nie mógł otworzyć pliku zlecenia W_KK.txt (kod wyniku -11)."},
        {PrintMode::PrintDefault, false, -12, HandoffStatus::Failed,
         "Raport nie został wydrukowany: program Folior nie mógł odczytać pliku zlecenia W_KK.txt (kod wyniku -12)."},
        {PrintMode::PrintDialog, false, -13, HandoffStatus::Failed,
         "Raport nie został wydrukowany: program Folior nie mógł otworzyć pliku raportu KmE.wyd (kod wyniku -13)."},
        {PrintMode::ExportMetafiles, false, -1, HandoffStatus::Failed,
         "Raport nie został zapisany jako metapliki: plik raportu KmE.wyd nie jest czytelnym plikiem tekstowym "
         "(kod wyniku -1)."},
        {PrintMode::SaveMetafiles, false, -2, HandoffStatus::Failed,
         "Raport nie został zapisany jako metapliki: nie udało się otworzyć okna drukowania ani utworzyć metapliku "
         "(kod wyniku -2)."},
        {PrintMode::PrintDefault, false, -6, HandoffStatus::Failed,
         "Raport nie został wydrukowany: nie można otworzyć domyślnej drukarki (kod wyniku -6)."},
        {PrintMode::PrintDefault, false, 0, HandoffStatus::Failed,
         "Raport nie został wydrukowany: urządzenie wyjściowe nie przyjęło dokumentu (kod wyniku 0)."},
        {PrintMode::PrintDefault, false, -14, HandoffStatus::Failed,
         "Raport nie został wydrukowany: element raportu nie mieści się na żadnej stronie (kod wyniku -14)."},
        {PrintMode::PrintDefault, true, -5, HandoffStatus::Failed,
         "Raport nie został zapisany jako PDF: urządzenie wyjściowe nie przyjęło dokumentu (kod wyniku -5)."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StatusOfResultCode(c.mode, c.code), c.status) << c.code;
        if (c.text.empty()) continue;
        EXPECT_EQ(ResultCodeMessage(c.mode, c.code, c.pdf), (Message{c.text, MessageIcon::Error, "Ordu: Uwaga!"}));
    }
}

TEST(PrintEngineRun, SuccessReadsTheResultFileOfThisRun) {
    Scratch scratch;
    const PrintEngine engine{FakeEngine(scratch.path(), ResultLine(4, 9)), scratch.path(), std::nullopt};
    const auto outcome = RunPrintJob(engine, PrintMode::PrintDefault, 5, true);
    ASSERT_TRUE(outcome.ok());
    EXPECT_EQ(outcome.value(), (pageformat::PrintResult{4, 9}));
    // Started in the program folder with the job file's path as its only argument.
    EXPECT_EQ(Lines(ReadBytes(scratch.path() / "engine.log")),
              (std::vector<std::string>{scratch.path().string(), (scratch.path() / "W_KK.txt").string()}));
    EXPECT_EQ(ReadBytes(scratch.path() / "W_KK.txt").substr(0, 21), "-1, 0.9, 0.4, 0.5,5\r\n");

    // The PDF export passes the file after the job file.
    const auto pdf = RunPrintJob(engine, PrintMode::PrintDefault, 1, true, scratch.path() / "raport.pdf");
    EXPECT_TRUE(pdf.ok());
    EXPECT_EQ(Lines(ReadBytes(scratch.path() / "engine.log")),
              (std::vector<std::string>{scratch.path().string(), (scratch.path() / "W_KK.txt").string(), "--pdf",
                                        (scratch.path() / "raport.pdf").string()}));
}

TEST(PrintEngineRun, FailuresAreToldWithTheirReason) {
    struct Case {
        const char* name;
        std::string body;  // empty: no engine at all
        PrintMode mode;
        bool staleResult;  // a successful W_X.TXT of an earlier run lies in the folder
        HandoffStatus status;
        std::string text;  // "%F" stands for the program folder
    };
    const Case cases[] = {
        {"failing result code", ResultLine(-13, 1), PrintMode::PrintDialog, false, HandoffStatus::Failed,
         "Raport nie został wydrukowany: program Folior nie mógł otworzyć pliku raportu KmE.wyd (kod wyniku -13)."},
        {"dialog cancelled", ResultLine(0, 1), PrintMode::SaveMetafiles, false, HandoffStatus::Cancelled, ""},
        {"no result file", "true", PrintMode::PrintDefault, true, HandoffStatus::Failed,
         "Raport nie został wydrukowany: program Folior nie zapisał pliku wyniku %F/W_X.TXT."},
        {"exit code", ResultLine(1, 2) + "; exit 3", PrintMode::ExportMetafiles, false, HandoffStatus::Failed,
         "Raport nie został zapisany jako metapliki: program Folior zakończył się błędem (kod wyjścia 3)."},
        {"killed", "kill -9 $$", PrintMode::Preview, false, HandoffStatus::Failed,
         "Podgląd raportu nie powstał: program Folior został przerwany (sygnał 9)."},
        {"engine missing", "", PrintMode::PrintDefault, false, HandoffStatus::Failed,
         "Raport nie został wydrukowany: nie znaleziono programu drukującego %F/Folior."},
    };
    for (const auto& c : cases) {
        Scratch scratch;
        const fs::path program = c.body.empty() ? scratch.path() / "Folior" : FakeEngine(scratch.path(), c.body);
        if (c.staleResult) WriteBytes(scratch.path() / "W_X.TXT", "           1           2\r\n");
        const auto outcome = RunPrintJob(PrintEngine{program, scratch.path(), std::nullopt}, c.mode, 1, true);
        EXPECT_EQ(outcome.cancelled(), c.status == HandoffStatus::Cancelled) << c.name;
        EXPECT_EQ(outcome.stopped(), c.status == HandoffStatus::Failed) << c.name;
        std::string text = c.text;
        if (const auto at = text.find("%F"); at != std::string::npos) text.replace(at, 2, scratch.path().string());
        if (text.empty()) continue;
        ASSERT_TRUE(outcome.stopped()) << c.name;
        EXPECT_EQ(outcome.stop(), Stop{(Message{text, MessageIcon::Error, "Ordu: Uwaga!"})}) << c.name;
    }
}

TEST(PrintEngineRun, PreviewReadsThePictureTheEngineLeft) {
    Scratch scratch;
    const fs::path storeFolder = scratch.path() / "store";
    fs::create_directories(storeFolder);
    const ClipboardStore store(storeFolder);
    const std::vector<std::uint8_t> old{9, 9, 9};

    // The engine leaves its picture: the bytes come back as written.
    const std::string put = "printf 'EMF-bytes' > '" + store.filePath().string() + "'; " + ResultLine(1, 2);
    const PrintEngine engine{FakeEngine(scratch.path(), put), scratch.path(), std::nullopt};
    ASSERT_TRUE(store.putMetafile(old));
    const auto picture = RunPreview(engine, 1, false, store);
    ASSERT_TRUE(picture.ok());
    EXPECT_EQ(std::string(picture.value().begin(), picture.value().end()), "EMF-bytes");
    EXPECT_EQ(ReadBytes(scratch.path() / "W_KK.txt"),
              "3, 0.9, 0.4, 0.5,1\r\n" + scratch.path().string() + "/KmE.wyd\r\n");

    // An engine that reports success but leaves no picture: the old picture
    // was cleared before the start and the user is told.
    const PrintEngine silent{FakeEngine(scratch.path(), ResultLine(1, 2)), scratch.path()};
    ASSERT_TRUE(store.putMetafile(old));
    const auto none = RunPreview(silent, 1, false, store);
    ASSERT_TRUE(none.stopped());
    EXPECT_EQ(none.stop().message,
              (Message{"Podgląd raportu nie powstał: program Folior nie przekazał obrazu podglądu.", MessageIcon::Error,
                       "Ordu: Uwaga!"}));
}

TEST(PrintEngineRun, EngineIsLookedUpBesideTheProgram) {
    Scratch scratch;
    const fs::path installed = scratch.path() / "bin";
    const fs::path buildTree = scratch.path() / "apps";
    fs::create_directories(installed);
    fs::create_directories(buildTree / "ordu-batch");
    fs::create_directories(buildTree / "folior");
    WriteBytes(installed / "Folior", "");
    WriteBytes(buildTree / "folior" / "Folior", "");
    EXPECT_EQ(PrintEnginePath(installed / "Ordu"), installed / "Folior");
    EXPECT_EQ(PrintEnginePath(buildTree / "ordu-batch" / "ordu-batch"), buildTree / "folior" / "Folior");
    EXPECT_EQ(PrintEnginePath(scratch.path() / "elsewhere" / "Ordu"), scratch.path() / "elsewhere" / "Folior");
}

TEST(PrintEngineRun, JobFileThatCannotBeWrittenStopsBeforeTheEngine) {
    Scratch scratch;
    const fs::path missing = scratch.path() / "missing";
    const PrintEngine engine{FakeEngine(scratch.path(), ResultLine(1, 2)), missing, std::nullopt};
    const auto outcome = RunPrintJob(engine, PrintMode::PrintDialog, 1, true);
    ASSERT_TRUE(outcome.stopped());
    const Message& told = outcome.stop().message;
    EXPECT_EQ(told.text.rfind("Raport nie został wydrukowany: ", 0), 0u) << told.text;
    EXPECT_NE(told.text.find("W_KK.txt"), std::string::npos) << told.text;
    EXPECT_EQ(told.caption, "Ordu: Uwaga!");
    EXPECT_FALSE(fs::exists(scratch.path() / "engine.log"));
    EXPECT_FALSE(fs::exists(missing / "engine.log"));
}

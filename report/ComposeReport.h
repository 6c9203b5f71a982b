#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "checks/DesignResults.h"
#include "checks/WebCrippling.h"
#include "input/Outcome.h"
#include "input/UserInterface.h"
#include "platform/Real.h"
#include "platform/Version.h"

struct DesignInput;
struct ReportTextTables;
struct SectionModel;

// The calculation report: the page frame into the continuation template
// "KmE1.wyd" and the same frame followed by the whole report into "KmE.wyd",
// both in the program folder, replacing old files. Everything the report
// prints is passed in; the only file read is the logo description
// "Kmlogo.cfg" of the program folder.
namespace report {

// The moment of composition, printed in the header as "dd/mm/yy  hh:mm".
struct ReportClock {
    int year = 2000;  // four digits
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
};

// The version text in the page frame, "Ordu v." and the programs' version.
inline std::string ReportVersionText() { return "Ordu v." + std::string(OrduVersion()); }
// The third line of the header box: the standards the report applies.
inline constexpr const char* kFrameLine = "EN 1993-1-3, EN 1993-1-5, EN 1993-1-1";

struct ReportSources {
    const DesignInput& input;
    const SectionModel& section;
    const DesignResults& results;
    const SupportCheckResults& supports;  // web crippling of the supports, by check number
    const ReportTextTables& texts;
    std::filesystem::path programFolder;
    ReportClock clock;
    std::string version = ReportVersionText();
};

// The two files as lines (UTF-8), before they are saved.
struct ComposedReport {
    std::vector<std::string> continuationTemplate;  // KmE1.wyd
    std::vector<std::string> pageDescription;       // KmE.wyd
    Real finalReportY = 0;                          // galley position after the last block
    // Picture paths that the print engine cannot open as written (longer
    // than its 255-character path field, or with characters code page 1250
    // cannot hold); each is told to the user when the files are written.
    std::vector<std::string> unusablePicturePaths;
    // Why the logo of "Kmlogo.cfg" was left out (a size no page can hold);
    // told to the user when the files are written.
    std::optional<std::string> logoProblem;
};

// Builds both files in memory.
ComposedReport BuildReport(const ReportSources& sources);

// The longest picture path the print engine reads from a bitmap record.
inline constexpr int kMaxPicturePathLength = 255;

inline constexpr const char* kReportCaption = "Ordu: Uwaga!";
inline constexpr const char* kNoReportTextsText =
    "Raport nie może powstać: nie wczytano tekstów raportu (plik języka raportu jest niepełny lub go brak).";

// Without report texts (none could ever be loaded) nothing is composed and
// the stop says so. Otherwise builds the report and writes "KmE1.wyd" then "KmE.wyd" into the program
// folder (code page 1250, CR LF; each file replaced whole or left as it was).
// A file that cannot be written is a stop (error icon, kReportCaption); the
// print must then not start. Pictures whose path the engine cannot use are
// told (a warning through `ui`) and the report is still written without them
// being lost silently. The value is the report as written.
Outcome<ComposedReport> ComposeReport(const ReportSources& sources, UserInterface& ui);

}  // namespace report

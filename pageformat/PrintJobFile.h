#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Real.h"

// The job file ("W_KK.txt") that the design program writes before it starts
// the print engine: the job parameters on line 1, the first page-description
// file on line 2, optionally the continuation template on line 3.
namespace pageformat {

struct JobParameters {
    int kod = 1;  // job mode: 3/-3 preview, 2 save dialog, -2 "$a1.emf", >= 1 printer with dialog, <= 0 default printer
    Real marH = 1.0f;   // left margin on the printer, inches
    Real marHr = 0.5f;  // right margin on the printer, inches
    Real marV = 1.0f;   // top and bottom margin on the printer, inches
    int nrS = 1;        // page counter; <= 0 no page numbers; < 0 also no continuation template
    int jC = -2;        // characters per line; > 80 gives every font one size
    int jP = 0;         // >= 1 landscape, else portrait
    friend bool operator==(const JobParameters&, const JobParameters&) = default;
};

// Reads line 1 in either form. Comma form (the line holds a comma): fields in
// the order above, nothing when kod does not read as an integer, any other
// empty or unreadable field takes its default (j_p then 0). Blank form: blank-separated values; nothing when kod does
// not read as an integer; when the seven values do not read, every field but kod takes its default; a negative page
// counter becomes 1. Only the first 80 characters of the line count.
std::optional<JobParameters> parseJobFirstLine(std::string_view line);

// Line 1 as the design program writes it: the mode, its fixed printer margins
// and the first page number, "3, 0.9, 0.4, 0.5,1".
std::string formatJobFirstLine(int kod, int firstPage);

struct PrintJobFile {
    JobParameters parameters;
    std::string firstFile;                    // UTF-8 path, trailing blanks removed
    std::optional<std::string> templateFile;  // UTF-8 path; nothing when line 3 is missing
};

// Result codes of reading a job file, as the result file records them.
inline constexpr int kJobFileNotOpened = -11;
inline constexpr int kJobFileNotRead = -12;

struct PrintJobFileRead {
    int status = 0;  // 0, kJobFileNotOpened or kJobFileNotRead
    PrintJobFile job;
};

// Parses the lines of a job file (code page 1250 bytes, line ends removed).
// Line 1 or 2 missing, or kod unreadable, gives kJobFileNotRead. Paths are
// taken whole, not cut at 80 characters, so that a deep program folder still
// works.
PrintJobFileRead parsePrintJobFile(const std::vector<std::string>& lines);
PrintJobFileRead readPrintJobFile(const std::filesystem::path& file);

// Writes the job file as the design program does (code page 1250, CR LF,
// replaced atomically). Returns false when it could not be written.
bool writePrintJobFile(const std::filesystem::path& file, int kod, int firstPage, const std::string& firstFile,
                       const std::optional<std::string>& templateFile);

}  // namespace pageformat

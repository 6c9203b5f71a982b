#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The text files of one Compute run: the summary "Wyniki.txt" (program
// folder) and six diagnostic trace files (working folder). The run collects
// their lines in memory (UTF-8) and writes them once at its end, also after
// an early stop, so a stop leaves files holding what was written up to it.

inline constexpr const char* kSummaryFileName = "Wyniki.txt";
inline constexpr const char* kIterationTraceName = "Iteracje.cip";
inline constexpr const char* kStiffenerTraceName = "Anal_uszt.cip";
inline constexpr const char* kStressRatioTraceName = "Wspolusz.cip";
inline constexpr const char* kThicknessTraceName = "Grubosci.cip";
inline constexpr const char* kResistanceTraceName = "Wytrzyma.cip";
inline constexpr const char* kBucklingTraceName = "Wyboczel.cip";

struct ComputeFiles {
    std::vector<std::string> wyniki;    // "Wyniki.txt"
    std::vector<std::string> iteracje;  // 1 "Iteracje.cip"
    std::vector<std::string> analUszt;  // 2 "Anal_uszt.cip"
    std::vector<std::string> wspolusz;  // 3 "Wspolusz.cip"
    std::vector<std::string> grubosci;  // 4 "Grubosci.cip"
    std::vector<std::string> wytrzyma;  // 5 "Wytrzyma.cip"
    std::vector<std::string> wyboczel;  // 6 "Wyboczel.cip"
    bool opened = false;                // the run reached the step that opens the files

    void clear() { *this = {}; }
};

// Appends text whose lines are separated by '\n' (a final '\n' makes no
// empty line) to the lines of one file.
void AppendTraceText(std::vector<std::string>& file, std::string_view text);

// The line "SCHEMAT OBCIĄŻENIA Nr " with the check number printed with a
// leading blank for its sign: check 1 gives "SCHEMAT OBCIĄŻENIA Nr  1".
std::string CheckHeadingLine(int u);

// Writing the files: code page 1250, CR LF, each file replaced atomically.
// Nothing is written when the run never opened them (files.opened false).

// "Wyniki.txt" into programFolder. The error text names the file; empty when
// it was written (or not due).
std::string WriteSummaryFile(const ComputeFiles& files, const std::filesystem::path& programFolder);

// The six trace files into workingFolder. Returns the error texts of the
// files that could not be written; empty when all were.
std::vector<std::string> WriteTraceFiles(const ComputeFiles& files, const std::filesystem::path& workingFolder);

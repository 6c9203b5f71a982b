/*
 * Collects and writes the text files of a run. Trace text is split at '\n' into the line vectors
 * of ComputeFiles. At the end the summary and the six trace vectors are each written with
 * WriteCp1250LinesAtomic. Nothing is written while files.opened is false.
 */
#include "checks/ResultsFiles.h"

#include "platform/TextFile.h"

void AppendTraceText(std::vector<std::string>& file, std::string_view text) {
    std::size_t start = 0;
    // "a\n\nb\n" gives "a", "", "b"; a lone "\n" gives one empty line; empty text adds nothing.
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            file.emplace_back(text.substr(start));
            return;
        }
        file.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::string CheckHeadingLine(int u) {
    // A negative u gets no blank, because its minus sign takes that place.
    return "SCHEMAT OBCIĄŻENIA Nr " + std::string(u < 0 ? "" : " ") + std::to_string(u);
}

std::string WriteSummaryFile(const ComputeFiles& files, const std::filesystem::path& programFolder) {
    if (!files.opened) return {};
    const TextFileResult r = WriteCp1250LinesAtomic(programFolder / kSummaryFileName, files.wyniki);
    return r.ok ? std::string() : r.error;
}

std::vector<std::string> WriteTraceFiles(const ComputeFiles& files, const std::filesystem::path& workingFolder) {
    std::vector<std::string> errors;
    if (!files.opened) return errors;
    // Errors are collected and the loop goes on, so one failed file does not keep the others from
    // being written.
    const auto write = [&errors](const std::filesystem::path& path, const std::vector<std::string>& lines) {
        const TextFileResult r = WriteCp1250LinesAtomic(path, lines);
        if (!r.ok) errors.push_back(r.error);
    };
    write(workingFolder / kIterationTraceName, files.iteracje);
    write(workingFolder / kStiffenerTraceName, files.analUszt);
    write(workingFolder / kStressRatioTraceName, files.wspolusz);
    write(workingFolder / kThicknessTraceName, files.grubosci);
    write(workingFolder / kResistanceTraceName, files.wytrzyma);
    write(workingFolder / kBucklingTraceName, files.wyboczel);
    return errors;
}

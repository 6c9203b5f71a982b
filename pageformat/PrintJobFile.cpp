#include "pageformat/PrintJobFile.h"

#include <algorithm>
#include <vector>

#include "pageformat/FixedFields.h"
#include "pageformat/PageDescription.h"
#include "platform/Cp1250.h"
#include "platform/TextFile.h"

namespace pageformat {

namespace {

constexpr std::size_t kFirstLineColumns = 80;

// Sets field i (1-based, in the order of JobParameters) from text; returns
// false when the text does not read.
bool setField(JobParameters& p, int i, std::string_view text) {
    if (i == 1 || i >= 5) {
        const auto v = readInt(text);
        if (!v) return false;
        (i == 1 ? p.kod : i == 5 ? p.nrS : i == 6 ? p.jC : p.jP) = *v;
        return true;
    }
    const auto v = readReal(text);
    if (!v) return false;
    (i == 2 ? p.marH : i == 3 ? p.marHr : p.marV) = *v;
    return true;
}

std::optional<JobParameters> parseCommaForm(std::string_view line) {
    std::string buffer(line.substr(0, kFirstLineColumns));
    buffer.resize(kFirstLineColumns, ' ');
    buffer += ", , ,";
    JobParameters p;
    std::string_view rest = buffer;
    for (int i = 1; i <= 7; ++i) {
        const std::size_t comma = rest.find(',');
        if (comma == std::string_view::npos) {
            // Only field 7 can be left without a comma of its own: it would be
            // read from the previous field's text, which the appended commas
            // always make blank, so the orientation is portrait.
            if (i == 7) p.jP = 0;
            break;
        }
        const bool read = setField(p, i, rest.substr(0, comma));
        // The mode decides what the engine does (a dialog, a printer): it is
        // never guessed.
        if (!read && i == 1) return std::nullopt;
        if (!read && i == 7) p.jP = 0;
        rest.remove_prefix(comma + 1);
    }
    return p;
}

std::vector<std::string_view> blankSeparated(std::string_view text) {
    std::vector<std::string_view> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
        const std::size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
        if (i > start) tokens.push_back(text.substr(start, i - start));
    }
    return tokens;
}

std::optional<JobParameters> parseBlankForm(std::string_view line) {
    std::string buffer(line.substr(0, kFirstLineColumns));
    const auto written = blankSeparated(buffer);
    if (written.empty()) return std::nullopt;
    const auto kod = readInt(written[0]);
    if (!kod) return std::nullopt;
    // Columns 78-85: the values that make a short line still yield seven.
    buffer.resize(85, ' ');
    buffer.replace(77, 8, "-1 -2 -3");
    const auto tokens = blankSeparated(buffer);
    JobParameters p;
    JobParameters read = p;
    bool ok = tokens.size() >= 7;
    for (int i = 1; ok && i <= 7; ++i) ok = setField(read, i, tokens[static_cast<std::size_t>(i - 1)]);
    if (ok) p = read;
    p.kod = *kod;
    if (p.nrS < 0) p.nrS = 1;
    return p;
}

std::string pathLine(std::string_view bytes) { return Cp1250ToUtf8(trimRight(bytes)); }

}  // namespace

std::optional<JobParameters> parseJobFirstLine(std::string_view line) {
    const std::string_view head = line.substr(0, std::min(line.size(), kFirstLineColumns));
    if (head.find(',') != std::string_view::npos) return parseCommaForm(line);
    return parseBlankForm(line);
}

std::string formatJobFirstLine(int kod, int firstPage) {
    return std::to_string(kod) + ", 0.9, 0.4, 0.5," + std::to_string(firstPage);
}

PrintJobFileRead parsePrintJobFile(const std::vector<std::string>& lines) {
    PrintJobFileRead result;
    if (lines.size() < 2) {
        result.status = kJobFileNotRead;
        return result;
    }
    const auto parameters = parseJobFirstLine(lines[0]);
    if (!parameters) {
        result.status = kJobFileNotRead;
        return result;
    }
    result.job.parameters = *parameters;
    result.job.firstFile = pathLine(lines[1]);
    if (lines.size() >= 3) result.job.templateFile = pathLine(lines[2]);
    return result;
}

PrintJobFileRead readPrintJobFile(const std::filesystem::path& file) {
    const auto description = PageDescription::load(file, PageDescription::kLargestJobFile);
    if (!description) {
        PrintJobFileRead result;
        result.status = kJobFileNotOpened;
        return result;
    }
    return parsePrintJobFile(description->lines());
}

bool writePrintJobFile(const std::filesystem::path& file, int kod, int firstPage, const std::string& firstFile,
                       const std::optional<std::string>& templateFile) {
    std::vector<std::string> lines{formatJobFirstLine(kod, firstPage), firstFile};
    if (templateFile) lines.push_back(*templateFile);
    return WriteCp1250LinesAtomic(file, lines).ok;
}

}  // namespace pageformat

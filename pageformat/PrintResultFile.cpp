#include "pageformat/PrintResultFile.h"

#include <cstdio>

#include "pageformat/FixedFields.h"
#include "pageformat/PageDescription.h"
#include "platform/TextFile.h"

namespace pageformat {

std::string formatPrintResultLine(const PrintResult& result) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%12d%12d", result.code, result.pageCounter);
    return buffer;
}

std::optional<PrintResult> parsePrintResultLine(std::string_view line) {
    const auto code = readInt(columns(line, 1, 12));
    const auto page = readInt(columns(line, 13, 24));
    if (!code || !page) return std::nullopt;
    return PrintResult{*code, *page};
}

bool writePrintResultFile(const std::filesystem::path& file, const PrintResult& result) {
    return WriteCp1250LinesAtomic(file, {formatPrintResultLine(result)}).ok;
}

std::optional<PrintResult> readPrintResultFile(const std::filesystem::path& file) {
    const auto description = PageDescription::load(file, PageDescription::kLargestJobFile);
    if (!description || description->lines().empty()) return std::nullopt;
    return parsePrintResultLine(description->lines().front());
}

}  // namespace pageformat

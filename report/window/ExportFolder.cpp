#include "report/window/ExportFolder.h"

#include <fstream>
#include <string>

std::filesystem::path LastExportFolder(const std::filesystem::path& programFolder) {
    std::ifstream in(programFolder / kExportFolderFile, std::ios::binary);
    std::string line;
    if (!in || !std::getline(in, line)) return {};
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    const std::filesystem::path folder(line);
    std::error_code ec;
    if (line.empty() || !folder.is_absolute() || !std::filesystem::is_directory(folder, ec)) return {};
    return folder;
}

bool KeepExportFolder(const std::filesystem::path& programFolder, const std::filesystem::path& folder) {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(folder, ec);
    if (ec) return false;
    std::ofstream out(programFolder / kExportFolderFile, std::ios::binary | std::ios::trunc);
    out << absolute.string() << "\r\n";
    return static_cast<bool>(out);
}

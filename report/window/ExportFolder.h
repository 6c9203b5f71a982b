#pragma once

#include <filesystem>

// The folder of the last report export from a program folder, so the save
// dialog opens where the user saved last time. Kept in the program folder's
// file "Eksport.txt" (one line, the folder's path in UTF-8).

inline constexpr const char* kExportFolderFile = "Eksport.txt";

// The kept folder when it still exists; empty otherwise.
std::filesystem::path LastExportFolder(const std::filesystem::path& programFolder);

// Keeps `folder`; false when the file cannot be written (the export itself
// is not affected).
bool KeepExportFolder(const std::filesystem::path& programFolder, const std::filesystem::path& folder);

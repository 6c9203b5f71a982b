#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Line-oriented text files as every persisted file of the program is stored:
// code page 1250, lines ended by CR LF. In memory the lines are UTF-8.

struct TextFileResult {
    bool ok = false;
    std::string error;     // what went wrong, in Polish, with the file name; empty when ok
    bool lossless = true;  // false when a character had no code page 1250 form ('?' written)
};

struct TextFileLines {
    bool ok = false;
    std::string error;               // as in TextFileResult
    std::vector<std::string> lines;  // UTF-8, without line ends
};

// Far above any text file of the program (language files, catalogues, the
// user steel): what is larger is no such file and is not read.
inline constexpr std::uintmax_t kLargestTextFile = 16u * 1024u * 1024u;

struct FileContents {
    bool ok = false;
    std::string error;  // as in TextFileResult
    std::string bytes;
};

// Reads a whole regular file of at most `maxBytes` (0: no cap). The error
// names the file and says what is wrong: missing, a folder, a device or pipe
// (which is never waited on), too large, or the system's reason (permission
// denied, ...).
FileContents ReadFileBytes(const std::filesystem::path& file, std::uintmax_t maxBytes);

// Reads a whole file as ReadFileBytes does. Lines may end in CR LF, LF or a
// lone CR; the last line needs no line end (a final line end does not make an
// extra empty line). Bytes are decoded from code page 1250; a file that
// begins with the UTF-8 byte order mark (saved by a text editor) is taken as
// UTF-8 instead.
TextFileLines ReadCp1250Lines(const std::filesystem::path& file, std::uintmax_t maxBytes = kLargestTextFile);

// Splits decoded text into lines the way ReadCp1250Lines does.
std::vector<std::string> SplitTextLines(std::string_view text);

// The lines, each followed by CR LF, encoded as code page 1250; `lossless`
// (when given) becomes false when a character had no code page 1250 form.
std::string EncodeCp1250Lines(const std::vector<std::string>& lines, bool* lossless = nullptr);

// Writes the lines, each followed by CR LF, encoded as code page 1250.
// The text goes to a temporary file in the same folder, is flushed and closed,
// and only then renamed over `file`: a crash or a full disk leaves either the
// old file or the complete new one, never a half-written file. On failure the
// old file is untouched, the temporary file is removed, and ok = false with
// an error naming the file.
TextFileResult WriteCp1250LinesAtomic(const std::filesystem::path& file, const std::vector<std::string>& lines);

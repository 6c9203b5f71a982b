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

// Reads a whole file. Lines may end in CR LF, LF or a lone CR; the last line
// needs no line end (a final line end does not make an extra empty line).
// Bytes are decoded from code page 1250; a file that begins with the UTF-8
// byte order mark (saved by a text editor) is taken as UTF-8 instead. A missing or unreadable file, or
// one larger than `maxBytes` (when not 0), gives ok = false and an error
// naming the file.
TextFileLines ReadCp1250Lines(const std::filesystem::path& file, std::uintmax_t maxBytes = 0);

// Splits decoded text into lines the way ReadCp1250Lines does.
std::vector<std::string> SplitTextLines(std::string_view text);

// Writes the lines, each followed by CR LF, encoded as code page 1250.
// The text goes to a temporary file in the same folder, is flushed and closed,
// and only then renamed over `file`: a crash or a full disk leaves either the
// old file or the complete new one, never a half-written file. On failure the
// old file is untouched, the temporary file is removed, and ok = false with
// an error naming the file.
TextFileResult WriteCp1250LinesAtomic(const std::filesystem::path& file, const std::vector<std::string>& lines);

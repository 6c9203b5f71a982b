#include "platform/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <limits>
#include <system_error>

#include "platform/AtomicFile.h"
#include "platform/Cp1250.h"
#include "platform/SystemErrorText.h"

namespace {

std::string Quoted(const std::filesystem::path& file) {
    const std::u8string name = file.u8string();
    return "„" + std::string(reinterpret_cast<const char*>(name.data()), name.size()) + "”";
}

}  // namespace

std::vector<std::string> SplitTextLines(std::string_view text) {
    std::vector<std::string> lines;
    std::string current;
    bool pendingLine = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            lines.push_back(std::move(current));
            current.clear();
            pendingLine = false;
        } else {
            current += c;
            pendingLine = true;
        }
    }
    if (pendingLine) lines.push_back(std::move(current));
    return lines;
}

FileContents ReadFileBytes(const std::filesystem::path& file, std::uintmax_t maxBytes) {
    FileContents result;
    // Non-blocking, so that a pipe under the file's name cannot hold the
    // program; the type is then checked on the file actually opened.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        const int error = errno;
        result.error = error == ENOENT ? "Nie znaleziono pliku " + Quoted(file)
                                       : "Nie można otworzyć pliku " + Quoted(file) + ": " + SystemErrorText(error);
        return result;
    }
    struct stat info {};
    const bool statted = ::fstat(fd, &info) == 0;
    if (!statted || !S_ISREG(info.st_mode)) {
        ::close(fd);
        result.error = statted && S_ISDIR(info.st_mode)
                           ? "Plik " + Quoted(file) + " jest folderem, nie plikiem"
                           : "Plik " + Quoted(file) + " nie jest zwykłym plikiem (urządzenie, potok lub gniazdo)";
        return result;
    }
    const auto size = static_cast<std::uintmax_t>(info.st_size);
    if (maxBytes != 0 && size > maxBytes) {
        ::close(fd);
        result.error = "Plik " + Quoted(file) + " jest za duży (" + std::to_string(size) + " B)";
        return result;
    }
    // The file may grow while it is read: never more than the cap is taken.
    const std::uintmax_t limit = maxBytes != 0 ? maxBytes : std::numeric_limits<std::uintmax_t>::max() - 1;
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            result.error = "Błąd odczytu pliku " + Quoted(file) + ": " + SystemErrorText(error);
            return result;
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
        if (bytes.size() > limit) {
            ::close(fd);
            result.error = "Plik " + Quoted(file) + " jest za duży (ponad " + std::to_string(limit) + " B)";
            return result;
        }
    }
    ::close(fd);
    result.ok = true;
    result.bytes = std::move(bytes);
    return result;
}

TextFileLines ReadCp1250Lines(const std::filesystem::path& file, std::uintmax_t maxBytes) {
    TextFileLines result;
    FileContents read = ReadFileBytes(file, maxBytes);
    if (!read.ok) {
        result.error = std::move(read.error);
        return result;
    }
    const std::string& bytes = read.bytes;
    constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
    const std::string_view view = bytes;
    result.lines = SplitTextLines(
        view.substr(0, kUtf8Mark.size()) == kUtf8Mark ? ValidUtf8(view.substr(kUtf8Mark.size())) : Cp1250ToUtf8(view));
    result.ok = true;
    return result;
}

std::string EncodeCp1250Lines(const std::vector<std::string>& lines, bool* lossless) {
    std::string bytes;
    for (const auto& line : lines) {
        bool lineLossless = true;
        bytes += Utf8ToCp1250(line, &lineLossless);
        if (lossless) *lossless = *lossless && lineLossless;
        bytes += "\r\n";
    }
    return bytes;
}

TextFileResult WriteCp1250LinesAtomic(const std::filesystem::path& file, const std::vector<std::string>& lines) {
    TextFileResult result;
    const std::string bytes = EncodeCp1250Lines(lines, &result.lossless);
    const AtomicWriteResult written = WriteFileAtomic(file, bytes);
    if (!written.ok) {
        result.error = written.error;
        return result;
    }
    result.ok = true;
    return result;
}

#include "platform/TextFile.h"

#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/Cp1250.h"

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

namespace {

// A name no other writer in this folder uses at the same time.
std::filesystem::path TemporaryNameBeside(const std::filesystem::path& file) {
    static std::atomic<unsigned> counter{0};
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    std::filesystem::path temporary = file;
    temporary += ".tmp" + std::to_string(stamp % 1000000007) + "_" + std::to_string(counter++);
    return temporary;
}

}  // namespace

TextFileLines ReadCp1250Lines(const std::filesystem::path& file, std::uintmax_t maxBytes) {
    TextFileLines result;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        result.error = "Nie znaleziono pliku " + Quoted(file);
        return result;
    }
    if (maxBytes != 0) {
        const auto size = std::filesystem::file_size(file, ec);
        if (ec || size > maxBytes) {
            result.error = "Plik " + Quoted(file) + " jest za duży (" +
                           (ec ? std::string("rozmiar nieznany") : std::to_string(size) + " B") + ")";
            return result;
        }
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        result.error = "Nie można otworzyć pliku " + Quoted(file);
        return result;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        result.error = "Błąd odczytu pliku " + Quoted(file);
        return result;
    }
    constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
    const std::string_view view = bytes;
    result.lines = SplitTextLines(
        view.substr(0, kUtf8Mark.size()) == kUtf8Mark ? ValidUtf8(view.substr(kUtf8Mark.size())) : Cp1250ToUtf8(view));
    result.ok = true;
    return result;
}

TextFileResult WriteCp1250LinesAtomic(const std::filesystem::path& file, const std::vector<std::string>& lines) {
    TextFileResult result;
    std::string bytes;
    for (const auto& line : lines) {
        bool lineLossless = true;
        bytes += Utf8ToCp1250(line, &lineLossless);
        result.lossless = result.lossless && lineLossless;
        bytes += "\r\n";
    }
    const std::filesystem::path temporary = TemporaryNameBeside(file);
    std::error_code ec;
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) {
            result.error = "Nie można utworzyć pliku tymczasowego dla " + Quoted(file);
            return result;
        }
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        const bool written = out.good();
        out.close();
        if (!written || out.fail()) {
            std::filesystem::remove(temporary, ec);
            result.error = "Błąd zapisu pliku " + Quoted(file) + " (brak miejsca na dysku?)";
            return result;
        }
    }
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        result.error = "Nie można zastąpić pliku " + Quoted(file) + ": " + ec.message();
        return result;
    }
    result.ok = true;
    return result;
}

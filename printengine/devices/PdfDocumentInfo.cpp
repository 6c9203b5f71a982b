#include "printengine/devices/PdfDocumentInfo.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>

namespace {

// The number after `key` in text (blanks skipped), or nothing.
std::optional<long long> NumberAfter(std::string_view text, std::string_view key) {
    const std::size_t at = text.find(key);
    if (at == std::string_view::npos) return std::nullopt;
    std::size_t i = at + key.size();
    while (i < text.size() && (text[i] == ' ' || text[i] == '\r' || text[i] == '\n')) ++i;
    long long value = 0;
    const auto [end, ec] = std::from_chars(text.data() + i, text.data() + text.size(), value);
    if (ec != std::errc() || end == text.data() + i) return std::nullopt;
    return value;
}

// The text between "<<" and its closing ">>" from `from` on, strings skipped.
std::optional<std::string_view> DictionaryBody(std::string_view text, std::size_t from) {
    const std::size_t open = text.find("<<", from);
    if (open == std::string_view::npos) return std::nullopt;
    int depth = 0;
    for (std::size_t i = open + 2; i + 1 < text.size(); ++i) {
        const char c = text[i];
        if (c == '(') {
            int nesting = 1;
            for (++i; i < text.size() && nesting > 0; ++i) {
                if (text[i] == '\\') ++i;
                else if (text[i] == '(') ++nesting;
                else if (text[i] == ')') --nesting;
            }
            --i;
        } else if (c == '<' && text[i + 1] == '<') {
            ++depth, ++i;
        } else if (c == '>' && text[i + 1] == '>') {
            if (depth == 0) return text.substr(open + 2, i - open - 2);
            --depth, ++i;
        }
    }
    return std::nullopt;
}

}  // namespace

std::string PdfTextString(const std::string& utf8) {
    std::string out = "<FEFF";
    auto unit = [&out](unsigned value) {
        char hex[5];
        std::snprintf(hex, sizeof hex, "%04X", value & 0xFFFF);
        out += hex;
    };
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        unsigned code = b;
        int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
        if (extra > 0) code = b & (0x3F >> extra);
        ++i;
        for (; extra > 0 && i < utf8.size(); --extra, ++i)
            code = (code << 6) | (static_cast<unsigned char>(utf8[i]) & 0x3F);
        if (code >= 0x10000) {
            code -= 0x10000;
            unit(0xD800 + (code >> 10));
            unit(0xDC00 + (code & 0x3FF));
        } else {
            unit(code);
        }
    }
    return out + ">";
}

bool AppendPdfAuthorAndSubject(const std::filesystem::path& file, const PdfAuthorAndSubject& info) {
    std::string bytes;
    {
        std::ifstream in(file, std::ios::binary);
        if (!in) return false;
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const std::string_view text(bytes);
    const std::size_t trailerAt = text.rfind("trailer");
    const std::size_t startAt = text.rfind("startxref");
    if (trailerAt == std::string_view::npos || startAt == std::string_view::npos || startAt < trailerAt) return false;
    const auto trailer = DictionaryBody(text, trailerAt);
    const auto previous = NumberAfter(text.substr(startAt), "startxref");
    if (!trailer || !previous) return false;
    const auto size = NumberAfter(*trailer, "/Size");
    const auto root = NumberAfter(*trailer, "/Root");
    const auto infoObject = NumberAfter(*trailer, "/Info");
    if (!size || !root || !infoObject) return false;
    const std::string objectStart = "\n" + std::to_string(*infoObject) + " 0 obj";
    const std::size_t infoAt = text.find(objectStart);
    if (infoAt == std::string_view::npos) return false;
    const auto oldInfo = DictionaryBody(text, infoAt);
    if (!oldInfo) return false;

    const long long object = *size;
    std::string update = bytes.back() == '\n' ? "" : "\n";
    const std::size_t objectOffset = bytes.size() + update.size();
    update += std::to_string(object) + " 0 obj\n<<" + std::string(*oldInfo) + "\n/Author " +
              PdfTextString(info.author) + "\n/Subject " + PdfTextString(info.subject) + "\n>>\nendobj\n";
    const std::size_t xrefOffset = bytes.size() + update.size();
    char entry[24];
    std::snprintf(entry, sizeof entry, "%010zu 00000 n\r\n", objectOffset);
    update += "xref\n" + std::to_string(object) + " 1\n" + entry;
    update += "trailer\n<< /Size " + std::to_string(object + 1) + " /Root " + std::to_string(*root) + " 0 R /Info " +
              std::to_string(object) + " 0 R /Prev " + std::to_string(*previous) + " >>\nstartxref\n" +
              std::to_string(xrefOffset) + "\n%%EOF\n";

    std::ofstream out(file, std::ios::binary | std::ios::app);
    if (!out) return false;
    out << update;
    out.close();
    return static_cast<bool>(out);
}

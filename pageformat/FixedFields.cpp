#include "pageformat/FixedFields.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace pageformat {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t'; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Checks the shape of a free-format number so that strtod's wider grammar
// (hexadecimal, "inf", "nan") never slips in.
bool isPlainNumber(std::string_view s, bool allowFraction) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < s.size() && isDigit(s[i])) {
        ++i;
        ++digits;
    }
    if (allowFraction && i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0) return false;
    if (allowFraction && i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        std::size_t expDigits = 0;
        while (i < s.size() && isDigit(s[i])) {
            ++i;
            ++expDigits;
        }
        if (expDigits == 0) return false;
    }
    return i == s.size();
}

}  // namespace

std::string columns(std::string_view line, int first, int last) {
    std::string out;
    if (last < first) return out;
    out.reserve(static_cast<std::size_t>(last - first + 1));
    for (int c = first; c <= last; ++c) {
        const std::size_t i = static_cast<std::size_t>(c - 1);
        out.push_back(c >= 1 && i < line.size() ? line[i] : ' ');
    }
    return out;
}

bool isBlank(std::string_view line, int first, int last) {
    for (int c = first; c <= last; ++c) {
        const std::size_t i = static_cast<std::size_t>(c - 1);
        if (c >= 1 && i < line.size() && !isSpace(line[i])) return false;
    }
    return true;
}

std::string withoutBlanks(std::string_view text) {
    std::string out;
    for (char c : text)
        if (!isSpace(c)) out.push_back(c);
    return out;
}

std::string trimRight(std::string_view text) {
    std::size_t n = text.size();
    while (n > 0 && (isSpace(text[n - 1]) || text[n - 1] == '\r' || text[n - 1] == '\n')) --n;
    return std::string(text.substr(0, n));
}

std::optional<Real> readReal(std::string_view text) {
    std::string s = withoutBlanks(text);
    if (!isPlainNumber(s, true)) return std::nullopt;
    for (char& c : s)
        if (c == 'd' || c == 'D') c = 'e';
    if (s.front() == '+') s.erase(0, 1);
    // from_chars wants a leading digit or sign; ".5" and "-.5" are fine for it.
    float value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // Too large or too small for single precision: strtod decides the
        // saturation the same way on every platform.
        value = static_cast<float>(std::strtod(s.c_str(), nullptr));
        if (!std::isfinite(value)) return std::nullopt;
        return value;
    }
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

std::optional<int> readInt(std::string_view text) {
    std::string s = withoutBlanks(text);
    if (!isPlainNumber(s, false)) return std::nullopt;
    if (s.front() == '+') s.erase(0, 1);
    int value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

CoordField readCoord(std::string_view text, bool allowRelative) {
    const std::string s = withoutBlanks(text);
    if (s.empty()) return {};
    Coord coord;
    std::string_view rest = s;
    if (s.front() == '@' || s.front() == '$') {
        if (!allowRelative) return {false, std::nullopt};
        coord.base = s.front() == '@' ? CoordBase::Current : CoordBase::FarEdge;
        rest.remove_prefix(1);
    }
    if (!rest.empty()) {
        const auto value = readReal(rest);
        if (!value) return {false, std::nullopt};
        coord.value = *value;
    }
    return {true, coord};
}

}  // namespace pageformat

#include "input/SettingsFieldReader.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the longest leading part of `text` that forms a number.
std::size_t NumberPrefix(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        std::size_t j = i + 1;
        std::size_t fraction = 0;
        while (j < text.size() && IsDigit(text[j])) ++j, ++fraction;
        if (digits + fraction > 0) i = j, digits += fraction;
    }
    if (digits == 0) return 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        const std::size_t start = j;
        while (j < text.size() && IsDigit(text[j])) ++j;
        if (j > start) i = j;
    }
    return i;
}

std::string Shortened(std::string_view text) {
    constexpr std::size_t kShown = 40;
    if (text.size() <= kShown) return std::string(text);
    std::size_t cut = kShown;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string(text.substr(0, cut)) + "…";
}

}  // namespace

SettingsFieldReader::SettingsFieldReader(const std::vector<std::string>& lines, std::string fileName)
    : lines_(lines), fileName_(std::move(fileName)) {}

bool SettingsFieldReader::line(int number) {
    if (failed_) return false;
    lineNumber_ = number;
    rest_ = {};
    if (number < 1 || static_cast<std::size_t>(number) > lines_.size()) return fail("wiersza, a plik się skończył");
    const std::string& text = lines_[static_cast<std::size_t>(number - 1)];
    if (text.size() > kMaxLineLength)
        return fail("wiersza krótszego niż " + std::to_string(kMaxLineLength) + " bajtów");
    for (char c : text)
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t') return fail("tekstu bez znaków sterujących");
    rest_ = text;
    return true;
}

const std::string& SettingsFieldReader::wholeLine() const {
    static const std::string kEmpty;
    if (lineNumber_ < 1 || static_cast<std::size_t>(lineNumber_) > lines_.size()) return kEmpty;
    return lines_[static_cast<std::size_t>(lineNumber_ - 1)];
}

bool SettingsFieldReader::real(double& value, std::string_view what) {
    if (failed_) return false;
    while (!rest_.empty() && (rest_.front() == ' ' || rest_.front() == '\t' || rest_.front() == ','))
        rest_.remove_prefix(1);
    const std::size_t length = NumberPrefix(rest_);
    if (length == 0) {
        found_ = rest_.empty() ? std::string("koniec wiersza") : "„" + Shortened(rest_) + "”";
        return fail("liczby: " + std::string(what));
    }
    std::string_view number = rest_.substr(0, length);
    if (number.front() == '+') number.remove_prefix(1);
    double parsed = 0;
    const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), parsed);
    if (ec != std::errc() || !(std::fabs(parsed) <= std::numeric_limits<float>::max()) ||
        ptr != number.data() + number.size()) {
        found_ = "„" + Shortened(rest_.substr(0, length)) + "”";
        return fail("liczby w zakresie pojedynczej precyzji: " + std::string(what));
    }
    rest_.remove_prefix(length);
    value = parsed;
    return true;
}

bool SettingsFieldReader::int16(std::int16_t& value, std::string_view what) {
    return int16In(value, -32768, 32767, what);
}

bool SettingsFieldReader::int16In(std::int16_t& value, int first, int last, std::string_view what) {
    double parsed = 0;
    const std::string_view before = rest_;
    if (!real(parsed, what)) return false;
    if (parsed != std::floor(parsed) || parsed < first || parsed > last) {
        const auto start = before.find_first_not_of(" \t,");
        found_ = "„" + Shortened(before.substr(start, before.size() - rest_.size() - start)) + "”";
        return fail("liczby całkowitej od " + std::to_string(first) + " do " + std::to_string(last) + ": " +
                    std::string(what));
    }
    value = static_cast<std::int16_t>(parsed);
    return true;
}

bool SettingsFieldReader::refuse(std::string expected, std::string found) {
    found_ = "„" + Shortened(found) + "”";
    return fail(std::move(expected));
}

bool SettingsFieldReader::fail(std::string expected) {
    if (failed_) return false;
    failed_ = true;
    failedLine_ = lineNumber_;
    expected_ = std::move(expected);
    return false;
}

Message SettingsFieldReader::message() const {
    std::string text = "Plik „" + fileName_ + "” jest uszkodzony.\rWiersz " + std::to_string(failedLine_) +
                       ": oczekiwano " + expected_ + ".";
    if (!found_.empty()) text += "\rZnaleziono: " + found_ + ".";
    return Message{text, MessageIcon::Error, "Ordu: Uwaga!"};
}

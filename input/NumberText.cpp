#include "input/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

enum class NumberStatus { Ok, Empty, Invalid, Overflow, Underflow };

// A number typed by the user, checked and rewritten with a '.' point.
struct NumberText {
    NumberStatus status = NumberStatus::Invalid;
    std::string normalized;  // sign, digits, '.', exponent; only when Ok
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Length of a grouping blank at the start of `text`: a blank or a no-break
// space (U+00A0, which some locales group with); 0 when there is none.
std::size_t GroupSeparatorLength(std::string_view text) {
    if (!text.empty() && text[0] == ' ') return 1;
    if (text.size() >= 2 && text[0] == '\xC2' && text[1] == '\xA0') return 2;
    return 0;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Both separators are accepted whatever the locale: a user with a comma
// locale who types a dot (or the other way round) means the same number.
NumberText ScanNumber(std::string_view raw, const NumberLocale&) {
    NumberText result;
    const std::string_view text = Trim(raw);
    if (text.empty()) {
        result.status = NumberStatus::Empty;
        return result;
    }
    std::size_t i = 0;
    std::string out;
    if (text[i] == '+' || text[i] == '-') out += text[i++];
    std::string intDigits, fracDigits;
    while (i < text.size() && IsDigit(text[i])) intDigits += text[i++];
    // Grouping blanks as the pattern formatter writes them ("12 000"): a
    // first group of one to three digits, then groups of exactly three.
    if (!intDigits.empty() && intDigits.size() <= 3) {
        while (true) {
            const std::size_t blank = GroupSeparatorLength(text.substr(i));
            if (blank == 0 || i + blank + 3 > text.size()) break;
            const std::string_view group = text.substr(i + blank, 3);
            if (!IsDigit(group[0]) || !IsDigit(group[1]) || !IsDigit(group[2])) break;
            if (i + blank + 3 < text.size() && IsDigit(text[i + blank + 3])) break;
            intDigits += group;
            i += blank + 3;
        }
    }
    if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
        ++i;
        while (i < text.size() && IsDigit(text[i])) fracDigits += text[i++];
    }
    if (intDigits.empty() && fracDigits.empty()) return result;
    long exponent = 0;
    std::string exponentText;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
        if (i >= text.size() || !IsDigit(text[i])) return result;
        while (i < text.size() && IsDigit(text[i])) {
            if (exponent < 100000) exponent = exponent * 10 + (text[i] - '0');
            ++i;
        }
        if (negative) exponent = -exponent;
        exponentText = "e" + std::to_string(exponent);
    }
    if (i != text.size()) return result;

    // Decimal magnitude of the first significant digit tells overflow from
    // underflow when the conversion leaves the range.
    const auto firstInt = intDigits.find_first_not_of('0');
    const auto firstFrac = fracDigits.find_first_not_of('0');
    if (firstInt == std::string::npos && firstFrac == std::string::npos) {
        result.status = NumberStatus::Ok;
        result.normalized = "0";
        return result;
    }
    const long magnitude = firstInt != std::string::npos ? static_cast<long>(intDigits.size() - firstInt) - 1 + exponent
                                                         : -static_cast<long>(firstFrac) - 1 + exponent;
    if (magnitude > 38) {
        result.status = NumberStatus::Overflow;
        return result;
    }
    if (magnitude < -50) {
        result.status = NumberStatus::Underflow;
        return result;
    }
    out += intDigits.empty() ? "0" : intDigits;
    if (!fracDigits.empty()) out += "." + fracDigits;
    out += exponentText;
    result.status = NumberStatus::Ok;
    result.normalized = out;
    return result;
}

Message Notice(std::string_view text, std::string_view caption) {
    return Message{std::string(text), MessageIcon::Warning, std::string(caption)};
}

// Shortest fixed decimal form of |value| ("2.675", "12000", "0.1").
void DecimalDigits(Real magnitude, std::string& intDigits, std::string& fracDigits) {
    char buffer[128];  // the longest fixed form of a float is under 60 characters
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed).ptr;
    const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    const auto point = text.find('.');
    intDigits = std::string(text.substr(0, point));
    fracDigits = point == std::string_view::npos ? std::string() : std::string(text.substr(point + 1));
}

// Rounds the decimal digits to `places` fraction digits, a half away from zero.
void RoundDecimal(std::string& intDigits, std::string& fracDigits, std::size_t places) {
    bool roundUp = fracDigits.size() > places && fracDigits[places] >= '5';
    fracDigits.resize(places, '0');
    if (!roundUp) return;
    std::string all = intDigits + fracDigits;
    std::size_t i = all.size();
    while (i > 0) {
        --i;
        if (all[i] == '9') {
            all[i] = '0';
        } else {
            ++all[i];
            roundUp = false;
            break;
        }
    }
    if (roundUp) all.insert(all.begin(), '1');
    intDigits = all.substr(0, all.size() - places);
    fracDigits = all.substr(all.size() - places);
}

bool IsPlaceholder(char c) { return c == '#' || c == '0'; }

// The grouping of an integer pattern: the literal between its first and
// second group of digit places ("# ### ###": " ", 1 place, then 3).
struct Grouping {
    std::string separator;  // empty when the pattern does not group
    std::size_t firstGroup = 0;
    std::size_t groupSize = 0;
};

Grouping GroupingOf(std::string_view pattern) {
    Grouping g;
    std::size_t i = pattern.find_first_of("#0");
    if (i == std::string_view::npos) return g;
    const std::size_t firstEnd = pattern.find_first_not_of("#0", i);
    if (firstEnd == std::string_view::npos) return g;
    const std::size_t secondStart = pattern.find_first_of("#0", firstEnd);
    if (secondStart == std::string_view::npos) return g;  // trailing literal only
    std::size_t secondEnd = pattern.find_first_not_of("#0", secondStart);
    if (secondEnd == std::string_view::npos) secondEnd = pattern.size();
    g.separator = std::string(pattern.substr(firstEnd, secondStart - firstEnd));
    g.firstGroup = firstEnd - i;
    g.groupSize = secondEnd - secondStart;
    return g;
}

// Digits beyond the pattern's places go in front; a grouping pattern keeps
// grouping them, so 1234567 with "### ##0.00" is "1 234 567.00".
std::string OverflowDigits(std::string_view pattern, const std::string& overflow) {
    const Grouping g = GroupingOf(pattern);
    if (g.separator.empty() || g.groupSize == 0) return overflow;
    const std::size_t combined = overflow.size() + g.firstGroup;
    std::string out;
    for (std::size_t j = 0; j < overflow.size(); ++j) {
        if (j > 0 && (combined - j) % g.groupSize == 0) out += g.separator;
        out += overflow[j];
    }
    // Between the last extra digit and the pattern's first group.
    if (!overflow.empty() && g.firstGroup % g.groupSize == 0) out += g.separator;
    return out;
}

// Writes the integer part; `numberStart` receives the index of the first
// digit written (npos when none).
std::string FormatIntegerPart(std::string_view pattern, std::string digits, std::size_t& numberStart) {
    numberStart = std::string::npos;
    std::size_t placeholders = 0;
    std::size_t mandatory = 0;
    for (char c : pattern) {
        if (!IsPlaceholder(c)) continue;
        ++placeholders;
        if (c == '0' && mandatory == 0) mandatory = 1;  // marks the first '0'
        else if (mandatory > 0) ++mandatory;
    }
    if (digits.size() < mandatory) digits.insert(0, mandatory - digits.size(), '0');
    const std::size_t overflow = digits.size() > placeholders ? digits.size() - placeholders : 0;
    const std::size_t firstFilled = placeholders - (digits.size() - overflow);

    std::string out;
    std::size_t placeholder = 0;
    std::size_t placeholdersLeft = placeholders;
    bool started = false;
    for (char c : pattern) {
        if (IsPlaceholder(c)) {
            if (placeholder >= firstFilled) {
                if (!started) {
                    numberStart = out.size();
                    out += OverflowDigits(pattern, digits.substr(0, overflow));
                }
                out += digits[overflow + placeholder - firstFilled];
                started = true;
            }
            ++placeholder;
            --placeholdersLeft;
        } else if (placeholder == 0 || placeholdersLeft == 0 || started) {
            // Leading and trailing literals always; a literal between digit
            // places only once a digit stands to its left.
            out += c;
        }
    }
    if (placeholders == 0 && !digits.empty()) {
        numberStart = out.size();
        out += digits;
    }
    return out;
}

}  // namespace

ParsedReal ParseRealQuiet(std::string_view text, const NumberLocale& locale) {
    ParsedReal result;
    const NumberText number = ScanNumber(text, locale);
    switch (number.status) {
    case NumberStatus::Empty: result.notice = Notice(kEmptyFieldText, "UWAGA"); return result;
    case NumberStatus::Invalid: result.notice = Notice(kNotANumberText, "UWAGA!"); return result;
    case NumberStatus::Underflow: return result;
    case NumberStatus::Overflow: break;
    case NumberStatus::Ok: {
        double value = 0;
        const char* first = number.normalized.data();
        const char* last = first + number.normalized.size();
        if (*first == '+') ++first;
        const auto [ptr, ec] = std::from_chars(first, last, value);
        if (ec == std::errc() && ptr == last) {
            if (std::fabs(value) <= static_cast<double>(std::numeric_limits<Real>::max())) {
                result.value = static_cast<Real>(value);
                return result;
            }
        } else if (ec != std::errc::result_out_of_range) {
            result.notice = Notice(kNotANumberText, "UWAGA!");
            return result;
        }
        break;
    }
    }
    result.notice = Notice(std::string(kNotANumberText) + " " + std::to_string(kOverflowErrorNumber), "UWAGA!");
    return result;
}

Real ParseReal(std::string_view text, UserInterface& ui, const NumberLocale& locale) {
    const ParsedReal parsed = ParseRealQuiet(text, locale);
    if (parsed.notice) ui.showMessage(*parsed.notice);
    return parsed.value;
}

IntegerConversion ConvertInteger16(std::string_view text, std::string_view fieldLabel, const NumberLocale& locale) {
    IntegerConversion result;
    const std::string field = "Pole „" + std::string(fieldLabel) + "”: ";
    const NumberText number = ScanNumber(text, locale);
    double value = 0;
    bool parsed = false;
    if (number.status == NumberStatus::Ok) {
        const char* first = number.normalized.data();
        const char* last = first + number.normalized.size();
        if (*first == '+') ++first;
        const auto [ptr, ec] = std::from_chars(first, last, value);
        parsed = ec == std::errc() && ptr == last;
    } else if (number.status == NumberStatus::Underflow) {
        parsed = true;
    }
    if (!parsed && number.status != NumberStatus::Overflow) {
        result.message =
            Message{field + "podany ciąg znaków nie tworzy liczby całkowitej", MessageIcon::Error, "UWAGA:"};
        return result;
    }
    const double rounded = parsed ? RoundHalfEven(value) : std::numeric_limits<double>::infinity();
    if (!(rounded >= -32768.0 && rounded <= 32767.0)) {
        result.message = Message{field + "liczba poza zakresem -32768..32767", MessageIcon::Error, "UWAGA:"};
        return result;
    }
    result.ok = true;
    result.value = static_cast<std::int16_t>(rounded);
    return result;
}

double RoundHalfEven(double value) {
    const double below = std::floor(value);
    const double fraction = value - below;
    if (fraction > 0.5) return below + 1;
    if (fraction < 0.5) return below;
    return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

long long ScaledInteger(Real x, int scale) {
    // Towards minus infinity: a negative value read back from its file and
    // written again keeps its integer (truncation would creep towards zero).
    // Far beyond any dimension, and within what a double holds exactly.
    constexpr double kLimit = 9.0e15;
    const double scaled = std::floor(static_cast<double>(x) * scale + 0.01);
    if (!(scaled > -kLimit)) return static_cast<long long>(-kLimit);
    if (!(scaled < kLimit)) return static_cast<long long>(kLimit);
    return static_cast<long long>(scaled);
}

std::string FormatPattern(Real value, std::string_view pattern, char decimalSeparator) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Inf" : "Inf";

    const auto point = pattern.find('.');
    const std::string_view intPattern = pattern.substr(0, point);
    const std::string_view fracPattern =
        point == std::string_view::npos ? std::string_view() : pattern.substr(point + 1);
    std::size_t places = 0;
    for (char c : fracPattern)
        if (IsPlaceholder(c)) ++places;

    std::string intDigits, fracDigits;
    DecimalDigits(std::fabs(value), intDigits, fracDigits);
    RoundDecimal(intDigits, fracDigits, places);
    const auto firstSignificant = intDigits.find_first_not_of('0');
    intDigits = firstSignificant == std::string::npos ? std::string() : intDigits.substr(firstSignificant);

    // Optional fraction digits that are zero are left off from the right.
    std::size_t kept = places;
    {
        std::size_t placeholder = places;
        for (auto it = fracPattern.rbegin(); it != fracPattern.rend() && kept > 0; ++it) {
            if (!IsPlaceholder(*it)) continue;
            --placeholder;
            if (*it != '#' || fracDigits[placeholder] != '0') break;
            --kept;
        }
    }

    std::size_t numberStart = std::string::npos;
    std::string out = FormatIntegerPart(intPattern, intDigits, numberStart);
    bool anyDigitNonZero = !intDigits.empty();
    if (kept > 0) {
        if (numberStart == std::string::npos) numberStart = out.size();
        out += decimalSeparator;
        std::size_t placeholder = 0;
        for (char c : fracPattern) {
            if (IsPlaceholder(c)) {
                if (placeholder < kept) {
                    out += fracDigits[placeholder];
                    if (fracDigits[placeholder] != '0') anyDigitNonZero = true;
                }
                ++placeholder;
            } else if (placeholder < kept || placeholder == places) {
                out += c;
            }
        }
    } else {
        // Literals after the last fraction place (units) still stand.
        std::size_t placeholder = 0;
        for (char c : fracPattern) {
            if (IsPlaceholder(c)) ++placeholder;
            else if (placeholder == places) out += c;
        }
    }
    // The minus sign touches the number, so leading literal blanks of the
    // pattern ("   ####0") never separate it from its digits.
    if (value < 0 && anyDigitNonZero && numberStart != std::string::npos) out.insert(numberStart, "-");
    return out;
}

std::string FormatDot(Real value, std::string_view pattern) { return FormatPattern(value, pattern, '.'); }

std::string FormatSigned(Real value, std::string_view pattern) {
    return (value < 0 ? "-" : "+") + FormatDot(std::fabs(value), pattern);
}

std::string FormatNum(Real value) {
    if (value == 0 || std::isnan(value)) return " 0 ";
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7G", static_cast<double>(std::fabs(value)));
    std::string digits = buffer;
    if (digits.size() > 1 && digits[0] == '0' && digits[1] == '.') digits.erase(0, 1);
    return (value < 0 ? "-" : " ") + digits + " ";
}

ZoneLine& ZoneLine::glue(std::string_view text) {
    text_ += text;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++columns_;
    return *this;
}

ZoneLine& ZoneLine::zone(std::string_view text) {
    const int next = (columns_ / kZoneWidth + 1) * kZoneWidth;
    text_.append(static_cast<std::size_t>(next - columns_), ' ');
    columns_ = next;
    return glue(text);
}

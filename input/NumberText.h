#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "input/UserInterface.h"
#include "platform/Real.h"

// Number entry and number output. Every number the user types reaches the
// design through ParseReal; every number written to a file or report goes
// through the pattern formatter.

// The decimal separator of the user's locale. The windows fill it from the
// system; tests and the batch runner set it directly. Files never depend on it.
struct NumberLocale {
    char decimalSeparator = '.';
};

// Texts of the parser's notices (captions "UWAGA" and "UWAGA!", warning icon).
inline constexpr std::string_view kEmptyFieldText = "Puste pole - Przyjęto wartość ZERO";
inline constexpr std::string_view kNotANumberText = "Podany ciąg znaków nie tworzy liczby\rPrzyjęto wartość ZERO";
// Run-time error number appended to kNotANumberText when the value overflows.
inline constexpr int kOverflowErrorNumber = 6;

// The parser without the user: value and, when the text was not a clean
// number, the notice that ParseReal shows.
struct ParsedReal {
    Real value = 0;
    std::optional<Message> notice;
};
ParsedReal ParseRealQuiet(std::string_view text, const NumberLocale& locale = {});

// The one tolerant number parser. Accepts a dot or a comma as the decimal
// separator whatever the locale, leading and trailing blanks, a sign, an
// exponent, and grouping blanks between groups of three digits as the
// pattern formatter writes them ("1.5", " -2,5 ", "1e3", "12 000",
// "1 234 567,5"). Single precision.
// Empty (or blank-only) text: notice kEmptyFieldText, caption "UWAGA", 0.
// Not a number: notice kNotANumberText, caption "UWAGA!", 0.
// Beyond the single-precision range: kNotANumberText + " 6", "UWAGA!", 0.
// The caller always carries on with the value returned.
Real ParseReal(std::string_view text, UserInterface& ui, const NumberLocale& locale = {});

// Integer boxes (elementLength, bracingSpacing, loadCaseCount, ...).
// A number (dot or comma) is rounded to the nearest integer, a half to the
// even neighbour ("2.5" -> 2, "3.5" -> 4, "6000,4" -> 6000). Text that is not a
// number, empty text, or a value outside -32768..32767 is refused: ok = false,
// value 0 and an error message (caption "UWAGA:", error icon) naming the
// field by `fieldLabel`, e.g. "Długość elementu":
//   "Pole „Długość elementu”: podany ciąg znaków nie tworzy liczby całkowitej"
//   "Pole „Długość elementu”: liczba poza zakresem -32768..32767"
// The Accept and refresh steps call ConvertInteger16 for every integer box
// and stop the command when it refuses, so a typo never becomes a silent 0.
struct IntegerConversion {
    bool ok = false;
    std::int16_t value = 0;
    Message message;  // set when !ok
};
IntegerConversion ConvertInteger16(std::string_view text, std::string_view fieldLabel, const NumberLocale& locale = {});

// Rounds to the nearest integer, a half to the even neighbour.
double RoundHalfEven(double value);

// int(x·S): x·S + 0.01 made an integer; the scaled integer fields of
// the settings files. Rounded towards minus infinity after adding 0.01, so a
// value read back from its file and written again keeps its integer, negative
// values included. Clamped to ±9e15 (NaN gives -9e15) so nothing overflows.
long long ScaledInteger(Real x, int scale);

// Formats with a pattern: '#' optional digit, '0' mandatory digit, the first
// '.' the decimal point, every other character (blanks included) a literal.
// Rounds to the last digit shown, a half away from zero, working on the
// shortest decimal form of the single-precision value (so 2.675 -> "2.68").
// - Integer digits that do not fit the pattern are all shown in front.
// - A literal between integer placeholders (a grouping blank) is written
//   only when a digit stands to its left: "# ### ###" gives "1 234 567",
//   "12 000", "5" and "" (for 0), never a stray leading blank.
// - Trailing '#' fraction digits that are zero are left off, and the decimal
//   point too when no fraction digit remains ("##0.##" of 2 is "2").
// - Negative values get a '-' right before their first digit (after the
//   pattern's leading literals: "   ####0" of -30 is "   -30"), unless every
//   digit shown is zero.
// - An all-'#' pattern shows nothing for a value that rounds to 0.
// `decimalSeparator` is written for the point (the window's locale).
std::string FormatPattern(Real value, std::string_view pattern, char decimalSeparator);

// FormatPattern with a full stop, whatever the locale: for files and reports.
std::string FormatDot(Real value, std::string_view pattern);

// "+" for value >= 0, "-" for a negative value, then FormatDot of the
// magnitude; the sign stands in front of the pattern's own literals.
std::string FormatSigned(Real value, std::string_view pattern);

// The plain print rule ("num"): a blank for zero or positive values, '-' for
// negative ones, the shortest decimal form with at most 7 significant digits
// and no leading zero (".5", "-.25", "6000", "1E+08"), then one blank.
std::string FormatNum(Real value);

// One line built from items separated by print zones of 14 columns (zones
// start at columns 1, 15, 29, ...) or glued together.
class ZoneLine {
public:
    static constexpr int kZoneWidth = 14;

    // Appends text right after what is there.
    ZoneLine& glue(std::string_view text);
    // Pads with blanks to the start of the next zone (always at least one
    // blank), then appends text.
    ZoneLine& zone(std::string_view text);
    const std::string& text() const { return text_; }

private:
    std::string text_;
    int columns_ = 0;  // characters, not UTF-8 bytes
};

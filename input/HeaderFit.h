#pragma once

#include <string>
#include <string_view>

#include "input/UserInterface.h"
#include "platform/Real.h"

// Whether a report header fits its cell of the page frame: the cell between
// the dividers at 24 and 143 mm, the text starting at 26 mm, header 1 in bold
// 2.5 mm characters, header 2 in 1.7 mm characters (the character widths are
// the fonts' average widths). Text is measured in units of that average
// width, each character by its class, at the widest of its class in the
// report's face (Arial, or its stand-in): narrow ones (i, l, t, f, r, j, I,
// blanks and punctuation) 0.65, lower-case letters and digits 1, capitals
// 1.35, M, W, m, w and @ 1.75; so a header found to fit does fit.
namespace headerfit {

inline constexpr Real kCellWidth = 115;  // mm from the text's start to 2 mm before the divider
inline constexpr Real kHeader1CharacterWidth = 2.5f;
inline constexpr Real kHeader2CharacterWidth = 1.7f;
// The narrowest a header is printed before it is cut: 70 % of its width.
inline constexpr Real kNarrowest = 0.7f;

// Width of UTF-8 text in average character widths.
Real TextUnits(std::string_view utf8);

// Average characters that fit header line 1 or 2 at its own width (46, 67).
int Capacity(int line);

struct Fit {
    int used = 0;      // TextUnits rounded up
    int capacity = 0;  // Capacity(line)
    bool fits() const { return used <= capacity; }
};
Fit FitOf(int line, std::string_view utf8);

// How the composer prints a header: at its own character width when it
// fits; narrower, down to kNarrowest of it, when that makes it fit; else at
// the narrowest width, cut after the characters that fit and ended with "…".
struct Printed {
    Real characterWidth = 0;  // mm
    std::string text;
};
Printed AsPrinted(int line, std::string_view utf8);

// The warning before composing a report whose header `line` does not fit,
// naming the line, its length and what fits (Polish, for the windows).
std::string TooLongText(int line, const Fit& fit);

// Tells each header that does not fit (warning icon, kCaption); true when
// both fit.
bool TellHeadersThatDoNotFit(std::string_view header1, std::string_view header2, UserInterface& ui);

inline constexpr const char* kCaption = "Ordu: Uwaga!";

}  // namespace headerfit

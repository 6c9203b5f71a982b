#include "input/HeaderFit.h"

#include <cmath>
#include <string>

namespace headerfit {

namespace {

// The code point starting at `at`, and how many bytes it takes.
char32_t Decode(std::string_view s, std::size_t at, std::size_t& length) {
    const auto b = static_cast<unsigned char>(s[at]);
    length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
    if (at + length > s.size()) length = 1;
    if (length == 1) return b;
    char32_t c = b & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) c = (c << 6) | (static_cast<unsigned char>(s[at + i]) & 0x3F);
    return c;
}

bool IsUpper(char32_t c) {
    if (c >= U'A' && c <= U'Z') return true;
    // Latin-1 and Latin Extended-A capitals (Ą, Ć, Ę, Ł, Ń, Ó, Ś, Ź, Ż ...).
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return true;
    if (c >= 0x100 && c <= 0x17F) return c % 2 == (c >= 0x139 && c <= 0x148 ? 1u : c >= 0x179 ? 1u : 0u);
    return false;
}

Real Units(char32_t c) {
    static const std::u32string_view kNarrow = U" .,:;'!|()[]-/fijlrtI\u00B4\u0142";  // ł is narrow too
    static const std::u32string_view kWide = U"MWmw@";
    if (kWide.find(c) != std::u32string_view::npos) return 1.75f;
    if (kNarrow.find(c) != std::u32string_view::npos) return 0.65f;
    if (IsUpper(c)) return 1.35f;
    return 1;
}

Real CharacterWidth(int line) { return line == 1 ? kHeader1CharacterWidth : kHeader2CharacterWidth; }

}  // namespace

Real TextUnits(std::string_view utf8) {
    Real units = 0;
    for (std::size_t at = 0, length = 0; at < utf8.size(); at += length) units += Units(Decode(utf8, at, length));
    return units;
}

int Capacity(int line) { return static_cast<int>(std::floor(kCellWidth / CharacterWidth(line))); }

Fit FitOf(int line, std::string_view utf8) {
    return {static_cast<int>(std::ceil(TextUnits(utf8) - 1e-4f)), Capacity(line)};
}

Printed AsPrinted(int line, std::string_view utf8) {
    const Real own = CharacterWidth(line);
    const Real units = TextUnits(utf8);
    if (units * own <= kCellWidth) return {own, std::string(utf8)};
    const Real narrowest = own * kNarrowest;
    const Real needed = kCellWidth / units;
    // Widths as the records write them: whole hundredths, rounded down.
    if (needed >= narrowest) return {std::floor(needed * 100) / 100, std::string(utf8)};
    Printed cut{std::round(narrowest * 100) / 100, {}};
    const Real room = kCellWidth / cut.characterWidth - 1;  // the "…" takes one unit
    Real used = 0;
    for (std::size_t at = 0, length = 0; at < utf8.size(); at += length) {
        const Real u = Units(Decode(utf8, at, length));
        if (used + u > room) break;
        used += u;
        cut.text.append(utf8.substr(at, length));
    }
    cut.text += "…";
    return cut;
}

std::string TooLongText(int line, const Fit& fit) {
    return "Nagłówek " + std::to_string(line) + " jest za długi (" + std::to_string(fit.used) +
           " znaków średniej szerokości, mieści się " + std::to_string(fit.capacity) +
           ").\nW raporcie zostanie zwężony, a jeśli i to nie wystarczy, skrócony.";
}

bool TellHeadersThatDoNotFit(std::string_view header1, std::string_view header2, UserInterface& ui) {
    bool all = true;
    int line = 1;
    for (const std::string_view header : {header1, header2}) {
        const Fit fit = FitOf(line, header);
        if (!fit.fits()) {
            ui.showMessage({TooLongText(line, fit), MessageIcon::Warning, kCaption});
            all = false;
        }
        ++line;
    }
    return all;
}

}  // namespace headerfit

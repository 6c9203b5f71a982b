#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Real.h"
#include "report/ReportSheet.h"

// Drawn formulas of the report: runs of text with Greek letters, subscripts,
// superscripts and powers of ten, fractions with their bars, and the tall
// bars of an absolute value. Positions are estimated from the fonts'
// character widths; the layout is the report's own.
namespace report {

struct Piece {
    enum class Kind { Text, Greek, Sub, Sup, PowerOfTen };
    Kind kind = Kind::Text;
    std::string text;
};

class TextRun {
public:
    TextRun() = default;
    TextRun& t(std::string_view s) { return add(Piece::Kind::Text, s); }
    TextRun& g(std::string_view s) { return add(Piece::Kind::Greek, s); }  // Latin key of a Greek letter
    TextRun& sub(std::string_view s) { return add(Piece::Kind::Sub, s); }
    TextRun& sup(std::string_view s) { return add(Piece::Kind::Sup, s); }
    TextRun& pow10(std::string_view n) { return add(Piece::Kind::PowerOfTen, n); }
    TextRun& append(const TextRun& other);
    const std::vector<Piece>& pieces() const { return pieces_; }
    bool empty() const { return pieces_.empty(); }

private:
    TextRun& add(Piece::Kind kind, std::string_view s) {
        if (s.empty()) return *this;  // an empty text would print a blank
        pieces_.push_back({kind, std::string(s)});
        return *this;
    }
    std::vector<Piece> pieces_;
};

inline TextRun T(std::string_view s) { return TextRun().t(s); }
inline TextRun G(std::string_view s) { return TextRun().g(s); }

// Estimated printed width of a run, mm, in a font of character width hx.
Real RunWidth(const TextRun& run, Real hx);

// Writes a run starting at (x, y) (font: the Latin font; Greek letters take
// the same size in face 2).
void WriteRunAt(ReportSheet& sheet, Real x, Real y, const TextRun& run, std::string_view font);
// Writes a run continuing the current line.
void WriteRunOn(ReportSheet& sheet, const TextRun& run, std::string_view font);
// The same font in face 2 (Symbol).
std::string GreekOf(std::string_view font);

// One term of a formula: an operator before it (" + ", " - " or empty) and a
// fraction, or an inline run when the denominator is empty.
struct FormulaTerm {
    std::string op;
    TextRun numerator;
    TextRun denominator;
};

struct FormulaLine {
    TextRun lead;  // before the terms
    std::vector<FormulaTerm> terms;
    int barredTerms = 0;  // the first n terms stand between tall bars
    TextRun tail;         // after the terms
};

// Draws a formula on the baseline y from x; fraction bars are "1," records
// 0.8 mm above the baseline. Returns the x after it.
Real WriteFormula(ReportSheet& sheet, Real x, Real y, const FormulaLine& line, std::string_view font);
// The width WriteFormula would give the line, mm.
Real FormulaWidth(const FormulaLine& line, std::string_view font);

}  // namespace report

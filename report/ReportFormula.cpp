/*
 * Lays out the report's formulas on a ReportSheet and estimates how wide they print. RunWidth
 * measures a TextRun piece by piece with per-character factors. WriteRunAt and WriteRunOn send
 * each piece kind to the matching sheet call. WriteFormula places a line's lead, terms and tail
 * from left to right, and each writer returns the x where the next one starts; a fraction is
 * centred over the wider of its two runs. FormulaWidth runs the same WriteFormula on a scratch
 * sheet, so the width it reports is the end x of the same layout.
 */
#include "report/ReportFormula.h"

#include <algorithm>

namespace report {

namespace {

constexpr Real kSmallWidth = 1.37f;  // sub- and superscripts
constexpr Real kPowerWidth = 1.3f;   // the exponent of a power of ten
constexpr Real kReturnBlank = 0.3f;  // the tiny blank that returns to the baseline
constexpr Real kNumeratorRise = 3.0f;
constexpr Real kDenominatorDrop = 2.8f;
// Low enough that the subscripts of a numerator stay clear of the bar.
constexpr Real kBarRise = 0.8f;
constexpr Real kTallBarDrop = 1.5f;
constexpr Real kTallBarWidth = 1.4f;
constexpr Real kFractionMargin = 0.6f;

// Arial-like widths relative to the average character width.
Real TextWidth(std::string_view text, Real hx) {
    Real width = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // UTF-8 continuation bytes are skipped, so a multi-byte character such as the degree sign
        // counts once, at the 1.0 factor of its lead byte.
        if ((c & 0xC0) == 0x80) continue;
        // Example: for hx = 2, "A1." gives 2.6 + 2.4 + 1.2 = 6.2.
        if (c >= '0' && c <= '9') width += 1.2f * hx;
        else if (c == ' ' || c == '.' || c == ',' || c == '|' || c == '\'' || c == '(' || c == ')') width += 0.6f * hx;
        else if (c >= 'A' && c <= 'Z') width += 1.3f * hx;
        else width += 1.0f * hx;
    }
    return width;
}

}  // namespace

// Copies other's pieces after this run's own pieces, keeping their order and kinds, and returns
// *this so calls can chain.
TextRun& TextRun::append(const TextRun& other) {
    pieces_.insert(pieces_.end(), other.pieces_.begin(), other.pieces_.end());
    return *this;
}

Real RunWidth(const TextRun& run, Real hx) {
    Real width = 0;
    for (const auto& p : run.pieces()) {
        switch (p.kind) {
        case Piece::Kind::Text:
        case Piece::Kind::Greek: width += TextWidth(p.text, hx); break;
        case Piece::Kind::Sub:
        // Indices ignore hx: their characters are always measured with kSmallWidth, and each one
        // adds the blank that returns to the baseline.
        case Piece::Kind::Sup: width += TextWidth(p.text, kSmallWidth) + kReturnBlank; break;
        case Piece::Kind::PowerOfTen:
            // The " * 10" prefix measures 0.6 + 1.0 + 0.6 + 1.2 + 1.2 = 4.6 units at 1.45, which
            // is 6.67. An exponent "3" adds 1.2 × 1.3 = 1.56, and the return blank adds 0.3, for
            // 8.53 in all.
            width += TextWidth(" * 10", 1.45f) + TextWidth(p.text, kPowerWidth) + kReturnBlank;
            break;
        }
    }
    return width;
}

// Keeps everything up to and including the last comma and replaces the rest with "2". For example,
// "a,b" becomes "a,2". With no comma, rfind gives npos, npos + 1 wraps to 0, and the result is
// just "2".
std::string GreekOf(std::string_view font) {
    std::string greek(font);
    const auto comma = greek.rfind(',');
    return greek.substr(0, comma + 1) + "2";
}

namespace {

void WritePiece(ReportSheet& sheet, const Piece& p, std::string_view font, const std::string& greek) {
    switch (p.kind) {
    case Piece::Kind::Text: sheet.textOn(font, p.text); break;
    case Piece::Kind::Greek: sheet.textOn(greek, p.text); break;
    case Piece::Kind::Sub: sheet.subscript(p.text); break;
    case Piece::Kind::Sup: sheet.superscript(p.text); break;
    case Piece::Kind::PowerOfTen: sheet.powerOfTen(p.text); break;
    }
}

}  // namespace

void WriteRunAt(ReportSheet& sheet, Real x, Real y, const TextRun& run, std::string_view font) {
    const std::string greek = GreekOf(font);
    const auto& pieces = run.pieces();
    if (pieces.empty()) return;
    const Piece& first = pieces.front();
    std::size_t next = 1;
    // Only a Text or Greek piece can take the absolute position itself. The first piece is then
    // written here, and the loop starts at the second.
    if (first.kind == Piece::Kind::Text) {
        sheet.textAt(x, y, font, first.text);
    } else if (first.kind == Piece::Kind::Greek) {
        sheet.textAt(x, y, greek, first.text);
    } else {
        // An index or a power cannot start a line on its own. A blank placed at (x, y) fixes the
        // position, and every piece, the first included, is then written as a continuation.
        sheet.textAt(x, y, font, " ");
        next = 0;
    }
    for (std::size_t i = next; i < pieces.size(); ++i) WritePiece(sheet, pieces[i], font, greek);
}

void WriteRunOn(ReportSheet& sheet, const TextRun& run, std::string_view font) {
    const std::string greek = GreekOf(font);
    for (const auto& p : run.pieces()) WritePiece(sheet, p, font, greek);
}

namespace {

Real WriteInline(ReportSheet& sheet, Real x, Real y, const TextRun& run, std::string_view font, Real hx) {
    // An empty run writes nothing and leaves x unchanged, so an absent lead, operator or tail
    // takes no width.
    if (run.empty()) return x;
    WriteRunAt(sheet, x, y, run, font);
    return x + RunWidth(run, hx);
}

Real WriteTallBar(ReportSheet& sheet, Real x, Real y) {
    sheet.textAt(x, y + kTallBarDrop, fonts::kTallBar, "|");
    return x + kTallBarWidth;
}

Real WriteFraction(ReportSheet& sheet, Real x, Real y, const FormulaTerm& term, std::string_view font, Real hx) {
    const Real top = RunWidth(term.numerator, hx);
    const Real bottom = RunWidth(term.denominator, hx);
    // Example: with a numerator of 10 and a denominator of 6, the width is 10 + 1.2 = 11.2. The
    // numerator starts at x + 0.6 and the denominator at x + 2.6. Rises are subtracted from y, so
    // a smaller y is higher on the sheet.
    const Real width = std::max(top, bottom) + 2 * kFractionMargin;
    sheet.bar(x, x + width, y - kBarRise);
    WriteRunAt(sheet, x + (width - top) / 2, y - kNumeratorRise, term.numerator, font);
    WriteRunAt(sheet, x + (width - bottom) / 2, y + kDenominatorDrop, term.denominator, font);
    return x + width;
}

}  // namespace

Real WriteFormula(ReportSheet& sheet, Real x, Real y, const FormulaLine& line, std::string_view font) {
    const Real hx = FontWidth(font);
    x = WriteInline(sheet, x, y, line.lead, font, hx);
    for (std::size_t i = 0; i < line.terms.size(); ++i) {
        const auto& term = line.terms[i];
        // The opening bar stands before the first term's operator. The closing bar follows the
        // term with index barredTerms − 1; for example, 2 closes the bars after the second term.
        if (line.barredTerms > 0 && i == 0) x = WriteTallBar(sheet, x, y);
        if (!term.op.empty()) x = WriteInline(sheet, x, y, T(term.op), font, hx);
        if (term.denominator.empty()) x = WriteInline(sheet, x, y, term.numerator, font, hx);
        else x = WriteFraction(sheet, x, y, term, font, hx);
        if (line.barredTerms > 0 && static_cast<int>(i) + 1 == line.barredTerms) x = WriteTallBar(sheet, x, y);
    }
    return WriteInline(sheet, x, y, line.tail, font, hx);
}

// The width is the end x of a layout that starts at 0, so it includes the tall bars and fraction
// margins exactly as WriteFormula places them. The scratch sheet is discarded.
Real FormulaWidth(const FormulaLine& line, std::string_view font) {
    ReportSheet scratch;
    return WriteFormula(scratch, 0, 0, line, font);
}

}  // namespace report

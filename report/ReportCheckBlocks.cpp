#include <cmath>

#include "input/DesignInput.h"
#include "input/NumberText.h"
#include "input/ReportTexts.h"
#include "report/ReportComposer.h"
#include "section/SectionStep.h"

// The title of the results and the checks of every check position: stresses
// of both flanges, the support combination, the interaction and the buckling
// of the free flange, each as a drawn formula, its numbers, the ratio and its
// judgement.
namespace report {

namespace {

constexpr std::string_view kTitleFont = fonts::kCheckTitle;
constexpr std::string_view kFormulaFont = fonts::kBody;
constexpr Real kFormulaX = 10;
constexpr Real kLineEnd = 172;  // the body frame ends at 177 mm
// From the symbolic line to the line of numbers: the powers of ten over the
// numbers' fraction bars stand clear of the subscripts under the symbols'.
constexpr Real kNumbersDrop = 12;
// From a check's heading to its formula: the numerators stand clear of it.
constexpr Real kFormulaBelowHeading = 7;
// Keep-together heights, counted from the line before the record (the print
// engine measures from its current position), each reaching past the last
// line it guards (the line before may stand up to 4 mm above the galley
// position, under a formula's fractions), and past the reach of every
// keep-together inside it, or that inner one would break the page after the
// first lines of the block:
// - a support's combined check: heading 6, formula 6, sum 10, its fractions;
// - the interaction and the free flange buckling checks: heading 5.5,
//   symbols 7, numbers 12, their denominators;
// - the note that the free flange is compressed (up to 10 below the line
//   before) with the reach of the check that always follows it (34 from the
//   note), so that a page break never parts them;
// - a check heading (up to 8.5 below the line before, more by the galley
//   of a support position without a check just above it) with the reach of
//   its first stress block (25 from the heading), so that a heading never
//   stands alone at the foot of a page;
// - the title of the results (6 below the line before) with the reach of
//   the first check heading's.
constexpr const char* kSupportBlock = "31.0";
constexpr const char* kFormulaBlock = "34.0";
constexpr const char* kNoteAndFormulaBlock = "44.0";
constexpr Real kCheckHeadingBlock = 38;
constexpr const char* kResultsTitleBlock = "44.0";
// A stress block: heading 7, formula, ratio line 7.5 lower (up to 9.5 below
// the line before); its numbers on a line of their own 12 lower.
constexpr const char* kStressBlock = "25.0";
constexpr const char* kWrappedStressBlock = "37.0";
constexpr Real kRatioDrop = 7.5f;  // from the formula to the ratio line
constexpr Real kBelowRatioLine = 1.5f;
constexpr Real kFractionBelow = 4;  // room for the denominators under a formula's last line

const CheckResult& CheckOf(const DesignResults& r, int u) { return r.Check[u]; }

// A ratio as printed; one that is not a number (a resistance of zero) as
// "---", which its mark then judges as exceeded.
std::string Ratio(Real value, const char* pattern = "#0.000") {
    if (!std::isfinite(value)) return "---";
    return FormatDot(value, pattern);
}

// A value in Nmm or mm³ as "12.345 * 10^n".
TextRun Scaled(Real value, Real scale, const char* exponent, const char* pattern = "##0.000") {
    return TextRun().t(FormatDot(value / scale, pattern)).pow10(exponent);
}

TextRun Product(std::initializer_list<TextRun> factors) {
    TextRun out;
    bool first = true;
    for (const auto& f : factors) {
        if (!first) out.t(" · ");
        out.append(f);
        first = false;
    }
    return out;
}

TextRun Fyb() { return TextRun().t("f").sub("yb"); }
TextRun Num(Real v, const char* pattern) { return T(FormatDot(v, pattern)); }

}  // namespace

void Composer::writeResultsTitle() {
    y_ += 1;
    body_.keepTogetherAt(kResultsTitleBlock, y_);
    body_.textAt(3, y_, fonts::kHeading, title(TitleText::ChecksResults));
    y_ += 1.5f;
}

void Composer::writeChecks() {
    Real skipped = 0;  // galley passed by support positions without a check since the last line
    for (int u = 1; u <= s_.results.CheckCount; ++u) {
        const Real before = y_;
        writeCheck(u, skipped);
        skipped = CheckOf(s_.results, u).Position == "0" ? skipped + (y_ - before) : 0;
    }
}

void Composer::writeCheck(int u, Real skippedAbove) {
    const DesignInput& in = s_.input;
    const CheckResult& c = CheckOf(s_.results, u);
    const int k = (u + 1) / 2;
    y_ += 4.5f;
    const std::string word = ToUpperUtf8(text(ReportText::Section));
    if (c.Position != "0") {
        const Real firstBlockExtra = stressFormula(u, true).wrapped ? kNumbersDrop : 0;
        body_.keepTogetherAt(FormatDot(kCheckHeadingBlock + skippedAbove + firstBlockExtra, "##0.0"), y_);
    }
    if (c.Position == "s")
        body_.textAt(3, y_, fonts::kCheckHeading,
                     title(TitleText::LoadCase) + FormatDot(static_cast<Real>(k), "#") + " = " + word + " s");
    else if (c.Position == "e")
        body_.textAt(3, y_, fonts::kCheckHeading,
                     title(TitleText::LoadCase) + FormatDot(static_cast<Real>(k), "#") + "= " + word +
                         c.GoverningSupport);
    y_ += 4.1f;
    if (c.Position == "0") return;

    writeStressCheck(u, true);
    y_ += 8;
    writeStressCheck(u, false);

    const bool supportsHere = c.Position == "e" || (in.staticScheme == SchemeSimple && c.Position == "s");
    if (in.supportType == 0 && supportsHere) {
        writeSupportCombination(2 * k - 1);
        writeSupportCombination(2 * k);
    }

    const Real n = in.axialForce[u];
    const FreeFlangeBuckling buckling = FreeFlangeBucklingRatio(c, n, ratioSection());
    if (buckling.sigmaB < 0) {
        y_ += 6;
        // A compressed free flange is always followed by its interaction
        // (N < 0) or its buckling check (N >= 0, which needs MxCorr > 0).
        body_.keepTogetherAt(kNoteAndFormulaBlock, y_);
        body_.textAt(5, y_, kTitleFont, text(ReportText::FreeFlangeInCompression));
    }
    if (n < 0) writeInteractionCheck(u);
    if (PrintsFreeFlangeBuckling(buckling, n, c.MxCorr)) writeFreeFlangeBuckling(u);
}

Composer::StressFormula Composer::stressFormula(int u, bool restrainedFlange) const {
    const CheckResult& c = CheckOf(s_.results, u);
    const RatioSection section = ratioSection();
    const Real n = s_.input.axialForce[u];
    const char* flange = restrainedFlange ? "g" : "d";
    const Real modulus = restrainedFlange ? c.WeffTop : c.WeffBottom;
    const std::string op = restrainedFlange ? " + " : " - ";

    FormulaLine symbols;
    symbols.lead = TextRun().g("s").sub("max,Ed").t(" = ");
    symbols.terms.push_back({"", T("N"), TextRun().t("A").sub("eff")});
    symbols.terms.push_back({op, TextRun().t("M").sub("y"), TextRun().t("W").sub(std::string("eff,y,") + flange)});
    symbols.barredTerms = 2;

    FormulaLine numbers;
    numbers.lead = T(" = ");
    numbers.terms.push_back({"", Num(n * 1000, "### ### ##0"), Num(c.AeffN, "### ##0.0")});
    numbers.terms.push_back({op, Scaled(c.MxCorr, 1e6f, "6"), Scaled(modulus, 1e3f, "3")});
    numbers.barredTerms = 2;

    const FlangeStress result =
        restrainedFlange ? RestrainedFlangeRatio(c, n, section) : FreeFlangeStressRatio(c, n, section);
    const Real stress = result.stress;
    if (!restrainedFlange) {
        if (result.mainlyCompressed) {
            const bool span = c.Position == "s";
            const Real kr = span ? c.KRSpan : c.KRSupport;
            const Real moment = kr != 0 ? FreeFlangeDesignMoment(c, section.shapeCode) / kr : 0;
            // The modulus is W_fz2 for the lipped Z, W_fz otherwise
            // (FreeFlangeDesignModulus); the label says which.
            const char* modulus = section.shapeCode == ShapeCode::LippedZ ? "fz2" : "fz";
            symbols.terms.push_back({" + ", TextRun().t("k").sub(span ? "R,m" : "R,e").t(" |M").sub("fz").t("|"),
                                     TextRun().t("W").sub(modulus)});
            numbers.terms.push_back(
                {" + ", Product({Num(std::fabs(kr), "#0.000"), Scaled(std::fabs(moment), 1, "6", "##0.0000")}),
                 Scaled(FreeFlangeDesignModulus(section), 1e3f, "3")});
        }
    }
    numbers.tail = T(" = " + FormatDot(stress, "### ##0.0") + " MPa");

    // Symbols and numbers share one line; a line too long for the page
    // (large numbers) takes its numbers to the next line rather than letting
    // the engine wrap it.
    const bool wrapped =
        FormulaWidth(symbols, kFormulaFont) + FormulaWidth(numbers, kFormulaFont) > kLineEnd - kFormulaX;
    return {symbols, numbers, result, wrapped};
}

void Composer::writeStressCheck(int u, bool restrainedFlange) {
    const StressFormula formula = stressFormula(u, restrainedFlange);
    const FormulaLine& symbols = formula.symbols;
    FormulaLine numbers = formula.numbers;
    const bool wrapped = formula.wrapped;
    const FlangeStress& result = formula.result;
    const Real stress = result.stress;
    const Real fyb = s_.input.fyb;

    // The stress formula's own keep-together record, then the height this
    // layout needs to keep the heading, the formula and the ratio line on
    // one page.
    body_.keepTogetherAt("15.0", y_);
    body_.keepTogetherAt(wrapped ? kWrappedStressBlock : kStressBlock, y_);
    body_.textAt(6, y_, kTitleFont,
                 text(ReportText::CheckOf) + text(restrainedFlange ? ReportText::RestrainedFlangeResistance
                                                                   : ReportText::FreeFlangeResistance));
    y_ += 7;  // the numerators with their powers of ten stand clear of the heading

    const Real x = WriteFormula(body_, kFormulaX, y_, symbols, kFormulaFont);
    if (wrapped) {
        y_ += kNumbersDrop;
        numbers.lead = T("= ");
        WriteFormula(body_, kFormulaX, y_, numbers, kFormulaFont);
    } else {
        WriteFormula(body_, x, y_, numbers, kFormulaFont);
    }
    y_ += kRatioDrop;
    const Real ratio = result.ratio;
    WriteRunAt(body_, kFormulaX, y_,
               TextRun().g("s").sub("max,Ed").t(" / f").sub("yb").t(" = " + FormatDot(stress, "### ##0.0") + " / " +
                                                                    FormatDot(fyb, "##0.0") + " = " + Ratio(ratio) +
                                                                    RatioMark(ratio)),
               kFormulaFont);
    // Room for the ratio line's subscripts before what follows (the next
    // check's heading comes only 4.5 mm lower).
    y_ += kBelowRatioLine;
}

void Composer::writeSupportCombination(int u) {
    if (u > s_.results.CheckCount || !supportShown(u)) return;
    const SupportInput& sup = s_.input.supports[u];
    const SupportCheckResult& w = s_.supports[u];
    // A support of the simply supported beam has no effective section of its
    // own (its check position is "0"): its moment resistance is that of the
    // span check under which the report shows it.
    const CheckResult& own = CheckOf(s_.results, u);
    const CheckResult& c = own.Position == "0" ? CheckOf(s_.results, 2 * ((u + 1) / 2) - 1) : own;
    const SupportCombination ratios = SupportCombinationOf(sup, w, c, s_.input.fyb);
    const Real resistance = ratios.momentResistance;

    y_ += 6;
    body_.keepTogetherAt(kSupportBlock, y_);
    body_.textAt(5, y_, kTitleFont,
                 text(ReportText::CheckOf) + text(ReportText::BendingAndSupportReaction) + sup.SupportSymbol);
    y_ += 6;
    const Real moment = ratios.momentRatio;
    FormulaLine m;
    // The support moment is negative under gravity; the check takes its
    // magnitude, and the formula says so.
    m.terms.push_back({"", TextRun().t("|M").sub("y,Ed").t("|"), TextRun().t("M").sub("c,Rd")});
    m.terms.push_back({" = ", Num(std::fabs(sup.SupportMoment), "###0.00"), Num(resistance, "###0.00")});
    m.tail = T(" = " + Ratio(moment, "#0.00") + RatioMark(moment));
    const Real x = WriteFormula(body_, kFormulaX, y_, m, kFormulaFont);

    const Real force = ratios.reactionRatio;
    FormulaLine f;
    f.terms.push_back({"", TextRun().t("F").sub("Ed"), TextRun().t("R").sub("w,Rd")});
    f.terms.push_back({" = ", Num(sup.SupportReaction, "###0.00"), Num(w.WebCripplingResistance, "###0.00")});
    f.tail = T(" = " + Ratio(force, "#0.00") + RatioMark(force));
    WriteFormula(body_, std::max<Real>(x + 8, 90), y_, f, kFormulaFont);

    y_ += 10;
    const Real sum = ratios.sum;
    FormulaLine total;
    total.terms.push_back({"", TextRun().t("|M").sub("y,Ed").t("|"), TextRun().t("M").sub("c,Rd")});
    total.terms.push_back({" + ", TextRun().t("F").sub("Ed"), TextRun().t("R").sub("w,Rd")});
    total.tail = T(" = " + Ratio(moment, "#0.00") + " + " + Ratio(force, "#0.00") + " = " + Ratio(sum, "#0.00") +
                   RatioMarkAgainst(sum, kSupportCombinationLimit));
    WriteFormula(body_, kFormulaX, y_, total, kFormulaFont);
    y_ += kFractionBelow;
}

void Composer::writeInteractionCheck(int u) {
    const CheckResult& c = CheckOf(s_.results, u);
    const RatioSection section = ratioSection();
    const Real n = s_.input.axialForce[u];
    const Real fyb = s_.input.fyb;
    const Real w = MemberBucklingModulus(c);
    const char* wIndex = c.MxCorr > 0 ? "eff,y,d" : "eff,y,g";

    y_ += 5.5f;
    body_.keepTogetherAt(kFormulaBlock, y_);
    body_.textAt(5, y_, kTitleFont, text(ReportText::MemberBucklingCheck));
    y_ += kFormulaBelowHeading;

    FormulaLine symbols;
    symbols.terms.push_back({"", T("|N|"), Product({TextRun().g("c").sub("y"), TextRun().t("A").sub("eff"), Fyb()})});
    symbols.terms.push_back({" + ", TextRun().t("k").sub("yy").t(" |M").sub("y").t("|"),
                             Product({TextRun().g("c").sub("LT"), TextRun().t("W").sub(wIndex), Fyb()})});
    FormulaLine numbers;
    numbers.lead = T("= ");
    numbers.terms.push_back({"", Num(std::fabs(n * 1000), "### ### ##0"),
                             Product({Num(c.ChiX, "0.000"), Num(c.AeffN, "### ##0.0"), Num(fyb, "##0.0")})});
    numbers.terms.push_back({" + ", Product({Num(c.Kyy, "0.000"), Scaled(std::fabs(c.MxCorr), 1e6f, "6")}),
                             Product({Num(c.ChiLT, "0.000"), Scaled(w, 1e3f, "3"), Num(fyb, "##0.0")})});
    if (c.MxCorr > 0) {
        symbols.terms.push_back({" + ", TextRun().t("k").sub("yz,d").t(" |M").sub("fz,Ed").t("|"),
                                 Product({TextRun().t("W").sub("fz2"), Fyb()})});
        numbers.terms.push_back(
            {" + ",
             Product({Num(c.KFlange, "0.000"),
                      Scaled(std::fabs(FreeFlangeDesignMoment(c, section.shapeCode)), 1, "6", "##0.0000")}),
             Product({Scaled(section.freeFlangeW2, 1e3f, "3"), Num(fyb, "##0.0")})});
    }
    const Real ratio = InteractionCheckRatio(c, n, section).ratio;
    numbers.tail = T(" = " + Ratio(ratio) + RatioMark(ratio));
    WriteFormula(body_, kFormulaX, y_, symbols, kFormulaFont);
    y_ += kNumbersDrop;
    WriteFormula(body_, kFormulaX, y_, numbers, kFormulaFont);
    y_ += kFractionBelow;
}

void Composer::writeFreeFlangeBuckling(int u) {
    const CheckResult& c = CheckOf(s_.results, u);
    const RatioSection section = ratioSection();
    const Real axialForce = s_.input.axialForce[u];
    const Real fyb = section.fyb;
    const Real fya = section.fya;
    const FreeFlangeBuckling buckling = FreeFlangeBucklingRatio(c, axialForce, section);
    const Real area = buckling.areaN;
    const char form = buckling.form;
    const bool compressed = axialForce < 0;

    y_ += 5.5f;
    body_.keepTogetherAt(kFormulaBlock, y_);
    body_.textAt(5, y_, kTitleFont, text(ReportText::FreeFlangeBucklingCheck));
    y_ += kFormulaBelowHeading;

    // The reduction factor of the axial term and of the bending term by form.
    const bool formA = form == 'a';
    const bool formC = form == 'c';
    const bool formE = form == 'e';
    const TextRun chiAxialSymbol = formA   ? TextRun().g("c").sub("LT")
                                   : formC ? TextRun().g("c").sub("fz")
                                           : TextRun().g("c").sup("'").sub("z,d");
    const Real chiAxial = formA ? c.ChiLT : formC ? c.ChiFz : c.ChiAxial;
    const TextRun chiBendingSymbol = formE ? TextRun().g("c").sup("'").sub("z,d") : TextRun().g("c").sub("LT");
    const Real chiBending = formE ? c.ChiAxial : c.ChiLT;
    const bool signedTerms = formA || formE;

    FormulaLine symbols;
    FormulaLine numbers;
    numbers.lead = T("= ");
    const TextRun areaSymbol = compressed ? TextRun().t("A").sub("eff") : T("A");
    const TextRun fAxial = formA ? TextRun().t("f").sub("ya") : Fyb();
    const Real fAxialValue = formA ? fya : fyb;
    if (form != 'b') {
        symbols.terms.push_back({"", T(signedTerms ? "N" : "|N|"), Product({fAxial, areaSymbol, chiAxialSymbol})});
        const Real n = axialForce * 1000;
        numbers.terms.push_back({"", Num(signedTerms ? n : std::fabs(n), "### ### ##0"),
                                 Product({Num(fAxialValue, "##0.0"), Num(area, "### ##0.0"), Num(chiAxial, "0.000")})});
    }
    const std::string bendingOp = form == 'b' ? "" : signedTerms ? " - " : " + ";
    symbols.terms.push_back({bendingOp, T(signedTerms ? "M" : "|M").sub("y").t(signedTerms ? "" : "|"),
                             Product({Fyb(), chiBendingSymbol, TextRun().t("W").sub("eff,y,d")})});
    numbers.terms.push_back({bendingOp, Scaled(signedTerms ? c.MxCorr : std::fabs(c.MxCorr), 1e6f, "6"),
                             Product({Num(fyb, "##0.0"), Num(chiBending, "0.000"), Scaled(c.WeffBottom, 1e3f, "3")})});
    if (signedTerms) {
        symbols.barredTerms = 2;
        numbers.barredTerms = 2;
    }
    symbols.terms.push_back(
        {" + ", TextRun().t("|M").sub("fz,Ed").t("|"), Product({TextRun().t("W").sub("fz2"), Fyb()})});
    numbers.terms.push_back({" + ", Scaled(std::fabs(FreeFlangeDesignMoment(c, section.shapeCode)), 1, "6", "##0.0000"),
                             Product({Scaled(section.freeFlangeW2, 1e3f, "3"), Num(fyb, "##0.0")})});
    const Real ratio = buckling.ratio;
    numbers.tail = T(" = " + Ratio(ratio) + RatioMark(ratio));
    WriteFormula(body_, kFormulaX, y_, symbols, kFormulaFont);
    y_ += kNumbersDrop;
    WriteFormula(body_, kFormulaX, y_, numbers, kFormulaFont);
    y_ += kFractionBelow;
}

}  // namespace report

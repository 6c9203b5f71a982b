/*
 * Writes the loads of each load case and the stability data of each check into body_, continuing
 * from the shared cursor y_. Checks are numbered from 1 to CheckCount in pairs: an odd u is the
 * span check of load case (u + 1) / 2, and the even u after it is that case's support check.
 * writeLoads drives the loop. The load data come from the odd check, support data are inserted
 * when supportType is 0, and the simple scheme skips the stability data of even checks.
 * keepTogether and keepTogetherAt reservations are placed before each group so that it is not
 * split across pages.
 */
#include "input/DesignInput.h"
#include "input/LoadReading.h"
#include "input/NumberText.h"
#include "input/ReportTexts.h"
#include "report/ReportComposer.h"

// The loads of every load case and the stability data of every check.
namespace report {

namespace {

constexpr std::string_view kBody = fonts::kBody;
constexpr std::string_view kCheck = fonts::kCheck;

// Both helpers index the result arrays directly by check number, with no offset.
const CheckResult& CheckOf(const DesignResults& r, int u) { return r.Check[u]; }
const SchemeActions& SchemeOf(const DesignResults& r, int u) { return r.Scheme[u]; }

// lambda-bar at x on the line y followed by its indices and value. The bar
// is drawn last: a line moves the position that continued texts start from.
void BarredLambda(ReportSheet& sheet, Real x, Real y, const TextRun& rest) {
    sheet.textAt(x, y, fonts::kGreekLarge, "l");
    WriteRunOn(sheet, rest, fonts::kBody);
    // The bar runs from 0.5 mm before to 1.5 mm after the letter's x, 3 mm above the baseline.
    sheet.bar(x - 0.5f, x + 1.5f, y - 3);
}

}  // namespace

void Composer::writeLoads() {
    // Two checks per load case. For example, a CheckCount of 6 gives 3 cases.
    const int cases = s_.results.CheckCount / 2;
    y_ += 5;
    // The heading goes over with the first load case: it reaches past that
    // case's own keep-together (35 mm from the heading).
    body_.keepTogetherAt("41.0", y_);
    std::string heading = title(TitleText::Loads);
    // A single case ends the heading with a colon. Otherwise the count is printed, followed by the
    // text for few cases (up to 4) or for many cases.
    if (cases <= 1) heading += ":";
    else
        heading += "  (" + FormatDot(static_cast<Real>(cases), "##") +
                   text(cases <= 4 ? ReportText::FewLoadCases : ReportText::ManyLoadCases);
    body_.textAt(3, y_, fonts::kHeading, heading);
    y_ += 4;
    for (int u = 1; u <= s_.results.CheckCount; ++u) {
        if (u % 2 == 1) writeLoadCase(u);
        // Each load case prints its load data once, on its odd check. Stability data follow for
        // every odd check and, except in the simple scheme, for every even check as well.
        if (u % 2 == 1 || s_.input.staticScheme != SchemeSimple) writeStabilityData(u);
    }
}

void Composer::writeLoadCase(int u) {
    const DesignInput& in = s_.input;
    const DesignResults& r = s_.results;
    // The load case number: u = 3 and u = 4 both give k = 2. k indexes MomentsEdited, while u
    // indexes the per-check arrays.
    const int k = (u + 1) / 2;
    const Real n = in.axialForce[u];

    body_.keepTogether("35.");
    // The case number "k." is printed only when there is more than one load case. A single case
    // gets two blanks instead.
    body_.textAt(3, y_, fonts::kLoadCase, r.CheckCount <= 2 ? "  " : " " + std::to_string(k) + ".");
    std::string axial = "   N = " + FormatSigned(n, "### ##0.00") + " kN";
    // A negative axial force is labelled as compression and a positive one as tension. Zero gets
    // no label.
    if (n < 0) axial += text(ReportText::InCompression);
    if (n > 0) axial += text(ReportText::InTension);
    body_.textOn(kCheck, axial + "    q");
    WriteRunOn(body_,
               TextRun()
                   .sub(text(ReportText::GravitySubscript))
                   .t(" = " + FormatDot(in.gravityLoad[u], "### ##0.00") + " kN/m"),
               kCheck);
    const Real suction = in.suctionLoad[u];
    // Positive suction reads as away from the roof and negative as towards it. Zero prints a
    // blank.
    const std::string direction = suction > 0   ? text(ReportText::SuctionAwayFromRoof)
                                  : suction < 0 ? text(ReportText::PressureTowardsRoof)
                                                : " ";
    WriteRunAt(body_, 87, y_,
               TextRun().t("q").sub("ss").t(" = " + FormatDot(suction, "### ##0.00") + " kN/m " + direction), kCheck);
    // Each check has its own force picture, named after u.
    body_.bitmap(139, y_ - 3.1f, 33, 31.7f, picturePath("OrduSily" + std::to_string(u) + ".bmp"));

    y_ += 4.4f;
    // The support data of this case's span check (u) and support check (u + 1) appear only when
    // supportType is 0. writeSupportData skips numbers beyond CheckCount and supports that are not
    // shown.
    if (in.supportType == 0) {
        writeSupportData(u);
        writeSupportData(u + 1);
    }
    const CheckResult& c = CheckOf(r, u);
    WriteRunAt(body_, 6, y_, TextRun().t("b").sub("mod").t(" = " + FormatDot(c.Bmod, "##0.0") + " mm"), kBody);
    y_ += 4.4f;
    // The heading of the moments with the moments and q_z under it.
    body_.keepTogetherAt("14.0", y_);
    body_.textAt(6, y_, fonts::kBodyUnderlined, text(ReportText::BendingMoments) + ":");
    y_ += 4.5f;

    const SchemeActions& a = SchemeOf(r, u);
    body_.raw("1,6.," + FormatY(y_) + ",0,1");
    std::string moments = "M1y = " + FormatDot(a.MomentStart, "### ##0.000") +
                          " kNm     M2y = " + FormatDot(a.MomentEnd, "### ##0.000") +
                          " kNm     Msy = " + FormatDot(a.MomentSpan, "### ##0.000") + " kNm";
    if (r.MomentsEdited[k]) moments += text(ReportText::ChangedByUser);
    body_.textAt(6, y_, kBody, moments);
    y_ += 3.5f;
    // NormalRoofLoads is evaluated again for every case, and only entry u of it is used.
    const Real qz = NormalRoofLoads(in)[u];
    WriteRunAt(body_, 6, y_, TextRun().t("q").sub("z").t(" = " + FormatDot(qz, "##0.00") + " kN/m"), kBody);
    WriteRunAt(body_, 38, y_, TextRun().t("C").sub("m y").t(" = " + FormatDot(a.EquivalentMomentFactor, "#0.00")),
               kBody);
    WriteRunAt(body_, 70, y_, TextRun().t("C").sub("m z").t(" = " + FormatDot(a.SecondMomentFactor, "#0.00")), kBody);
    y_ += 4.5f;
    // The buckling factors and the flexural buckling values follow only for a compressive axial
    // force (n < 0). Zero and tension end the case here.
    if (n >= 0) return;

    // k_yz,d enters the interaction of every shape whose free flange is
    // compressed; its value stands here for every shape.
    WriteRunAt(body_, 54, y_, TextRun().t("k").sub("yy").t(" = " + FormatDot(c.Kyy, "#0.000")), fonts::kLoadFactor);
    WriteRunAt(body_, 110, y_, TextRun().t("k").sub("yz,d").t(" = " + FormatDot(c.KFlange, "#0.000")),
               fonts::kLoadFactor);
    y_ += 4.5f;
    BarredLambda(body_, 6, y_, TextRun().sub("y").t(" = " + FormatDot(c.LambdaBarX, " ##0.000")));
    body_.textAt(30, y_, fonts::kGreekLarge, "F");
    WriteRunOn(body_, TextRun().sub("y").t(" = " + FormatDot(c.PhiX, " #0.000")), kBody);
    body_.textAt(54, y_, fonts::kGreekLarge, "c");
    WriteRunOn(body_, TextRun().sub("y").t(" = " + FormatDot(c.ChiX, " #0.000")), kBody);
    y_ += 4.5f;
}

void Composer::writeSupportData(int u) {
    if (u > s_.results.CheckCount || !supportShown(u)) return;
    const SupportInput& sup = s_.input.supports[u];
    body_.textAt(6, y_, kBody, text(ReportText::Support) + "  " + sup.SupportSymbol);
    y_ += 4.5f;
    body_.textAt(6, y_, kBody, text(ReportText::ActionsOnSupport) + ":  F");
    WriteRunOn(body_,
               TextRun()
                   .sub("Ed")
                   .t(" = " + FormatDot(sup.SupportReaction, "###0.00") + " kN    M")
                   .sub("y,Ed")
                   .t(" = " + FormatDot(sup.SupportMoment, "###0.00") + " kNm   " + text(ReportText::BearingWidth))
                   .sub("s")
                   .t(" = " + FormatDot(sup.SupportWidth, "###0.0") + " mm"),
               kBody);
    y_ += 4.5f;
    body_.textAt(6, y_, kBody, text(ReportText::BearingEndDistance) + FormatDot(sup.EndDistance, "####0.0") + " mm");
    y_ += 4.5f;
}

// span is true for the odd check of a pair. The section heading, the k_R subscript and value, and
// the support factors all depend on it.
void Composer::writeStabilityData(int u) {
    const DesignInput& in = s_.input;
    const CheckResult& c = CheckOf(s_.results, u);
    const bool span = u % 2 == 1;
    body_.keepTogetherAt("12.0", y_);
    if (in.staticScheme != SchemeSimple) {
        // A span check is headed " s". A support check is headed with its GoverningSupport text.
        body_.textAt(6, y_, fonts::kBodyUnderlined, text(ReportText::Section) + (span ? " s" : c.GoverningSupport));
        y_ += 4.4f;
    }
    body_.textAt(6, y_, kBody, text(ReportText::CorrectedMoments) + ":     M");
    const std::string& corrected = added(AddedText::CorrectedSubscript);
    // Corrected moments are divided by 1e6 to print in kNm.
    WriteRunOn(body_, TextRun().sub("y," + corrected).t(" = " + FormatDot(c.MxCorr / 1e6f, "### ##0.000") + " kNm"),
               kBody);
    WriteRunAt(body_, 87, y_,
               TextRun().t("M").sub("z," + corrected).t(" = " + FormatDot(c.MyCorr / 1e6f, "### ##0.000") + " kNm"),
               kBody);
    y_ += 4.5f;
    body_.textAt(6, y_, fonts::kGreekKappa, "k");
    WriteRunOn(body_,
               TextRun()
                   .sub(span ? "R,m" : "R,e")
                   .t(" = " + FormatDot(span ? c.KRSpan : c.KRSupport, "#0.000") + "  (" +
                      added(AddedText::TableReference) + "10.1)"),
               kBody);
    y_ += 4.5f;

    // The lateral-torsional line is printed only for a positive corrected moment M_y. The axial
    // line below is printed only when LfzAxial is positive, so either line, both or neither may
    // appear.
    if (c.MxCorr > 0) {
        body_.keepTogetherAt("5.0", y_);
        WriteRunAt(body_, 6, y_, TextRun().t("l").sub("fz").t(" = " + FormatDot(c.Lfz, "####0") + " mm  (10.9)"),
                   kBody);
        BarredLambda(body_, 40, y_, TextRun().sub("fz").t(" = " + FormatDot(c.LambdaBarLT, " ##0.000") + "  (10.8)"));
        body_.textAt(74, y_, fonts::kGreekLarge, "F");
        WriteRunOn(body_, TextRun().sub("LT").t(" = " + FormatDot(c.PhiLT, " ##0.000")), kBody);
        body_.textAt(104, y_, fonts::kGreekLarge, "c");
        WriteRunOn(body_, TextRun().sub("LT").t(" = " + FormatDot(c.ChiLT, " ##0.000")), kBody);
        y_ += 5;
    }
    if (c.LfzAxial > 0) {
        body_.keepTogetherAt("5.0", y_);
        WriteRunAt(body_, 6, y_, TextRun().t("l").sup("'").sub("fz").t(" = " + FormatDot(c.LfzAxial, "####0") + " mm"),
                   kBody);
        BarredLambda(body_, 30, y_, TextRun().sup("'").sub("fz").t(" = " + FormatDot(c.LambdaBarAxial, " ##0.000")));
        body_.textAt(54, y_, fonts::kGreekLarge, "F");
        WriteRunOn(body_, TextRun().sup("'").sub("z,d").t(" = " + FormatDot(c.PhiAxial, " ##0.000")), kBody);
        body_.textAt(81, y_, fonts::kGreekLarge, "c");
        WriteRunOn(body_, TextRun().sup("'").sub("z,d").t(" = " + FormatDot(c.ChiAxial, " ##0.000") + "  (Timoshenko)"),
                   kBody);
        y_ += 5;
    }
    // The support factors follow only after a span check: one for this check's support (u) and one
    // for the next (u + 1).
    if (in.supportType == 0 && span) {
        writeSupportFactors(u);
        writeSupportFactors(u + 1);
    }
}

void Composer::writeSupportFactors(int u) {
    // The keepTogether reservation is made before the supportShown check, so it is also made for a
    // support that then prints nothing.
    if (u > s_.results.CheckCount) return;
    body_.keepTogether("10.");
    if (!supportShown(u)) return;
    const SupportCheckResult& w = s_.supports[u];
    auto factor = [](const char* index, Real value) {
        return TextRun().t("k").sub(index).t(" = " + FormatDot(value, "#0.00"));
    };
    body_.textAt(6, y_, kBody,
                 text(ReportText::Support) + "  " + s_.input.supports[u].SupportSymbol +
                     "   k = " + FormatDot(w.KFactor, "#0.00"));
    // For web category 1, k1 to k3 continue the support line at x 75, 105 and 135. Any other
    // category prints k3 to k5 on a new line, starting at x 50.
    if (w.WebCategory == 1) {
        body_.textAtX(75, kBody, "k");
        WriteRunOn(body_, TextRun().sub("1").t(" = " + FormatDot(w.K1, "#0.00")), kBody);
        body_.textAtX(105, kBody, "k");
        WriteRunOn(body_, TextRun().sub("2").t(" = " + FormatDot(w.K2, "#0.00")), kBody);
        body_.textAtX(135, kBody, "k");
        WriteRunOn(body_, TextRun().sub("3").t(" = " + FormatDot(w.K3, "#0.00")), kBody);
    } else {
        y_ += 4.5f;
        WriteRunAt(body_, 50, y_, factor("3", w.K3), kBody);
        body_.textAtX(80, kBody, "k");
        WriteRunOn(body_, TextRun().sub("4").t(" = " + FormatDot(w.K4, "#0.00")), kBody);
        body_.textAtX(110, kBody, "k");
        WriteRunOn(body_, TextRun().sub("5").t(" = " + FormatDot(w.K5, "#0.00")), kBody);
    }
    y_ += 4.5f;
}

}  // namespace report

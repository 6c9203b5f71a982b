/*
 * Writes the input part of the report body: the section pictures and dimensions, the gross section
 * properties, the material, the roof and sheeting data, the static scheme, and the sheeting
 * restraint. All of these write into body_ at the shared cursor y_. writeSectionAndData starts its
 * dimension column at y_ = 30. writeSectionProperties resets y_ to 80. Each later block steps down
 * from wherever the previous block left y_, so the blocks must be called in this order. Numbers
 * are formatted with FormatDot patterns, and units are converted just before printing.
 */
#include <algorithm>
#include <cmath>

#include "input/DesignInput.h"
#include "input/NumberText.h"
#include "input/ReportTexts.h"
#include "input/ShapeTraits.h"
#include "platform/DesignConstants.h"
#include "report/ReportComposer.h"
#include "section/SectionStep.h"

// The input blocks of the report: section pictures and dimensions, section
// properties, material, roof and sheeting, static scheme, sheeting restraint.
namespace report {

namespace {

constexpr std::string_view kBody = fonts::kBody;
constexpr const char* kDegree = "°";

// Prints a length with one decimal followed by " mm". The pattern leaves room for six integer
// digits.
std::string Millimetres(Real value) { return FormatDot(value, "#####0.0") + " mm"; }

std::string Grouped(Real value) { return FormatDot(value, "### ### ##0.00"); }

}  // namespace

void Composer::writeSectionAndData() {
    body_.raw("5,2.,21.0,45.,45.");
    body_.raw(picturePath("Kmrysrob.bmp"));
    body_.raw("5,70.,25.,35.,50.");
    body_.raw(picturePath("Kmrob2.bmp"));

    const DesignInput& in = s_.input;
    // One row per printed dimension, as a label and a value in mm. The rows for the flanges and
    // lips depend on the shape: the double-lip channel, sigma and lipped Z each have their own
    // labels, and every other shape gets b and c.
    std::vector<std::pair<std::string, Real>> rows{{"h  = ", in.dimH}};
    switch (in.shapeCode) {
    case ShapeCode::DoubleLipChannel:
        rows.insert(rows.end(), {{"b  = ", in.dimB}, {"D  = ", in.dimD}, {"dy  = ", in.dimC}});
        break;
    case ShapeCode::Sigma:
        rows.insert(
            rows.end(),
            {{"b  = ", in.dimB}, {"D  = ", in.dimD}, {"E  = ", in.dimE}, {"F  = ", in.dimF}, {"c  = ", in.dimC}});
        break;
    case ShapeCode::LippedZ:
        rows.insert(rows.end(), {{"b1 = ", in.dimB}, {"b2 = ", in.dimD}, {"cz  = ", in.dimC}});
        break;
    default: rows.insert(rows.end(), {{"b  = ", in.dimB}, {"c  = ", in.dimC}}); break;
    }
    rows.push_back({"t   = ", in.thickness});
    rows.push_back({"r  = ", in.innerRadius});
    // Separate radii are listed only when allRadiiEqual is 0. They use the indices 1 to
    // SeparateRadiusCount of in.radii and are labelled r1, r2 and so on.
    if (in.allRadiiEqual == 0)
        for (int i = 1; i <= SeparateRadiusCount(in.shapeCode, 1); ++i)
            rows.push_back({"r" + std::to_string(i) + " = ", in.radii[i]});

    y_ = 30;
    // Rows step 3.5 mm down from 30. For example, a double-lip channel has six rows (h, b, D, dy,
    // t, r) at y 30 to 47.5, so its bend angle lands at 51.
    for (const auto& [label, value] : rows) {
        body_.textAt(130, y_, kBody, label + Millimetres(value));
        y_ += 3.5f;
    }
    // Only the double-lip channel and the lipped Z print a bend angle. It is the Greek letter "a"
    // in the Greek body font, followed by the value and a degree sign.
    if (in.shapeCode == ShapeCode::DoubleLipChannel || in.shapeCode == ShapeCode::LippedZ) {
        body_.textAt(130, y_, fonts::kBodyGreek, "a");
        body_.textOn(kBody, " = " + FormatDot(in.bendAngle, "###0.0") + kDegree);
        y_ += 3.5f;
    }
}

void Composer::writeSectionProperties() {
    const SectionProperties& p = s_.section.properties;
    const FreeFlangeValues& ff = s_.section.freeFlange;
    y_ = 80;
    body_.textAt(3, y_, fonts::kHeading, title(TitleText::GrossSectionProperties));

    // Each property line first steps y_ down, then writes its label at x 6, then continues with
    // the formula run on the same line.
    auto line = [&](Real step, int label, const TextRun& run) {
        y_ += step;
        body_.textAt(6, y_, kBody, text(label));
        WriteRunOn(body_, run, kBody);
    };
    // The area is divided by 100 to print in cm². The second moments are divided by 1e4 to print
    // in cm⁴. The warping constant is divided by 1e6 to print in cm⁶.
    line(4.5f, ReportText::CrossSectionArea, TextRun().t("A = " + FormatDot(p.area / 100, "##0.00") + " cm").sup("2"));
    // The section's Ix and Iy are printed as I_y and I_z, and Ixy as I_yz.
    line(3.5f, ReportText::SecondMomentOfArea,
         TextRun().t("I").sub("y").t(" = " + Grouped(p.Ix / 1e4f) + " cm").sup("4"));
    line(3.5f, ReportText::SecondMomentOfArea,
         TextRun().t("I").sub("z").t(" = " + Grouped(p.Iy / 1e4f) + " cm").sup("4"));
    line(3.5f, ReportText::ProductMomentOfArea,
         TextRun().t("I").sub("yz").t(" = " + Grouped(p.Ixy / 1e4f) + " cm").sup("4"));
    line(3.5f, ReportText::WarpingConstant, TextRun().t("J").sub("w").t(" = " + Grouped(p.Iw / 1e6f) + " cm").sup("6"));
    line(3.5f, ReportText::TorsionConstant, TextRun().t(" IT = " + Grouped(p.IT / 1e4f) + " cm").sup("4"));
    line(3.5f, ReportText::ShearCentre,
         TextRun()
             .t("y")
             .sub("o")
             .t(" = " + FormatDot(p.shearCentreX, "##0.00") + " mm,   z")
             .sub("o")
             .t(" = " + FormatDot(p.shearCentreY, "##0.00") + " mm"));
    line(3.5f, ReportText::PrincipalRadiiOfGyration,
         TextRun()
             .t("i")
             .sub("u")
             .t(" = " + FormatDot(p.ix, "##0.00") + " mm,   i")
             .sub("v")
             .t(" = " + FormatDot(p.iy, "##0.00") + " mm"));
    line(3.6f, ReportText::FreeFlangeWithWebPart,
         TextRun().t("I").sub("zf").t(" = " + FormatDot(ff.freeFlangeI / 1e4f, " ##0.00") + " cm").sup("4"));
    // The radius sqrt(I / A) stays in mm. For example, I = 90000 and A = 400 give 15.00 mm. A zero
    // or negative area prints 0 instead of dividing.
    const Real radius = ff.freeFlangeA > 0 ? std::sqrt(ff.freeFlangeI / ff.freeFlangeA) : 0;
    // i_fz continues the I_zf line at x 88: textAtX keeps the current y_, so no step is taken.
    body_.textAtX(88, kBody, "i");
    WriteRunOn(body_, TextRun().sub("fz").t(" = " + FormatDot(radius, "##0.00") + " mm"), kBody);
}

void Composer::writeMaterial() {
    const DesignInput& in = s_.input;
    y_ += 4.5f;
    // The heading carries the steel name. The line continues with the fixed modulus and both
    // strengths: fyb from the input and fya from the computed section properties.
    body_.textAt(3, y_, fonts::kHeading, title(TitleText::MaterialSteel) + in.steelName);
    body_.textOn(kBody, " (E = 210 GPa). ");
    // the strengths of the material
    WriteRunOn(body_,
               TextRun()
                   .t("f")
                   .sub("yb")
                   .t(" = " + FormatDot(in.fyb, "#000.0") + " MPa,   f")
                   .sub("ya")
                   .t(" = " + FormatDot(s_.section.properties.fya, "#000.0") + " MPa"),
               kBody);
}

void Composer::writeRoofData() {
    const DesignInput& in = s_.input;
    y_ += 5;
    body_.textAt(3, y_, fonts::kHeading, title(TitleText::RoofAndSheeting));
    y_ += 4.5f;
    body_.textAt(6, y_, kBody, text(ReportText::RoofSlope) + FormatDot(in.roofSlope, "##0.0") + " %   (");
    body_.textOn(fonts::kBodyGreek, "b");
    // The roof angle is converted from radians to degrees. For example, 0.0873 rad prints as 5.0.
    WriteRunOn(body_, TextRun().t(" = " + FormatDot(in.roofAngle * 180 / kPi, "#0.0")).sup("o").t(")"), kBody);
    y_ += 3.5f;
    body_.textAt(6, y_, kBody, text(ReportText::SheetingThickness) + FormatDot(in.sheetThickness, "#0.00") + " mm");
    y_ += 3.5f;
    // Only a pattern of 1 selects the text right after FastenersInEveryRib. Any other value prints
    // the base text.
    const int pattern = in.fastenerPattern == 1 ? 1 : 0;
    body_.textAt(6, y_, kBody,
                 text(ReportText::FastenersInEveryRib + pattern) + std::to_string(in.fastenerSpacing) + " mm");
    y_ += 3.5f;
    body_.textAt(6, y_, kBody,
                 text(ReportText::RibHeightAndPurlinSpacing) + FormatDot(in.ribHeight, "#0.00") + " / " +
                     FormatDot(in.purlinSpacing, "#0.00") + " mm");
    y_ += 3.5f;
    body_.textAt(6, y_, kBody,
                 text(ReportText::SheetingSecondMoment) + FormatDot(in.sheetInertia, "### ##0.00") + " cm");
    // The "cm" already written is continued with a superscript 4 and "/m", giving the unit cm⁴/m.
    WriteRunOn(body_, TextRun().sup("4").t("/m"), kBody);
}

void Composer::writeStaticScheme() {
    const DesignInput& in = s_.input;
    const DesignResults& r = s_.results;
    y_ += 5;
    body_.textAt(3, y_, fonts::kHeading, title(TitleText::SchemeAndMemberData));
    body_.bitmap(112, y_ - 2, 55, 10, picturePath("Schukr.bmp"));

    y_ += 4;
    // A purlinPosition of 1 selects the text after EdgePurlin. Anything else selects EdgePurlin
    // itself.
    const int position = in.purlinPosition == 1 ? 1 : 0;
    body_.textAt(6, y_, kBody, text(ReportText::EdgePurlin + position) + "  (k = " + FormatDot(r.CDCFactor, "0") + ")");
    body_.textAtY(y_, kBody, "      L = " + FormatDot(in.elementLength, "### ### ###") + " mm");
    body_.textOn(fonts::kBodyGreek, "          m");
    // The index "y" of the Greek mu is written as its own raw line between two raw records, before
    // " = " and the value.
    body_.raw("3,,@1,1,1.3,2.6,1.,0.,0,0,0,400,5");
    body_.raw("y");
    body_.raw("3,,@-1,1,1.45,3.0,1.,0.,0,0,0,400,5");
    body_.raw(" = " + FormatDot(in.muY, "0.00"));

    y_ += 3.6f;
    // The hundreds digit of staticScheme, clamped to 1..4, picks one of four consecutive texts
    // starting at SimplySupportedBeam. For example, 250 gives 2, 0 gives 1, and 700 gives 4.
    const int scheme = in.staticScheme / 100;
    std::string schemeLine = text(ReportText::SimplySupportedBeam - 1 + std::clamp(scheme, 1, 4)) + ". ";
    if (in.bracingCount > 0) {
        body_.textAt(6, y_, kBody,
                     schemeLine + text(ReportText::LateralBracesInSpan) + std::to_string(in.bracingCount) + "     l");
        WriteRunOn(body_, TextRun().sub("s").t(" = " + std::to_string(in.bracingSpacing) + " mm"), kBody);
    } else {
        body_.textAt(6, y_, kBody, schemeLine + text(ReportText::NoLateralBraces));
    }

    y_ += 3;
    TextRun coeffs;
    // The simple scheme prints only the first coefficient under the singular label. Every other
    // scheme adds the second coefficient, B_e.
    if (in.staticScheme == SchemeSimple) {
        coeffs.sub("m").t(" = " + FormatDot(r.FlangeCoeff1, "#0.0000"));
        body_.textAt(6, y_, kBody, text(ReportText::LateralStiffnessCoefficient));
    } else {
        coeffs.sub("m")
            .t(" = " + FormatDot(r.FlangeCoeff1, "#0.0000") + "     B")
            .sub("e")
            .t(" = " + FormatDot(r.FlangeCoeff2, "#0.0000"));
        body_.textAt(6, y_, kBody, text(ReportText::LateralStiffnessCoefficients));
    }
    if (r.FlangeCoeffsEdited) coeffs.t(text(ReportText::ChangedByUser));
    WriteRunOn(body_, coeffs, kBody);

    y_ += 3.5f;
    // A supportType of 0 picks BearingThroughFlange. Any other value picks the text after it. Only
    // a formingK of 7 is printed as roll-formed.
    const int support = in.supportType == 0 ? 0 : 1;
    body_.textAt(6, y_, kBody,
                 text(ReportText::BearingThroughFlange + support) + "     " +
                     text(in.formingK == 7 ? ReportText::RollFormed : ReportText::OtherwiseFormed));
    y_ += 3.5f;
    body_.textAt(6, y_, kBody,
                 text(in.stressLimitMode == 1 ? ReportText::LocalBucklingAtFyb : ReportText::LocalBucklingBelowFyb));
    y_ += 3.5f;
    body_.textAt(6, y_, kBody, text(ReportText::FreeFlangeOnElasticFoundation));
    y_ += 3.5f;
    body_.textAt(6, y_, kBody,
                 text(ReportText::SheetingShearStiffness) + FormatDot(s_.section.sheetShearStiffness, "### ### ##0.0") +
                     " kN > " + FormatDot(s_.section.requiredShearStiffness, "### ### ##0.0") + " kN");
    // The closing 4 mm step is the one writeSheetingRestraint starts from, since that block writes
    // at the current y_ without stepping first.
    y_ += 4;
}

void Composer::writeSheetingRestraint() {
    const DesignResults& r = s_.results;
    WriteRunAt(body_, 6, y_, TextRun().t("C").sub("D,A").t(" = " + FormatDot(r.CDA, "### ##0.0") + " Nm/m/rad"), kBody);
    WriteRunAt(body_, 54, y_,
               TextRun().t("C").sub("D,C").t(" = " + FormatDot(r.CDC / 1000, "### ##0.000") + " kNm/m/rad"), kBody);
    WriteRunAt(body_, 124, y_, TextRun().t("C").sub("D").t(" = " + FormatDot(r.CD, "### ##0.0") + " Nm/m/rad"), kBody);
    // K and R are those of the first check: the spring of the span under the
    // first load case, the one the member data above describe.
    const CheckResult& first = r.Check[1];
    y_ += 4.4f;
    body_.textAt(6, y_, kBody, "K = " + FormatDot(first.SpringK, "0.000 000") + " (N/mm)/mm  (10.13)");
    body_.textAt(72, y_, kBody, "R = " + FormatDot(first.SpringR, "##0.00000") + "  (10.6)");
    y_ += 4.4f;
    WriteRunAt(body_, 6, y_, TextRun().g("l").sub("1").t(" = " + FormatDot(r.Lambda1, " ##0.000")), kBody);
}

}  // namespace report

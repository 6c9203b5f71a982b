#include "input/MainWindowState.h"

#include <algorithm>
#include <cmath>

#include "input/ShapeTraits.h"

namespace {

constexpr const char* kHeightLabel = "Wysokość h ";
constexpr const char* kWidthLabel = "Szerokość b ";

void ShowRow(MainWindowLayout& layout, int index, const char* label) {
    auto& row = layout.dimensions[static_cast<std::size_t>(index)];
    row.visible = true;
    row.label = label;
}

void SetDimensionRows(MainWindowLayout& layout, ShapeCode shapeCode) {
    switch (shapeCode) {
    case ShapeCode::LippedChannel:
        ShowRow(layout, 0, kHeightLabel);
        ShowRow(layout, 1, kWidthLabel);
        ShowRow(layout, 6, "Usztywnienie c ");
        break;
    case ShapeCode::DoubleLipChannel:
        ShowRow(layout, 0, kHeightLabel);
        ShowRow(layout, 1, kWidthLabel);
        ShowRow(layout, 2, "Wymiar D ");
        ShowRow(layout, 6, "Usztywnienie dy ");
        break;
    case ShapeCode::Sigma:
        ShowRow(layout, 0, kHeightLabel);
        ShowRow(layout, 1, kWidthLabel);
        ShowRow(layout, 2, "Wymiar D ");
        ShowRow(layout, 3, "Wymiar E ");
        ShowRow(layout, 4, "Wymiar F ");
        ShowRow(layout, 6, "Usztywnienie c ");
        break;
    case ShapeCode::LippedZ:
        ShowRow(layout, 0, kHeightLabel);
        ShowRow(layout, 1, "Półka górna b1 ");
        ShowRow(layout, 2, "Półka dolna b2 ");
        ShowRow(layout, 6, "Usztywnienie cz ");
        break;
    default: break;
    }
}

int LoadPictureOf(ShapeCode shapeCode) {
    switch (shapeCode) {
    case ShapeCode::Sigma: return 3;
    case ShapeCode::LippedZ: return 1;
    default: return 2;
    }
}

}  // namespace

MainWindowLayout MainWindowLayoutOf(const DesignInput& input) {
    MainWindowLayout layout;
    const ShapeCode code = input.shapeCode;
    SetDimensionRows(layout, code);
    layout.separateRadiiShown = input.allRadiiEqual == 1 ? 0 : SeparateRadiusCount(code, 0);
    layout.bendAngleShown = code == ShapeCode::DoubleLipChannel || code == ShapeCode::LippedZ;
    layout.loadPicture = LoadPictureOf(code);
    const bool flange = input.supportType == 0;
    layout.supportList = flange ? SupportPictureList::Flange : SupportPictureList::Web;
    layout.supportPicture = ShapeNumber(code) - 4;
    layout.sectionList = input.allRadiiEqual == 1 ? SectionPictureList::EqualRadii : SectionPictureList::DifferentRadii;
    layout.sectionPicture = ShapeNumber(code);
    layout.flangeSupportEnabled = MayBearOnFlange(code, true);
    layout.supportCheckEnabled = flange;
    layout.loadRowsShown = std::clamp<int>(input.loadCaseCount, 1, 3);
    layout.bracingSpacingEnabled = input.bracingCount > 0;
    layout.signPicture = (((input.signPicture % 3) + 3) % 3) + 1;
    return layout;
}

void ChangeShape(DesignInput& input, int selectorItem) {
    if (const std::optional<ShapeCode> code = ShapeCodeFromSelector(selectorItem)) input.shapeCode = *code;
    if (!MayBearOnFlange(input.shapeCode, true) && input.supportType == 0) {
        input.supportType = 1;
        input.checkSupport = false;
    }
}

int SelectSupport(DesignInput& input, int option) {
    if (option == 0 && MayBearOnFlange(input.shapeCode, true)) {
        input.supportType = 0;
    } else {
        input.supportType = 1;
        input.checkSupport = false;
    }
    return input.supportType;
}

void SelectBracing(DesignInput& input, int count) {
    input.bracingCount = static_cast<std::int16_t>(std::clamp(count, 0, 3));
    input.lengthSpare = input.bracingCount > 0 ? input.bracingSpacing : input.elementLength;
}

void SelectFastenerPattern(DesignInput& input, int option) {
    input.fastenerPattern = option == 1 ? 1 : 0;
    input.fastenerFactor = option == 1 ? 0.2f : 1.0f;
}

void SelectForming(DesignInput& input, int option) { input.formingK = option == 1 ? 5 : 7; }

void SelectScheme(DesignInput& input, int option) {
    input.staticScheme = static_cast<std::int16_t>(100 * (std::clamp(option, 0, 3) + 1));
}

void AdvanceSignPicture(DesignInput& input) {
    input.signPicture = static_cast<std::int16_t>((((input.signPicture + 1) % 3) + 3) % 3);
}

#include "input/MainWindowTexts.h"
#include "input/NumberText.h"

namespace {

void KeepReal(const std::string& text, Real& field, const NumberLocale& locale) {
    const ParsedReal parsed = ParseRealQuiet(text, locale);
    if (!parsed.notice) field = parsed.value;
}

void KeepInteger(const std::string& text, std::int16_t& field, const NumberLocale& locale) {
    const IntegerConversion converted = ConvertInteger16(text, "", locale);
    if (converted.ok) field = static_cast<std::int16_t>(converted.value);
}

}  // namespace

namespace {

// Blanks every box that still shows what the design holds, so that only
// edited boxes are taken (an empty box is never taken): a value the format
// rounds for display keeps its stored precision.
MainWindowTexts EditedBoxes(const MainWindowTexts& texts, const DesignInput& input, const NumberLocale& locale) {
    const MainWindowTexts shown = ShowDesignInput(input, locale);
    MainWindowTexts edited = texts;
    const auto blank = [](std::string& text, const std::string& shownText) {
        if (text == shownText) text.clear();
    };
    blank(edited.Text1, shown.Text1);
    blank(edited.Text2, shown.Text2);
    for (std::size_t i = 0; i < edited.Text3.size(); ++i) blank(edited.Text3[i], shown.Text3[i]);
    for (std::size_t i = 0; i < edited.Text4.size(); ++i) blank(edited.Text4[i], shown.Text4[i]);
    for (std::size_t i = 0; i < edited.Text5.size(); ++i) blank(edited.Text5[i], shown.Text5[i]);
    for (std::size_t i = 0; i < edited.Text6.size(); ++i) blank(edited.Text6[i], shown.Text6[i]);
    blank(edited.Text10, shown.Text10);
    blank(edited.Text11, shown.Text11);
    blank(edited.Text12, shown.Text12);
    blank(edited.Text13, shown.Text13);
    blank(edited.Text14, shown.Text14);
    blank(edited.Text16, shown.Text16);
    blank(edited.txtNr_strony, shown.txtNr_strony);
    return edited;
}

void KeepLoad(const std::string& text, OneBased<Real, 6>& values, int k, const NumberLocale& locale) {
    const ParsedReal parsed = ParseRealQuiet(text, locale);
    if (parsed.notice) return;
    values[2 * k - 1] = parsed.value;
    values[2 * k] = parsed.value;
}

}  // namespace

void KeepTypedValues(const MainWindowTexts& typed, DesignInput& in, const NumberLocale& locale) {
    const MainWindowTexts t = EditedBoxes(typed, in, locale);
    KeepReal(t.Text2, in.thickness, locale);
    KeepReal(t.Text3[0], in.innerRadius, locale);
    for (int i = 1; i <= 5; ++i) KeepReal(t.Text3[static_cast<std::size_t>(i)], in.radii[i], locale);
    KeepReal(t.Text3[6], in.purlinSpacing, locale);
    Real* const dims[7] = {&in.dimH, &in.dimB, &in.dimD, &in.dimE, &in.dimF, &in.dimG, &in.dimC};
    for (std::size_t i = 0; i < 7; ++i) KeepReal(t.Text4[i], *dims[i], locale);
    KeepReal(t.Text4[7], in.roofWidth, locale);
    KeepReal(t.Text4[9], in.sheetInertia, locale);
    KeepReal(t.Text4[10], in.roofSlope, locale);
    const ParsedReal fasteners = ParseRealQuiet(t.Text4[8], locale);
    if (!fasteners.notice && std::floor(fasteners.value) >= -32768 && std::floor(fasteners.value) <= 32767)
        in.fastenerSpacing = static_cast<std::int16_t>(std::floor(fasteners.value));
    for (int k = 1; k <= 3; ++k) {
        const auto index = static_cast<std::size_t>(k - 1);
        KeepLoad(t.Text6[index], in.gravityLoad, k, locale);
        KeepLoad(t.Text6[index + 3], in.suctionLoad, k, locale);
        KeepLoad(t.Text5[index], in.axialForce, k, locale);
    }
    std::int16_t cases = in.loadCaseCount;
    KeepInteger(t.Text1, cases, locale);
    if (cases >= 1) in.loadCaseCount = std::min<std::int16_t>(cases, 3);
    std::int16_t length = in.elementLength;
    KeepInteger(t.Text10, length, locale);
    if (length > 0) in.elementLength = length;
    KeepReal(t.Text11, in.muY, locale);
    KeepInteger(t.Text12, in.bracingSpacing, locale);
    KeepReal(t.Text13, in.ribHeight, locale);
    KeepReal(t.Text14, in.bendAngle, locale);
    KeepReal(t.Text16, in.sheetThickness, locale);
    KeepInteger(t.txtNr_strony, in.firstPageNumber, locale);
    in.header1 = typed.txtNaz_proj[0];
    in.header2 = typed.txtNaz_proj[1];
    in.showIntermediate = t.chkPokaz ? 1 : 0;
    in.checkSupport = t.chkSpraw_podp && in.supportType == 0;
    in.stressLimitMode = t.optBezp == 1 ? 2 : 1;
    if (t.cmbStal >= 0 && t.cmbStal < 36) in.steelGrade = static_cast<std::int16_t>(t.cmbStal + 1);
}

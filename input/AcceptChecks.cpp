#include "input/AcceptChecks.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "input/NumberText.h"
#include "input/ShapeTraits.h"
#include "input/Steel.h"

namespace {

// π/180 to six figures, as the proportions have always been judged: kPi / 180
// is four units in the last place smaller and would change tan α, and with it
// the ratios compared with their limits.
constexpr Real kDegreesToRadians = 0.0174533f;

Message CheckFailure(const char* text) { return {text, MessageIcon::Error, kCheckCaption}; }

// An integer box: the value, or nothing after its refusal was shown.
std::optional<std::int16_t> IntegerOfBox(std::string_view text, const char* label,
                                         const NumberLocale& locale, UserInterface& ui) {
    IntegerConversion converted = ConvertInteger16(text, label, locale);
    if (!converted.ok) {
        ui.showMessage(converted.message);
        return std::nullopt;
    }
    return converted.value;
}

// Condition limits are compared in single precision, the precision of the
// ratio itself, so that a ratio typed exactly at a limit (c/b = 0.2, 0.6)
// passes. A ratio that is not a number (0/0) fails.
bool OutsideLimits(Real x, Real low, Real high) { return !(x >= low && x <= high); }

struct ProportionFailures {
    bool condition52a = false;
    bool condition52b = false;
    bool conditionRt = false;
};

ProportionFailures CheckProportions(const DesignInput& input, bool supportChecked) {
    ProportionFailures f;
    const Real alpha = input.bendAngle * kDegreesToRadians;
    switch (input.shapeCode) {
    case ShapeCode::LippedChannel:
    case ShapeCode::Sigma:
        f.condition52a = OutsideLimits(input.dimC / input.dimB, 0.2f, 0.6f);
        break;
    case ShapeCode::DoubleLipChannel:
        f.condition52a =
            OutsideLimits((input.dimD - input.dimC * std::tan(alpha)) / input.dimB, 0.2f, 0.6f);
        f.condition52b = OutsideLimits(input.dimC / input.dimB, 0.1f, 0.3f);
        break;
    case ShapeCode::LippedZ: {
        const Real bmax = std::max(input.dimB, input.dimD);
        f.condition52a =
            OutsideLimits(input.dimC / (bmax - input.dimC * std::tan(alpha)), 0.2f, 0.6f);
        break;
    }
    default:
        return f;
    }
    if (supportChecked) f.conditionRt = input.innerRadius / input.thickness > 6.0f;
    return f;
}

// The section step divides by t, h and b and bends the walls round r: stop
// on values with which it would give no section at all.
const char* SectionValueFailure(const DesignInput& input) {
    if (!(input.thickness > 0)) return kThicknessPositiveText;
    const bool flangesPositive =
        input.dimB > 0 && (input.shapeCode != ShapeCode::LippedZ || input.dimD > 0);
    if (!(input.dimH > 0) || !flangesPositive) return kOuterDimensionsPositiveText;
    if (!(input.innerRadius >= 0)) return kRadiusNegativeText;
    return nullptr;
}

bool SeparateRadiiValid(const DesignInput& input) {
    if (input.allRadiiEqual == 1) return true;
    for (int i = 1; i <= SeparateRadiusCount(input.shapeCode, 1); ++i)
        if (!(input.radii[i] >= 0)) return false;
    return true;
}

void ReadSectionFields(const MainWindowTexts& t, DesignInput& input, const NumberLocale& locale,
                       UserInterface& ui) {
    const auto real = [&](const std::string& text) { return ParseReal(text, ui, locale); };
    input.thickness = real(t.Text2);
    input.innerRadius = real(t.Text3[0]);
    input.dimH = real(t.Text4[0]);
    input.dimB = real(t.Text4[1]);
    input.dimC = real(t.Text4[6]);
    input.dimD = real(t.Text4[2]);
    input.dimE = real(t.Text4[3]);
    input.dimF = real(t.Text4[4]);
    input.dimG = real(t.Text4[5]);
    input.bendAngle = real(t.Text14);
}

void ReadSheetingFields(const MainWindowTexts& t, DesignInput& input, const NumberLocale& locale,
                        UserInterface& ui) {
    const auto real = [&](std::string_view text) { return ParseReal(text, ui, locale); };
    input.sheetThickness = real(t.Text16);
    input.ribHeight = real(t.Text13);
    input.purlinSpacing = real(t.Text3[6]);
    input.roofWidth = real(t.Text4[7]);
    input.sheetInertia = real(t.Text4[9]);
    input.roofSlope = real(t.Text4[10]);
    input.roofAngle = std::atan(input.roofSlope / 100.0f);
}

// Bracing rules of the Accept command, in exact integer arithmetic.
bool BracingAccepted(const DesignInput& input, UserInterface& ui) {
    const int n = input.bracingCount;
    if (n <= 0) return true;
    const int length = input.elementLength;
    const int spacing = input.bracingSpacing;
    if (spacing > length) {
        ui.showMessage(CheckFailure(kBracingExceedsLengthText));
        return false;
    }
    if ((n + 1) * spacing > n + length &&
        !ui.askOkCancel({kUnevenBracingQuestion, MessageIcon::Warning, kCheckCaption}))
        return false;
    if ((n + 1) * spacing < length - n) {
        ui.showMessage(CheckFailure(kBracingTooSmallText));
        return false;
    }
    return true;
}

// Reads Text10(0) and Text12 (steps of the Accept command); false after a
// refusal. A spacing box that is disabled (no braces) cannot be corrected by
// the user, so its content only counts when braces are chosen.
bool ReadMemberFields(const MainWindowTexts& t, DesignInput& input, const NumberLocale& locale,
                      UserInterface& ui) {
    auto length = IntegerOfBox(t.Text10, kElementLengthLabel, locale, ui);
    if (!length) return false;
    input.elementLength = *length;
    if (input.elementLength < 1) {
        ui.showMessage(CheckFailure(kElementLengthPositiveText));
        return false;
    }
    if (input.bracingCount > 0) {
        auto spacing = IntegerOfBox(t.Text12, kBracingSpacingLabel, locale, ui);
        if (!spacing) return false;
        input.bracingSpacing = *spacing;
    } else if (auto quiet = ConvertInteger16(t.Text12, kBracingSpacingLabel, locale); quiet.ok) {
        input.bracingSpacing = quiet.value;
    }
    return true;
}

// The load case count of Text1, refused below 1, at most 3 (box and field).
bool TakeLoadCaseCount(MainWindowTexts& t, DesignInput& input, const NumberLocale& locale,
                       UserInterface& ui) {
    auto count = IntegerOfBox(t.Text1, kLoadCaseCountLabel, locale, ui);
    if (!count) return false;
    if (*count < 1) {
        ui.showMessage(CheckFailure(kLoadCaseCountBelowOneText));
        return false;
    }
    input.loadCaseCount = *count;
    if (input.loadCaseCount > 3) {
        input.loadCaseCount = 3;
        t.Text1 = "3";
    }
    return true;
}

}  // namespace

bool RefreshInput(MainWindowTexts& t, DesignInput& input, const NumberLocale& locale,
                  UserInterface& ui) {
    bool allRead = TakeLoadCaseCount(t, input, locale, ui);

    if (auto length = IntegerOfBox(t.Text10, kElementLengthLabel, locale, ui)) {
        input.elementLength = *length;
        input.lengthSpare = *length;
    } else {
        allRead = false;
    }
    input.muY = ParseReal(t.Text11, ui, locale);

    if (input.bracingCount > 0) {
        if (auto spacing = IntegerOfBox(t.Text12, kBracingSpacingLabel, locale, ui)) {
            input.bracingSpacing = *spacing;
            if (input.elementLength < input.bracingSpacing) {
                input.bracingSpacing = input.elementLength;
                t.Text12 = std::to_string(input.bracingSpacing);
                ui.showMessage({kBracingFittedText, MessageIcon::None, kBracingCaption});
            }
        } else {
            allRead = false;
        }
    } else if (auto quiet = ConvertInteger16(t.Text12, kBracingSpacingLabel, locale); quiet.ok) {
        input.bracingSpacing = quiet.value;
    }

    input.showIntermediate = t.chkPokaz ? 1 : 0;
    // The computation that follows a refresh decides on the support check by
    // the check box as it stands now, not as it stood at the last Accept.
    input.checkSupport = t.chkSpraw_podp;

    ReadSheetingFields(t, input, locale, ui);
    const double fastener = std::floor(static_cast<double>(ParseReal(t.Text4[8], ui, locale)));
    if (fastener >= -32768.0 && fastener <= 32767.0) {
        input.fastenerSpacing = static_cast<std::int16_t>(fastener);
    } else {
        ui.showMessage({"Pole „" + std::string(kFastenerSpacingLabel) +
                            "”: liczba poza zakresem -32768..32767",
                        MessageIcon::Error, kCheckCaption});
        allRead = false;
    }
    return allRead;
}

AcceptOutcome AcceptInput(const MainWindowTexts& t, DesignInput& input,
                          const InputEnvironment& env, UserInterface& ui) {
    const NumberLocale& locale = env.locale;
    ReadSectionFields(t, input, locale, ui);

    input.checkSupport = t.chkSpraw_podp;
    const ProportionFailures failed = CheckProportions(input, t.chkSpraw_podp);
    if (failed.condition52a) ui.showMessage(CheckFailure(kCondition52aText));
    if (failed.condition52b) ui.showMessage(CheckFailure(kCondition52bText));
    if (failed.conditionRt) ui.showMessage(CheckFailure(kConditionRtText));
    if (failed.condition52a || failed.condition52b || failed.conditionRt)
        return AcceptOutcome::Stopped;
    if (const char* failure = SectionValueFailure(input)) {
        ui.showMessage(CheckFailure(failure));
        return AcceptOutcome::Stopped;
    }

    for (int i = 1; i <= 5; ++i)
        input.radii[i] = ParseReal(t.Text3[static_cast<std::size_t>(i)], ui, locale);
    if (!SeparateRadiiValid(input)) {
        ui.showMessage(CheckFailure(kRadiusNegativeText));
        return AcceptOutcome::Stopped;
    }

    if (TakeSteel(input, t.cmbStal, env, ui) != SteelOutcome::Taken) return AcceptOutcome::Stopped;

    if (!ReadMemberFields(t, input, locale, ui)) return AcceptOutcome::Stopped;
    if (!BracingAccepted(input, ui)) return AcceptOutcome::Stopped;

    ReadSheetingFields(t, input, locale, ui);
    return AcceptOutcome::OpenSectionWindow;
}

void TakeBracingSpacingBox(MainWindowTexts& t, DesignInput& input, const NumberLocale& locale,
                           UserInterface& ui) {
    auto spacing = IntegerOfBox(t.Text12, kBracingSpacingLabel, locale, ui);
    if (!spacing) return;
    input.bracingSpacing = *spacing;
    if (input.bracingSpacing < input.elementLength) return;
    ui.showMessage({std::to_string(input.bracingSpacing) + kBracingBoxTooLargeSuffix,
                    MessageIcon::Error, kBracingCaption});
    input.bracingSpacing = input.elementLength;
    t.Text12 = std::to_string(input.elementLength);
}

void TakeLoadCaseCountBox(MainWindowTexts& t, DesignInput& input, const NumberLocale& locale,
                          UserInterface& ui) {
    TakeLoadCaseCount(t, input, locale, ui);
}

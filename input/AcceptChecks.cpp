#include "input/AcceptChecks.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "input/LoadCases.h"
#include "input/LoadReading.h"
#include "input/NumberText.h"
#include "input/SectionDimensions.h"
#include "input/ShapeTraits.h"
#include "input/Steel.h"

namespace {

// π/180 to six figures, as the proportions have always been judged: kPi / 180
// is four units in the last place smaller and would change tan α, and with it
// the ratios compared with their limits.
constexpr Real kDegreesToRadians = 0.0174533f;

Message CheckFailure(const char* text) { return {text, MessageIcon::Error, kCheckCaption}; }

// An integer box: the value, or the stop of its refusal.
Outcome<std::int16_t> IntegerOfBox(std::string_view text, const char* label, const NumberLocale& locale) {
    IntegerConversion converted = ConvertInteger16(text, label, locale);
    if (!converted.ok) return Stop{converted.message};
    return converted.value;
}

// A step that reads on after refusing a box: each refusal is told where it
// arises, among the notices of the boxes read after it; the last one stands
// for the step's stop.
class Refusals {
public:
    explicit Refusals(UserInterface& ui) : ui_(ui) {}
    void tell(const Stop& stop) {
        ui_.showMessage(stop.message);
        last_ = stop.message;
    }
    Step outcome() const {
        if (last_) return Stop::Shown(*last_);
        return Done{};
    }

private:
    UserInterface& ui_;
    std::optional<Message> last_;
};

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
    case ShapeCode::Sigma: f.condition52a = OutsideLimits(input.dimC / input.dimB, 0.2f, 0.6f); break;
    case ShapeCode::DoubleLipChannel:
        f.condition52a = OutsideLimits((input.dimD - input.dimC * std::tan(alpha)) / input.dimB, 0.2f, 0.6f);
        f.condition52b = OutsideLimits(input.dimC / input.dimB, 0.1f, 0.3f);
        break;
    case ShapeCode::LippedZ: {
        const Real bmax = std::max(input.dimB, input.dimD);
        f.condition52a = OutsideLimits(input.dimC / (bmax - input.dimC * std::tan(alpha)), 0.2f, 0.6f);
        break;
    }
    default: return f;
    }
    if (supportChecked) f.conditionRt = input.innerRadius / input.thickness > 6.0f;
    return f;
}

// The section step divides by t, h and b and bends the walls round r: stop
// on values with which it would give no section at all.
const char* SectionValueFailure(const DesignInput& input) {
    if (!(input.thickness > 0)) return kThicknessPositiveText;
    const bool flangesPositive = input.dimB > 0 && (input.shapeCode != ShapeCode::LippedZ || input.dimD > 0);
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

void ReadSectionFields(const MainWindowTexts& t, DesignInput& input, const NumberLocale& locale, UserInterface& ui) {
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

void ReadSheetingFields(const MainWindowTexts& t, DesignInput& input, const NumberLocale& locale, UserInterface& ui) {
    const auto real = [&](std::string_view text) { return ParseReal(text, ui, locale); };
    input.sheetThickness = real(t.Text16);
    input.ribHeight = real(t.Text13);
    input.purlinSpacing = real(t.Text3[6]);
    input.roofWidth = real(t.Text4[7]);
    input.sheetInertia = real(t.Text4[9]);
    input.roofSlope = real(t.Text4[10]);
    input.roofAngle = std::atan(input.roofSlope / 100.0f);
}

// Bracing rules of the Accept command, in exact integer arithmetic. The
// user may decline an uneven spacing (a cancellation).
Step BracingAccepted(const DesignInput& input, UserInterface& ui) {
    const int n = input.bracingCount;
    if (n <= 0) return Done{};
    const int length = input.elementLength;
    const int spacing = input.bracingSpacing;
    if (spacing > length) return Stop{CheckFailure(kBracingExceedsLengthText)};
    if ((n + 1) * spacing > n + length &&
        !ui.askOkCancel({kUnevenBracingQuestion, MessageIcon::Warning, kCheckCaption}))
        return Cancellation{};
    if ((n + 1) * spacing < length - n) return Stop{CheckFailure(kBracingTooSmallText)};
    return Done{};
}

// Reads Text10(0) and Text12 (steps of the Accept command); a stop at a
// refusal. A spacing box that is disabled (no braces) cannot be corrected by
// the user, so its content only counts when braces are chosen.
Step ReadMemberFields(const MainWindowTexts& t, DesignInput& input, const NumberLocale& locale) {
    auto length = IntegerOfBox(t.Text10, kElementLengthLabel, locale);
    if (!length.ok()) return length.passOn<Done>();
    input.elementLength = length.value();
    if (input.elementLength < 1) return Stop{CheckFailure(kElementLengthPositiveText)};
    if (input.bracingCount > 0) {
        auto spacing = IntegerOfBox(t.Text12, kBracingSpacingLabel, locale);
        if (!spacing.ok()) return spacing.passOn<Done>();
        input.bracingSpacing = spacing.value();
    } else if (auto quiet = ConvertInteger16(t.Text12, kBracingSpacingLabel, locale); quiet.ok) {
        input.bracingSpacing = quiet.value;
    }
    return Done{};
}

// The load case count of Text1, refused below 1, at most 3 (box and field).
Step TakeLoadCaseCount(MainWindowTexts& t, DesignInput& input, const NumberLocale& locale) {
    auto count = IntegerOfBox(t.Text1, kLoadCaseCountLabel, locale);
    if (!count.ok()) return count.passOn<Done>();
    if (count.value() < 1) return Stop{CheckFailure(kLoadCaseCountBelowOneText)};
    input.loadCaseCount = count.value();
    if (input.loadCaseCount > 3) {
        input.loadCaseCount = 3;
        t.Text1 = "3";
    }
    return Done{};
}

}  // namespace

Step RefreshInput(MainWindowTexts& t, DesignInput& input, const NumberLocale& locale, UserInterface& ui) {
    Refusals refusals(ui);
    if (const Step count = TakeLoadCaseCount(t, input, locale); !count.ok()) refusals.tell(count.stop());

    if (const auto length = IntegerOfBox(t.Text10, kElementLengthLabel, locale); length.ok()) {
        input.elementLength = length.value();
        input.lengthSpare = length.value();
    } else {
        refusals.tell(length.stop());
    }
    input.muY = ParseReal(t.Text11, ui, locale);

    if (input.bracingCount > 0) {
        if (const auto spacing = IntegerOfBox(t.Text12, kBracingSpacingLabel, locale); spacing.ok()) {
            input.bracingSpacing = spacing.value();
            if (input.elementLength < input.bracingSpacing) {
                input.bracingSpacing = input.elementLength;
                t.Text12 = std::to_string(input.bracingSpacing);
                ui.showMessage({kBracingFittedText, MessageIcon::None, kBracingCaption});
            }
        } else {
            refusals.tell(spacing.stop());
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
        refusals.tell(Stop{{"Pole „" + std::string(kFastenerSpacingLabel) + "”: liczba poza zakresem -32768..32767",
                            MessageIcon::Error, kCheckCaption}});
    }
    return refusals.outcome();
}

Step AcceptInput(const MainWindowTexts& t, DesignInput& input, const InputEnvironment& env, UserInterface& ui) {
    const NumberLocale& locale = env.locale;
    ReadSectionFields(t, input, locale, ui);

    input.checkSupport = t.chkSpraw_podp;
    // Every proportion that fails is named; the last one named is the stop.
    const ProportionFailures failed = CheckProportions(input, t.chkSpraw_podp);
    std::vector<Message> failures;
    if (failed.condition52a) failures.push_back(CheckFailure(kCondition52aText));
    if (failed.condition52b) failures.push_back(CheckFailure(kCondition52bText));
    if (failed.conditionRt) failures.push_back(CheckFailure(kConditionRtText));
    if (!failures.empty()) {
        for (std::size_t i = 0; i + 1 < failures.size(); ++i) ui.showMessage(failures[i]);
        return Stop{failures.back()};
    }
    if (const char* failure = SectionValueFailure(input)) return Stop{CheckFailure(failure)};

    for (int i = 1; i <= 5; ++i) input.radii[i] = ParseReal(t.Text3[static_cast<std::size_t>(i)], ui, locale);
    if (!SeparateRadiiValid(input)) return Stop{CheckFailure(kRadiusNegativeText)};
    if (const auto degenerate = DegenerateDimension(input)) return Stop{degenerate->message};
    // Before any dialog: a case without load would only stop Compute later
    // with a message about its moment diagram.
    if (const auto empty = EmptyLoadCase(t, LoadCaseCountOfTexts(t, input, locale), locale)) return Stop{*empty};

    if (Step steel = TakeSteel(input, t.cmbStal, env, ui); !steel.ok()) return steel;
    if (Step member = ReadMemberFields(t, input, locale); !member.ok()) return member;
    if (Step bracing = BracingAccepted(input, ui); !bracing.ok()) return bracing;

    ReadSheetingFields(t, input, locale, ui);
    if (input.roofSlope > kMaximumRoofSlope || input.roofSlope < 0)
        return Stop{{kRoofSlopeText, MessageIcon::Error, kRoofCaption}};
    return Done{};
}

void TakeBracingSpacingBox(MainWindowTexts& t, DesignInput& input, const NumberLocale& locale, UserInterface& ui) {
    auto spacing = IntegerOfBox(t.Text12, kBracingSpacingLabel, locale);
    if (!spacing.ok()) return Tell(ui, spacing.stop());
    input.bracingSpacing = spacing.value();
    if (input.bracingSpacing < input.elementLength) return;
    ui.showMessage(
        {std::to_string(input.bracingSpacing) + kBracingBoxTooLargeSuffix, MessageIcon::Error, kBracingCaption});
    input.bracingSpacing = input.elementLength;
    t.Text12 = std::to_string(input.elementLength);
}

void TakeLoadCaseCountBox(MainWindowTexts& t, DesignInput& input, const NumberLocale& locale, UserInterface& ui) {
    TellStop(ui, TakeLoadCaseCount(t, input, locale));
}

#include "section/SectionStep.h"

#include <cmath>
#include <sstream>

#include "input/DesignInput.h"
#include "input/NumberText.h"
#include "input/UserInterface.h"
#include "platform/DesignConstants.h"
#include "platform/TextFile.h"
#include "section/TorsionWarping.h"

namespace {

// Collects the text of one trace file only when a trace was asked for.
class TraceText {
public:
    explicit TraceText(std::string* target) : target_(target) {}
    ~TraceText() {
        if (target_) *target_ = stream_.str();
    }
    TraceText(const TraceText&) = delete;
    TraceText& operator=(const TraceText&) = delete;
    std::ostream* stream() { return target_ ? &stream_ : nullptr; }

private:
    std::string* target_;
    std::ostringstream stream_;
};

std::string* Member(SectionTrace* trace, std::string SectionTrace::*member) {
    return trace ? &(trace->*member) : nullptr;
}

}  // namespace

Real SheetShearStiffness(const DesignInput& input) {
    return std::pow(input.sheetThickness, Real(1.5)) * input.fastenerFactor * (50 + 10 * std::cbrt(input.roofWidth)) *
           input.purlinSpacing / input.ribHeight;
}

Real RequiredShearStiffness(const DesignInput& input, const SectionProperties& props) {
    // Everything in N and cm: E = 21·10⁶ N/cm², G = 8.1·10⁶ N/cm².
    const Real pi2 = kPi * kPi;
    const Real L = Real(input.elementLength) / 10;
    const Real h = input.dimH / 10;
    const Real warping = pi2 * kYoungModulus * (props.Iw / 10000) / (L * L);
    const Real torsion = kShearModulus / 100 * props.IT;
    const Real bending = pi2 * kYoungModulus * (props.Iy / 100) * 0.25f * h * h / (L * L);
    return 70 * (warping + torsion + bending) / (h * h) / 1000;
}

Step RunSectionStep(const DesignInput& input, UserInterface& ui, SectionModel& model, SectionTrace* trace) {
    model = SectionModel{};
    model.shapeCode = input.shapeCode;
    if (!IsOfferedShape(input.shapeCode)) {
        model.status = SectionStepStatus::UnknownShape;
        return Stop{{"Nieznany kształt przekroju: " + std::to_string(ShapeNumber(input.shapeCode)), MessageIcon::Error,
                     "UWAGA"}};
    }
    const Real t = input.thickness;
    SectionOutline& outline = model.outline;
    SectionProperties& props = model.properties;

    {
        TraceText geom1(Member(trace, &SectionTrace::geom1));
        TraceText geom2(Member(trace, &SectionTrace::geom2));
        CentreSection(input, outline, props, geom1.stream(), geom2.stream());
    }
    {
        TraceText sztypas(Member(trace, &SectionTrace::sztypas));
        model.freeFlange = ComputeFreeFlange(outline, input, sztypas.stream());
    }
    {
        TraceText geomDod(Member(trace, &SectionTrace::geomDod));
        if (Step plane = ComputePlaneElements(outline, t, ui, model.planeElements, geomDod.stream()); !plane.ok()) {
            model.status = SectionStepStatus::UndefinedFlangeWall;
            return plane;
        }
    }
    {
        TraceText rxry(Member(trace, &SectionTrace::rxry));
        if (Step completed = CompleteGrossSection(outline, t, props, rxry.stream()); !completed.ok()) {
            model.status = SectionStepStatus::WrongOrientation;
            return completed;
        }
    }

    FindStiffenerGroups(outline, model.stiffeners, model.notionalWidths);
    {
        TraceText usztyw(Member(trace, &SectionTrace::usztyw));
        ComputeStiffenerProperties(outline, t, model.stiffeners, usztyw.stream());
        TraceText szeroko(Member(trace, &SectionTrace::szeroko));
        if (szeroko.stream()) WriteNotionalWidths(model.notionalWidths, *szeroko.stream());
    }
    ComputeAverageYieldStrength(outline, input, props);
    CheckLipLength(outline, input, ui);

    model.requiredShearStiffness = RequiredShearStiffness(input, props);
    model.sheetShearStiffness = SheetShearStiffness(input);
    model.status = SectionStepStatus::Completed;
    return Done{};
}

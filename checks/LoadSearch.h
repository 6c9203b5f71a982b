#pragma once

#include <optional>
#include <string>

#include "input/DesignInput.h"
#include "input/UserInterface.h"
#include "platform/Real.h"

struct SectionModel;

// The largest loads a purlin carries, found with the Compute command itself:
// the design as it stands (roof, sheeting, steel, scheme, bracing, supports,
// fastening) with one load case whose load is the unknown. Loads are in kN/m
// as the user types them: q_gr (gravity) or q_ss (uplift), never both, N = 0.

enum class LoadDirection { Gravity, Uplift };

struct LoadLimit {
    Real load = 0;                // [kN/m]; the largest load found to pass
    std::string governing;        // the check nearest its limit at that load ("u1 10.3b")
    std::optional<Message> stop;  // the design stops: its message stands in place of a load
    int computes = 0;             // Compute runs the search took

    bool ok() const { return !stop.has_value(); }
};

// The search stops when the bracket of the passing and the failing load is
// narrower than 0.5 % of the load or 0.01 kN/m, whichever is larger.
inline constexpr Real kLoadRelativeTolerance = 0.005f;
inline constexpr Real kLoadAbsoluteTolerance = 0.01f;

// The largest load of `direction` for which every ratio the report prints
// holds (GoverningCheckOf). The ratios grow with the load: a trial load
// gives the first estimate, the bracket is then closed by a safeguarded
// secant (false position with the Illinois step) on the utilisation. A run
// that stops at the trial load gives its stop; a stop at a higher load counts
// as failing. `input` must be accepted with `model` its section (roofAngle
// set); its loads are replaced. The moments dialog and the support windows go
// through `ui`, which should confirm them unchanged.
LoadLimit FindLargestLoad(const DesignInput& input, const SectionModel& model, LoadDirection direction,
                          UserInterface& ui);

// The gravity load q_gr at which the elastic deflection of the span reaches
// L / spanRatio: w = c·q_z·L⁴ / (E·I_eff), c from the scheme
// (SpanDeflectionCoefficient), q_z the load normal to the roof and I_eff the
// second moment of the span check's effective section at that load (a fixed
// point: I_eff falls as the load grows; at most a few Compute runs).
LoadLimit FindDeflectionLoad(const DesignInput& input, const SectionModel& model, UserInterface& ui,
                             Real spanRatio = 200);

// The largest deflection of a span under a uniform load q with the end
// moments of the scheme, as w·E·I / (q·L⁴): the span of a simple beam gives
// 5/384, the end span of two equal spans 1/185, an end span of three 0.0069,
// a middle span of three 0.00052.
Real SpanDeflectionCoefficient(int staticScheme);

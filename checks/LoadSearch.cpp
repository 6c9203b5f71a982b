#include "checks/LoadSearch.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "checks/ComputeCommand.h"
#include "checks/GoverningCheck.h"
#include "checks/Schemes.h"
#include "input/LoadReading.h"
#include "platform/DesignConstants.h"
#include "section/SectionStep.h"

namespace {

// A trial load below any purlin's capacity and well above the tolerance.
constexpr Real kTrialLoad = 1.0f;
constexpr int kMaxComputes = 40;

struct Trial {
    bool stopped = false;
    std::optional<Message> stop;
    Real utilisation = 0;
    std::string governing;
    Real spanSecondMoment = 0;  // I_eff of the span check [mm⁴]
};

class LoadRunner {
public:
    LoadRunner(const DesignInput& input, const SectionModel& model, UserInterface& ui)
        : input_(input), model_(model), ui_(ui) {
        env_.writeFiles = false;
        env_.traceTexts = false;
        input_.loadCaseCount = 1;
        for (int j = 1; j <= 6; ++j) input_.axialForce[j] = input_.gravityLoad[j] = input_.suctionLoad[j] = 0;
    }

    Trial run(Real load, LoadDirection direction) {
        ++computes;
        DesignInput in = input_;
        for (int j : {1, 2}) (direction == LoadDirection::Gravity ? in.gravityLoad : in.suctionLoad)[j] = load;
        const ComputeOutcome outcome = RunComputeCommand(in, model_, NormalRoofLoads(in), env_, ui_, record_);
        Trial t;
        if (!outcome.run.ok()) {
            t.stopped = true;
            if (outcome.run.stopped()) t.stop = outcome.run.stop().message;
            else t.stop = Message{"Obliczenia przerwane", MessageIcon::Error, "UWAGA"};
            t.utilisation = std::numeric_limits<Real>::infinity();
            return t;
        }
        const std::optional<GoverningCheck> g = GoverningCheckOf(in, model_, record_);
        t.utilisation = g ? g->utilisation : 0;
        if (g) t.governing = GoverningCheckName(*g);
        t.spanSecondMoment = record_.results.Check[1].IxEffMx;
        return t;
    }

    int computes = 0;

private:
    DesignInput input_;
    const SectionModel& model_;
    UserInterface& ui_;
    ComputeEnvironment env_;
    ComputeRecord record_;
};

bool Narrow(Real passing, Real failing) {
    return failing - passing <= std::max(kLoadRelativeTolerance * passing, kLoadAbsoluteTolerance);
}

}  // namespace

LoadLimit FindLargestLoad(const DesignInput& input, const SectionModel& model, LoadDirection direction,
                          UserInterface& ui) {
    LoadRunner runner(input, model, ui);
    LoadLimit limit;
    const Trial first = runner.run(kTrialLoad, direction);
    if (first.stopped) {
        limit.stop = first.stop;
        limit.computes = runner.computes;
        return limit;
    }
    // pass: the largest load known to pass, fail: the smallest known to fail,
    // each with its utilisation less 1 (halved by the Illinois step when the
    // other end moved twice in a row). Zero load passes with zero use.
    Real pass = 0, fail = std::numeric_limits<Real>::infinity();
    Real wPass = -1, wFail = 0;
    std::string passGoverning = first.governing;
    int lastMoved = 0;  // -1 pass, +1 fail
    auto take = [&](Real q, const Trial& t) {
        if (t.utilisation <= 1) {
            pass = q, wPass = t.utilisation - 1, passGoverning = t.governing;
            if (lastMoved == -1) wFail /= 2;
            lastMoved = -1;
        } else {
            fail = q, wFail = std::isfinite(t.utilisation) ? t.utilisation - 1 : Real(0);
            if (lastMoved == 1) wPass /= 2;
            lastMoved = 1;
        }
    };
    take(kTrialLoad, first);
    while (runner.computes < kMaxComputes && !(std::isfinite(fail) && Narrow(pass, fail))) {
        Real q;
        if (!std::isfinite(fail)) {
            // No failing load yet: the utilisation is near proportional to the
            // load; aim just above the estimate so that the next run brackets.
            const Real use = wPass + 1;
            q = use > 0 ? pass / use * 1.02f : pass * 4;
            q = std::clamp(q, pass * 1.05f, pass * 8);
            if (pass > 1e4f) break;  // the load does not limit this design
        } else if (wFail <= 0) {
            q = (pass + fail) / 2;  // a stop above: no slope to follow
        } else {
            q = pass + (fail - pass) * (-wPass) / (wFail - wPass);
            // Keep inside the bracket so that each run narrows it.
            const Real margin = std::max(kLoadRelativeTolerance * pass, kLoadAbsoluteTolerance) / 4;
            q = std::clamp(q, pass + margin, fail - margin);
            if (!(q > pass && q < fail)) q = (pass + fail) / 2;
        }
        take(q, runner.run(q, direction));
    }
    limit.load = pass;
    limit.governing = passGoverning;
    limit.computes = runner.computes;
    return limit;
}

Real SpanDeflectionCoefficient(int staticScheme) {
    const SchemeMoments m = MomentsOfScheme(staticScheme, 1, 1);
    // Sagging positive; the end moments are taken as they stand at the span's
    // ends: w·EI/(qL⁴) = ξ(1 − 2ξ² + ξ³)/24 + m_A ξ(1 − ξ)(2 − ξ)/6 + m_B ξ(1 − ξ²)/6.
    Real largest = 0;
    constexpr int kSteps = 400;
    for (int i = 1; i < kSteps; ++i) {
        const double x = double(i) / kSteps;
        const double w =
            x * (1 - 2 * x * x + x * x * x) / 24 + m.start * x * (1 - x) * (2 - x) / 6 + m.end * x * (1 - x * x) / 6;
        largest = std::max(largest, static_cast<Real>(std::fabs(w)));
    }
    return largest;
}

LoadLimit FindDeflectionLoad(const DesignInput& input, const SectionModel& model, UserInterface& ui, Real spanRatio) {
    LoadRunner runner(input, model, ui);
    LoadLimit limit;
    DesignInput unit = input;
    unit.loadCaseCount = 1;
    for (int j = 1; j <= 6; ++j) unit.axialForce[j] = unit.gravityLoad[j] = unit.suctionLoad[j] = 0;
    unit.gravityLoad[1] = unit.gravityLoad[2] = 1;
    const Real normalPerGravity = std::fabs(NormalRoofLoads(unit)[1]);
    const Real c = SpanDeflectionCoefficient(input.staticScheme);
    const Real L = static_cast<Real>(input.elementLength);
    if (normalPerGravity <= 0 || c <= 0 || L <= 0) {
        limit.load = std::numeric_limits<Real>::infinity();
        return limit;
    }
    // w = c·q_z·L⁴/(E·I) = L/ratio with q_z [N/mm = kN/m].
    auto loadFor = [&](Real I) { return kYoungModulus * I / (spanRatio * c * L * L * L) / normalPerGravity; };
    Real q = loadFor(model.properties.Ix);
    for (int pass = 0; pass < 8; ++pass) {
        const Trial t = runner.run(q, LoadDirection::Gravity);
        if (t.stopped || !(t.spanSecondMoment > 0)) {
            if (pass == 0) limit.stop = t.stop;
            break;
        }
        const Real next = loadFor(t.spanSecondMoment);
        const bool settled = std::fabs(next - q) <= kLoadRelativeTolerance / 2 * q;
        q = next;
        limit.governing = t.governing;
        if (settled) break;
    }
    limit.load = q;
    limit.computes = runner.computes;
    return limit;
}

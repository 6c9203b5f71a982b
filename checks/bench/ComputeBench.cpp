#include <benchmark/benchmark.h>

#include "checks/ComputeCommand.h"
#include "testing/ComputeTestDesigns.h"

namespace {

using namespace computetest;

// Confirms every dialog without a window, like the batch runner.
class ConfirmingInterface : public UserInterface {
public:
    void showMessage(const Message&) override {}
    bool askOkCancel(const Message&) override { return true; }
    bool editMoments(MomentsDialogState&) override { return true; }
    SupportWindowAnswer runSupportWindow(SupportWindowState&) override { return SupportWindowAnswer::Next; }
    bool editUserSteel(UserSteel&) override { return true; }
};

// The whole Compute command, three load cases (six checks): gravity, suction
// and gravity with compression, end span of a three-span beam, no files;
// with the trace texts built or not.
void RunComputeBench(benchmark::State& state, bool traceTexts) {
    DesignInput d = Purlin(ShapeOfNumber(static_cast<std::int16_t>(state.range(0))));
    d.loadCaseCount = 3;
    SetLoadCase(d, 1, 0, 1.5f, 0);
    SetLoadCase(d, 2, 0, 0.2f, 1.2f);
    SetLoadCase(d, 3, -20, 1.2f, 0);
    const Prepared prepared(d);
    ComputeEnvironment env = NoFiles();
    env.traceTexts = traceTexts;
    ConfirmingInterface ui;
    ComputeRecord record;
    for (auto _ : state) {
        DesignInput input = prepared.input;
        const ComputeOutcome out = RunComputeCommand(input, prepared.model, prepared.loads(), env, ui, record);
        if (!out.run.ok()) state.SkipWithError("run did not complete");
        benchmark::DoNotOptimize(record.results.Check[6].ChiLT);
    }
    state.SetLabel("shape " + std::to_string(state.range(0)));
}

void BM_ComputeCommand(benchmark::State& state) { RunComputeBench(state, true); }
void BM_ComputeCommandWithoutTrace(benchmark::State& state) { RunComputeBench(state, false); }
namespace {

// Runs a benchmark once for each offered shape, its stored number as the argument.
void EveryShape(benchmark::internal::Benchmark* b) {
    for (ShapeCode shape : kOfferedShapes) b->Arg(ShapeNumber(shape));
}

}  // namespace

BENCHMARK(BM_ComputeCommand)->Apply(EveryShape)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ComputeCommandWithoutTrace)->Apply(EveryShape)->Unit(benchmark::kMicrosecond);

}  // namespace

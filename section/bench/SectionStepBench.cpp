// The whole section step per shape, as Accept runs it, without trace texts
// and without files.
#include <benchmark/benchmark.h>

#include "testing/RecordingUserInterface.h"
#include "section/SectionStep.h"
#include "testing/StepTestInputs.h"

namespace {

DesignInput InputOf(int shape) {
    switch (shape) {
    case ShapeDoubleLipChannel: return steptest::DoubleLipChannel(15);
    case ShapeSigma: return steptest::Sigma();
    case ShapeLippedZ: return steptest::LippedZ();
    default: return steptest::Channel();
    }
}

void SectionStepWithoutTrace(benchmark::State& state) {
    const DesignInput input = InputOf(static_cast<int>(state.range(0)));
    RecordingUserInterface ui;
    SectionModel model;
    for (auto _ : state) {
        benchmark::DoNotOptimize(RunSectionStep(input, ui, model).ok());
        benchmark::DoNotOptimize(model.requiredShearStiffness);
    }
    state.SetLabel("shape " + std::to_string(state.range(0)));
}

void SectionStepWithTraceTexts(benchmark::State& state) {
    const DesignInput input = InputOf(static_cast<int>(state.range(0)));
    RecordingUserInterface ui;
    SectionModel model;
    for (auto _ : state) {
        SectionTrace trace;
        benchmark::DoNotOptimize(RunSectionStep(input, ui, model, &trace).ok());
        benchmark::DoNotOptimize(trace.rxry.size());
    }
    state.SetLabel("shape " + std::to_string(state.range(0)));
}

}  // namespace

BENCHMARK(SectionStepWithoutTrace)->Arg(6)->Arg(7)->Arg(8)->Arg(10);
BENCHMARK(SectionStepWithTraceTexts)->Arg(6)->Arg(7)->Arg(8)->Arg(10);

// The whole section step per shape, as Accept runs it, without trace texts
// and without files.
#include <benchmark/benchmark.h>

#include "section/SectionStep.h"
#include "testing/RecordingUserInterface.h"
#include "testing/StepTestInputs.h"

namespace {

DesignInput InputOf(ShapeCode shape) {
    switch (shape) {
    case ShapeCode::DoubleLipChannel: return steptest::DoubleLipChannel(15);
    case ShapeCode::Sigma: return steptest::Sigma();
    case ShapeCode::LippedZ: return steptest::LippedZ();
    default: return steptest::Channel();
    }
}

void SectionStepWithoutTrace(benchmark::State& state) {
    const DesignInput input = InputOf(ShapeOfNumber(static_cast<std::int16_t>(state.range(0))));
    RecordingUserInterface ui;
    SectionModel model;
    for (auto _ : state) {
        benchmark::DoNotOptimize(RunSectionStep(input, ui, model).ok());
        benchmark::DoNotOptimize(model.requiredShearStiffness);
    }
    state.SetLabel("shape " + std::to_string(state.range(0)));
}

void SectionStepWithTraceTexts(benchmark::State& state) {
    const DesignInput input = InputOf(ShapeOfNumber(static_cast<std::int16_t>(state.range(0))));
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

namespace {

// Runs a benchmark once for each offered shape, its stored number as the argument.
void EveryShape(benchmark::internal::Benchmark* b) {
    for (ShapeCode shape : kOfferedShapes) b->Arg(ShapeNumber(shape));
}

}  // namespace

BENCHMARK(SectionStepWithoutTrace)->Apply(EveryShape);
BENCHMARK(SectionStepWithTraceTexts)->Apply(EveryShape);

#include <benchmark/benchmark.h>

#include "checks/EffectiveSection.h"
#include "testing/EffectiveSectionInputs.h"

// One effective-section iteration of one check, per shape and action, with
// and without the trace texts.

namespace {

DesignInput ShapeInput(int shape) {
    switch (shape) {
    case 7: return effsec::DoubleLipChannel();
    case 8: return effsec::Sigma();
    case 10: return effsec::LippedZ();
    default: return effsec::Channel();
    }
}

void Compression(benchmark::State& state) {
    const DesignInput input = ShapeInput(static_cast<int>(state.range(0)));
    const SectionModel model = effsec::ModelOf(input);
    const EffectiveSectionInput in = MakeEffectiveSectionInput(model, input);
    const bool traced = state.range(1) != 0;
    RecordingUserInterface ui;
    for (auto _ : state) {
        EffectiveSectionTrace trace;
        EffectiveSectionResult r = CompressionIteration(in, -60000, traced ? &trace : nullptr);
        benchmark::DoNotOptimize(r);
    }
}

void Bending(benchmark::State& state) {
    const DesignInput input = ShapeInput(static_cast<int>(state.range(0)));
    const SectionModel model = effsec::ModelOf(input);
    const EffectiveSectionInput in = MakeEffectiveSectionInput(model, input);
    const bool traced = state.range(1) != 0;
    RecordingUserInterface ui;
    for (auto _ : state) {
        EffectiveSectionTrace trace;
        EffectiveSectionResult r = BendingIteration(in, -12e6f, traced ? &trace : nullptr);
        benchmark::DoNotOptimize(r);
    }
}

}  // namespace

BENCHMARK(Compression)->ArgsProduct({{6, 7, 8, 10}, {0, 1}});
BENCHMARK(Bending)->ArgsProduct({{6, 7, 8, 10}, {0, 1}});

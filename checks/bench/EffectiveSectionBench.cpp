/*
 * Times one compression pass and one bending pass of the effective-section iteration for each
 * offered shape, with and without a trace. Argument 0 is the shape's stored number and argument 1
 * the trace flag. The design, the model and the EffectiveSectionInput are built once, outside the
 * timed loop, so only the iteration itself is measured.
 */
#include <benchmark/benchmark.h>

#include "checks/EffectiveSection.h"
#include "testing/EffectiveSectionInputs.h"

// One effective-section iteration of one check, per shape and action, with
// and without the trace texts.

namespace {

DesignInput ShapeInput(ShapeCode shape) {
    switch (shape) {
    case ShapeCode::DoubleLipChannel: return effsec::DoubleLipChannel();
    case ShapeCode::Sigma: return effsec::Sigma();
    case ShapeCode::LippedZ: return effsec::LippedZ();
    // Any other shape, the lipped channel included, runs on the channel input.
    default: return effsec::Channel();
    }
}

// Each offered shape (its stored number), without and with the trace texts.
void EveryShapeTracedOrNot(benchmark::internal::Benchmark* b) {
    for (ShapeCode shape : kOfferedShapes)
        for (int traced : {0, 1}) b->Args({ShapeNumber(shape), traced});
}

void Compression(benchmark::State& state) {
    const DesignInput input = ShapeInput(ShapeOfNumber(static_cast<std::int16_t>(state.range(0))));
    const SectionModel model = effsec::ModelOf(input);
    const EffectiveSectionInput in = MakeEffectiveSectionInput(model, input);
    const bool traced = state.range(1) != 0;
    RecordingUserInterface ui;
    for (auto _ : state) {
        // A fresh trace is made on every pass, even when untraced, so both variants pay for its
        // construction.
        EffectiveSectionTrace trace;
        // An axial force of -60000 N, where negative means compression.
        EffectiveSectionResult r = CompressionIteration(in, -60000, traced ? &trace : nullptr);
        benchmark::DoNotOptimize(r);
    }
}

void Bending(benchmark::State& state) {
    const DesignInput input = ShapeInput(ShapeOfNumber(static_cast<std::int16_t>(state.range(0))));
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

BENCHMARK(Compression)->Apply(EveryShapeTracedOrNot);
BENCHMARK(Bending)->Apply(EveryShapeTracedOrNot);

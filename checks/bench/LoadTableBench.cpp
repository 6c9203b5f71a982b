#include <benchmark/benchmark.h>

#include "checks/LoadTable.h"
#include "testing/ComputeTestDesigns.h"
#include "testing/ExampleDesigns.h"

namespace {

// One section of each shape over 30 spans (3000 to 10250 mm): the largest
// gravity and uplift loads and the L/200 load at each, through Accept, one
// section step and the load searches, on one thread. A table of 100
// sections takes 100 such blocks, shared among the cores.
void BM_LoadTableSection(benchmark::State& state) {
    const ShapeCode shape = ShapeOfNumber(static_cast<std::int16_t>(state.range(0)));
    const DesignInput purlin = computetest::Purlin(shape);
    TableSection section;
    section.name = "bench";
    section.shape = shape;
    section.t = purlin.thickness, section.r = purlin.innerRadius, section.h = purlin.dimH, section.b = purlin.dimB;
    section.c = purlin.dimC, section.D = purlin.dimD, section.E = purlin.dimE, section.F = purlin.dimF;
    const DesignInput design = exampledesign::AcceptedChannel();
    InputEnvironment env;
    env.locale = NumberLocale{'.'};
    const std::vector<int> spans = *ParseSpans("3000:10250:250");
    RecordingUserInterface ui;
    int computes = 0;
    for (auto _ : state) {
        const LoadTableBlock block = ComputeLoadTableBlock(design, env, section, spans, ui);
        computes = block.computes;
        benchmark::DoNotOptimize(block.cells.back().gravity.load);
        ui.messages.clear();
        ui.questions.clear();
    }
    state.counters["computes"] = computes;
    state.SetLabel("shape " + std::to_string(state.range(0)) + ", 30 spans");
}

BENCHMARK(BM_LoadTableSection)->Arg(6)->Arg(7)->Arg(8)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace

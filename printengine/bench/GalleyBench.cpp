// Interpreting a report galley of about 20 printed pages (bench/Galley.h) on
// the recording device: the interpreter's own cost.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "pageformat/PageDescription.h"
#include "printengine/PageInterpreter.h"
#include "printengine/bench/Galley.h"
#include "testing/RecordingTestDevice.h"

namespace {

using folior::bench::frameOnly;
using folior::bench::galley;

void BM_InterpretGalley(benchmark::State& state) {
    const auto lines = galley(20);
    const auto frame = frameOnly();
    folior::InterpreterOptions options;
    options.leftMargin = 0.9f;
    options.rightMargin = 0.4f;
    options.verticalMargin = 0.5f;
    options.scratchFolder = std::filesystem::temp_directory_path();
    int pages = 0;
    for (auto _ : state) {
        pageformat::PageDescription first(lines);
        pageformat::ContinuationTemplate continuation(frame);
        folior::testing::RecordingTestDevice device;
        folior::testing::RecordingDeviceFactory host;
        int counter = 1;
        benchmark::DoNotOptimize(folior::interpretPages(device, host, first, &continuation, options, counter, nullptr));
        pages = device.pages;
    }
    state.counters["pages"] = pages;
    state.counters["lines"] = static_cast<double>(lines.size());
}
BENCHMARK(BM_InterpretGalley)->Unit(benchmark::kMillisecond);

void BM_InterpretGalleyPreview(benchmark::State& state) {
    const auto lines = galley(20);
    folior::InterpreterOptions options;
    options.metafile = options.clipboard = true;
    options.scratchFolder = std::filesystem::temp_directory_path();
    for (auto _ : state) {
        pageformat::PageDescription first(lines);
        folior::testing::RecordingTestDevice device(folior::DeviceMetrics{0, 0, 177, 272, 669, 1026, 96, 96, -1});
        folior::testing::RecordingDeviceFactory host;
        int counter = 1;
        benchmark::DoNotOptimize(folior::interpretPages(device, host, first, nullptr, options, counter, nullptr));
    }
}
BENCHMARK(BM_InterpretGalleyPreview)->Unit(benchmark::kMillisecond);

}  // namespace

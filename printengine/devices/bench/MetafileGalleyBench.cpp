// Interpreting the 20-page report galley (printengine/bench/Galley.h) onto
// the real metafile files device: interpreter, text measurement with installed
// fonts and metafile writing together.

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <cstdlib>
#include <filesystem>

#include "pageformat/PageDescription.h"
#include "printengine/PageInterpreter.h"
#include "printengine/bench/Galley.h"
#include "printengine/devices/MetafileDevices.h"
#include "testing/RecordingTestDevice.h"

namespace {

// The fonts need a GUI application; the benchmarks of this folder share one.
void EnsureGuiApplication() {
    static int argc = 1;
    static char name[] = "devices_bench";
    static char* argv[] = {name, nullptr};
    if (QGuiApplication::instance()) return;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QGuiApplication app(argc, argv);
}

void BM_InterpretGalleyToMetafileFiles(benchmark::State& state) {
    EnsureGuiApplication();
    const auto lines = folior::bench::galley(20);
    const auto frame = folior::bench::frameOnly();
    const auto folder = std::filesystem::temp_directory_path() / "folior_bench_metafiles";
    std::filesystem::create_directories(folder);
    folior::InterpreterOptions options;
    options.metafile = true;
    options.scratchFolder = std::filesystem::temp_directory_path();
    int result = 0;
    for (auto _ : state) {
        pageformat::PageDescription first(lines);
        pageformat::ContinuationTemplate continuation(frame);
        MetafileFileDevice device((folder / "rep.emf").string());
        folior::testing::RecordingDeviceFactory host;
        int counter = 1;
        result = folior::interpretPages(device, host, first, &continuation, options, counter, nullptr);
    }
    std::filesystem::remove_all(folder);
    if (result <= 0) state.SkipWithError("the metafile device failed");
}
BENCHMARK(BM_InterpretGalleyToMetafileFiles)->Unit(benchmark::kMillisecond);

}  // namespace

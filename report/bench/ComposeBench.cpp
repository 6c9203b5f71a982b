#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "checks/ComputeCommand.h"
#include "input/ComputeRequest.h"
#include "input/DesignInput.h"
#include "input/MainWindowTexts.h"
#include "input/ReportTexts.h"
#include "input/SettingsFiles.h"
#include "input/UserInterface.h"
#include "report/ComposeReport.h"
#include "section/SectionStep.h"

// The report of the shipped example with three load cases (gravity, suction,
// gravity with compression), supports through the flange with both supports
// of every case checked: composed in memory, and written as the two files.
namespace {

const std::filesystem::path kData = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "data";

// Confirms every dialog without a window, like the batch runner; the support
// window gets a bearing the checks accept.
class ConfirmingInterface : public UserInterface {
public:
    void showMessage(const Message&) override {}
    bool askOkCancel(const Message&) override { return true; }
    bool editMoments(MomentsDialogState&) override { return true; }
    SupportWindowAnswer runSupportWindow(SupportWindowState& state) override {
        state.width = "100";
        state.endDistance = "50";
        return SupportWindowAnswer::Next;
    }
    bool editUserSteel(UserSteel&) override { return true; }
};

struct ExampleReport {
    DesignInput input;
    SectionModel section;
    ComputeRecord record;
    ReportTextTables texts;
    bool ok = false;

    ExampleReport() {
        ConfirmingInterface ui;
        if (!ReadKmCfg(kData / "Km.cfg", input, ui).ok || !ReadT2Cfg(kData / "T2.cfg", input).ok) return;
        input.loadCaseCount = 3;
        input.supportType = 0;
        input.checkSupport = true;
        const Real cases[3][3] = {{0, 1.5f, 0.6f}, {0, 0.2f, 1.2f}, {-20, 1.2f, 0}};  // N, q_gr, q_ss
        for (int k = 1; k <= 3; ++k)
            for (int u : {2 * k - 1, 2 * k}) {
                input.axialForce[u] = cases[k - 1][0];
                input.gravityLoad[u] = cases[k - 1][1];
                input.suctionLoad[u] = cases[k - 1][2];
            }
        if (!RunSectionStep(input, ui, section).ok()) return;
        MainWindowTexts windowTexts = ShowDesignInput(input, {});
        ComputeEnvironment env;
        env.writeFiles = false;
        const Outcome<NormalLoads> loads = ReadComputeRequest(windowTexts, input, {}, ui);
        if (!loads.ok() || !RunComputeCommand(input, section, loads.value(), env, ui, record).run.ok()) return;
        ok = LoadReportTexts(texts, LanguagePolish, kData, ui);
    }

    report::ReportSources sources(const std::filesystem::path& folder) const {
        return {input, section, record.results, record.supports, texts, folder, report::ReportClock{2026, 3, 7, 9, 5}};
    }
};

void BM_BuildReport(benchmark::State& state) {
    const ExampleReport example;
    if (!example.ok) {
        state.SkipWithError("the example did not compute");
        return;
    }
    const report::ReportSources sources = example.sources(kData);
    std::size_t lines = 0;
    for (auto _ : state) {
        const report::ComposedReport composed = report::BuildReport(sources);
        lines = composed.pageDescription.size();
        benchmark::DoNotOptimize(lines);
    }
    state.SetLabel(std::to_string(lines) + " lines");
}
BENCHMARK(BM_BuildReport)->Unit(benchmark::kMicrosecond);

void BM_ComposeReport(benchmark::State& state) {
    const ExampleReport example;
    if (!example.ok) {
        state.SkipWithError("the example did not compute");
        return;
    }
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "ordu-compose-bench";
    std::filesystem::create_directories(folder, error);
    std::filesystem::copy_file(kData / "Kmlogo.cfg", folder / "Kmlogo.cfg",
                               std::filesystem::copy_options::overwrite_existing, error);
    const report::ReportSources sources = example.sources(folder);
    ConfirmingInterface ui;
    for (auto _ : state) {
        if (!report::ComposeReport(sources, ui).ok()) {
            state.SkipWithError("the files could not be written");
            break;
        }
    }
    std::filesystem::remove_all(folder, error);
}
BENCHMARK(BM_ComposeReport)->Unit(benchmark::kMicrosecond);

}  // namespace

// Speed of the metafile path: recording report pages (fonts, Dx from the
// stand-in faces, lines) and playing a page back onto an image.
#include "printengine/devices/MetafileDevices.h"
#include "printengine/emfplayer/EmfPlayer.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <cstdlib>
#include <string>

namespace {

void EnsureGui() {
    static int argc = 1;
    static char name[] = "devices_bench";
    static char* argv[] = {name, nullptr};
    if (QGuiApplication::instance()) return;
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QGuiApplication app(argc, argv);
}

// Keeps the last page instead of delivering it anywhere.
class KeepingDevice : public RecordingDevice {
public:
    std::vector<std::uint8_t> lastPage;

protected:
    int openOutput(folior::DeviceMetrics& metrics) override {
        metrics = ReferenceMetrics();
        return 1;
    }
    bool deliverPage(std::vector<std::uint8_t>&& metafile, bool) override {
        lastPage = std::move(metafile);
        return true;
    }
    bool endDocument(bool complete) override { return complete; }
};

folior::FontSpec Face(const char* face, int height) {
    folior::FontSpec f;
    f.height = height;
    f.charSet = 238;
    f.face = face;
    return f;
}

// One report page: 50 text lines in two faces, a rule under each.
void DrawPage(folior::Device& device) {
    for (int line = 0; line < 50; ++line) {
        const int y = 40 + line * 19;
        device.selectFont(Face(line % 2 ? "Times New Roman CE" : "Arial CE", -13));
        device.moveTo({20, y});
        device.textOut("Nośność przekroju przy zginaniu M_c,Rd = 12.34 kNm, wytężenie 0.87 — warunek spełniony");
        device.selectPen({{0, 0, 0}, line % 5 == 0 ? 2 : 1});
        device.moveTo({20, y + 4});
        device.lineTo({640, y + 4});
    }
}

void BM_RecordTwentyPages(benchmark::State& state) {
    EnsureGui();
    for (auto _ : state) {
        KeepingDevice device;
        device.open();
        device.startFirstPage();
        for (int page = 0; page < 20; ++page) {
            DrawPage(device);
            if (page < 19) device.changePage();
        }
        device.close();
        benchmark::DoNotOptimize(device.lastPage.data());
    }
}
BENCHMARK(BM_RecordTwentyPages)->Unit(benchmark::kMillisecond);

void BM_PlayOnePage(benchmark::State& state) {
    EnsureGui();
    KeepingDevice device;
    device.open();
    device.startFirstPage();
    DrawPage(device);
    device.close();
    for (auto _ : state) {
        const QImage image = EmfPlayer::render(device.lastPage, 1.0);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PlayOnePage)->Unit(benchmark::kMillisecond);

}  // namespace

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "pageformat/PageDescription.h"
#include "printengine/PageInterpreter.h"
#include "testing/RecordingTestDevice.h"

namespace folior::testing {

// The layout figures of the default recording device (A4 at 600 pixels per
// inch) with the engine's 0.5 inch margins, so that tests can spell out the
// arithmetic they expect.
struct A4Layout {
    static constexpr Real kScale = 600.0f / 25.4f;  // pixels per mm
    static constexpr int kInitialX = 300;
    static constexpr int kInitialY = 300;
    static constexpr int kLineWidth = 4960 - 600;
    static constexpr int kFirstLineHeight = 10;  // the one-point first font: em 8, cell 10
    static constexpr int kMaxY = 7016 - 600 - kFirstLineHeight;
    static int px(Real mm) { return static_cast<int>(mm * kScale); }
};

struct JobRun {
    RecordingTestDevice device;
    RecordingDeviceFactory host;
    int result = 0;
    int pageCounter = 1;
};

struct RunSetup {
    std::vector<std::string> first;
    std::optional<std::vector<std::string>> continuation;
    InterpreterOptions options = printerOptions();
    int pageCounter = 1;
    DeviceMetrics metrics = a4Printer600();

    static InterpreterOptions printerOptions() {
        InterpreterOptions o;
        o.leftMargin = o.rightMargin = o.verticalMargin = 0.5f;
        o.scratchFolder = std::filesystem::temp_directory_path();
        return o;
    }
    static InterpreterOptions previewOptions() {
        InterpreterOptions o;
        o.metafile = o.clipboard = true;
        o.scratchFolder = std::filesystem::temp_directory_path();
        return o;
    }
};

inline void interpret(const RunSetup& setup, JobRun& run) {
    run.device = RecordingTestDevice(setup.metrics);
    pageformat::PageDescription first(setup.first);
    std::optional<pageformat::ContinuationTemplate> continuation;
    if (setup.continuation) continuation.emplace(*setup.continuation);
    run.pageCounter = setup.pageCounter;
    run.result = interpretPages(run.device, run.host, first, continuation ? &*continuation : nullptr, setup.options,
                                run.pageCounter, nullptr);
}

// The text events as (page, x, y, text).
struct PlacedText {
    int page;
    int x;
    int y;
    std::string text;
    friend bool operator==(const PlacedText&, const PlacedText&) = default;
};

inline std::vector<PlacedText> placedTexts(const RecordingTestDevice& d) {
    std::vector<PlacedText> out;
    for (const Event* e : d.texts()) out.push_back({e->page, e->from.x, e->from.y, e->text});
    return out;
}

inline std::ostream& operator<<(std::ostream& os, const PlacedText& t) {
    return os << "{page " << t.page << ", " << t.x << ", " << t.y << ", \"" << t.text << "\"}";
}

}  // namespace folior::testing

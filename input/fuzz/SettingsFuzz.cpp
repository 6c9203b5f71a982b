// libFuzzer target for the settings readers and the number helpers they use.
// The input is taken as the bytes of a settings file (code page 1250). Besides
// "never crash, never hang", it checks that whatever the reader accepts the
// writer writes back as a file the reader accepts again without notices, and
// that a second write/read cycle changes nothing.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "input/NumberText.h"
#include "input/SettingsFiles.h"
#include "platform/Cp1250.h"
#include "platform/TextFile.h"
#include "testing/RecordingUserInterface.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

void RoundTripKm(const DesignInput& design, const KmCfgExtras& extras) {
    const std::vector<std::string> first = FormatKmCfgLines(design, &extras.eccentricities);
    Check(first.size() == static_cast<std::size_t>(kKmCfgLineCount));
    DesignInput again;
    KmCfgExtras againExtras;
    RecordingUserInterface ui;
    Check(ParseKmCfgLines(first, again, ui, {}, &againExtras).ok);
    Check(ui.messages.empty());
    const std::vector<std::string> second = FormatKmCfgLines(again, &againExtras.eccentricities);
    DesignInput third;
    KmCfgExtras thirdExtras;
    Check(ParseKmCfgLines(second, third, ui, {}, &thirdExtras).ok);
    Check(FormatKmCfgLines(third, &thirdExtras.eccentricities) == second);
}

void RoundTripT2(const DesignInput& design) {
    const std::vector<std::string> first = FormatT2CfgLines(design);
    DesignInput again;
    Check(ParseT2CfgLines(first, again).ok);
    const std::vector<std::string> second = FormatT2CfgLines(again);
    DesignInput third;
    Check(ParseT2CfgLines(second, third).ok);
    Check(FormatT2CfgLines(third) == second);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> lines = SplitTextLines(Cp1250ToUtf8(bytes));

    DesignInput km;
    KmCfgExtras extras;
    RecordingUserInterface ui;
    if (ParseKmCfgLines(lines, km, ui, {}, &extras).ok) RoundTripKm(km, extras);

    DesignInput t2;
    if (ParseT2CfgLines(lines, t2).ok) RoundTripT2(t2);

    // The number helpers on the first line: parser, integer box, and the
    // first line used as a pattern for the value read from the second.
    if (!lines.empty()) {
        const ParsedReal parsed = ParseRealQuiet(lines[0], NumberLocale{','});
        (void)ConvertInteger16(lines[0], "pole");
        if (lines.size() > 1 && lines[1].size() < 64) {
            const std::string text = FormatDot(parsed.value, lines[1]);
            Check(text.find(',') == std::string::npos || lines[1].find(',') != std::string::npos);
            (void)FormatSigned(parsed.value, lines[1]);
        }
        (void)FormatNum(parsed.value);
        (void)Utf8ToCp1250(lines[0]);
    }
    return 0;
}

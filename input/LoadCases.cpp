#include "input/LoadCases.h"

#include <algorithm>
#include <string>

#include "input/AcceptChecks.h"

int LoadCaseCountOfLoads(const DesignInput& input) {
    for (int k = 3; k > 1; --k) {
        const int j = 2 * k - 1;
        if (input.gravityLoad[j] != 0 || input.suctionLoad[j] != 0 || input.axialForce[j] != 0) return k;
    }
    return 1;
}

int LoadCaseCountOfTexts(const MainWindowTexts& texts, const DesignInput& input, const NumberLocale& locale) {
    const IntegerConversion count = ConvertInteger16(texts.Text1, kLoadCaseCountLabel, locale);
    if (count.ok && count.value >= 1) return std::min<int>(count.value, 3);
    return std::clamp<int>(input.loadCaseCount, 1, 3);
}

std::optional<Message> EmptyLoadCase(const MainWindowTexts& texts, int count, const NumberLocale& locale) {
    for (int k = 1; k <= std::min(count, 3); ++k) {
        const auto box = static_cast<std::size_t>(k - 1);
        const bool empty = ParseRealQuiet(texts.Text6[box], locale).value == 0 &&
                           ParseRealQuiet(texts.Text6[box + 3], locale).value == 0 &&
                           ParseRealQuiet(texts.Text5[box], locale).value == 0;
        if (empty)
            return Message{kEmptyLoadCasePrefix + std::to_string(k) + kEmptyLoadCaseSuffix, MessageIcon::Error,
                           kCheckCaption};
    }
    return std::nullopt;
}

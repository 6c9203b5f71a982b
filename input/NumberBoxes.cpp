#include "input/NumberBoxes.h"

#include <array>
#include <charconv>

#include "input/LoadCases.h"
#include "input/MainWindowState.h"

namespace {

std::string Indexed(const char* name, int index) { return std::string(name) + "(" + std::to_string(index) + ")"; }

// "Name(i)" to ("Name", i); a name without an index gives -1.
std::pair<std::string_view, int> SplitName(std::string_view name) {
    const auto open = name.find('(');
    if (open == std::string_view::npos || name.back() != ')') return {name, -1};
    int index = -1;
    const std::string_view digits = name.substr(open + 1, name.size() - open - 2);
    if (std::from_chars(digits.data(), digits.data() + digits.size(), index).ec != std::errc{}) return {name, -2};
    return {name.substr(0, open), index};
}

template <std::size_t N> const std::string* At(const std::array<std::string, N>& boxes, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= N) return nullptr;
    return &boxes[static_cast<std::size_t>(index)];
}

void AddSheetingBoxes(std::vector<std::string>& boxes) {
    for (const char* name : {"Text16", "Text13", "Text3(6)", "Text4(7)", "Text4(9)", "Text4(10)"})
        boxes.emplace_back(name);
}

void AddLoadBoxes(std::vector<std::string>& boxes, int count) {
    for (int k = 1; k <= count; ++k) {
        boxes.push_back(Indexed("Text6", k - 1));
        boxes.push_back(Indexed("Text6", k + 2));
        boxes.push_back(Indexed("Text5", k - 1));
    }
}

}  // namespace

const std::string* NumberBoxText(const MainWindowTexts& t, std::string_view name) {
    const auto [base, index] = SplitName(name);
    if (index == -1) {
        if (base == "Text2") return &t.Text2;
        if (base == "Text12") return &t.Text12;
        if (base == "Text13") return &t.Text13;
        if (base == "Text14") return &t.Text14;
        if (base == "Text16") return &t.Text16;
        return nullptr;
    }
    if (base == "Text3") return At(t.Text3, index);
    if (base == "Text4") return At(t.Text4, index);
    if (base == "Text5") return At(t.Text5, index);
    if (base == "Text6") return At(t.Text6, index);
    if (base == "Text10" && index == 0) return &t.Text10;
    if (base == "Text11" && index == 0) return &t.Text11;
    return nullptr;
}

std::vector<std::string> AcceptNumberBoxes(const MainWindowTexts& texts, const DesignInput& input,
                                           const NumberLocale& locale) {
    const MainWindowLayout layout = MainWindowLayoutOf(input);
    std::vector<std::string> boxes = {"Text2", "Text3(0)"};
    for (int i = 0; i < 7; ++i)
        if (layout.dimensions[static_cast<std::size_t>(i)].visible) boxes.push_back(Indexed("Text4", i));
    for (int i = 1; i <= layout.separateRadiiShown; ++i) boxes.push_back(Indexed("Text3", i));
    if (layout.bendAngleShown) boxes.emplace_back("Text14");
    AddLoadBoxes(boxes, LoadCaseCountOfTexts(texts, input, locale));
    AddSheetingBoxes(boxes);
    return boxes;
}

std::vector<std::string> ComputeNumberBoxes(const MainWindowTexts& texts, const DesignInput& input,
                                            const NumberLocale& locale) {
    std::vector<std::string> boxes = {"Text11(0)"};
    AddLoadBoxes(boxes, LoadCaseCountOfTexts(texts, input, locale));
    AddSheetingBoxes(boxes);
    boxes.emplace_back("Text4(8)");
    return boxes;
}

std::optional<UnreadableBox> FirstUnreadableBox(const MainWindowTexts& texts, const std::vector<std::string>& boxes,
                                                const NumberLocale& locale) {
    for (const std::string& box : boxes) {
        const std::string* text = NumberBoxText(texts, box);
        if (!text) continue;
        const ParsedReal parsed = ParseRealQuiet(*text, locale);
        if (parsed.notice && parsed.notice->text.starts_with(kNotANumberText))
            return UnreadableBox{box, *parsed.notice};
    }
    return std::nullopt;
}

#include "input/Steel.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "platform/Cp1250.h"
#include "platform/TextFile.h"

namespace {

constexpr const char* kUserSteelNumberPattern = "###0";

std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

// A strength line of the file: a number alone, dot or comma.
std::optional<Real> StrengthOfLine(std::string_view line) {
    const std::string text = Trimmed(line);
    if (text.empty()) return std::nullopt;
    ParsedReal parsed = ParseRealQuiet(text);
    if (parsed.notice) return std::nullopt;
    return parsed.value;
}

// The file's name as the other file messages show it: UTF-8, in Polish quotes.
std::string Quoted(const std::filesystem::path& file) {
    const std::u8string name = file.u8string();
    return "„" + std::string(reinterpret_cast<const char*>(name.data()), name.size()) + "”";
}

Message DamagedFileMessage(const std::filesystem::path& file, int line, const char* expected) {
    return {"Plik " + Quoted(file) + " jest uszkodzony: w wierszu " + std::to_string(line) + " brak " + expected +
                ".\rProszę sprawdzić dane stali użytkownika.",
            MessageIcon::Warning, kUserSteelCaption};
}

bool IsUsableStrength(Real value) { return std::isfinite(value) && value > 0 && value <= kLargestUserStrength; }

// A strength no steel has is not taken from the file: the box stays empty.
Message StrengthOutOfRange(const std::filesystem::path& file, int line, const char* name, bool& read) {
    read = false;
    return {"Plik " + Quoted(file) + " jest uszkodzony: w wierszu " + std::to_string(line) + " " + name +
                " spoza zakresu od 0 do 1000 N/mm2.\rProszę sprawdzić dane stali użytkownika.",
            MessageIcon::Warning, kUserSteelCaption};
}

// The number as a text box shows an unformatted value: the shortest form that
// reads back to the same single-precision value.
std::string UnformattedNumber(Real value, const NumberLocale& locale) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, result.ptr);
    for (char& c : text)
        if (c == '.') c = locale.decimalSeparator;
    return text;
}

std::string WithoutLineBreaks(std::string_view text) {
    std::string result;
    for (char c : text)
        if (c != '\r' && c != '\n') result += c;
    return result;
}

struct DialogFields {
    std::string name, fybText, fuText;
    friend bool operator==(const DialogFields&, const DialogFields&) = default;
};

DialogFields FieldsOf(const UserSteel& dialog) { return {dialog.name, dialog.fybText, dialog.fuText}; }

}  // namespace

UserSteelFileReading ReadUserSteelFile(const std::filesystem::path& file) {
    UserSteelFileReading reading;
    TextFileLines lines = ReadCp1250Lines(file);
    if (!lines.ok) {
        reading.message =
            Message{lines.error + "\rProszę wpisać dane stali użytkownika.", MessageIcon::Warning, kUserSteelCaption};
        return reading;
    }
    if (lines.lines.empty()) {
        reading.message = DamagedFileMessage(file, 1, "nazwy materiału");
        return reading;
    }
    reading.record.name = lines.lines[0];
    reading.nameRead = true;

    const auto strength = [&](std::size_t index, Real& value, bool& read) {
        if (index < lines.lines.size()) {
            if (auto number = StrengthOfLine(lines.lines[index])) {
                value = *number;
                read = true;
            }
        }
    };
    strength(1, reading.record.fyb, reading.fybRead);
    strength(2, reading.record.fu, reading.fuRead);
    // Every problem takes its value out; the message names the first one.
    auto tell = [&](Message message) {
        if (!reading.message) reading.message = std::move(message);
    };
    if (!reading.fybRead) tell(DamagedFileMessage(file, 2, "liczby fyb"));
    else if (!IsUsableStrength(reading.record.fyb)) tell(StrengthOutOfRange(file, 2, "fyb", reading.fybRead));
    if (!reading.fuRead) tell(DamagedFileMessage(file, 3, "liczby fu"));
    else if (!IsUsableStrength(reading.record.fu)) tell(StrengthOutOfRange(file, 3, "fu", reading.fuRead));
    if (reading.fybRead && reading.fuRead && !(reading.record.fyb < reading.record.fu))
        tell(Message{"Plik " + Quoted(file) + " jest uszkodzony: w wierszu 3 fu nie jest większe od fyb." +
                         "\rProszę sprawdzić dane stali użytkownika.",
                     MessageIcon::Warning, kUserSteelCaption});
    return reading;
}

std::optional<Message> WriteUserSteelFile(const std::filesystem::path& file, const UserSteelRecord& steel) {
    const std::string name = WithoutLineBreaks(steel.name);
    bool lossless = true;
    Utf8ToCp1250(name, &lossless);
    if (!lossless)
        return Message{"Nazwa materiału zawiera znaki, których nie można zapisać w pliku " + Quoted(file) +
                           ".\rPlik nie został zmieniony.",
                       MessageIcon::Error, kUserSteelCaption};
    TextFileResult written = WriteCp1250LinesAtomic(
        file, {name, FormatDot(steel.fyb, kUserSteelNumberPattern), FormatDot(steel.fu, kUserSteelNumberPattern)});
    if (!written.ok)
        return Message{written.error + "\rPlik nie został zmieniony.", MessageIcon::Error, kUserSteelCaption};
    return std::nullopt;
}

UserSteel UserSteelDialogTexts(const UserSteelFileReading& reading, const NumberLocale& locale) {
    UserSteel dialog;
    if (reading.nameRead) dialog.name = reading.record.name;
    if (reading.fybRead) dialog.fybText = UnformattedNumber(reading.record.fyb, locale);
    if (reading.fuRead) dialog.fuText = UnformattedNumber(reading.record.fu, locale);
    return dialog;
}

Step TakeUserSteelFields(const UserSteel& dialog, DesignInput& input, const NumberLocale& locale, UserInterface& ui) {
    input.steelName = dialog.name;
    input.fyb = ParseReal(dialog.fybText, ui, locale);
    input.fu = ParseReal(dialog.fuText, ui, locale);
    if (!(input.fyb < input.fu)) return Stop{{kFybBelowFuText, MessageIcon::None, ""}};
    // Every resistance divides by fyb (epsilon, slenderness): a zero or
    // negative yield strength would give no result an engineer could sign.
    if (!(input.fyb > 0)) return Stop{{kFybPositiveText, MessageIcon::None, ""}};
    if (!IsUsableStrength(input.fyb) || !IsUsableStrength(input.fu))
        return Stop{{kStrengthLimitText, MessageIcon::None, ""}};
    return Done{};
}

Step TakeSteel(DesignInput& input, int selectedListIndex, const InputEnvironment& env, UserInterface& ui) {
    if (selectedListIndex >= 0) input.steelGrade = static_cast<std::int16_t>(selectedListIndex + 1);
    if (!IsSteelGrade(input.steelGrade)) return Stop{{kNoSteelSelectedText, MessageIcon::Error, "UWAGA:"}};
    const SteelGrade& grade = SteelGradeAt(input.steelGrade);
    input.steelName = grade.name;
    if (input.steelGrade != UserSteelGrade) {
        input.fyb = grade.fyb;
        input.fu = grade.fu;
        return Done{};
    }

    const UserSteelFileReading reading = ReadUserSteelFile(env.userSteelFile);
    if (reading.message) ui.showMessage(*reading.message);
    UserSteel dialog = UserSteelDialogTexts(reading, env.locale);

    // The fields the continue button last found valid: when the dialog closes
    // with exactly these, they are not taken (and their notices not shown) again.
    // While the dialog is open its commands tell a refusal at once: the user
    // corrects the fields in the dialog.
    std::optional<DialogFields> confirmed;
    dialog.save = [&](const UserSteel& d) {
        confirmed.reset();
        const Step taken = TakeUserSteelFields(d, input, env.locale, ui);
        if (!taken.ok()) return TellStop(ui, taken);
        if (auto failure = WriteUserSteelFile(env.userSteelFile, {input.steelName, input.fyb, input.fu}))
            ui.showMessage(*failure);
    };
    dialog.proceed = [&](const UserSteel& d) {
        const Step taken = TakeUserSteelFields(d, input, env.locale, ui);
        TellStop(ui, taken);
        if (taken.ok()) confirmed = FieldsOf(d);
        else confirmed.reset();
        return taken.ok();
    };

    const bool closed = ui.editUserSteel(dialog);
    dialog.save = nullptr;
    dialog.proceed = nullptr;
    if (!closed) return Cancellation{};
    if (confirmed && *confirmed == FieldsOf(dialog)) return Done{};
    return TakeUserSteelFields(dialog, input, env.locale, ui);
}

bool IsUserSteelNumberKey(char32_t key) {
    if (key < 0x20 || key == 0x7f) return true;
    if (key >= U'0' && key <= U'9') return true;
    return key == U'-' || key == U'+' || key == U'.' || key == U',';
}

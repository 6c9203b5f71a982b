/*
 * Builds load tables by reading a sections CSV and a span range, putting each section into a copy
 * of the user's design, and, at each span, reading that design the way Accept and Compute read it.
 * It then searches the largest gravity and uplift loads and the L/200 deflection load.
 * ParseSectionsCsv and ParseSpans supply the inputs, ComputeLoadTableBlock works one section
 * through its spans, and LoadTableCsv flattens the blocks into rows. A refusal becomes a message
 * stored in its cell rather than ending the run, so one failing span or section leaves the rest of
 * the table filled.
 */
#include "checks/LoadTable.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "checks/WebCrippling.h"
#include "input/AcceptChecks.h"
#include "input/ComputeRequest.h"
#include "input/MainWindowState.h"
#include "section/SectionStep.h"

namespace {

// Splits at every separator and keeps empty fields, so "a,,b" gives three fields and "" gives one
// empty field; this keeps the 12-field count exact. Quotes are not understood, so a separator
// inside quotes still splits.
std::vector<std::string_view> SplitFieldsBy(std::string_view line, char separator) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (std::size_t comma = line.find(separator); comma != std::string_view::npos;
         comma = line.find(separator, start)) {
        fields.push_back(line.substr(start, comma - start));
        start = comma + 1;
    }
    fields.push_back(line.substr(start));
    return fields;
}

// Strips blanks and tabs at both ends and a trailing CR, so a CR LF file reads like an LF one.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// A number with a full stop whatever the process locale; blank is 0.
bool ReadNumber(std::string_view text, Real& value) {
    text = Trim(text);
    if (text.empty()) {
        value = 0;
        return true;
    }
    // from_chars must consume the whole trimmed text, so "1.5mm" or "1,5" fails; a parsed infinity
    // or NaN is refused by the isfinite test.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

// Unlike ReadNumber, there is no trimming and no blank default: an empty text fails because
// from_chars finds no digits. ParseSpans passes its fields untrimmed, so " 100:200:50" is refused.
bool ReadWhole(std::string_view text, int& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

// A field without comma, quote or line break is written as it is; otherwise it is wrapped in
// quotes with each inner quote doubled, so a"b,c becomes "a""b,c".
std::string CsvField(std::string_view text) {
    if (text.find_first_of(",\"\n\r") == std::string_view::npos) return std::string(text);
    std::string out = "\"";
    for (char ch : text) {
        if (ch == '"') out += '"';
        out += ch;
    }
    return out + "\"";
}

// A stop's text, always quoted, so that it never passes for a number.
std::string StopField(const Message& stop) {
    std::string out = "\"";
    // Line breaks become blanks before quoting, so a stop's text can never split a CSV row.
    for (char ch : OneLine(stop.text)) {
        if (ch == '"') out += '"';
        out += ch;
    }
    return out + "\"";
}

// A stopped search prints its message in the load column; otherwise the load is printed rounded
// down by TableLoadText.
std::string LoadField(const LoadLimit& limit) {
    return limit.stop ? StopField(*limit.stop) : TableLoadText(limit.load);
}

}  // namespace

// Counts every line from 1, blank ones included, so error numbers match the file. The first
// non-blank line must equal the header after trimming. Reading ends at the first bad line;
// sections read before it stay in file.sections alongside the error.
SectionsFile ParseSectionsCsv(std::string_view text) {
    SectionsFile file;
    int number = 0;
    bool header = false;
    while (!text.empty()) {
        const std::size_t eol = text.find('\n');
        const std::string_view line = Trim(text.substr(0, eol));
        // A last line without LF still counts: text becomes empty and the loop ends after
        // processing it.
        text = eol == std::string_view::npos ? std::string_view() : text.substr(eol + 1);
        ++number;
        if (line.empty()) continue;
        const std::string where = "line " + std::to_string(number) + ": ";
        if (!header) {
            if (line != kSectionsHeader) {
                file.error = where + "the header must be " + std::string(kSectionsHeader);
                return file;
            }
            header = true;
            continue;
        }
        const std::vector<std::string_view> f = SplitFieldsBy(line, ',');
        if (f.size() != 12) {
            file.error = where + "12 fields expected, " + std::to_string(f.size()) + " found";
            return file;
        }
        TableSection s;
        s.name = std::string(Trim(f[0]));
        int shape = 0;
        if (s.name.empty()) {
            file.error = where + "the section has no name";
            return file;
        }
        // Only codes 6, 7, 8 and 10 reach ShapeOfNumber; any other whole number or non-number is
        // an error.
        if (!ReadWhole(Trim(f[1]), shape) || (shape != 6 && shape != 7 && shape != 8 && shape != 10)) {
            file.error = where + "the shape must be 6, 7, 8 or 10";
            return file;
        }
        s.shape = ShapeOfNumber(static_cast<std::int16_t>(shape));
        // Fields 3 to 12 map in order onto these ten members, and the error names the field
        // 1-based, so a bad f[2] (t) is reported as field 3.
        Real* numbers[10] = {&s.t, &s.r, &s.h, &s.b, &s.c, &s.D, &s.E, &s.F, &s.G, &s.angle};
        for (int i = 0; i < 10; ++i)
            if (!ReadNumber(f[static_cast<std::size_t>(i) + 2], *numbers[i])) {
                file.error = where + "field " + std::to_string(i + 3) + " is not a number";
                return file;
            }
        file.sections.push_back(std::move(s));
    }
    // A file that is empty or holds only blank lines never sets header, so it is an error with no
    // sections.
    if (!header) file.error = "the file is empty; the header must be " + std::string(kSectionsHeader);
    return file;
}

// "1000:3000:500" gives 1000, 1500, 2000, 2500, 3000, while "1000:2900:500" ends at 2500 without
// TO. Spans of at most 32000 fit the int16 elementLength that ComputeLoadTableBlock assigns.
std::optional<std::vector<int>> ParseSpans(std::string_view text) {
    const std::vector<std::string_view> f = SplitFieldsBy(text, ':');
    int from = 0, to = 0, step = 0;
    if (f.size() != 3 || !ReadWhole(f[0], from) || !ReadWhole(f[1], to) || !ReadWhole(f[2], step)) return std::nullopt;
    if (from <= 0 || to < from || step <= 0 || to > 32000) return std::nullopt;
    std::vector<int> spans;
    for (int span = from; span <= to; span += step) spans.push_back(span);
    return spans;
}

// Only the section fields change; loads, span, steel and the rest of the design are copied as they
// stand.
DesignInput WithSection(const DesignInput& design, const TableSection& s) {
    DesignInput d = design;
    d.shapeCode = s.shape;
    d.thickness = s.t;
    d.innerRadius = s.r;
    d.allRadiiEqual = 1;
    for (int k = 1; k <= 5; ++k) d.radii[k] = s.r;
    d.dimH = s.h, d.dimB = s.b, d.dimC = s.c, d.dimD = s.D, d.dimE = s.E, d.dimF = s.F, d.dimG = s.G;
    d.bendAngle = s.angle;
    return d;
}

namespace {

// The design at one span read through the window's texts as Accept and
// Compute read it; the stop of the first step that refuses it.
Step AcceptAtSpan(DesignInput& d, const InputEnvironment& env, UserInterface& ui) {
    ChangeShape(d, SelectorFromShapeCode(d.shapeCode));
    MainWindowTexts texts = ShowDesignInput(d, env.locale);
    if (Step refreshed = RefreshInput(texts, d, env.locale, ui); !refreshed.ok()) return refreshed;
    if (Step accepted = AcceptInput(texts, d, env, ui); !accepted.ok()) return accepted;
    // The loads read here are dropped; only whether the Compute request can be read matters, since
    // the searches set their own loads.
    const Outcome<NormalLoads> loads = ReadComputeRequest(texts, d, env.locale, ui);
    if (!loads.ok()) return loads.passOn<Done>();
    return Done{};
}

// A step that is not ok but carries no stop still gets an error message, so every stopped cell has
// text to print.
Message StopMessage(const Step& step) {
    if (step.stopped()) return step.stop().message;
    return Message{"Obliczenia przerwane", MessageIcon::Error, "UWAGA"};
}

}  // namespace

// The base design has one load case, no axial force or suction, and q_gr = 1 in entries 1 and 2,
// so reading at each span finds a load; the searches then replace the loads.
LoadTableBlock ComputeLoadTableBlock(const DesignInput& design, const InputEnvironment& env,
                                     const TableSection& section, const std::vector<int>& spans, UserInterface& ui) {
    LoadTableBlock block;
    block.section = section.name;
    DesignInput base = WithSection(design, section);
    base.loadCaseCount = 1;
    for (int j = 1; j <= 6; ++j) base.axialForce[j] = base.gravityLoad[j] = base.suctionLoad[j] = 0;
    base.gravityLoad[1] = base.gravityLoad[2] = 1;

    std::optional<SectionModel> model;  // the gross section, once per section
    std::optional<Message> sectionStop;
    for (const int span : spans) {
        LoadTableCell cell;
        cell.span = span;
        DesignInput d = base;
        // Spans from ParseSpans are at most 32000, which fits this cast.
        d.elementLength = static_cast<std::int16_t>(span);
        if (Step accepted = AcceptAtSpan(d, env, ui); !accepted.ok()) {
            cell.stop = StopMessage(accepted);
            block.cells.push_back(std::move(cell));
            continue;
        }
        // The steel is taken from the first span that passes Accept; fyb = 0 means no span has
        // passed yet.
        if (block.fyb == 0) block.steelName = d.steelName, block.fyb = d.fyb;
        // The section step runs once, at the first accepted span. If it stops, that stop is copied
        // into every later accepted span's cell without running it again; spans refused earlier by
        // Accept keep their own stop.
        if (!model && !sectionStop) {
            model.emplace();
            if (Step step = RunSectionStep(d, ui, *model); !step.ok()) sectionStop = StopMessage(step);
        }
        if (sectionStop) {
            cell.stop = sectionStop;
            block.cells.push_back(std::move(cell));
            continue;
        }
        // Copied per span so that requiredShearStiffness, which depends on the span's design,
        // never carries over into the next span's checks.
        SectionModel atSpan = *model;
        atSpan.requiredShearStiffness = RequiredShearStiffness(d, atSpan.properties);
        if (Step stiff = CheckSheetingStiffness(atSpan); !stiff.ok()) {
            cell.stop = StopMessage(stiff);
            block.cells.push_back(std::move(cell));
            continue;
        }
        // Three searches run on the same design and model, and their Compute counts are summed
        // into block.computes.
        cell.gravity = FindLargestLoad(d, atSpan, LoadDirection::Gravity, ui);
        cell.uplift = FindLargestLoad(d, atSpan, LoadDirection::Uplift, ui);
        cell.deflection = FindDeflectionLoad(d, atSpan, ui);
        block.computes += cell.gravity.computes + cell.uplift.computes + cell.deflection.computes;
        block.cells.push_back(std::move(cell));
    }
    return block;
}

SupportWindowAnswer ConfirmingTableUser::runSupportWindow(SupportWindowState& state) {
    // Data not refused gives Next; a NoBearing refusal skips that support; any other refusal gives
    // Exit, ending the run.
    if (!state.refusal) return SupportWindowAnswer::Next;
    return *state.refusal == SupportRefusal::NoBearing ? SupportWindowAnswer::Skip : SupportWindowAnswer::Exit;
}

std::string TableLoadText(Real load) {
    if (!std::isfinite(load)) return "-";
    char text[32];
    // Rounded down, so that the printed load is one that passes.
    std::snprintf(text, sizeof text, "%.2f", std::floor(double(load) * 100 + 1e-6) / 100);
    return text;
}

std::string OneLine(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == '\r' || ch == '\n') {
            // A CR LF pair counts as one break, so "a\r\nb" gives "a b"; a lone CR or LF also
            // becomes one blank.
            if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            out += ' ';
        } else {
            out += ch;
        }
    }
    return out;
}

// Every row has seven columns. A cell stop fills all three load columns with the same quoted text
// and leaves both governing columns empty. A single search's stop fills only its own load column
// and blanks its governing column.
std::string LoadTableCsv(const std::vector<LoadTableBlock>& blocks) {
    std::string out = "section,span_mm,q_gravity_kN_m,governing_gravity,q_uplift_kN_m,governing_uplift,q_L200_kN_m\n";
    for (const LoadTableBlock& block : blocks)
        for (const LoadTableCell& cell : block.cells) {
            out += CsvField(block.section) + "," + std::to_string(cell.span) + ",";
            if (cell.stop) {
                const std::string stop = StopField(*cell.stop);
                out += stop + ",," + stop + ",," + stop + "\n";
                continue;
            }
            out += LoadField(cell.gravity) + "," + (cell.gravity.ok() ? cell.gravity.governing : "") + ",";
            out += LoadField(cell.uplift) + "," + (cell.uplift.ok() ? cell.uplift.governing : "") + ",";
            out += LoadField(cell.deflection) + "\n";
        }
    return out;
}

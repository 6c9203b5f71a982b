/*
 * Parses the command line of ordu-batch into BatchOptions and builds its usage text.
 * ParseBatchOptions walks the arguments once: SplitOption splits each into a name and an optional
 * inline value, a value option without one takes the next argument, and the first fault ends the
 * walk with the parse's error set and ok left false. The options of many designs and load tables
 * go through IsManyDesignsOption and TakeManyDesignsOption, and CheckManyDesignsOptions judges
 * them together once every argument is read. BatchUsage puts the text of those options where the
 * %MANY% mark stands.
 */
#include "BatchOptions.h"

#include <string_view>

#include "ManyDesignsOptions.h"
#include "input/DesignInput.h"

namespace {

// Splits "--name=value"; the value is empty when there is no '='.
std::pair<std::string, std::optional<std::string>> SplitOption(const std::string& argument) {
    // Only the first '=' splits, so "--spans=a=b" gives the value "a=b"; "--lang=en" gives
    // {"--lang", "en"} and "--pdf" gives {"--pdf", nullopt}.
    const auto eq = argument.find('=');
    // An argument that does not start with "--", such as "-h" or a plain word, stays whole even
    // when it holds an '='.
    if (argument.rfind("--", 0) != 0 || eq == std::string::npos) return {argument, std::nullopt};
    return {argument.substr(0, eq), argument.substr(eq + 1)};
}

}  // namespace

// Options may come in any order; a value option given twice, in either spelling, is refused.
BatchOptionsParse ParseBatchOptions(const std::vector<std::string>& arguments) {
    BatchOptionsParse parse;
    BatchOptions& o = parse.options;
    // The lambda stores the text and returns a copy of the parse, so every early return carries ok
    // == false together with the error.
    auto refuse = [&parse](std::string text) {
        parse.error = std::move(text);
        return parse;
    };

    for (std::size_t i = 0; i < arguments.size(); ++i) {
        auto [name, inlineValue] = SplitOption(arguments[i]);
        // Only the names listed here and the many-designs options take a value; --emf and --help
        // take none, and an inline value on them is refused below.
        const bool takesValue = name == "--folder" || name == "--json" || name == "--pdf" || name == "--lang" ||
                                name == "--cases" || IsManyDesignsOption(name);
        // --pdf with --folders names no file: each folder gets its own.
        const bool bareReportFlag =
            name == "--pdf" && !inlineValue && (i + 1 >= arguments.size() || arguments[i + 1].rfind("--", 0) == 0);
        std::string value;
        if (bareReportFlag) {
            // A bare --pdf after --pdf FILE, or a second bare --pdf, is refused here.
            if (o.pdfInEachFolder || o.pdfFile) return refuse("option --pdf given twice");
            o.pdfInEachFolder = true;
            continue;
        }
        if (takesValue) {
            if (inlineValue) {
                value = *inlineValue;
            } else {
                if (i + 1 >= arguments.size()) return refuse("option " + name + " needs a value");
                // The next argument is taken as it stands, even one that begins with "--": "--json
                // --emf" names the JSON file "--emf".
                value = arguments[++i];
            }
            // Catches both "--folder=" and an empty argument after the name.
            if (value.empty()) return refuse("option " + name + " needs a value that is not empty");
        } else if (inlineValue) {
            return refuse("option " + name + " takes no value");
        }

        // Built once here so that each branch below can refuse with the same wording.
        const std::string twice = "option " + name + " given twice";
        if (name == "--folder") {
            if (o.folder.has_value()) return refuse(twice);
            o.folder = std::filesystem::path(value);
        } else if (name == "--json") {
            if (o.jsonFile.has_value()) return refuse(twice);
            o.jsonFile = std::filesystem::path(value);
        } else if (name == "--pdf") {
            if (o.pdfFile.has_value()) return refuse(twice);
            o.pdfFile = std::filesystem::path(value);
        } else if (name == "--emf") {
            if (o.emf) return refuse(twice);
            o.emf = true;
        } else if (name == "--lang") {
            if (o.reportLanguage.has_value()) return refuse(twice);
            if (value == "pl") o.reportLanguage = LanguagePolish;
            else if (value == "en") o.reportLanguage = LanguageEnglish;
            else return refuse("option --lang takes pl or en, not \"" + value + "\"");
        } else if (name == "--cases") {
            if (o.loadCases.has_value()) return refuse(twice);
            if (value != "1" && value != "2" && value != "3")
                return refuse("option --cases takes 1, 2 or 3, not \"" + value + "\"");
            // The value was checked to be a single digit from 1 to 3, so value[0] - '0' turns "3"
            // into 3.
            o.loadCases = value[0] - '0';
        } else if (IsManyDesignsOption(name)) {
            if (std::string error = TakeManyDesignsOption(o, name, value); !error.empty()) return refuse(error);
        } else if (name == "--help" || name == "-h") {
            o.help = true;
        } else {
            // Positional arguments land here as well, since this parser knows none.
            return refuse("unknown argument \"" + arguments[i] + "\"");
        }
    }
    // Runs only once the walk has finished without a refusal, so rules that tie several options
    // together see them all.
    if (std::string error = CheckManyDesignsOptions(o); !error.empty()) return refuse(error);
    parse.ok = true;
    return parse;
}

std::string BatchUsage() {
    std::string usage =
        "usage: ordu-batch [--folder DIR] [--json FILE] [--pdf FILE] [--emf] [--lang pl|en] [--cases N]\n"
        "       ordu-batch --folders LIST [--pdf] [--lang pl|en] [--cases N]\n"
        "       ordu-batch [--folder DIR] --load-table SECTIONS.csv --spans FROM:TO:STEP [--out FILE] [--pdf FILE]\n"
        "\n"
        "Runs the design kept in DIR (Km.cfg, T2.cfg) as the windowed program does on\n"
        "Accept and Compute, without windows: every dialog takes its default answer.\n"
        "\n"
        "  --folder DIR   program folder (default: $ORDU_HOME, else the per-user folder);\n"
        "                 missing files are copied in from the shipped data, none is overwritten\n"
        "  --json FILE    write the results of Compute as a JSON document to FILE\n"
        "  --pdf FILE     write the calculation report as PDF to FILE\n"
        "  --emf          write the report as one metafile per page ($a1.emf, ...) into the\n"
        "                 program folder\n"
        "  --lang pl|en   report language for this run (the settings files are not changed)\n"
        "  --cases N      check load cases 1..N of Km.cfg (N = 1, 2 or 3; default: up to the\n"
        "                 last case that holds a load, as the window starts)\n"
        "%MANY%"
        "  --help         print this text\n"
        "  --version      print the version\n"
        "\n"
        "Prints the design input, the section values and the results of every check;\n"
        "every message of the program goes to standard error with its caption.\n"
        "\n"
        "Exit codes: 0 done; 1 stopped by a check of the design (the message says why);\n"
        "2 command line, folder, settings file or output file error.\n";
    // "%MANY%" is six characters long; the replacement text may span several lines.
    usage.replace(usage.find("%MANY%"), 6, ManyDesignsUsage());
    return usage;
}

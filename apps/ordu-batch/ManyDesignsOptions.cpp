#include "ManyDesignsOptions.h"

#include "BatchOptions.h"
#include "checks/LoadTable.h"

bool IsManyDesignsOption(std::string_view name) {
    return name == "--folders" || name == "--load-table" || name == "--spans" || name == "--out";
}

std::string TakeManyDesignsOption(BatchOptions& o, std::string_view name, const std::string& value) {
    const std::string twice = "option " + std::string(name) + " given twice";
    if (name == "--folders") {
        if (o.folderList) return twice;
        o.folderList = value;
    } else if (name == "--load-table") {
        if (o.loadTable) return twice;
        o.loadTable = value;
    } else if (name == "--spans") {
        if (o.spans) return twice;
        if (!ParseSpans(value))
            return "option --spans takes FROM:TO:STEP in mm (whole numbers, FROM <= TO <= 32000), "
                   "not \"" +
                   value + "\"";
        o.spans = value;
    } else if (name == "--out") {
        if (o.outFile) return twice;
        o.outFile = value;
    }
    return {};
}

std::string CheckManyDesignsOptions(const BatchOptions& o) {
    if (o.folderList) {
        if (o.folder) return "option --folders runs the folders of its list; --folder cannot be given with it";
        if (o.jsonFile) return "option --folders writes results.json into each folder; --json cannot be given with it";
        if (o.emf) return "option --emf cannot be given with --folders";
        if (o.loadTable) return "options --folders and --load-table cannot be given together";
        if (o.pdfFile) return "with --folders, --pdf takes no file: each folder gets its report.pdf";
    }
    if (o.pdfInEachFolder && !o.folderList) return "option --pdf needs a value";
    if (o.loadTable) {
        if (!o.spans) return "option --load-table needs --spans FROM:TO:STEP";
        if (o.jsonFile || o.emf) return "options --json and --emf cannot be given with --load-table";
    }
    if (!o.loadTable && (o.spans || o.outFile)) return "options --spans and --out belong to --load-table";
    return {};
}

std::string ManyDesignsUsage() {
    return "\n"
           "  --folders LIST runs every program folder named in LIST (one per line) as --folder\n"
           "                 would, several at once; writes results.json (and with --pdf\n"
           "                 report.pdf) into each and prints one line per design: folder,\n"
           "                 pass/fail/stop, the largest utilisation and its check; the exit\n"
           "                 code is the worst of them\n"
           "  --load-table SECTIONS.csv  for every section of the file (header\n"
           "                 name,shape,t,r,h,b,c,D,E,F,G,angle) and every span, the largest\n"
           "                 gravity and uplift loads and the load of deflection L/200, on the\n"
           "                 design of the program folder\n"
           "  --spans FROM:TO:STEP  the spans of the load table [mm]\n"
           "  --out FILE     the load table as CSV (default: standard output); --pdf FILE\n"
           "                 prints it as an A4 landscape table\n";
}

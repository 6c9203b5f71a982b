/*
 * Builds the calculation report in memory and saves it as the two page-description files of the
 * program folder. Composer::run writes the page frame once on its own sheet for the continuation
 * template, then writes the frame again into body_ followed by each report block in a fixed order.
 * While the blocks are written, picturePath and the logo handling collect problems in unusable_
 * and logoProblem_, and run copies them out with the final y_. ComposeReport refuses to compose
 * without loaded texts, saves both files and only then shows the collected warnings.
 */
#include "report/ComposeReport.h"

#include <algorithm>

#include "input/DesignInput.h"
#include "input/ReportTexts.h"
#include "input/ShapeTraits.h"
#include "platform/Cp1250.h"
#include "platform/TextFile.h"
#include "report/ReportComposer.h"
#include "section/SectionStep.h"

namespace report {

// The three text tables are indexed by line number without a bounds check, so each line passed
// must exist in the loaded language tables.
const std::string& Composer::title(int line) const { return s_.texts.titleTexts[line]; }
const std::string& Composer::text(int line) const { return s_.texts.reportTexts[line]; }
const std::string& Composer::added(int line) const { return s_.texts.addedTexts[line]; }

std::string Composer::programFile(std::string_view name) const {
    std::string folder = s_.programFolder.generic_string();
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder + "/" + std::string(name);
}

std::string Composer::picturePath(std::string_view name) {
    std::string path = programFile(name);
    bool lossless = true;
    // The length is measured on the code page 1250 form because that is what the engine stores;
    // "ą" is two bytes in UTF-8 but one in code page 1250.
    const std::string stored = Utf8ToCp1250(path, &lossless);
    const bool tooLong = static_cast<int>(stored.size()) > kMaxPicturePathLength;
    // Each path is listed once even when a picture is used several times, and it is still returned
    // so the report names the picture.
    if ((tooLong || !lossless) && std::find(unusable_.begin(), unusable_.end(), path) == unusable_.end())
        unusable_.push_back(path);
    return path;
}

RatioSection Composer::ratioSection() const { return RatioSectionOf(s_.input, s_.section); }

bool Composer::supportShown(int u) const {
    // The second argument is passed as false here; a support check that was not made is never
    // shown.
    return s_.supports[u].SupportChecked && MayBearOnFlange(s_.input.shapeCode, false);
}

ComposedReport Composer::run() {
    ComposedReport out;
    ReportSheet frame;
    // The frame goes onto its own sheet first so that the continuation template holds only the
    // frame and none of the report body.
    writePageFrame(frame);
    out.continuationTemplate = frame.lines();

    writePageFrame(body_);
    // The call order is the order of blocks in the report, and y_ read afterwards is the galley
    // position after the last one, so moving a call moves its block.
    writeSectionAndData();
    writeSectionProperties();
    writeMaterial();
    writeRoofData();
    writeStaticScheme();
    writeSheetingRestraint();
    writeLoads();
    writeResultsTitle();
    writeChecks();
    writeResultsSummary();

    out.pageDescription = body_.lines();
    out.finalReportY = y_;
    out.unusablePicturePaths = unusable_;
    out.logoProblem = logoProblem_;
    return out;
}

ComposedReport BuildReport(const ReportSources& sources) { return Composer(sources).run(); }

Outcome<ComposedReport> ComposeReport(const ReportSources& sources, UserInterface& ui) {
    // A report of bare numbers without its headings and phrases is no report
    // an engineer could hand on; nothing is written, the files of an earlier
    // report stay as they are.
    if (sources.texts.loadedLanguage == ReportTextTables::kNoLanguage)
        return Stop{{kNoReportTextsText, MessageIcon::Error, kReportCaption}};
    // The continuation template is written before the page description; a failure on the first
    // returns before the second is touched, leaving an older page description in place.
    ComposedReport report = BuildReport(sources);
    for (const auto& [name, lines] :
         {std::pair{"KmE1.wyd", &report.continuationTemplate}, std::pair{"KmE.wyd", &report.pageDescription}}) {
        const auto written = WriteCp1250LinesAtomic(sources.programFolder / name, *lines);
        if (!written.ok)
            return Stop{{"Nie można zapisać raportu:\r" + written.error, MessageIcon::Error, kReportCaption}};
    }
    // The warnings come only after both files are saved, and the report is returned even when some
    // pictures or the logo will not print.
    if (report.logoProblem) ui.showMessage({*report.logoProblem, MessageIcon::Warning, kReportCaption});
    if (!report.unusablePicturePaths.empty()) {
        std::string text =
            "Ścieżka rysunku jest za długa (ponad 255 znaków) lub zawiera znaki spoza strony kodowej 1250;"
            "\rrysunek nie zostanie wydrukowany:";
        for (const auto& path : report.unusablePicturePaths) text += "\r" + path;
        text += "\rZainstaluj program w folderze o krótszej nazwie.";
        ui.showMessage({text, MessageIcon::Warning, kReportCaption});
    }
    return report;
}

}  // namespace report

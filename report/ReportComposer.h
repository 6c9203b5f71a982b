#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "checks/Ratios.h"
#include "report/ComposeReport.h"
#include "report/ReportFormula.h"
#include "report/ReportRatios.h"
#include "report/ReportSheet.h"

// The composer's working state and its blocks, one file per group of blocks:
// the page frame (ReportFrame.cpp), the input blocks 1-6
// (ReportInputBlocks.cpp), the loads and stability data (ReportLoadBlocks.cpp)
// the checks (ReportCheckBlocks.cpp) and the summary of the results
// (ReportSummaryBlock.cpp).
namespace report {

class Composer {
public:
    explicit Composer(const ReportSources& sources) : s_(sources) {}

    ComposedReport run();

    // The page frame into a sheet (both files begin with it).
    void writePageFrame(ReportSheet& sheet);

private:
    // Blocks of the body, in order.
    void writeSectionAndData();
    void writeSectionProperties();
    void writeMaterial();
    void writeRoofData();
    void writeStaticScheme();
    void writeSheetingRestraint();
    void writeLoads();
    void writeLoadCase(int u);
    void writeSupportData(int u);
    void writeStabilityData(int u);
    void writeSupportFactors(int u);
    void writeResultsTitle();
    void writeChecks();
    // skippedAbove: galley passed since the last drawn line by support
    // positions without a check (mm).
    void writeCheck(int u, Real skippedAbove);
    void writeStressCheck(int u, bool restrainedFlange);
    // The stress formula of a flange: symbols, numbers, the ratio, and
    // whether the numbers need a line of their own.
    struct StressFormula {
        FormulaLine symbols;
        FormulaLine numbers;
        FlangeStress result;
        bool wrapped = false;
    };
    StressFormula stressFormula(int u, bool restrainedFlange) const;
    void writeSupportCombination(int u);
    void writeInteractionCheck(int u);
    void writeFreeFlangeBuckling(int u);
    // The summary after the checks (ReportSummaryBlock.cpp).
    void writeResultsSummary();

    // A text of the language tables.
    const std::string& title(int line) const;
    const std::string& text(int line) const;
    const std::string& added(int line) const;
    // The program folder joined with a file name ("/" on this system); a
    // picture path the engine cannot use is remembered to be told.
    std::string programFile(std::string_view name) const;
    std::string picturePath(std::string_view name);

    RatioSection ratioSection() const;
    bool supportShown(int u) const;

    const ReportSources& s_;
    ReportSheet body_;
    Real y_ = 0;  // ReportY
    std::vector<std::string> unusable_;
    std::optional<std::string> logoProblem_;
};

}  // namespace report

/*
 * Builds a fixed report input for report tests. It reads the shipped configuration files from
 * ORDU_DATA_DIR, overrides the scheme, load cases, steel, headers and loads, runs the real section
 * step, and then fills the design and support results with constant values. ReportExample bundles
 * what BuildReport needs, and body() composes the report afresh on every call, so tests may change
 * fields between calls.
 */
#pragma once

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "checks/DesignResults.h"
#include "input/DesignInput.h"
#include "input/ReportTexts.h"
#include "input/SettingsFiles.h"
#include "report/ComposeReport.h"
#include "section/SectionStep.h"
#include "testing/RecordingUserInterface.h"

// The shipped example design (a lipped channel), its gross section from the
// real section step, and results filled by hand: load case 1 under gravity,
// load case 2 under axial compression and suction, supports through the
// flange with both supports of each case checked.
struct ReportExample {
    DesignInput input;
    SectionModel section;
    DesignResults results;
    SupportCheckResults supports{};
    ReportTextTables texts;
    std::filesystem::path folder = "/opt/ordu";
    // A fixed clock keeps the report's time stamp the same on every run.
    report::ReportClock clock{2026, 3, 7, 9, 5};

    report::ReportSources sources() const { return {input, section, results, supports, texts, folder, clock}; }
    std::vector<std::string> body() const { return report::BuildReport(sources()).pageDescription; }
};

// Span checks use position "s" and support checks "0" or "e". Only positions starting with 'e'
// name support 2 as governing; the remaining values are constants.
inline void FillCheck(CheckResult& c, const char* position, Real mx, Real area) {
    c.Position = position;
    c.GoverningSupport = position[0] == 'e' ? " 2" : "";
    c.MxCorr = mx;
    c.MxEd = mx;
    c.AeffN = area;
    c.WeffTop = 35000;
    c.WeffBottom = 32000;
    c.KRSpan = 0.52f;
    c.KRSupport = 0.71f;
    c.MfzTorsion = 0.012f;
    c.MzFlange1 = 0;
    c.Bmod = 35;
    c.SpringK = 0.1234f;
    c.SpringR = 12.5f;
    c.Lfz = 3100;
    c.LambdaBarX = 0.85f, c.PhiX = 0.95f, c.ChiX = 0.7f;
    c.LambdaBarLT = 1.1f, c.PhiLT = 1.2f, c.ChiLT = 0.55f;
    c.ChiFz = 0.6f;
}

inline ReportExample MakeReportExample(int language = LanguagePolish, int scheme = SchemeThreeSpanEnd,
                                       int loadCases = 2) {
    ReportExample e;
    RecordingUserInterface ui;
    const std::filesystem::path data(ORDU_DATA_DIR);
    // The interface is local and discarded, so messages raised while reading the files are not
    // checked here.
    ReadKmCfg(data / "Km.cfg", e.input, ui);
    ReadT2Cfg(data / "T2.cfg", e.input);
    e.input.staticScheme = static_cast<std::int16_t>(scheme);
    e.input.loadCaseCount = static_cast<std::int16_t>(loadCases);
    e.input.supportType = 0;
    e.input.checkSupport = true;
    // The slope is divided by 100 before the arctangent: a slope of 10 gives atan(0.1), about
    // 0.0997 radians.
    e.input.roofAngle = std::atan(e.input.roofSlope / 100);
    e.input.fyb = 350;
    e.input.fu = 420;
    e.input.steelName = "S350GD";
    e.input.header1 = "Hala magazynowa";
    e.input.header2 = "Płatew dachowa P1";
    // Entries 1 and 2 carry gravity only; from entry 3 on, suction of 0.8 and an axial force of
    // -20 are added. Odd supports are named "A n" with no moment, and even ones "B n" with a
    // moment of -5.4, where n is (u + 1) / 2.
    for (int u = 1; u <= 6; ++u) {
        e.input.gravityLoad[u] = 1.5f;
        e.input.suctionLoad[u] = u > 2 ? 0.8f : 0;
        e.input.axialForce[u] = u > 2 ? -20 : 0;
        auto& s = e.input.supports[u];
        s.SupportSymbol = std::string(u % 2 ? "A" : "B") + " " + std::to_string((u + 1) / 2);
        s.SupportWidth = 80;
        s.SupportMoment = u % 2 ? 0 : -5.4f;
        s.SupportReaction = u % 2 ? 3.6f : 9.9f;
        s.EndDistance = 50;
    }
    (void)RunSectionStep(e.input, ui, e.section);
    LoadReportTexts(e.texts, language, data, ui);

    const Real area = e.section.properties.area;
    BeginRun(e.results, loadCases, area, e.section.properties.Ix);
    e.results.Lambda1 = 76.95f;
    e.results.CDA = 2600, e.results.CDC = 5400, e.results.CD = 1755.5f, e.results.CDCFactor = 2;
    e.results.FlangeCoeff1 = 0.0703f, e.results.FlangeCoeff2 = -0.125f;
    // Odd slots are span checks and even slots support checks, so two load cases fill slots 1 to
    // 4, with support checks in slots 2 and 4.
    for (int u = 1; u <= 2 * loadCases; ++u) {
        const bool span = u % 2 == 1;
        const char* position = span ? "s" : scheme == SchemeSimple ? "0" : "e";
        FillCheck(e.results.Check[u], position, span ? -6.9e6f : 8.6e6f, area);
        auto& a = e.results.Scheme[u];
        a.MomentStart = 0, a.MomentSpan = -4.32f, a.MomentEnd = 5.4f;
        a.EquivalentMomentFactor = 0.55f, a.SecondMomentFactor = 1;
        auto& w = e.supports[u];
        w.SupportChecked = true;
        w.WebCategory = span ? 1 : 2;
        w.KFactor = 1.535f, w.K1 = 0.823f, w.K2 = 0.925f, w.K3 = 1, w.K4 = 0.882f, w.K5 = 0.97f;
        w.WebCripplingResistance = 18.5f;
    }
    // Slots from 3 on belong to load cases after the first. They get the axial-buckling data, and
    // their effective area is cut to 0.82 of the gross area to match the compression given in the
    // input.
    for (int u = 3; u <= 2 * loadCases; ++u) {
        auto& c = e.results.Check[u];
        c.AeffN = 0.82f * area;
        c.LfzAxial = 2500;
        c.LambdaBarAxial = 0.9f, c.PhiAxial = 1.0f, c.ChiAxial = 0.66f;
        c.Kyy = 1.1f, c.KFlange = 1.05f;
    }
    return e;
}

#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Real.h"
#include "section/FreeFlange.h"
#include "section/PlaneElements.h"
#include "section/SectionOutline.h"
#include "section/SectionProperties.h"

struct DesignInput;
class UserInterface;

// The section step: everything computed on the gross section when the input
// is accepted, in one call, and what the section window shows of it. No
// window and no file here: the trace texts are collected on request and
// written by WriteSectionTraceFiles; the shell saves the drawing.

enum class SectionStepStatus {
    NotRun,
    Completed,
    UnknownShape,         // the shape code is none of 6, 7, 8, 10
    UndefinedFlangeWall,  // "Nieokreslona scianka typu 2"
    WrongOrientation,     // shape 10 with Iy > Ix (the window is not shown)
};

// The gross-section model that the checks read; held for the whole run and
// replaced by every section step.
struct SectionModel {
    SectionStepStatus status = SectionStepStatus::NotRun;
    ShapeCode shapeCode{};   // 0 before the first step
    SectionOutline outline;  // centroidal after the step
    SectionProperties properties;
    FreeFlangeValues freeFlange;
    PlaneElementTable planeElements;
    StiffenerGroups stiffeners;
    NotionalWidths notionalWidths;
    Real sheetShearStiffness = 0;     // S, kN
    Real requiredShearStiffness = 0;  // S_req, kN

    bool isComplete() const { return status == SectionStepStatus::Completed; }
};

// The diagnostic texts of one section step, one member per trace file, lines
// separated by '\n' (UTF-8).
struct SectionTrace {
    std::string geom1;    // "Geom1.cip": the outline before the shift
    std::string geom2;    // "Geom2.cip": the outline in centroidal axes
    std::string sztypas;  // "Sztypas.cip" (program folder): the free-flange walks
    std::string geomDod;  // "Geom_dod.kmi": the plane-element table
    std::string rxry;     // "Rxry.cip": the second-moment walk
    std::string usztyw;   // "Usztyw.kmi": the stiffener groups
    std::string szeroko;  // "Szeroko.kmi": the notional widths
};

// Shear stiffness of the sheeting S, kN:
// t_bl^1.5 · fastenerFactor · (50 + 10·∛b_roof) · a / h_w (lengths in mm).
Real SheetShearStiffness(const DesignInput& input);

// Shear stiffness the purlin needs from the sheeting S_req, kN:
// (E·Iw·π²/L² + G·IT + E·Iz·π²·h²/(4·L²))·70/h², E = 210000, G = 81000 N/mm²,
// Iz being Iy (∫x² dA) of the properties, L = elementLength, h = dimH.
Real RequiredShearStiffness(const DesignInput& input, const SectionProperties& props);

// Runs the whole step on `model` (reset first): outline; area, centroid,
// shift and outer box; free flange; plane elements with their warnings;
// second moments; the orientation check of shape 10; principal angle; shear
// centre and warping; radii of gyration; the drawing box; stiffener groups and
// notional widths; fya and the lip check; S and S_req. Warnings go to ui and
// the step goes on; a stop leaves the values computed so far (model.status
// names it) and is returned, not told. When trace is given it receives the
// texts of the trace files.
Step RunSectionStep(const DesignInput& input, UserInterface& ui, SectionModel& model, SectionTrace* trace = nullptr);

// One line of the section window: label, formatted value and unit, exactly as
// the window and the batch runner print them.
struct SectionWindowRow {
    std::string control;  // the window's label name, e.g. "lblA"
    std::string label;
    std::string value;
    std::string unit;

    // The label, the value and the unit; a blank separates a label that does
    // not end in one from its value ("Pole przekroju A = 5.43 cm2").
    std::string text() const {
        if (value.empty()) return label + unit;
        const bool glued = !label.empty() && label.back() == ' ';
        return label + (glued ? "" : " ") + value + unit;
    }
};

// The rows in the order of the window; the last two are S and S_req. The
// window passes the decimal separator of the user's locale; the batch runner
// and the files keep the full stop. A value the formulas could not give (an
// infinite S for a zero rib height) is shown as "---".
std::vector<SectionWindowRow> SectionWindowRows(const SectionModel& model, char decimalSeparator = '.');

inline constexpr const char* kSheetingTooSoft = "Za mała sztywnośc tarczy!";

// The confirmation of the section window. Writes "Opis.cip" and "Geom.cip"
// into workingFolder (diagnostic; a failure to write them does not matter
// to the design and is only returned in writeErrors). Refuses with
// kSheetingTooSoft (error icon, caption "UWAGA") when S_req ≥ S, when S or
// S_req is not a finite number, or when the step did not complete (a stop);
// otherwise done: the shell then saves the drawing as "Kmrysrob.bmp" and
// enables the Compute command.
Step ConfirmSection(const SectionModel& model, const std::filesystem::path& workingFolder,
                    std::vector<std::string>* writeErrors = nullptr);

// The refusal of the confirmation alone, writing nothing: kSheetingTooSoft
// unless the step completed and S_req < S.
Step CheckSheetingStiffness(const SectionModel& model);

// Writes the seven trace files of the step: "Sztypas.cip" into programFolder,
// the others into workingFolder (code page 1250, CR LF). Returns the errors
// of the files that could not be written (empty when all were written).
std::vector<std::string> WriteSectionTraceFiles(const SectionTrace& trace, const std::filesystem::path& workingFolder,
                                                const std::filesystem::path& programFolder);

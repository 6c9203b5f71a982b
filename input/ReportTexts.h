#pragma once

#include <filesystem>
#include <string>

#include "input/UserInterface.h"
#include "platform/OneBased.h"

// The report's fixed texts in the chosen language, read from a language file
// in the working folder: "Kmpl.txt" (Polish, code 0), "Kmgb.txt" (English, 2),
// "Kmfr.txt" (French, 3), "Kmge.txt" (German, 4). The file is code page 1250;
// its lines 1..7 are the TitleTexts, lines 8..93 the ReportTexts, lines 94..106
// the AddedTexts, each line taken whole (blanks and commas included); further
// lines are ignored.
struct ReportTextTables {
    static constexpr int kTitleLines = 7;
    static constexpr int kReportLines = 86;
    static constexpr int kFileLines = kTitleLines + kReportLines;
    static constexpr int kNoLanguage = -1;
    // Lines after the 93 that every language file holds (AddedText): a file
    // without them (one kept from an older version) leaves the Polish words
    // that the report printed before they were added.
    static constexpr int kAddedLines = 13;

    OneBased<std::string, kTitleLines> titleTexts;                        // TitleTexts, headings of the report's blocks
    OneBased<std::string, kReportLines> reportTexts;                      // ReportTexts, labels and phrases
    OneBased<std::string, kAddedLines> addedTexts = DefaultAddedTexts();  // AddedText, lines 94 on
    // The language whose file filled the tables; kNoLanguage before the first
    // successful load.
    int loadedLanguage = kNoLanguage;

    // Line `line` of ReportTexts; empty for a number outside 1..kReportLines.
    std::string reportLine(int line) const {
        return line >= 1 && line <= kReportLines ? reportTexts[line] : std::string();
    }

    // The Polish words of the added lines.
    static OneBased<std::string, kAddedLines> DefaultAddedTexts();
};

// The lines of TitleTexts, named after what they say (the English file's
// wording in the comments).
namespace TitleText {
inline constexpr int GrossSectionProperties = 1;  // "Gross cross-section properties"
inline constexpr int MaterialSteel = 2;           // "Material:  steel " (the steel name follows)
inline constexpr int SchemeAndMemberData = 3;     // "Static scheme and member data"
inline constexpr int Loads = 4;                   // "Loads"
inline constexpr int ChecksResults = 5;           // "Resistance and stability checks:"
inline constexpr int LoadCase = 6;                // "Load case " (the check's number follows)
inline constexpr int RoofAndSheeting = 7;         // "Roof and trapezoidal sheeting"
}  // namespace TitleText

// The lines of ReportTexts the program prints, named after what they say.
// Pairs that follow each other are chosen by adding 0 or 1 to the first
// (EdgePurlin + position); the scheme names run 1..4 from
// SimplySupportedBeam. Lines not named here are empty in the shipped files.
namespace ReportText {
inline constexpr int RollFormed = 1;                      // "Roll-formed section (k = 7)"
inline constexpr int OtherwiseFormed = 2;                 // "Section formed by another method (k = 5)"
inline constexpr int CrossSectionArea = 3;                // "Cross-section area:  "
inline constexpr int SecondMomentOfArea = 4;              // "Second moment of area:  "
inline constexpr int ProductMomentOfArea = 5;             // "Product moment of area:  "
inline constexpr int WarpingConstant = 6;                 // "Warping constant:  "
inline constexpr int TorsionConstant = 7;                 // "Torsion constant:"
inline constexpr int ShearCentre = 8;                     // "Shear centre:  "
inline constexpr int PrincipalRadiiOfGyration = 10;       // "Principal radii of gyration:  "
inline constexpr int BearingThroughFlange = 12;           // "Bearing on the support through the flange"
inline constexpr int FixedThroughWeb = 13;                // "Fixed to the support through the web (cleat)"
inline constexpr int NoLateralBraces = 14;                // "Purlin without lateral braces"
inline constexpr int LocalBucklingAtFyb = 16;             // "Local buckling: maximum stress equal to fyb ..."
inline constexpr int LocalBucklingBelowFyb = 17;          // "Local buckling: maximum stress below fyb ..."
inline constexpr int InCompression = 18;                  // " (compression)"
inline constexpr int InTension = 19;                      // " (tension)"
inline constexpr int ChangedByUser = 20;                  // "   (values changed by the user)"
inline constexpr int OneLoadCase = 21;                    // " load case)", the singular (not printed)
inline constexpr int FewLoadCases = 22;                   // " load cases)" after 2 to 4
inline constexpr int ManyLoadCases = 23;                  // " load cases)" after 5 and more
inline constexpr int ProgramTitle = 27;                   // "Ordu - cold-formed purlins to EN 1993-1-3, ..."
inline constexpr int Support = 30;                        // "Support"
inline constexpr int ActionsOnSupport = 31;               // "Actions on the support"
inline constexpr int EdgePurlin = 35;                     // "Edge purlin"
inline constexpr int IntermediatePurlin = 36;             // "Intermediate purlin"
inline constexpr int SheetingShearStiffness = 39;         // "Shear stiffness of the sheeting:  S = "
inline constexpr int FreeFlangeOnElasticFoundation = 44;  // "Flange fixed to the sheeting restrained by it, ..."
inline constexpr int SheetingThickness = 45;              // "Thickness of the trapezoidal sheeting:  t = "
inline constexpr int BendingAndSupportReaction = 48;      // "combined bending and support reaction at support "
inline constexpr int BendingMoments = 49;                 // "Bending moments"
inline constexpr int FreeFlangeInCompression = 51;        // "The free flange is in compression"
inline constexpr int MemberBucklingCheck = 52;            // "Buckling check of the member in compression and bending"
inline constexpr int FreeFlangeBucklingCheck = 53;        // "Buckling check of the compressed free flange"
inline constexpr int CorrectedMoments = 55;               // "Corrected moments"
inline constexpr int CheckOf = 63;                        // "Check of " (lower case continues it)
inline constexpr int PressureTowardsRoof = 64;            // "(pressure, towards the roof)"
inline constexpr int SuctionAwayFromRoof = 65;            // "(suction, away from the roof)"
inline constexpr int RoofSlope = 66;                      // "Roof slope:  "
inline constexpr int RestrainedFlangeResistance = 67;     // "the cross-section - flange fixed to the sheeting (10.3a)"
inline constexpr int FreeFlangeResistance = 68;           // "the free flange (10.3b)"
inline constexpr int SimplySupportedBeam = 69;            // "Simply supported beam" (scheme 1)
inline constexpr int TwoSpanBeamSpan = 70;                // "Span of a two-span beam"
inline constexpr int ThreeSpanBeamEndSpan = 71;           // "End span of a three-span beam"
inline constexpr int ThreeSpanBeamMiddleSpan = 72;        // "Middle span of a three-span beam" (scheme 4)
inline constexpr int LateralBracesInSpan = 73;            // "Lateral braces in the span: "
inline constexpr int SheetingSecondMoment = 74;           // "Second moment of area of the sheeting:  Ief = "
inline constexpr int FastenersInEveryRib = 75;            // "Sheeting fixed in every rib, fastener spacing ...:  e = "
inline constexpr int FastenersInEverySecondRib = 76;      // "Sheeting fixed in every second rib, ...:  e = "
inline constexpr int RibHeightAndPurlinSpacing = 78;      // "Rib height of the sheeting / purlin spacing:  "
inline constexpr int LateralStiffnessCoefficient = 79;    // "Lateral stiffness coefficient of the free flange:  B"
inline constexpr int LateralStiffnessCoefficients = 80;   // "Lateral stiffness coefficients of the free flange:  B"
inline constexpr int FreeFlangeWithWebPart = 82;          // "Free flange with its part of the web:  "
inline constexpr int Section = 83;                        // "Section" (capitalised in the checks' headings)
inline constexpr int GravitySubscript = 84;               // "g", the subscript of the gravity load
inline constexpr int BearingWidth = 85;                   // "bearing width  s"
inline constexpr int BearingEndDistance = 86;             // "Distance of the bearing from the purlin end:  c = "
}  // namespace ReportText

// The lines after the 93 of the original tables (line 94 of the file is 1).
// Words the report once wrote as Polish literals in every language, and the
// results summary.
namespace AddedText {
inline constexpr int SummaryTitle = 1;          // "Summary of results"
inline constexpr int CorrectedSubscript = 2;    // "corr", the subscript of the corrected moments
inline constexpr int TableReference = 3;        // "Table ", followed by the table's number ("10.1")
inline constexpr int PageNumber = 4;            // "page 1", the page number text of the header
inline constexpr int SummaryLoadCase = 5;       // "Load case", column of the summary
inline constexpr int SummaryPosition = 6;       // "Position", column of the summary
inline constexpr int SummaryInteraction = 7;    // "interaction", column of the summary
inline constexpr int SummaryFreeFlange = 8;     // "free flange", column of the summary
inline constexpr int SummaryLargest = 9;        // "largest", column of the summary
inline constexpr int PositionSpan = 10;         // "span"
inline constexpr int PositionSupport = 11;      // "support " (the support's symbol follows, "B 1")
inline constexpr int VerdictSatisfied = 12;     // "All resistance and stability checks are satisfied"
inline constexpr int VerdictNotSatisfied = 13;  // "NOT SATISFIED: " (the failing checks follow)
}  // namespace AddedText

// The language whose file serves `reportLanguage`: 2, 3, 4 as they are; the
// reserved code 1 and any unknown code read the Polish texts (0).
int EffectiveReportLanguage(int reportLanguage);

// "Kmpl.txt", "Kmgb.txt", "Kmfr.txt" or "Kmge.txt" for EffectiveReportLanguage.
std::string LanguageFileName(int reportLanguage);

// How the shipped texts (Kmpl.txt, Kmgb.txt) are worded for the places that
// print them, so the composer adds no blanks or symbols of its own beyond
// those its layout names:
// - labels followed on the same line by a value carry their own trailing
//   blanks; those where the layout writes no symbol also carry it with " = "
//   (SheetingShearStiffness "S = ", SheetingThickness "t = ",
//   SheetingSecondMoment "Ief = ", FastenersInEvery(Second)Rib "e = ",
//   BearingEndDistance "c = "); the section-property labels
//   (CrossSectionArea to ShearCentre, PrincipalRadiiOfGyration,
//   FreeFlangeWithWebPart) leave the symbol to the composer;
// - RibHeightAndPurlinSpacing is one label for two values: rib height and
//   purlin spacing are meant to follow as "55.00 / 1500.00 mm";
// - LateralStiffnessCoefficient(s) end with "B" and BearingWidth with "s":
//   the subscript follows;
// - fragments that continue a line start with their own blank (InCompression,
//   InTension, ChangedByUser, FewLoadCases, ManyLoadCases) and the load-case
//   counts close the bracket that the loads heading "  (" opened;
// - CheckOf ends with a blank and is continued by RestrainedFlangeResistance,
//   FreeFlangeResistance or BendingAndSupportReaction (lower case); the last
//   ends with a blank before the support symbol;
// - Section is printed in capitals in the checks' headings: capitalise it as
//   UTF-8 text ("Przekrój" -> "PRZEKRÓJ");
// - TitleText::MaterialSteel ends with a blank (the steel name follows) and
//   TitleText::ChecksResults with ':' (the results window's caption drops its
//   last character).
// Lines the report does not print are left empty (OneLoadCase holds the
// singular form beside the two plurals).

// Loads the texts of `reportLanguage` from the working folder unless that
// language is already loaded (then nothing is read). A missing or unreadable
// file, or one with fewer than 93 lines, leaves the tables as they were and
// tells the user so; when nothing was loaded yet the Polish file is tried in
// its place, so the report is never left without texts while Kmpl.txt is
// there. Returns true when the tables hold the texts of the requested
// language.
bool LoadReportTexts(ReportTextTables& texts, int reportLanguage, const std::filesystem::path& workingFolder,
                     UserInterface& ui);

// Caption of the loader's messages.
inline constexpr const char* kReportTextsCaption = "Ordu: Uwaga!";

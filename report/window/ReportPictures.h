#pragma once

#include <QSize>
#include <filesystem>

#include "input/DesignInput.h"
#include "platform/Real.h"

class QPainter;
class QRect;
class UserInterface;

// The pictures that the report places, drawn in code and saved as
// uncompressed Windows bitmaps (40-byte header, 24 bits a pixel) before the
// results window opens:
//   "OrduSily<u>.bmp" for every span check u = 1, 3, 5 of the load cases: the
//       section with its sheeting, its support and the loads of that case;
//   "Schukr.bmp": the static scheme with its supports, spans and braces;
//   "Kmrob2.bmp": the section shape with the names of its dimensions, as the
//       main window shows it.
// Each picture's pixel size keeps the proportions of its place in the report.

inline constexpr QSize kLoadPictureSize{200, 192};    // 33 x 31.7 mm in the report
inline constexpr QSize kSchemePictureSize{440, 80};   // 55 x 10 mm
inline constexpr QSize kShapePictureSize{168, 240};   // 35 x 50 mm
inline constexpr const char* kShapePictureName = "Kmrob2.bmp";
inline constexpr const char* kSchemePictureName = "Schukr.bmp";
inline constexpr const char* kPicturesCaption = "Ordu: Uwaga!";

// Suction below this magnitude [kN/m] is not drawn.
inline constexpr Real kSignificantSuction = 0.05f;

// The load picture of a load case, 1 to 15: by the shape (6 and 7 share
// theirs), the suction q_ss of the case (uplift when >= 0.05, pressure when
// <= -0.05, none between) and the support (0 through the flange, else through
// the web; shape 8 always through the web):
//   shapes 6, 7: 1 uplift, 2 pressure, 11 none; through the flange 7, 8, 12;
//   shape 8:     3, 4, 13;
//   shape 10:    5, 6, 14; through the flange 9, 10, 15.
// An unknown shape is drawn as shape 6.
int LoadPictureNumber(ShapeCode shapeCode, Real suction, int supportType);

// The scheme picture, 1 to 16: (staticScheme / 100 - 1) * 4 + 1 + bracingCount
// with the scheme taken as 100..400 and the braces as 0..3.
int SchemePictureNumber(int staticScheme, int bracingCount);

// Draw into `area` on a white background. Numbers out of range are drawn as
// picture 1.
void DrawLoadPicture(QPainter& painter, const QRect& area, int number);
void DrawSchemePicture(QPainter& painter, const QRect& area, int number);
// The shape (6, 7, 8, 10) with its dimension names; `allRadiiEqual` names one
// radius r, otherwise r1, r2, ... at the bends that have their own radius.
void DrawShapePicture(QPainter& painter, const QRect& area, ShapeCode shapeCode, bool allRadiiEqual);

// Saves one picture as an uncompressed bitmap. False when it could not be written.
bool SaveLoadPicture(const std::filesystem::path& file, int number);
bool SaveSchemePicture(const std::filesystem::path& file, int number);
bool SaveShapePicture(const std::filesystem::path& file, ShapeCode shapeCode, bool allRadiiEqual);

// What the Compute command calls after the last check, before the results
// window opens: "Kmrob2.bmp" into the working folder, "OrduSily<u>.bmp" for
// u = 1 .. 2 * loadCaseCount - 1 (odd) and "Schukr.bmp" into the program
// folder. Load pictures of earlier runs with more load cases are left alone.
// A picture that cannot be written is told (warning icon, kPicturesCaption,
// naming the file) and the others are still written; returns false then.
bool SaveReportPictures(const DesignInput& input, const std::filesystem::path& programFolder,
                        const std::filesystem::path& workingFolder, UserInterface& ui);

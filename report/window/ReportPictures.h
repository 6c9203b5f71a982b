#pragma once

#include <QSize>
#include <filesystem>
#include <string_view>

#include "checks/SchemePictures.h"
#include "input/LoadPictures.h"
#include "input/ShapeSketch.h"

class UserInterface;
struct DesignInput;

// The pictures that the report places, described by their subsystems and
// drawn by the picture painter, saved as uncompressed Windows bitmaps
// (40-byte header, 24 bits a pixel) before the results window opens:
//   "OrduSily<u>.bmp" for every span check u = 1, 3, 5 of the load cases: the
//       section with its sheeting, its support and the loads of that case
//       (LoadCasePicture);
//   "Schukr.bmp": the static scheme with its supports, spans and braces
//       (SchemePicture);
//   "Kmrob2.bmp": the section sketch with the names of its dimensions, as the
//       main window shows it (ShapeSketch).
// Each picture's pixel size keeps the proportions of its place in the report.

inline constexpr QSize kLoadPictureSize{200, 192};   // 33 x 31.7 mm in the report
inline constexpr QSize kSchemePictureSize{440, 80};  // 55 x 10 mm
inline constexpr QSize kShapePictureSize{168, 240};  // 35 x 50 mm
inline constexpr const char* kShapePictureName = "Kmrob2.bmp";
inline constexpr const char* kSchemePictureName = "Schukr.bmp";
inline constexpr const char* kPicturesCaption = "Ordu: Uwaga!";

// Saves one picture as an uncompressed bitmap of its size. False when it
// could not be written.
bool SaveReportPicture(const std::filesystem::path& file, const Picture& picture, QSize size);

// What the Compute command calls after the last check, before the results
// window opens: "Kmrob2.bmp" into the working folder, "OrduSily<u>.bmp" for
// u = 1 .. 2 * loadCaseCount - 1 (odd) and "Schukr.bmp" into the program
// folder. Load pictures of earlier runs with more load cases are left alone.
// A picture that cannot be written is told (warning icon, kPicturesCaption,
// naming the file) and the others are still written; returns false then.
bool SaveReportPictures(const DesignInput& input, const std::filesystem::path& programFolder,
                        const std::filesystem::path& workingFolder, UserInterface& ui,
                        std::string_view gravitySubscript = "gr");

#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <filesystem>

#include "section/SectionPicture.h"

class QPainter;
class UserInterface;
struct SectionModel;

// The section drawing (section/SectionPicture.h) on screen and as the
// report's bitmap, drawn by the picture painter onto any paint device, so the
// same picture serves the window, the bitmap of the report and tests.

inline constexpr const char* kSectionBitmapName = "Kmrysrob.bmp";

// Draws the model onto the painter's device, filling width × height pixels
// from its origin (white background). Draws nothing but the background when
// the model holds no outline.
void DrawSection(QPainter& painter, QSize size, const SectionModel& model);

// The drawing as an image of the given size.
QImage RenderSectionImage(const SectionModel& model, QSize size = {kSectionPictureSize, kSectionPictureSize});

// Saves the drawing as an uncompressed Windows bitmap (BITMAPINFOHEADER of
// 40 bytes, 24 bits a pixel) at `path`, normally kSectionBitmapName in the
// working folder. Returns false when the file could not be written.
bool SaveSectionBitmap(const SectionModel& model, const QString& path,
                       QSize size = {kSectionPictureSize, kSectionPictureSize});

// The confirmation of the section window as the shells run it:
// ConfirmSection (trace files, the shear-stiffness rule), then, when
// confirmed, the drawing saved as kSectionBitmapName in workingFolder. A
// bitmap that cannot be written is told to the user (error icon, caption
// "UWAGA"), since the report would lack the section picture; the
// confirmation stands. A refusal is returned, not told.
Step ConfirmAndSaveSection(const SectionModel& model, UserInterface& ui, const std::filesystem::path& workingFolder,
                           QSize size = {kSectionPictureSize, kSectionPictureSize});

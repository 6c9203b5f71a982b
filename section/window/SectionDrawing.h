#pragma once

#include <QRectF>
#include <QSize>
#include <QString>
#include <filesystem>
#include <vector>

#include "section/SectionProperties.h"

class QFont;
class QImage;
class QPaintDevice;
class QPainter;
class UserInterface;
struct SectionModel;

// The drawing of the section in the section window and in the report: the
// mid-line outline to scale, centroidal axes, the principal axes of shape 10,
// the shear centre "SSP" and a scale bar. It draws onto any paint device, so
// the same picture serves the window, the bitmap of the report and tests.

// The picture box of the window is 2500 × 2500 twips: 167 pixels at 96 dpi.
inline constexpr int kSectionPictureSize = 167;
inline constexpr const char* kSectionBitmapName = "Kmrysrob.bmp";

// The user frame of the picture in mm, y pointing upwards: the left edge is
// at x = xLeft, the top edge at y = yTop.
struct SectionDrawingFrame {
    double xLeft = 0, xRight = 1;
    double yTop = 1, yBottom = 0;
};

// The frame for a drawing box in a picture width × height (any unit, only
// their ratio counts): the governing direction gets 15 % of its extent as a
// margin on either side, the other one the same scale, so 1 mm is as long
// across as up.
SectionDrawingFrame SectionFrameFor(const SectionBox& drawingBox, double width, double height);

// Length of the scale bar, mm: 1000 when the height of the drawing box is
// above 1000 mm, 100 when above 100 mm, else 50.
int ScaleBarLength(double boxHeight);

// The font of the picture's texts: the application font at a pixel size of
// 1/16 of the picture height (at least 8).
QFont SectionDrawingFont(QSize size);

// A text of the picture and the rectangle it takes, in pixels.
struct SectionLabel {
    QString text;
    QRectF box;
};

// The axis names ("y", "z"; "y'", "z'" of shape 10) and the shear-centre
// label "SSP", each beside its axis end or the shear-centre circle, inside
// the picture and clear of the outline and of each other wherever the
// picture leaves room (else at the first place tried, moved inside the
// picture). Empty when the model holds no outline.
std::vector<SectionLabel> SectionLabels(const SectionModel& model, QSize size, const QFont& font);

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
Step ConfirmAndSaveSection(const SectionModel& model, UserInterface& ui,
                                          const std::filesystem::path& workingFolder,
                                          QSize size = {kSectionPictureSize, kSectionPictureSize});

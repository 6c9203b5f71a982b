#pragma once

#include <string>
#include <vector>

#include "platform/Picture.h"
#include "section/SectionProperties.h"

struct SectionModel;

// The drawing of the section in the section window and in the report
// ("Kmrysrob.bmp"): the mid-line outline to scale, centroidal axes, the
// principal axes of shape 10, the shear centre "SSP" and a scale bar,
// described in the pixels of a picture of the given size.

// The picture box of the window is 2500 × 2500 twips: 167 pixels at 96 dpi.
inline constexpr int kSectionPictureSize = 167;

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

// The font of the picture's texts: the device's font at 1/16 of the picture
// height (at least 8 pixels).
picture::Font SectionDrawingFont(picture::Size size);

// A text of the picture and the rectangle it takes, in pixels.
struct SectionLabel {
    std::string text;
    picture::Rect box;
};

// The axis names ("y", "z"; "y'", "z'" of shape 10) and the shear-centre
// label "SSP", each beside its axis end or the shear-centre circle, inside
// the picture and clear of the outline and of each other wherever the
// picture leaves room (else at the first place tried, moved inside the
// picture). Empty when the model holds no outline. `measure` tells the size
// of a text in `font` as the painter draws it.
std::vector<SectionLabel> SectionLabels(const SectionModel& model, picture::Size size, const picture::Font& font,
                                        const TextMeasure& measure);

// The drawing in a picture of `size` pixels (white background, not
// antialiased). Only the background when the model holds no outline.
Picture SectionDrawing(const SectionModel& model, picture::Size size, const TextMeasure& measure);

#include "checks/DialogPictures.h"

#include <string>

using namespace picture;

namespace {

const Colour kLineColour{0, 0, 128};
const Colour kMomentColour{200, 0, 0};
const Colour kMomentFill{255, 210, 210};
const Colour kDimensionColour{0, 100, 100};
const Colour kReactionColour{200, 0, 0};
// The device's font at the size the dialogs' labels have (9 points on a
// 96 dpi screen).
const Font kLabelFont{"", 12};

// Moments over the supports and the free span moment, in units of q·L², with
// sagging positive: the span moment of the dialog's scheme is the largest
// value of M(ξ) = Ms(1 − ξ) + Me·ξ + 4·M0·ξ(1 − ξ).
struct DiagramMoments {
    double start, end;
    bool continuousStart, continuousEnd;
};

DiagramMoments MomentsOfPicture(int pictureNumber) {
    if (pictureNumber == 2) return {0.0, -0.125, false, true};
    if (pictureNumber == 3) return {-0.1, -0.1, true, true};
    return {0.0, 0.0, false, false};
}

// A label in the dialogs' font: its baseline at `at`, lowered by `drop`
// times the font's ascent (1 hangs the letters from `at`).
void AddName(Picture& p, Point at, const char* text, const char* index, Colour colour, double drop = 0) {
    Text t;
    t.text = text;
    t.subscript = index;
    t.at = at;
    t.ascentDrop = drop;
    t.font = kLabelFont;
    t.colour = colour;
    p.add(t);
}

void AddPinnedSupport(Picture& p, Point top, double size) {
    const Pen pen{kLineColour, 1};
    p.add(Polygon{{top, top + Point{-size / 2, size}, top + Point{size / 2, size}}, pen, kWhite});
    p.add(Line{top + Point{-size * 0.8, size}, top + Point{size * 0.8, size}, pen});
}

}  // namespace

Picture MomentDiagram(int pictureNumber, Size size) {
    Picture p;
    p.frame = size;
    const DiagramMoments m = MomentsOfPicture(pictureNumber);
    const double overhang = size.width * 0.08;
    const double x0 = overhang + 6;
    const double x1 = size.width - 1 - overhang - 6;
    const double beamY = size.height * 0.45;
    // 0.125 q·L² spans a third of the picture's height.
    const double scale = size.height * 0.32 / 0.125;
    const auto momentAt = [&](double xi) { return m.start * (1 - xi) + m.end * xi + 4 * 0.125 * xi * (1 - xi); };

    Path line{{{PathStep::Kind::Move, {x0, beamY}, {}}}, Pen{kMomentColour, 1.5}, kMomentFill};
    constexpr int kSteps = 60;
    double spanXi = 0, spanMoment = -1;
    for (int i = 0; i <= kSteps; ++i) {
        const double xi = double(i) / kSteps;
        const double moment = momentAt(xi);
        if (moment > spanMoment) spanMoment = moment, spanXi = xi;
        line.steps.push_back({PathStep::Kind::Line, {x0 + xi * (x1 - x0), beamY + moment * scale}, {}});
    }
    line.steps.push_back({PathStep::Kind::Line, {x1, beamY}, {}});
    line.steps.push_back({PathStep::Kind::Close, {}, {}});
    p.add(line);

    p.add(Line{{x0, beamY}, {x1, beamY}, Pen{kLineColour, 2}});
    // A continuation of the beam beyond a support, dashed.
    const Pen dashed{kLineColour, 2, Stroke::Dash};
    if (m.continuousStart) p.add(Line{{x0, beamY}, {x0 - overhang, beamY}, dashed});
    if (m.continuousEnd) p.add(Line{{x1, beamY}, {x1 + overhang, beamY}, dashed});
    const double support = size.height * 0.1;
    AddPinnedSupport(p, {x0, beamY}, support);
    AddPinnedSupport(p, {x1, beamY}, support);

    // The support moments are named inside their hogging peaks, which reach
    // up towards the picture's edge.
    const double spanX = x0 + spanXi * (x1 - x0);
    AddName(p, {spanX - 10, beamY + spanMoment * scale + 2}, "M", "ys", kMomentColour, 1);
    if (m.start != 0) AddName(p, {x0 + 7, beamY + m.start * scale + 2}, "M", "y1", kMomentColour, 1);
    if (m.end != 0) AddName(p, {x1 - 36, beamY + m.end * scale + 2}, "M", "y2", kMomentColour, 1);
    return p;
}

Picture BearingDrawing(Size size) {
    Picture p;
    p.frame = size;
    const double w = size.width, h = size.height;
    const double left = w * 0.14;      // member end
    const double right = w - 1 - 4.0;  // the purlin runs on
    const double top = h * 0.22;       // upper flange
    const double bottom = h * 0.58;    // lower flange
    const double lip = (bottom - top) * 0.12;
    const double c = w * 0.22, s = w * 0.36;
    const double supportLeft = left + c, supportRight = supportLeft + s;

    // The support under the lower flange, hatched.
    const Rect block{supportLeft, bottom + 2, s, h * 0.16};
    p.add(Rectangle{block, Pen{kBlack, 1}, Colour{230, 230, 230}});
    p.beginPart().clip = block;
    for (double x = block.left - block.height; x < block.right(); x += 7)
        p.add(Line{{x, block.bottom()}, {x + block.height, block.top}, Pen{kBlack, 1}});
    p.beginPart();

    // The purlin: web face with the flanges and lips as lines.
    p.add(Rectangle{{left, top, right + 10 - left, bottom - top}, Pen{kLineColour, 2}, Colour{225, 235, 250}});
    const Pen dashed{kLineColour, 1, Stroke::Dash};
    p.add(Line{{left, top + lip}, {right + 10, top + lip}, dashed});
    p.add(Line{{left, bottom - lip}, {right + 10, bottom - lip}, dashed});

    // The reaction, pushing up into the flange over the support.
    const double fx = (supportLeft + supportRight) / 2;
    const double arrowTail = h - 1 - 4.0;
    AddArrow(p, {fx, arrowTail}, {fx, block.bottom() + 2}, Pen{kReactionColour, 2}, 10, 0.5);
    AddName(p, {fx + 8, arrowTail - 2}, "F", "Ed", kReactionColour);

    // Dimensions: c and s above the purlin, h_w at the member end.
    const double dimY = h * 0.1;
    AddTickDimension(p, {left, dimY}, {supportLeft, dimY}, kDimensionColour);
    AddTickDimension(p, {supportLeft, dimY}, {supportRight, dimY}, kDimensionColour);
    const Pen dotted{kDimensionColour, 1, Stroke::Dot};
    p.add(Line{{left, dimY}, {left, top}, dotted});
    p.add(Line{{supportLeft, dimY}, {supportLeft, block.top}, dotted});
    p.add(Line{{supportRight, dimY}, {supportRight, block.top}, dotted});
    AddName(p, {(left + supportLeft) / 2 - 3, dimY - 3}, "c", "", kDimensionColour);
    AddName(p, {(supportLeft + supportRight) / 2 - 3, dimY - 3}, "s", "", kDimensionColour);
    const double dimX = w * 0.07;
    AddTickDimension(p, {dimX, top}, {dimX, bottom}, kDimensionColour);
    AddName(p, {1.0, (top + bottom) / 2 + 14}, "h", "w", kDimensionColour, 0.5);
    return p;
}

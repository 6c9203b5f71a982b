/*
 * Chooses the sketch outline for a shape code and lists the corners of its wall mid-line, from the
 * upper lip's free edge round to the lower one's, from the sizes in ShapeLineSizes.
 */
#include "input/ShapeLine.h"

#include "input/DesignInput.h"

SketchShape SketchShapeOf(ShapeCode shapeCode) {
    switch (shapeCode) {
    case ShapeCode::DoubleLipChannel: return SketchShape::ReturnLipChannel;
    case ShapeCode::Sigma: return SketchShape::Sigma;
    case ShapeCode::LippedZ: return SketchShape::LippedZed;
    // Every code other than these three falls to the lipped channel.
    default: return SketchShape::LippedChannel;
    }
}

std::vector<picture::Point> ShapeLine(SketchShape shape, const ShapeLineSizes& s) {
    // Since y grows downwards, bottom lies below top, and top + lip is where the upper lip ends on
    // its way down.
    const double top = s.top, bottom = s.top + s.height;
    const double web = s.web, tip = s.web + s.flange;
    switch (shape) {
    case SketchShape::ReturnLipChannel:
        return {{tip - s.returnLip, top + s.lip},
                {tip, top + s.lip},
                {tip, top},
                {web, top},
                {web, bottom},
                {tip, bottom},
                {tip, bottom - s.lip},
                {tip - s.returnLip, bottom - s.lip}};
    case SketchShape::Sigma: {
        // The stiffener's corners shift by stiffener both across and along the web, which gives
        // its 45° bends.
        const double inner = web + s.stiffener;
        const double upper = top + s.straightWeb, lower = bottom - s.straightWeb;
        return {{tip, top + s.lip},           {tip, top},   {web, top},    {web, upper},  {inner, upper + s.stiffener},
                {inner, lower - s.stiffener}, {web, lower}, {web, bottom}, {tip, bottom}, {tip, bottom - s.lip}};
    }
    case SketchShape::LippedZed: {
        const double left = web - s.flange, right = web + s.lowerFlange;
        return {{left - s.lean, top + s.lip},    {left, top}, {web, top}, {web, bottom}, {right, bottom},
                {right + s.lean, bottom - s.lip}};
    }
    // The lipped channel and any value outside the enum share the return after the switch.
    case SketchShape::LippedChannel: break;
    }
    return {{tip, top + s.lip}, {tip, top}, {web, top}, {web, bottom}, {tip, bottom}, {tip, bottom - s.lip}};
}

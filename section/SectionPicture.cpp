/*
 * Draws a thin-walled cross-section to scale from the model's outline walls, drawing box and
 * properties, and places its text labels so they keep clear of the drawing. SectionDrawing and
 * SectionLabels each build the same frame with SectionFrameFor and the same PictureMap from the
 * drawing box and picture size, so the labels line up with what is drawn. SectionDrawing adds the
 * scale bar, the axes, the outline in two pens and the shear-centre circle, then takes the label
 * rectangles from SectionLabels. SectionLabels places "SSP" first and the axis names after it.
 * Each label avoids the outline segments, the scale bar and the labels placed before it.
 */
#include "section/SectionPicture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "input/ShapeLine.h"
#include "section/SectionStep.h"

using namespace picture;

namespace {

const Colour kAxisColour{0, 128, 128};
const Colour kOutlineUnder{192, 192, 192};
const Colour kOutlineOver{0, 0, 128};
const Colour kShearCentreColour{255, 0, 0};

// Arcs are drawn with fewer chords than they are integrated with: one per
// 0.4488 rad (about 25.7°), plus one.
int DrawingChordCount(double phi) { return static_cast<int>(std::fabs(phi) / 0.4488) + 1; }

// Maps millimetres of the section to pixels of the picture.
class PictureMap {
public:
    PictureMap(const SectionDrawingFrame& f, Size size) : f_(f), size_(size) {}
    // Linear map: x runs from xLeft to xRight across 0 to width, and y runs from yTop to yBottom
    // down 0 to height, so mm pointing up become pixels pointing down. With xLeft −26, xRight 104
    // and width 100, x = 0 maps to pixel 20.
    Point operator()(double x, double y) const {
        return {(x - f_.xLeft) / (f_.xRight - f_.xLeft) * size_.width,
                (y - f_.yTop) / (f_.yBottom - f_.yTop) * size_.height};
    }
    // Only the horizontal scale is used. SectionFrameFor makes the mm span per pixel the same in
    // both directions, so this value also holds vertically.
    double pixelsPerMm() const { return size_.width / (f_.xRight - f_.xLeft); }

private:
    SectionDrawingFrame f_;
    Size size_;
};

// The outline as polylines in mm: one per straight wall, one per arc (from
// the end of the wall before it).
std::vector<std::vector<Point>> OutlinePaths(const SectionOutline& outline) {
    std::vector<std::vector<Point>> paths;
    Point current;
    for (int w = 1; w <= outline.wallCount; ++w) {
        const OutlineWall& wall = outline.walls[w];
        if (!wall.isArc()) {
            paths.push_back({{wall.x1(), wall.y1()}, {wall.x2(), wall.y2()}});
            current = {wall.x2(), wall.y2()};
            continue;
        }
        // Each arc becomes n equal chords. For phi = π/2, 1.5708 / 0.4488 = 3.5 truncates to 3, so
        // n = 4 and each step is 0.3927 rad.
        const int n = DrawingChordCount(wall.phi());
        const double step = double(wall.phi()) / n;
        // The length of the chord that spans one step on a circle of this radius:
        // 2·R·sin(|step|/2).
        const double chord = 2 * wall.radius() * std::sin(std::fabs(step) / 2);
        std::vector<Point> arc{current};
        for (int i = 1; i <= n; ++i) {
            // Each chord points along the tangent at the middle of its step, theta0 + (i −
            // ½)·step, so its end lands back on the arc.
            const double direction = wall.theta0() + (2 * i - 1) * step / 2;
            current = current + Point{chord * std::cos(direction), chord * std::sin(direction)};
            arc.push_back(current);
        }
        paths.push_back(arc);
    }
    return paths;
}

// Ends of the axes in mm: centroidal y, z, then the principal y', z' of shape 10.
struct AxisEnd {
    double x = 0, y = 0;
    const char* label = nullptr;
};

std::vector<AxisEnd> AxisEnds(const SectionModel& model) {
    const SectionBox& box = model.properties.drawingBox;
    // The centroidal axes end at 105 % of the box's positive extents, floored to whole mm.
    std::vector<AxisEnd> ends = {{std::floor(1.05 * box.xMax), 0, "y"}, {0, std::floor(1.05 * box.yMax), "z"}};
    // Only the LippedZed sketch shape gets principal axes, reaching 1.1·xMax along phi and phi +
    // π/2.
    if (SketchShapeOf(model.shapeCode) != SketchShape::LippedZed) return ends;
    const double reach = 1.1 * box.xMax;
    const double phi = model.properties.principalAngle;
    const double quarter = 3.1415927 / 2;
    for (const auto& [angle, label] : {std::pair{phi, "y'"}, std::pair{phi + quarter, "z'"}})
        ends.push_back({std::floor(reach * std::cos(angle)), std::floor(reach * std::sin(angle)), label});
    return ends;
}

// Multiplying by 0.95 and 0.94 pulls the frame's lower-left corner toward the centroid origin,
// which keeps the bar inside the picture.
Point ScaleBarStart(const SectionDrawingFrame& frame) { return {0.95 * frame.xLeft, 0.94 * frame.yBottom}; }

// The radius is 2 % of the box height in mm, turned into pixels. SectionLabels reuses it so "SSP"
// clears the circle.
double ShearCentreRadius(const PictureMap& map, double dy) { return 0.02 * dy * map.pixelsPerMm(); }

// An empty outline or a flat box would make SectionFrameFor return its default frame, so nothing
// is drawn or labelled then.
bool HasPicture(const SectionModel& model) {
    const SectionBox& box = model.properties.drawingBox;
    return model.outline.wallCount > 0 && box.yMax > box.yMin && box.xMax > box.xMin;
}

}  // namespace

// ---- Placing the labels ---------------------------------------------------

namespace {

// Half the wide outline pen and a pixel of air.
constexpr double kOutlineClearance = 3;
// Pixels between a label's anchor point and the near side of its box.
constexpr double kLabelGap = 2;

struct Segment {
    Point a, b;
};
using Segments = std::vector<Segment>;

double Dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }

// Rectangles of positive size, as the labels' boxes and the picture are.
bool Contains(const Rect& r, Point p) { return p.x >= r.left && p.x <= r.right() && p.y >= r.top && p.y <= r.bottom(); }
// True when inner lies wholly within outer, edges included.
bool Contains(const Rect& outer, const Rect& inner) {
    return inner.left >= outer.left && inner.right() <= outer.right() && inner.top >= outer.top &&
           inner.bottom() <= outer.bottom();
}
// Strict comparisons, so boxes that only share an edge do not intersect and labels may abut.
bool Intersect(const Rect& a, const Rect& b) {
    return a.left < b.right() && b.left < a.right() && a.top < b.bottom() && b.top < a.bottom();
}
Rect Grown(const Rect& r, double by) {
    const Point topLeft{r.left - by, r.top - by}, bottomRight{r.left + r.width + by, r.top + r.height + by};
    return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

// Whether two segments cross (end points included).
bool Cross(const Segment& s, const Segment& t) {
    // Solves c + na·a + nb·b = 0 by Cramer's rule, where na and nb are the positions along s and
    // t. Parallel or collinear segments give a zero denominator and count as not crossing.
    const Point a = s.b - s.a, b = t.a - t.b, c = s.a - t.a;
    const double denominator = a.y * b.x - a.x * b.y;
    if (denominator == 0 || !std::isfinite(denominator)) return false;
    const double reciprocal = 1 / denominator;
    const double na = (b.y * c.x - b.x * c.y) * reciprocal;
    if (na < 0 || na > 1) return false;
    const double nb = (a.x * c.y - a.y * c.x) * reciprocal;
    return nb >= 0 && nb <= 1;
}

Segments OutlineSegments(const SectionOutline& outline, const PictureMap& map) {
    Segments segments;
    for (const auto& path : OutlinePaths(outline))
        for (std::size_t i = 1; i < path.size(); ++i)
            segments.push_back({map(path[i - 1].x, path[i - 1].y), map(path[i].x, path[i].y)});
    return segments;
}

// A segment touches the box when one of its ends lies inside the box or it crosses one of the four
// edges. This also catches segments that pass straight through.
bool Touches(const Rect& box, const Segment& line) {
    if (Contains(box, line.a) || Contains(box, line.b)) return true;
    const Point corners[] = {
        {box.left, box.top}, {box.right(), box.top}, {box.right(), box.bottom()}, {box.left, box.bottom()}};
    for (int i = 0; i < 4; ++i)
        if (Cross(line, {corners[i], corners[(i + 1) % 4]})) return true;
    return false;
}

// Projects p onto the segment's line and clamps the parameter to [0, 1], so the result stays on
// the segment. A zero-length segment returns its start.
Point NearestOn(const Segment& line, Point p) {
    const Point d = line.b - line.a;
    const double lengthSquared = Dot(d, d);
    if (lengthSquared == 0) return line.a;
    const double s = std::clamp(Dot(p - line.a, d) / lengthSquared, 0.0, 1.0);
    return line.a + d * s;
}

// What a label must keep clear of: the picture's edges, the outline (and the
// scale bar), and the labels placed before it.
struct Obstacles {
    Rect picture;
    Segments lines;
    std::vector<Rect> labels;

    // Only the outline test uses the box grown by kOutlineClearance. Labels are tested against
    // each other ungrown.
    bool allow(const Rect& box) const {
        if (!Contains(picture, box)) return false;
        const Rect grown = Grown(box, kOutlineClearance);
        for (const Segment& line : lines)
            if (Touches(grown, line)) return false;
        for (const Rect& other : labels)
            if (Intersect(other, box)) return false;
        return true;
    }
};

// The eight places around a point, as directions in pixels (y down), the
// one closest to `towards` first.
std::vector<Point> DirectionsTowards(Point towards) {
    // A descending sort on the dot product puts the best-aligned directions first, and stable_sort
    // keeps the listed order for ties. For towards (1, 0) the order is (1,0), then (d,−d) and
    // (d,d), then (0,−1) and (0,1).
    const double d = std::sqrt(0.5);
    std::array<Point, 8> all = {Point{1, 0},  Point{-1, 0},  Point{0, -1}, Point{0, 1},
                                Point{d, -d}, Point{-d, -d}, Point{d, d},  Point{-d, d}};
    std::stable_sort(all.begin(), all.end(), [&](Point a, Point b) { return Dot(a, towards) > Dot(b, towards); });
    return {all.begin(), all.end()};
}

// A box of `size` beside `anchor`, `gap` pixels off it in direction `dir`;
// centred across the direction where it has no component.
Rect BoxBeside(Point anchor, Size size, Point dir, double gap) {
    // Per axis: a positive component starts the box past the anchor, a negative one ends it before
    // the anchor, and a near-zero one centres it. The directions given here have components 0,
    // ±√0.5 or ±1, so the max always yields |u|. A diagonal with gap 2 therefore offsets the box
    // by 1.41 px on each axis.
    const auto start = [&](double a, double u, double extent) {
        if (u > 0.1) return a + gap * std::max(u, std::sqrt(0.5));
        if (u < -0.1) return a - gap * std::max(-u, std::sqrt(0.5)) - extent;
        return a - extent / 2;
    };
    return {start(anchor.x, dir.x, size.width), start(anchor.y, dir.y, size.height), size.width, size.height};
}

Rect MovedInside(Rect box, const Rect& picture) {
    // The max keeps a box that is wider or taller than the picture at its left or top edge, so
    // clamp never gets an inverted range.
    box.left = std::clamp(box.left, picture.left, std::max(picture.left, picture.right() - box.width));
    box.top = std::clamp(box.top, picture.top, std::max(picture.top, picture.bottom() - box.height));
    return box;
}

// The first free place, trying the directions in order, then farther off.
Rect Place(Point anchor, Size size, const std::vector<Point>& order, double gap, const Obstacles& obstacles) {
    // All eight directions are tried at 1× the gap before any is tried at 2×, then at 4×.
    for (double farther : {1.0, 2.0, 4.0})
        for (Point dir : order) {
            const Rect box = BoxBeside(anchor, size, dir, gap * farther);
            if (obstacles.allow(box)) return box;
        }
    // When no place is free, the label goes at the first direction and the base gap, moved inside
    // the picture, even if it overlaps something.
    return MovedInside(BoxBeside(anchor, size, order.front(), gap), obstacles.picture);
}

// The point of the outline nearest to p.
Point NearestOutlinePoint(const Segments& outline, Point p) {
    // With no segments, p itself is returned, and the caller's away vector is then zero.
    Point best = p;
    double bestDistance = -1;
    for (const Segment& line : outline) {
        const Point q = NearestOn(line, p);
        const double d = std::hypot(q.x - p.x, q.y - p.y);
        if (bestDistance < 0 || d < bestDistance) {
            best = q;
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace

// The direction with more mm per unit governs and gets 15 % margins, so its span is 1.3 times its
// extent. The other direction is scaled about the origin to the same span per unit. Example: box x
// −20..80, y −50..50 in 100×100. The first branch gives y −65..65, k = 130 and x −26..104, so both
// spans are 130 mm. A degenerate box or size returns the default frame.
SectionDrawingFrame SectionFrameFor(const SectionBox& box, double width, double height) {
    const double dx = double(box.xMax) - box.xMin;
    const double dy = double(box.yMax) - box.yMin;
    SectionDrawingFrame f;
    if (dx <= 0 || dy <= 0 || width <= 0 || height <= 0) return f;
    if (dy / height >= dx / width) {
        f.yBottom = box.yMin - 0.15 * dy;
        f.yTop = box.yMax + 0.15 * dy;
        const double k = 1.3 * width * dy / height;
        f.xLeft = k * box.xMin / dx;
        f.xRight = k * box.xMax / dx;
    } else {
        f.xLeft = box.xMin - 0.15 * dx;
        f.xRight = box.xMax + 0.15 * dx;
        const double k = 1.3 * dx * height / width;
        f.yBottom = k * box.yMin / dy;
        f.yTop = k * box.yMax / dy;
    }
    return f;
}

// A box 150 mm high gives 100, one 80 mm high gives 50, and one exactly 1000 mm high gives 100.
int ScaleBarLength(double boxHeight) {
    if (boxHeight > 1000) return 1000;
    if (boxHeight > 100) return 100;
    return 50;
}

// Empty face name. A 167-pixel-high picture gives 167 / 16 = 10 pixels.
Font SectionDrawingFont(Size size) { return Font{"", std::max(8, int(size.height) / 16)}; }

std::vector<SectionLabel> SectionLabels(const SectionModel& model, Size size, const Font& font,
                                        const TextMeasure& measure) {
    std::vector<SectionLabel> labels;
    if (!HasPicture(model)) return labels;
    const SectionBox& box = model.properties.drawingBox;
    const double dy = double(box.yMax) - box.yMin;
    const SectionDrawingFrame frame = SectionFrameFor(box, size.width, size.height);
    const PictureMap map(frame, size);

    Obstacles obstacles;
    obstacles.picture = {0, 0, size.width, size.height};
    obstacles.lines = OutlineSegments(model.outline, map);
    const Point bar = ScaleBarStart(frame);
    obstacles.lines.push_back({map(bar.x, bar.y), map(bar.x + ScaleBarLength(dy), bar.y)});
    const auto add = [&](const std::string& text, Point anchor, const std::vector<Point>& order, double gap) {
        const Size extent = measure(text, font);
        // Rounding up and adding a pixel of width keeps the box no smaller than the text as
        // measured.
        const Size taken{std::ceil(extent.width) + 1, std::ceil(extent.height)};
        const Rect placed = Place(anchor, taken, order, gap, obstacles);
        // Each placed box joins the obstacles, so the order of the add calls decides who gets the
        // better place.
        obstacles.labels.push_back(placed);
        labels.push_back({text, placed});
    };

    // The shear centre first: it sits closest to the outline, so it gets the
    // side facing away from the nearest wall.
    const SectionProperties& p = model.properties;
    const Point centre = map(p.shearCentreX, p.shearCentreY);
    // Points from the nearest outline point to the centre, so the first direction tried faces away
    // from that wall.
    const Point away = centre - NearestOutlinePoint(obstacles.lines, centre);
    // The axes cross at the centroid, where the shear centre of a
    // point-symmetric section (the Z) lies too: "SSP" keeps off them as well,
    // so it is not written over the axes. The axis names may touch their own
    // axes, so the axes are obstacles for this label only.
    const Segments outlineOnly = obstacles.lines;
    const Point origin = map(0, 0);
    // The same negative axis halves AddAxes draws, at 108 % and 107 % of the box minimum.
    obstacles.lines.push_back({origin, map(std::floor(1.08 * box.xMin), 0)});
    obstacles.lines.push_back({origin, map(0, std::floor(1.07 * box.yMin))});
    for (const AxisEnd& end : AxisEnds(model)) obstacles.lines.push_back({origin, map(end.x, end.y)});
    // The gap adds the circle's radius to kLabelGap so the label starts outside the circle. A zero
    // away vector falls back to the right.
    add("SSP", centre, DirectionsTowards(away == Point{} ? Point{1, 0} : away), ShearCentreRadius(map, dy) + kLabelGap);
    obstacles.lines = outlineOnly;

    // An axis name goes beyond the end of its axis, else beside it.
    for (const AxisEnd& end : AxisEnds(model)) {
        const Point tip = map(end.x, end.y);
        // Ordering by tip − origin tries the place beyond the axis end first.
        add(end.label, tip, DirectionsTowards(tip - origin), kLabelGap);
    }
    return labels;
}

// ---- The drawing -----------------------------------------------------------

namespace {

void AddScaleBar(Picture& picture, const PictureMap& map, const SectionDrawingFrame& frame, double dy,
                 const Font& font) {
    const int length = ScaleBarLength(dy);
    const Point start = ScaleBarStart(frame);
    // The end dots' radius is 1 % of the box height, in pixels.
    const double r = 0.01 * dy * map.pixelsPerMm();
    const Pen pen{kBlack, 0};
    picture.add(Ellipse{map(start.x, start.y), r, r, pen, kBlack});
    picture.add(Ellipse{map(start.x + length, start.y), r, r, pen, kBlack});
    picture.add(Line{map(start.x, start.y), map(start.x + length, start.y), pen});
    Text text;
    text.text = std::to_string(length) + " mm";
    text.anchor = Anchor::TopLeft;
    // The caption's top-left sits 0.1·dy higher in mm than the bar, in a fixed 200 × 40 pixel box.
    const Point at = map(start.x, start.y + 0.1 * dy);
    text.box = {at.x, at.y, 200, 40};
    text.font = font;
    picture.add(text);
}

// Dash-dot lines from the centroid. The ends must match those in SectionLabels, which treats these
// lines as obstacles for "SSP".
void AddAxes(Picture& picture, const PictureMap& map, const SectionModel& model) {
    const SectionBox& box = model.properties.drawingBox;
    const Pen pen{kAxisColour, 0, Stroke::DashDot};
    const auto axis = [&](double x, double y) { picture.add(Line{map(0, 0), map(x, y), pen}); };
    axis(std::floor(1.08 * box.xMin), 0);
    axis(0, std::floor(1.07 * box.yMin));
    for (const AxisEnd& end : AxisEnds(model)) axis(end.x, end.y);
}

// Every path is added with the wide, light, round-capped pen before any is added with the dotted
// dark pen, so each dotted line comes after all the wide ones.
void AddOutline(Picture& picture, const PictureMap& map, const SectionOutline& outline) {
    const std::vector<std::vector<Point>> paths = OutlinePaths(outline);
    for (const Pen& pen :
         {Pen{kOutlineUnder, 4, Stroke::Solid, Cap::Round, Join::Round}, Pen{kOutlineOver, 0, Stroke::Dot}})
        for (const auto& path : paths) {
            Polyline line{{}, pen};
            for (Point p : path) line.points.push_back(map(p.x, p.y));
            picture.add(line);
        }
}

}  // namespace

// Parts are added as scale bar, axes, outline, shear-centre circle, then labels. The frame is set
// before the HasPicture check, so an empty model still yields a picture of the right size.
Picture SectionDrawing(const SectionModel& model, Size size, const TextMeasure& measure) {
    Picture picture;
    picture.frame = size;
    picture.smooth = false;
    if (!HasPicture(model)) return picture;
    const SectionBox& box = model.properties.drawingBox;
    const double dy = double(box.yMax) - box.yMin;
    const Font font = SectionDrawingFont(size);
    const SectionDrawingFrame frame = SectionFrameFor(box, size.width, size.height);
    const PictureMap map(frame, size);
    AddScaleBar(picture, map, frame, dy, font);
    AddAxes(picture, map, model);
    AddOutline(picture, map, model.outline);
    const SectionProperties& p = model.properties;
    const double r = ShearCentreRadius(map, dy);
    // No fill, only a red ring around the shear centre.
    picture.add(Ellipse{map(p.shearCentreX, p.shearCentreY), r, r, Pen{kShearCentreColour, 0}, std::nullopt});
    for (const SectionLabel& label : SectionLabels(model, size, font, measure)) {
        Text text;
        text.text = label.text;
        text.anchor = Anchor::TopLeft;
        text.box = label.box;
        text.font = font;
        // The colour is chosen by the text: "SSP" takes the shear-centre colour, and every axis
        // name takes the axis colour.
        text.colour = label.text == "SSP" ? kShearCentreColour : kAxisColour;
        picture.add(text);
    }
    return picture;
}

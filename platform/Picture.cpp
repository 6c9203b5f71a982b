#include "platform/Picture.h"

#include <algorithm>
#include <cmath>

using namespace picture;

void Picture::add(Item item) {
    if (parts.empty()) parts.emplace_back();
    parts.back().items.push_back(std::move(item));
}

Part& Picture::beginPart(Point origin, double degrees, double scale) {
    Part& part = parts.emplace_back();
    part.origin = origin;
    part.degrees = degrees;
    part.scale = scale;
    return part;
}

std::optional<Text> Picture::label(const std::string& text, const std::string& subscript) const {
    for (const Text& t : itemsOf<Text>())
        if (t.text == text && t.subscript == subscript) return t;
    return std::nullopt;
}

namespace picture {

namespace {

double Length(Point v) { return std::hypot(v.x, v.y); }

}  // namespace

void Place(Picture& into, const Picture& part, Rect box) {
    if (part.frame.width <= 0 || part.frame.height <= 0) return;
    const double scale = std::min(box.width / part.frame.width, box.height / part.frame.height);
    const Point corner{box.left + (box.width - part.frame.width * scale) / 2,
                       box.top + (box.height - part.frame.height * scale) / 2};
    for (const Part& p : part.parts) {
        Part placed = p;
        placed.origin = corner + p.origin * scale;
        placed.scale = p.scale * scale;
        into.parts.push_back(std::move(placed));
    }
}

void AddArrow(Picture& p, Point from, Point to, const Pen& pen, double head, double spread) {
    const Point d = to - from;
    const double length = Length(d);
    if (length <= 0) return;
    const Point u = d / length;
    const Point n{-u.y, u.x};
    const Point base = to - u * head;
    p.add(Line{from, base, pen});
    Pen outline = pen;
    outline.width = 1;
    p.add(Polygon{{to, base + n * (head * spread), base - n * (head * spread)}, outline, pen.colour});
}

void AddArrowDimension(Picture& p, Point a, Point b, Colour colour, double head) {
    const Point middle = (a + b) / 2;
    AddArrow(p, middle, a, Pen{colour, 1}, head);
    AddArrow(p, middle, b, Pen{colour, 1}, head);
}

void AddTickDimension(Picture& p, Point a, Point b, Colour colour, double tick) {
    const Pen pen{colour, 1};
    p.add(Line{a, b, pen});
    const Point d = b - a;
    const double length = Length(d);
    if (length <= 0) return;
    const Point n{-d.y / length * tick, d.x / length * tick};
    p.add(Line{a - n, a + n, pen});
    p.add(Line{b - n, b + n, pen});
}

void AddCentredLabel(Picture& p, Point centre, const std::string& text, const Font& font, Colour colour) {
    Text label;
    label.text = text;
    label.anchor = Anchor::Centre;
    label.box = Rect{centre.x - 60, centre.y - font.pixelSize, 120, 2.0 * font.pixelSize};
    label.font = font;
    label.colour = colour;
    label.patch = true;
    p.add(label);
}

void AddHatchedStrip(Picture& p, double left, double top, double right, double height, Colour colour) {
    p.add(Line{{left, top}, {right, top}, Pen{colour, 1.5}});
    for (double x = left + 4; x <= right; x += 7) p.add(Line{{x, top}, {x - height, top + height}, Pen{colour, 1}});
}

}  // namespace picture

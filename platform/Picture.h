#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// A picture as plain data: lines, polylines, polygons, rectangles, ellipses,
// paths, dots and labels in the picture's own units (x to the right, y down),
// inside a frame of a given width and height. The descriptions of the
// program's pictures build these; one painter of the window side draws them
// into any rectangle, scaling the frame to it (pens and fonts scale too), so
// the window, the report bitmaps and the dialogs show one drawing.

namespace picture {

struct Point {
    double x = 0, y = 0;
    bool operator==(const Point&) const = default;
};
inline Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
inline Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
inline Point operator*(Point a, double k) { return {a.x * k, a.y * k}; }
inline Point operator/(Point a, double k) { return {a.x / k, a.y / k}; }

struct Size {
    double width = 0, height = 0;
    bool operator==(const Size&) const = default;
};

struct Rect {
    double left = 0, top = 0, width = 0, height = 0;
    double right() const { return left + width; }
    double bottom() const { return top + height; }
    bool operator==(const Rect&) const = default;
};

// An opaque colour, 0..255 a channel.
struct Colour {
    int red = 0, green = 0, blue = 0;
    bool operator==(const Colour&) const = default;
};

inline constexpr Colour kBlack{0, 0, 0};
inline constexpr Colour kWhite{255, 255, 255};
inline constexpr Colour kBlue{0, 0, 255};
inline constexpr Colour kGray{160, 160, 164};
inline constexpr Colour kDarkGray{128, 128, 128};
inline constexpr Colour kLightGray{192, 192, 192};
inline constexpr Colour kDarkMagenta{128, 0, 128};

enum class Stroke { Solid, Dash, Dot, DashDot };
enum class Cap { Square, Flat, Round };
enum class Join { Bevel, Miter, Round };

// Width in picture units; 0 draws one device pixel wide at any scale.
struct Pen {
    Colour colour;
    double width = 1;
    Stroke stroke = Stroke::Solid;
    Cap cap = Cap::Square;
    Join join = Join::Bevel;
    bool operator==(const Pen&) const = default;
};

// A font by family and height in picture units; an empty family is the
// device's own font (the application's, or the widget's drawn on).
struct Font {
    std::string family;
    int pixelSize = 12;
    bool operator==(const Font&) const = default;
};

inline const std::string kSansFamily = "Liberation Sans";

struct Line {
    Point a, b;
    Pen pen;
};

// A polyline; with a bend radius its corners are rounded (the bends of a
// cold-formed section), each rounding taking at most half of either leg.
struct Polyline {
    std::vector<Point> points;
    Pen pen;
    double bendRadius = 0;
};

struct Polygon {
    std::vector<Point> points;
    Pen pen;
    std::optional<Colour> fill;
};

struct Rectangle {
    Rect rect;
    Pen pen;
    std::optional<Colour> fill;
};

struct Ellipse {
    Point centre;
    double radiusX = 0, radiusY = 0;
    Pen pen;
    std::optional<Colour> fill;
};

struct PathStep {
    enum class Kind { Move, Line, Quad, Close };
    Kind kind = Kind::Line;
    Point to;
    Point control;  // of a quadratic curve
};

struct Path {
    std::vector<PathStep> steps;
    Pen pen;
    std::optional<Colour> fill;
};

struct Dot {
    Point at;
    Pen pen;
};

// Where a label stands:
//   Baseline: its baseline starts at `at`, lowered by `ascentDrop` times the
//             font's ascent (1 puts the top of the letters at `at`);
//   Centre:   centred in `box`;
//   TopLeft:  at the top left corner of `box`, not clipped to it.
enum class Anchor { Baseline, Centre, TopLeft };

// A label; a subscript follows the text at two thirds of its size. With
// `patch` it stands on a white patch so that no line runs through it.
struct Text {
    std::string text;
    std::string subscript;
    Anchor anchor = Anchor::Baseline;
    Point at;
    Rect box;
    double ascentDrop = 0;
    Font font;
    Colour colour;
    bool patch = false;
};

using Item = std::variant<Line, Polyline, Polygon, Rectangle, Ellipse, Path, Dot, Text>;

// Items drawn in a frame of their own: moved to `origin`, turned by
// `degrees` (clockwise on the screen), scaled by `scale`, and clipped to
// `clip` (in the part's coordinates) when it is set.
struct Part {
    Point origin;
    double degrees = 0;
    double scale = 1;
    std::optional<Rect> clip;
    std::vector<Item> items;
};

}  // namespace picture

struct Picture {
    picture::Size frame;
    std::optional<picture::Colour> background = picture::kWhite;
    bool smooth = true;  // antialiased edges
    std::vector<picture::Part> parts;

    // Appends to the last part (the picture's own frame when none was begun).
    void add(picture::Item item);
    // Begins a part; what is added next goes into it.
    picture::Part& beginPart(picture::Point origin = {}, double degrees = 0, double scale = 1);

    // Every item of every part, for tests that look for one kind.
    template <class T> std::vector<T> itemsOf() const {
        std::vector<T> found;
        for (const auto& part : parts)
            for (const auto& item : part.items)
                if (const T* t = std::get_if<T>(&item)) found.push_back(*t);
        return found;
    }
    // The label with this text (and subscript), or nullopt.
    std::optional<picture::Text> label(const std::string& text, const std::string& subscript = {}) const;
};

// The width and height a label takes in a font, as the device draws it.
using TextMeasure = std::function<picture::Size(const std::string& text, const picture::Font& font)>;

namespace picture {

// Places `part` into `box` of `into`, its frame scaled evenly to fit and
// centred. Its background is left out. The parts of `part` must not be
// turned.
void Place(Picture& into, const Picture& part, Rect box);

// A straight arrow from `from` to `to`: the shaft with the pen, then a filled
// head of length `head` whose half width is `spread` times that, outlined one
// unit wide in the pen's colour.
void AddArrow(Picture& p, Point from, Point to, const Pen& pen, double head = 8, double spread = 0.4);

// A dimension line from a to b, one unit wide in `colour`: with arrow heads
// of length `head` drawn out from the middle, or with ticks `tick` long
// across either end.
void AddArrowDimension(Picture& p, Point a, Point b, Colour colour, double head = 6);
void AddTickDimension(Picture& p, Point a, Point b, Colour colour, double tick = 4);

// A label centred on `centre` in a box 120 units wide and twice the font high,
// on a white patch.
void AddCentredLabel(Picture& p, Point centre, const std::string& text, const Font& font, Colour colour = kBlack);

// A ground strip (rafter or foundation) seen end on: its top line 1.5 units
// wide from left to right, hatched below with lines `height` deep every 7
// units.
void AddHatchedStrip(Picture& p, double left, double top, double right, double height, Colour colour = kBlack);

}  // namespace picture

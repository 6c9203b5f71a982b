// The shape picture of the main window that the report repeats beside the
// section drawing: the outline of the chosen shape with the names of the
// dimensions the user typed (h, b, c, D, E, F, dy, b1, b2, cz, t, r, the bend
// angle α, and r1, r2, r3 where the bends have radii of their own).

#include <QPainter>
#include <QPen>
#include <QRect>
#include <QString>
#include <cmath>
#include <vector>

#include "input/DesignInput.h"
#include "report/window/ReportPictures.h"
#include "report/window/ReportPicturesDraw.h"

using namespace report_pictures;

namespace {

constexpr double kWidth = 168, kHeight = 240;

struct Dimension {
    QPointF a, b;
    QString label;
    QPointF labelOffset;
};

struct Leader {
    QPointF text;    // centre of the label
    QPointF target;  // the point of the outline it names
    QString label;
};

struct ShapeSketch {
    std::vector<QPointF> line;
    std::vector<Dimension> dimensions;
    std::vector<Leader> leaders;      // always shown (t, r, α, cz ...)
    std::vector<Leader> ownRadii;     // r1.. when the radii differ
};

ShapeSketch Channel() {
    ShapeSketch s;
    s.line = {{120, 82}, {120, 48}, {52, 48}, {52, 200}, {120, 200}, {120, 166}};
    s.dimensions = {{{28, 48}, {28, 200}, "h", {-13, 0}},
                    {{52, 26}, {120, 26}, "b", {0, -13}},
                    {{142, 48}, {142, 82}, "c", {13, 0}}};
    s.leaders = {{{86, 124}, {55, 124}, "t"}, {{80, 74}, {55, 51}, "r"}};
    s.ownRadii = {{{100, 176}, {117, 197}, "r1"}};
    return s;
}

ShapeSketch DoubleLipChannel() {
    ShapeSketch s;
    s.line = {{94, 94}, {120, 94}, {120, 48}, {52, 48}, {52, 200}, {120, 200}, {120, 154}, {94, 154}};
    s.dimensions = {{{28, 48}, {28, 200}, "h", {-13, 0}},
                    {{52, 26}, {120, 26}, "b", {0, -13}},
                    {{142, 48}, {142, 94}, "D", {13, 0}},
                    {{94, 108}, {120, 108}, "dy", {0, 11}}};
    s.leaders = {{{86, 176}, {55, 176}, "t"}, {{80, 74}, {55, 51}, "r"}, {{84, 94}, {96, 94}, "α"}};
    s.ownRadii = {{{146, 214}, {118, 198}, "r1"}, {{146, 170}, {118, 156}, "r2"}};
    return s;
}

ShapeSketch Sigma() {
    ShapeSketch s;
    s.line = {{120, 82}, {120, 48}, {52, 48}, {52, 90}, {70, 108}, {70, 140}, {52, 158}, {52, 200}, {120, 200}, {120, 166}};
    s.dimensions = {{{28, 48}, {28, 200}, "h", {-13, 0}},
                    {{52, 26}, {120, 26}, "b", {0, -13}},
                    {{142, 48}, {142, 82}, "c", {13, 0}},
                    {{96, 48}, {96, 90}, "D", {11, 0}},
                    {{96, 108}, {96, 140}, "E", {11, 0}},
                    {{52, 184}, {70, 184}, "F", {20, 0}}};
    s.leaders = {{{36, 222}, {54, 202}, "t"}, {{80, 62}, {55, 51}, "r"}};
    s.ownRadii = {{{146, 214}, {118, 198}, "r1"}, {{36, 146}, {54, 157}, "r2"}, {{92, 160}, {70, 142}, "r3"}};
    return s;
}

// As the section outline lies: the upper flange b1 to the left of the web, the
// lower flange b2 to the right, each lip leaning outwards by α from upright.
// The height goes on the right, clear of the upper lip and of α.
ShapeSketch LippedZed() {
    ShapeSketch s;
    s.line = {{18, 80}, {28, 48}, {80, 48}, {80, 200}, {132, 200}, {142, 168}};
    s.dimensions = {{{158, 48}, {158, 200}, "h", {-10, 0}},
                    {{28, 26}, {80, 26}, "b1", {0, -13}},
                    {{80, 220}, {132, 220}, "b2", {0, 12}}};
    s.leaders = {{{58, 124}, {77, 124}, "t"}, {{102, 64}, {82, 51}, "r"}, {{46, 92}, {24, 72}, "cz"},
                 {{9, 104}, {19, 70}, "α"}};
    s.ownRadii = {{{12, 36}, {27, 49}, "r1"}};
    return s;
}

ShapeSketch SketchOf(ShapeCode shapeCode) {
    switch (shapeCode) {
    case ShapeCode::DoubleLipChannel: return DoubleLipChannel();
    case ShapeCode::Sigma: return Sigma();
    case ShapeCode::LippedZ: return LippedZed();
    default: return Channel();
    }
}

void DrawLeader(QPainter& painter, const Leader& leader) {
    painter.setPen(QPen(Qt::black, 1));
    const QPointF d = leader.target - leader.text;
    const double len = std::hypot(d.x(), d.y());
    if (len > 9) DrawArrow(painter, leader.text + d * (8 / len), leader.target, 6);
    DrawCentredText(painter, leader.text, leader.label, 13);
}

}  // namespace

void DrawShapePicture(QPainter& painter, const QRect& area, ShapeCode shapeCode, bool allRadiiEqual) {
    const ShapeSketch s = SketchOf(shapeCode);
    painter.save();
    painter.fillRect(area, Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(area.topLeft());
    painter.scale(area.width() / kWidth, area.height() / kHeight);
    painter.setPen(QPen(Qt::black, 5, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    DrawBentLine(painter, s.line, 8);
    painter.setPen(QPen(Qt::black, 1));
    for (const auto& d : s.dimensions) DrawDimension(painter, d.a, d.b, d.label, d.labelOffset, 13);
    for (const auto& l : s.leaders) DrawLeader(painter, l);
    if (!allRadiiEqual)
        for (const auto& l : s.ownRadii) DrawLeader(painter, l);
    painter.restore();
}

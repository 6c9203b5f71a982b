#include "input/window/MainWindowPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

const QColor kSteel(40, 60, 140);
const QColor kDimension(0, 110, 0);
const QColor kLoad(200, 0, 0);
const QColor kGround(120, 90, 60);

// The mid-line of a shape in a 1 × 1 box (y down), with the corners where the
// section bends; lengths in proportions of a typical purlin.
struct ShapeLine {
    std::vector<QPointF> points;
};

ShapeLine ShapeOf(ShapeCode code) {
    switch (code) {
    case ShapeCode::DoubleLipChannel:
        return {{{0.36, 0.26}, {0.46, 0.20}, {0.46, 0.0}, {0.0, 0.0}, {0.0, 1.0}, {0.46, 1.0}, {0.46, 0.80}, {0.36, 0.74}}};
    case ShapeCode::Sigma:
        return {{{0.46, 0.16}, {0.46, 0.0}, {0.0, 0.0}, {0.0, 0.24}, {0.10, 0.36}, {0.10, 0.64}, {0.0, 0.76}, {0.0, 1.0}, {0.46, 1.0}, {0.46, 0.84}}};
    case ShapeCode::LippedZ:  // upper flange b1 to the left, lower flange b2 to the right,
                              // both lips leaning outwards (point-symmetric, as the outline)
        return {{{-0.51, 0.17}, {-0.46, 0.0}, {0.0, 0.0}, {0.0, 1.0}, {0.40, 1.0}, {0.45, 0.84}}};
    default:  // lipped channel
        return {{{0.46, 0.17}, {0.46, 0.0}, {0.0, 0.0}, {0.0, 1.0}, {0.46, 1.0}, {0.46, 0.83}}};
    }
}

// Maps the unit box of a shape into `area`, keeping the proportions.
struct Frame {
    QRectF area;
    double minX = 0, scale = 1;
    QPointF map(QPointF p) const { return {area.left() + (p.x() - minX) * scale, area.top() + p.y() * scale}; }
};

Frame FrameFor(ShapeCode code, QRectF area) {
    double minX = 0, maxX = 0;
    for (const auto& p : ShapeOf(code).points) {
        minX = std::min(minX, p.x());
        maxX = std::max(maxX, p.x());
    }
    const double scale = std::min(area.width() / (maxX - minX), area.height());
    const double left = area.left() + (area.width() - (maxX - minX) * scale) / 2;
    const double top = area.top() + (area.height() - scale) / 2;
    return {QRectF(left, top, (maxX - minX) * scale, scale), minX, scale};
}

void DrawShape(QPainter& p, ShapeCode code, const Frame& f, double width) {
    QPolygonF line;
    for (const auto& point : ShapeOf(code).points) line << f.map(point);
    p.setPen(QPen(kSteel, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(line);
}

QPixmap Blank(QSize size) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::white);
    return pixmap;
}

void Arrow(QPainter& p, QPointF from, QPointF to, const QColor& color, double width = 2) {
    p.setPen(QPen(color, width));
    p.drawLine(from, to);
    const double angle = std::atan2(to.y() - from.y(), to.x() - from.x());
    const double head = 8;
    QPolygonF tip;
    tip << to << QPointF(to.x() - head * std::cos(angle - 0.4), to.y() - head * std::sin(angle - 0.4))
        << QPointF(to.x() - head * std::cos(angle + 0.4), to.y() - head * std::sin(angle + 0.4));
    p.setBrush(color);
    p.drawPolygon(tip);
    p.setBrush(Qt::NoBrush);
}

// A dimension line with ticks and its name in the middle.
void Dimension(QPainter& p, QPointF a, QPointF b, const QString& name, QPointF textOffset) {
    p.setPen(QPen(kDimension, 1));
    p.drawLine(a, b);
    const QPointF d = b - a;
    const double length = std::hypot(d.x(), d.y());
    if (length > 0) {
        const QPointF n(-d.y() / length * 4, d.x() / length * 4);
        p.drawLine(a - n, a + n);
        p.drawLine(b - n, b + n);
    }
    p.drawText((a + b) / 2 + textOffset, name);
}

void Hatch(QPainter& p, QRectF block) {
    p.setPen(QPen(kGround, 1));
    p.setBrush(QColor(230, 215, 190));
    p.drawRect(block);
    p.setBrush(Qt::NoBrush);
    for (double x = block.left(); x < block.right(); x += 8)
        p.drawLine(QPointF(x, block.bottom()), QPointF(std::min(x + block.height(), block.right()), block.top()));
}

QFont SmallFont(double pixels) {
    QFont font("Liberation Sans");
    font.setPixelSize(static_cast<int>(pixels));
    return font;
}

}  // namespace

QPixmap ShapeSelectorImage(ShapeCode shapeCode, QSize size) {
    QPixmap pixmap = Blank(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF area(3, 3, size.width() - 6, size.height() - 6);
    DrawShape(p, shapeCode, FrameFor(shapeCode, area), 2);
    return pixmap;
}

namespace {

// The radius each bend of ShapeOf has when the radii differ: "r" at the
// corners between web and flanges, r1 at the lip corners, r2 at the return
// lips (shape 7) or the upper and lower kinks of the web (shape 8), r3 at the
// bends of the web stiffener (shape 8).
std::vector<QString> BendRadii(ShapeCode code) {
    switch (code) {
    case ShapeCode::DoubleLipChannel: return {"r2", "r1", "r", "r", "r1", "r2"};
    case ShapeCode::Sigma: return {"r1", "r", "r2", "r3", "r3", "r2", "r", "r1"};
    default: return {"r1", "r", "r", "r1"};
    }
}

}  // namespace

QPixmap SectionPicture(ShapeCode shapeCode, bool equalRadii, QSize size) {
    QPixmap pixmap = Blank(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(SmallFont(13));
    const QRectF area(50, 28, size.width() - 100, size.height() - 64);
    const Frame f = FrameFor(shapeCode, area);
    DrawShape(p, shapeCode, f, 4);
    const auto at = [&](double x, double y) { return f.map({x, y}); };
    const bool z = shapeCode == ShapeCode::LippedZ;

    // Overall dimensions, outside the section; the Z has its height on the
    // right, where no lip is in the way.
    const double hX = z ? at(0.45, 0).x() + 24 : at(0, 0).x() - 24;
    Dimension(p, QPointF(hX, at(0, 0).y()), QPointF(hX, at(0, 1).y()), "h", QPointF(z ? 5 : -14, 4));
    if (z) {
        Dimension(p, QPointF(at(-0.46, 0).x(), at(0, 0).y() - 12), QPointF(at(0, 0).x(), at(0, 0).y() - 12), "b1",
                  QPointF(-7, -4));
        Dimension(p, QPointF(at(0, 1).x(), at(0, 1).y() + 12), QPointF(at(0.40, 1).x(), at(0, 1).y() + 12), "b2",
                  QPointF(-7, 15));
        const double lipX = at(-0.51, 0).x() - 12;
        Dimension(p, QPointF(lipX, at(0, 0).y()), QPointF(lipX, at(0, 0.17).y()), "cz", QPointF(-16, 4));
        p.setPen(QPen(kDimension, 1));
        p.drawText(at(-0.36, 0.22), "α");
    } else {
        Dimension(p, QPointF(at(0, 0).x(), at(0, 0).y() - 12), QPointF(at(0.46, 0).x(), at(0, 0).y() - 12), "b",
                  QPointF(-4, -4));
    }
    const double rightX = at(0.46, 0).x();
    if (shapeCode == ShapeCode::LippedChannel || shapeCode == ShapeCode::Sigma)
        Dimension(p, QPointF(rightX + 14, at(0, 0).y()), QPointF(rightX + 14, at(0, 0.17).y()), "c", QPointF(5, 4));
    if (shapeCode == ShapeCode::DoubleLipChannel) {
        // D: outer depth of the lip down to its return; dy: the return lip.
        Dimension(p, QPointF(rightX + 14, at(0, 0).y()), QPointF(rightX + 14, at(0, 0.26).y()), "D", QPointF(5, 4));
        p.setPen(QPen(kDimension, 1));
        p.drawText(at(0.30, 0.30) + QPointF(0, 12), "dy");
        p.drawText(at(0.40, 0.17) + QPointF(-14, 0), "α");
    }
    if (shapeCode == ShapeCode::Sigma) {
        // D: straight upper web part; E: straight middle of the stiffener;
        // F: depth of the stiffener, into the section.
        const double x = at(0.10, 0).x() + 18;
        Dimension(p, QPointF(x, at(0, 0).y()), QPointF(x, at(0, 0.24).y()), "D", QPointF(5, 4));
        Dimension(p, QPointF(x, at(0, 0.36).y()), QPointF(x, at(0, 0.64).y()), "E", QPointF(5, 4));
        Dimension(p, QPointF(at(0, 0.5).x(), at(0, 0.5).y()), QPointF(at(0.10, 0.5).x(), at(0, 0.5).y()), "F",
                  QPointF(-4, -5));
    }

    // Bend radii, written just inside each bend.
    p.setPen(QPen(Qt::darkMagenta, 1));
    const auto& points = ShapeOf(shapeCode).points;
    const std::vector<QString> names = BendRadii(shapeCode);
    const auto unit = [](QPointF v) {
        const double length = std::hypot(v.x(), v.y());
        return length > 0 ? v / length : v;
    };
    for (std::size_t i = 1; i + 1 < points.size() && i - 1 < names.size(); ++i) {
        const QPointF bend = f.map(points[i]);
        // Along the bisector of the bend, on the inside of the angle.
        const QPointF inside = unit(unit(f.map(points[i - 1]) - bend) + unit(f.map(points[i + 1]) - bend)) * 15;
        const QString name = equalRadii ? QString("r") : names[i - 1];
        p.drawText(QRectF(bend.x() + inside.x() - 12, bend.y() + inside.y() - 8, 24, 16), Qt::AlignCenter, name);
    }
    p.setPen(Qt::black);
    p.drawText(QRectF(0, size.height() - 20, size.width(), 18), Qt::AlignCenter,
               equalRadii ? "t - grubość ścianki, r - promień wewnętrzny"
                          : "t - grubość ścianki, r, r1..r3 - promienie wewnętrzne");
    return pixmap;
}

QPixmap SupportPicture(int image, bool throughFlange, QSize size) {
    QPixmap pixmap = Blank(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(SmallFont(11));
    const ShapeCode code = ShapeOfNumber(static_cast<std::int16_t>(image + 4));
    const double base = size.height() - 30;
    const QRectF area(size.width() * 0.35, 10, size.width() * 0.35, base - 14);
    const Frame f = FrameFor(code, area);
    DrawShape(p, code, f, 3);
    Hatch(p, QRectF(8, base, size.width() - 16, 14));
    p.setPen(Qt::black);
    if (throughFlange) {
        p.drawText(QRectF(0, size.height() - 15, size.width(), 14), Qt::AlignCenter, "podparcie poprzez półkę");
        return pixmap;
    }
    // The cleat: a plate standing on the rafter, bolted to the web.
    const double webX = f.map({0, 0}).x();
    const QRectF cleat(webX - 9, f.map({0, 0.3}).y(), 6, base - f.map({0, 0.3}).y());
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(190, 190, 190));
    p.drawRect(cleat);
    p.setBrush(Qt::black);
    for (double y : {0.45, 0.7}) p.drawEllipse(QPointF(webX - 2, f.map({0, y}).y()), 2.5, 2.5);
    p.setBrush(Qt::NoBrush);
    p.drawText(QRectF(0, size.height() - 15, size.width(), 14), Qt::AlignCenter, "podparcie poprzez środnik");
    return pixmap;
}

QPixmap LoadPicture(int image, QSize size) {
    QPixmap pixmap = Blank(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(SmallFont(13));
    const ShapeCode code = image == 1 ? ShapeCode::LippedZ : (image == 3 ? ShapeCode::Sigma : ShapeCode::LippedChannel);
    const double slope = 0.25;  // the roof drawn at about 14 degrees
    const QPointF centre(size.width() * 0.42, size.height() * 0.58);
    const double h = size.height() * 0.5;
    p.save();
    p.translate(centre);
    p.rotate(-std::atan(slope) * 180 / std::numbers::pi);
    // The sheeting lies on the upper flange, inclined with the roof.
    p.setPen(QPen(Qt::gray, 4));
    p.drawLine(QPointF(-size.width() * 0.45, -h / 2 - 4), QPointF(size.width() * 0.45, -h / 2 - 4));
    // The section's full height stands under the sheeting: the Z, wider than
    // its height allows in the channels' box, gets a box of its own width
    // with its web on the axis of the purlin.
    QRectF box(-h * 0.3, -h / 2, h * 0.6, h);
    if (code == ShapeCode::LippedZ) {
        double minX = 0, maxX = 0;
        for (const auto& point : ShapeOf(code).points) {
            minX = std::min(minX, point.x());
            maxX = std::max(maxX, point.x());
        }
        box = QRectF(h * minX, -h / 2, h * (maxX - minX), h);
    }
    const Frame f = FrameFor(code, box);
    DrawShape(p, code, f, 3);
    // The suction acts normal to the roof, away from the sheeting.
    Arrow(p, QPointF(-h * 0.45, -h * 0.56), QPointF(-h * 0.45, -h * 0.98), kLoad);
    p.setPen(kLoad);
    p.drawText(QPointF(-h * 0.40, -h * 0.86), "qss");
    p.restore();
    // The gravity load acts vertically.
    Arrow(p, QPointF(size.width() * 0.84, size.height() * 0.06), QPointF(size.width() * 0.84, size.height() * 0.36),
          Qt::blue);
    p.setPen(Qt::blue);
    p.drawText(QPointF(size.width() * 0.86, size.height() * 0.24), "qgr");
    // The axial force along the purlin, seen end on.
    p.setPen(QPen(Qt::black, 1));
    p.drawEllipse(centre, 6, 6);
    p.drawPoint(centre);
    p.drawText(centre + QPointF(9, 16), "N");
    p.setPen(Qt::darkGray);
    p.drawText(QRectF(0, size.height() - 20, size.width(), 18), Qt::AlignCenter, "połać dachu nachylona pod kątem β");
    return pixmap;
}

QPixmap SignPicture(int image, QSize size) {
    QPixmap pixmap = Blank(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(SmallFont(12));
    const double w = size.width(), h = size.height();
    p.setPen(Qt::black);
    switch (image) {
    case 2: {  // axial force: compression is negative
        p.setPen(QPen(kSteel, 4));
        p.drawLine(QPointF(w * 0.3, h * 0.45), QPointF(w * 0.7, h * 0.45));
        Arrow(p, QPointF(w * 0.05, h * 0.45), QPointF(w * 0.28, h * 0.45), kLoad);
        Arrow(p, QPointF(w * 0.95, h * 0.45), QPointF(w * 0.72, h * 0.45), kLoad);
        p.setPen(Qt::black);
        p.drawText(QRectF(0, h * 0.62, w, h * 0.35), Qt::AlignCenter, "N < 0 ściskanie");
        break;
    }
    case 3: {  // moments: gravity bends the span with a negative moment
        QPainterPath beam;
        beam.moveTo(w * 0.1, h * 0.3);
        beam.quadTo(w * 0.5, h * 0.65, w * 0.9, h * 0.3);
        p.setPen(QPen(kSteel, 3));
        p.drawPath(beam);
        p.setPen(Qt::black);
        p.drawText(QRectF(0, h * 0.62, w, h * 0.35), Qt::AlignCenter, "M < 0 od grawitacji");
        break;
    }
    default: {  // loads: gravity down, suction up
        Arrow(p, QPointF(w * 0.3, h * 0.1), QPointF(w * 0.3, h * 0.55), Qt::blue);
        Arrow(p, QPointF(w * 0.7, h * 0.55), QPointF(w * 0.7, h * 0.1), kLoad);
        p.setPen(Qt::blue);
        p.drawText(QPointF(w * 0.05, h * 0.85), "qgr > 0");
        p.setPen(kLoad);
        p.drawText(QPointF(w * 0.55, h * 0.85), "qss > 0");
        break;
    }
    }
    p.setPen(Qt::gray);
    p.drawRect(QRectF(0, 0, w - 1, h - 1));
    return pixmap;
}

QPixmap RoofPicture(QSize size) {
    QPixmap pixmap = Blank(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(SmallFont(12));
    const double w = size.width(), h = size.height();
    const QPointF eaves(w * 0.08, h * 0.75), ridge(w * 0.88, h * 0.30);
    // Rafter and sheeting.
    p.setPen(QPen(kGround, 6));
    p.drawLine(eaves + QPointF(0, 10), ridge + QPointF(0, 10));
    p.setPen(QPen(Qt::gray, 2));
    p.drawLine(eaves - QPointF(0, 8), ridge - QPointF(0, 8));
    // Purlins at equal spacing.
    const int purlins = 5;
    p.setPen(QPen(kSteel, 1));
    p.setBrush(QColor(120, 140, 200));
    for (int i = 0; i < purlins; ++i) {
        const QPointF at = eaves + (ridge - eaves) * (0.05 + 0.9 * i / (purlins - 1));
        p.drawRect(QRectF(at.x() - 5, at.y() - 6, 10, 14));
    }
    p.setBrush(Qt::NoBrush);
    // Names: spacing a between two purlins, roof width b, slope β.
    const QPointF first = eaves + (ridge - eaves) * 0.05, second = eaves + (ridge - eaves) * (0.05 + 0.9 / (purlins - 1));
    Dimension(p, first - QPointF(0, 26), second - QPointF(0, 26), "a", QPointF(-3, -5));
    Dimension(p, QPointF(eaves.x(), h * 0.9), QPointF(ridge.x(), h * 0.9), "b (szerokość połaci)", QPointF(-50, 15));
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    p.drawLine(eaves, QPointF(eaves.x() + w * 0.3, eaves.y()));
    p.setPen(Qt::black);
    p.drawText(eaves + QPointF(w * 0.16, -6), "β");
    // One rib of the trapezoidal sheet, enlarged.
    const QPointF rib(w * 0.12, h * 0.12);
    QPolygonF sheet;
    sheet << rib << rib + QPointF(18, 0) << rib + QPointF(26, 20) << rib + QPointF(44, 20) << rib + QPointF(52, 0)
          << rib + QPointF(70, 0);
    p.setPen(QPen(Qt::darkGray, 2));
    p.drawPolyline(sheet);
    Dimension(p, rib + QPointF(78, 0), rib + QPointF(78, 20), "hbl", QPointF(5, 4));
    p.setPen(Qt::black);
    p.drawText(rib + QPointF(0, 36), "tbl - grubość blachy");
    return pixmap;
}

QPixmap BucklingLengthPicture(QSize size) {
    QPixmap pixmap = Blank(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(SmallFont(13));
    struct Case {
        const char* mu;
        bool bottomFixed, topFixed, topFree, topSway;
    };
    // End conditions: pinned-pinned, fixed-free, fixed-pinned, fixed-fixed,
    // fixed-fixed with sway, pinned-fixed with sway.
    const Case cases[] = {{"1,0", false, false, false, false}, {"2,0", true, false, true, false},
                          {"0,7", true, false, false, false},  {"0,5", true, true, false, false},
                          {"1,0", true, true, false, true},    {"2,0", false, true, false, true}};
    const int n = 6;
    const double cell = size.width() / static_cast<double>(n);
    const double top = 30, bottom = size.height() - 50;
    p.setPen(Qt::black);
    p.drawText(QRectF(0, 4, size.width(), 20), Qt::AlignCenter, "Współczynniki długości wyboczeniowej μ");
    for (int i = 0; i < n; ++i) {
        const Case& c = cases[i];
        const double x = cell * (i + 0.5);
        p.setPen(QPen(Qt::lightGray, 1));
        p.drawLine(QPointF(cell * i, top), QPointF(cell * i, size.height() - 4));
        // Deflected shape of the buckled member.
        QPainterPath curve;
        const int steps = 40;
        for (int s = 0; s <= steps; ++s) {
            const double t = s / static_cast<double>(steps);  // 0 at the bottom
            double d;
            if (c.topFree) d = 1 - std::cos(t * std::numbers::pi / 2);
            else if (c.bottomFixed && c.topFixed && !c.topSway) d = (1 - std::cos(2 * std::numbers::pi * t)) / 2;
            else if (c.topSway && c.bottomFixed) d = (1 - std::cos(std::numbers::pi * t)) / 2;
            else if (c.topSway) d = std::sin(t * std::numbers::pi / 2);
            else if (c.bottomFixed) d = std::sin(1.43 * std::numbers::pi * t) * t;
            else d = std::sin(std::numbers::pi * t);
            const QPointF point(x + d * cell * 0.22, bottom - t * (bottom - top - 20));
            if (s == 0) curve.moveTo(point);
            else curve.lineTo(point);
        }
        p.setPen(QPen(kSteel, 2));
        p.drawPath(curve);
        p.setPen(QPen(Qt::gray, 1, Qt::DashLine));
        p.drawLine(QPointF(x, bottom), QPointF(x, top + 20));
        // Supports: a block for a fixed end, a triangle for a pin.
        p.setPen(QPen(Qt::black, 1));
        const auto support = [&](QPointF at, bool fixed, bool below) {
            if (fixed) {
                Hatch(p, QRectF(at.x() - 14, below ? at.y() : at.y() - 8, 28, 8));
                return;
            }
            QPolygonF pin;
            const double dy = below ? 10 : -10;
            pin << at << at + QPointF(-7, dy) << at + QPointF(7, dy);
            p.setBrush(Qt::NoBrush);
            p.drawPolygon(pin);
        };
        support(QPointF(x, bottom), c.bottomFixed, true);
        const QPointF topEnd(x + (c.topSway ? cell * 0.22 : 0), top + 20);
        if (!c.topFree) support(topEnd, c.topFixed, false);
        p.setPen(Qt::black);
        p.drawText(QRectF(cell * i, size.height() - 34, cell, 20), Qt::AlignCenter, QString("μ = ") + c.mu);
    }
    return pixmap;
}

#include "section/window/SectionDrawing.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "input/DesignInput.h"
#include "input/UserInterface.h"
#include "section/SectionStep.h"

namespace {

const QColor kAxisColour(0, 128, 128);
const QColor kOutlineUnder(192, 192, 192);
const QColor kOutlineOver(0, 0, 128);
const QColor kShearCentreColour(255, 0, 0);
// The quarter turn between the principal axes y' and z', as the drawing has
// always placed z' (π to eight figures, halved): with std::numbers::pi / 2
// the end of z' would move from x = -1 to x = 0 when y' lies on x.
constexpr double kQuarterTurn = 3.1415927 / 2;

// Arcs are drawn with fewer chords than they are integrated with: one per
// 0.4488 rad (about 25.7°), plus one.
int DrawingChordCount(double phi) { return static_cast<int>(std::fabs(phi) / 0.4488) + 1; }

// Maps millimetres of the section to pixels of the picture.
class PictureMap {
public:
    PictureMap(const SectionDrawingFrame& f, QSize size) : f_(f), size_(size) {}
    QPointF operator()(double x, double y) const {
        return {(x - f_.xLeft) / (f_.xRight - f_.xLeft) * size_.width(),
                (y - f_.yTop) / (f_.yBottom - f_.yTop) * size_.height()};
    }
    double pixelsPerMm() const { return size_.width() / (f_.xRight - f_.xLeft); }

private:
    SectionDrawingFrame f_;
    QSize size_;
};

// The outline as polylines in mm: one per straight wall, one per arc (from
// the end of the wall before it).
std::vector<QPolygonF> OutlinePaths(const SectionOutline& outline) {
    std::vector<QPolygonF> paths;
    QPointF current;
    for (int w = 1; w <= outline.wallCount; ++w) {
        const OutlineWall& wall = outline.walls[w];
        if (!wall.isArc()) {
            paths.push_back(QPolygonF{{QPointF(wall.x1(), wall.y1()), QPointF(wall.x2(), wall.y2())}});
            current = QPointF(wall.x2(), wall.y2());
            continue;
        }
        const int n = DrawingChordCount(wall.phi());
        const double step = double(wall.phi()) / n;
        const double chord = 2 * wall.radius() * std::sin(std::fabs(step) / 2);
        QPolygonF arc{current};
        for (int i = 1; i <= n; ++i) {
            const double direction = wall.theta0() + (2 * i - 1) * step / 2;
            current += QPointF(chord * std::cos(direction), chord * std::sin(direction));
            arc << current;
        }
        paths.push_back(arc);
    }
    return paths;
}

void DrawText(QPainter& painter, QPointF topLeft, const QString& text) {
    painter.drawText(QRectF(topLeft, QSizeF(200, 40)), Qt::AlignLeft | Qt::AlignTop, text);
}

void DrawAxis(QPainter& painter, const PictureMap& map, double x, double y) {
    painter.drawLine(map(0, 0), map(x, y));
}

// Ends of the axes in mm: centroidal y, z, then the principal y', z' of shape 10.
struct AxisEnd {
    double x = 0, y = 0;
    const char* label = nullptr;
};

std::vector<AxisEnd> AxisEnds(const SectionModel& model) {
    const SectionBox& box = model.properties.drawingBox;
    std::vector<AxisEnd> ends = {{std::floor(1.05 * box.xMax), 0, "y"},
                                 {0, std::floor(1.05 * box.yMax), "z"}};
    if (model.shapeCode != ShapeCode::LippedZ) return ends;
    const double reach = 1.1 * box.xMax;
    const double phi = model.properties.principalAngle;
    for (const auto& [angle, label] : {std::pair{phi, "y'"}, std::pair{phi + kQuarterTurn, "z'"}})
        ends.push_back({std::floor(reach * std::cos(angle)), std::floor(reach * std::sin(angle)), label});
    return ends;
}

void DrawAxes(QPainter& painter, const PictureMap& map, const SectionModel& model) {
    const SectionBox& box = model.properties.drawingBox;
    painter.setPen(QPen(kAxisColour, 0, Qt::DashDotLine));
    DrawAxis(painter, map, std::floor(1.08 * box.xMin), 0);
    DrawAxis(painter, map, 0, std::floor(1.07 * box.yMin));
    for (const AxisEnd& end : AxisEnds(model)) DrawAxis(painter, map, end.x, end.y);
}

QPointF ScaleBarStart(const SectionDrawingFrame& frame) { return {0.95 * frame.xLeft, 0.94 * frame.yBottom}; }

void DrawScaleBar(QPainter& painter, const PictureMap& map, const SectionDrawingFrame& frame, double dy) {
    const int length = ScaleBarLength(dy);
    const double x = ScaleBarStart(frame).x();
    const double y = ScaleBarStart(frame).y();
    const double r = 0.01 * dy * map.pixelsPerMm();
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::black);
    painter.drawEllipse(map(x, y), r, r);
    painter.drawEllipse(map(x + length, y), r, r);
    painter.drawLine(map(x, y), map(x + length, y));
    painter.setBrush(Qt::NoBrush);
    DrawText(painter, map(x, y + 0.1 * dy), QString::number(length) + " mm");
}

void DrawOutline(QPainter& painter, const PictureMap& map, const SectionOutline& outline) {
    const std::vector<QPolygonF> paths = OutlinePaths(outline);
    for (const QPen& pen : {QPen(kOutlineUnder, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin),
                            QPen(kOutlineOver, 0, Qt::DotLine)}) {
        painter.setPen(pen);
        for (const QPolygonF& path : paths) {
            QPolygonF mapped;
            for (const QPointF& p : path) mapped << map(p.x(), p.y());
            painter.drawPolyline(mapped);
        }
    }
}

double ShearCentreRadius(const PictureMap& map, double dy) { return 0.02 * dy * map.pixelsPerMm(); }

void DrawShearCentre(QPainter& painter, const PictureMap& map, const SectionProperties& p, double dy) {
    const double r = ShearCentreRadius(map, dy);
    painter.setPen(QPen(kShearCentreColour, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(map(p.shearCentreX, p.shearCentreY), r, r);
}

// ---- Placing the labels ---------------------------------------------------

// Half the wide outline pen and a pixel of air.
constexpr double kOutlineClearance = 3;
constexpr double kLabelGap = 2;

using Segments = std::vector<QLineF>;

Segments OutlineSegments(const SectionOutline& outline, const PictureMap& map) {
    Segments segments;
    for (const QPolygonF& path : OutlinePaths(outline))
        for (qsizetype i = 1; i < path.size(); ++i)
            segments.emplace_back(map(path[i - 1].x(), path[i - 1].y()), map(path[i].x(), path[i].y()));
    return segments;
}

bool Touches(const QRectF& box, const QLineF& line) {
    if (box.contains(line.p1()) || box.contains(line.p2())) return true;
    const QPointF corners[] = {box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()};
    for (int i = 0; i < 4; ++i)
        if (line.intersects(QLineF(corners[i], corners[(i + 1) % 4]), nullptr) == QLineF::BoundedIntersection)
            return true;
    return false;
}

QPointF NearestOn(const QLineF& line, QPointF p) {
    const QPointF d = line.p2() - line.p1();
    const double lengthSquared = QPointF::dotProduct(d, d);
    if (lengthSquared == 0) return line.p1();
    const double s = std::clamp(QPointF::dotProduct(p - line.p1(), d) / lengthSquared, 0.0, 1.0);
    return line.p1() + s * d;
}

// What a label must keep clear of: the picture's edges, the outline (and the
// scale bar), and the labels placed before it.
struct Obstacles {
    QRectF picture;
    Segments lines;
    std::vector<QRectF> labels;

    bool allow(const QRectF& box) const {
        if (!picture.contains(box)) return false;
        const QRectF grown = box.adjusted(-kOutlineClearance, -kOutlineClearance, kOutlineClearance,
                                          kOutlineClearance);
        for (const QLineF& line : lines)
            if (Touches(grown, line)) return false;
        for (const QRectF& other : labels)
            if (other.intersects(box)) return false;
        return true;
    }
};

// The eight places around a point, as directions in pixels (y down).
std::array<QPointF, 8> Directions() {
    const double d = std::sqrt(0.5);
    return {QPointF(1, 0), QPointF(-1, 0), QPointF(0, -1), QPointF(0, 1),
            QPointF(d, -d), QPointF(-d, -d), QPointF(d, d), QPointF(-d, d)};
}

// The directions, the one closest to `towards` first.
std::vector<QPointF> DirectionsTowards(QPointF towards) {
    std::array<QPointF, 8> all = Directions();
    std::stable_sort(all.begin(), all.end(), [&](QPointF a, QPointF b) {
        return QPointF::dotProduct(a, towards) > QPointF::dotProduct(b, towards);
    });
    return {all.begin(), all.end()};
}

// A box of `size` beside `anchor`, `gap` pixels off it in direction `dir`;
// centred across the direction where it has no component.
QRectF BoxBeside(QPointF anchor, QSizeF size, QPointF dir, double gap) {
    const auto start = [&](double a, double u, double extent) {
        if (u > 0.1) return a + gap * std::max(u, std::sqrt(0.5));
        if (u < -0.1) return a - gap * std::max(-u, std::sqrt(0.5)) - extent;
        return a - extent / 2;
    };
    return {QPointF(start(anchor.x(), dir.x(), size.width()), start(anchor.y(), dir.y(), size.height())), size};
}

QRectF MovedInside(QRectF box, const QRectF& picture) {
    box.moveLeft(std::clamp(box.left(), picture.left(), std::max(picture.left(), picture.right() - box.width())));
    box.moveTop(std::clamp(box.top(), picture.top(), std::max(picture.top(), picture.bottom() - box.height())));
    return box;
}

// The first free place, trying the directions in order, then farther off.
QRectF Place(QPointF anchor, QSizeF size, const std::vector<QPointF>& order, double gap,
             const Obstacles& obstacles) {
    for (double farther : {1.0, 2.0, 4.0})
        for (QPointF dir : order) {
            const QRectF box = BoxBeside(anchor, size, dir, gap * farther);
            if (obstacles.allow(box)) return box;
        }
    return MovedInside(BoxBeside(anchor, size, order.front(), gap), obstacles.picture);
}

QSizeF TextSize(const QFontMetricsF& metrics, const QString& text) {
    return {std::ceil(metrics.horizontalAdvance(text)) + 1, std::ceil(metrics.height())};
}

// The point of the outline nearest to p.
QPointF NearestOutlinePoint(const Segments& outline, QPointF p) {
    QPointF best = p;
    double bestDistance = -1;
    for (const QLineF& line : outline) {
        const QPointF q = NearestOn(line, p);
        const double d = QLineF(p, q).length();
        if (bestDistance < 0 || d < bestDistance) {
            best = q;
            bestDistance = d;
        }
    }
    return best;
}

bool HasPicture(const SectionModel& model) {
    const SectionBox& box = model.properties.drawingBox;
    return model.outline.wallCount > 0 && box.yMax > box.yMin && box.xMax > box.xMin;
}

}  // namespace

QFont SectionDrawingFont(QSize size) {
    QFont font;
    font.setPixelSize(std::max(8, size.height() / 16));
    return font;
}

std::vector<SectionLabel> SectionLabels(const SectionModel& model, QSize size, const QFont& font) {
    std::vector<SectionLabel> labels;
    if (!HasPicture(model)) return labels;
    const SectionBox& box = model.properties.drawingBox;
    const double dy = double(box.yMax) - box.yMin;
    const SectionDrawingFrame frame = SectionFrameFor(box, size.width(), size.height());
    const PictureMap map(frame, size);
    const QFontMetricsF metrics(font);

    Obstacles obstacles;
    obstacles.picture = QRectF(QPointF(0, 0), QSizeF(size));
    obstacles.lines = OutlineSegments(model.outline, map);
    const QPointF bar = ScaleBarStart(frame);
    obstacles.lines.emplace_back(map(bar.x(), bar.y()), map(bar.x() + ScaleBarLength(dy), bar.y()));
    const auto add = [&](const QString& text, QPointF anchor, const std::vector<QPointF>& order, double gap) {
        const QRectF placed = Place(anchor, TextSize(metrics, text), order, gap, obstacles);
        obstacles.labels.push_back(placed);
        labels.push_back({text, placed});
    };

    // The shear centre first: it sits closest to the outline, so it gets the
    // side facing away from the nearest wall.
    const SectionProperties& p = model.properties;
    const QPointF centre = map(p.shearCentreX, p.shearCentreY);
    const QPointF away = centre - NearestOutlinePoint(obstacles.lines, centre);
    add("SSP", centre, DirectionsTowards(away.isNull() ? QPointF(1, 0) : away),
        ShearCentreRadius(map, dy) + kLabelGap);

    // An axis name goes beyond the end of its axis, else beside it.
    const QPointF origin = map(0, 0);
    for (const AxisEnd& end : AxisEnds(model)) {
        const QPointF tip = map(end.x, end.y);
        add(QString::fromUtf8(end.label), tip, DirectionsTowards(tip - origin), kLabelGap);
    }
    return labels;
}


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

int ScaleBarLength(double boxHeight) {
    if (boxHeight > 1000) return 1000;
    if (boxHeight > 100) return 100;
    return 50;
}

void DrawSection(QPainter& painter, QSize size, const SectionModel& model) {
    painter.save();
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    if (!HasPicture(model)) {
        painter.restore();
        return;
    }
    const SectionBox& box = model.properties.drawingBox;
    const double dy = double(box.yMax) - box.yMin;
    const QFont font = SectionDrawingFont(size);
    painter.setFont(font);
    const SectionDrawingFrame frame = SectionFrameFor(box, size.width(), size.height());
    const PictureMap map(frame, size);
    DrawScaleBar(painter, map, frame, dy);
    DrawAxes(painter, map, model);
    DrawOutline(painter, map, model.outline);
    DrawShearCentre(painter, map, model.properties, dy);
    for (const SectionLabel& label : SectionLabels(model, size, font)) {
        painter.setPen(QPen(label.text == "SSP" ? kShearCentreColour : kAxisColour, 0));
        painter.drawText(label.box, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, label.text);
    }
    painter.restore();
}

QImage RenderSectionImage(const SectionModel& model, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    DrawSection(painter, size, model);
    painter.end();
    return image;
}

bool SaveSectionBitmap(const SectionModel& model, const QString& path, QSize size) {
    // Qt writes BMP files with the 40-byte BITMAPINFOHEADER, uncompressed,
    // 24 bits a pixel for an RGB image, which is what the report reads.
    return RenderSectionImage(model, size).save(path, "BMP");
}

SectionConfirmation ConfirmAndSaveSection(const SectionModel& model, UserInterface& ui,
                                          const std::filesystem::path& workingFolder, QSize size) {
    const SectionConfirmation answer = ConfirmSection(model, ui, workingFolder);
    if (answer != SectionConfirmation::Confirmed) return answer;
    const std::filesystem::path file = workingFolder / kSectionBitmapName;
    if (!SaveSectionBitmap(model, QString::fromStdString(file.string()), size))
        ui.showMessage({"Nie można zapisać rysunku przekroju " + file.string(), MessageIcon::Error, "UWAGA"});
    return answer;
}

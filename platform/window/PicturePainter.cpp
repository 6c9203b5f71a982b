/*
 * Draws a picture::Picture with QPainter. DrawPicture maps the picture's frame onto a target
 * rectangle. Each Part then applies its own translate, rotate, scale and optional clip before its
 * items are drawn. std::visit passes each item to ItemPainter, which has one operator() per item
 * type. The ToQt overloads convert picture types to Qt ones. RenderPicture and PicturePixmap paint
 * onto a white image or pixmap. QtTextMeasure builds text sizes from the same font conversion that
 * drawing uses.
 */
#include "platform/window/PicturePainter.h"

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QString>
#include <algorithm>
#include <cmath>

using namespace picture;

namespace {

QPointF ToQt(Point p) { return {p.x, p.y}; }
QRectF ToQt(const Rect& r) { return {r.left, r.top, r.width, r.height}; }
QColor ToQt(Colour c) { return {c.red, c.green, c.blue}; }
// The string's bytes are taken as UTF-8.
QString ToQt(const std::string& text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

QPolygonF ToQt(const std::vector<Point>& points) {
    QPolygonF polygon;
    polygon.reserve(qsizetype(points.size()));
    for (Point p : points) polygon << ToQt(p);
    return polygon;
}

// Solid falls through to the return after the switch, which also catches any value outside the
// listed ones; the Cap and Join switches work the same way.
Qt::PenStyle ToQt(Stroke s) {
    switch (s) {
    case Stroke::Dash: return Qt::DashLine;
    case Stroke::Dot: return Qt::DotLine;
    case Stroke::DashDot: return Qt::DashDotLine;
    case Stroke::Solid: break;
    }
    return Qt::SolidLine;
}

Qt::PenCapStyle ToQt(Cap c) {
    switch (c) {
    case Cap::Flat: return Qt::FlatCap;
    case Cap::Round: return Qt::RoundCap;
    case Cap::Square: break;
    }
    return Qt::SquareCap;
}

Qt::PenJoinStyle ToQt(Join j) {
    switch (j) {
    case Join::Miter: return Qt::MiterJoin;
    case Join::Round: return Qt::RoundJoin;
    case Join::Bevel: break;
    }
    return Qt::BevelJoin;
}

QPen ToQt(const Pen& pen) { return QPen(ToQt(pen.colour), pen.width, ToQt(pen.stroke), ToQt(pen.cap), ToQt(pen.join)); }

void SetFill(QPainter& p, const std::optional<Colour>& fill) {
    if (fill) p.setBrush(ToQt(*fill));
    else p.setBrush(Qt::NoBrush);
}

// The Qt font of a picture font; an empty family keeps `base`'s.
QFont QtFont(const picture::Font& font, const QFont& base) {
    // A named family gets a sans-serif style hint for when it is not installed; the pixel size
    // always comes from the picture font.
    QFont q = font.family.empty() ? base : QFont(ToQt(font.family));
    if (!font.family.empty()) q.setStyleHint(QFont::SansSerif);
    q.setPixelSize(font.pixelSize);
    return q;
}

double Length(QPointF v) { return std::hypot(v.x(), v.y()); }

// Rounds each inner corner with a quadratic curve whose control point is the corner itself. The
// cut back along each side is the radius, but at most half that side, so neighbouring bends cannot
// overlap. For example, radius 10 between sides of 8 and 30 cuts 4 along both. points must not be
// empty.
QPainterPath BentPath(const std::vector<Point>& points, double radius) {
    QPainterPath path(ToQt(points.front()));
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        const QPointF corner = ToQt(points[i]);
        const QPointF in = ToQt(points[i - 1]) - corner;
        const QPointF out = ToQt(points[i + 1]) - corner;
        const double cut = std::min({radius, Length(in) / 2, Length(out) / 2});
        path.lineTo(corner + in * (cut / Length(in)));
        path.quadTo(corner, corner + out * (cut / Length(out)));
    }
    path.lineTo(ToQt(points.back()));
    return path;
}

struct ItemPainter {
    QPainter& p;

    void operator()(const Line& l) const {
        p.setPen(ToQt(l.pen));
        p.drawLine(ToQt(l.a), ToQt(l.b));
    }
    void operator()(const Polyline& l) const {
        // Fewer than two points draw nothing; this also keeps BentPath from reading front() of an
        // empty list.
        if (l.points.size() < 2) return;
        p.setPen(ToQt(l.pen));
        // The brush is cleared so a fill left by an earlier item does not fill the open line.
        p.setBrush(Qt::NoBrush);
        if (l.bendRadius > 0) p.drawPath(BentPath(l.points, l.bendRadius));
        else p.drawPolyline(ToQt(l.points));
    }
    void operator()(const Polygon& g) const {
        p.setPen(ToQt(g.pen));
        SetFill(p, g.fill);
        p.drawPolygon(ToQt(g.points));
    }
    void operator()(const Rectangle& r) const {
        p.setPen(ToQt(r.pen));
        SetFill(p, r.fill);
        p.drawRect(ToQt(r.rect));
    }
    void operator()(const Ellipse& e) const {
        p.setPen(ToQt(e.pen));
        SetFill(p, e.fill);
        p.drawEllipse(ToQt(e.centre), e.radiusX, e.radiusY);
    }
    void operator()(const Path& path) const {
        QPainterPath q;
        // Steps are replayed in order; Close joins the current subpath back to its start.
        for (const PathStep& s : path.steps) {
            switch (s.kind) {
            case PathStep::Kind::Move: q.moveTo(ToQt(s.to)); break;
            case PathStep::Kind::Line: q.lineTo(ToQt(s.to)); break;
            case PathStep::Kind::Quad: q.quadTo(ToQt(s.control), ToQt(s.to)); break;
            case PathStep::Kind::Close: q.closeSubpath(); break;
            }
        }
        p.setPen(ToQt(path.pen));
        SetFill(p, path.fill);
        p.drawPath(q);
    }
    void operator()(const Dot& d) const {
        p.setPen(ToQt(d.pen));
        p.drawPoint(ToQt(d.at));
    }
    void operator()(const Text& t) const {
        const QFont font = QtFont(t.font, p.font());
        // save and restore keep this item's font and pen from carrying over to later items.
        p.save();
        p.setFont(font);
        p.setPen(ToQt(t.colour));
        const QString text = ToQt(t.text);
        switch (t.anchor) {
        case Anchor::Centre:
            // patch paints a white box 2 px wider on each side behind centred text, covering
            // whatever lies beneath it.
            if (t.patch)
                p.fillRect(QFontMetricsF(font).boundingRect(ToQt(t.box), Qt::AlignCenter, text).adjusted(-2, 0, 2, 0),
                           Qt::white);
            p.drawText(ToQt(t.box), Qt::AlignCenter, text);
            break;
        // TextDontClip lets text run past the box instead of being cut at its edge.
        case Anchor::TopLeft: p.drawText(ToQt(t.box), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text); break;
        case Anchor::Baseline: {
            QPointF at = ToQt(t.at);
            // The baseline moves down by ascentDrop times the font's ascent; for example, 1 places
            // the text's top near the given point.
            if (t.ascentDrop != 0) at.ry() += QFontMetrics(font).ascent() * t.ascentDrop;
            p.drawText(at, text);
            if (t.subscript.empty()) break;
            // The subscript: two thirds of the size (at least 6), a third of
            // the size below the baseline, just after the text.
            const double width = QFontMetricsF(font).horizontalAdvance(text);
            QFont small = font;
            // For example, size 12 gives an 8 px subscript drawn 3.6 px below the baseline; size 6
            // gives 4, which is raised to 6.
            small.setPixelSize(std::max(6, t.font.pixelSize * 2 / 3));
            p.setFont(small);
            p.drawText(at + QPointF(width + 0.5, t.font.pixelSize * 0.3), ToQt(t.subscript));
            break;
        }
        }
        p.restore();
    }
};

}  // namespace

void DrawPicture(QPainter& painter, const Picture& picture, const QRectF& area) {
    // A zero or negative frame would divide by zero in the scale below, so nothing is drawn, not
    // even the background.
    if (picture.frame.width <= 0 || picture.frame.height <= 0) return;
    painter.save();
    // The background fills the target area in the painter's own coordinates, before any scaling.
    if (picture.background) painter.fillRect(area, ToQt(*picture.background));
    painter.setRenderHint(QPainter::Antialiasing, picture.smooth);
    painter.translate(area.topLeft());
    // Frame units are scaled to the area separately in x and y; for example, a 200 × 100 frame
    // drawn into 400 × 100 doubles x only.
    painter.scale(area.width() / picture.frame.width, area.height() / picture.frame.height);
    const ItemPainter draw{painter};
    for (const Part& part : picture.parts) {
        painter.save();
        // Translate, then rotate, then scale means a part's items rotate and scale about its
        // origin; the restore below undoes all three, so parts do not compound.
        painter.translate(ToQt(part.origin));
        painter.rotate(part.degrees);
        painter.scale(part.scale, part.scale);
        if (part.clip) painter.setClipRect(ToQt(*part.clip));
        for (const Item& item : part.items) std::visit(draw, item);
        painter.restore();
    }
    painter.restore();
}

QImage RenderPicture(const Picture& picture, QSize size, QImage::Format format) {
    QImage image(size, format);
    // Filled white first because a new QImage holds undefined pixels.
    image.fill(Qt::white);
    QPainter painter(&image);
    DrawPicture(painter, picture, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return image;
}

QPixmap PicturePixmap(const Picture& picture, QSize size) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    DrawPicture(painter, picture, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return pixmap;
}

TextMeasure QtTextMeasure() {
    return [](const std::string& text, const picture::Font& font) {
        // An empty family measures with a default QFont, while drawing takes the painter's current
        // font as its base.
        const QFontMetricsF metrics(QtFont(font, QFont()));
        return picture::Size{metrics.horizontalAdvance(ToQt(text)), metrics.height()};
    };
}

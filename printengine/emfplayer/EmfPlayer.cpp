#include "printengine/emfplayer/EmfPlayer.h"

#include "printengine/emfplayer/EmfRecords.h"
#include "printengine/emfplayer/GdiFont.h"

#include <uemf.h>

#include <QBrush>
#include <QByteArray>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <variant>
#include <vector>

namespace {

template <typename T> T RecordAs(const char* record) {
    T value;
    std::memcpy(&value, record, sizeof value);
    return value;
}

std::uint32_t U32At(const char* p) {
    std::uint32_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// No report pen comes near this; it keeps a damaged metafile from asking the
// stroker for a pen wider than any page.
constexpr double kWidestPen = 10000;

QColor ColourOf(U_COLORREF c) { return QColor(c.Red, c.Green, c.Blue); }

// Pixel centres: a device pixel (x, y) covers [x, x + 1) x [y, y + 1).
QPointF Centre(std::int32_t x, std::int32_t y) { return QPointF(x + 0.5, y + 0.5); }

struct PenObject {
    bool visible = true;
    QColor colour = Qt::black;
    bool cosmetic = true;
    double width = 1;
    Qt::PenCapStyle cap = Qt::RoundCap;
    Qt::PenJoinStyle join = Qt::RoundJoin;
};

struct BrushObject {
    bool hollow = false;
    QColor colour = Qt::white;
};

using GdiObject = std::variant<PenObject, BrushObject, std::shared_ptr<GdiFont>>;

class Player {
public:
    Player(QPainter& painter, bool unicodeSymbolText) : painter_(painter), unicodeSymbolText_(unicodeSymbolText) {}

    bool handle(const char* record, std::uint32_t type) {
        switch (type) {
        case U_EMR_SETTEXTALIGN: textAlign_ = U32At(record + 8); break;
        case U_EMR_SETTEXTCOLOR: textColour_ = ColourOf(RecordAs<U_EMRSETTEXTCOLOR>(record).crColor); break;
        case U_EMR_SETBKMODE: opaqueText_ = U32At(record + 8) == U_OPAQUE; break;
        case U_EMR_SETBKCOLOR: backColour_ = ColourOf(RecordAs<U_EMRSETBKCOLOR>(record).crColor); break;
        case U_EMR_MOVETOEX: {
            const auto r = RecordAs<U_EMRMOVETOEX>(record);
            current_ = QPoint(r.ptl.x, r.ptl.y);
            break;
        }
        case U_EMR_LINETO: lineTo(RecordAs<U_EMRLINETO>(record).ptl); break;
        case U_EMR_POLYLINE:
        case U_EMR_POLYLINETO: polyline32(record, type == U_EMR_POLYLINETO); break;
        case U_EMR_POLYLINE16:
        case U_EMR_POLYLINETO16: polyline16(record, type == U_EMR_POLYLINETO16); break;
        case U_EMR_RECTANGLE: box(RecordAs<U_EMRRECTANGLE>(record).rclBox, false); break;
        case U_EMR_ELLIPSE: box(RecordAs<U_EMRELLIPSE>(record).rclBox, true); break;
        case U_EMR_CREATEPEN: createPen(record); break;
        case U_EMR_EXTCREATEPEN: createExtPen(record); break;
        case U_EMR_CREATEBRUSHINDIRECT: createBrush(record); break;
        case U_EMR_EXTCREATEFONTINDIRECTW: createFont(record); break;
        case U_EMR_SELECTOBJECT: select(U32At(record + 8)); break;
        case U_EMR_DELETEOBJECT: objects_.erase(U32At(record + 8)); break;
        case U_EMR_EXTTEXTOUTW: textOut(record); break;
        case U_EMR_STRETCHDIBITS: stretchDib(record); break;
        default: break;
        }
        return true;
    }

private:
    QPen currentQPen() const {
        if (!pen_.visible) return Qt::NoPen;
        QPen pen(pen_.colour);
        if (pen_.cosmetic) {
            pen.setCosmetic(true);
            pen.setWidthF(1.0);
            pen.setCapStyle(Qt::FlatCap);
        } else {
            pen.setWidthF(pen_.width);
            pen.setCapStyle(pen_.cap);
            pen.setJoinStyle(pen_.join);
        }
        return pen;
    }

    // A one-pixel line covers the pixels from its start up to, not including,
    // its end (GDI's rule): the segment runs from the start pixel's leading edge
    // to the end pixel's leading edge, measured along the line's major axis.
    void cosmeticSegment(QPoint from, QPoint to) {
        const double dx = static_cast<double>(to.x()) - from.x(), dy = static_cast<double>(to.y()) - from.y();
        const double major = std::max(std::abs(dx), std::abs(dy));
        if (major == 0) return;
        const QPointF back(0.5 * dx / major, 0.5 * dy / major);
        painter_.drawLine(QLineF(Centre(from.x(), from.y()) - back, Centre(to.x(), to.y()) - back));
    }

    void lineTo(const U_POINTL& to) {
        painter_.setPen(currentQPen());
        const QPoint end(to.x, to.y);
        if (pen_.cosmetic) cosmeticSegment(current_, end);
        else painter_.drawLine(QLineF(Centre(current_.x(), current_.y()), Centre(to.x, to.y)));
        current_ = end;
    }

    // Wide pens join their segments; one-pixel pens follow the line rule per
    // segment, each segment starting on the pixel the previous one left out.
    void drawPolyline(const std::vector<QPoint>& points) {
        if (points.size() < 2) return;
        painter_.setPen(currentQPen());
        painter_.setBrush(Qt::NoBrush);
        if (pen_.cosmetic) {
            for (std::size_t i = 1; i < points.size(); ++i) cosmeticSegment(points[i - 1], points[i]);
            return;
        }
        QPolygonF centres;
        for (const QPoint& p : points) centres << Centre(p.x(), p.y());
        painter_.drawPolyline(centres);
    }

    // The points of a polyline record, 32- or 16-bit; "to" records start at
    // the current position and leave it at their last point.
    template <typename Point> void polyline(const char* first, std::uint32_t count, bool fromCurrent) {
        std::vector<QPoint> points;
        if (fromCurrent) points.push_back(current_);
        for (std::uint32_t i = 0; i < count; ++i) {
            const auto pt = RecordAs<Point>(first + i * sizeof(Point));
            points.emplace_back(pt.x, pt.y);
            if (fromCurrent) current_ = QPoint(pt.x, pt.y);
        }
        drawPolyline(points);
    }

    void polyline32(const char* record, bool fromCurrent) {
        polyline<U_POINTL>(record + offsetof(U_EMRPOLYLINE, aptl), RecordAs<U_EMRPOLYLINE>(record).cptl, fromCurrent);
    }

    void polyline16(const char* record, bool fromCurrent) {
        polyline<U_POINT16>(record + offsetof(U_EMRPOLYLINE16, apts), RecordAs<U_EMRPOLYLINE16>(record).cpts,
                            fromCurrent);
    }

    // The box's right and bottom edges lie outside the figure: the outline
    // passes through the centres of the pixels from left to right - 1.
    void box(const U_RECTL& r, bool ellipse) {
        const QRectF shape(QPointF(r.left + 0.5, r.top + 0.5), QPointF(r.right - 0.5, r.bottom - 0.5));
        if (shape.width() < 0 || shape.height() < 0) return;
        painter_.setPen(currentQPen());
        painter_.setBrush(brush_.hollow ? QBrush(Qt::NoBrush) : QBrush(brush_.colour));
        if (ellipse) painter_.drawEllipse(shape);
        else painter_.drawRect(shape);
    }

    void createPen(const char* record) {
        const auto r = RecordAs<U_EMRCREATEPEN>(record);
        PenObject pen;
        pen.visible = (r.lopn.lopnStyle & U_PS_STYLE_MASK) != U_PS_NULL;
        pen.colour = ColourOf(r.lopn.lopnColor);
        pen.cosmetic = r.lopn.lopnWidth.x <= 1;
        pen.width = std::clamp<double>(r.lopn.lopnWidth.x, 1, kWidestPen);
        objects_[r.ihPen] = pen;
    }

    void createExtPen(const char* record) {
        // The record may end before the style-entry array (a pen without style
        // entries has none), so only the fixed part is read.
        U_EMREXTCREATEPEN r{};
        std::memcpy(&r, record, U_SIZE_EMREXTCREATEPEN);
        const std::uint32_t style = r.elp.elpPenStyle;
        PenObject pen;
        pen.visible = (style & U_PS_STYLE_MASK) != U_PS_NULL;
        pen.colour = ColourOf(r.elp.elpColor);
        pen.cosmetic = (style & U_PS_TYPE_MASK) != U_PS_GEOMETRIC || r.elp.elpWidth <= 1;
        pen.width = std::clamp<double>(r.elp.elpWidth, 1, kWidestPen);
        const std::uint32_t cap = style & U_PS_ENDCAP_MASK;
        pen.cap = cap == U_PS_ENDCAP_SQUARE ? Qt::SquareCap : cap == U_PS_ENDCAP_FLAT ? Qt::FlatCap : Qt::RoundCap;
        const std::uint32_t join = style & U_PS_JOIN_MASK;
        pen.join = join == U_PS_JOIN_BEVEL ? Qt::BevelJoin : join == U_PS_JOIN_MITER ? Qt::MiterJoin : Qt::RoundJoin;
        objects_[r.ihPen] = pen;
    }

    void createBrush(const char* record) {
        const auto r = RecordAs<U_EMRCREATEBRUSHINDIRECT>(record);
        BrushObject brush;
        brush.hollow = r.lb.lbStyle == U_BS_NULL;
        brush.colour = ColourOf(r.lb.lbColor);
        objects_[r.ihBrush] = brush;
    }

    void createFont(const char* record) {
        const std::uint32_t index = U32At(record + 8);
        const auto lf = RecordAs<U_LOGFONT>(record + 12);
        GdiLogFont font;
        font.height = lf.lfHeight;
        font.width = lf.lfWidth;
        font.escapement = lf.lfEscapement;
        font.weight = lf.lfWeight;
        font.italic = lf.lfItalic != 0;
        font.underline = lf.lfUnderline != 0;
        font.strikeOut = lf.lfStrikeOut != 0;
        font.charSet = lf.lfCharSet;
        std::size_t n = 0;
        while (n < U_LF_FACESIZE && lf.lfFaceName[n] != 0) ++n;
        font.face = QString::fromUtf16(reinterpret_cast<const char16_t*>(lf.lfFaceName), static_cast<qsizetype>(n))
                        .toStdString();
        objects_[index] = std::make_shared<GdiFont>(font, unicodeSymbolText_);
    }

    void select(std::uint32_t index) {
        if (index & U_STOCK_OBJECT) {
            selectStock(index);
            return;
        }
        const auto it = objects_.find(index);
        if (it == objects_.end()) return;
        if (const auto* pen = std::get_if<PenObject>(&it->second)) pen_ = *pen;
        else if (const auto* brush = std::get_if<BrushObject>(&it->second)) brush_ = *brush;
        else font_ = std::get<std::shared_ptr<GdiFont>>(it->second);
    }

    void selectStock(std::uint32_t index) {
        switch (index) {
        case U_WHITE_BRUSH: brush_ = BrushObject{}; break;
        case U_NULL_BRUSH: brush_ = BrushObject{true, Qt::white}; break;
        case U_BLACK_BRUSH: brush_ = BrushObject{false, Qt::black}; break;
        case U_BLACK_PEN: pen_ = PenObject{}; break;
        case U_WHITE_PEN:
            pen_ = PenObject{};
            pen_.colour = Qt::white;
            break;
        case U_NULL_PEN:
            pen_ = PenObject{};
            pen_.visible = false;
            break;
        default: break;  // stock fonts: the current font stays
        }
    }

    void textOut(const char* record) {
        const auto head = RecordAs<U_EMREXTTEXTOUTW>(record);
        const U_EMRTEXT& et = head.emrtext;
        const char* textBase = record + offsetof(U_EMREXTTEXTOUTW, emrtext);
        const std::size_t dxOffsetAt = sizeof(U_EMRTEXT) + ((et.fOptions & U_ETO_NO_RECT) ? 0 : sizeof(U_RECTL));
        const std::uint32_t offDx = U32At(textBase + dxOffsetAt);
        QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(record + et.offString),
                                          static_cast<qsizetype>(et.nChars));
        if (!font_) font_ = std::make_shared<GdiFont>(GdiLogFont{});
        std::vector<int> advances;
        if (offDx != 0) {
            for (std::uint32_t i = 0; i < et.nChars; ++i)
                advances.push_back(static_cast<std::int32_t>(U32At(record + offDx + 4 * i)));
        } else {
            advances = font_->advances(text);
        }
        double width = 0;
        for (int a : advances) width += a;

        const bool fromCurrent = (textAlign_ & U_TA_UPDATECP) != 0;
        const QPointF reference = fromCurrent ? QPointF(current_) : QPointF(et.ptlReference.x, et.ptlReference.y);
        const double angle = qDegreesToRadians(font_->escapementDegrees());
        const QPointF along(std::cos(angle), -std::sin(angle));
        const QPointF down(std::sin(angle), std::cos(angle));
        const std::uint32_t horizontal = textAlign_ & U_TA_CENTER;
        double startShift = 0;
        if (horizontal == U_TA_RIGHT) startShift = -width;
        else if (horizontal == U_TA_CENTER) startShift = -width / 2;
        double baselineShift = 0;
        const std::uint32_t vertical = textAlign_ & U_TA_BASELINE;
        if (vertical == U_TA_TOP) baselineShift = font_->ascent();
        else if (vertical == U_TA_BOTTOM) baselineShift = -font_->descent();
        const QPointF origin = reference + along * startShift + down * baselineShift;

        if (opaqueText_) {
            painter_.save();
            painter_.translate(origin);
            painter_.rotate(-font_->escapementDegrees());
            painter_.fillRect(QRectF(0, -font_->ascent(), width, font_->ascent() + font_->descent()), backColour_);
            painter_.restore();
        }
        font_->draw(painter_, origin, text, advances, textColour_);

        if (fromCurrent && horizontal != U_TA_CENTER) {
            const QPointF moved = reference + along * (horizontal == U_TA_RIGHT ? -width : width);
            current_ = QPoint(static_cast<int>(std::lround(moved.x())), static_cast<int>(std::lround(moved.y())));
        }
    }

    // The pixel rows the header announces must lie inside the bits the record
    // holds, so that a lying header never makes the decoder allocate or read
    // more than the record carries.
    static bool DibFits(const U_BITMAPINFOHEADER& h, std::uint32_t bitsBytes) {
        if (h.biWidth <= 0 || h.biHeight == 0 || h.biHeight == INT32_MIN || h.biPlanes != 1) return false;
        if (h.biCompression != U_BI_RGB) return false;
        switch (h.biBitCount) {
        case 1:
        case 4:
        case 8:
        case 16:
        case 24:
        case 32: break;
        default: return false;
        }
        const std::uint64_t rowBytes =
            ((std::uint64_t{static_cast<std::uint32_t>(h.biWidth)} * h.biBitCount + 31) / 32) * 4;
        const std::uint64_t rows = static_cast<std::uint64_t>(std::abs(static_cast<std::int64_t>(h.biHeight)));
        return rowBytes * rows <= bitsBytes;
    }

    void stretchDib(const char* record) {
        const auto r = RecordAs<U_EMRSTRETCHDIBITS>(record);
        if (r.cbBmiSrc < sizeof(U_BITMAPINFOHEADER) || r.cbBitsSrc == 0) return;
        const auto info = RecordAs<U_BITMAPINFOHEADER>(record + r.offBmiSrc);
        if (!DibFits(info, r.cbBitsSrc)) return;
        // A BMP file is the bitmap information and the bits behind a 14-byte header.
        QByteArray file;
        const std::uint32_t total = 14 + r.cbBmiSrc + r.cbBitsSrc;
        const std::uint32_t bitsAt = 14 + r.cbBmiSrc;
        file.append("BM", 2);
        file.append(reinterpret_cast<const char*>(&total), 4);
        file.append(4, '\0');
        file.append(reinterpret_cast<const char*>(&bitsAt), 4);
        file.append(record + r.offBmiSrc, static_cast<qsizetype>(r.cbBmiSrc));
        file.append(record + r.offBitsSrc, static_cast<qsizetype>(r.cbBitsSrc));
        QImage image;
        if (!image.loadFromData(file, "BMP")) return;
        const QRectF target(r.Dest.x, r.Dest.y, r.cDest.x, r.cDest.y);
        const QRectF source(r.Src.x, r.Src.y, r.cSrc.x, r.cSrc.y);
        painter_.drawImage(target, image, source);
    }

    QPainter& painter_;
    std::map<std::uint32_t, GdiObject> objects_;
    PenObject pen_;
    BrushObject brush_;
    std::shared_ptr<GdiFont> font_;
    bool unicodeSymbolText_ = false;
    QColor textColour_ = Qt::black;
    QColor backColour_ = Qt::white;
    bool opaqueText_ = true;
    std::uint32_t textAlign_ = 0;
    QPoint current_;
};

}  // namespace

bool EmfPlayer::play(const std::vector<std::uint8_t>& bytes, QPainter& painter) {
    return play(bytes, painter, Options{});
}

bool EmfPlayer::play(const std::vector<std::uint8_t>& bytes, QPainter& painter, const Options& options) {
    Player player(painter, options.unicodeSymbolText);
    painter.save();
    const bool complete =
        ForEachEmfRecord(bytes, [&](const char* record, std::uint32_t type) { return player.handle(record, type); });
    painter.restore();
    return complete;
}

QSize EmfPlayer::size(const std::vector<std::uint8_t>& bytes) {
    const auto header = ReadEmfHeader(bytes);
    if (!header) return {};
    return {std::max(1, header->boundsRight + 1), std::max(1, header->boundsBottom + 1)};
}

QImage EmfPlayer::render(const std::vector<std::uint8_t>& bytes, double scale) {
    const QSize natural = size(bytes);
    if (natural.isEmpty()) return {};
    QImage image(static_cast<int>(std::ceil(natural.width() * scale)),
                 static_cast<int>(std::ceil(natural.height() * scale)), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, scale != 1.0);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.scale(scale, scale);
    play(bytes, painter);
    return image;
}

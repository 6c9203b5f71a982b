// The records of a page description, one handler each. Positions in device
// pixels; millimetres where named.

#include <algorithm>
#include <cmath>

#include "pageformat/FixedFields.h"
#include "pageformat/PageRecords.h"
#include "platform/Cp1250.h"
#include "printengine/Bitmap.h"
#include "printengine/PageInterpreterImpl.h"

namespace folior {

using pageformat::Coord;
using pageformat::CoordBase;
using pageformat::RecordCode;

namespace {

// Limits on follow-on lines: text bytes before page-number substitution and conversion, bitmap
// path bytes after trimming, face name bytes, and polyline points drawn. Points past the hundredth
// are still read but not drawn.
constexpr std::size_t kMaxTextBytes = 512;
constexpr std::size_t kMaxPathBytes = 255;
constexpr std::size_t kMaxFaceBytes = 32;
constexpr std::size_t kMaxPolylinePoints = 100;

// Bytes of the first count characters of a UTF-8 text.
std::size_t utf8PrefixBytes(std::string_view text, std::size_t count) {
    // Steps over one lead byte, then its continuation bytes (10xxxxxx), once per character.
    // Example: for "ąb" with count 1, the two bytes of "ą" give 2. A count past the end gives
    // text.size(), and a count of 0 gives 0.
    std::size_t i = 0;
    while (i < text.size() && count > 0) {
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
        --count;
    }
    return i;
}

// A face name cut to its first 32 bytes without splitting a character.
std::string faceName(std::string_view utf8) {
    // When byte 32 is a continuation byte, n backs up to that character's lead byte, so the whole
    // character is dropped. Example: a two-byte character at bytes 31 and 32 gives a 31-byte name.
    if (utf8.size() <= kMaxFaceBytes) return std::string(utf8);
    std::size_t n = kMaxFaceBytes;
    while (n > 0 && (static_cast<unsigned char>(utf8[n]) & 0xC0) == 0x80) --n;
    return std::string(utf8.substr(0, n));
}

// trunc(a x b) in single precision, held inside the int range.
int truncatedProduct(Real a, Real b) {
    const Real v = a * b;
    // v == v is false only for NaN, which becomes 0. Other values are clamped to ±kCoordinateLimit
    // and then truncated toward zero, so 2.7 gives 2 and -2.7 gives -2.
    if (!(v == v)) return 0;
    constexpr Real kLimit = kCoordinateLimit;
    return static_cast<int>(std::clamp(v, -kLimit, kLimit));
}

// An absent coordinate is never far-edge; it falls back to 0 mm from the near edge.
bool isFarEdge(const std::optional<Coord>& c) { return c && c->base == CoordBase::FarEdge; }

}  // namespace

// Each handler's result is passed back unchanged. A code matching no case falls out of the switch
// and the record is ignored with true.
bool PageInterpreterImpl::handleRecord(int code, std::string_view fixed) {
    switch (static_cast<RecordCode>(code)) {
    case RecordCode::Line: return lineRecord(fixed, false);
    case RecordCode::FrameLine: return lineRecord(fixed, true);
    case RecordCode::Polyline: return polylineRecord(fixed);
    case RecordCode::Text: return textRecord(fixed, false);
    case RecordCode::PageNumberText: return textRecord(fixed, true);
    case RecordCode::Ellipse: return shapeRecord(fixed, true);
    case RecordCode::Rectangle: return shapeRecord(fixed, false);
    case RecordCode::Bitmap: return bitmapRecord(fixed);
    case RecordCode::TextAlign: {
        // 1 is right and 2 is centre; any other value, or none, is left. The device is told at
        // once, so following texts use it.
        const int v = pageformat::readSingleColumnValue(fixed).value_or(0);
        align_ = v == 1 ? TextAlign::Right : v == 2 ? TextAlign::Centre : TextAlign::Left;
        device_.setTextAlign(align_);
        return true;
    }
    // Only the value 1 selects Cyrillic. The choice takes effect at the next font change, as
    // charset 204 instead of 238.
    case RecordCode::CharSet: cyrillic_ = pageformat::readSingleColumnValue(fixed) == 1; return true;
    case RecordCode::BottomReserve:
        // The sign of the millimetres is dropped. A missing value keeps the earlier reserve, which
        // keepTogetherRecord measures against.
        if (const auto v = pageformat::readLongValue(fixed)) jSto_ = toPixelsY(std::abs(*v));
        return true;
    case RecordCode::PageBreak: return pageBreakRecord();
    case RecordCode::PenColours: penColoursRecord(fixed); return true;
    case RecordCode::FontFaces: fontFacesRecord(fixed); return true;
    case RecordCode::KeepTogether: return keepTogetherRecord(fixed);
    }
    return true;
}

bool PageInterpreterImpl::lineRecord(std::string_view fixed, bool frame) {
    // In the preview, frame lines are kept for the second pass that draws the frame around the
    // finished content.
    if (frame && options_.clipboard && setAsideEnabled_) {
        setAside(fixed, false);
        return true;
    }
    const auto r = pageformat::readLineRecord(fixed, frame);
    if (!r) return true;
    if (r->drawFlag) lineDrawFlag_ = *r->drawFlag;
    selectPenNumber(r->pen);
    Point p;
    // Far-edge x is measured from the right end of the line and far-edge y from the bottom of the
    // printable area. Bottom-placed points are passed to fitCheck as non-galley points, so they
    // never overflow.
    p.x = isFarEdge(r->x) ? toPixelsX(r->x->value) + initialX_ + lineWidth_ : absoluteX(r->x ? r->x->value : 0);
    p.y = isFarEdge(r->y) ? toPixelsY(r->y->value) + initialY_ + maxY_ : galleyY(r->y ? r->y->value : 0);
    p = fitCheck(p, !isFarEdge(r->y));
    // Steps back over this record's own line, so the record is read again on the new page.
    if (overflow_) return overflowPageChange(1);
    referenceFromBottom_ = isFarEdge(r->y);
    // The draw flag persists between records. At 1 or above, a line runs from the last reference
    // point; otherwise the pen only moves.
    if (lineDrawFlag_ >= 1) {
        device_.moveTo(reference_);
        device_.lineTo(p);
    } else {
        device_.moveTo(p);
    }
    reference_ = p;
    widestX_ = std::max(widestX_, currentPosition().x);
    return true;
}

bool PageInterpreterImpl::polylineRecord(std::string_view fixed) {
    const auto r = pageformat::readPolylineRecord(fixed);
    // A record with no points, or an unreadable record, reads no point lines.
    if (!r || r->pointCount <= 0) return true;
    selectPenNumber(r->pen);
    std::vector<Point> points;
    std::size_t linesRead = 0;
    // Every point line is consumed, so none is mistaken for a record; only
    // the first hundred points are drawn.
    for (int i = 0; i < r->pointCount; ++i) {
        const auto line = readFollowOn();
        if (!line) break;
        ++linesRead;
        const auto point = pageformat::readPolylinePoint(*line);
        if (!point) break;
        // Points past the limit skip fitCheck too, so they can never trigger an overflow.
        if (points.size() >= kMaxPolylinePoints) continue;
        const Point p = fitCheck({absoluteX(point->x), galleyY(point->y)});
        points.push_back(p);
        widestX_ = std::max(widestX_, p.x);
    }
    // Steps back over every point line read plus the record line. Example: three points read gives
    // 4.
    if (overflow_) return overflowPageChange(linesRead + 1);
    if (points.empty()) return true;
    device_.polyline(points);
    reference_ = points.back();
    referenceFromBottom_ = false;
    return true;
}

void PageInterpreterImpl::applyTextFont(const pageformat::TextRecord& r) {
    // Only fields present in the record override the held values; the rest carry over from earlier
    // texts.
    if (r.hx) hx_ = *r.hx;
    if (r.hy) hy_ = *r.hy;
    if (r.cosa) cosa_ = *r.cosa;
    if (r.sina) sina_ = *r.sina;
    // A direction with |cos| above 1 is reset to horizontal.
    if (std::abs(cosa_) > 1) {
        cosa_ = 1;
        sina_ = 0;
    }
    // Weights outside 200..700 fall back to 400.
    if (r.weight) weight_ = *r.weight >= 200 && *r.weight <= 700 ? *r.weight : 400;
    if (r.face == pageformat::FaceChoice::TableEntry && r.faceEntry <= numFaces_)
        face_ = faces_[static_cast<std::size_t>(r.faceEntry - 1)];
    else if (r.face == pageformat::FaceChoice::Name) face_ = faceName(Cp1250ToUtf8(r.faceName));

    FontSpec f = font_;
    // With one fixed character size for the job, height and width stay as font_ holds them.
    if (!fixedSize_) {
        f.height = -toPixelsY(hy_);
        f.width = toPixelsX(hx_);
    }
    f.escapement = f.orientation = escapementOf(cosa_, sina_);
    f.weight = weight_;
    f.italic = r.italic;
    f.underline = r.underline;
    f.strikeOut = r.strikeOut;
    f.charSet = cyrillic_ ? 204 : 238;
    f.face = face_;
    // The device font changes only when some field differs from the current one.
    if (f != font_) selectFont(f);
    lastAttributes_ = r.attributes;
}

bool PageInterpreterImpl::textRecord(std::string_view fixed, bool pageNumber) {
    const auto r = pageformat::readTextRecord(fixed);
    // An unreadable record is skipped; its text line then comes up as a
    // record line of its own and is ignored unless it looks like one.
    if (!r) return true;
    // In the preview, texts placed from the right or bottom edge are kept, with their text line,
    // for the second pass.
    if (options_.clipboard && setAsideEnabled_ && (isFarEdge(r->x) || isFarEdge(r->y))) {
        setAside(fixed, true);
        return true;
    }
    selectPenNumber(r->pen);

    // A text with neither coordinate continues where the device pen stands, so no moveTo is issued
    // for it.
    const bool continues = !r->x && !r->y;
    const Point cp = currentPosition();
    Point start = reference_;
    if (!continues) {
        // On each axis, an absent coordinate keeps the pen's value, Current adds to it, FarEdge
        // measures from the right or bottom edge, and any other base is a galley position.
        if (!r->x) start.x = cp.x;
        else if (r->x->base == CoordBase::Current) start.x = cp.x + toPixelsX(r->x->value);
        else if (r->x->base == CoordBase::FarEdge) start.x = initialX_ + lineWidth_ + toPixelsX(r->x->value);
        else start.x = absoluteX(r->x->value);
        if (!r->y) {
            start.y = cp.y;
        } else {
            lastTextYmm_ = r->y->value;
            if (r->y->base == CoordBase::Current) start.y = cp.y + toPixelsY(r->y->value);
            else if (r->y->base == CoordBase::FarEdge) start.y = initialY_ + maxY_ + toPixelsY(r->y->value);
            else start.y = galleyY(r->y->value);
            // The y of the last positioned text, which pageBreakRecord uses to place the next
            // page.
            iyOld_ = start.y;
        }
        // In the template, iyOs_ keeps the largest text y seen, converted without margin or page
        // offset.
        if (current_ == StreamKind::Template) iyOs_ = std::max(iyOs_, toPixelsY(lastTextYmm_));
    }
    const bool fromBottom = continues ? referenceFromBottom_ : isFarEdge(r->y);
    // Only absolute y values include the page offset. Pen-relative and continued y values come
    // from the device position and do not move with the page.
    const bool yMovesWithPage = !continues && r->y && r->y->base == CoordBase::Absolute;
    start = fitCheck(start, !fromBottom, yMovesWithPage);
    reference_ = start;
    referenceFromBottom_ = fromBottom;
    if (!continues) device_.moveTo(start);

    // Font fields are skipped when all are blank, or when the attributes repeat the last ones and
    // column 51 is blank.
    if (!r->fontFieldsBlank && !(r->attributes == lastAttributes_ && pageformat::isBlank(fixed, 51, 51)))
        applyTextFont(*r);

    // The text line is consumed before the overflow test, so the step back below covers both the
    // record and the text line.
    auto text = readFollowOn();
    if (!text) return true;
    if (text->size() > kMaxTextBytes) text->resize(kMaxTextBytes);
    // An empty text is drawn as a single space.
    if (text->empty()) *text = " ";
    if (overflow_) return overflowPageChange(2);

    // From the first non-zero digit onward, the text is replaced by the counter, and only then
    // does the counter advance. Example: "Page 1 of 3" with counter 7 prints "Page 7". A text
    // without such a digit, or a counter of 0 or less, prints unchanged.
    if (pageNumber && pageCounter_ > 0) {
        const auto digit = text->find_first_of("123456789");
        if (digit != std::string::npos) {
            text->replace(digit, std::string::npos, std::to_string(pageCounter_));
            ++pageCounter_;
        }
    }
    // A text continuing the previous one wraps at the right edge measured
    // from where it really starts, the current position.
    drawWrappedText(Cp1250ToUtf8(*text), continues ? cp.x : start.x);
    return true;
}

void PageInterpreterImpl::drawWrappedText(const std::string& utf8, int startX) {
    // Left-aligned text runs from its start to the right edge and wraps to
    // the left edge. Right-aligned and centred text stands on its start, so
    // its room is measured on both sides and its wrapped lines keep the start.
    const int left = initialX_;
    const int right = initialX_ + lineWidth_;
    // Example with left 100 and right 1100, starting at 300: left alignment has room 800, right
    // alignment 200, and centre 2 × min(200, 800) = 400.
    const auto roomAt = [&](int x) {
        switch (align_) {
        case TextAlign::Right: return x - left;
        case TextAlign::Centre: return 2 * std::min(x - left, right - x);
        case TextAlign::Left: break;
        }
        return right - x;
    };
    const int wrapX = align_ == TextAlign::Left ? left : startX;
    int available = roomAt(startX);
    std::string_view rest = utf8;
    bool fullLine = false;
    while (true) {
        // When nothing fits at the start position, the first pass prints nothing and moves
        // straight to the next line.
        std::size_t count = device_.fittingCharacters(rest, available);
        // A character wider than the whole line is printed alone rather
        // than wrapping without end.
        if (count == 0 && fullLine) count = 1;
        const std::size_t bytes = utf8PrefixBytes(rest, count);
        if (bytes > 0) device_.textOut(rest.substr(0, bytes));
        const Point cp = currentPosition();
        widestX_ = std::max(widestX_, cp.x);
        lastConvertedY_ = cp.y;
        rest.remove_prefix(bytes);
        if (rest.empty()) return;
        // Each wrapped line sits one line height below the y the pen reached after output.
        device_.moveTo({wrapX, cp.y + lineHeight_});
        available = roomAt(wrapX);
        fullLine = true;
    }
}

bool PageInterpreterImpl::shapeRecord(std::string_view fixed, bool ellipse) {
    const auto r = pageformat::readShapeRecord(fixed);
    if (!r) return true;
    selectPenNumber(r->pen);
    const int centreY = galleyY(r->y ? r->y->value : 0);
    const Point centre = fitCheck({absoluteX(r->x ? r->x->value : 0), centreY});
    if (overflow_) return overflowPageChange(1);
    reference_ = centre;
    referenceFromBottom_ = false;
    if (r->width) shapeWidth_ = *r->width;
    if (r->height) shapeHeight_ = *r->height;
    // An ellipse uses the width as its half-axis and a rectangle as its full side. Example: width
    // 10 at scale 4 gives u 40 and an 80-pixel-wide ellipse, or u 20 and a 40-pixel-wide
    // rectangle.
    const Real f = ellipse ? 1.0f : 0.5f;
    const int u = truncatedProduct(shapeWidth_ * scaleX_, f);
    int v = u;
    if (shapeHeight_ > 0) v = truncatedProduct(shapeHeight_ * scaleY_, f);
    else shapeHeight_ = shapeWidth_;
    Point a{centre.x - u, centre.y - v};
    Point b{centre.x + u, centre.y + v};
    widestX_ = std::max({widestX_, a.x, b.x});
    // Once the centre is held at the top, the box no longer moves with the page.
    const bool cornersMove = centre.y == centreY;
    // A corner reaching into the bottom reserve also moves the whole record to the next page.
    a = fitCheck(a, true, cornersMove);
    b = fitCheck(b, true, cornersMove);
    if (overflow_) return overflowPageChange(1);
    if (r->fill) {
        // A value of 1 or more is hollow, anything else white. The device changes only when the
        // fill changes, and a missing value keeps the last fill.
        const Fill wanted = *r->fill >= 1 ? Fill::Hollow : Fill::White;
        if (wanted != fill_) {
            fill_ = wanted;
            device_.setFill(fill_);
        }
    }
    // The corners are ordered, so a negative width still gives left ≤ right and top ≤ bottom.
    const Box box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    if (ellipse) device_.ellipse(box);
    else device_.rectangle(box);
    return true;
}

bool PageInterpreterImpl::bitmapRecord(std::string_view fixed) {
    const auto r = pageformat::readBitmapRecord(fixed);
    if (!r) return true;
    // The size persists across bitmap records; it starts at 25 × 25 mm.
    if (r->width) bitmapWidth_ = *r->width;
    if (r->height) bitmapHeight_ = *r->height;
    int left = absoluteX(r->x ? r->x->value : 0);
    const int top = galleyY(r->y ? r->y->value : 0);
    const int width = toPixelsX(bitmapWidth_);
    const int height = toPixelsY(bitmapHeight_);
    widestX_ = std::max(widestX_, left + width);
    if (!options_.metafile) {
        // Only the overflow flag matters here: the bottom-left corner is tested, and the clamped
        // point is discarded.
        fitCheck({left, top + height});
        if (overflow_) return overflowPageChange(1);
        // A bitmap past the right edge is shifted so its right side meets the edge. Example: left
        // 900, width 300, edge at 1100 gives left 800.
        if (left + width > initialX_ + lineWidth_) left = initialX_ + lineWidth_ - width;
    }
    reference_ = {left, top};
    referenceFromBottom_ = false;
    auto path = readFollowOn();
    if (!path) return true;
    std::string trimmed = pageformat::trimRight(*path);
    if (trimmed.size() > kMaxPathBytes) trimmed.resize(kMaxPathBytes);
    drawBitmap(Cp1250ToUtf8(trimmed), Box{left, top, left + width, top + height});
    return true;
}

void PageInterpreterImpl::drawBitmap(const std::string& path, const Box& dest) {
    std::filesystem::path file = std::filesystem::path(path);
    // With an empty working folder, a relative path stays relative.
    if (file.is_relative() && !options_.workingFolder.empty()) file = options_.workingFolder / file;
    BitmapFile bitmap;
    switch (host_.readBitmap(file, bitmap)) {
    case BitmapStatus::NotRead:
        if (trace_) trace_->line("nie odczytano rysunku " + path);
        return;
    case BitmapStatus::Invalid:
        if (trace_) trace_->line("uszkodzony rysunek " + path);
        // insert(...).second is true only the first time a path is seen, so each damaged bitmap is
        // reported once per job.
        if (refusedBitmaps_.insert(path).second)
            host_.showMessage("Cannot read DIB header: " + path, "DIB information header");
        return;
    case BitmapStatus::Ok: device_.stretchBitmap(dest, bitmap.view); return;
    }
}

void PageInterpreterImpl::penColoursRecord(std::string_view fixed) {
    const auto n = pageformat::readShortValue(fixed);
    // A count outside 1..8, or none, leaves the whole pen table unchanged.
    if (!n || *n < 1 || *n > static_cast<int>(colours_.size())) return;
    numPens_ = *n;
    for (int i = 0; i < *n; ++i) {
        const auto line = readFollowOn();
        if (!line) break;
        const auto colour = pageformat::readColourLine(*line);
        // Reading stops at a missing or unreadable line. Later entries keep their earlier colours,
        // yet numPens_ still takes the full count.
        if (!colour) break;
        colours_[static_cast<std::size_t>(i)] =
            Rgb{static_cast<std::uint8_t>(colour->red), static_cast<std::uint8_t>(colour->green),
                static_cast<std::uint8_t>(colour->blue)};
    }
    // After a colour table, pen 1 becomes the current pen.
    currentPen_ = 0;
    selectPenNumber(1);
}

void PageInterpreterImpl::fontFacesRecord(std::string_view fixed) {
    const auto n = pageformat::readShortValue(fixed);
    // A count outside 1..10 leaves the faces unchanged.
    if (!n || *n < 1 || *n > static_cast<int>(faces_.size())) return;
    numFaces_ = *n;
    for (int i = 0; i < *n; ++i) {
        const auto line = readFollowOn();
        if (!line) break;
        // The first 32 raw bytes are taken before conversion. faceName cuts again because the
        // UTF-8 form of accented letters is longer.
        const std::string_view head =
            std::string_view(*line).substr(0, std::min<std::size_t>(line->size(), kMaxFaceBytes));
        faces_[static_cast<std::size_t>(i)] = faceName(Cp1250ToUtf8(pageformat::trimRight(head)));
    }
    // The current face becomes entry 1, even when fewer lines were read.
    face_ = faces_[0];
}

bool PageInterpreterImpl::pageBreakRecord() {
    // Breaks are ignored in the preview, which is one tall page, and at the page limit.
    if (options_.clipboard || pages_ >= kMaxPages) return true;
    // The new page starts from the y of the last positioned text. The sum is formed in long long,
    // so it cannot overflow int before setPageOffset bounds it.
    setPageOffset(static_cast<long long>(iyOld_) + jMaxY_ - initialY_);
    if (pageCounter_ >= 0 && template_) switchToTemplate();
    return changePage();
}

bool PageInterpreterImpl::keepTogetherRecord(std::string_view fixed) {
    if (options_.clipboard) return true;
    const auto h = pageformat::readLongValue(fixed);
    if (!h || pages_ >= kMaxPages) return true;
    const int need = toPixelsY(std::abs(*h));
    const Point cp = currentPosition();
    // Example: initialY 100, maxY 3000 and reserve 200 leave the limit at 2900. A pen at 2700
    // needing 300 reaches 3000, so the page changes.
    if (cp.y + need <= initialY_ + maxY_ - jSto_) return true;
    // Unlike a page break, this offset starts from the pen's y plus two line heights.
    setPageOffset(static_cast<long long>(cp.y) + jMaxY_ + 2 * lineHeight_ - initialY_);
    if (pageCounter_ >= 0 && template_) switchToTemplate();
    return changePage();
}

}  // namespace folior

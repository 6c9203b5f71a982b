#include "printengine/devices/EmfWriter.h"

#include <uemf.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

struct EmfWriter::Handles {
    EMFHANDLES* table = nullptr;
};

namespace {

U_COLORREF Ref(EmfWriter::Colour c) { return colorref3_set(c.red, c.green, c.blue); }

std::uint32_t RecordSize(const char* record) {
    std::uint32_t size;
    std::memcpy(&size, record + 4, sizeof size);
    return size;
}

U_RECTL ToRectl(const EmfWriter::Rect& r) {
    U_RECTL out;
    out.left = r.left;
    out.top = r.top;
    out.right = r.right;
    out.bottom = r.bottom;
    return out;
}

}  // namespace

EmfWriter::EmfWriter(Surface surface) : surface_(surface), handles_(new Handles) {
    emf_htable_create(32, 32, &handles_->table);
}

EmfWriter::~EmfWriter() {
    if (handles_->table) emf_htable_free(&handles_->table);
    delete handles_;
}

void EmfWriter::append(char* record) {
    if (!record) return;
    const std::uint32_t size = RecordSize(record);
    body_.insert(body_.end(), record, record + size);
    ++records_;
    std::free(record);
}

void EmfWriter::include(const Rect& r) {
    if (r.isEmpty()) return;
    if (bounds_.isEmpty()) {
        bounds_ = r;
        return;
    }
    bounds_.left = std::min(bounds_.left, r.left);
    bounds_.top = std::min(bounds_.top, r.top);
    bounds_.right = std::max(bounds_.right, r.right);
    bounds_.bottom = std::max(bounds_.bottom, r.bottom);
}

EmfWriter::Rect EmfWriter::boxBounds(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                                     int reach) const {
    // The figure covers left .. right - 1 (GDI leaves the right and bottom edges out).
    return Rect{std::min(left, right) - reach, std::min(top, bottom) - reach, std::max(left, right) - 1 + reach,
                std::max(top, bottom) - 1 + reach};
}

std::uint32_t EmfWriter::createPen(Colour colour, int width) {
    std::uint32_t index = 0;
    if (width > 1) {
        PU_EXTLOGPEN elp = extlogpen_set(U_PS_GEOMETRIC | U_PS_SOLID | U_PS_ENDCAP_ROUND | U_PS_JOIN_ROUND,
                                         static_cast<std::uint32_t>(width), U_BS_SOLID, Ref(colour), 0, 0, nullptr);
        append(extcreatepen_set(&index, handles_->table, nullptr, 0, nullptr, elp));
        std::free(elp);
    } else {
        const U_LOGPEN lp = logpen_set(U_PS_SOLID, point32_set(1, 1), Ref(colour));
        append(createpen_set(&index, handles_->table, lp));
    }
    if (index) {
        ++live_;
        peakHandle_ = std::max(peakHandle_, index);
    }
    return index;
}

std::uint32_t EmfWriter::createFont(const LogFont& font) {
    std::uint16_t face[U_LF_FACESIZE] = {};
    const std::size_t n = std::min<std::size_t>(font.face.size(), U_LF_FACESIZE - 1);
    for (std::size_t i = 0; i < n; ++i) face[i] = font.face[i];
    const U_LOGFONT lf = logfont_set(font.height, font.width, font.escapement, font.orientation, font.weight,
                                     font.italic, font.underline, font.strikeOut, font.charSet, U_OUT_DEFAULT_PRECIS,
                                     U_CLIP_DEFAULT_PRECIS, U_DEFAULT_QUALITY, U_DEFAULT_PITCH | U_FF_DONTCARE, face);
    std::uint32_t index = 0;
    append(extcreatefontindirectw_set(&index, handles_->table, reinterpret_cast<const char*>(&lf), nullptr));
    if (index) {
        ++live_;
        peakHandle_ = std::max(peakHandle_, index);
    }
    return index;
}

void EmfWriter::selectObject(std::uint32_t handleOrStock) { append(selectobject_set(handleOrStock, handles_->table)); }

void EmfWriter::deleteObject(std::uint32_t handle) {
    if (handle == 0 || (handle & U_STOCK_OBJECT)) return;
    std::uint32_t index = handle;
    char* record = deleteobject_set(&index, handles_->table);
    if (record) --live_;
    append(record);
}

void EmfWriter::setTextAlign(std::uint32_t mode) { append(U_EMRSETTEXTALIGN_set(mode)); }
void EmfWriter::setTextColour(Colour colour) { append(U_EMRSETTEXTCOLOR_set(Ref(colour))); }
void EmfWriter::setBackgroundTransparent() { append(U_EMRSETBKMODE_set(U_TRANSPARENT)); }

void EmfWriter::moveTo(std::int32_t x, std::int32_t y) {
    append(U_EMRMOVETOEX_set(point32_set(x, y)));
    curX_ = x;
    curY_ = y;
}

void EmfWriter::lineTo(std::int32_t x, std::int32_t y, int reach) {
    include(Rect{std::min(curX_, x) - reach, std::min(curY_, y) - reach, std::max(curX_, x) + reach,
                 std::max(curY_, y) + reach});
    append(U_EMRLINETO_set(point32_set(x, y)));
    curX_ = x;
    curY_ = y;
}

void EmfWriter::polyline(const std::vector<std::int32_t>& xy, int reach) {
    const std::size_t count = xy.size() / 2;
    if (count < 2) return;
    std::vector<U_POINTL> points(count);
    Rect r{xy[0], xy[1], xy[0], xy[1]};
    for (std::size_t i = 0; i < count; ++i) {
        points[i] = point32_set(xy[2 * i], xy[2 * i + 1]);
        r.left = std::min(r.left, xy[2 * i]);
        r.right = std::max(r.right, xy[2 * i]);
        r.top = std::min(r.top, xy[2 * i + 1]);
        r.bottom = std::max(r.bottom, xy[2 * i + 1]);
    }
    r = Rect{r.left - reach, r.top - reach, r.right + reach, r.bottom + reach};
    include(r);
    append(U_EMRPOLYLINE_set(ToRectl(r), static_cast<std::uint32_t>(count), points.data()));
}

void EmfWriter::rectangle(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom, int reach) {
    include(boxBounds(left, top, right, bottom, reach));
    append(U_EMRRECTANGLE_set(rectl_set(point32_set(left, top), point32_set(right, bottom))));
}

void EmfWriter::ellipse(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom, int reach) {
    include(boxBounds(left, top, right, bottom, reach));
    append(U_EMRELLIPSE_set(rectl_set(point32_set(left, top), point32_set(right, bottom))));
}

void EmfWriter::textOut(std::int32_t x, std::int32_t y, const std::u16string& text, const std::vector<std::int32_t>& dx,
                        const Rect& bounds) {
    if (text.empty()) return;
    std::vector<std::uint16_t> units(text.begin(), text.end());
    std::vector<std::uint32_t> advances(text.size(), 0);
    for (std::size_t i = 0; i < advances.size() && i < dx.size(); ++i) advances[i] = static_cast<std::uint32_t>(dx[i]);
    const U_RECTL noRect = rectl_set(point32_set(0, 0), point32_set(-1, -1));
    char* emrtext = emrtext_set(point32_set(x, y), static_cast<U_NUM_STR>(units.size()), 2, units.data(), U_ETO_NONE,
                                noRect, advances.data());
    if (!emrtext) return;
    include(bounds);
    append(U_EMREXTTEXTOUTW_set(ToRectl(bounds), U_GM_ADVANCED, 1.0f, 1.0f, reinterpret_cast<PU_EMRTEXT>(emrtext)));
    std::free(emrtext);
}

void EmfWriter::stretchDib(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height,
                           const std::uint8_t* info, std::uint32_t infoBytes, const std::uint8_t* bits,
                           std::uint32_t bitsBytes, std::int32_t sourceWidth, std::int32_t sourceHeight) {
    if (!info || !bits || width <= 0 || height <= 0) return;
    const Rect r{left, top, left + width - 1, top + height - 1};
    // libUEMF copies the information header and colour table from Bmi.
    std::vector<char> bmi(info, info + infoBytes);
    std::vector<char> px(bits, bits + bitsBytes);
    include(r);
    append(U_EMRSTRETCHDIBITS_set(ToRectl(r), point32_set(left, top), point32_set(width, height), point32_set(0, 0),
                                  point32_set(sourceWidth, sourceHeight), U_DIB_RGB_COLORS, U_SRCCOPY,
                                  reinterpret_cast<PU_BITMAPINFO>(bmi.data()), bitsBytes, px.data()));
}

std::vector<std::uint8_t> EmfWriter::finish() {
    EMFTRACK track{};
    append(U_EMREOF_set(0, nullptr, &track));

    const Rect b = bounds_.isEmpty() ? Rect{} : bounds_;
    // Frame in hundredths of a millimetre, from the reference surface's pixel size.
    const auto frameX = [&](std::int32_t px) {
        return static_cast<std::int32_t>(static_cast<long long>(px) * surface_.widthMm * 100 / surface_.widthPixels);
    };
    const auto frameY = [&](std::int32_t px) {
        return static_cast<std::int32_t>(static_cast<long long>(px) * surface_.heightMm * 100 / surface_.heightPixels);
    };
    const Rect frame = bounds_.isEmpty()
                           ? Rect{}
                           : Rect{frameX(b.left), frameY(b.top), frameX(b.right + 1) - 1, frameY(b.bottom + 1) - 1};
    char* header = U_EMRHEADER_set(ToRectl(b), ToRectl(frame), nullptr, 0, nullptr,
                                   sizel_set(surface_.widthPixels, surface_.heightPixels),
                                   sizel_set(surface_.widthMm, surface_.heightMm), 0);
    std::vector<std::uint8_t> out;
    if (!header) return out;
    U_EMRHEADER h;
    std::memcpy(&h, header, sizeof h);
    const std::uint32_t headerSize = RecordSize(header);
    h.nBytes = static_cast<std::uint32_t>(headerSize + body_.size());
    h.nRecords = records_ + 1;
    h.nHandles = static_cast<std::uint16_t>(peakHandle_ + 1);
    h.szlMicrometers = sizel_set(surface_.widthMm * 1000, surface_.heightMm * 1000);
    std::memcpy(header, &h, std::min<std::size_t>(sizeof h, headerSize));
    out.assign(header, header + headerSize);
    std::free(header);
    out.insert(out.end(), body_.begin(), body_.end());
    body_.clear();
    return out;
}

#include "printengine/devices/RecordingDevice.h"

#include "printengine/emfplayer/GdiFont.h"

#include <uemf.h>

#include <QString>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

EmfWriter::Colour ColourOf(folior::Rgb c) { return EmfWriter::Colour{c.red, c.green, c.blue}; }

GdiLogFont LogFontOf(const folior::FontSpec& wanted) {
    GdiLogFont lf;
    lf.height = wanted.height;
    lf.width = wanted.width;
    lf.escapement = wanted.escapement;
    lf.weight = wanted.weight;
    lf.italic = wanted.italic;
    lf.underline = wanted.underline;
    lf.strikeOut = wanted.strikeOut;
    lf.charSet = wanted.charSet;
    lf.face = wanted.face;
    return lf;
}

std::uint32_t AlignMode(folior::TextAlign align) {
    std::uint32_t mode = U_TA_BASELINE | U_TA_UPDATECP;
    if (align == folior::TextAlign::Right) mode |= U_TA_RIGHT;
    else if (align == folior::TextAlign::Centre) mode |= U_TA_CENTER;
    return mode;
}

}  // namespace

RecordingDevice::RecordingDevice() = default;
RecordingDevice::~RecordingDevice() = default;

int RecordingDevice::open() {
    const int result = openOutput(metrics_);
    if (result <= 0) return result;
    opened_ = true;
    font_ = std::make_unique<GdiFont>(GdiLogFont{});
    beginPage();
    return result;
}

void RecordingDevice::beginPage() {
    writer_ = std::make_unique<EmfWriter>(
        EmfWriter::Surface{metrics_.horzRes, metrics_.vertRes, metrics_.horzSizeMm, metrics_.vertSizeMm});
    writer_->setBackgroundTransparent();
    writer_->setTextAlign(AlignMode(align_));
    writer_->setTextColour(EmfWriter::Colour{});
    writer_->moveTo(current_.x, current_.y);
    penHandle_ = 0;
    fontHandle_ = 0;
}

// Leaves no object of ours selected or alive: stock objects go in, ours are deleted.
std::vector<std::uint8_t> RecordingDevice::endPage() {
    writer_->selectObject(U_BLACK_PEN);
    writer_->selectObject(U_WHITE_BRUSH);
    writer_->selectObject(U_DEVICE_DEFAULT_FONT);
    writer_->deleteObject(penHandle_);
    writer_->deleteObject(fontHandle_);
    penHandle_ = 0;
    fontHandle_ = 0;
    std::vector<std::uint8_t> bytes = writer_->finish();
    writer_.reset();
    return bytes;
}

int RecordingDevice::startFirstPage() {
    if (!opened_) return -2;
    const int result = beginDocument();
    documentStarted_ = result > 0;
    if (!documentStarted_) failed_ = true;
    return result;
}

bool RecordingDevice::changePage() {
    if (!writer_) return false;
    if (!changesPages()) return true;
    if (!deliverPage(endPage(), false)) {
        failed_ = true;
        return false;
    }
    beginPage();
    return true;
}

bool RecordingDevice::close() {
    if (!opened_) return false;
    bool complete = !failed_;
    if (writer_) {
        std::vector<std::uint8_t> last = endPage();
        if (complete && documentStarted_) complete = deliverPage(std::move(last), true);
    }
    opened_ = false;
    return endDocument(complete && documentStarted_);
}

int RecordingDevice::penReach() const { return pen_.width > 1 ? (pen_.width + 1) / 2 : 0; }

const GdiFont& RecordingDevice::font() const { return *font_; }

void RecordingDevice::selectPen(const folior::PenSpec& pen) {
    if (!writer_) return;
    if (penHandle_ && pen == pen_) return;
    const std::uint32_t handle = writer_->createPen(ColourOf(pen.colour), std::max(1, pen.width));
    if (!handle) return;
    writer_->selectObject(handle);
    writer_->deleteObject(penHandle_);
    penHandle_ = handle;
    pen_ = pen;
}

void RecordingDevice::setTextColour(folior::Rgb colour) {
    if (writer_) writer_->setTextColour(ColourOf(colour));
}

bool RecordingDevice::selectFont(const folior::FontSpec& wanted) {
    if (!writer_) return false;
    if (fontHandle_ && wanted == fontSpec_) return true;
    auto resolved = std::make_unique<GdiFont>(LogFontOf(wanted));
    if (!resolved->isValid()) return false;
    EmfWriter::LogFont lf;
    lf.height = wanted.height;
    lf.width = wanted.width;
    lf.escapement = wanted.escapement;
    lf.orientation = wanted.orientation;
    lf.weight = wanted.weight;
    lf.italic = wanted.italic;
    lf.underline = wanted.underline;
    lf.strikeOut = wanted.strikeOut;
    lf.charSet = static_cast<std::uint8_t>(wanted.charSet);
    lf.face = QString::fromStdString(wanted.face).toStdU16String();
    const std::uint32_t handle = writer_->createFont(lf);
    if (!handle) return false;
    writer_->selectObject(handle);
    writer_->deleteObject(fontHandle_);
    fontHandle_ = handle;
    fontSpec_ = wanted;
    font_ = std::move(resolved);
    return true;
}

void RecordingDevice::setTextAlign(folior::TextAlign align) {
    align_ = align;
    if (writer_) writer_->setTextAlign(AlignMode(align));
}

void RecordingDevice::setFill(folior::Fill fill) {
    if (writer_) writer_->selectObject(fill == folior::Fill::Hollow ? U_NULL_BRUSH : U_WHITE_BRUSH);
}

void RecordingDevice::moveTo(folior::Point p) {
    current_ = p;
    if (writer_) writer_->moveTo(p.x, p.y);
}

void RecordingDevice::lineTo(folior::Point p) {
    if (writer_) {
        if (writer_->currentX() != current_.x || writer_->currentY() != current_.y)
            writer_->moveTo(current_.x, current_.y);
        writer_->lineTo(p.x, p.y, penReach());
    }
    current_ = p;
}

folior::Size RecordingDevice::measureText(std::string_view utf8) const {
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    int width = 0;
    for (int a : font().advances(text)) width += a;
    return folior::Size{width, font().cellHeight()};
}

std::size_t RecordingDevice::fittingCharacters(std::string_view utf8, int maxExtent) const {
    if (maxExtent <= 0) return 0;
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    const std::vector<int> advances = font().advances(text);
    std::size_t fitting = 0;
    long extent = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        extent += advances[static_cast<std::size_t>(i)];
        if (text.at(i).isHighSurrogate() && i + 1 < text.size()) {
            ++i;
            extent += advances[static_cast<std::size_t>(i)];
        }
        if (extent > maxExtent) break;
        ++fitting;
    }
    return fitting;
}

void RecordingDevice::textOut(std::string_view utf8) {
    if (!writer_) return;
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    if (text.isEmpty()) return;
    const std::vector<int> advances = font().advances(text);
    long width = 0;
    for (int a : advances) width += a;

    const double angle = font().escapementDegrees() * std::numbers::pi / 180.0;
    const double ax = std::cos(angle), ay = -std::sin(angle);  // along the baseline
    const double dxDown = std::sin(angle), dyDown = std::cos(angle);
    double start = 0;
    if (align_ == folior::TextAlign::Right) start = -static_cast<double>(width);
    else if (align_ == folior::TextAlign::Centre) start = -static_cast<double>(width) / 2;

    // The painted area: the text's cell from start to start + width, turned.
    double minX = 1e18, minY = 1e18, maxX = -1e18, maxY = -1e18;
    for (double along : {start, start + width}) {
        for (double down : {-font().ascent(), font().descent()}) {
            const double x = current_.x + along * ax + down * dxDown;
            const double y = current_.y + along * ay + down * dyDown;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    const EmfWriter::Rect bounds{
        static_cast<std::int32_t>(std::floor(minX)), static_cast<std::int32_t>(std::floor(minY)),
        static_cast<std::int32_t>(std::ceil(maxX)), static_cast<std::int32_t>(std::ceil(maxY))};

    // Players that ignore the current-position alignment still find the text
    // at its reference point; those that honour it find the same point there.
    if (writer_->currentX() != current_.x || writer_->currentY() != current_.y) writer_->moveTo(current_.x, current_.y);
    std::vector<std::int32_t> dx(advances.begin(), advances.end());
    writer_->textOut(current_.x, current_.y, text.toStdU16String(), dx, bounds);

    if (align_ != folior::TextAlign::Centre) {
        const double signedWidth = align_ == folior::TextAlign::Right ? -static_cast<double>(width) : width;
        current_.x += static_cast<int>(std::lround(signedWidth * ax));
        current_.y += static_cast<int>(std::lround(signedWidth * ay));
    }
    // The player's position moves the same way; a move record keeps them in
    // step even where its rounding of a turned advance would differ.
    writer_->moveTo(current_.x, current_.y);
}

void RecordingDevice::polyline(const std::vector<folior::Point>& points) {
    if (!writer_ || points.size() < 2) return;
    std::vector<std::int32_t> xy;
    xy.reserve(points.size() * 2);
    for (const folior::Point& p : points) {
        xy.push_back(p.x);
        xy.push_back(p.y);
    }
    writer_->polyline(xy, penReach());
    // A polyline leaves the device's position at its last point.
    current_ = points.back();
    writer_->moveTo(current_.x, current_.y);
}

void RecordingDevice::ellipse(const folior::Box& box) {
    if (writer_) writer_->ellipse(box.left, box.top, box.right, box.bottom, penReach());
}

void RecordingDevice::rectangle(const folior::Box& box) {
    if (writer_) writer_->rectangle(box.left, box.top, box.right, box.bottom, penReach());
}

void RecordingDevice::stretchBitmap(const folior::Box& dest, const folior::DibView& dib) {
    if (!writer_ || !dib.header || !dib.bits) return;
    writer_->stretchDib(dest.left, dest.top, dest.right - dest.left, dest.bottom - dest.top, dib.header,
                        static_cast<std::uint32_t>(dib.headerBytes), dib.bits,
                        static_cast<std::uint32_t>(dib.bitsBytes), dib.width, std::abs(dib.height));
}

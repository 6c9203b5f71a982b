/*
 * Implements the recording device and its factory for tests. Each drawing call appends an Event
 * stamped with the current page count, while the pen position, font, text colour and alignment are
 * kept so that later text events and measurements reflect what was selected before them. Text is
 * measured by RecordingMetricsRule from a count of UTF-8 characters, not bytes, and textOut moves
 * the pen by that width along the font's escapement. The factory hands the job DeviceHandle
 * wrappers that forward to devices it owns, so a test can still inspect a device after the job has
 * released its handle.
 */
#include "testing/RecordingTestDevice.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace folior::testing {

namespace {

// Counts characters by skipping UTF-8 continuation bytes, those of the form 10xxxxxx; "zaż" is
// four bytes but three characters.
std::size_t characterCount(std::string_view utf8) {
    std::size_t n = 0;
    for (char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

// A negative height is taken as the em height itself, and a positive one as a cell height, divided
// by 1.2: a height of 24 gives an em of 20.
int RecordingMetricsRule::emHeight(const FontSpec& f) {
    if (f.height < 0) return -f.height;
    if (f.height == 0) return 12;
    return static_cast<int>(std::lround(f.height / 1.2));
}

// For height 24 with no width, the em of 20 gives an advance of 12. The floor of 1 keeps
// fittingCharacters from dividing by zero for very small fonts.
int RecordingMetricsRule::advance(const FontSpec& f) {
    if (f.width > 0) return f.width;
    return std::max(1, static_cast<int>(std::lround(emHeight(f) * 0.6)));
}

// An em of 20 gives a cell height of 24, so a positive font height comes back roughly as given.
int RecordingMetricsRule::cellHeight(const FontSpec& f) { return static_cast<int>(std::lround(emHeight(f) * 1.2)); }

// The pixel counts are the A4 sizes in millimetres at 600 per inch: 210 / 25.4 * 600 is about
// 4961, truncated to 4960, and 297 mm gives about 7016.
DeviceMetrics a4Printer600() {
    DeviceMetrics m;
    m.physicalOffsetX = 0;
    m.physicalOffsetY = 0;
    m.horzSizeMm = 210;
    m.vertSizeMm = 297;
    m.horzRes = 4960;
    m.vertRes = 7016;
    m.logPixelsX = 600;
    m.logPixelsY = 600;
    m.numColors = -1;
    return m;
}

std::vector<const Event*> RecordingTestDevice::texts() const { return ofKind(EventKind::Text); }

std::vector<const Event*> RecordingTestDevice::ofKind(EventKind kind) const {
    std::vector<const Event*> out;
    for (const auto& e : events)
        if (e.kind == kind) out.push_back(&e);
    return out;
}

// The event takes the page count at the time of the call, so calls made before startFirstPage are
// stamped page 0. The returned reference is only valid until the next emplace_back, so callers
// fill it at once.
Event& RecordingTestDevice::record(EventKind kind) {
    Event& e = events.emplace_back();
    e.kind = kind;
    e.page = pages;
    return e;
}

// Only a positive result counts as opened; the result is handed back unchanged so tests can make
// the open fail.
int RecordingTestDevice::open() {
    opened = openResult > 0;
    return openResult;
}

// A zero or negative start result leaves the page count at 0.
int RecordingTestDevice::startFirstPage() {
    if (startResult > 0) pages = 1;
    return startResult;
}

// A failed change records nothing and keeps the page count. On success the PageChange event is
// stamped with the new page number.
bool RecordingTestDevice::changePage() {
    if (!changePageSucceeds) return false;
    ++pages;
    record(EventKind::PageChange);
    return true;
}

bool RecordingTestDevice::close() {
    closed = true;
    return closeSucceeds;
}

void RecordingTestDevice::selectPen(const PenSpec& pen) { record(EventKind::Pen).pen = pen; }

void RecordingTestDevice::setTextColour(Rgb colour) {
    textColour_ = colour;
    record(EventKind::TextColour).colour = colour;
}

bool RecordingTestDevice::selectFont(const FontSpec& font) {
    font_ = font;
    record(EventKind::Font).font = font;
    return true;
}

void RecordingTestDevice::setTextAlign(TextAlign align) {
    align_ = align;
    record(EventKind::Align).align = align;
}

void RecordingTestDevice::setFill(Fill fill) { record(EventKind::Fill).fill = fill; }

void RecordingTestDevice::moveTo(Point p) {
    position_ = p;
    record(EventKind::Move).to = p;
}

// The line starts at the position before the call and the pen then moves to its end, so
// consecutive lineTo calls draw a connected path.
void RecordingTestDevice::lineTo(Point p) {
    Event& e = record(EventKind::Line);
    e.from = position_;
    e.to = p;
    position_ = p;
}

Size RecordingTestDevice::measureText(std::string_view utf8) const {
    return {static_cast<int>(characterCount(utf8)) * RecordingMetricsRule::advance(font_),
            RecordingMetricsRule::cellHeight(font_)};
}

// Whole characters of the fixed advance that fit, capped at the text length: an advance of 12 and
// an extent of 50 give 4.
std::size_t RecordingTestDevice::fittingCharacters(std::string_view utf8, int maxExtent) const {
    if (maxExtent <= 0) return 0;
    const std::size_t fit = static_cast<std::size_t>(maxExtent / RecordingMetricsRule::advance(font_));
    return std::min(fit, characterCount(utf8));
}

namespace {

// The pen moved along a text: a page description may place text anywhere, so
// the sum is taken wide and kept within the coordinates a device can hold.
int Moved(int coordinate, long step) {
    // Summing in long long lets the clamp catch overflow: INT_MAX plus 10 stays INT_MAX instead of
    // wrapping negative.
    const long long moved = static_cast<long long>(coordinate) + step;
    return static_cast<int>(
        std::clamp<long long>(moved, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

// The text is recorded at the pen position before drawing, with the font, colour and alignment
// then in effect.
void RecordingTestDevice::textOut(std::string_view utf8) {
    Event& e = record(EventKind::Text);
    e.from = position_;
    e.text = std::string(utf8);
    e.font = font_;
    e.colour = textColour_;
    e.align = align_;
    const int width = measureText(utf8).width;
    // Left alignment moves the pen forward by the width, right alignment moves it back, and any
    // other alignment leaves it in place.
    const int along = align_ == TextAlign::Left ? width : align_ == TextAlign::Right ? -width : 0;
    // Escapement is in tenths of a degree. With 900 (90 degrees) and a left-aligned width of 60, x
    // stays put and y changes by -60, because the y step is negated.
    const double angle = font_.escapement / 10.0 * std::numbers::pi / 180.0;
    position_.x = Moved(position_.x, std::lround(along * std::cos(angle)));
    position_.y = Moved(position_.y, -std::lround(along * std::sin(angle)));
}

void RecordingTestDevice::polyline(const std::vector<Point>& points) {
    record(EventKind::Polyline).points = points;
    // An empty or one-point list is still recorded, but it leaves the pen where it was.
    if (points.size() >= 2) position_ = points.back();
}

void RecordingTestDevice::ellipse(const Box& box) { record(EventKind::Ellipse).box = box; }

void RecordingTestDevice::rectangle(const Box& box) { record(EventKind::Rectangle).box = box; }

void RecordingTestDevice::stretchBitmap(const Box& dest, const DibView& dib) {
    Event& e = record(EventKind::Bitmap);
    e.box = dest;
    // Only the destination box and the source's pixel dimensions are kept, not the pixels.
    e.bitmapSize = {dib.width, dib.height};
}

namespace {

// Hands the job a device whose calls land on one the factory keeps.
class DeviceHandle : public Device {
public:
    // The handle only refers to the device. The factory owns each device through a unique_ptr, so
    // the device outlives the handle and stays at the same address when the factory's vector
    // grows.
    explicit DeviceHandle(Device& target) : d_(target) {}
    int open() override { return d_.open(); }
    DeviceMetrics metrics() const override { return d_.metrics(); }
    int startFirstPage() override { return d_.startFirstPage(); }
    bool changePage() override { return d_.changePage(); }
    bool close() override { return d_.close(); }
    void selectPen(const PenSpec& pen) override { d_.selectPen(pen); }
    void setTextColour(Rgb colour) override { d_.setTextColour(colour); }
    bool selectFont(const FontSpec& font) override { return d_.selectFont(font); }
    void setTextAlign(TextAlign align) override { d_.setTextAlign(align); }
    void setFill(Fill fill) override { d_.setFill(fill); }
    void moveTo(Point p) override { d_.moveTo(p); }
    void lineTo(Point p) override { d_.lineTo(p); }
    Point currentPosition() const override { return d_.currentPosition(); }
    Size measureText(std::string_view utf8) const override { return d_.measureText(utf8); }
    std::size_t fittingCharacters(std::string_view utf8, int maxExtent) const override {
        return d_.fittingCharacters(utf8, maxExtent);
    }
    void textOut(std::string_view utf8) override { d_.textOut(utf8); }
    void polyline(const std::vector<Point>& points) override { d_.polyline(points); }
    void ellipse(const Box& box) override { d_.ellipse(box); }
    void rectangle(const Box& box) override { d_.rectangle(box); }
    void stretchBitmap(const Box& dest, const DibView& dib) override { d_.stretchBitmap(dest, dib); }

private:
    Device& d_;
};

}  // namespace

// Each call records its request and makes a new device with the factory's current metrics and open
// result.
std::unique_ptr<Device> RecordingDeviceFactory::create(const OutputRequest& request) {
    requests.push_back(request);
    auto& device = devices.emplace_back(std::make_unique<RecordingTestDevice>(metrics));
    device->openResult = openResult;
    return std::make_unique<DeviceHandle>(*device);
}

// Every suggestion is recorded. Answers are consumed in order, and an empty queue or a queued
// nullopt both mean the dialog was cancelled.
std::optional<std::string> RecordingDeviceFactory::askSaveFileName(const std::string& initialName) {
    saveSuggestions.push_back(initialName);
    if (saveAnswers.empty()) return std::nullopt;
    auto answer = saveAnswers.front();
    saveAnswers.pop_front();
    return answer;
}

void RecordingDeviceFactory::showMessage(const std::string& text, const std::string& caption) {
    messages.emplace_back(text, caption);
}

}  // namespace folior::testing

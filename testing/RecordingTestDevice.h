#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "printengine/Device.h"

// A device for tests and benchmarks: it draws nothing and records every call
// with the page it happened on, and measures text by a fixed rule that needs
// no fonts, so positions can be asserted exactly.
namespace folior::testing {

// Text measurement of the recording device: every character advances by the
// font's width when given, else by 0.6 of its em height (rounded); the em
// height is -height for a negative height and height / 1.2 for a positive one
// (0: 12 pixels); the cell height is 1.2 em (rounded).
struct RecordingMetricsRule {
    static int emHeight(const FontSpec& f);
    static int advance(const FontSpec& f);
    static int cellHeight(const FontSpec& f);
};

enum class EventKind {
    Pen,
    TextColour,
    Font,
    Align,
    Fill,
    Move,
    Line,
    Text,
    Polyline,
    Ellipse,
    Rectangle,
    Bitmap,
    PageChange
};

struct Event {
    EventKind kind = EventKind::Move;
    int page = 1;
    Point from;                 // Line: start; Text: where it was drawn
    Point to;                   // Move, Line: end
    std::string text;           // Text (UTF-8)
    std::vector<Point> points;  // Polyline
    Box box;                    // Ellipse, Rectangle, Bitmap
    PenSpec pen;
    FontSpec font;  // Font; Text: the font it was drawn in
    Rgb colour;     // TextColour; Text: its colour
    TextAlign align = TextAlign::Left;
    Fill fill = Fill::White;
    Size bitmapSize;  // Bitmap: pixels of the source
};

// An A4 printer at 600 pixels per inch, no physical offset, true colour.
DeviceMetrics a4Printer600();

class RecordingTestDevice : public Device {
public:
    explicit RecordingTestDevice(DeviceMetrics metrics = a4Printer600()) : metrics_(metrics) {}

    // Answers the device gives.
    int openResult = 1;
    int startResult = 1;
    bool changePageSucceeds = true;
    bool closeSucceeds = true;

    std::vector<Event> events;
    int pages = 0;  // pages started
    bool opened = false;
    bool closed = false;

    // The texts drawn, in order.
    std::vector<const Event*> texts() const;
    std::vector<const Event*> ofKind(EventKind kind) const;

    int open() override;
    DeviceMetrics metrics() const override { return metrics_; }
    int startFirstPage() override;
    bool changePage() override;
    bool close() override;
    void selectPen(const PenSpec& pen) override;
    void setTextColour(Rgb colour) override;
    bool selectFont(const FontSpec& font) override;
    void setTextAlign(TextAlign align) override;
    void setFill(Fill fill) override;
    void moveTo(Point p) override;
    void lineTo(Point p) override;
    Point currentPosition() const override { return position_; }
    Size measureText(std::string_view utf8) const override;
    std::size_t fittingCharacters(std::string_view utf8, int maxExtent) const override;
    void textOut(std::string_view utf8) override;
    void polyline(const std::vector<Point>& points) override;
    void ellipse(const Box& box) override;
    void rectangle(const Box& box) override;
    void stretchBitmap(const Box& dest, const DibView& dib) override;

    const FontSpec& font() const { return font_; }

private:
    Event& record(EventKind kind);

    DeviceMetrics metrics_;
    Point position_;
    FontSpec font_;
    Rgb textColour_;
    TextAlign align_ = TextAlign::Left;
};

// The host for the job driver's tests: makes recording devices and answers
// the save dialog from a queue.
class RecordingDeviceFactory : public DeviceFactory {
public:
    DeviceMetrics metrics = a4Printer600();
    int openResult = 1;
    std::deque<std::optional<std::string>> saveAnswers;  // empty queue: cancelled
    bool dialogs = true;                                 // what canShowDialogs answers

    std::vector<OutputRequest> requests;
    std::vector<std::string> saveSuggestions;
    std::vector<std::pair<std::string, std::string>> messages;  // text, caption
    // Every device made, kept here after the job has released its handle.
    std::vector<std::unique_ptr<RecordingTestDevice>> devices;
    RecordingTestDevice* lastDevice() const { return devices.empty() ? nullptr : devices.back().get(); }

    std::unique_ptr<Device> create(const OutputRequest& request) override;
    std::optional<std::string> askSaveFileName(const std::string& initialName) override;
    void showMessage(const std::string& text, const std::string& caption) override;
    bool canShowDialogs() const override { return dialogs; }
};

}  // namespace folior::testing

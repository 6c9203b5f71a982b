#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The drawing surface the page interpreter renders onto: a printer, a series
// of metafile files, one tall metafile for the preview, or a PDF file.
//
// Conventions shared by every operation:
// - Coordinates are device pixels, integers, x to the right and y downwards,
//   with the origin at the top-left corner of the area the device can mark
//   (on a printer: the physical offset from the paper edge is already taken
//   off, as in a printer device context). The interpreter adds the margins.
// - Text is UTF-8. The face names are the names the page descriptions use
//   ("Arial CE", "Symbol", ...); mapping them onto installed fonts and drawing
//   the Symbol face's Latin keys as Greek letters is the device's business.
// - No operation throws. Drawing operations that fail draw nothing.
// - A device is used by one job, from open() to close(), in one thread.

namespace folior {

struct BitmapFile;
enum class BitmapStatus;

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int width = 0;
    int height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// A box with GDI edge rules: left/top inclusive, right/bottom exclusive.
struct Box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const Box&, const Box&) = default;
};

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// What the device tells about itself, read once after open().
//
// The preview (OutputKind::Clipboard) is drawn at HORZRES / HORZSIZE x 1.2
// pixels per millimetre with no margins, and its texts wrap at HORZRES pixels
// in the first pass. Its metrics must therefore model a screen wide enough
// for the whole report: HORZSIZE at least 1.2 x 200 mm = 240 mm (a report
// line reaches about 178 mm plus the texts standing there); a narrower
// surface wraps the page frame's texts ("str. 1" at 145 mm). Every other
// output is drawn at LOGPIXELS / 25.4 pixels per millimetre inside its
// margins.
struct DeviceMetrics {
    int physicalOffsetX = 0;  // pixels from the paper's left edge to x = 0
    int physicalOffsetY = 0;  // pixels from the paper's top edge to y = 0
    int horzSizeMm = 0;       // width of the markable area, millimetres
    int vertSizeMm = 0;       // height of the markable area, millimetres
    int horzRes = 0;          // width of the markable area, pixels
    int vertRes = 0;          // height of the markable area, pixels
    int logPixelsX = 0;       // pixels per inch along x
    int logPixelsY = 0;       // pixels per inch along y
    int numColors = -1;       // 1 or 2: monochrome (pens differ in width); -1: true colour
};

// A solid cosmetic or geometric pen.
struct PenSpec {
    Rgb colour;
    int width = 1;  // pixels, at least 1
    friend bool operator==(const PenSpec&, const PenSpec&) = default;
};

// The logical-font record the interpreter builds from a text record.
struct FontSpec {
    // As in a LOGFONT: negative = character (em) height in pixels, positive =
    // cell height (ascent + descent) in pixels, 0 = the device's default size.
    int height = 0;
    // Average character width in pixels; 0 lets the device keep the face's
    // natural proportions for the height.
    int width = 0;
    // Direction of the baseline in tenths of a degree, counter-clockwise from
    // the x axis (900: text runs upwards; 1800: upside down).
    int escapement = 0;
    int orientation = 0;  // character tilt, tenths of a degree; equals escapement here
    int weight = 400;     // 100..900; 400 normal, 700 bold
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    int charSet = 1;   // 1 default, 238 Central European, 204 Cyrillic
    std::string face;  // at most 32 characters
    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

// How text stands on its reference point; always on the baseline, and text
// output always moves the current position (GDI's TA_UPDATECP).
enum class TextAlign { Left, Right, Centre };

enum class Fill { White, Hollow };

// An uncompressed device-independent bitmap, already checked by the
// interpreter: header size 40, planes 1, no compression, bit count 1, 4, 8,
// 16, 24 or 32, width > 0, height != 0, colour table and every pixel row
// inside the bytes given. The views stay valid only during the call.
struct DibView {
    const std::uint8_t* header = nullptr;  // the 40-byte information header, then the colour table
    std::size_t headerBytes = 0;           // 40 + 4 x colourCount
    const std::uint8_t* bits = nullptr;    // the pixel rows, each padded to 4 bytes
    std::size_t bitsBytes = 0;
    int width = 0;
    int height = 0;  // as stored: positive = rows stored bottom-up
    int bitCount = 0;
    int colourCount = 0;  // entries (blue, green, red, reserved) in the colour table
};

class Device {
public:
    virtual ~Device() = default;

    // Opens the output (dialogs included). Returns a positive value on
    // success; on failure the job's result code: 0 when the user cancelled
    // the print dialog, -2 when the dialog or the metafile creation failed,
    // -6 when the default printer cannot be opened. After a failure no other
    // operation is called.
    virtual int open() = 0;

    // Valid after a successful open().
    virtual DeviceMetrics metrics() const = 0;

    // Starts the document and its first page. Returns the value that becomes
    // the job's result code: positive on success; 0 or less when the printer
    // refused the document, in which case nothing more is drawn and close()
    // is still called to release the device.
    virtual int startFirstPage() = 0;

    // Ends the current page and starts the next (printer: EndPage/StartPage;
    // metafile files: closes the file and starts the next one, named after
    // the first). The clipboard output never gets this call. Afterwards the
    // interpreter selects its pen, font, fill and alignment again. Returns
    // false when the next page cannot be started; the interpreter then stops
    // drawing and closes the device.
    virtual bool changePage() = 0;

    // Ends the last page and the document (printer), finishes the file or
    // hands the preview to the clipboard store, and releases everything.
    // Returns false when the output could not be completed (a file not
    // written, the clipboard store not replaced).
    virtual bool close() = 0;

    // Drawing state. The pen is used by lines, polylines and the outlines of
    // ellipses and rectangles; the text colour by text.
    virtual void selectPen(const PenSpec& pen) = 0;
    virtual void setTextColour(Rgb colour) = 0;
    // Returns false when no font could be made; the previous font stays.
    virtual bool selectFont(const FontSpec& font) = 0;
    virtual void setTextAlign(TextAlign align) = 0;
    virtual void setFill(Fill fill) = 0;

    // Current position, moved by moveTo, lineTo, polyline (to its last
    // point) and textOut.
    virtual void moveTo(Point p) = 0;
    virtual void lineTo(Point p) = 0;  // line from the current position to p (p itself excluded, as GDI)
    virtual Point currentPosition() const = 0;

    // Measures text in the current font along its baseline: advance width
    // and cell height (ascent + descent), pixels.
    virtual Size measureText(std::string_view utf8) const = 0;

    // The number of leading characters (Unicode code points, not bytes) of
    // utf8 whose advance together is at most maxExtent pixels; 0 when even
    // the first does not fit or maxExtent <= 0.
    virtual std::size_t fittingCharacters(std::string_view utf8, int maxExtent) const = 0;

    // Draws text in the current font and text colour at the current position
    // with a transparent background, aligned by setTextAlign, and moves the
    // current position along the baseline direction: Left to the end of the
    // text, Right to its start (current position minus the advance), Centre
    // not at all.
    virtual void textOut(std::string_view utf8) = 0;

    // An open polyline through the points (at least 2 to draw anything).
    virtual void polyline(const std::vector<Point>& points) = 0;
    // Outlined with the pen, filled as setFill says.
    virtual void ellipse(const Box& box) = 0;
    virtual void rectangle(const Box& box) = 0;
    // Draws the whole bitmap stretched into dest (StretchDIBits, SRCCOPY).
    virtual void stretchBitmap(const Box& dest, const DibView& dib) = 0;
};

// Which output a job asks for.
enum class OutputKind {
    Printer,        // the system print dialog, or the default printer without it
    MetafileFiles,  // one Enhanced Metafile file per page
    Clipboard,      // one tall Enhanced Metafile handed to the clipboard store (preview)
    Pdf,            // the printer path rendered into a PDF file (A4)
};

struct OutputRequest {
    OutputKind kind = OutputKind::Printer;
    bool noDialog = false;     // printer: use the default printer without showing the dialog
    int orientation = 1;       // printer: 1 portrait, 2 landscape
    int duplexMode = -1;       // printer: -1 leaves the driver's setting
    std::string outputName;    // metafile files: the first page's path; PDF: the file's path
    std::string documentName;  // printer: the name shown in the spooler ("KmE.wyd")
    // PDF: the document's title, author and subject; an empty title leaves
    // the document name.
    std::string pdfTitle;
    std::string pdfAuthor;
    std::string pdfSubject;
};

// Folior's windowless host: makes devices and owns the few dialogs and the
// one message box the engine may show.
class DeviceFactory {
public:
    virtual ~DeviceFactory() = default;
    // Never null.
    virtual std::unique_ptr<Device> create(const OutputRequest& request) = 0;
    // The save-file dialog of the metafile export (title "DRUKUJ", *.emf,
    // overwrite asked). initialName is a suggestion. Returns the chosen full
    // path, or nothing when the user cancelled.
    virtual std::optional<std::string> askSaveFileName(const std::string& initialName) = 0;
    // A notice of the engine (the unreadable-bitmap notice): a modal box in
    // an interactive run, standard error in a windowless one.
    virtual void showMessage(const std::string& text, const std::string& caption) = 0;
    // Reads a bitmap file a record names. The default takes uncompressed BMP
    // files with the 40-byte info header only (loadBitmap); a host with an
    // image library reads the other forms of BMP as well.
    virtual BitmapStatus readBitmap(const std::filesystem::path& file, BitmapFile& out);
    // False when no dialog can be shown (no display, or a windowless run
    // such as the PDF export): a job that needs the print or save dialog then
    // ends with a result code instead of waiting on a window nobody sees.
    virtual bool canShowDialogs() const { return true; }
};

}  // namespace folior

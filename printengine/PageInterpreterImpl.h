#pragma once

// Internal to the page interpreter: its state and the steps shared by the
// main loop (PageInterpreter.cpp) and the record handlers
// (PageRecordHandlers.cpp). Positions are device pixels unless named in mm.

#include <array>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "pageformat/FixedFields.h"
#include "pageformat/PageDescription.h"
#include "pageformat/PageRecords.h"
#include "printengine/Device.h"
#include "printengine/PageInterpreter.h"
#include "printengine/ScratchFile.h"
#include "printengine/Trace.h"

namespace folior {

enum class StreamKind { First, Template, Scratch };

// Every coordinate the interpreter works with stays within this many pixels
// either way, so the sum of two never overflows an int.
inline constexpr int kCoordinateLimit = 1'000'000'000;

class PageInterpreterImpl {
public:
    PageInterpreterImpl(Device& device, DeviceFactory& host, pageformat::PageDescription& first,
                        pageformat::ContinuationTemplate* continuation, const InterpreterOptions& options,
                        int& pageCounter, Trace* trace);
    int run();

private:
    // Setup and the loop.
    void setUpLayout(const DeviceMetrics& m);
    PenSpec penSpec(int number) const;
    void makeFirstFont(const DeviceMetrics& m);
    void loop();
    bool endOfStream();
    bool handleRecord(int code, std::string_view fixed);
    pageformat::PageDescription& stream();

    // Pages.
    bool changePage();
    bool overflowPageChange(std::size_t linesToStepBack);
    void switchToTemplate();
    void putStateInForce();

    // Coordinates (within ±kCoordinateLimit).
    // The device's pen, within the limit (a text drawn far off the page can
    // carry the device's own position beyond it).
    Point currentPosition() const;
    int toPixelsX(Real mm) const;
    int toPixelsY(Real mm) const;
    int absoluteX(Real mm) const { return toPixelsX(mm) + initialX_; }
    int galleyY(Real mm);  // gap rule, page offset
    // Clamps a point into the printable area and flags an overflow when a
    // galley point falls into the bottom reserve. Points placed from the
    // bottom edge ("$" y) belong to the page itself and never overflow.
    // movesWithPage: the point's y goes up with the page offset (false for a
    // y taken from the current position, or a corner of a clamped centre).
    Point fitCheck(Point p, bool galleyPoint = true, bool movesWithPage = true);
    // False when the bottom reserve leaves no room for a line: records are
    // then drawn where they fall instead of starting pages without end.
    bool hasRoomOnAPage() const;
    // Sets the page offset, held within a billion pixels (as every converted
    // coordinate) so that the galley arithmetic stays inside int even for
    // absurd records.
    void setPageOffset(long long offset);

    // Drawing state.
    void selectPenNumber(std::optional<int> pen);
    bool selectFont(const FontSpec& font);
    void setAside(std::string_view fixed, bool withTextLine);
    std::optional<std::string> readFollowOn();

    // Records.
    bool lineRecord(std::string_view fixed, bool frame);
    bool polylineRecord(std::string_view fixed);
    bool textRecord(std::string_view fixed, bool pageNumber);
    void applyTextFont(const pageformat::TextRecord& record);
    bool shapeRecord(std::string_view fixed, bool ellipse);
    bool bitmapRecord(std::string_view fixed);
    void penColoursRecord(std::string_view fixed);
    void fontFacesRecord(std::string_view fixed);
    bool pageBreakRecord();
    bool keepTogetherRecord(std::string_view fixed);
    void drawWrappedText(const std::string& utf8, int startX);
    void drawBitmap(const std::string& path, const Box& dest);

    Device& device_;
    DeviceFactory& host_;
    pageformat::PageDescription& first_;
    pageformat::ContinuationTemplate* template_;
    InterpreterOptions options_;
    int& pageCounter_;
    Trace* trace_;

    // Layout.
    Real scaleX_ = 1, scaleY_ = 1;
    int initialX_ = 0, rightMargin_ = 0, initialY_ = 0;
    int lineWidth_ = 0, maxY_ = 0, lineHeight_ = 0;
    int jMaxY_ = 0, iyOs_ = 0, jSto_ = 0, iyOld_ = 0;
    int widestX_ = 0, lastConvertedY_ = 0;
    Real lastTextYmm_ = 0;
    Point reference_;
    bool referenceFromBottom_ = false;  // the reference point was placed from the bottom edge
    StreamKind current_ = StreamKind::First;
    bool overflow_ = false;
    // Bitmaps already refused in this job: the template repeats its logo on
    // every page, the notice is given once.
    std::set<std::string> refusedBitmaps_;
    int overflowY_ = 0;                  // y of the point that set the overflow flag
    bool overflowMovesWithPage_ = true;  // and whether that y goes up with the page offset
    // The record whose overflow changed the page last, and where it overflowed.
    struct OverflowMark {
        StreamKind stream = StreamKind::First;
        std::size_t line = 0;
        int y = 0;
    };
    std::optional<OverflowMark> lastOverflow_;
    bool neverFits_ = false;  // a record overflowed again on the fresh page it was moved to
    int pages_ = 1;
    bool failed_ = false;  // a page or the output could not be completed

    // Gap rule (printer, first file).
    Real x2_ = 0, mX2_ = 0, dX2_ = 0;
    bool newPage_ = false;

    // Pens.
    int numColours_ = -1;
    std::array<Rgb, 8> colours_{};
    std::array<int, 8> widths_{};
    int numPens_ = 8;
    int currentPen_ = 1;

    // Fonts.
    std::array<std::string, 10> faces_{};
    int numFaces_ = 5;
    std::string face_;
    FontSpec font_;
    bool fixedSize_ = false;  // characters per line above 80
    std::string lastAttributes_;
    Real hx_ = 0, hy_ = 0, cosa_ = 1, sina_ = 0;
    int weight_ = 400;
    bool cyrillic_ = false;
    TextAlign align_ = TextAlign::Left;
    Fill fill_ = Fill::White;

    // Shapes and bitmaps.
    Real shapeWidth_ = 5, shapeHeight_ = 0;
    Real bitmapWidth_ = 25, bitmapHeight_ = 25;
    int lineDrawFlag_ = 1;

    // Preview second pass.
    bool setAsideEnabled_ = false;
    ScratchFile scratch_;
    bool scratchOpened_ = false;
    pageformat::PageDescription scratchStream_;
};

// Escapement in tenths of a degree for a baseline direction (cos, sin).
int escapementOf(Real cosa, Real sina);

}  // namespace folior

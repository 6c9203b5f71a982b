#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Builds one Enhanced Metafile in memory with libUEMF's record constructors.
// The writer keeps what libUEMF leaves to its caller: the bounds of every
// drawing record and of the whole picture (device pixels, inclusive), the
// picture frame derived from them, the handle table (lowest free index first,
// as GDI hands them out), and the header's byte, record and handle counts.
// Coordinates are pixels of the reference surface given at construction.
class EmfWriter {
public:
    struct Surface {
        int widthPixels = 0;
        int heightPixels = 0;
        int widthMm = 0;
        int heightMm = 0;
    };
    struct Rect {  // inclusive bounds, pixels
        std::int32_t left = 0, top = 0, right = -1, bottom = -1;
        bool isEmpty() const { return right < left || bottom < top; }
    };
    struct Colour {
        std::uint8_t red = 0, green = 0, blue = 0;
    };
    struct LogFont {
        std::int32_t height = 0, width = 0, escapement = 0, orientation = 0, weight = 400;
        bool italic = false, underline = false, strikeOut = false;
        std::uint8_t charSet = 1;
        std::u16string face;  // cut to 31 characters
    };

    explicit EmfWriter(Surface surface);
    ~EmfWriter();
    EmfWriter(const EmfWriter&) = delete;
    EmfWriter& operator=(const EmfWriter&) = delete;

    // Objects. Each create returns the new handle index (0 on failure).
    // A pen wider than one pixel is written as a geometric extended pen (round
    // caps and joins, as a wide pen of GDI draws); one pixel as a cosmetic pen.
    std::uint32_t createPen(Colour colour, int width);
    std::uint32_t createFont(const LogFont& font);
    void selectObject(std::uint32_t handleOrStock);
    void deleteObject(std::uint32_t handle);
    int liveHandles() const { return live_; }

    // State records.
    void setTextAlign(std::uint32_t mode);
    void setTextColour(Colour colour);
    void setBackgroundTransparent();
    void moveTo(std::int32_t x, std::int32_t y);

    // Drawing records; `reach` is how far the pen paints beyond the geometry
    // (half its width), for the bounds.
    void lineTo(std::int32_t x, std::int32_t y, int reach);
    void polyline(const std::vector<std::int32_t>& xy, int reach);  // x0, y0, x1, y1, ...
    void rectangle(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom, int reach);
    void ellipse(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom, int reach);
    // Text at an explicit reference point with one advance per UTF-16 unit;
    // `bounds` is the painted area the caller measured.
    void textOut(std::int32_t x, std::int32_t y, const std::u16string& text, const std::vector<std::int32_t>& dx,
                 const Rect& bounds);
    // info: the bitmap information header and colour table; bits: the rows.
    void stretchDib(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height,
                    const std::uint8_t* info, std::uint32_t infoBytes, const std::uint8_t* bits,
                    std::uint32_t bitsBytes, std::int32_t sourceWidth, std::int32_t sourceHeight);

    // Where a player's current position stands after the records so far.
    std::int32_t currentX() const { return curX_; }
    std::int32_t currentY() const { return curY_; }

    const Rect& bounds() const { return bounds_; }

    // Appends the end record, puts the header in front and returns the file's
    // bytes. The writer is spent afterwards.
    std::vector<std::uint8_t> finish();

private:
    void append(char* record);  // takes a record from a libUEMF constructor
    void include(const Rect& r);
    Rect boxBounds(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom, int reach) const;

    Surface surface_;
    std::vector<std::uint8_t> body_;
    std::uint32_t records_ = 0;
    struct Handles;
    Handles* handles_;
    int live_ = 0;
    std::uint32_t peakHandle_ = 0;
    Rect bounds_;
    std::int32_t curX_ = 0, curY_ = 0;
};

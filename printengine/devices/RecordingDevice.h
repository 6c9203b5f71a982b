#pragma once

#include "printengine/Device.h"
#include "printengine/devices/EmfWriter.h"

#include <memory>

class GdiFont;

// A device that records every page as an Enhanced Metafile (EmfWriter) and
// measures text with the installed stand-ins of the named faces (GdiFont).
// What happens to a finished page is the concern of the subclass: written to
// a file, handed to the clipboard store, or played onto a printer or PDF
// page. So all outputs draw through one path and the printed page shows what
// the metafile holds.
//
// Every page's metafile is complete in itself: its objects are created on it
// and deleted before it ends; a page starts with transparent text background,
// baseline alignment with the current position updated by text, black text.
class RecordingDevice : public folior::Device {
public:
    ~RecordingDevice() override;

    int open() final;
    folior::DeviceMetrics metrics() const final { return metrics_; }
    int startFirstPage() final;
    bool changePage() final;
    bool close() final;

    void selectPen(const folior::PenSpec& pen) final;
    void setTextColour(folior::Rgb colour) final;
    bool selectFont(const folior::FontSpec& font) final;
    void setTextAlign(folior::TextAlign align) final;
    void setFill(folior::Fill fill) final;
    void moveTo(folior::Point p) final;
    void lineTo(folior::Point p) final;
    folior::Point currentPosition() const final { return current_; }
    folior::Size measureText(std::string_view utf8) const final;
    std::size_t fittingCharacters(std::string_view utf8, int maxExtent) const final;
    void textOut(std::string_view utf8) final;
    void polyline(const std::vector<folior::Point>& points) final;
    void ellipse(const folior::Box& box) final;
    void rectangle(const folior::Box& box) final;
    void stretchBitmap(const folior::Box& dest, const folior::DibView& dib) final;

protected:
    RecordingDevice();

    // Opens the output and reports its metrics; returns > 0 or the job's
    // result code (0 cancelled, -2 failed, -6 no default printer).
    virtual int openOutput(folior::DeviceMetrics& metrics) = 0;
    // Starts the document; > 0 or the spooler's failure value (<= 0).
    virtual int beginDocument() { return 1; }
    // Takes a finished page; `last` when no page follows. False when the page
    // could not be delivered.
    virtual bool deliverPage(std::vector<std::uint8_t>&& metafile, bool last) = 0;
    // Ends the document and releases the output. `complete` is false when
    // something before failed. Returns false when the output is incomplete.
    virtual bool endDocument(bool complete) = 0;
    // The preview is one tall picture: it never changes page.
    virtual bool changesPages() const { return true; }

private:
    void beginPage();
    std::vector<std::uint8_t> endPage();
    int penReach() const;
    const GdiFont& font() const;

    folior::DeviceMetrics metrics_;
    std::unique_ptr<EmfWriter> writer_;
    bool opened_ = false;
    bool documentStarted_ = false;
    bool failed_ = false;

    folior::PenSpec pen_;
    std::uint32_t penHandle_ = 0;
    folior::FontSpec fontSpec_;
    std::uint32_t fontHandle_ = 0;
    std::unique_ptr<GdiFont> font_;
    folior::TextAlign align_ = folior::TextAlign::Left;
    folior::Point current_;
};

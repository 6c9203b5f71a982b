#pragma once

#include "platform/ClipboardStore.h"
#include "printengine/devices/RecordingDevice.h"

#include <optional>
#include <string>

// Metafile files: one Enhanced Metafile per page, the first under the chosen
// name, the others named by MetafilePageName. Recorded against the reference
// device (platform/ReferenceDevice.h). open() fails with -2 when the first
// file cannot be created.
class MetafileFileDevice : public RecordingDevice {
public:
    explicit MetafileFileDevice(std::string firstPageName);

protected:
    int openOutput(folior::DeviceMetrics& metrics) override;
    bool deliverPage(std::vector<std::uint8_t>&& metafile, bool last) override;
    bool endDocument(bool complete) override;

private:
    std::string firstPageName_;
    int pageIndex_ = 0;
};

// The preview: one tall metafile of the whole report, recorded against the
// preview screen (PreviewScreenMetrics) and put into the clipboard store when
// the device closes.
// It never changes page. open() fails with -2 when there is no store.
class ClipboardDevice : public RecordingDevice {
public:
    ClipboardDevice();  // the current user's store
    explicit ClipboardDevice(ClipboardStore store);

protected:
    int openOutput(folior::DeviceMetrics& metrics) override;
    bool deliverPage(std::vector<std::uint8_t>&& metafile, bool last) override;
    bool endDocument(bool complete) override;
    bool changesPages() const override { return false; }

private:
    std::optional<ClipboardStore> store_;
    std::vector<std::uint8_t> picture_;
};

// The metrics of the metafile files: the A4 content area
// (platform/ReferenceDevice.h), so one file holds one printed page.
folior::DeviceMetrics ReferenceMetrics();

// The screen the preview is recorded against. The preview is drawn 1.2 times
// larger than life without margins, and its texts wrap at the surface's right
// edge, i.e. at HORZSIZE / 1.2 millimetres of the page description. A4 content
// reaches 178 mm and the page frame's texts stand at 145 mm, so the surface
// must be wider than 1.2 x 178 mm = 214 mm; a usual 1280 x 1024 screen at 96
// pixels per inch (339 x 271 mm) wraps at 282 mm. Same pixel density as the
// metafile files, true colour, no offsets.
inline constexpr int kPreviewScreenWidthPixels = 1280;       // HORZRES
inline constexpr int kPreviewScreenHeightPixels = 1024;      // VERTRES
inline constexpr int kPreviewScreenWidthMillimetres = 339;   // HORZSIZE
inline constexpr int kPreviewScreenHeightMillimetres = 271;  // VERTSIZE
folior::DeviceMetrics PreviewScreenMetrics();

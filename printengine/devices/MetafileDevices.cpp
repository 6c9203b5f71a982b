#include "printengine/devices/MetafileDevices.h"

#include "platform/ReferenceDevice.h"
#include "printengine/devices/MetafileNames.h"

#include "platform/AtomicFile.h"

namespace {

// Each page appears under its name only when complete; a link planted under
// that name is replaced, never followed.
bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    return WriteFileAtomic(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())).ok;
}

}  // namespace

folior::DeviceMetrics ReferenceMetrics() {
    folior::DeviceMetrics m;
    m.physicalOffsetX = ReferenceDevice::kPhysicalOffsetX;
    m.physicalOffsetY = ReferenceDevice::kPhysicalOffsetY;
    m.horzSizeMm = ReferenceDevice::kWidthMillimetres;
    m.vertSizeMm = ReferenceDevice::kHeightMillimetres;
    m.horzRes = ReferenceDevice::kWidthPixels;
    m.vertRes = ReferenceDevice::kHeightPixels;
    m.logPixelsX = ReferenceDevice::kPixelsPerInch;
    m.logPixelsY = ReferenceDevice::kPixelsPerInch;
    m.numColors = ReferenceDevice::kNumColours;
    return m;
}

folior::DeviceMetrics PreviewScreenMetrics() {
    folior::DeviceMetrics m = ReferenceMetrics();
    m.horzRes = kPreviewScreenWidthPixels;
    m.vertRes = kPreviewScreenHeightPixels;
    m.horzSizeMm = kPreviewScreenWidthMillimetres;
    m.vertSizeMm = kPreviewScreenHeightMillimetres;
    return m;
}

MetafileFileDevice::MetafileFileDevice(std::string firstPageName) : firstPageName_(std::move(firstPageName)) {}

int MetafileFileDevice::openOutput(folior::DeviceMetrics& metrics) {
    // A folder that cannot take the file fails the job before anything is
    // drawn; the old file stays until the new page replaces it.
    if (firstPageName_.empty() || !AtomicFileWrite::Begin(firstPageName_).ok()) return -2;
    metrics = ReferenceMetrics();
    return 1;
}

bool MetafileFileDevice::deliverPage(std::vector<std::uint8_t>&& metafile, bool) {
    return WriteFile(MetafilePageName(firstPageName_, pageIndex_++), metafile);
}

bool MetafileFileDevice::endDocument(bool complete) { return complete; }

ClipboardDevice::ClipboardDevice() : store_(ClipboardStore::forCurrentUser()) {}
ClipboardDevice::ClipboardDevice(ClipboardStore store) : store_(std::move(store)) {}

int ClipboardDevice::openOutput(folior::DeviceMetrics& metrics) {
    if (!store_) return -2;
    metrics = PreviewScreenMetrics();
    return 1;
}

bool ClipboardDevice::deliverPage(std::vector<std::uint8_t>&& metafile, bool) {
    picture_ = std::move(metafile);
    return true;
}

bool ClipboardDevice::endDocument(bool complete) {
    if (!complete || !store_) return false;
    return store_->putMetafile(picture_);
}

// libFuzzer target: a bitmap file a page description names, read with Qt's
// image reader into the plain DIB the devices draw, then drawn into a
// metafile and played back. Whatever the bytes: no read outside them, no
// allocation beyond the caps, and every DIB handed to a device is one the
// engine's own check accepts.

#include <QImage>
#include <QPainter>

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "printengine/Bitmap.h"
#include "printengine/devices/RecordingDevice.h"
#include "printengine/devices/fuzz/DeviceFuzzSupport.h"
#include "printengine/emfplayer/EmfPlayer.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

// The preview's recording device, keeping its metafile in memory.
class CaptureDevice : public RecordingDevice {
public:
    std::vector<std::uint8_t> picture;

protected:
    int openOutput(folior::DeviceMetrics& metrics) override {
        metrics = PreviewScreenMetrics();
        return 1;
    }
    bool deliverPage(std::vector<std::uint8_t>&& metafile, bool) override {
        picture = std::move(metafile);
        return true;
    }
    bool endDocument(bool complete) override { return complete; }
    bool changesPages() const override { return false; }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzing::StartQt(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    folior::DibView raw;
    (void)folior::checkBitmap(bytes, raw);

    folior::BitmapFile bitmap;
    const std::string_view view(reinterpret_cast<const char*>(data), size);
    if (folior::decodeBitmapWithQt(view, bitmap) != folior::BitmapStatus::Ok) return 0;
    folior::DibView again;
    Check(folior::checkBitmap(bitmap.bytes, again) == folior::BitmapStatus::Ok);
    Check(static_cast<std::uint64_t>(again.width) * static_cast<std::uint64_t>(std::abs(again.height)) <=
          folior::kLargestBitmapPixels);

    // Drawn as the preview draws it, then played as the preview shows it.
    CaptureDevice device;
    if (device.open() <= 0 || device.startFirstPage() <= 0) return 0;
    device.stretchBitmap({10, 10, 200, 150}, bitmap.view);
    if (!device.close() || device.picture.empty()) return 0;
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    EmfPlayer::play(device.picture, painter);
    return 0;
}

#include "printengine/devices/QtBitmapReader.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include <fstream>
#include <system_error>

namespace folior {

namespace {

// A compressed bitmap (RLE) may describe a huge picture in a few bytes, and
// each decoded picture is held several times on its way to the device; no
// logo or report picture comes near this (4096 x 4096).
constexpr std::uint64_t kLargestDecodedPixels = 16u * 1024u * 1024u;
// The whole decoded picture may take at most this much memory in Qt.
constexpr int kAllocationLimitMb = 256;

// Transparent pixels of a logo stand on white paper, as in the report.
QImage onWhite(const QImage& image) {
    QImage plain(image.size(), QImage::Format_RGB888);
    plain.fill(Qt::white);
    QPainter painter(&plain);
    painter.drawImage(0, 0, image);
    painter.end();
    return plain;
}

}  // namespace

BitmapStatus decodeBitmapWithQt(std::string_view bytes, BitmapFile& out) {
    out = BitmapFile{};
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setAutoDetectImageFormat(false);
    reader.setAllocationLimit(kAllocationLimitMb);
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty() ||
        static_cast<std::uint64_t>(size.width()) * static_cast<std::uint64_t>(size.height()) > kLargestDecodedPixels)
        return out.status = BitmapStatus::Invalid;
    const QImage image = reader.read();
    if (image.isNull()) return out.status = BitmapStatus::Invalid;

    // Qt's BMP writer stores an RGB888 image uncompressed, bottom-up, behind
    // the 40-byte info header: the one form the devices take.
    QByteArray plain;
    QBuffer target(&plain);
    target.open(QIODevice::WriteOnly);
    if (!onWhite(image).save(&target, "BMP")) return out.status = BitmapStatus::Invalid;
    out.bytes.assign(plain.begin(), plain.end());
    return out.status = checkBitmap(out.bytes, out.view);
}

BitmapStatus readBitmapWithQt(const std::filesystem::path& file, BitmapFile& out) {
    out = BitmapFile{};
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return out.status = BitmapStatus::NotRead;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec || size > kLargestBitmapFile) return out.status = BitmapStatus::NotRead;
    std::ifstream in(file, std::ios::binary);
    if (!in) return out.status = BitmapStatus::NotRead;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (size > 0 && !in.read(bytes.data(), static_cast<std::streamsize>(size)))
        return out.status = BitmapStatus::NotRead;
    return decodeBitmapWithQt(bytes, out);
}

}  // namespace folior

/*
 * Encodes the image in memory with Qt's writer for the named format, then hands the bytes to
 * WriteFileAtomic. If encoding fails, the result names the file and the disk is not touched.
 */
#include "platform/window/ImageFile.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

AtomicWriteResult SaveImageAtomic(const QImage& image, const std::filesystem::path& file, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format)) return {false, "Nie można zakodować rysunku „" + file.string() + "”"};
    return WriteFileAtomic(file, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

#pragma once

#include <QImage>
#include <QPixmap>
#include <QRectF>
#include <QSize>

#include "platform/Picture.h"

class QPainter;

// The one painter of the program's pictures: draws a Picture into `area` of
// any paint device (widget, pixmap, bitmap of the report), its frame scaled
// to the area, on the picture's background. The painter's state is left as
// it was.
void DrawPicture(QPainter& painter, const Picture& picture, const QRectF& area);

// The picture drawn into an image or a pixmap of the given size (white
// where the picture has no background).
QImage RenderPicture(const Picture& picture, QSize size, QImage::Format format = QImage::Format_RGB32);
QPixmap PicturePixmap(const Picture& picture, QSize size);

// Measures labels as the painter draws them on a device using the
// application's font: the text's advance and the font's line height.
TextMeasure QtTextMeasure();

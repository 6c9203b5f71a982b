#include "input/window/MainWindowPictures.h"

#include "input/MainWindowDrawings.h"
#include "platform/window/PicturePainter.h"

namespace {

picture::Size SizeOf(QSize size) { return {double(size.width()), double(size.height())}; }

}  // namespace

QPixmap ShapeSelectorImage(ShapeCode shapeCode, QSize size) {
    return PicturePixmap(SelectorDrawing(SketchShapeOf(shapeCode), SizeOf(size)), size);
}

QPixmap SectionPicture(ShapeCode shapeCode, bool equalRadii, QSize size) {
    return PicturePixmap(GeometryDrawing(SketchShapeOf(shapeCode), equalRadii, SizeOf(size)), size);
}

QPixmap SupportPicture(int image, bool throughFlange, QSize size) {
    return PicturePixmap(
        SupportDrawing(SketchShapeOf(ShapeOfNumber(static_cast<std::int16_t>(image + 4))), throughFlange, SizeOf(size)),
        size);
}

QPixmap LoadPicture(int image, QSize size) {
    const ShapeCode shapeCode =
        image == 1 ? ShapeCode::LippedZ : (image == 3 ? ShapeCode::Sigma : ShapeCode::LippedChannel);
    return PicturePixmap(LoadDirectionsDrawing(SketchShapeOf(shapeCode), SizeOf(size)), size);
}

QPixmap SignPicture(int image, QSize size) { return PicturePixmap(SignDrawing(image, SizeOf(size)), size); }

QPixmap RoofPicture(QSize size) { return PicturePixmap(RoofDrawing(SizeOf(size)), size); }

QPixmap BucklingLengthPicture(QSize size) { return PicturePixmap(BucklingLengthDrawing(SizeOf(size)), size); }

#include "input/window/MainWindowPictures.h"

#include "input/MainWindowDrawings.h"
#include "platform/window/PicturePainter.h"

namespace {

picture::Size SizeOf(QSize size) { return {double(size.width()), double(size.height())}; }

}  // namespace

QPixmap ShapeSelectorImage(int shapeCode, QSize size) {
    return PicturePixmap(SelectorDrawing(SketchShapeOf(shapeCode), SizeOf(size)), size);
}

QPixmap SectionPicture(int shapeCode, bool equalRadii, QSize size) {
    return PicturePixmap(GeometryDrawing(SketchShapeOf(shapeCode), equalRadii, SizeOf(size)), size);
}

QPixmap SupportPicture(int image, bool throughFlange, QSize size) {
    return PicturePixmap(SupportDrawing(SketchShapeOf(image + 4), throughFlange, SizeOf(size)), size);
}

QPixmap LoadPicture(int image, QSize size) {
    const int shapeCode = image == 1 ? 10 : (image == 3 ? 8 : 6);
    return PicturePixmap(LoadDirectionsDrawing(SketchShapeOf(shapeCode), SizeOf(size)), size);
}

QPixmap SignPicture(int image, QSize size) { return PicturePixmap(SignDrawing(image, SizeOf(size)), size); }

QPixmap RoofPicture(QSize size) { return PicturePixmap(RoofDrawing(SizeOf(size)), size); }

QPixmap BucklingLengthPicture(QSize size) { return PicturePixmap(BucklingLengthDrawing(SizeOf(size)), size); }

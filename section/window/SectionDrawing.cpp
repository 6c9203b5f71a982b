/*
 * Draws the section picture with the picture painter, turns it into a white RGB32 image and a BMP
 * file, and runs the window's confirmation followed by saving that bitmap. DrawSection is the
 * single drawing path: RenderSectionImage paints through it, SaveSectionBitmap writes that image,
 * and ConfirmAndSaveSection saves only once ConfirmSection answers ok.
 */
#include "section/window/SectionDrawing.h"

#include <QPainter>

#include "input/UserInterface.h"
#include "platform/window/ImageFile.h"
#include "platform/window/PicturePainter.h"
#include "section/SectionStep.h"

void DrawSection(QPainter& painter, QSize size, const SectionModel& model) {
    // The frame is the device size in pixels, so the drawing fits whatever size the caller passes.
    const picture::Size frame{double(size.width()), double(size.height())};
    DrawPicture(painter, SectionDrawing(model, frame, QtTextMeasure()), QRectF(QPointF(0, 0), QSizeF(size)));
}

QImage RenderSectionImage(const SectionModel& model, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    DrawSection(painter, size, model);
    // Ending the painter before returning finishes all painting into the image.
    painter.end();
    return image;
}

bool SaveSectionBitmap(const SectionModel& model, const QString& path, QSize size) {
    // Qt writes BMP files with the 40-byte BITMAPINFOHEADER, uncompressed,
    // 24 bits a pixel for an RGB image, which is what the report reads.
    return SaveImageAtomic(RenderSectionImage(model, size), path.toStdString(), "BMP").ok;
}

Step ConfirmAndSaveSection(const SectionModel& model, UserInterface& ui, const std::filesystem::path& workingFolder,
                           QSize size) {
    const Step answer = ConfirmSection(model, workingFolder);
    if (!answer.ok()) return answer;
    const std::filesystem::path file = workingFolder / kSectionBitmapName;
    // A failed save only warns: the answer is returned unchanged, so the confirmation stands.
    if (!SaveSectionBitmap(model, QString::fromStdString(file.string()), size))
        ui.showMessage({"Nie można zapisać rysunku przekroju " + file.string(), MessageIcon::Error, "UWAGA"});
    return answer;
}

#include "report/window/ReportPictures.h"

#include <QImage>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <string>

#include "input/DesignInput.h"
#include "input/UserInterface.h"

namespace {

QImage WhiteImage(QSize size) {
    QImage image(size, QImage::Format_RGB888);
    image.fill(Qt::white);
    return image;
}

// Qt's bitmap writer stores an RGB888 image uncompressed, 24 bits a pixel,
// behind the 40-byte info header the print engine reads.
bool SaveBitmap(const QImage& image, const std::filesystem::path& file) {
    return image.save(QString::fromStdString(file.string()), "BMP");
}

template <typename Draw>
bool SavePicture(const std::filesystem::path& file, QSize size, Draw draw) {
    QImage image = WhiteImage(size);
    {
        QPainter painter(&image);
        draw(painter, image.rect());
    }
    return SaveBitmap(image, file);
}

}  // namespace

int LoadPictureNumber(ShapeCode shapeCode, Real suction, int supportType) {
    const int column = suction >= kSignificantSuction ? 1 : suction <= -kSignificantSuction ? 2 : 0;
    const bool throughFlange = supportType == 0;
    if (shapeCode == ShapeCode::Sigma) return column == 1 ? 3 : column == 2 ? 4 : 13;
    if (shapeCode == ShapeCode::LippedZ) {
        if (column == 1) return throughFlange ? 9 : 5;
        if (column == 2) return throughFlange ? 10 : 6;
        return throughFlange ? 15 : 14;
    }
    if (column == 1) return throughFlange ? 7 : 1;
    if (column == 2) return throughFlange ? 8 : 2;
    return throughFlange ? 12 : 11;
}

int SchemePictureNumber(int staticScheme, int bracingCount) {
    const int scheme = std::clamp(staticScheme / 100, 1, 4);
    const int braces = std::clamp(bracingCount, 0, 3);
    return (scheme - 1) * 4 + 1 + braces;
}

bool SaveLoadPicture(const std::filesystem::path& file, int number) {
    return SavePicture(file, kLoadPictureSize, [&](QPainter& p, const QRect& r) { DrawLoadPicture(p, r, number); });
}

bool SaveSchemePicture(const std::filesystem::path& file, int number) {
    return SavePicture(file, kSchemePictureSize, [&](QPainter& p, const QRect& r) { DrawSchemePicture(p, r, number); });
}

bool SaveShapePicture(const std::filesystem::path& file, ShapeCode shapeCode, bool allRadiiEqual) {
    return SavePicture(file, kShapePictureSize,
                       [&](QPainter& p, const QRect& r) { DrawShapePicture(p, r, shapeCode, allRadiiEqual); });
}

bool SaveReportPictures(const DesignInput& input, const std::filesystem::path& programFolder,
                        const std::filesystem::path& workingFolder, UserInterface& ui) {
    bool ok = true;
    auto check = [&](bool saved, const std::filesystem::path& file) {
        if (saved) return;
        ok = false;
        ui.showMessage(Message{"Nie można zapisać rysunku raportu " + file.string() +
                                   ". Raport zostanie wydrukowany bez tego rysunku.",
                               MessageIcon::Warning, kPicturesCaption});
    };
    const auto shape = workingFolder / kShapePictureName;
    check(SaveShapePicture(shape, input.shapeCode, input.allRadiiEqual != 0), shape);
    const int cases = std::clamp<int>(input.loadCaseCount, 1, 3);
    for (int k = 1; k <= cases; ++k) {
        const int u = 2 * k - 1;
        const auto file = programFolder / ("OrduSily" + std::to_string(u) + ".bmp");
        check(SaveLoadPicture(file, LoadPictureNumber(input.shapeCode, input.suctionLoad[u], input.supportType)), file);
    }
    const auto scheme = programFolder / kSchemePictureName;
    check(SaveSchemePicture(scheme, SchemePictureNumber(input.staticScheme, input.bracingCount)), scheme);
    return ok;
}

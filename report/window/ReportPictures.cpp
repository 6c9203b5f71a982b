#include "report/window/ReportPictures.h"

#include <QImage>
#include <QString>
#include <algorithm>
#include <string>

#include "input/DesignInput.h"
#include "input/UserInterface.h"
#include "platform/window/ImageFile.h"
#include "platform/window/PicturePainter.h"

bool SaveReportPicture(const std::filesystem::path& file, const Picture& picture, QSize size) {
    // Qt's bitmap writer stores an RGB888 image uncompressed, 24 bits a
    // pixel, behind the 40-byte info header the print engine reads.
    return SaveImageAtomic(RenderPicture(picture, size, QImage::Format_RGB888), file, "BMP").ok;
}

bool SaveReportPictures(const DesignInput& input, const std::filesystem::path& programFolder,
                        const std::filesystem::path& workingFolder, UserInterface& ui,
                        std::string_view gravitySubscript) {
    bool ok = true;
    auto check = [&](bool saved, const std::filesystem::path& file) {
        if (saved) return;
        ok = false;
        ui.showMessage(Message{"Nie można zapisać rysunku raportu " + file.string() +
                                   ". Raport zostanie wydrukowany bez tego rysunku.",
                               MessageIcon::Warning, kPicturesCaption});
    };
    const auto shape = workingFolder / kShapePictureName;
    check(SaveReportPicture(shape, ShapeSketch(SketchShapeOf(input.shapeCode), input.allRadiiEqual != 0),
                            kShapePictureSize),
          shape);
    const int cases = std::clamp<int>(input.loadCaseCount, 1, 3);
    for (int k = 1; k <= cases; ++k) {
        const int u = 2 * k - 1;
        const auto file = programFolder / ("OrduSily" + std::to_string(u) + ".bmp");
        const int number = LoadPictureNumber(input.shapeCode, input.suctionLoad[u], input.supportType);
        check(SaveReportPicture(file, LoadCasePicture(LoadPictureCaseOf(number), gravitySubscript), kLoadPictureSize),
              file);
    }
    const auto scheme = programFolder / kSchemePictureName;
    check(SaveReportPicture(scheme, SchemePicture(SchemePictureNumber(input.staticScheme, input.bracingCount)),
                            kSchemePictureSize),
          scheme);
    return ok;
}

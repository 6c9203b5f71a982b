// Prints the user's guide (Markdown, UTF-8) to a PDF file, A4.
// Usage: ordu_guide_pdf GUIDE.md OUTPUT.pdf
// Pictures named in the guide are taken relative to the guide's folder.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextDocument>
#include <QUrl>
#include <cstdio>

namespace {
constexpr double kFooterHeight = 30;   // page number band, pixels at 96 dpi
constexpr int kMaxPictureWidth = 600;  // the text column is about 640 pixels wide
}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: ordu_guide_pdf GUIDE.md OUTPUT.pdf\n");
        return 2;
    }
    QFile source(QString::fromLocal8Bit(argv[1]));
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "ordu_guide_pdf: cannot read %s\n", argv[1]);
        return 1;
    }
    QTextDocument document;
    QFont font("Liberation Serif");
    font.setPointSize(11);
    document.setDefaultFont(font);
    const QString markdown = QString::fromUtf8(source.readAll());
    document.setMarkdown(markdown);
    // Pictures are handed to the document (after the text, which clears its
    // resources), at most the width of the text column.
    const QDir folder = QFileInfo(source).absoluteDir();
    static const QRegularExpression picture(R"(!\[[^\]]*\]\(([^)]+)\))");
    for (auto match = picture.globalMatch(markdown); match.hasNext();) {
        const QString name = match.next().captured(1);
        QImage image(folder.filePath(name));
        if (image.isNull()) {
            std::fprintf(stderr, "ordu_guide_pdf: cannot read the picture %s\n", name.toLocal8Bit().constData());
            return 1;
        }
        if (image.width() > kMaxPictureWidth) image = image.scaledToWidth(kMaxPictureWidth, Qt::SmoothTransformation);
        document.addResource(QTextDocument::ImageResource, QUrl(name), image);
    }
    document.markContentsDirty(0, document.characterCount());

    const QString output = QString::fromLocal8Bit(argv[2]);
    {
        QPdfWriter writer(output);
        writer.setTitle("Ordu - broszura programu");
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                                         QPageLayout::Millimeter));
        writer.setResolution(96);
        // Pages are drawn from this document: a printed copy would lose the
        // pictures handed in above.
        const QSizeF page(writer.width(), writer.height() - kFooterHeight);
        document.setPageSize(page);
        QPainter painter(&writer);
        for (int index = 0; index < document.pageCount(); ++index) {
            if (index > 0) writer.newPage();
            painter.save();
            painter.translate(0, -index * page.height());
            document.drawContents(&painter, QRectF(0, index * page.height(), page.width(), page.height()));
            painter.restore();
            painter.setFont(font);
            painter.drawText(QRectF(0, page.height(), page.width(), kFooterHeight), Qt::AlignCenter,
                             QString::number(index + 1));
        }
    }
    if (QFileInfo(output).size() == 0) {
        std::fprintf(stderr, "ordu_guide_pdf: nothing written to %s\n", argv[2]);
        return 1;
    }
    return 0;
}

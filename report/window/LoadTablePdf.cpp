#include "report/window/LoadTablePdf.h"

#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <algorithm>
#include <cmath>

#include "platform/AtomicFile.h"

namespace {

constexpr int kResolution = 600;    // dots per inch of the page
constexpr double kPageWidth = 297;  // mm, A4 landscape
constexpr double kPageHeight = 210;
constexpr double kMargin = 10;
constexpr double kLabelWidth = 30;
constexpr int kSpansPerRow = 15;
constexpr double kRow = 4.6;

QString Q(const std::string& text) { return QString::fromStdString(text); }

class TablePainter {
public:
    TablePainter(QPdfWriter& writer, const DesignInput& design, const std::vector<LoadTableBlock>& blocks)
        : writer_(writer), painter_(&writer), design_(design) {
        for (const LoadTableBlock& b : blocks)
            if (b.fyb > 0) {
                steelName_ = b.steelName, fyb_ = b.fyb;
                break;
            }
        newPageFrame();
    }

    bool active() const { return painter_.isActive(); }

    void block(const LoadTableBlock& b) {
        std::vector<std::string> stops;  // the distinct stop texts of the block, numbered from 1
        auto stopMark = [&stops](const Message& m) {
            const std::string text = OneLine(m.text);
            auto at = std::find(stops.begin(), stops.end(), text);
            if (at == stops.end()) at = stops.insert(stops.end(), text);
            return "*" + std::to_string(at - stops.begin() + 1);
        };
        const std::size_t chunks = std::max<std::size_t>(1, (b.cells.size() + kSpansPerRow - 1) / kSpansPerRow);
        const double height = 6 + chunks * 6 * kRow + 4;
        if (y_ + height > kPageHeight - kMargin - 8) newPage();
        text(kMargin + 2, y_, 100, 5.5, Q(b.section), 9, true, Qt::AlignLeft | Qt::AlignVCenter);
        y_ += 6;
        for (std::size_t chunk = 0; chunk < chunks; ++chunk) {
            const std::size_t first = chunk * kSpansPerRow;
            const std::size_t last = std::min(b.cells.size(), first + kSpansPerRow);
            const double cellWidth = (kPageWidth - 2 * kMargin - 4 - kLabelWidth) / kSpansPerRow;
            const double x0 = kMargin + 2;
            const char* labels[6] = {"L [m]",       "q_gr [kN/m]",  "warunek q_gr",
                                     "q_ss [kN/m]", "warunek q_ss", "q (L/200) [kN/m]"};
            for (int row = 0; row < 6; ++row) {
                const double y = y_ + row * kRow;
                if (row == 0)
                    painter_.fillRect(rect(x0, y, kLabelWidth + (last - first) * cellWidth, kRow),
                                      QColor(230, 230, 230));
                text(x0 + 1, y, kLabelWidth - 1, kRow, labels[row], 7, row == 0, Qt::AlignLeft | Qt::AlignVCenter);
                for (std::size_t i = first; i < last; ++i) {
                    const LoadTableCell& c = b.cells[i];
                    const double x = x0 + kLabelWidth + (i - first) * cellWidth;
                    QString value;
                    bool bold = false;
                    int size = 7;
                    const bool deflectionGoverns =
                        c.deflection.ok() && c.gravity.ok() && c.deflection.load < c.gravity.load;
                    if (row == 0) {
                        value = QString::number(c.span / 1000.0, 'f', 2);
                        bold = true;
                    } else if (c.stop) {
                        value = Q(stopMark(*c.stop));
                    } else if (row == 1) {
                        value = c.gravity.ok() ? Q(TableLoadText(c.gravity.load)) : Q(stopMark(*c.gravity.stop));
                        bold = c.gravity.ok() && !deflectionGoverns;
                    } else if (row == 2) {
                        value = c.gravity.ok() ? Q(c.gravity.governing) : QString();
                        size = 6;
                    } else if (row == 3) {
                        value = c.uplift.ok() ? Q(TableLoadText(c.uplift.load)) : Q(stopMark(*c.uplift.stop));
                        bold = c.uplift.ok();
                    } else if (row == 4) {
                        value = c.uplift.ok() ? Q(c.uplift.governing) : QString();
                        size = 6;
                    } else {
                        value =
                            c.deflection.ok() ? Q(TableLoadText(c.deflection.load)) : Q(stopMark(*c.deflection.stop));
                        bold = deflectionGoverns;
                    }
                    text(x, y, cellWidth, kRow, value, size, bold, Qt::AlignCenter);
                }
                line(x0, y + kRow, x0 + kLabelWidth + (last - first) * cellWidth, y + kRow, 0.1);
            }
            for (std::size_t i = first; i <= last; ++i) {
                const double x = x0 + kLabelWidth + (i - first) * cellWidth;
                line(x, y_, x, y_ + 6 * kRow, 0.1);
            }
            line(x0, y_, x0, y_ + 6 * kRow, 0.1);
            line(x0, y_, x0 + kLabelWidth + (last - first) * cellWidth, y_, 0.1);
            y_ += 6 * kRow + 1.5;
        }
        for (std::size_t k = 0; k < stops.size(); ++k) {
            if (y_ + 4 > kPageHeight - kMargin - 8) newPage();
            text(kMargin + 2, y_, kPageWidth - 2 * kMargin - 4, 3.8, Q("*" + std::to_string(k + 1) + "  " + stops[k]),
                 6.5, false, Qt::AlignLeft | Qt::AlignVCenter);
            y_ += 3.8;
        }
        y_ += 3;
    }

    void finish() { painter_.end(); }

private:
    static double Dots(double mm) { return mm * kResolution / 25.4; }
    static QRectF rect(double x, double y, double w, double h) { return {Dots(x), Dots(y), Dots(w), Dots(h)}; }

    void text(double x, double y, double w, double h, const QString& s, double points, bool bold, int align) {
        QFont font("Liberation Sans");
        font.setPointSizeF(points);
        font.setBold(bold);
        painter_.setFont(font);
        painter_.drawText(rect(x, y, w, h), align, s);
    }

    void line(double x1, double y1, double x2, double y2, double width) {
        painter_.setPen(QPen(Qt::black, Dots(width)));
        painter_.drawLine(QPointF(Dots(x1), Dots(y1)), QPointF(Dots(x2), Dots(y2)));
    }

    void newPage() {
        writer_.newPage();
        newPageFrame();
    }

    void newPageFrame() {
        ++page_;
        painter_.setPen(QPen(Qt::black, Dots(0.4)));
        painter_.drawRect(rect(kMargin, kMargin, kPageWidth - 2 * kMargin, kPageHeight - 2 * kMargin));
        const double x = kMargin + 2;
        text(x, kMargin + 1, 200, 6, "Tablica obciążeń płatwi: największe obciążenie równomierne", 11, true,
             Qt::AlignLeft | Qt::AlignVCenter);
        const QString design =
            Q(design_.header1 + (design_.header2.empty() ? "" : ", " + design_.header2)) +
            QString("   Stal: %1, fyb = %2 N/mm2   Schemat statyczny: kod %3   Nachylenie dachu: %4 %")
                .arg(Q(steelName_))
                .arg(double(fyb_), 0, 'f', 1)
                .arg(design_.staticScheme)
                .arg(double(design_.roofSlope), 0, 'f', 1);
        text(x, kMargin + 7, kPageWidth - 2 * kMargin - 4, 4.5, design, 7.5, false, Qt::AlignLeft | Qt::AlignVCenter);
        text(x, kMargin + 11.5, kPageWidth - 2 * kMargin - 4, 4,
             "Pogrubiono obciążenie miarodajne dla ugięcia lub nośności; warunek: sprawdzenie u i wzór, "
             "który decyduje o obciążeniu.",
             6.5, false, Qt::AlignLeft | Qt::AlignVCenter);
        line(kMargin, kMargin + 16, kPageWidth - kMargin, kMargin + 16, 0.25);
        text(kPageWidth - kMargin - 40, kPageHeight - kMargin - 6, 38, 5, QString("Strona %1").arg(page_), 7, false,
             Qt::AlignRight | Qt::AlignVCenter);
        y_ = kMargin + 18;
    }

    QPdfWriter& writer_;
    QPainter painter_;
    const DesignInput& design_;
    std::string steelName_;
    Real fyb_ = 0;
    double y_ = 0;
    int page_ = 0;
};

}  // namespace

bool WriteLoadTablePdf(const std::filesystem::path& file, const DesignInput& design,
                       const std::vector<LoadTableBlock>& blocks, std::string& error) {
    // A temporary file beside it that takes the name only when complete.
    AtomicFileWrite staging = AtomicFileWrite::Begin(file);
    if (!staging.ok()) {
        error = staging.error();
        return false;
    }
    {
        QPdfWriter writer(QString::fromStdString(staging.temporaryPath().string()));
        writer.setResolution(kResolution);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0)));
        writer.setTitle("Tablica obciążeń");
        writer.setCreator("ordu-batch");
        TablePainter table(writer, design, blocks);
        if (!table.active()) {
            error = "the PDF writer could not start";
            staging.abandon();
            return false;
        }
        for (const LoadTableBlock& block : blocks) table.block(block);
        table.finish();
    }
    if (!staging.commit()) {
        error = staging.error();
        return false;
    }
    return true;
}

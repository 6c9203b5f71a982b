#include "report/window/ResultsWindowIcons.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// Every picture is drawn on a 24 by 24 grid and scaled to the pixmap.
constexpr double kGrid = 24.0;

const QColor kInk(40, 40, 48);
const QColor kPaper(255, 255, 255);
const QColor kBody(200, 204, 212);
const QColor kAccent(32, 96, 176);
const QColor kRed(192, 40, 40);
const QColor kGreen(40, 140, 64);

QPen Ink(double width = 1.2) { return QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// A sheet of paper with a folded corner.
void Sheet(QPainter& p, QRectF r) {
    const double fold = r.width() * 0.3;
    QPainterPath path;
    path.moveTo(r.topLeft());
    path.lineTo(r.right() - fold, r.top());
    path.lineTo(r.right(), r.top() + fold);
    path.lineTo(r.bottomRight());
    path.lineTo(r.bottomLeft());
    path.closeSubpath();
    p.setPen(Ink());
    p.setBrush(kPaper);
    p.drawPath(path);
    p.drawLine(QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold));
    p.drawLine(QPointF(r.right() - fold, r.top() + fold), QPointF(r.right(), r.top() + fold));
}

void TextLines(QPainter& p, double left, double right, double top, int count, double step) {
    p.setPen(QPen(kAccent, 1.0));
    for (int i = 0; i < count; ++i) p.drawLine(QPointF(left, top + i * step), QPointF(right, top + i * step));
}

void Printer(QPainter& p) {
    Sheet(p, QRectF(6.5, 2.5, 11, 8));  // paper going in
    p.setPen(Ink());
    p.setBrush(kBody);
    p.drawRoundedRect(QRectF(2.5, 9.5, 19, 8.5), 1.5, 1.5);  // body
    p.setBrush(kPaper);
    p.drawRect(QRectF(6.5, 15.5, 11, 6));  // paper coming out
    TextLines(p, 8.5, 15.5, 17.5, 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    p.drawEllipse(QPointF(18.5, 12.0), 1.0, 1.0);  // power lamp
}

void PrinterWithDialog(QPainter& p) {
    p.save();
    p.translate(-1.5, 0);
    Printer(p);
    p.restore();
    // A small dialog window in front: the printer is chosen first.
    p.setPen(Ink(1.0));
    p.setBrush(kPaper);
    p.drawRect(QRectF(13.5, 11.5, 9.5, 8));
    p.setBrush(kAccent);
    p.drawRect(QRectF(13.5, 11.5, 9.5, 2.2));
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    for (int i = 0; i < 3; ++i) p.drawEllipse(QPointF(15.7 + i * 2.5, 17.0), 0.7, 0.7);
}

// A page with a label under it: "EMF" or "PDF".
void LabelledPage(QPainter& p, const QString& label, const QColor& colour) {
    Sheet(p, QRectF(4.5, 1.5, 15, 19));
    TextLines(p, 7, 14, 6, 3, 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(1.5, 13.0, 21, 8.5), 1.5, 1.5);
    QFont font("Liberation Sans");
    font.setPixelSize(7);
    font.setBold(true);
    p.setFont(font);
    p.setPen(kPaper);
    p.drawText(QRectF(1.5, 13.0, 21, 8.5), Qt::AlignCenter, label);
}

void Back(QPainter& p) {
    QPainterPath arrow;
    arrow.moveTo(2.5, 12);
    arrow.lineTo(10.5, 4.5);
    arrow.lineTo(10.5, 8.5);
    arrow.lineTo(20.5, 8.5);
    arrow.lineTo(20.5, 15.5);
    arrow.lineTo(10.5, 15.5);
    arrow.lineTo(10.5, 19.5);
    arrow.closeSubpath();
    p.setPen(Ink());
    p.setBrush(kGreen);
    p.drawPath(arrow);
}

// A page whose top band (the header) is marked and edited by a pencil.
void Headers(QPainter& p) {
    Sheet(p, QRectF(3.5, 2.5, 14, 19));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 220, 90));
    p.drawRect(QRectF(5.0, 5.0, 9, 4.5));
    p.setPen(QPen(kInk, 1.0));
    p.drawLine(QPointF(6, 6.5), QPointF(13, 6.5));
    p.drawLine(QPointF(6, 8.3), QPointF(11, 8.3));
    TextLines(p, 6, 15, 12.5, 3, 2.5);
    // Pencil
    p.save();
    p.translate(17.5, 12.5);
    p.rotate(45);
    p.setPen(Ink(1.0));
    p.setBrush(QColor(240, 160, 40));
    p.drawRect(QRectF(-1.6, -8, 3.2, 11));
    QPainterPath tip;
    tip.moveTo(-1.6, 3);
    tip.lineTo(1.6, 3);
    tip.lineTo(0, 6.5);
    tip.closeSubpath();
    p.setBrush(QColor(240, 220, 180));
    p.drawPath(tip);
    p.restore();
}

// An open door with a red arrow leaving it.
void ExitDoor(QPainter& p) {
    p.setPen(Ink());
    p.setBrush(kBody);
    p.drawRect(QRectF(3.5, 2.5, 10, 19));
    QPainterPath door;
    door.moveTo(3.5, 2.5);
    door.lineTo(9.5, 4.5);
    door.lineTo(9.5, 23.0);
    door.lineTo(3.5, 21.5);
    door.closeSubpath();
    p.setBrush(QColor(150, 100, 60));
    p.drawPath(door);
    p.setPen(QPen(kRed, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(12.5, 12), QPointF(21.5, 12));
    p.drawLine(QPointF(18.0, 8.5), QPointF(21.5, 12));
    p.drawLine(QPointF(18.0, 15.5), QPointF(21.5, 12));
}

QPixmap Draw(const QString& key, int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(size / kGrid, size / kGrid);
    if (key == "Drukuj") Printer(p);
    else if (key == "Drukujw") PrinterWithDialog(p);
    else if (key == "ZapiszEMF") LabelledPage(p, "EMF", kAccent);
    else if (key == "ZapiszPDF") LabelledPage(p, "PDF", kRed);
    else if (key == "Powrot") Back(p);
    else if (key == "Naglowek") Headers(p);
    else if (key == "Exit") ExitDoor(p);
    return pixmap;
}

}  // namespace

QIcon ResultsWindowIcon(const QString& key) {
    QIcon icon;
    for (int size : {24, 48}) icon.addPixmap(Draw(key, size));
    return icon;
}

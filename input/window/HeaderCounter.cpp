#include "input/window/HeaderCounter.h"

#include <QLabel>
#include <QLineEdit>

#include "input/HeaderFit.h"

namespace {

void Show(QLabel* counter, const QString& text, int line) {
    const headerfit::Fit fit = headerfit::FitOf(line, text.toStdString());
    counter->setText(QString("%1 / %2").arg(fit.used).arg(fit.capacity));
    counter->setStyleSheet(fit.fits() ? QString() : QStringLiteral("color: #c00000; font-weight: bold;"));
    counter->setToolTip(fit.fits() ? QStringLiteral("Tyle nagłówka mieści się w jego polu w raporcie.")
                                   : QString::fromStdString(headerfit::TooLongText(line, fit)));
}

}  // namespace

QLabel* AddHeaderCounter(QLineEdit* box, int line) {
    auto* counter = new QLabel(box->parentWidget());
    counter->setObjectName(QString("HeaderFit%1").arg(line));
    counter->setMinimumWidth(counter->fontMetrics().horizontalAdvance(QStringLiteral("000 / 00")));
    counter->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Show(counter, box->text(), line);
    QObject::connect(box, &QLineEdit::textChanged, counter,
                     [counter, line](const QString& t) { Show(counter, t, line); });
    return counter;
}

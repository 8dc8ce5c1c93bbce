// Number entry over the common one-value frame; the edit takes digits, a sign and one
// decimal separator, as the calculator edit did.
#include "sayigirteklifrm.h"

#include "yerel_dialog_sonuclari.h"

#include <QLineEdit>
#include <QLocale>
#include <QRegularExpressionValidator>

namespace core {

Tsayigirteklifrm::Tsayigirteklifrm(QWidget* parent)
    : DegerGirisi("Tsayigirteklifrm", QStringLiteral("Değer Gir"), QStringLiteral("Değer"), new QLineEdit, parent)
{
    Edit1->setAlignment(Qt::AlignRight);
    Edit1->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9.]*[,]?[0-9]*")), Edit1));
}

bool Tsayigirteklifrm::sayiGir(const QString& prompt, double varsayilan)
{
    return sor(yerel::sayi, prompt, QLocale(QLocale::Turkish).toString(varsayilan, 'f', QLocale::FloatingPointShortest), true);
}

double Tsayigirteklifrm::sayi() const
{
    const QString t = Edit1->text().trimmed();
    bool ok = false;
    const double v = QLocale(QLocale::Turkish).toDouble(t, &ok);
    return ok ? v : QLocale::c().toDouble(t);
}

} // namespace core

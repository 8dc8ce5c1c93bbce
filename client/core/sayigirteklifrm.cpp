// Number entry over the common one-value frame; the edit takes digits, a sign and one
// decimal separator, as the calculator edit did.
#include "sayigirteklifrm.h"

#include "yerel_dialog_sonuclari.h"

#include "bind_scm.h"
#include "field_binding.h"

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

// Turkish first ("1.234,50"), then with a decimal point ("12.5"); an empty text is 0.
std::optional<double> Tsayigirteklifrm::okunan() const
{
    const QString t = Edit1->text().trimmed();
    if (t.isEmpty())
        return 0.0;
    bool ok = false;
    double v = QLocale(QLocale::Turkish).toDouble(t, &ok);
    if (!ok)
        v = QLocale::c().toDouble(t, &ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

double Tsayigirteklifrm::sayi() const
{
    return okunan().value_or(0.0);
}

void Tsayigirteklifrm::done(int sonuc)
{
    if (sonuc == kTamam && !okunan()) {
        scm_mesaj_kritikdur(QString::fromUtf8(kGecersizSayi));
        Edit1->setFocus();
        Edit1->selectAll();
        return;
    }
    DegerGirisi::done(sonuc);
}

} // namespace core

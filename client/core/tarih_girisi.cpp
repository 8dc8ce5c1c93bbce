// A line edit with the mask 99.99.9999 and blanks as spaces, so a partial date stays as typed.
#include "tarih_girisi.h"

#include "tarih_cevir.h"

#include "bind_scm.h"

#include "dates/tarih_tamamla.h"
#include "ui/refused_field.h"

namespace core {

TarihGirisi::TarihGirisi(QWidget* parent) : QLineEdit(parent)
{
    setInputMask(QStringLiteral("99.99.9999; "));
}

void TarihGirisi::setTarih(const QDate& tarih)
{
    setText(tarih.isValid() ? tarih.toString(QStringLiteral("dd.MM.yyyy")) : QString());
}

QString TarihGirisi::metin() const { return displayText(); }
QDate TarihGirisi::tarih() const { return QDate::fromString(displayText(), QStringLiteral("dd.MM.yyyy")); }
void TarihGirisi::tamamla() { setTarih(tarih_cevir(metin())); }

void TarihGirisi::focusOutEvent(QFocusEvent* olay)
{
    const QString yazilan = metin();
    if (dates::tarih_gecersiz(yazilan)) {
        QLineEdit::focusOutEvent(olay);
        ui::refuseAndReturnFocus(this, [yazilan] { scm_mesaj_kritikdur(dates::gecersizTarihMesaji(yazilan)); });
        return;
    }
    tamamla();
    QLineEdit::focusOutEvent(olay);
}

} // namespace core

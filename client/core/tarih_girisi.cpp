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

bool TarihGirisi::tamamlaVeyaReddet()
{
    const QString yazilan = metin();
    if (dates::tarih_gecersiz(yazilan)) {
        ui::refuseAndReturnFocus(this, [yazilan] { scm_mesaj_kritikdur(dates::gecersizTarihMesaji(yazilan)); });
        return false;
    }
    tamamla();
    return true;
}

void TarihGirisi::focusOutEvent(QFocusEvent* olay)
{
    // A menu or another window taking the focus for a while leaves an impossible date waiting.
    if (!ui::focusLeftForAWhile(olay) || !dates::tarih_gecersiz(metin()))
        tamamlaVeyaReddet();
    QLineEdit::focusOutEvent(olay);
}

} // namespace core

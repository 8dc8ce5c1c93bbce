// A line edit with the mask 99.99.9999 and blanks as spaces, so a partial date stays as typed.
#include "tarih_girisi.h"

#include "tarih_cevir.h"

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
    tamamla();
    QLineEdit::focusOutEvent(olay);
}

} // namespace core

// Single date: the default in, the completed date back in the edit after the dialog.
#include "tarihsecteklifrm.h"

#include "tarih_cevir.h"
#include "tarih_girisi.h"
#include "yerel_dialog_sonuclari.h"

namespace core {

// The edit handed to the base must stay a TarihGirisi: tarihEdit() casts Edit1 to it without a
// check.
Ttarihsecteklifrm::Ttarihsecteklifrm(QWidget* parent)
    : DegerGirisi("Ttarihsecteklifrm", QStringLiteral("Tarih Seç"), QStringLiteral("Tarih"), new TarihGirisi, parent)
{
    Edit1->setFixedWidth(90);
}

TarihGirisi* Ttarihsecteklifrm::tarihEdit() const { return static_cast<TarihGirisi*>(Edit1); }

QDate Ttarihsecteklifrm::tarihTamamla(const QString& metin) { return tarih_cevir(metin); }

void Ttarihsecteklifrm::done(int sonuc)
{
    // Returning before the base call keeps the dialog open; a cancel is not checked.
    if (sonuc == kTamam && !tarihEdit()->tamamlaVeyaReddet())
        return;
    DegerGirisi::done(sonuc);
}

bool Ttarihsecteklifrm::tarihSor(const QString& prompt, const QDate& varsayilan)
{
    const QString metin = varsayilan.isValid() ? varsayilan.toString(QStringLiteral("dd.MM.yyyy")) : QString();
    const bool onay = sor(yerel::tarih, prompt, metin, false);
    // Also runs after a cancel, so the edit holds a completed date whatever the answer.
    tarihEdit()->tamamla();
    return onay;
}

} // namespace core

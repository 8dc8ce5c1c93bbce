// Date range: the two masked edits side by side under the prompt.
#include "tarihsecciftlifrm.h"

#include "bind_scm.h"
#include "tarih_cevir.h"
#include "tarih_girisi.h"
#include "yerel_dialog_sonuclari.h"

#include "ui/refused_field.h"
#include "ui/two_field_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace core {

Ttarihsecciftlifrm::Ttarihsecciftlifrm(QWidget* parent)
    : YerelDialog("Ttarihsecciftlifrm", QStringLiteral("Tarih Aralığı Seç"), false, parent)
{
    promptLabel = kalinSoru(276);
    (new QLabel(QStringLiteral("İlk Tarih"), this))->setGeometry(12, 46, 120, 16);
    (new QLabel(QStringLiteral("Son Tarih"), this))->setGeometry(150, 46, 120, 16);
    Edit1 = new TarihGirisi(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(12, 64, 120, 22);
    Edit2 = new TarihGirisi(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setGeometry(150, 64, 120, 22);
    tamamButon = sonucDugmesi(QStringLiteral("Tamam"), "tamamButon", kTamam);
    tamamButon->setGeometry(112, 108, 84, 26);
    vazgecButon = sonucDugmesi(QStringLiteral("Vazgeç"), "vazgecButon", kIptal);
    vazgecButon->setGeometry(204, 108, 84, 26);
    setFixedSize(300, 146);
}

QDate Ttarihsecciftlifrm::tarihTamamla(const QString& metin) { return tarih_cevir(metin); }

// Only the confirmation is returned; the caller reads the two dates from Edit1 and Edit2
// afterwards.
bool Ttarihsecciftlifrm::tarihAraligiSor(const QString& prompt, const QDate& ilk, const QDate& son)
{
    promptLabel->setText(prompt);
    Edit1->setTarih(ilk);
    Edit2->setTarih(son);
    ekranOrtala(this, true, true);
    odakla(Edit1, false);
    const bool onay = calistir(yerel::tariharalik, prompt) == kTamam;
    // Runs after a cancel too, where done() has checked nothing: a partial date left in an edit is
    // completed, and a full date that does not exist becomes today's.
    Edit1->tamamla();
    Edit2->tamamla();
    // Repaints the main window at once, found by its object name among the top-level windows, so
    // this dialog needs no pointer to it.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("mdiform"))
            w->repaint();
    return onay;
}

// Returning without the base call is what keeps the dialog open. The checks apply to kTamam alone,
// so a cancel closes whatever the edits hold.
void Ttarihsecciftlifrm::done(int sonuc)
{
    // The && stops at the first refused edit, so one message appears and one field takes the
    // focus.
    if (sonuc == kTamam && !(Edit1->tamamlaVeyaReddet() && Edit2->tamamlaVeyaReddet()))
        return;
    // Comparable only now that both edits hold completed dates. Equal dates pass as a one-day
    // range; 06.03.2026 to 05.03.2026 is refused.
    if (sonuc == kTamam && Edit1->tarih() > Edit2->tarih()) {
        ui::refuseAndReturnFocus(Edit1, [] { scm_mesaj_kritikdur(QString::fromUtf8(kTersTarihAraligi)); });
        return;
    }
    YerelDialog::done(sonuc);
}

// A key aimed at anything but Edit2 is handled as the first field's. Confirm and cancel click the
// buttons, so keyboard and mouse end the dialog the same way.
bool Ttarihsecciftlifrm::onizlemeTus(QWidget* hedef, QKeyEvent* olay)
{
    return ui::twoFieldKey(olay->key(), hedef != Edit2, hedef == Edit2,
                           // The date walked to is typed over: with the cursor at the end of the
                           // full mask, the digits went nowhere and the old date stayed.
                           {[this] { odakla(Edit2, true); }, [this] { odakla(Edit1, true); },
                            [this] { tamamButon->click(); }, [this] { vazgecButon->click(); }});
}

} // namespace core

// The header keys of the document window: the document numbers from the shared sequence or the
// workstation's private series, the due days, the Enter/Esc walk of the header fields (the slip
// kinds skip the waybill fields and the due date), the document discounts' F6/F7 and the
// account's detail window.
#include "invoices/faturafrm.h"

#include "invoices/invoice_store.h"
#include "invoices/invoice_totals.h"
#include "invoices/number_series.h"

#include "alana_gir.h"
#include "bind_scm.h"
#include "field_binding.h"
#include "form_openers.h"

#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>

#include <exception>

namespace invoices {
namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

void odakla(QWidget* w) { core::alanaGir(w); }

} // namespace

bool Tfaturafrm::baslikTusu(QObject* alan, QKeyEvent* e)
{
    const bool f1Grubu = alan == f1 || alan == dedit2 || alan == f5;
    if (!f1Grubu && alan != f2 && alan != f3 && alan != f4 && alan != c1 && alan != c2 && alan != c3 && alan != c5 &&
        alan != c6)
        return false;
    if (e->modifiers() != Qt::NoModifier && e->modifiers() != Qt::KeypadModifier)
        return false;
    if ((f1Grubu || alan == f3 || alan == c3) && ipucuPaneli())
        ipucuPaneli()->hide();
    const bool fis = fisDuzeni;
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    const bool esc = e->key() == Qt::Key_Escape;
    try {
        if (f1Grubu && e->key() == Qt::Key_F2) {
            f1->setText(NumberSeries::sonraki(false, f1->text()));
            faturaNoSeridenAlindi = true;
            degisti();
            return true;
        }
        if (f1Grubu && e->key() == Qt::Key_F6) {
            ozelSeriDegistir();
            return true;
        }
        if (alan == f3 && e->key() == Qt::Key_F2) {
            f3->setText(NumberSeries::sonraki(true, f3->text()));
            irsaliyeNoSeridenAlindi = true;
            degisti();
            return true;
        }
    } catch (const std::exception& x) {
        scm_mesaj_kritikdur(QString::fromUtf8(x.what()));
        return true;
    }
    if (alan == c3 && e->key() == Qt::Key_F6) {
        vadeGunu();
        return true;
    }
    if (!enter && !esc)
        return false;
    QWidget* hedef = nullptr;
    const bool depoGorunur = dedit1->isVisible();
    if (f1Grubu)
        hedef = enter ? static_cast<QWidget*>(f2) : a1;
    else if (alan == f2)
        hedef = enter ? (fis ? static_cast<QWidget*>(c1) : f3) : f1;
    else if (alan == f3)
        hedef = enter ? static_cast<QWidget*>(f4) : f2;
    else if (alan == f4)
        hedef = enter ? static_cast<QWidget*>(c1) : f3;
    else if (alan == c1)
        hedef = enter ? static_cast<QWidget*>(c2) : (fis ? f2 : f4);
    else if (alan == c2)
        hedef = enter ? (fis ? static_cast<QWidget*>(c5) : c3) : c1;
    else if (alan == c3)
        hedef = enter ? static_cast<QWidget*>(c5) : c2;
    else if (alan == c5)
        hedef = enter ? (depoGorunur ? static_cast<QWidget*>(dedit1) : c6) : (fis ? static_cast<QWidget*>(c2) : c3);
    else if (alan == c6)
        hedef = enter ? static_cast<QWidget*>(i1) : (depoGorunur ? static_cast<QWidget*>(dedit1) : c5);
    if (!hedef)
        return false;
    odakla(hedef);
    return true;
}

// F6 in i1/i2: the rate that brings the document to a typed total; F7: the rate that gives a
// typed discount amount. The totals are brought up to the field's text first, since a typed
// rate reaches them only when the field is left.
bool Tfaturafrm::iskontoTusu(QObject* alan, QKeyEvent* e)
{
    const bool duz = (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (alan == i2 && duz && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
        // The last discount leads into the line editor, not on along the header.
        odakla(gelirGiderAlaniMi() ? g1 : r1);
        return true;
    }
    if ((alan != i1 && alan != i2) || (e->key() != Qt::Key_F6 && e->key() != Qt::Key_F7) || !duz)
        return false;
    QLineEdit* oranAlani = alan == i1 ? i1 : i2;
    const bool iskontoTutari = e->key() == Qt::Key_F7;
    toplamlariYenile();
    const FaturaToplamlari& t = store_->toplamlar();
    const IskontoSorusu soru = iskontoSorusu(iskontoTutari, t, alan == i1 ? 1 : 2);
    const double istenen = scm_sayisecim(soru.baslik, 2, soru.varsayilan);
    double yeni = 0;
    QString hata;
    if (!iskontoTusuOrani(iskontoTutari, t, alan == i1 ? 1 : 2, core::sayiAlaniDegeri(oranAlani), istenen, yeni, hata)) {
        if (!hata.isEmpty())
            scm_mesaj_kritikdur(hata);
        return true;
    }
    core::sayiAlaniYaz(oranAlani, yeni);
    degisti();
    // The key belongs to the field, so the totals follow at once (the focus may still be on
    // its way back from the closed dialog).
    toplamlariYenile();
    return true;
}

bool Tfaturafrm::ozelSeriDegistir()
{
    bool ozel = false;
    QString hata;
    if (!NumberSeries::degistir(ozel, hata)) {
        scm_mesaj_kritikdur(s("HATA:") + hata);
        return false;
    }
    const QString no = NumberSeries::sonraki(false, QString());
    f1->setText(no);
    f3->setText(no);
    degisti();
    scm_mesaj2_tamam(ozel ? s("Evrak Serisi Sistem için Özel Takip Ediliyor") : s("Evrak Serisi Ortak Numaradan Takip Ediliyor"),
                     2, this);
    return true;
}

void Tfaturafrm::vadeGunu()
{
    const qint64 gun = f2->date().daysTo(c3->date());
    const double v = scm_sayisecim(s("Gün cinsinden evrak vadesi belirtin"), 0, double(gun));
    if (v == -1)
        return;
    c3->setDate(f2->date().addDays(qint64(v)));
    degisti();
}

void Tfaturafrm::SpeedButton8Click()
{
    if (cariId > 0)
        core::caridetay_ac(cariId);
}

} // namespace invoices

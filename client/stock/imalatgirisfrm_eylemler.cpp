// The production slip window's actions and keys: the save through the base with the slip's
// checks, the old-slip picker and load, delete, a new slip, the A4 preview and the field keys.
#include "stock/imalatgirisfrm.h"

#include "imalatgirisfrm_ortak.h"

#include "stock/warehouse_slip.h"

#include "alana_gir.h"
#include "sayi_kutusu.h"
#include "tasinan_kalem.h"
#include "bind_dbu.h"
#include "bind_scm.h"
#include "client_context.h"
#include "formlar.h"
#include "u_sec_depo.h"
#include "u_yetki.h"

#include "db/connection.h"
#include "grid/grid_model.h"
#include "grid/number_format.h"
#include "grid/grid_view.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace stock {

using namespace imalatfisi;

namespace {

// Climbs the parent chain from the object that got the key, so a press landing on an inner child,
// such as the line edit inside a spin box or date edit, still counts as the field's. Returns false
// once the chain runs out.
bool alanMi(QObject* izlenen, const QWidget* alan)
{
    for (QObject* o = izlenen; o; o = o->parent())
        if (o == alan)
            return true;
    return false;
}

} // namespace

// Copies only the text fields and the date into the slip. The warehouse ids are not read here:
// evrakKontrol() checks them as they stand in fis_.
void Timalatgirisfrm::basligiAl()
{
    fis_.tarih = tarih_->date();
    fis_.evrakNo = evrakNo_->text();
    fis_.aciklama = aciklama_->text();
}

bool Timalatgirisfrm::fisKaydet()
{
    // Must run before kaydet(): kaydedildi() refills both grids and puts the selection back from
    // kayitSatirlari_.
    seciliSatirlariHatirla(kayitSatirlari_);
    return kaydet();
}

// Hands over both the date the slip was loaded or last saved with and the one now in the field;
// fisNo > 0 tells a stored slip from a new one.
QList<QDateTime> Timalatgirisfrm::sureliTarihler() const
{
    return kayitTarihleri(fis_.fisNo > 0, kayitliTarih_, tarih_->date());
}

// A negative side asks about both. kalemiTasi() has already taken the line out of the slip, so it
// lives only in the entry row; an action that would clear that row or save without it has to stop
// here. The amount field gets the focus because Enter there adds the line back.
bool Timalatgirisfrm::tasinanKalemBekliyor(int taraf)
{
    for (int i = 0; i < 2; ++i)
        if (Bolum& b = bolumler_[i]; (taraf < 0 || taraf == i) && b.tasinanBekliyor) {
            scm_mesaj_kritikdur(QString::fromUtf8(core::kTasinanKalemBekliyor));
            core::alanaGir(b.tutar);
            return true;
        }
    return false;
}

// A card chosen in an entry row with a quantity typed and no Enter yet: the side, -1 for none.
int Timalatgirisfrm::girisSatiriDolu() const
{
    for (int i = 0; i < 2; ++i)
        if (const Bolum& b = bolumler_[i]; b.stokId > 0 && b.miktar->value() != 0)
            return i;
    return -1;
}

// A save would drop that line.
bool Timalatgirisfrm::girisKalemiBekliyor()
{
    for (Bolum& b : bolumler_)
        if (core::girisKalemiBekliyor(b.stokId, b.miktar))
            return true;
    return false;
}

// Leaving the slip shown (F3, F8) drops its unsaved changes and a line typed but not added.
bool Timalatgirisfrm::birakmaOnayi()
{
    // With no change and both entry rows free of a typed line this returns true without asking;
    // otherwise the answer decides.
    return (!degisiklikVar() && girisSatiriDolu() < 0) || scm_onay(imalatfisi::kapatmaSorusu());
}

void Timalatgirisfrm::closeEvent(QCloseEvent* event)
{
    // The base asks about unsaved changes; a line typed but not added went with the window unasked.
    if (!degisiklikVar() && girisSatiriDolu() >= 0 && !scm_onay(imalatfisi::kapatmaSorusu())) {
        // An ignored close event keeps the window open, so the base handler must not run after a
        // refusal.
        event->ignore();
        return;
    }
    DocumentWindow::closeEvent(event);
}

bool Timalatgirisfrm::evrakKontrol()
{
    // Pending entry rows are tested first, since their lines are not in fis_ and kontrol() could
    // not see them.
    if (tasinanKalemBekliyor() || girisKalemiBekliyor())
        return false;
    depoKoduGeriKoy(true); // a code typed but not looked up (F5 in the field) shows the kept warehouse
    depoKoduGeriKoy(false);
    // kontrol() looks at the ids in fis_, not at the code fields, which is why the fields are
    // brought back in line with those ids first.
    const ProductionSlip::Eksik eksik = fis_.kontrol();
    if (eksik == ProductionSlip::Eksik::Yok)
        return true;
    scm_mesaj_kritikdur(ProductionSlip::kontrolMesaji(eksik));
    if (eksik == ProductionSlip::Eksik::KaynakDepo)
        kaynakKod_->setFocus();
    else if (eksik == ProductionSlip::Eksik::IslemDepo)
        islemKod_->setFocus();
    return false;
}

void Timalatgirisfrm::kaydedildi(bool)
{
    for (int t = 0; t < 2; ++t)
        bolumuYenile(t, kayitSatirlari_[t]);
    // From here on the date just saved is the stored one, which sureliTarihler() and the
    // permission check in fisSil() go by.
    kayitliTarih_ = tarih_->date();
}

void Timalatgirisfrm::eskiFis()
{
    if (!birakmaOnayi())
        return;
    const qint64 fisNo = sec_depofisi(UretimFisi);
    if (fisNo > 0)
        fisYukle(fisNo);
}

bool Timalatgirisfrm::fisYukle(qint64 fisNo)
{
    // A failed load returns before any field is touched, so the window goes on showing what it
    // did.
    if (!yazici().yukle(fisNo)) {
        scm_mesaj_kritikdur(yazici().hata());
        return false;
    }
    // Both ids are copied before depoGoster() runs and written back after it, so the slip ends up
    // with the loaded warehouses whatever the display step does to them.
    const qint64 kaynak = fis_.kaynakDepo, islem = fis_.islemDepo;
    // A slip without a valid date shows today in the field, while kayitliTarih_ keeps the date as
    // it was loaded.
    tarih_->setDate(fis_.tarih.isValid() ? fis_.tarih : QDate::currentDate());
    kayitliTarih_ = fis_.tarih;
    evrakNo_->setText(fis_.evrakNo);
    aciklama_->setText(fis_.aciklama);
    depoGoster(true, kaynak);
    depoGoster(false, islem);
    fis_.kaynakDepo = kaynak; // kept even when the card has gone since
    fis_.islemDepo = islem;
    modAyarla(Kayitli);
    for (int t = 0; t < 2; ++t) {
        // Empties the entry row, so a line half typed for the former slip cannot be added to this
        // one.
        girisTemizle(t);
        bolumuYenile(t, 0);
    }
    toplamlariYaz();
    bolumler_[ImalatGiris].stokKod->setFocus();
    return true;
}

bool Timalatgirisfrm::fisSil()
{
    // Number 0 means the slip was never stored, so there is nothing to delete.
    if (fis_.fisNo == 0) {
        scm_mesaj_kritikdur(QStringLiteral("Fiş silinemedi!!! Yöneticinize başvurun"));
        return false;
    }
    // The permission is judged by the stored date, not by the date field, so retyping the date
    // does not change the outcome. The question comes only after the permission is given.
    if (!core::yetki_surelikontrol(QDateTime(kayitliTarih_, QTime(0, 0)))
        || !scm_onay(QStringLiteral("İmalata Giriş/İmalattan Çıkış fişi silinecek. emin misiniz?")))
        return false;
    if (!evrakSil())
        return false;
    tumunuTemizle();
    // In this mode printing, F9 and recipes do nothing until a slip is started or loaded.
    modAyarla(Bos);
    tarih_->setFocus();
    scm_mesaj2_tamam(QStringLiteral("İmalata Giriş/İmalattan çıkış fişi silindi"), 2, this);
    return true;
}

void Timalatgirisfrm::yeniFis()
{
    if (!birakmaOnayi())
        return;
    tumunuTemizle();
    modAyarla(Yeni);
    tarih_->setFocus();
}

// Takes the header and totals from the window's fields and the lines from fis_, so the print shows
// the slip as it stands on screen, saved or not.
ImalatFisiBaskisi Timalatgirisfrm::baskiBilgisi() const
{
    ImalatFisiBaskisi b;
    if (const core::ClientContext* c = core::ClientContext::current())
        b.firma = c->login().firmaIsim();
    b.tarih = tarih_->date();
    b.evrakNo = evrakNo_->text();
    b.aciklama = aciklama_->text();
    b.kaynakDepo = kaynakIsim_->text();
    b.imalatDeposu = islemIsim_->text();
    b.duzenlenme = QDateTime::currentDateTime();
    const QLocale tr(QLocale::Turkish);
    for (int t = 0; t < 2; ++t) {
        // The amount in its grid's format: an output's keeps its three decimals.
        const grid::GridModel& model = *bolumler_[t].model;
        const grid::ColumnDef& tutar = model.columns().at(model.defColumnOfField(QStringLiteral("TUTAR")));
        // Quantity and price are written the Turkish way with three decimals: 1234.5 becomes
        // "1.234,500".
        for (const ImalatKalemi& k : fis_.kalemler[t])
            b.satirlar[t] << QStringList{k.stokKod, k.stokIsim, k.birim, tr.toString(k.miktar, 'f', 3),
                                         tr.toString(k.fiyat, 'f', 3),
                                         grid::formatNumber(k.tutar, tutar.decimals, tutar.thousands)};
        b.miktarToplami[t] = bolumler_[t].miktarToplami->text();
        b.tutarToplami[t] = bolumler_[t].tutarToplami->text();
    }
    return b;
}

void Timalatgirisfrm::yazdir()
{
    if (mod_ != Bos)
        imalatFisiOnizle(baskiBilgisi(), this);
}

// Returns -1 for a field outside both sides' boxes, such as those of the header.
int Timalatgirisfrm::tarafOf(QObject* alan) const
{
    for (int t = 0; t < 2; ++t)
        if (alanMi(alan, bolumler_[t].kutu))
            return t;
    return -1;
}

void Timalatgirisfrm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F9 && event->modifiers() == Qt::NoModifier) {
        // F9 is accepted even when no slip is open, so the base never gets it.
        if (mod_ != Bos)
            barkodModuDegistir();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_P && event->modifiers() == Qt::ControlModifier) {
        yazdir();
        event->accept();
        return;
    }
    DocumentWindow::keyPressEvent(event);
}

// Returning true swallows the key; whatever is not handled here goes to the base. Enter steps
// forward through the fields and Esc steps back.
bool Timalatgirisfrm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return DocumentWindow::eventFilter(watched, event);
    auto* k = static_cast<QKeyEvent*>(event);
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    const bool esc = k->key() == Qt::Key_Escape;
    const bool f2 = k->key() == Qt::Key_F2;
    const bool ctrlTek = k->key() == Qt::Key_Control;
    // Key combinations are left to the base so that shortcuts keep working. Pressing Ctrl itself
    // can arrive with its own modifier set, hence the exception.
    if (k->modifiers() != Qt::NoModifier && !ctrlTek)
        return DocumentWindow::eventFilter(watched, event);
    // Each step selects the field's text, so what is typed replaces the "0,000" there.
    const auto git = [](QWidget* w) {
        core::alanaGir(w);
        return true;
    };
    if (alanMi(watched, tarih_) && enter)
        return git(evrakNo_);
    if (alanMi(watched, evrakNo_) && (enter || esc))
        return git(enter ? static_cast<QWidget*>(aciklama_) : tarih_);
    if (alanMi(watched, aciklama_) && (enter || esc))
        return git(enter ? static_cast<QWidget*>(kaynakKod_) : evrakNo_);
    if (alanMi(watched, kaynakKod_) && (enter || f2 || esc)) {
        if (esc)
            return git(aciklama_);
        // F2 and Enter share this call; the flag is true only for F2.
        kaynakDepoBul(f2);
        return true;
    }
    if (alanMi(watched, islemKod_) && (enter || f2 || esc)) {
        if (esc)
            return git(kaynakKod_);
        islemDepoBul(f2);
        return true;
    }
    const int t = tarafOf(watched);
    if (t < 0)
        return DocumentWindow::eventFilter(watched, event);
    Bolum& b = bolumler_[t];
    if (alanMi(watched, b.stokKod)) {
        // Works from either side's code field, yet the recipe fills both sides.
        if (k->key() == Qt::Key_F6) {
            receteUygula();
            return true;
        }
        // The Ctrl key alone looks a typed code up; in an empty field it is the start of a
        // shortcut (Ctrl+P) and passes on.
        if (enter || (ctrlTek && !b.stokKod->text().trimmed().isEmpty())) {
            // In barcode mode the text goes to the barcode reader instead of the card search.
            // Enter on an empty field does nothing there, but the key is still swallowed.
            if (barkodModu_ && !b.stokKod->text().isEmpty())
                barkodIsle(t, b.stokKod->text());
            else if (!barkodModu_)
                stokBul(t, false);
            return true;
        }
        if (f2) {
            stokBul(t, true);
            return true;
        }
    } else if (alanMi(watched, b.birim) && (enter || esc)) {
        return git(enter ? static_cast<QWidget*>(b.miktar) : b.stokKod);
    } else if (alanMi(watched, b.miktar) && (enter || esc)) {
        return git(enter ? static_cast<QWidget*>(b.fiyat) : b.birim);
    } else if (alanMi(watched, b.fiyat) && (enter || esc)) {
        return git(enter ? static_cast<QWidget*>(b.tutar) : b.miktar);
    } else if (alanMi(watched, b.tutar) && (enter || esc)) {
        if (esc)
            return git(b.fiyat);
        // The line is added only if the typed amount is taken; the key is swallowed either way.
        if (core::sayiGirisiniAl(b.tutar))
            tutarEnter(t);
        return true;
    }
    return DocumentWindow::eventFilter(watched, event);
}

} // namespace stock

// The price-list editor's sub-list operations: the sub-list menu, a new sub-list (or the list
// turned into one), deleting one, closing all others, the date range, priority and state of the
// current one, and the switch between sub-lists. Every write goes through PriceListStore.
#include "pricing/fiyat2frm.h"

#include "pricing/fiyatlistetarihsecfrm.h"

#include "bind_scm.h"
#include "u_genel_sm.h"
#include "u_yetki.h"

#include "grid/grid_view.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace pricing {

namespace {

// The wait window for the scope of a long step.
struct Bekleme {
    Bekleme() { scm_bekleme_goster(); }
    // Closing from the destructor takes the window down on each way out of the scope. In
    // altListeYeni the scope ends with the else block, so the window is gone before hataGoster
    // runs.
    ~Bekleme() { scm_bekleme_kapat(); }
};

} // namespace

// altListeId_ == 0 means that the list has no sub-lists: the first entry then converts the list
// itself and the two cancelling entries are disabled.
void Tfiyat2frm::altListeMenusuHazirla()
{
    if (altListeId_ == 0) {
        altlistemenu_yeniliste->setText(QStringLiteral("Bu Listeyi Alt Liste Haline Getir"));
        altlistemenu_sil->setEnabled(false);
        altlistemenu_tumunusil->setEnabled(false);
        return;
    }
    const int sayi = store_.altListeSayisi(listeId_);
    altlistemenu_yeniliste->setText(QStringLiteral("Yeni Alt Liste Oluştur"));
    // The number in the caption leaves out the sub-list being edited: with 3 sub-lists it offers
    // to cancel 2. With just one there is nothing else to cancel, so the caption speaks only of
    // switching sub-lists off.
    altlistemenu_tumunusil->setText(
        sayi < 2 ? QStringLiteral("Alt Liste Kullanımını Kapat")
                 : QStringLiteral("Diğer Tüm Alt Listeleri (%1 Liste) İptal Et (Alt Liste Kullanılmayacak)").arg(sayi - 1));
    altlistemenu_sil->setEnabled(true);
    altlistemenu_tumunusil->setEnabled(true);
}

// Two paths share the ending: a list without sub-lists is converted in place, otherwise a new
// sub-list is added, empty or filled from another. Both leave the new id in yeni, and 0 or less
// counts as failure.
void Tfiyat2frm::altListeYeni()
{
    if (!yazabilir() || !core::sm_kartkontrol(smcombo))
        return;
    if (yeniListe_ || listeId_ == 0) {
        scm_mesaj_kritikdur(QStringLiteral("Önce Listeyi Kaydedin"));
        return;
    }
    Tfiyatlistetarihsecfrm d(this);
    qint64 yeni = 0;
    if (altListeId_ == 0) {
        if (!d.aralikSor({}, {})
            || !scm_onay(QStringLiteral("Liste Alt Liste Haline Getirilip Kaydedilecek. Onaylıyor musunuz?")))
            return;
        yeni = store_.altListeyeCevir(listeId_, d.ilkTarih(), d.sonTarih());
    } else {
        // A negative answer ends the operation, 0 asks for an empty sub-list, and a positive value
        // is the id of the sub-list to fill from.
        const qint64 kaynak = d.yeniAltListeSor(listeId_);
        if (kaynak < 0)
            return;
        const QString soru =
            kaynak == 0 ? QStringLiteral("Yeni Alt Liste Oluşturup Boş Olarak Kaydedilecek. Onaylıyor musunuz?")
                        : QStringLiteral("Yeni Alt Liste Oluşturulup \"") + d.kaynakEtiketi()
                    + QStringLiteral("\" Alt Listesinden Doldurulacak. Onaylıyor musunuz?");
        if (!scm_onay(soru))
            return;
        Bekleme bekle;
        yeni = store_.yeniAltListe(listeId_, kaynak, d.ilkTarih(), d.sonTarih(), d.eskiyiBitir());
    }
    if (!hataGoster(yeni > 0))
        return;
    // Reached only after a successful write, so a failure leaves the old sub-list current. The id
    // is set before satirlariYukle, which is given no id of its own.
    altListeId_ = yeni;
    satirlariYukle();
    altListeleriYukle(yeni);
}

void Tfiyat2frm::altListeSil()
{
    if (altListeId_ == 0 || !core::yetki_kartduzeltme(kYetki) || !core::sm_kartkontrol(smcombo))
        return;
    // The last sub-list can't be deleted here; altListeleriKapat is the way to stop using
    // sub-lists.
    if (store_.altListeSayisi(listeId_) == 1) {
        scm_mesaj_kritikdur(QStringLiteral("Liste sadece bir alt liste içeriyor. Son listeyi silemezsiniz"));
        return;
    }
    if (!scm_onay(QStringLiteral("Alt Liste İptal Edilecek. Onaylıyor musunuz?")))
        return;
    // The store reports through this out parameter which sub-list becomes current in place of the
    // deleted one.
    qint64 sonraki = 0;
    if (!hataGoster(store_.altListeSil(listeId_, altListeId_, &sonraki)))
        return;
    altListeId_ = sonraki;
    satirlariYukle();
    altListeleriYukle(sonraki);
    scm_mesaj2_tamam(QStringLiteral("Alt Liste İptal Edildi"), 2, this);
}

void Tfiyat2frm::altListeleriKapat()
{
    // The centre check runs here as in every other write of the editor.
    if (altListeId_ == 0 || !core::yetki_kartduzeltme(kYetki) || !core::sm_kartkontrol(smcombo))
        return;
    const int sayi = store_.altListeSayisi(listeId_);
    // With one sub-list a single confirmation is enough. With more, the || chain asks twice, the
    // second time warning that there is no way back, and the first refusal ends the method without
    // a write.
    if (sayi < 2) {
        if (!scm_onay(QStringLiteral("Liste için alt liste kullanımı kapatılacak. Onaylıyor musunuz?")))
            return;
    } else if (!scm_onay(QStringLiteral("Seçili listenin %1 alt listesi iptal edilip, sadece üzerinde çalışılan liste temel "
                                        "liste olarak saklanacak. Onaylıyor musunuz?")
                             .arg(sayi - 1))
               || !scm_onay(QStringLiteral("Bu işlemin geri dönüşü yoktur. Onaylıyor musunuz?"))) {
        return;
    }
    if (!hataGoster(store_.altListeleriKapat(listeId_, altListeId_)))
        return;
    altListeDegisti_ = false;
    altListeAlaniAyarla(0);
    scm_mesaj2_tamam(QStringLiteral("Listenin diğer tüm alt listeleri iptal edildi"), 2, this);
}

// Shared last step of the date, priority and state changes. These live only in alt_ until a save,
// so altListeDegisti_ is raised here to record that alt_ was edited.
void Tfiyat2frm::altListeBasligiYenile()
{
    // While this flag is set, altListeOdakDegisti returns at once, so touching the grids here
    // can't be taken for a switch of sub-list.
    yukleniyor_ = true;
    cgrid->setEnabled(false);
    const QString etiket = altListeEtiketi(alt_);
    Label7->setText(etiket);
    // Row i of cgridaltliste belongs to altListeler_[i], the same pairing altListeOdakDegisti
    // relies on. A row without an item is passed over.
    for (int i = 0; i < altListeler_.size(); ++i)
        if (altListeler_[i].id == altListeId_ && cgridaltliste->item(i, 0))
            cgridaltliste->item(i, 0)->setText(etiket);
    cgrid->setEnabled(true);
    yukleniyor_ = false;
    altListeDegisti_ = true;
}

void Tfiyat2frm::tarihAraligiDegistir()
{
    if (altListeId_ == 0 || !core::sm_kartkontrol(smcombo))
        return;
    Tfiyatlistetarihsecfrm d(this);
    if (!d.aralikSor(alt_.ilk, alt_.son))
        return;
    alt_.ilk = d.ilkTarih();
    alt_.son = d.sonTarih();
    altListeBasligiYenile();
}

void Tfiyat2frm::oncelikAyarla(int oncelik)
{
    if (altListeId_ == 0)
        return;
    // Values outside 0 to 3 are pulled to the nearest end: 5 becomes 3 and -1 becomes 0.
    alt_.oncelik = qBound(0, oncelik, 3);
    altListeBasligiYenile();
}

void Tfiyat2frm::durumAyarla(bool aktif)
{
    if (altListeId_ == 0)
        return;
    alt_.aktif = aktif;
    altListeBasligiYenile();
}

void Tfiyat2frm::altListeOdakDegisti(int satir)
{
    if (yukleniyor_ || !cgrid->isEnabled() || satir < 0 || satir >= altListeler_.size())
        return;
    const qint64 yeni = altListeler_[satir].id;
    if (yeni == altListeId_)
        return;
    // The order matters: the question appears only if something is unsaved and the save button
    // isn't hidden, and the permission and centre checks run only after a yes. After a no, the
    // switch goes on without saving.
    if (kaydedilmemisVar() && !duzelt_kaydet->isHidden()
        && scm_onay(QStringLiteral("Değiştirilen Alt Liste Değerleri Kaydedilsin mi?")) && yazabilir()
        && core::sm_kartkontrol(smcombo))
        listeyiKaydet(); // under the sub-list that was current until now
    altListeId_ = yeni;
    satirlariYukle();
    altListeleriYukle(yeni);
}

} // namespace pricing

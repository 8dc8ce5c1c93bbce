// The bulk movements window's entry line and its lines: opening a new slip, the card lists of
// the drop-downs, the kind with its panels, a card taken from a picker, adding a line after the
// checks, taking one back for editing and deleting one.
#include "finance/toplucariislemfrm.h"

#include "alana_gir.h"
#include "bind_scm.h"
#include "client_context.h"
#include "field_binding.h"
#include "form_openers.h"
#include "tarih_girisi.h"
#include "yerel_dialog.h"
#include "u_sec.h"

#include "grid/grid_model.h"
#include "grid/group_view.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTableWidget>

namespace finance {
namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

core::ClientContext& baglam() { return *core::ClientContext::current(); }

} // namespace

// Resets everything a previous slip may have left before the window is shown. The change flag is
// cleared after the fields are filled, so a freshly opened slip counts as unchanged.
void Ttoplucariislemfrm::yeniIslemAc(core::Yenile yenile, const QDate& tarih)
{
    terminal_ = 0;
    terminalGoster();
    ozelKod_.clear();
    ozelKodMetni_.clear();
    ozelKodGoster();
    yenile_ = std::move(yenile);
    d1_->setTarih(tarih.isValid() ? tarih : QDate::currentDate());
    hareketler_->temizle();
    // A line still held from an earlier slip would make btn_kaydetClick refuse to post this one.
    tasinanSatir_.birak();
    yenidenCiz();
    kartListeleriniOku();
    turSec(topluTurler().first().kod);
    satirTemizle();
    setDegisiklikVar(false);
    core::YerelDialog::ekranOrtala(this, true, true);
    goster();
    d1_->setFocus();
}

// Only these three card kinds are chosen from drop-downs; the others go through kartAra. Each list
// is read once and fills the boxes of both sides.
void Ttoplucariislemfrm::kartListeleriniOku()
{
    const BulkEntryCards kartlar(baglam().data.FirmaConnection);
    for (KartTuru kart : {KartTuru::Kasa, KartTuru::Pos, KartTuru::KrediKarti}) {
        const QList<KartBilgisi> liste = kartlar.liste(kart);
        listeDoldur(yan(1, kart)->liste, liste);
        listeDoldur(yan(2, kart)->liste, liste);
    }
}

void Ttoplucariislemfrm::listeDoldur(QComboBox* k, const QList<KartBilgisi>& kartlar)
{
    k->clear();
    for (const KartBilgisi& kart : kartlar) {
        // The text reads like "[K01] Merkez". The card id is the item's data, which girisiDoldur
        // searches to select a card again.
        k->addItem(u'[' + kart.kod + QStringLiteral("] ") + kart.unvan, kart.id);
        k->setItemData(k->count() - 1, QStringList{kart.kod, kart.unvan}, Qt::UserRole + 1);
    }
    k->setCurrentIndex(k->count() > 0 ? 0 : -1);
}

// An unknown code leaves tur_ and the list's row as they were; the panels and the box are still
// redrawn from the current kind.
void Ttoplucariislemfrm::turSec(const QString& kod)
{
    for (int i = 0; i < topluTurler().size(); ++i)
        if (topluTurler().at(i).kod == kod) {
            tur_ = kod;
            // Moving the list's row from here must not be reported as a choice made in the list.
            QSignalBlocker sessiz(turListesi_);
            turListesi_->setCurrentCell(i, 0);
        }
    panelleriDuzenle();
    turKutusuYaz(true);
}

void Ttoplucariislemfrm::turKutusuYaz(bool tamMetin)
{
    const TopluTur* t = topluTur(tur_);
    e1_->setText(tamMetin && t ? t->kutuMetni() : tur_);
}

void Ttoplucariislemfrm::panelleriDuzenle()
{
    // All hidden first, so that the line never holds more than two panels at once.
    const TopluTur* t = topluTur(tur_);
    for (Yan* y : yanlar_)
        y->panel->hide();
    batippanel_->hide();
    // t->karsi is optional: when empty it equals no card kind, so no second-side panel opens.
    for (Yan* y : yanlar_)
        y->panel->setVisible(t && ((y->taraf == 1 && y->kart == t->birinci) || (y->taraf == 2 && t->karsi == y->kart)));
    batippanel_->setVisible(t && t->ba());
}

void Ttoplucariislemfrm::turListesiGoster(bool goster)
{
    if (goster) {
        const QPoint yer = e1_->mapTo(this, QPoint(0, e1_->height()));
        islemtipipanel_->setGeometry(yer.x(), yer.y() + 2, 300, 330);
        islemtipipanel_->raise();
    }
    islemtipipanel_->setVisible(goster);
}

TopluGiris Ttoplucariislemfrm::giris() const
{
    TopluGiris g;
    g.tur = tur_;
    const TopluTur* t = topluTur(tur_);
    if (t) {
        g.birinci = yan(1, t->birinci)->deger();
        if (t->karsi)
            g.karsi = yan(2, *t->karsi)->deger();
    }
    // Only index 1 means credit; any other index, even -1, counts as debit.
    g.borc = batip_->currentIndex() != 1;
    g.evrakNo = e2_->text();
    g.aciklama = e3_->text();
    g.tutar = core::sayiAlaniDegeri(f1_);
    return g;
}

bool Ttoplucariislemfrm::satirKontrol()
{
    const SatirHatasi h = BulkMovements::satirKontrol(giris());
    if (!h)
        return true;
    scm_mesaj_kritikdur(h.mesaj);
    if (QWidget* w = kontrol(h.alan))
        w->setFocus();
    return false;
}

void Ttoplucariislemfrm::satirEkle()
{
    if (!satirKontrol())
        return;
    hareketler_->satirEkle(giris());
    // The held original is let go only once its replacement is in the list; until then
    // popup_duzeltClick can still put it back.
    tasinanSatir_.birak();
    yenidenCiz();
    gorunum_->setCurrentSourceRow(hareketler_->satirSayisi() - 1);
    setDegisiklikVar(true);
    satirTemizle();
    e1_->setFocus();
}

// A first-side drop-down keeps its card for the next line, while a counter-side one returns to its
// first card. The kind stays too.
void Ttoplucariislemfrm::satirTemizle()
{
    for (Yan* y : yanlar_) {
        y->id = 0;
        if (y->kod) {
            y->kod->clear();
            y->unvan->clear();
        } else if (y->taraf == 2) {
            y->liste->setCurrentIndex(y->liste->count() > 0 ? 0 : -1);
        }
    }
    batip_->setCurrentIndex(0);
    e2_->clear();
    e3_->clear();
    core::sayiAlaniYaz(f1_, 0.0);
    panelleriDuzenle();
}

void Ttoplucariislemfrm::girisiDoldur(const TopluGiris& g)
{
    // The kind comes first, as it decides which panels are open for the values that follow.
    turSec(g.tur);
    const TopluTur* t = topluTur(g.tur);
    if (!t)
        return;
    const auto doldur = [](Yan* y, const TopluGiris::Taraf& d) {
        if (y->liste) {
            // findData gives -1 for a card no longer listed, which leaves the box without a choice
            // instead of showing another card.
            y->liste->setCurrentIndex(y->liste->findData(d.id));
            return;
        }
        y->id = d.id;
        y->kod->setText(d.kod);
        y->unvan->setText(d.unvan);
    };
    doldur(yan(1, t->birinci), g.birinci);
    if (t->karsi)
        doldur(yan(2, *t->karsi), g.karsi);
    else
        batip_->setCurrentIndex(g.borc ? 0 : 1);
    e2_->setText(g.evrakNo);
    e3_->setText(g.aciklama);
    core::sayiAlaniYaz(f1_, g.tutar);
}

// The rows change outside the model, so the same dataset is detached and attached again to make
// the grid take them anew.
void Ttoplucariislemfrm::yenidenCiz()
{
    model_->setDataset(nullptr);
    model_->setDataset(&hareketler_->rx());
}

// Shows the message itself when no valid row is chosen, so callers just stop on -1.
int Ttoplucariislemfrm::seciliSatir() const
{
    const int satir = gorunum_->currentSourceRow();
    if (satir >= 0 && satir < hareketler_->satirSayisi())
        return satir;
    scm_mesaj_kritikdur(s("Giriş Seçilmedi ya da Liste Boş"));
    return -1;
}

void Ttoplucariislemfrm::popup_duzeltClick()
{
    int satir = seciliSatir();
    if (satir < 0)
        return;
    // A line taken back before and not added again goes back to its place first, or the entry
    // line would take this one over it; the chosen line moves down past it.
    if (const int geri = tasinanSatir_.geriKoy(hareketler_->rx()); geri >= 0) {
        hareketler_->siraNumarala();
        // With row 3 chosen and the held line returning to row 1, the chosen line is now row 4.
        // Had the held line returned to row 4, row 3 would stand.
        if (satir >= geri)
            ++satir;
    }
    // The entry line and tasinanSatir_ both read the row by its index, so they must be served
    // before satirSil removes it.
    girisiDoldur(hareketler_->satirGirisi(satir));
    tasinanSatir_.al(hareketler_->rx(), satir); // a posting now would leave it out
    hareketler_->satirSil(satir);
    yenidenCiz();
    f1_->setFocus();
    setDegisiklikVar(true);
}

void Ttoplucariislemfrm::popup_silClick()
{
    const int satir = seciliSatir();
    if (satir < 0 || !scm_onay(s("Cari Hareket Kaydı Silinecek, Emin misiniz?")))
        return;
    hareketler_->satirSil(satir);
    yenidenCiz();
    setDegisiklikVar(true);
}

// Needs a side with a code box. Enter comes here with listeden false, F2 with true.
void Ttoplucariislemfrm::kartAra(Yan& y, bool listeden)
{
    const QString metin = y.kod->text();
    qint64 id = 0;
    switch (y.kart) {
    case KartTuru::Cari: id = sec_cari(3, metin, !listeden, y.id); break;
    case KartTuru::Banka: id = sec_bankahesabi(metin, !listeden, false, y.id); break;
    case KartTuru::GelirGider: id = sec_gelirgider(0, metin, !listeden, false, y.id); break;
    // The drop-down kinds have no picker; the id stays 0 and kartSecildi ignores it.
    default: break;
    }
    kartSecildi(y.kod->objectName(), id);
}

// Takes the field's name, so a picked card and a new one made with F7 arrive the same way. An id
// of 0 or less, or a card that can't be read, leaves the side's earlier card in place.
void Ttoplucariislemfrm::kartSecildi(const QString& alan, qint64 id)
{
    Yan* y = yanAlan(kontrol(alan));
    if (!y || !y->kod || id <= 0)
        return;
    const std::optional<KartBilgisi> kart = BulkEntryCards(baglam().data.FirmaConnection).kart(y->kart, id);
    if (!kart)
        return;
    y->id = id;
    y->kod->setText(kart->kod);
    y->unvan->setText(kart->unvan);
    // After the first side comes the counter side, or the debit/credit choice when the kind has
    // none; after the counter side, the document number.
    if (y->taraf == 1)
        tarafaGit(2);
    else
        core::alanaGir(e2_);
}

} // namespace finance

// The order window's line handlers: the two entry areas bound to OrderLineEntry (the priced
// card, units, packages, the extra description, barcode mode), the grid's move back and delete
// on OrderLines, and the totals with the breakdown of every VAT rate.
#include "orders/siparisfrm.h"

#include "orders/order_line_entry.h"

#include "siparisfrm_ortak.h"

#include "bind_dbu.h"
#include "bind_scm.h"
#include "client_context.h"
#include "db_error.h"
#include "formlar.h"
#include "u_genel_barkod.h"
#include "u_genel_kalem.h"
#include "u_genel_metin.h"
#include "u_sec_cek.h"
#include "u_sec_depo.h"
#include "u_sec_evrak.h"
#include "u_sec_fiyat.h"
#include "u_sec_stok.h"

#include "stock/stock_units.h"

#include "db/connection.h"
#include "db/dataset.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace orders {

using namespace siparis;

namespace {

QString oranMetni(double oran) { return QString::number(oran, 'g', 6).replace(u'.', u','); }

} // namespace

// ---------------------------------------------------------------------------------------------
// Entry state

void Tsiparisfrm::girisTemizle()
{
    giris_ = OrderLineEntry::bos(giris_);
    temelFiyat_ = 0;
    // Forgets the moved line without putting it back. Where the line must survive, call
    // girisiBirak() instead, or keep a copy of tasinanKalem_ as stokGetir() does.
    tasinanKalem_.birak();
    for (GirisAlani* a : {&stok, &hizmet}) {
        // Quantity, price and amount are computed from one another; with their signals blocked,
        // clearing one does not set off a calculation in the others.
        const QSignalBlocker b1(a->miktar), b2(a->fiyat), b3(a->tutar);
        a->kod->clear();
        a->isim->clear();
        // An area shows its unit either in a list or in a plain text field, so each of the two
        // pointers may be null.
        if (a->birimListe)
            a->birimListe->clear();
        if (a->birimMetin)
            a->birimMetin->clear();
        for (QLineEdit* e : {a->kdv, a->ki[0], a->ki[1], a->ki[2], a->miktar, a->fiyat, a->tutar})
            e->clear();
    }
}

// Returns true, after a message and with the focus on the amount, while a line moved into the
// entry is still out of the table. The save and the conversion stop on it, as they would otherwise
// store the order without that line.
bool Tsiparisfrm::tasinanKalemBekliyor()
{
    if (!tasinanKalem_.bekliyor())
        return false;
    scm_mesaj_kritikdur(s(core::kTasinanKalemBekliyor));
    (hizmetAlani_ ? hizmet.tutar : stok.tutar)->setFocus();
    return true;
}

// Gives up the entry: a waiting line returns to the table and the fields are emptied. The result
// is the row the line went to, or a negative number when none was waiting.
int Tsiparisfrm::girisiBirak()
{
    kalemModeli()->setDataset(nullptr);
    // Has to come before girisTemizle(), which forgets the moved line.
    const int satir = tasinanKalem_.geriKoy(satirlar_.rx());
    kalemModeli()->setDataset(&satirlar_.rx());
    girisTemizle();
    // The totals change only when a line came back; otherwise the grid and its current row are
    // left alone.
    if (satir >= 0) {
        toplamHesapla();
        kalemGrid()->setCurrentSourceRow(satir);
    }
    return satir;
}

void Tsiparisfrm::girisAlaniGoster(bool hizmetAlani)
{
    hizmetAlani_ = hizmetAlani;
    stok.panel->setVisible(!hizmetAlani);
    hizmet.panel->setVisible(hizmetAlani);
}

void Tsiparisfrm::alanDegistir()
{
    // A line waiting in the old area goes back to the table before the areas are switched, so it
    // is not left behind in a hidden panel.
    girisiBirak();
    girisAlaniGoster(!hizmetAlani_);
    scm_mesaj2_tamam(hizmetAlani_ ? s("Gelir/Gider/Hizmet Kartı Seçiliyor") : s("Stok Kartı Seçiliyor"), 1, this);
    (hizmetAlani_ ? hizmet.kod : stok.kod)->setFocus();
}

KalemGirisi Tsiparisfrm::girisOku(bool hizmetAlani) const
{
    const GirisAlani& a = hizmetAlani ? hizmet : stok;
    // Starts from the entry state because the card ids, the warehouse and the unit table have no
    // field of their own; what the user can type then overrides the copy.
    KalemGirisi g = giris_;
    g.kod = a.kod->text();
    g.isim = a.isim->text();
    g.birim = a.birimListe ? a.birimListe->currentText() : a.birimMetin->text();
    g.kdv = sayi(a.kdv);
    for (int i = 0; i < 3; ++i)
        (i == 0 ? g.ki1 : i == 1 ? g.ki2 : g.ki3) = sayi(a.ki[i]);
    g.miktar = sayi(a.miktar);
    g.fiyat = sayi(a.fiyat);
    g.tutar = sayi(a.tutar);
    return g;
}

// The entry state into the fields of its area (a line moved back).
void Tsiparisfrm::girisiAlanlaraYaz()
{
    GirisAlani& a = hizmetAlani_ ? hizmet : stok;
    // Price and amount go in exactly as the line holds them; unblocked, writing one could
    // recalculate the other and change a stored value.
    const QSignalBlocker b1(a.miktar), b2(a.fiyat), b3(a.tutar);
    a.kod->setText(giris_.kod);
    a.isim->setText(giris_.isim);
    if (a.birimListe) {
        a.birimListe->clear();
        a.birimListe->addItems(giris_.birimler.liste());
        // Unit names are compared with the Turkish letters replaced on both sides, so a line's
        // unit is still found in the card's list when the spelling differs in those letters.
        const QString aranan = core::metin_turkcekarakterkaldir(giris_.birim);
        for (int i = 0; i < a.birimListe->count(); ++i)
            if (core::metin_turkcekarakterkaldir(a.birimListe->itemText(i)) == aranan)
                a.birimListe->setCurrentIndex(i); // the last equal item wins
    } else {
        a.birimMetin->setText(giris_.birim);
    }
    yaz(a.kdv, giris_.kdv);
    yaz(a.ki[0], giris_.ki1);
    yaz(a.ki[1], giris_.ki2);
    yaz(a.ki[2], giris_.ki3);
    yaz(a.miktar, giris_.miktar);
    yaz(a.fiyat, giris_.fiyat);
    yaz(a.tutar, giris_.tutar);
}

// ---------------------------------------------------------------------------------------------
// Stock area

bool Tsiparisfrm::stokBul(bool liste)
{
    const QString metin = stok.kod->text().trimmed();
    // The two pickers differ in what they offer, but both answer 0 or less when nothing was
    // chosen, and the entry then stays as it is.
    const qint64 id = liste ? sec_stoksiparisli(metin, false, depoId_) : sec_stokdepomiktarli(metin, true, depoId_);
    if (id <= 0)
        return false;
    stokGetir(id);
    stok.birimListe->setFocus();
    return true;
}

void Tsiparisfrm::stokGetir(qint64 stokId)
{
    // The card is loaded into a copy, so a card that cannot be read leaves the current entry
    // untouched. The account, the buying or selling side and the order date go along for the
    // price.
    KalemGirisi g = giris_;
    if (!OrderLineEntry(yazici_->connection()).stokKarti(stokId, {cariId_, tur_.alis(), tarihEdit->date()}, g))
        return;
    // girisTemizle() below forgets the moved line, so it is kept here and restored right after.
    // Without this, picking another card would lose the line being edited.
    const core::TasinanKalem tasinan = tasinanKalem_; // a card picked for a moved line edits it
    girisTemizle();
    tasinanKalem_ = tasinan;
    giris_ = g;
    // Remembers the price of the base unit, from which birimDegisti() works out the price of any
    // unit chosen later.
    temelFiyat_ = g.fiyat;
    girisAlaniGoster(false);
    girisiAlanlaraYaz();
    // A picked card starts in its base unit, also when a further unit has the base unit's name.
    stok.birimListe->setCurrentIndex(0);
}

void Tsiparisfrm::birimDegisti()
{
    // Calculated from the remembered base price and not from the field, so changing the unit and
    // changing it back gives the first price again. A price typed in between is overwritten.
    yaz(stok.fiyat, giris_.birimler.birimFiyati(temelFiyat_, stok.birimListe->currentText()));
}

void Tsiparisfrm::miktarFiyatDegisti(bool fiyatDegisti)
{
    GirisAlani& a = hizmetAlani_ ? hizmet : stok;
    // While the user is in the amount field, the amount leads and the price follows, so a price
    // change must not overwrite what is being typed.
    if (fiyatDegisti && a.tutar->hasFocus())
        return;
    const QSignalBlocker b(a.tutar);
    // The amount's own signal is blocked, otherwise the new amount would in turn recalculate the
    // price through tutarDegisti().
    yaz(a.tutar, yuvarla(OrderLines::tutarHesapla(sayi(a.miktar), sayi(a.fiyat)), -2));
}

void Tsiparisfrm::tutarDegisti()
{
    GirisAlani& a = hizmetAlani_ ? hizmet : stok;
    const double q = sayi(a.miktar);
    // No price can be derived from an amount without a quantity; the price field keeps its value.
    if (q == 0)
        return;
    const QSignalBlocker b(a.fiyat);
    // The price is rounded to a finer step (-4) than the amount (-2), so that quantity times price
    // comes back close to the amount typed.
    yaz(a.fiyat, yuvarla(OrderLines::fiyatHesapla(sayi(a.tutar), q), -4));
}

void Tsiparisfrm::fiyatKdv(bool arttir)
{
    GirisAlani& a = hizmetAlani_ ? hizmet : stok;
    const double kdv = sayi(a.kdv);
    // Works on whatever price the field shows, so calling it twice adds or removes the VAT twice.
    // The field's signals stay on here, which lets the amount follow.
    yaz(a.fiyat, arttir ? OrderLines::kdvEkle(sayi(a.fiyat), kdv) : OrderLines::kdvCikar(sayi(a.fiyat), kdv));
}

bool Tsiparisfrm::fiyatSec(bool secenekler)
{
    if (giris_.stokId <= 0)
        return false;
    // A negative value stands for no choice; 0 is accepted as a price.
    double sonuc = -1;
    if (!secenekler) {
        sonuc = sec_oncekifiyat(cariId_, giris_.stokId, tur_.alis());
    } else {
        // The case numbers are the positions in the list of options, so the two must be changed
        // together. Any other answer leaves the price alone.
        switch (scm_teklisecim({s("Ürünün Seçili Cari için Satış/Alış Hareketleri"), s("Tanımlı Fiyat Listeleri"),
                                s("Ürünün Tüm Cariler için Satış/Alış Hareketleri")},
                               0)) {
        case 0: sonuc = sec_oncekifiyat(cariId_, giris_.stokId, tur_.alis()); break;
        case 1: sonuc = sec_stokfiyati(cariId_, giris_.stokId); break;
        case 2: sonuc = sec_oncekifiyattum(giris_.stokId); break;
        default: return false;
        }
    }
    if (sonuc < 0)
        return false;
    GirisAlani& a = hizmetAlani_ ? hizmet : stok;
    // The price is written before the focus moves: miktarFiyatDegisti() ignores a price change
    // while the amount has the focus, and the amount would keep its old value.
    yaz(a.fiyat, sonuc);
    a.tutar->setFocus();
    return true;
}

bool Tsiparisfrm::kalemOnayla(bool farkliDepo)
{
    if (farkliDepo) {
        const qint64 depo = sec_depo(QString(), false, giris_.depoId);
        if (depo <= 0)
            return false;
        // Stored in the entry state because girisOku() copies it from there. It stays chosen if
        // the line is then refused, and the user can correct the field and confirm again.
        giris_.depoId = depo;
    }
    // Completes giris_ in place, so it must run before girisOku() takes its copy.
    if (!OrderLineEntry(yazici_->connection()).kartEkleri(giris_))
        return false;
    const KalemGirisi g = girisOku(false);
    kalemModeli()->setDataset(nullptr);
    const int satir = satirlar_.stokKalemiEkle(g, barkodModu_);
    kalemModeli()->setDataset(&satirlar_.rx());
    // A refused line keeps the entry as typed. The focus goes to the quantity when a card is
    // chosen but the quantity is 0, and to the code in the other cases.
    if (satir < 0) {
        (g.stokId > 0 && g.miktar == 0 ? stok.miktar : stok.kod)->setFocus();
        return false;
    }
    kalemEklendi(satir);
    return true;
}

// A committed line: the totals, the grid on it, an empty stock entry.
void Tsiparisfrm::kalemEklendi(int satir)
{
    toplamHesapla();
    kalemGrid()->setCurrentSourceRow(satir);
    // This also forgets a moved line for good: the line just added has taken its place, and
    // putting the old one back would count the goods twice.
    girisTemizle();
    girisAlaniGoster(false);
    stok.kod->setFocus();
}

// ---------------------------------------------------------------------------------------------
// Income and expense area

bool Tsiparisfrm::hizmetSec()
{
    // The card kind follows the order: 2 when buying, 1 when selling. The current card's id is
    // passed along to the picker.
    const qint64 id = sec_gelirgider(tur_.alis() ? 2 : 1, hizmet.kod->text().trimmed(), false, false, giris_.gelirGiderId);
    if (id <= 0)
        return false;
    hizmetAta(id);
    return true;
}

void Tsiparisfrm::hizmetAta(qint64 kartId)
{
    KalemGirisi g = giris_;
    if (!OrderLineEntry(yazici_->connection()).hizmetKarti(kartId, g))
        return;
    // Unlike stokGetir(), the entry is not emptied first, so a moved line stays remembered and the
    // price and discounts in the fields remain.
    giris_ = g;
    // The area is switched before the fields are filled, because the quantity written below may
    // start miktarFiyatDegisti(), which picks its fields by hizmetAlani_.
    girisAlaniGoster(true);
    hizmet.kod->setText(g.kod);
    hizmet.isim->setText(g.isim);
    yaz(hizmet.kdv, g.kdv);
    yaz(hizmet.miktar, g.miktar);
    hizmet.isim->setFocus();
}

bool Tsiparisfrm::hizmetKalemiOnayla()
{
    const KalemGirisi g = girisOku(true);
    kalemModeli()->setDataset(nullptr);
    const int satir = satirlar_.hizmetKalemiEkle(g);
    kalemModeli()->setDataset(&satirlar_.rx());
    // On refusal the focus shows what to look at: the code when no card is chosen, then the
    // quantity when it is 0, otherwise the price.
    if (satir < 0) {
        (g.gelirGiderId <= 0 && g.stokId <= 0 ? hizmet.kod : g.miktar == 0 ? hizmet.miktar : hizmet.fiyat)->setFocus();
        return false;
    }
    kalemEklendi(satir);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Barcode mode

void Tsiparisfrm::barkodModuDegistir()
{
    // The mode can be switched only while the line entry area is shown.
    if (!!kalemAlani->isHidden())
        return;
    barkodModu_ = !barkodModu_;
    if (barkodModu_) {
        // Scans use the same entry fields, so a line waiting there goes back to the table first.
        girisiBirak();
        barkodZamanlayici->start();
    } else {
        barkodZamanlayici->stop();
    }
    barkodEtiket->setVisible(barkodModu_);
    scm_mesaj2_tamam(barkodModu_ ? QStringLiteral("Barkod Modu") : s("Barkod Modu Kapalı"), 2, this);
    stok.kod->setFocus();
}

void Tsiparisfrm::barkodOku(const QString& metin)
{
    girisiBirak(); // a scan adds a line of its own
    const QString barkod = metin.trimmed();
    // At least three characters must remain after trimming; anything shorter is refused without a
    // database lookup.
    if (barkod.size() <= 2) {
        scm_mesaj2_kritikdur(s("Barkod Hatalı!"), 1, this);
        girisTemizle();
        return;
    }
    // Filled in by barkod_coz() through references: the barcode's slot, the quantity and the unit
    // number.
    unsigned char slot = 1;
    double miktar = 0;
    qint64 birimNo = 0;
    qint64 id = 0;
    try {
        // On a database error id keeps its 0, so after the error message the scan ends in the same
        // branch as an unknown barcode.
        id = core::barkod_coz(barkod, slot, miktar, birimNo); // the error sound on no match
    } catch (const core::DbError& e) {
        scm_mesaj_kritikdur(QString::fromUtf8(e.what()));
    }
    if (id <= 0) {
        scm_mesaj2_kritikdur(s("Barkod Bulunamadı!"), 2, this);
        girisTemizle();
        return;
    }
    stokGetir(id);
    if (!barkodBirimiSec(birimNo)) {
        girisTemizle();
        stok.kod->setFocus();
        return;
    }
    // Must stand between stokGetir(), which replaces the whole entry state, and girisOku(), which
    // copies it into the line.
    OrderLineEntry(yazici_->connection()).barkodAmbalaji(id, slot, giris_);
    // The quantity goes through the field because girisOku() reads it from there.
    yaz(stok.miktar, miktar);
    KalemGirisi g = girisOku(false);
    kalemModeli()->setDataset(nullptr);
    // Passes true whether or not the barcode mode is switched on, whereas kalemOnayla() passes the
    // current mode.
    const int satir = satirlar_.stokKalemiEkle(g, true);
    kalemModeli()->setDataset(&satirlar_.rx());
    if (satir >= 0) {
        toplamHesapla();
        kalemGrid()->setCurrentSourceRow(satir);
    }
    // The entry is emptied even when the line was refused, so the next scan starts clean;
    // kalemOnayla() keeps the typed values in that case.
    girisTemizle();
    stok.kod->setFocus();
}

// The unit a barcode counts in (0 the base unit, 1-3 units 2-4) chosen in the list with its
// price, as the invoice takes it; a unit the card does not use is refused, not counted in another.
bool Tsiparisfrm::barkodBirimiSec(qint64 birimNo)
{
    // Any other number means the base unit, which stokGetir() has already selected.
    if (birimNo < 1 || birimNo > 3)
        return true;
    const auto& ek = giris_.birimler.ek;
    if (!ek[size_t(birimNo - 1)].kullaniliyor) {
        scm_mesaj2_kritikdur(stock::barkodBirimiKullanilmiyorMetni(int(birimNo) + 1), 2, this);
        return false;
    }
    // Units not in use are missing from the list, so the position has to be counted. For birimNo 3
    // with ek[0] in use and ek[1] not, the index is 1 + 1 = 2.
    int indeks = 1; // the list holds the base unit and the units in use
    for (qint64 n = 0; n < birimNo - 1; ++n)
        indeks += ek[size_t(n)].kullaniliyor ? 1 : 0;
    stok.birimListe->setCurrentIndex(indeks);
    birimDegisti();
    return true;
}

// ---------------------------------------------------------------------------------------------
// The grid

int Tsiparisfrm::guncelSatir() const
{
    const QModelIndex i = kalemGrid()->currentIndex();
    // The row shown in the grid need not be the row in the dataset; every caller works with the
    // dataset's row.
    const int r = i.isValid() ? kalemModeli()->sourceRow(i.row()) : -1;
    // With no current row the first line is taken; -1 is left for an empty table, which is why
    // callers check for it before selecting a row.
    return r < 0 && satirlar_.rx().recordCount() > 0 ? 0 : r;
}

bool Tsiparisfrm::kalemiDuzeltmeyeTasi()
{
    // Read before the earlier line goes back, since girisiBirak() selects the returned line. If
    // that one lands on row 2, a chosen row 4 becomes 5 while a chosen row 1 stays 1.
    int satir = guncelSatir();
    if (tasinanKalem_.bekliyor()) {
        // The line moved before goes back first; the chosen one moves down past it.
        if (const int geri = girisiBirak(); geri >= 0 && satir >= geri)
            ++satir;
    }
    // Checked while the line is still in the table, so a refusal leaves it there unchanged.
    if (const QString red = OrderLineEntry(yazici_->connection()).birimKullanilmiyor(satirlar_.rx(), satir); !red.isEmpty()) {
        scm_mesaj2_kritikdur(red, 2, this);
        stok.kod->setFocus();
        return false;
    }
    KalemGirisi g = giris_;
    bool stoklu = true;
    kalemModeli()->setDataset(nullptr);
    // The line is remembered before kalemiGeriAl() takes it out, so that girisiBirak() can restore
    // it. If taking it out fails, the memory is dropped again, as the line never left.
    tasinanKalem_.al(satirlar_.rx(), satir);
    const bool alindi = satirlar_.kalemiGeriAl(satir, g, stoklu);
    kalemModeli()->setDataset(&satirlar_.rx());
    if (!alindi) {
        tasinanKalem_.birak();
        return false;
    }
    // The unit table must be there before girisiAlanlaraYaz() fills the unit list from it; an
    // income or expense line has none.
    if (stoklu)
        g.birimler = BirimTablosu::yukle(yazici_->connection(), g.stokId);
    giris_ = g;
    // The line holds the price of its own unit; the base price is worked back from it so that a
    // change of unit during the edit gives the right price.
    temelFiyat_ = OrderLineEntry::temelFiyat(g);
    girisAlaniGoster(!stoklu);
    girisiAlanlaraYaz();
    // The moved line no longer counts in the totals until it is confirmed or put back.
    toplamHesapla();
    (stoklu ? stok.tutar : hizmet.tutar)->setFocus();
    return true;
}

bool Tsiparisfrm::satiriSil()
{
    const int satir = guncelSatir();
    kalemModeli()->setDataset(nullptr);
    const bool silindi = satirlar_.kalemSil(satir);
    kalemModeli()->setDataset(&satirlar_.rx());
    if (silindi)
        toplamHesapla();
    return silindi;
}

void Tsiparisfrm::depoKalemleriGoster()
{
    sec_evrakicerigi(OrderLineEntry(yazici_->connection()).depoKalemleri(satirlar_.rx(), depoId_));
}

// ---------------------------------------------------------------------------------------------
// Totals

void Tsiparisfrm::toplamHesapla()
{
    // Remembered here and selected again near the end, because the steps between rebuild parts of
    // the window and set up the columns anew.
    const int satir = guncelSatir();
    toplamlar_ = satirlar_.toplamHesapla(sayi(iskonto1Edit), sayi(iskonto2Edit), kdvDahilCombo->currentIndex() == 1);
    const SiparisToplamlari& t = toplamlar_;
    // The values are matched to the captions in kToplamlar by position, so both must have the same
    // order and the same number of entries.
    const double degerler[] = {t.malToplami, t.kalemIskonto[0], t.kalemIskonto[1], t.kalemIskonto[2],
                               t.kalemIskontoToplami(), t.iskonto[0], t.iskonto[1], t.iskontoToplami(),
                               t.matrah, t.kdv, t.genelToplam};
    int i = 0;
    for (const char* ad : kToplamlar)
        toplamEtiketleri.value(s(ad))->setText(tutar(degerler[i++]));
    // Reads toplamlar_, so it has to follow the calculation above.
    oranlariGoster();
    depoKalemButon->setVisible(satirlar_.depoluKalemVar());
    core::liste_birim2toplam(satirlar_.rx(), birim2Liste);
    core::liste_ambalajtoplam(satirlar_.rx(), ambalajListe);
    sutunlariAyarla();
    if (satir >= 0 && satir < satirlar_.rx().recordCount())
        kalemGrid()->setCurrentSourceRow(satir);
    // Loading an order also runs through here and must not mark it as changed; any other
    // recalculation does, including one caused by moving a line into the entry.
    if (!yukleniyor_)
        setDegisiklikVar(true);
}

// One "Matrah (%n)" and "KDV (%n)" row for every rate the lines carry.
void Tsiparisfrm::oranlariGoster()
{
    auto* g = static_cast<QGridLayout*>(oranPaneli->layout());
    // The layout does not own the labels it arranges, so the widget is deleted as well as its
    // layout item; otherwise the old labels would stay on the panel.
    while (QLayoutItem* it = g->takeAt(0)) {
        delete it->widget();
        delete it;
    }
    int r = 0;
    // Each rate takes one grid row with four cells: net caption, net amount, VAT caption, VAT
    // amount.
    for (auto it = toplamlar_.oranlar.cbegin(); it != toplamlar_.oranlar.cend(); ++it, ++r) {
        const QString oran = oranMetni(it.key().oran());
        const std::pair<QString, double> hucreler[] = {{QStringLiteral("Matrah (%") + oran + u')', it.value().net},
                                                       {QStringLiteral("KDV (%") + oran + u')', it.value().kdv}};
        int c = 0;
        for (const auto& [baslik, deger] : hucreler) {
            auto* b = new QLabel(baslik, oranPaneli);
            auto* d = new QLabel(tutar(deger), oranPaneli);
            // The value label is named after its caption, for example "KDV (%18)", so it can be
            // looked up on the panel by rate.
            d->setObjectName(baslik);
            d->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            g->addWidget(b, r, c++);
            g->addWidget(d, r, c++);
        }
    }
}

} // namespace orders

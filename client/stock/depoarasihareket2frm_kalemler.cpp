// The warehouse slip window's line entry: the stock pickers, the unit list, the package dialog,
// merging into the slip's lines, moving a line back for correction, and barcode mode.
#include "stock/depoarasihareket2frm.h"

#include "depoarasihareket2frm_ortak.h"

#include "stock/fiyatli_kalem.h"
#include "stock/sayi_metni.h"

#include "bind_dbu.h"
#include "bind_scm.h"
#include "client_context.h"
#include "db_error.h"
#include "formlar.h"
#include "ikincibirimfrm.h"
#include "u_genel_barkod.h"
#include "u_genel_kalem.h"
#include "u_genel_metin.h"
#include "u_log.h"
#include "u_sec_stok.h"
#include "u_yetki.h"

#include "db/connection.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"
#include "grid/number_width.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace stock {

using namespace depofisi;

// ---------------------------------------------------------------------------------------------
// Line entry

void Tdepoarasihareket2frm::girisTemizle()
{
    // Empties the members and the fields together, so that neither shows a card the other has
    // lost. It also drops the mark of a line moved back for correction, so call it only when that
    // line has been added again, is still on the slip, or may be lost.
    stokId_ = 0;
    stokKod_.clear();
    stokIsim_.clear();
    birimler_ = StokBirimleri();
    ambalajBirim_.clear();
    ambalajSayi_ = 0;
    tasinanBekliyor_ = false;
    stokKodEdit->clear();
    stokIsimEtiket->clear();
    birimCombo->clear();
    miktarEdit->clear();
    // The price and amount fields belong to the priced slip; kalemOnayla too allows for them being
    // null.
    if (fiyatli_) {
        fiyatEdit->clear();
        tutarEdit->clear();
    }
}

// Reads the card's units into birimler_ and the unit list. Returns false when the card is not
// found.
bool Tdepoarasihareket2frm::birimleriYukle(qint64 stokId)
{
    const db::Dataset d = store_.baglanti().query(
        QStringLiteral("SELECT BIRIM,BIRIM2KULLANILIYOR,BIRIM2,BIRIM2CARPAN,BIRIM2BOLEN,BIRIM3KULLANILIYOR,BIRIM3,BIRIM3CARPAN,"
                       "BIRIM3BOLEN,BIRIM4KULLANILIYOR,BIRIM4,BIRIM4CARPAN,BIRIM4BOLEN FROM stoktanim WHERE ID=?"),
        {stokId});
    // Emptied before the result is looked at, so a missing card does not leave the units of the
    // card before it.
    birimler_ = StokBirimleri();
    birimCombo->clear();
    if (d.isEmpty())
        return false;
    birimler_ = StokBirimleri::oku(d);
    // The main unit, then each unit in use, with its index 0..3 as the item's data.
    birimCombo->addItem(birimler_.birim, 0);
    // The data is the unit's index, not its place in the list. With BIRIM2 off and BIRIM3 on, the
    // second entry carries 2, so conversions must use the item data and not currentIndex().
    for (int i = 1; i <= 3; ++i)
        if (birimler_.ek[i - 1].kullaniliyor)
            birimCombo->addItem(birimler_.seciciMetni(i), i);
    birimCombo->setCurrentIndex(0);
    return true;
}

// Names a unit by its index; anything outside 1 to 3 means the main unit. The text is the same as
// in the unit list, which lets kalemiDuzeltmeyeTasi find a line's unit again by its name.
QString Tdepoarasihareket2frm::birimAdi(int birimIndeksi) const
{
    return birimIndeksi <= 0 || birimIndeksi > 3 ? birimler_.birim : birimler_.seciciMetni(birimIndeksi);
}

// Makes a card the current one: members, fields and units. If the card cannot be read nothing is
// changed, and as there is no return value a caller has to compare stokId_ to find out.
void Tdepoarasihareket2frm::stokAta(qint64 stokId)
{
    const db::Dataset d =
        store_.baglanti().query(QStringLiteral("SELECT STOKKOD,STOKISIM FROM stoktanim WHERE ID=?"), {stokId});
    if (d.isEmpty())
        return;
    stokId_ = stokId;
    stokKod_ = d.text(QStringLiteral("STOKKOD"));
    stokIsim_ = d.text(QStringLiteral("STOKISIM"));
    stokKodEdit->setText(stokKod_);
    stokIsimEtiket->setText(stokIsim_);
    // The package choice belonged to the card before. A caller that has a package to set, from a
    // line or a barcode, must do so after this call.
    ambalajBirim_.clear();
    ambalajSayi_ = 0;
    birimleriYukle(stokId);
    birimCombo->setFocus();
}

// Opens the picker asked for, or the form for a new card, and takes over the card chosen. False
// means no card was taken and the entry is as it was.
bool Tdepoarasihareket2frm::stokBul(StokArama arama)
{
    const QString metin = stokKodEdit->text().trimmed();
    qint64 id = 0;
    switch (arama) {
    case StokArama::Bul:
        id = metin.isEmpty() ? sec_stok(QString(), false) : sec_stok(metin, true);
        break;
    case StokArama::Miktarli:
        // A slip between two warehouses passes both of them to its picker; other slips pass the
        // first alone.
        id = fis_.tur().cift() ? sec_stokkaynakhedef(metin, false, fis_.birinciDepo, fis_.ikinciDepo)
                               : sec_stokdepomiktarli(metin, false, fis_.birinciDepo);
        break;
    case StokArama::YeniKart:
        if (fiyatli_)
            return false; // the priced slip makes no new cards
        id = openers().stoktanim.yeniKartModalAc();
        break;
    }
    if (id <= 0)
        return false;
    stokAta(id);
    // stokAta sets stokId_ only once the card has been read, so this tells a card taken over from
    // one that could not be found.
    return stokId_ == id;
}

// Turns the entry fields into a line of the slip. The checks and the package dialog come before
// kalemEkle, so a refusal or a cancelled dialog leaves the slip unchanged and the card, unit and
// quantity in place for another try.
bool Tdepoarasihareket2frm::kalemOnayla()
{
    if (stokId_ <= 0) {
        scm_mesaj2_kritikdur(s("Stok kartı seçili değil"), 2, this);
        stokKodEdit->setFocus();
        return false;
    }
    // Enter takes the typed numbers as leaving the fields would: a text that is no number is
    // refused with its message, not read as the number the field held before.
    for (QLineEdit* e : {miktarEdit, fiyatEdit, tutarEdit})
        if (e && !core::sayiAlaniGirisiniAl(e)) {
            e->setFocus();
            e->selectAll(); // the corrected entry replaces the number put back
            return false;
        }
    const double q = sayiOku(miktarEdit);
    // Written as a negation so that a value that is not a number is refused along with zero and
    // negative ones.
    if (!(q > 0)) {
        scm_mesaj2_kritikdur(s("Belirtilen miktar geçersiz"), 2, this);
        miktarEdit->setFocus();
        return false;
    }
    // Tested before the package dialog, so the clerk does not answer it for a unit that cannot be
    // used.
    if (!birimGecerli(birimCombo->currentData().toInt())) {
        miktarEdit->setFocus();
        return false;
    }
    const db::Dataset kart = store_.baglanti().query(
        QStringLiteral("SELECT AMBALAJLIBIRIM,AMBALAJBIRIM1,AMBALAJBIRIM2 FROM stoktanim WHERE ID=?"), {stokId_});
    if (!kart.isEmpty() && kart.boolean(QStringLiteral("AMBALAJLIBIRIM"))) {
        const QString b1 = kart.text(QStringLiteral("AMBALAJBIRIM1")), b2 = kart.text(QStringLiteral("AMBALAJBIRIM2"));
        int secilen = 0;
        double sayi = 0;
        // Offers the second package unit when the one remembered has its name, as after moving
        // back a line packed in it; otherwise, or with nothing remembered, the first.
        const int onSecim = !ambalajBirim_.isEmpty() && ambalajBirim_ == b2 ? 1 : 0;
        if (!core::ikincibirimfrm().birimSec(int(stokId_), onSecim, ambalajSayi_, stokKod_, stokIsim_, b1, b2, secilen,
                                              sayi)) {
            ambalajBirim_.clear();
            ambalajSayi_ = 0;
            return false;
        }
        ambalajBirim_ = secilen == 1 ? b2 : b1;
        ambalajSayi_ = sayi;
    }
    kalemEkle(q, birimCombo->currentData().toInt());
    girisTemizle();
    scm_mesaj2_tamam(s("Hareket Tamamlandı"), 2, this);
    stokKodEdit->setFocus();
    return true;
}

// Tries the unit on a throwaway line with quantity 1 and no price or amount, so the answer depends
// on the unit alone. A plain slip accepts any unit. The message is given here because kalemEkle
// refuses without one.
bool Tdepoarasihareket2frm::birimGecerli(int birimIndeksi)
{
    DepoFisKalemi deneme;
    if (!fiyatli_ || fiyatliKalemDegerleri(birimler_, birimIndeksi, 1, 0, 0, deneme))
        return true;
    scm_mesaj2_kritikdur(s("Belirtilen miktar geçersiz"), 2, this);
    return false;
}

// Builds a line from the entry state and adds it to the slip. The price values are worked out
// before fis_ is touched, so a false return leaves lines and history as they were. It does not
// clear the entry; its callers do that next.
bool Tdepoarasihareket2frm::kalemEkle(double q, int birimIndeksi)
{
    DepoFisKalemi k;
    k.stokId = stokId_;
    k.stokKod = stokKod_;
    k.stokIsim = stokIsim_;
    k.birim = birimler_.birim;
    k.birim2 = birimAdi(birimIndeksi);
    k.miktar2 = q;
    // The line keeps both quantities: miktar2 as typed in the chosen unit, miktar converted to the
    // main unit.
    k.miktar = birimler_.temelMiktar(birimIndeksi, q);
    if (fiyatli_ && !fiyatliKalemDegerleri(birimler_, birimIndeksi, q, sayiOku(fiyatEdit),
                                           sayiOku(tutarEdit), k))
        return false;
    k.birimAmbalaj = ambalajBirim_;
    k.miktarAmbalaj = ambalajBirim_.isEmpty() ? 0 : ambalajSayi_;
    // The slip may merge the entry into a line it already has, so the row returned need not be the
    // last one. It is the row selected in the grid below.
    const int satir = fis_.kalemEkle(k);
    // The history takes q, the quantity of this entry, not the total of a line it was merged into.
    fis_.gecmiseEkle({k.stokId, k.stokKod, k.stokIsim, q, k.birim2});
    sonKalemEtiket->setText(k.stokKod + u'-' + k.stokIsim + QStringLiteral(" ") + sayiMetni(q) + QStringLiteral(" (") +
                            k.birim2 + u')');
    sonKalemEtiket->show();
    kalemleriGoster(satir);
    kalemlerDegisti();
    return true;
}

void Tdepoarasihareket2frm::miktarFiyatDegisti(QLineEdit* degisen)
{
    // While the clerk types in the amount field the price follows from it, so a price change at
    // that time must not overwrite the amount being typed.
    if (degisen == fiyatEdit && tutarEdit->hasFocus())
        return;
    // With the signals blocked, writing the amount does not set off the opposite calculation in
    // tutarDegisti.
    const QSignalBlocker kilit(tutarEdit);
    tutarEdit->setText(ondalikMetni(kalemTutari(sayiOku(miktarEdit), sayiOku(fiyatEdit)), 2));
}

void Tdepoarasihareket2frm::tutarDegisti()
{
    const double q = sayiOku(miktarEdit);
    // Works only for an amount the clerk is typing, not one set by the program. With a zero
    // quantity there is no unit price to derive.
    if (!tutarEdit->hasFocus() || q == 0)
        return;
    const QSignalBlocker kilit(fiyatEdit);
    fiyatEdit->setText(ondalikMetni(kalemFiyati(sayiOku(tutarEdit), q), 4));
}

// Rebuilds the grid, its totals and column widths from fis_.kalemler, row for row, so a grid row
// number is also the index of the line. Call it after a change to the lines.
void Tdepoarasihareket2frm::kalemleriGoster(int secili)
{
    db::Dataset& d = kalemler();
    // The model is taken off the dataset while the rows are replaced, so the view does not read a
    // half-filled one. It is attached again before the widths are measured, since these are taken
    // from the model's values.
    kalemModeli()->setDataset(nullptr);
    d.clear();
    double toplam = 0;
    for (const DepoFisKalemi& k : fis_.kalemler) {
        d.append();
        d.setValue(QStringLiteral("ID"), k.id);
        d.setValue(QStringLiteral("STOKKOD"), k.stokKod);
        d.setValue(QStringLiteral("STOKISIM"), k.stokIsim);
        d.setValue(QStringLiteral("BIRIM2"), k.birim2);
        d.setValue(QStringLiteral("MIKTAR2"), k.miktar2);
        d.setValue(QStringLiteral("MIKTAR"), k.miktar);
        d.setValue(QStringLiteral("BIRIMAMBALAJ"), k.birimAmbalaj);
        d.setValue(QStringLiteral("MIKTARAMBALAJ"), k.miktarAmbalaj);
        d.setValue(QStringLiteral("FIYAT2"), k.fiyat2);
        d.setValue(QStringLiteral("TUTAR"), k.tutar);
        toplam += k.tutar;
    }
    if (tutarToplam)
        tutarToplam->setText(QLocale(QLocale::Turkish).toString(toplam, 'f', 2));
    kalemModeli()->setDataset(&d);
    sayiSutunlariniGenislet();
    core::liste_birim2toplam(d, birim2Toplam);
    core::liste_ambalajtoplam(d, ambalajToplam);
    // A negative row, as after deleting the last remaining line, selects nothing.
    if (secili >= 0 && secili < d.recordCount())
        kalemGrid()->setCurrentIndex(kalemModeli()->index(secili, 0));
}

// The "Miktar" (3) column and the priced grid's "Fiyat" (4) and "Tutar" (5) columns: their usual
// width, or that of their widest value, so that a price of 12.345.678,90 or a quantity of
// 12.345.678,125 is not cut off.
void Tdepoarasihareket2frm::sayiSutunlariniGenislet()
{
    QList<std::pair<int, int>> sutunlar{{3, kMiktarSutunEni}};
    if (fiyatli_)
        sutunlar << std::pair{4, kFiyatSutunEni} << std::pair{5, kTutarSutunEni};
    for (const auto& [sutun, en] : sutunlar)
        kalemModeli()->setColumnWidth(sutun, qMax(en, grid::numberColumnWidth(kalemGrid(), *kalemModeli(), sutun)));
    kalemGrid()->applyColumns();
}

// Takes a line off the slip and puts it into the entry fields, where Enter adds it again. The line
// is removed last, after its unit has been found on the card, so a refusal on the way leaves it on
// the slip.
bool Tdepoarasihareket2frm::kalemiDuzeltmeyeTasi(int satir)
{
    if (tasinanKalemBekliyor()) // a second line moved back would take the waiting one's place
        return false;
    if (fis_.kalemler.isEmpty() || satir < 0 || satir >= fis_.kalemler.size()) {
        scm_mesaj2_kritikdur(s("Giriş Seçilmedi ya da Liste Boş"), 2, this);
        return false;
    }
    const DepoFisKalemi k = fis_.kalemler[satir];
    // Fills the unit list from the card as it is now, and must come first: it overwrites the code,
    // name and package that are set from the line further down.
    stokAta(k.stokId);
    // The priced slip compares the names as they stand, the plain one with the letters folded.
    const auto ad = [this](const QString& b) { return fiyatli_ ? b : core::metin_turkcekarakterkaldir(b); };
    int birimYeri = -1;
    for (int i = 0; i < birimCombo->count(); ++i)
        if (ad(birimCombo->itemText(i)) == ad(k.birim2))
            birimYeri = i;
    // A line stored in the main unit comes back in the main unit under the card's present
    // name: a main-unit quantity counts the same under any name.
    if (birimYeri < 0 && ad(k.birim2) == ad(k.birim))
        birimYeri = 0;
    if (birimYeri < 0) {
        // A unit the card no longer uses: taken back in another unit the quantity would count
        // with other factors.
        girisTemizle();
        scm_mesaj2_kritikdur(birimKullanilmiyorMetni(k.birim2), 2, this);
        stokKodEdit->setFocus();
        return false;
    }
    // The line's own code and name replace those just read from the card, so a card renamed since
    // does not change the line.
    stokId_ = k.stokId;
    stokKod_ = k.stokKod;
    stokIsim_ = k.stokIsim;
    stokKodEdit->setText(k.stokKod);
    stokIsimEtiket->setText(k.stokIsim);
    birimCombo->setCurrentIndex(birimYeri);
    miktarEdit->setText(sayiMetni(k.miktar2));
    if (fiyatli_) {
        // Setting the price may recalculate the amount, so the line's stored amount is written
        // after it, with signals blocked, and stays as it was.
        fiyatEdit->setText(ondalikMetni(k.fiyat2, 4));
        const QSignalBlocker kilit(tutarEdit);
        tutarEdit->setText(ondalikMetni(k.tutar, 2));
    }
    ambalajBirim_ = k.birimAmbalaj;
    ambalajSayi_ = k.miktarAmbalaj;
    // Now the line exists in the entry fields alone. The flag set with it makes saving, moving a
    // second line and entering barcode mode refuse until it is added again.
    fis_.kalemSil(satir);
    tasinanBekliyor_ = true;
    kalemleriGoster();
    kalemlerDegisti();
    miktarEdit->setFocus();
    return true;
}

bool Tdepoarasihareket2frm::kalemiSil(int satir)
{
    if (fis_.kalemler.isEmpty() || satir < 0 || satir >= fis_.kalemler.size()) {
        scm_mesaj2_kritikdur(s("Giriş seçilmedi ya da liste boş"), 2, this);
        return false;
    }
    if (!scm_onay(s("Evrak kalemi silinecek. Emin misiniz?")))
        return false;
    fis_.kalemSil(satir);
    // Keeps the selection near the deleted row. With three lines, deleting row 0 selects the new
    // row 0, deleting row 2 selects row 1; deleting the only line gives -1.
    kalemleriGoster(std::min(satir, int(fis_.kalemler.size()) - 1));
    kalemlerDegisti();
    return true;
}

// ---------------------------------------------------------------------------------------------
// Barcode mode

void Tdepoarasihareket2frm::barkodModuDegistir()
{
    if (!acik_ || (!barkodModu_ && tasinanKalemBekliyor())) // barcode mode clears the entry fields
        return;
    barkodModu_ = !barkodModu_;
    // Cleared on entering the mode because a scan goes straight into the slip and overwrites
    // whatever card was being entered.
    if (barkodModu_)
        girisTemizle();
    barkodEtiket->setVisible(barkodModu_);
    scm_mesaj2_tamam(barkodModu_ ? QStringLiteral("Barkod Modu") : s("Barkod Modu Kapalı"), 2, this);
    stokKodEdit->setFocus();
}

// Handles one scan: a command code saves the slip, anything else is looked up and added as a line
// without further questions. Whether the line is added or refused, the entry is cleared, ready for
// the next scan.
void Tdepoarasihareket2frm::barkodIsle(const QString& metin)
{
    const QString barkod = metin.trimmed();
    // These two texts are commands and must be caught before the look-up. Both save and close; the
    // one ending in 2 also prints.
    if (barkod == QLatin1String("3333331") || barkod == QLatin1String("3333332")) {
        barkodKomutuKaydet(barkod.endsWith(u'2'));
        return;
    }
    if (barkod.size() < 3) {
        scm_mesaj2_kritikdur(s("Barkod Hatalı!"), 2, this);
        girisTemizle();
        return;
    }
    unsigned char slot = 1;
    double miktar = 0;
    qint64 birimNo = 0;
    qint64 id = 0;
    try {
        id = core::barkod_coz(barkod, slot, miktar, birimNo); // sounds by itself when nothing matches
    } catch (const core::DbError& e) {
        // A failed look-up is shown; out of the event loop it would end the program, slip and all.
        scm_mesaj_kritikdur(e.message());
        girisTemizle();
        return;
    }
    if (id == 0) {
        // A barcode not found is kept in the slip's history with stock id 0 and quantity 0, so it
        // can be seen later in the history window.
        fis_.gecmiseEkle({0, QString(), QStringLiteral("BARKOD BULUNAMADI (") + barkod + u')', 0, QString()});
        scm_mesaj2_kritikdur(s("Barkod Bulunamadı!"), 2, this);
        girisTemizle();
        return;
    }
    stokAta(id);
    // A unit number outside 0 to 3 falls back to the main unit.
    const int birim = int(birimNo >= 0 && birimNo <= 3 ? birimNo : 0);
    // The extra units are stored from index 0, so unit index 1 is ek[0]. The message counts the
    // main unit as the first, so the same unit is named there as number 2.
    if (birim > 0 && !birimler_.ek[birim - 1].kullaniliyor) {
        // Its line would carry "<Kullanılmıyor>" as unit and count with that unit's stale factors.
        scm_mesaj2_kritikdur(barkodBirimiKullanilmiyorMetni(birim + 1), 2, this);
        girisTemizle();
        stokKodEdit->setFocus();
        return;
    }
    // Looked up by the item data, because units not in use are missing from the list and shift the
    // places of the others.
    for (int i = 0; i < birimCombo->count(); ++i)
        if (birimCombo->itemData(i).toInt() == birim)
            birimCombo->setCurrentIndex(i);
    const db::Dataset kart = store_.baglanti().query(
        QStringLiteral("SELECT AMBALAJLIBIRIM,AMBALAJBIRIM1,AMBALAJBIRIM2,AMBALAJBIRIMESIKVAR,AMBALAJBIRIMESIK1,"
                       "AMBALAJBIRIMESIK2 FROM stoktanim WHERE ID=?"),
        {id});
    QVariantMap degerler;
    for (const QString& f : kart.fieldNames())
        degerler.insert(f, kart.value(f));
    // The package comes from the card and the barcode, in place of the dialog kalemOnayla would
    // open. It is set after stokAta, which empties it.
    const Ambalaj a = barkodAmbalaji(degerler, slot == 1, miktar);
    ambalajBirim_ = a.birim;
    ambalajSayi_ = a.sayi;
    if (!birimGecerli(birim)) {
        girisTemizle();
        return;
    }
    kalemEkle(miktar, birim);
    girisTemizle();
    stokKodEdit->setFocus();
}

bool Tdepoarasihareket2frm::barkodKomutuKaydet(bool yazdirilsin)
{
    // evrakKontrol has the same test, but after the warehouses; here an empty slip gets this
    // message first, before a save is begun.
    if (fis_.kalemler.isEmpty()) {
        scm_mesaj_kritikdur(s("Henüz bir giriş yapmadınız, bu şekilde kaydedilemez"));
        return false;
    }
    if (!fisKaydet())
        return false;
    if (yazdirilsin) // "3333332": the saved slip goes to the printer of group 5's default layout
        openers().faturayazdirdos.depoFisiYazdirDogrudan(fis_.fisNo, 5);
    // Reached only after a successful save, so a refused one keeps the window and its slip open.
    // The print call comes before it because it needs the slip's number.
    close();
    return true;
}

} // namespace stock

// The count slip's lines, difference rule, extra options and its save as two warehouse slips.
#include "stock/depo_sayimi.h"

#include "stock/stock_balance.h"
#include "stock/stock_units.h"

#include "bind_dbu.h"
#include "db_error.h"
#include "u_genel_barkod.h"
#include "u_yetki.h"

#include "db/connection.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTextStream>

namespace stock {

DepoSayimi::DepoSayimi(db::Connection& baglanti) : baglanti_(baglanti) {}

// Builds one row for each active stock card, in code order, with the balance of the warehouse at
// the date. The old rows go first, so after a failure the list is empty and hata_ holds the
// reason.
bool DepoSayimi::yukle(bool fiiliSevk)
{
    hata_.clear();
    satirlar.clear();
    QHash<qint64, double> bakiyeler;
    if (!depoBakiyeleriTarihe(baglanti_, depoId, tarih, fiiliSevk, bakiyeler, &hata_))
        return false;
    db::Dataset d;
    if (!baglanti_.query(QStringLiteral("SELECT ID,STOKKOD,STOKISIM,BIRIM FROM stoktanim WHERE AKTIF=1 ORDER BY STOKKOD"), d)) {
        hata_ = baglanti_.lastError();
        return false;
    }
    for (d.first(); !d.eof(); d.next()) {
        SayimSatiri s;
        // Numbered from 1, because farkHesapla takes an id of 0 as a row to be removed.
        s.id = satirlar.size() + 1;
        s.stokId = d.integer(QStringLiteral("ID"));
        s.stokKod = d.text(QStringLiteral("STOKKOD"));
        s.stokIsim = d.text(QStringLiteral("STOKISIM"));
        s.birim = d.text(QStringLiteral("BIRIM"));
        // A card without an entry in the balances gets 0.
        s.simdiki = bakiyeler.value(s.stokId);
        satirlar.append(s);
    }
    // Remembered only after a complete load; bakiyeleriYenile reuses the same fiiliSevk choice.
    bakiyeTarihi_ = tarih;
    fiiliSevk_ = fiiliSevk;
    return true;
}

// Moves the count to another date: only the recorded balances are replaced, the counted quantities
// stay and the differences are worked out again. If the balances cannot be read, the rows and the
// date remain as they were. farkDegisti may be null.
bool DepoSayimi::bakiyeleriYenile(const QDate& yeniTarih, bool* farkDegisti)
{
    hata_.clear();
    QHash<qint64, double> bakiyeler;
    if (!depoBakiyeleriTarihe(baglanti_, depoId, yeniTarih, fiiliSevk_, bakiyeler, &hata_))
        return false;
    for (SayimSatiri& s : satirlar)
        s.simdiki = bakiyeler.value(s.stokId);
    tarih = bakiyeTarihi_ = yeniTarih;
    const bool degisti = farklariHesapla();
    if (farkDegisti)
        *farkDegisti = degisti;
    return true;
}

// Sets the entry or exit that brings the recorded balance to the counted one and tells whether
// either changed. With a balance of 10, a count of 7 gives an exit of 3, a count of 12 an entry of
// 2, and a count of 10 neither. A row not counted has no difference, which is not the same as a
// count of 0.
bool DepoSayimi::farkHesapla(int i)
{
    if (i < 0 || i >= satirlar.size())
        return false;
    SayimSatiri& s = satirlar[i];
    if (s.id == 0) {
        // The rows after this one move up by one, so a caller looping over indexes has to allow
        // for it.
        satirlar.removeAt(i);
        return true;
    }
    const auto onceki = std::make_pair(s.giren, s.cikan);
    s.giren.reset();
    s.cikan.reset();
    if (s.gercek) {
        // Rounded before its sign is read: a recorded sum's binary residue (0,1 + 0,2) is no
        // difference, and an entry or exit of 0 would be written as a slip.
        const double fark = ::yuvarla(s.simdiki - *s.gercek, -3);
        if (fark > 0)
            s.cikan = fark;
        else if (fark < 0)
            s.giren = -fark;
    }
    return onceki != std::make_pair(s.giren, s.cikan);
}

// Runs from the last row to the first because farkHesapla may remove the row it is given; going
// forward, the row after a removed one would be skipped.
bool DepoSayimi::farklariHesapla()
{
    bool degisti = false;
    for (int i = int(satirlar.size()) - 1; i >= 0; --i)
        degisti = farkHesapla(i) || degisti;
    return degisti;
}

// farkHesapla leaves giren empty when there is no difference, so having a value is enough to mean
// an entry.
bool DepoSayimi::girisVar() const
{
    return std::any_of(satirlar.begin(), satirlar.end(), [](const SayimSatiri& s) { return s.giren.has_value(); });
}

bool DepoSayimi::cikisVar() const
{
    return std::any_of(satirlar.begin(), satirlar.end(), [](const SayimSatiri& s) { return s.cikan.has_value(); });
}

// Only rows with a difference matter, since only they become slip lines. A price of 0 that was
// filled in still counts as a price.
bool DepoSayimi::fiyatVar() const
{
    return std::any_of(satirlar.begin(), satirlar.end(), [](const SayimSatiri& s) {
        return (s.giren.value_or(0) != 0 || s.cikan.value_or(0) != 0) && s.fiyat.has_value();
    });
}

// Sets each count to 0 rather than to empty, so a row with a balance of 5 now has an exit of 5.
// The result tells whether a count other than 0 was overwritten; a row that was not counted before
// does not make it true.
bool DepoSayimi::tumunuSifirla()
{
    bool degisti = false;
    for (int i = 0; i < satirlar.size(); ++i) {
        degisti = degisti || satirlar[i].gercek.value_or(0) != 0;
        satirlar[i].gercek = 0.0;
        farkHesapla(i);
    }
    return degisti;
}

// Empties the prices instead of setting them to 0, so fiyatVar no longer finds one.
void DepoSayimi::fiyatlariSifirla()
{
    for (SayimSatiri& s : satirlar)
        s.fiyat.reset();
}

// Replaces the price of each row that has a card by the chosen price column. A choice outside the
// list returns false without a message in hata_.
bool DepoSayimi::fiyatlariDoldur(int secim)
{
    // secim is an index into this list, so its order must match the caller's choices: 0 is FIYAT1,
    // 5 is FIYATPERAKENDE. A column name cannot be bound as a parameter; it goes into the SQL text
    // and is therefore taken only from here.
    static const QStringList kolonlar{QStringLiteral("FIYAT1"), QStringLiteral("FIYAT2"), QStringLiteral("FIYAT3"),
                                      QStringLiteral("FIYAT4"), QStringLiteral("FIYAT5"), QStringLiteral("FIYATPERAKENDE"),
                                      QStringLiteral("FIYATALIS")};
    if (secim < 0 || secim >= kolonlar.size())
        return false;
    db::Dataset d;
    if (!baglanti_.query(QStringLiteral("SELECT ID,%1 AS F FROM stoktanim").arg(kolonlar[secim]), d)) {
        hata_ = baglanti_.lastError();
        return false;
    }
    QHash<qint64, double> fiyatlar;
    for (d.first(); !d.eof(); d.next())
        fiyatlar.insert(d.integer(QStringLiteral("ID")), d.number(QStringLiteral("F")));
    // A card the query did not return gets a price of 0.
    for (SayimSatiri& s : satirlar)
        if (s.stokId != 0)
            s.fiyat = fiyatlar.value(s.stokId);
    return true;
}

// Adds the barcodes of a file to the counts and returns how many lines were taken, or -1 if the
// file cannot be opened. Refused lines go to alinmayanlar_ with their line number and reason.
// Counts are added to, not replaced, so reading one file twice doubles them. A DbError from
// kartBirimleri leaves the lines before it counted.
int DepoSayimi::dosyadanOku(const QString& dosya)
{
    alinmayanlar_.clear();
    QFile f(dosya);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    // Lines end in CR LF, LF or CR alone (some terminals write that): read as text mode reads,
    // a lone CR was dropped and glued the barcodes around it into one.
    static const QRegularExpression satirSonu(QStringLiteral("\r\n|\r|\n"));
    const QStringList dosyaSatirlari = QTextStream(&f).readAll().split(satirSonu);
    // Maps each card to its row, so a barcode does not need a search through the list.
    QHash<qint64, int> yer;
    for (int i = 0; i < satirlar.size(); ++i)
        yer.insert(satirlar[i].stokId, i);
    QHash<qint64, StokBirimleri> birimler; // read once per card that a unit barcode names
    int alinan = 0;
    for (int no = 1; no <= dosyaSatirlari.size(); ++no) {
        const QString barkod = dosyaSatirlari[no - 1].trimmed();
        // Blank lines are passed over without a report but still numbered, so the reported numbers
        // agree with the file.
        if (barkod.isEmpty())
            continue;
        unsigned char slot = 1;
        double miktar = 0;
        qint64 birimNo = 0;
        const qint64 id = core::barkod_coz(barkod, slot, miktar, birimNo); // sounds when nothing matches
        // The first reason that applies is reported. Written as !(miktar > 0), the test also
        // refuses a quantity that is not a number.
        const QString neden = id == 0 ? QStringLiteral("%1 barkodu bulunamadı")
                              : !(miktar > 0) ? QStringLiteral("%1 için miktar sıfırdan büyük değil")
                              : !yer.contains(id) ? QStringLiteral("%1 kartı sayım listesinde yok")
                                                  : QString();
        if (!neden.isEmpty()) {
            alinmayanlar_ << QStringLiteral("Satır %1: ").arg(no) + neden.arg(barkod);
            continue;
        }
        const int i = yer.value(id);
        // 1 to 3 name the card's additional units, held in ek[0] to ek[2]; messages call them
        // 2.Birim to 4.Birim, hence the + 1 below. Any other number leaves the quantity as it was
        // read.
        if (birimNo >= 1 && birimNo <= 3) {
            if (!birimler.contains(id))
                birimler.insert(id, kartBirimleri(id));
            const StokBirimleri& b = birimler[id];
            if (!b.ek[birimNo - 1].kullaniliyor) {
                // Counted as base units it would count a box as one piece; the slip windows
                // refuse such a barcode too.
                alinmayanlar_ << QStringLiteral("Satır %1: %2 barkodunun birimi (%3.Birim) stok kartında kullanılmıyor")
                                     .arg(no)
                                     .arg(barkod)
                                     .arg(birimNo + 1);
                continue;
            }
            miktar = b.temelMiktar(int(birimNo), miktar);
        }
        // An empty count starts from 0: a scan of 2 followed by one of 3 gives 5.
        satirlar[i].gercek = satirlar[i].gercek.value_or(0) + miktar;
        farkHesapla(i);
        ++alinan;
    }
    return alinan;
}

// A failed query throws instead of returning empty units, which would look like a card without
// additional ones.
StokBirimleri DepoSayimi::kartBirimleri(qint64 stokId)
{
    const QString sql = QStringLiteral("SELECT BIRIM,BIRIM2KULLANILIYOR,BIRIM2,BIRIM2CARPAN,BIRIM2BOLEN,BIRIM3KULLANILIYOR,"
                                       "BIRIM3,BIRIM3CARPAN,BIRIM3BOLEN,BIRIM4KULLANILIYOR,BIRIM4,BIRIM4CARPAN,BIRIM4BOLEN "
                                       "FROM stoktanim WHERE ID=?");
    db::Dataset d;
    if (!baglanti_.query(sql, d, {stokId}))
        throw core::DbError(baglanti_.lastError(), {sql});
    return d.isEmpty() ? StokBirimleri() : StokBirimleri::oku(d);
}

// Turns the differences into at most two slips, the entry first and then the exit; a direction
// without lines yields none. Quantities are positive on both, as the slip's kind carries the
// direction.
QList<WarehouseSlip> DepoSayimi::fisler(bool fiyatli) const
{
    QList<WarehouseSlip> sonuc;
    for (const bool giris : {true, false}) {
        WarehouseSlip fis(fiyatli ? (giris ? FiyatliDepoGiris : FiyatliDepoCikis) : (giris ? DepoGiris : DepoCikis));
        fis.tarih = tarih;
        fis.evrakNo = evrakNo;
        fis.aciklama = aciklama;
        fis.birinciDepo = depoId;
        for (const SayimSatiri& s : satirlar) {
            const std::optional<double>& fark = giris ? s.giren : s.cikan;
            if (!fark)
                continue;
            DepoFisKalemi k;
            k.id = fis.kalemler.size() + 1;
            k.stokId = s.stokId;
            k.stokKod = s.stokKod;
            k.stokIsim = s.stokIsim;
            // The count is kept in the card's base unit, so the entered unit and the base unit of
            // the line are the same.
            k.birim = k.birim2 = s.birim;
            k.miktar = k.miktar2 = *fark;
            if (fiyatli) {
                // A row without a price is written at 0. The amount is quantity times price: 3 at
                // 12,50 gives 37,50.
                k.fiyat = k.fiyat2 = s.fiyat.value_or(0);
                k.tutar = ::yuvarla(*fark * k.fiyat, -2);
            }
            fis.kalemler.append(k);
        }
        if (!fis.kalemler.isEmpty())
            sonuc.append(fis);
    }
    return sonuc;
}

// Saves the entry and exit slips through one call of the store. When a right is refused it returns
// false with hata_ empty; when the store fails, hata_ carries its message.
bool DepoSayimi::kaydet(WarehouseSlipStore& store, bool fiyatli, const QString& kullanici)
{
    hata_.clear();
    kaydedilenler_.clear();
    QList<WarehouseSlip> liste = fisler(fiyatli);
    // Every code's right before anything is written: the count window must not bypass them.
    for (const WarehouseSlip& fis : liste)
        if (!core::yetki_harkaydetme(fis.tur().yetkiKodu))
            return false;
    // These point into liste, which must not grow or shrink until the store is done. The slip
    // numbers are then read back from the same objects.
    QList<WarehouseSlip*> isaretler;
    for (WarehouseSlip& fis : liste)
        isaretler << &fis;
    if (!store.hepsiniKaydet(isaretler, kullanici)) {
        hata_ = store.hata();
        return false;
    }
    for (const WarehouseSlip& fis : liste)
        kaydedilenler_ << fis.fisNo;
    return true;
}

} // namespace stock

// The warehouse slip and its store: kind codes, line merging, load by FISNO, the one-transaction
// save and delete, the negative-stock check summed per card, and the stepping between slips.
#include "stock/warehouse_slip.h"

#include "stock/stock_balance.h"
#include "stock/warehouse_slip_document.h"

#include "bind_dbu.h"
#include "bind_scm.h"
#include "client_context.h"
#include "document_totals.h"
#include "u_yetki.h"

#include "db/connection.h"
#include "db/dialect.h"

#include <QDateTime>
#include <QHash>

#include <cmath>
#include <memory>
#include <vector>

namespace stock {

namespace {

// Keeps a warehouse slip as a list of merged lines and moves it to and from the database. The kind
// table decides which warehouses a slip has, which way its stock rows go and whether it carries
// prices; loading, row building, the stock check and the stepping all read it. Lines enter through
// kalemEkle, while saving and deleting go through a WarehouseSlipDocument, which calls back into
// kalemSatirlari for the rows to write. Load, save, delete and the stock check clear hata_ first
// and leave the reason there when they return false.
QString s(const char* t) { return QString::fromUtf8(t); }

// The position in the list must equal islemTipi, because depoFisTuru indexes by position and does
// not search the first column. The codes are not interchangeable: islemTipi 4 has TIP "D3" but
// rights code "D4".
QList<DepoFisTuru> turTablosu()
{
    // islemTipi, list text, TIP, ISLEMTIPIA, rights code, KAYNAKDEPOID, HEDEFDEPOID, priced
    return {
        {0, s("Depolar Arası Hareket"), QStringLiteral("D0"), s("Depo Yükleme"), QStringLiteral("D0"), true, true},
        {1, s("Depo Giriş"), QStringLiteral("D1"), s("Depo Girişi"), QStringLiteral("D1"), false, true},
        {2, s("Depo Çıkış"), QStringLiteral("D2"), s("Depo Çıkışı"), QStringLiteral("D2"), true, false},
        {3, s("Üretim Fişi"), QString(), QString(), QStringLiteral("D3"), true, true},
        {4, s("Fiyatlı Depolar Arası Hareket"), QStringLiteral("D3"), s("Depo Hareket"), QStringLiteral("D4"), true, true, true},
        {5, s("Fiyatlı Depo Giriş"), QStringLiteral("D4"), s("Depo Girişi"), QStringLiteral("D5"), false, true, true},
        {6, s("Fiyatlı Depo Çıkış"), QStringLiteral("D5"), s("Depo Çıkışı"), QStringLiteral("D6"), true, false, true},
    };
}

// These two texts are the stored values of GC: yonDegerleri writes them and yukle selects by them,
// so a changed text would no longer find rows already saved.
QString giris() { return s("Giriş"); }
QString cikis() { return s("Çıkış"); }

// Quantities are stored with 3 decimals: compare on that grid, not on binary fractions.
double ucHane(double v) { return std::round(v * 1000.0) / 1000.0; }

} // namespace

// A kind outside the table falls back to the first entry, so -1 or 7 gives the plain transfer.
// Callers that must tell an unknown kind apart have to test the number first.
const DepoFisTuru& depoFisTuru(int islemTipi)
{
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const QList<DepoFisTuru> tablo = turTablosu();
    return tablo.at(islemTipi >= 0 && islemTipi < tablo.size() ? islemTipi : 0);
}

// Gives 0 for a kind without a source, which the document writes as NULL.
qint64 WarehouseSlip::kaynakDepoId() const
{
    return tur().kaynakDepo ? birinciDepo : 0;
}

qint64 WarehouseSlip::hedefDepoId() const
{
    if (!tur().hedefDepo)
        return 0;
    // A single warehouse is held in birinciDepo whatever its direction. Kind 1 with birinciDepo 5
    // gives source 0 and target 5; kind 0 with 5 and 8 gives source 5 and target 8.
    return tur().kaynakDepo ? ikinciDepo : birinciDepo;
}

// Replaces the whole object, so the merge index is reset together with the lines it points into;
// only the kind is carried over.
void WarehouseSlip::temizle()
{
    *this = WarehouseSlip(islemTipi);
}

void WarehouseSlip::dizinUnut()
{
    kalemYeri_.clear();
    dizinlenen_ = 0;
    enBuyukId_ = 0;
}

void WarehouseSlip::dizinle()
{
    if (dizinlenen_ > kalemler.size()) // lines were removed behind the index
        dizinUnut();
    // Goes on from the last indexed line, so adding many lines one by one does not scan the whole
    // list each time.
    for (; dizinlenen_ < kalemler.size(); ++dizinlenen_) {
        const DepoFisKalemi& k = kalemler.at(dizinlenen_);
        const KalemAnahtari a = anahtar(k);
        // The first line with a key keeps its place: if a loaded slip has two lines with the same
        // key, a later entry merges into the upper one.
        if (!kalemYeri_.contains(a))
            kalemYeri_.insert(a, int(dizinlenen_));
        enBuyukId_ = std::max(enBuyukId_, k.id);
    }
}

// Merges the entry into the line with the same key or appends it, and returns the index of the
// line that now holds it.
int WarehouseSlip::kalemEkle(const DepoFisKalemi& kalem)
{
    // Lines appended straight to kalemler, as yukle does, enter the index only here.
    dizinle();
    auto it = kalemYeri_.constFind(anahtar(kalem));
    if (it != kalemYeri_.cend() && anahtar(kalemler.at(*it)) != anahtar(kalem)) {
        // A line was changed in place behind the index: look again over all of them.
        dizinUnut();
        dizinle();
        it = kalemYeri_.constFind(anahtar(kalem));
    }
    if (it != kalemYeri_.cend()) {
        const int i = *it;
        DepoFisKalemi& k = kalemler[i];
        // Quantities add up in each unit separately, so no conversion is needed here.
        k.miktar2 += kalem.miktar2;
        k.miktar += kalem.miktar;
        k.miktarAmbalaj += kalem.miktarAmbalaj;
        if (tur().fiyatli) {
            // The entry's price holds for the whole line, in both units.
            k.fiyat2 = kalem.fiyat2;
            k.fiyat = kalem.fiyat;
            // The amount is worked out again from the merged quantity, not added: 2 at 10 plus 3
            // at 12 becomes 5 at 12, so 60 and not 56.
            k.tutar = ::yuvarla(k.miktar2 * kalem.fiyat2, -2);
        } else {
            // Without a price there is nothing to recalculate from, so the amounts simply add up.
            k.tutar += kalem.tutar;
            k.tutar2 += kalem.tutar2;
        }
        return i;
    }
    DepoFisKalemi yeni = kalem;
    // The ID lies above the highest one indexed, and hareketId 0 marks a line with no stored row,
    // even if the entry was copied from a loaded line.
    yeni.id = enBuyukId_ + 1;
    yeni.hareketId = 0;
    kalemler.append(yeni);
    dizinle();
    return int(kalemler.size()) - 1;
}

// An index outside the list, such as -1, changes nothing.
void WarehouseSlip::kalemSil(int indeks)
{
    if (indeks >= 0 && indeks < kalemler.size()) {
        kalemler.removeAt(indeks);
        dizinUnut(); // the lines after it moved up
    }
}

// Sums miktar per card in the order the cards first appear: card 7 with 2, card 9 with 1 and card
// 7 with 3 give (7, 5) and (9, 1). The stock check needs the sum because two lines can each fit
// the balance alone but not together.
QList<QPair<qint64, double>> WarehouseSlip::stokMiktarlari() const
{
    QList<QPair<qint64, double>> sonuc;
    QHash<qint64, int> yer;
    for (const DepoFisKalemi& k : kalemler) {
        // A line without a card has no balance to check and no card to look up.
        if (k.stokId == 0)
            continue;
        auto it = yer.find(k.stokId);
        if (it == yer.end()) {
            yer.insert(k.stokId, int(sonuc.size()));
            sonuc.append({k.stokId, k.miktar});
        } else {
            sonuc[*it].second += k.miktar;
        }
    }
    return sonuc;
}

// ---------------------------------------------------------------------------------------------

WarehouseSlipStore::WarehouseSlipStore(db::Connection& baglanti) : baglanti_(baglanti) {}

WarehouseSlipStore::~WarehouseSlipStore() = default;

// Returns false in every case, so callers can write "return fail(...)" or "ok || fail(...)".
bool WarehouseSlipStore::fail(const QString& neden)
{
    hata_ = neden;
    return false;
}

// Fills a local slip and assigns it to fis only at the end, so a failed query or an unknown number
// leaves the caller's slip as it was.
bool WarehouseSlipStore::yukle(qint64 fisNo, WarehouseSlip& fis)
{
    hata_.clear();
    db::Dataset b;
    if (!baglanti_.query(QStringLiteral("SELECT * FROM depolararasihareket WHERE FISNO=?"), b, {fisNo}))
        return fail(baglanti_.lastError());
    if (b.isEmpty())
        return fail(s("Fiş Bulunamadı!"));
    // The kind comes first because it decides which warehouse column and which stock rows are read
    // below.
    WarehouseSlip f(int(b.integer(QStringLiteral("ISLEMTIPI"))));
    f.fisNo = fisNo;
    f.tarih = b.dateTime(QStringLiteral("TARIH")).date();
    f.evrakNo = b.text(QStringLiteral("EVRAKNO"));
    f.aciklama = b.text(QStringLiteral("ACIKLAMA"));
    // kilitli may change while the slip is open; kilitliKayit keeps the state that was loaded, and
    // the document's lock check relies on it.
    f.kilitliKayit = f.kilitli = b.boolean(QStringLiteral("KILITLI"));
    kayitBilgisiAl(b, f);
    const qint64 kaynak = b.integer(QStringLiteral("KAYNAKDEPOID"));
    const qint64 hedef = b.integer(QStringLiteral("HEDEFDEPOID"));
    // The reverse of kaynakDepoId and hedefDepoId: a single warehouse goes back into birinciDepo
    // from whichever column holds it.
    if (f.tur().cift()) {
        f.birinciDepo = kaynak;
        f.ikinciDepo = hedef;
    } else {
        f.birinciDepo = f.tur().giris() ? hedef : kaynak;
    }

    // One side of the rows: the in rows of an entry, the out rows (one per pair) otherwise. A
    // line whose card is gone still loads, so that a re-save does not drop it.
    db::Dataset k;
    const QString satirSql = QStringLiteral(
        "SELECT h.ID, h.STOKID, h.BIRIM, h.BIRIM2, h.MIKTAR, h.MIKTAR2, h.BIRIMAMBALAJ, h.MIKTARAMBALAJ, h.FIYAT, "
        "h.FIYAT2, h.TUTAR, h.TOTAL, s.ID AS KARTID, s.STOKKOD, s.STOKISIM, s.AMBALAJLIBIRIM FROM stokhareket h "
        "LEFT JOIN stoktanim s ON s.ID=h.STOKID WHERE h.DFISNO=? AND h.GC=? ORDER BY h.ID");
    if (!baglanti_.query(satirSql, k, {fisNo, f.tur().giris() ? giris() : cikis()}))
        return fail(baglanti_.lastError());
    qint64 no = 0;
    for (k.first(); !k.eof(); k.next()) {
        DepoFisKalemi kalem;
        // Lines are numbered from 1 within the slip, which is the range kalemEkle continues; the
        // database ID is kept apart in hareketId.
        kalem.id = ++no;
        kalem.hareketId = k.integer(QStringLiteral("ID"));
        kalem.stokId = k.integer(QStringLiteral("STOKID"));
        kalem.stokKod = k.text(QStringLiteral("STOKKOD"));
        kalem.stokIsim = k.text(QStringLiteral("STOKISIM"));
        kalem.birim = k.text(QStringLiteral("BIRIM"));
        kalem.birim2 = k.text(QStringLiteral("BIRIM2"));
        kalem.miktar = k.number(QStringLiteral("MIKTAR"));
        kalem.miktar2 = k.number(QStringLiteral("MIKTAR2"));
        // The card says whether the line is packaged; a line whose card is gone keeps what it stored.
        if (k.boolean(QStringLiteral("AMBALAJLIBIRIM")) || k.isNull(QStringLiteral("KARTID"))) {
            kalem.birimAmbalaj = k.text(QStringLiteral("BIRIMAMBALAJ"));
            kalem.miktarAmbalaj = k.number(QStringLiteral("MIKTARAMBALAJ"));
        }
        kalem.fiyat = k.number(QStringLiteral("FIYAT"));
        kalem.fiyat2 = k.number(QStringLiteral("FIYAT2"));
        // Prices keep four decimals, so quantity × price can miss a typed amount by a cent or
        // more: a priced line takes back the amount the save wrote when it belongs to its price.
        kalem.tutar = f.tur().fiyatli ? core::kayitliTutar(k, false, 0, 0, kalem.miktar2, kalem.fiyat2)
                                      : k.number(QStringLiteral("TUTAR"));
        kalem.tutar2 = k.number(QStringLiteral("TOTAL"));
        f.kalemler.append(kalem);
    }
    // Priced slips are saved without history rows, so there is nothing more to read.
    if (f.tur().fiyatli) {
        fis = f;
        return true;
    }

    // The history without its unmatched barcodes (card 0), but with the entries of a card that
    // is gone, which the re-save would delete otherwise.
    db::Dataset g;
    const QString gecmisSql = QStringLiteral(
        "SELECT b.STOKID, b.MIKTAR, s.STOKKOD, s.STOKISIM FROM barkodhareketdetay b "
        "LEFT JOIN stoktanim s ON s.ID=b.STOKID WHERE b.DFISNO=? AND (s.ID IS NOT NULL OR b.STOKID<>0) "
        "ORDER BY b.ID");
    if (!baglanti_.query(gecmisSql, g, {fisNo}))
        return fail(baglanti_.lastError());
    for (g.first(); !g.eof(); g.next())
        f.gecmis.append({g.integer(QStringLiteral("STOKID")), g.text(QStringLiteral("STOKKOD")),
                         g.text(QStringLiteral("STOKISIM")), g.number(QStringLiteral("MIKTAR")), QString()});
    fis = f;
    return true;
}

// Returns -1 when no kind is found. Test for it before calling depoFisTuru, which would turn -1
// into the plain transfer.
int WarehouseSlipStore::islemTipi(qint64 fisNo)
{
    const QVariant tur = baglanti_.scalar(QStringLiteral("SELECT ISLEMTIPI FROM depolararasihareket WHERE FISNO=?"), {fisNo});
    return tur.isNull() ? -1 : int(db::Dataset::toInteger(tur));
}

bool WarehouseSlipStore::kaydet(WarehouseSlip& fis, const QString& kullanici)
{
    return hepsiniKaydet({&fis}, kullanici);
}

// The documents hold references to the slips, and yenidenOku writes the number, lock state and
// record details back into them, so the pointers must be non-null and stay valid for the whole
// call.
bool WarehouseSlipStore::hepsiniKaydet(QList<WarehouseSlip*> fisler, const QString& kullanici)
{
    hata_.clear();
    // Owns the documents while liste holds plain pointers to them; the unique_ptr keeps each
    // address fixed when the vector grows.
    std::vector<std::unique_ptr<WarehouseSlipDocument>> belgeler;
    QList<core::DocumentWriter*> liste;
    for (WarehouseSlip* fis : fisler) {
        belgeler.push_back(std::make_unique<WarehouseSlipDocument>(baglanti_, *this, *fis));
        liste << belgeler.back().get();
    }
    QString hata;
    return core::DocumentWriter::hepsiniKaydet(liste, kullanici, hata) || fail(hata);
}

// The columns that are equal in both rows of a transfer; yonDegerleri adds those that depend on
// the direction.
QVariantMap WarehouseSlipStore::ortakSatir(const WarehouseSlip& fis, const DepoFisKalemi& kalem) const
{
    const QDateTime tarih(fis.tarih, QTime(0, 0));
    return {
        {QStringLiteral("TARIH"), tarih},
        {QStringLiteral("FTARIH"), tarih},
        {QStringLiteral("EVRAKNO"), fis.evrakNo},
        {QStringLiteral("ACIKLAMA1"), fis.aciklama},
        {QStringLiteral("STOKID"), kalem.stokId},
        {QStringLiteral("BIRIM"), kalem.birim},
        {QStringLiteral("BIRIM2"), kalem.birim2},
        {QStringLiteral("MIKTAR"), ucHane(kalem.miktar)},
        {QStringLiteral("MIKTAR2"), ucHane(kalem.miktar2)},
        {QStringLiteral("ISLEMTIPI"), kDepoFisiSatirTipi},
        {QStringLiteral("ISLEMTIPIA"), fis.tur().islemTipiA},
        {QStringLiteral("TIP"), fis.tur().tip},
    };
}

// The quantity goes into the column of its direction and the other gets 0: an out row of 12.5 has
// GIRENMIKTAR 0 and CIKANMIKTAR 12.5.
void WarehouseSlipStore::yonDegerleri(QVariantMap& satir, qint64 depoId, bool girisSatiri, const DepoFisKalemi& kalem,
                                      bool ambalajli) const
{
    const double miktar = ucHane(kalem.miktar);
    satir.insert(QStringLiteral("DEPOID"), depoId);
    satir.insert(QStringLiteral("GC"), girisSatiri ? giris() : cikis());
    satir.insert(QStringLiteral("GIRENMIKTAR"), girisSatiri ? miktar : 0.0);
    satir.insert(QStringLiteral("CIKANMIKTAR"), girisSatiri ? 0.0 : miktar);
    // For an unpackaged line the package columns are left out of the map altogether, not set to 0.
    if (!ambalajli)
        return;
    const double paket = ucHane(kalem.miktarAmbalaj);
    satir.insert(QStringLiteral("BIRIMAMBALAJ"), kalem.birimAmbalaj);
    satir.insert(QStringLiteral("BIRIM2AMBALAJ"), kalem.birimAmbalaj);
    satir.insert(QStringLiteral("MIKTARAMBALAJ"), paket);
    // This column is rounded to two decimals, its neighbour to three: 1.234 is written as 1.23
    // here and as 1.234 in MIKTARAMBALAJ.
    satir.insert(QStringLiteral("MIKTAR2AMBALAJ"), std::round(paket * 100.0) / 100.0);
    satir.insert(QStringLiteral("GIRENMIKTARAMBALAJ"), girisSatiri ? paket : 0.0);
    satir.insert(QStringLiteral("CIKANMIKTARAMBALAJ"), girisSatiri ? 0.0 : paket);
}

QList<QVariantMap> WarehouseSlipStore::kalemSatirlari(const WarehouseSlip& fis, const DepoFisKalemi& kalem,
                                                      bool ambalajli) const
{
    const DepoFisTuru& tur = fis.tur();
    QList<QVariantMap> satirlar;
    // ekSatirDegerleri runs last and gets the row with all the earlier columns in place, so it can
    // replace them as well as add to them.
    const auto ekle = [&](qint64 depo, bool girisSatiri) {
        QVariantMap satir = ortakSatir(fis, kalem);
        yonDegerleri(satir, depo, girisSatiri, kalem, ambalajli);
        if (tur.fiyatli)
            tutarDegerleri(satir, girisSatiri, kalem);
        ekSatirDegerleri(fis, kalem, girisSatiri, satir);
        satirlar.append(satir);
    };
    // Moving 10 from warehouse 5 to 8 gives an out row for 5 and an in row for 8. yukle reads back
    // only the out row, so both must describe the same line.
    if (tur.cift()) {
        ekle(fis.birinciDepo, false);
        ekle(fis.ikinciDepo, true);
    } else {
        ekle(fis.birinciDepo, tur.giris());
    }
    return satirlar;
}

// The amount is taken from the line and not recalculated from the rounded price: 300 pieces for
// 1000 have the price 3.3333, which would give back only 999.99.
void WarehouseSlipStore::tutarDegerleri(QVariantMap& satir, bool girisSatiri, const DepoFisKalemi& kalem) const
{
    const double tutar = ::yuvarla(kalem.tutar, -2);
    satir.insert(QStringLiteral("FIYAT"), std::round(kalem.fiyat * 10000.0) / 10000.0);
    satir.insert(QStringLiteral("FIYAT2"), std::round(kalem.fiyat2 * 10000.0) / 10000.0);
    satir.insert(QStringLiteral("TUTAR"), tutar);
    satir.insert(QStringLiteral("TOTAL"), tutar);
    satir.insert(QStringLiteral("GIRENTUTAR"), girisSatiri ? tutar : 0.0);
    satir.insert(QStringLiteral("GIRENTOTAL"), girisSatiri ? tutar : 0.0);
    satir.insert(QStringLiteral("CIKANTUTAR"), girisSatiri ? 0.0 : tutar);
    satir.insert(QStringLiteral("CIKANTOTAL"), girisSatiri ? 0.0 : tutar);
}

void WarehouseSlipStore::ekSatirDegerleri(const WarehouseSlip&, const DepoFisKalemi&, bool, QVariantMap&) const {}

// The document gets a slip that carries only the number; no lines are loaded for a delete.
bool WarehouseSlipStore::sil(qint64 fisNo)
{
    hata_.clear();
    WarehouseSlip fis;
    fis.fisNo = fisNo;
    WarehouseSlipDocument belge(baglanti_, *this, fis);
    return belge.sil() || fail(belge.hata());
}

// Returns false only when the balances could not be read. Shortages are a normal result: true,
// with the cards listed in eksikler.
bool WarehouseSlipStore::eksikStoklar(const WarehouseSlip& fis, QList<StokEksigi>& eksikler)
{
    hata_.clear();
    eksikler.clear();
    // An entry takes nothing out of a warehouse, so it cannot cause a shortage.
    if (fis.tur().giris())
        return true;
    const QList<QPair<qint64, double>> miktarlar = fis.stokMiktarlari();
    QList<qint64> idler;
    for (const auto& [id, miktar] : miktarlar)
        idler << id;
    QHash<qint64, double> bakiyeler;
    QString hata;
    if (!depoBakiyeleri(baglanti_, fis.birinciDepo, idler, fis.fisNo, bakiyeler, &hata))
        return fail(hata);
    for (const auto& [id, miktar] : miktarlar) {
        // A card that is not in the result counts as balance 0.
        const double bakiye = bakiyeler.value(id);
        // Rounding the difference first hides binary noise: a balance of 0.3 against 0.1 + 0.2 is
        // a hair below zero but rounds to 0, so it is no shortage.
        if (ucHane(bakiye - miktar) < 0) {
            StokEksigi e{id, QString(), bakiye, miktar};
            // The sums carry only card IDs, so the code comes from the first line with that card.
            for (const DepoFisKalemi& k : fis.kalemler)
                if (k.stokId == id) {
                    e.stokKod = k.stokKod;
                    break;
                }
            eksikler.append(e);
        }
    }
    return true;
}

// Steps by number within one kind: the smallest number above fisNo going forward, the largest
// below it going back. With fisNo 0 there is no bound, so forward gives the first slip and back
// the last.
qint64 WarehouseSlipStore::komsuFis(int islemTipi, qint64 fisNo, bool ileri, int merkezCalismaSekli, int merkez)
{
    const DepoFisTuru& tur = depoFisTuru(islemTipi);
    // The warehouse that the filter below looks at: the target where the kind has one, otherwise
    // the source.
    const QString depoKolonu = tur.hedefDepo ? QStringLiteral("HEDEFDEPOID") : QStringLiteral("KAYNAKDEPOID");
    QString sql = QStringLiteral("SELECT %1(d.FISNO) AS ID FROM depolararasihareket d LEFT JOIN depotanim t ON t.ID=d.%2 "
                                 "WHERE d.ISLEMTIPI=?")
                      .arg(ileri ? QStringLiteral("MIN") : QStringLiteral("MAX"), depoKolonu);
    // Values must be added in the order in which their question marks are added to the text.
    QVariantList params{islemTipi};
    if (fisNo > 0) {
        sql += ileri ? QStringLiteral(" AND d.FISNO>?") : QStringLiteral(" AND d.FISNO<?");
        params << fisNo;
    }
    if (merkezCalismaSekli == 1 && merkez > 0) {
        // COALESCE also keeps slips whose warehouse has no SM value or no longer has a row.
        sql += QStringLiteral(" AND (COALESCE(t.SM,0)=0 OR t.SM=?)");
        params << merkez;
    }
    return db::Dataset::toInteger(baglanti_.scalar(sql, params, 0));
}

// Shared by yukle and the document's reread after a save, so both show the same format. The
// dataset must hold both columns; a null time becomes an empty text.
void kayitBilgisiAl(const db::Dataset& baslik, WarehouseSlip& fis)
{
    fis.kKullanici = baslik.text(QStringLiteral("KKULLANICI"));
    fis.kTarihSaat = baslik.isNull(QStringLiteral("KTARIHSAAT"))
                         ? QString()
                         : baslik.dateTime(QStringLiteral("KTARIHSAAT")).toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
}

// True lets the caller go on. A failed balance read returns false after its message, so an unknown
// balance does not count as enough stock.
bool eksiStokKontrol(WarehouseSlipStore& store, const WarehouseSlip& fis)
{
    if (fis.tur().giris())
        return true;
    const QString anahtar = QStringLiteral("KISITLAMA_EKSISTOK");
    const QString deger = core::ClientContext::current()->login().modulYetki(QLatin1String(core::kTicariModul), anahtar);
    // With either value the check is skipped before any balance is read.
    if (deger == QLatin1String("X") || deger == QLatin1String("1"))
        return true;
    QList<StokEksigi> eksikler;
    if (!store.eksikStoklar(fis, eksikler)) {
        scm_mesaj_kritikdur(store.hata());
        return false;
    }
    // The right is asked for only when there is a shortage.
    return eksikler.isEmpty() || core::yetki_kisitlamakontrol(anahtar);
}

} // namespace stock

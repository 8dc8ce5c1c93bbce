// The production slip's lines (entry merge, recipe merge, totals, costing, checks) and its
// store: the header and the row pairs written, read and deleted in one transaction each.
#include "stock/production_slip.h"

#include "stock/package_count.h"
#include "stock/production_slip_document.h"
#include "stock/stock_units.h"
#include "stock/warehouse_slip.h"

#include "bind_dbu.h"
#include "field_binding.h"

#include "db/connection.h"

namespace stock {

// Returns 0 for a zero quantity instead of dividing by it. An amount of 120 over 48 base units
// gives 2.5.
double temelFiyatHesapla(double tutar, double temelMiktar)
{
    return temelMiktar == 0 ? 0 : tutar / temelMiktar;
}

// Builds a line from the entry row's values without card or package, which the caller fills in.
// The base price comes from the amount, not from the entered price: if 2 boxes convert to 24
// pieces and the amount is 120, temelFiyat is 5 whatever fiyat says.
ImalatKalemi girisKalemi(const StokBirimleri& birimler, int birimIndeksi, double q, double fiyat, double tutar)
{
    ImalatKalemi k;
    k.temelBirim = birimler.birim;
    // A unit without a name is stored as its chooser shows it ("<2.Birim>"), as the warehouse slip does.
    k.birim = birimIndeksi >= 1 && birimIndeksi <= 3 ? birimler.seciciMetni(birimIndeksi) : birimler.birim;
    k.miktar = q;
    k.fiyat = fiyat;
    k.tutar = tutar;
    k.temelMiktar = birimler.temelMiktar(birimIndeksi, q);
    k.temelFiyat = temelFiyatHesapla(tutar, k.temelMiktar);
    return k;
}

// Adjusts one case of barkodAmbalaji(): a second barcode whose threshold is switched on but set to
// 0. The general rule counts that as 1 package; here it becomes 0. A first barcode in the same
// situation keeps its 1.
Ambalaj imalatBarkodAmbalaji(const QVariantMap& kart, bool ilkBarkod, double miktar)
{
    Ambalaj a = barkodAmbalaji(kart, ilkBarkod, miktar);
    QVariantMap k;
    // The lookups below need exact keys, so the names are brought to upper case first;
    // barkodAmbalaji() ignores case by itself.
    for (auto it = kart.begin(); it != kart.end(); ++it)
        k.insert(it.key().toUpper(), it.value());
    if (!ilkBarkod && !a.birim.isEmpty() && db::Dataset::toBoolean(k.value(QStringLiteral("AMBALAJBIRIMESIKVAR")))
        && db::Dataset::toNumber(k.value(QStringLiteral("AMBALAJBIRIMESIK2"))) == 0)
        a.sayi = 0;
    return a;
}

// Appends a copy under a fresh id and returns its index. The id is the side's highest plus one,
// not the list size plus one: after the second of three lines is deleted, 1 and 3 remain and the
// next is 4, where the size would give 3 again.
int ProductionSlip::yeniKalem(int taraf, const ImalatKalemi& kalem)
{
    QList<ImalatKalemi>& liste = kalemler[taraf];
    qint64 enBuyuk = 0;
    for (const ImalatKalemi& k : liste)
        enBuyuk = std::max(enBuyuk, k.id);
    ImalatKalemi yeni = kalem;
    yeni.id = enBuyuk + 1;
    if (yeni.miktarAmbalaj <= 0)
        yeni.miktarAmbalaj = 0;
    liste.append(yeni);
    return int(liste.size()) - 1;
}

// Merges into the first line with the same card, unit and package unit; the price is not part of
// the match. Returns the index of the line that took the entry, so the caller can select it.
int ProductionSlip::kalemEkle(int taraf, const ImalatKalemi& kalem)
{
    QList<ImalatKalemi>& liste = kalemler[taraf];
    for (int i = 0; i < liste.size(); ++i) {
        ImalatKalemi& k = liste[i];
        if (k.stokId != kalem.stokId || k.birim != kalem.birim || k.birimAmbalaj != kalem.birimAmbalaj)
            continue;
        k.miktar += kalem.miktar;
        k.temelMiktar += kalem.temelMiktar;
        // The newest price applies to the whole merged line and the amount is worked out again
        // from it: 10 at 2 followed by 5 at 3 becomes 15 at 3, amount 45. A line that finds no
        // match keeps the amount it was entered with.
        k.fiyat = kalem.fiyat;
        k.temelFiyat = kalem.temelFiyat;
        k.tutar = yuvarla(k.miktar * k.fiyat, -2);
        k.miktarAmbalaj += kalem.miktarAmbalaj;
        return i;
    }
    return yeniKalem(taraf, kalem);
}

// Unlike kalemEkle(), this matches on the price and ignores the package unit. 6 at 2.5 joins an
// existing 4 at 2.5 as 10 with amount 25, while 6 at 2.6 becomes a line of its own.
int ProductionSlip::receteKalemiEkle(int taraf, const ImalatKalemi& kalem)
{
    QList<ImalatKalemi>& liste = kalemler[taraf];
    for (int i = 0; i < liste.size(); ++i) {
        ImalatKalemi& k = liste[i];
        if (k.stokId != kalem.stokId || k.birim != kalem.birim || k.fiyat != kalem.fiyat)
            continue;
        k.miktar += kalem.miktar;
        k.temelMiktar += kalem.miktar;
        k.fiyat = k.temelFiyat = kalem.fiyat;
        k.tutar = yuvarla(k.miktar * kalem.fiyat, -2);
        return i;
    }
    // A recipe line carries one unit, one quantity and one price, so the base fields repeat the
    // entered ones and the package is left blank.
    ImalatKalemi yeni = kalem;
    yeni.temelBirim = kalem.birim;
    yeni.temelMiktar = kalem.miktar;
    yeni.temelFiyat = kalem.fiyat;
    yeni.tutar = yuvarla(kalem.fiyat * kalem.miktar, -2);
    yeni.miktarAmbalaj = 0;
    yeni.birimAmbalaj.clear();
    return yeniKalem(taraf, yeni);
}

void ProductionSlip::kalemSil(int taraf, int indeks)
{
    // An index out of range, such as -1 for no selected row, does nothing.
    if (indeks >= 0 && indeks < kalemler[taraf].size())
        kalemler[taraf].removeAt(indeks);
}

// Adds up the entered quantities without converting units: 2 boxes and 5 pieces make 7. Rounding
// to three decimals drops the residue of binary addition.
double ProductionSlip::miktarToplami(int taraf) const
{
    double t = 0;
    for (const ImalatKalemi& k : kalemler[taraf])
        t += k.miktar;
    return yuvarla(t, -3);
}

double ProductionSlip::tutarToplami(int taraf) const
{
    double t = 0;
    for (const ImalatKalemi& k : kalemler[taraf])
        t += k.tutar;
    return t;
}

// Overwrites the prices and amounts of both sides. For 2 boxes holding 24 pieces at a purchase
// price of 5, the base price is 5, the box price 5 * 24 / 2 = 60 and the amount 120.
void ProductionSlip::maliyetlendir(const QHash<qint64, double>& alisFiyatlari)
{
    for (QList<ImalatKalemi>& liste : kalemler)
        for (ImalatKalemi& k : liste) {
            // The purchase price is the base unit's: a line entered in another unit costs its
            // base quantity, and its own price is the base price times that unit.
            const double f = alisFiyatlari.value(k.stokId);
            // A card that is not in the table is costed at 0.
            k.temelFiyat = f;
            // A zero quantity takes the base price as it is, which avoids a division by zero.
            k.fiyat = k.miktar == 0 || k.miktar == k.temelMiktar ? f : f * k.temelMiktar / k.miktar;
            k.tutar = yuvarla(k.temelMiktar * f, -2);
        }
}

// Reports only the first thing lacking, warehouses before lines. Inputs alone are enough to save;
// outputs without an input are refused with a message of their own.
ProductionSlip::Eksik ProductionSlip::kontrol() const
{
    if (kaynakDepo == 0)
        return Eksik::KaynakDepo;
    if (islemDepo == 0)
        return Eksik::IslemDepo;
    if (kalemler[ImalatGiris].isEmpty())
        return kalemler[ImalatCikis].isEmpty() ? Eksik::GirisYok : Eksik::GirisYokCikisVar;
    return Eksik::Yok;
}

QString ProductionSlip::kontrolMesaji(Eksik eksik)
{
    switch (eksik) {
    case Eksik::KaynakDepo: return QStringLiteral("İmalat Kaynak Deposu Seçmelisiniz");
    case Eksik::IslemDepo: return QStringLiteral("İmalat İşlem Deposu Seçmelisiniz");
    case Eksik::GirisYokCikisVar: return QStringLiteral("İmalata giriş yapmadan çıkış yapamazsınız. Fiş kaydedilemedi");
    case Eksik::GirisYok: return QStringLiteral("Henüz bir giriş yapmadınız. Bu şekilde kaydedemezsiniz");
    case Eksik::Yok: break;
    }
    // Reached for Yok, which has no message.
    return {};
}

void ProductionSlip::temizle()
{
    *this = ProductionSlip();
}

// ---- store

namespace {

// These texts are stored in the GC column, and yukle() searches by kCikis: with a changed text,
// rows already stored would no longer be found.
const QString kCikis = QStringLiteral("Çıkış");
const QString kGiris = QStringLiteral("Giriş");

struct TarafKodlari {
    int islemTipi;
    const char* islemTipiA;
    const char* tip;
};
// islemTipi is what tells the two sides apart in storage: yukle() selects 10 for inputs and 11 for
// outputs.
TarafKodlari kodlar(int taraf)
{
    return taraf == ImalatGiris ? TarafKodlari{10, "İmalat Girişi", "U1"} : TarafKodlari{11, "İmalat Çıkışı", "U2"};
}

QVariant tarihDegeri(const QDate& d) { return core::alanDegeri(QDateTime(d, QTime(0, 0)), core::AlanTuru::Tarih); }

} // namespace

ProductionSlipStore::ProductionSlipStore(db::Connection& baglanti) : baglanti_(baglanti) {}
ProductionSlipStore::~ProductionSlipStore() = default;

// Returns false so that a caller can record the reason and leave in one statement.
bool ProductionSlipStore::fail(const QString& neden)
{
    hata_ = neden;
    return false;
}

// Turns one line into two stock rows, an exit from one warehouse and an entry into the other. An
// input with base quantity 24 gives CIKANMIKTAR 24 in the source warehouse and GIRENMIKTAR 24 in
// the process warehouse.
QList<QVariantMap> ProductionSlipStore::kalemSatirlari(const ProductionSlip& fis, qint64 fisNo, int taraf,
                                                       const ImalatKalemi& k)
{
    const TarafKodlari kod = kodlar(taraf);
    // The amount rounded to two decimals goes to the in and out columns and FIYATxMIKTAR; TUTAR
    // and TOTAL take the line's amount as it is.
    const double tutar2 = yuvarla(k.tutar, -2);
    // Quantities as their columns hold them (3 decimals): a unit's divisor can give more, which
    // SQLite would keep and PostgreSQL round, and the balances would differ by engine.
    const double temelMiktar = yuvarla(k.temelMiktar, -3);
    QVariantMap ortak{{QStringLiteral("DFISNO"), fisNo},
                      {QStringLiteral("TARIH"), tarihDegeri(fis.tarih)},
                      {QStringLiteral("FTARIH"), tarihDegeri(fis.tarih)},
                      {QStringLiteral("EVRAKNO"), fis.evrakNo},
                      {QStringLiteral("ACIKLAMA1"), fis.aciklama},
                      {QStringLiteral("STOKID"), k.stokId},
                      {QStringLiteral("BIRIM"), k.temelBirim},
                      {QStringLiteral("BIRIM2"), k.birim},
                      {QStringLiteral("MIKTAR"), temelMiktar},
                      {QStringLiteral("MIKTAR2"), yuvarla(k.miktar, -3)},
                      {QStringLiteral("FIYAT"), k.temelFiyat},
                      {QStringLiteral("FIYAT2"), k.fiyat},
                      {QStringLiteral("FATURAFIYAT"), k.temelFiyat},
                      {QStringLiteral("FATURAFIYAT2"), k.fiyat},
                      {QStringLiteral("MIKTARAMBALAJ"), yuvarla(k.miktarAmbalaj, -3)},
                      {QStringLiteral("BIRIMAMBALAJ"), k.birimAmbalaj},
                      {QStringLiteral("TUTAR"), k.tutar},
                      {QStringLiteral("TOTAL"), k.tutar},
                      {QStringLiteral("FIYATxMIKTAR"), tutar2},
                      {QStringLiteral("ISLEMTIPI"), kod.islemTipi},
                      {QStringLiteral("ISLEMTIPIA"), QString::fromUtf8(kod.islemTipiA)},
                      {QStringLiteral("TIP"), QLatin1String(kod.tip)}};
    // Inputs leave the source for the process warehouse; outputs go the other way.
    const qint64 cikisDepo = taraf == ImalatGiris ? fis.kaynakDepo : fis.islemDepo;
    const qint64 girisDepo = taraf == ImalatGiris ? fis.islemDepo : fis.kaynakDepo;
    QList<QVariantMap> satirlar;
    // The exit row comes first. Both rows carry the same line data, so yukle() can rebuild the
    // line from the exit row alone.
    for (const bool giris : {false, true}) {
        QVariantMap s = ortak;
        s.insert(QStringLiteral("DEPOID"), giris ? girisDepo : cikisDepo);
        s.insert(QStringLiteral("GC"), giris ? kGiris : kCikis);
        s.insert(QStringLiteral("GIRENMIKTAR"), giris ? temelMiktar : 0.0);
        s.insert(QStringLiteral("CIKANMIKTAR"), giris ? 0.0 : temelMiktar);
        s.insert(QStringLiteral("GIRENTUTAR"), giris ? tutar2 : 0.0);
        s.insert(QStringLiteral("CIKANTUTAR"), giris ? 0.0 : tutar2);
        s.insert(QStringLiteral("GIRENTOTAL"), giris ? tutar2 : 0.0);
        s.insert(QStringLiteral("CIKANTOTAL"), giris ? 0.0 : tutar2);
        satirlar << s;
    }
    return satirlar;
}

bool ProductionSlipStore::satirEkle(const QVariantMap& satir, QString& hata)
{
    // Only a result above 0 counts as success. The reason for a failure goes to the caller's hata,
    // not to hata_.
    return core::satirEkle(baglanti_, QStringLiteral("stokhareket"), satir, hata) > 0;
}

bool ProductionSlipStore::kaydet(ProductionSlip& fis)
{
    hata_.clear();
    // The document works on the caller's slip by way of this store; if it fails, its message is
    // taken over into hata_.
    ProductionSlipDocument belge(baglanti_, *this, fis);
    return belge.kaydet() || fail(belge.hata());
}

bool ProductionSlipStore::yukle(qint64 fisNo, ProductionSlip& fis)
{
    hata_.clear();
    db::Dataset b;
    if (!baglanti_.query(QStringLiteral("SELECT * FROM depolararasihareket WHERE FISNO=?"), b, {fisNo}))
        return fail(baglanti_.lastError());
    if (b.eof())
        return fail(QStringLiteral("Fiş Bulunamadı!"));
    // The slip is put together in a local copy and assigned only at the end, so a failed query
    // leaves the caller's slip unchanged.
    ProductionSlip yeni;
    yeni.fisNo = fisNo;
    yeni.tarih = b.dateTime(QStringLiteral("TARIH")).date();
    yeni.evrakNo = b.text(QStringLiteral("EVRAKNO"));
    yeni.aciklama = b.text(QStringLiteral("ACIKLAMA"));
    yeni.kaynakDepo = b.integer(QStringLiteral("KAYNAKDEPOID"));
    yeni.islemDepo = b.integer(QStringLiteral("HEDEFDEPOID"));
    // A line whose card is gone (a database restored or merged outside the program) comes too,
    // without code and name: left out, the next save would delete its rows.
    for (const int taraf : {int(ImalatGiris), int(ImalatCikis)}) {
        db::Dataset r;
        // Reads only the exit rows, since each line is stored as a pair and would otherwise come
        // back twice. Ordering by ID keeps the order in which the rows were inserted.
        if (!baglanti_.query(QStringLiteral("SELECT h.*,s.STOKKOD,s.STOKISIM FROM stokhareket h LEFT JOIN stoktanim s ON s.ID=h.STOKID "
                                            "WHERE h.DFISNO=? AND h.GC=? AND h.ISLEMTIPI=? ORDER BY h.ID"),
                             r, {fisNo, kCikis, kodlar(taraf).islemTipi}))
            return fail(baglanti_.lastError());
        qint64 no = 0;
        for (r.first(); !r.eof(); r.next()) {
            ImalatKalemi k;
            // Lines are numbered from 1 on each side, apart from the database ids; yeniKalem()
            // continues from the highest of these.
            k.id = ++no;
            k.stokId = r.integer(QStringLiteral("STOKID"));
            k.stokKod = r.text(QStringLiteral("STOKKOD"));
            k.stokIsim = r.text(QStringLiteral("STOKISIM"));
            k.birim = r.text(QStringLiteral("BIRIM2"));
            k.temelBirim = r.text(QStringLiteral("BIRIM"));
            k.miktar = r.number(QStringLiteral("MIKTAR2"));
            k.temelMiktar = r.number(QStringLiteral("MIKTAR"));
            k.fiyat = r.number(QStringLiteral("FIYAT2"));
            k.temelFiyat = r.number(QStringLiteral("FIYAT"));
            k.tutar = r.number(QStringLiteral("TUTAR"));
            // A negative stored package count is read as 0, in line with yeniKalem().
            k.miktarAmbalaj = std::max(0.0, r.number(QStringLiteral("MIKTARAMBALAJ")));
            k.birimAmbalaj = r.text(QStringLiteral("BIRIMAMBALAJ"));
            yeni.kalemler[taraf] << k;
        }
    }
    fis = yeni;
    return true;
}

bool ProductionSlipStore::sil(qint64 fisNo)
{
    hata_.clear();
    // The slip handed over for deletion holds nothing but its number; header and lines are not
    // loaded first.
    ProductionSlip fis;
    fis.fisNo = fisNo;
    ProductionSlipDocument belge(baglanti_, *this, fis);
    return belge.sil() || fail(belge.hata());
}

// Fills the table maliyetlendir() works from.
bool ProductionSlipStore::alisFiyatlari(const ProductionSlip& fis, QHash<qint64, double>& fiyatlar)
{
    for (const QList<ImalatKalemi>& liste : fis.kalemler)
        for (const ImalatKalemi& k : liste) {
            // A card on several lines or on both sides is queried once; a price the caller already
            // put in is kept.
            if (fiyatlar.contains(k.stokId))
                continue;
            db::Dataset d;
            // A failure can leave the table partly filled, so it should be used only after a true
            // result, as fisMaliyetlendir() does.
            if (!baglanti_.query(QStringLiteral("SELECT FIYATALIS FROM stoktanim WHERE ID=?"), d, {k.stokId}))
                return fail(baglanti_.lastError());
            fiyatlar.insert(k.stokId, d.number(QStringLiteral("FIYATALIS")));
        }
    return true;
}

} // namespace stock

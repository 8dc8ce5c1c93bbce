// Shared row statements of cards and documents: read by key, child rows, insert, update.
#include "record_rows.h"

#include "bind_dbu.h"

#include "db/connection.h"
#include "db/dataset.h"
#include "db/dialect.h"
#include "field_binding.h"

#include "dbupdate/firm_schema.h"

#include <array>
#include <cmath>
#include <vector>

namespace core {
namespace {

// Texts a document save copies from cards, entries or other documents into movement columns
// narrower than their source: a stock card's unit names (20) into 15, package units into 10, an
// order line's name (255), an income card's (200) or a stock card's (255) into an income line's
// 150, a special code's description (255) into a line's special code (100). A longer one is
// named with its limit before the statement, which PostgreSQL would refuse with its own error
// and SQLite would keep whole.
struct TasinanMetin {
    const char* kolon;
    const char* etiket;
};
constexpr TasinanMetin kTasinanMetinler[] = {
    {"BIRIM", "Birim"},
    {"BIRIM2", "Birim"},
    {"BIRIMAMBALAJ", "Ambalaj birimi"},
    {"BIRIM2AMBALAJ", "Ambalaj birimi"},
    {"KALEMISIM", "Kalem adı"},
    {"KALEMOZELKOD", "Kalem özel kodu"},
};

// Every row of a save passes here: the first letter turns most columns away before a compare.
const char* tasinanEtiket(const QString& kolon)
{
    const char16_t ilk = kolon.isEmpty() ? u'\0' : kolon.front().toUpper().unicode();
    if (ilk != u'B' && ilk != u'K')
        return nullptr;
    for (const TasinanMetin& t : kTasinanMetinler)
        if (kolon.compare(QLatin1String(t.kolon), Qt::CaseInsensitive) == 0)
            return t.etiket;
    return nullptr;
}

// What a save checks of one column of a row: the scale a fraction is rounded to (-1: none, with
// 10 to that power) and, for a text carried from a wider source, its label and width.
struct KolonKurali {
    int olcek = -1;
    double carpan = 1;
    const char* etiket = nullptr;
    int genislik = 0;
};

// The rules of a column list, found once per list: a document's rows name the same literal
// columns row after row, so a recent list is matched by its names' addresses before their texts.
// The kept copies hold the names, so an address cannot come back with other text.
struct SatirSekli {
    QString tablo;
    QStringList kolonlar;
    std::vector<KolonKurali> kurallar;
};

bool ayniAd(const QString& a, const QString& b)
{
    return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}

bool ayniSekil(const SatirSekli& s, const QString& tablo, const QStringList& kolonlar)
{
    if (s.tablo.isNull() || s.kolonlar.size() != kolonlar.size() || !ayniAd(s.tablo, tablo))
        return false;
    for (qsizetype i = 0; i < kolonlar.size(); ++i)
        if (!ayniAd(s.kolonlar.at(i), kolonlar.at(i)))
            return false;
    return true;
}

const std::vector<KolonKurali>& kolonKurallari(const QString& tablo, const QStringList& kolonlar)
{
    thread_local std::array<SatirSekli, 8> sonlar;
    thread_local size_t sonraki = 0;
    for (const SatirSekli& s : sonlar)
        if (ayniSekil(s, tablo, kolonlar))
            return s.kurallar;
    SatirSekli& s = sonlar[sonraki];
    sonraki = (sonraki + 1) % sonlar.size();
    s.tablo = tablo;
    s.kolonlar = kolonlar;
    s.kurallar.clear();
    for (const QString& k : kolonlar) {
        KolonKurali r;
        r.olcek = dbupdate::currentFirmColumnScale(tablo, k);
        r.carpan = r.olcek >= 0 ? std::pow(10.0, r.olcek) : 1;
        if ((r.etiket = tasinanEtiket(k)))
            r.genislik = kolonGenisligi(tablo, k);
        s.kurallar.push_back(r);
    }
    return s.kurallar;
}

// The values of a row as they are bound. A carried text longer than its column is refused
// (named with its limit, which PostgreSQL would refuse with its own error and SQLite keep whole).
// A fraction bound to a numeric column of a fixed scale is rounded half up to that scale:
// PostgreSQL rounds it so, SQLite would keep every digit of the double (a second unit's price, a
// quantity by a price), and the same row would read back differently on the two engines. Only
// doubles are rounded, so whole numbers and texts cost nothing.
bool degerleriHazirla(const QString& tablo, const QStringList& kolonlar, const QVariantList& degerler,
                      QVariantList& out, QString& hata)
{
    const std::vector<KolonKurali>& kurallar = kolonKurallari(tablo, kolonlar);
    out = degerler; // shared until a value changes
    for (qsizetype i = 0; i < kolonlar.size() && i < degerler.size(); ++i) {
        const KolonKurali& r = kurallar[size_t(i)];
        const QVariant& v = degerler.at(i);
        if (r.etiket && r.genislik > 0) {
            const QString metin = db::Dataset::toText(v);
            if (metin.size() > r.genislik) {
                hata = uzunlukMetni(QStringLiteral("%1 \"%2\"").arg(QString::fromUtf8(r.etiket), metin), r.genislik,
                                    metin.size());
                return false;
            }
        }
        if (r.olcek < 0 || v.typeId() != QMetaType::Double)
            continue;
        const double d = v.toDouble();
        // Past 1e15 a double holds no fraction a scale could cut.
        if (!std::isfinite(d) || std::fabs(d) * r.carpan >= 1e15)
            continue;
        if (const double y = yuvarla(d, -r.olcek); y != d)
            out[i] = y;
    }
    return true;
}

} // namespace

bool satirOku(db::Connection& c, const QString& tablo, qint64 id, QVariantMap& degerler, QString& hata)
{
    return satirOku(c, tablo, QStringLiteral("ID"), id, degerler, hata);
}

bool satirOku(db::Connection& c, const QString& tablo, const QString& anahtar, qint64 id, QVariantMap& degerler,
              QString& hata)
{
    db::Dataset satir;
    if (!c.query(QStringLiteral("SELECT * FROM %1 WHERE %2=?").arg(tablo, anahtar), satir, {id})) {
        hata = c.lastError();
        return false;
    }
    if (satir.isEmpty())
        return false;
    satir.first();
    for (int i = 0; i < satir.fieldCount(); ++i)
        degerler.insert(satir.fieldNames().at(i).toUpper(), satir.value(i));
    return true;
}

bool altSatirlariOku(db::Connection& c, const QString& tablo, const QString& bagKolonu, qint64 id, db::Dataset& hedef,
                     QString& hata)
{
    db::Dataset satirlar;
    const QString sql = QStringLiteral("SELECT * FROM %1 WHERE %2=? ORDER BY ID").arg(tablo, bagKolonu);
    if (!c.query(sql, satirlar, {id})) {
        hata = c.lastError();
        return false;
    }
    hedef.clear();
    for (satirlar.first(); !satirlar.eof(); satirlar.next()) {
        db::Dataset::Row row;
        for (const QString& alan : hedef.fieldNames())
            row << (satirlar.hasField(alan) ? satirlar.value(alan) : QVariant());
        hedef.append(row);
    }
    hedef.first();
    return true;
}

qint64 satirEkle(db::Connection& c, const QString& tablo, const QVariantMap& degerler, QString& hata,
                 const QString& anahtar, const QStringList& sunucuZamani)
{
    return satirEkle(c, tablo, degerler.keys(), degerler.values(), hata, anahtar, sunucuZamani);
}

qint64 satirEkle(db::Connection& c, const QString& tablo, const QStringList& kolonlar, const QVariantList& degerler,
                 QString& hata, const QString& anahtar, const QStringList& sunucuZamani)
{
    QVariantList baglanan;
    if (!degerleriHazirla(tablo, kolonlar, degerler, baglanan, hata))
        return -1;
    qint64 id = -1;
    if (sunucuZamani.isEmpty()) {
        id = c.insert(tablo, kolonlar, baglanan, anahtar);
    } else {
        QStringList hepsi = kolonlar;
        QStringList yerler(kolonlar.size(), QStringLiteral("?"));
        for (const QString& k : sunucuZamani) {
            hepsi << k;
            yerler << c.dialect().now();
        }
        id = c.insert(tablo, hepsi, baglanan, anahtar, yerler.join(u','));
    }
    if (id < 0)
        hata = c.lastError();
    return id;
}

int satirGuncelle(db::Connection& c, const QString& tablo, const QString& anahtar, qint64 id,
                  const QVariantMap& degerler, QString& hata, const QStringList& sunucuZamani)
{
    return satirGuncelle(c, tablo, anahtar, id, degerler.keys(), degerler.values(), hata, sunucuZamani);
}

int satirGuncelle(db::Connection& c, const QString& tablo, const QString& anahtar, qint64 id, const QStringList& kolonlar,
                  const QVariantList& degerler, QString& hata, const QStringList& sunucuZamani)
{
    if (kolonlar.isEmpty() && sunucuZamani.isEmpty())
        return 1;
    QVariantList params;
    if (!degerleriHazirla(tablo, kolonlar, degerler, params, hata))
        return -1;
    QStringList atamalar;
    for (const QString& k : kolonlar)
        atamalar << k + QStringLiteral("=?");
    for (const QString& k : sunucuZamani)
        atamalar << k + u'=' + c.dialect().now();
    params << id;
    if (!c.exec(QStringLiteral("UPDATE %1 SET %2 WHERE %3=?").arg(tablo, atamalar.join(u','), anahtar), params)) {
        hata = c.lastError();
        return -1;
    }
    return c.rowsAffected();
}

} // namespace core

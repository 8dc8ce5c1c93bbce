// The stock card's record: defaults, load and write rules from the column map, the checks, the
// duplicate questions, the movement test; the insert with its ANASTOKID update, the update with
// its log row and the delete with the card's extra barcodes, each in one transaction.
#include "stock/stock_card.h"

#include "stock/stock_units.h"

#include "db_error.h"

#include "db/connection.h"
#include "db/dataset.h"

#include <cmath>

namespace stock {
namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

QString metin(const QVariant& v) { return db::Dataset::toText(v); }

// The value as the map's kind keeps it in the record: a null as the new-card default, a whole
// number truncated (a listing order of 3.7 is 3).
QVariant kayitDegeri(const StokKolonu& k, const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return k.varsayilan;
    switch (k.tur) {
    case core::AlanTuru::Tamsayi: return qint64(std::trunc(db::Dataset::toNumber(v)));
    case core::AlanTuru::Ondalik: return db::Dataset::toNumber(v);
    case core::AlanTuru::Mantik: return db::Dataset::toBoolean(v) ? 1 : 0;
    default: return metin(v);
    }
}

const QString kBarkod = QStringLiteral("barkod");

} // namespace

StockCard::StockCard(db::Connection& connection) : CardRecord(connection, QStringLiteral("stoktanim"), kLogTuru)
{
    for (const StokKolonu& k : stokKolonlari())
        alanEkle(k.kolon, k.tur);
    // The extra barcodes go with the card on a delete; they are edited in their own dialog, so
    // the save neither reads nor rewrites them (detaylariYukle/detaylariYaz).
    detayEkle(kBarkod, QStringLiteral("STOKID"), {{QStringLiteral("BARKOD1"), core::AlanTuru::Metin}});
    setLogIslemIcinde(true);
    yeniKart();
}

void StockCard::yeniKart()
{
    temizle();
    for (const StokKolonu& k : stokKolonlari())
        setDeger(k.kolon, k.varsayilan);
    merkez_ = -1;
}

bool StockCard::kartYukle(qint64 id)
{
    if (!yukle(id)) {
        yeniKart();
        return false;
    }
    return true;
}

bool StockCard::detaylariYukle(qint64 kartId)
{
    Q_UNUSED(kartId)
    degerleriDuzenle();
    return true;
}

void StockCard::degerleriDuzenle()
{
    for (const StokKolonu& k : stokKolonlari())
        setDeger(k.kolon, kayitDegeri(k, deger(k.kolon)));
    for (int n = 2; n <= 4; ++n) {
        const QString b = QStringLiteral("BIRIM") + QString::number(n);
        setDeger(b, ekBirimAdi(metin(deger(b))));
    }
    for (const char* k : {"ANASTOKID", "BAGLIURUNID"})
        if (deger(QLatin1String(k)).toLongLong() == id())
            setDeger(QLatin1String(k), 0);
    for (int n = 1; n <= 2; ++n) {
        const QString b = QStringLiteral("BARKOD") + QString::number(n);
        setDeger(b + QStringLiteral("AMBALAJBIRIM"), deger(b + QStringLiteral("TERAZIBIRIM")).toInt() == 1 ? 1 : 0);
        const QString d = QStringLiteral("DETAYBARKOD") + QString::number(n);
        if (metin(deger(d)).isEmpty()) {
            setDeger(d + QStringLiteral("BIRIMID"), 0);
            setDeger(d + QStringLiteral("ID"), 0);
        }
    }
    if (!deger(QStringLiteral("TEVKIFATVAR")).toBool())
        setDeger(QStringLiteral("TEVKIFATYUZDE"), 0.0);
    if (!deger(QStringLiteral("OZELMATRAHVAR")).toBool())
        setDeger(QStringLiteral("FIYATOZELMATRAH"), 0.0);
    merkez_ = yeni() ? -1 : deger(QStringLiteral("SM")).toInt();
}

QString StockCard::alanKontrolu(QString* kolon) const
{
    auto bos = [this](const char* k) { return metin(deger(QLatin1String(k))).trimmed().isEmpty(); };
    QString alan, mesaj;
    if (bos("STOKKOD")) {
        alan = QStringLiteral("STOKKOD");
        mesaj = s("Stok kodu olmadan işleme devam edemezsiniz");
    } else if (bos("STOKISIM")) {
        alan = QStringLiteral("STOKISIM");
        mesaj = s("Stok kartı ismi olmadan işleme devam edemezsiniz");
    } else {
        // A unit in use with neither a multiplier nor a divisor would move 0 base units.
        const StokBirimleri b = StokBirimleri::oku(degerler());
        for (int n = 2; n <= 4 && mesaj.isEmpty(); ++n) {
            const EkBirim& e = b.ek[n - 2];
            if (e.kullaniliyor && e.carpan <= 0 && e.bolen <= 0) {
                alan = QStringLiteral("BIRIM%1CARPAN").arg(n);
                mesaj = s("%1.Temel Birim kullanılıyor: Birim Çarpanı ya da Birim Böleni sıfırdan büyük olmalı").arg(n);
            }
        }
    }
    if (kolon)
        *kolon = alan;
    return mesaj;
}

QList<CiftKayitSorusu> StockCard::ciftKayitSorulari() const
{
    const QString kod = metin(deger(QStringLiteral("STOKKOD")));
    const QString b1 = metin(deger(QStringLiteral("BARKOD1")));
    const QString b2 = metin(deger(QStringLiteral("BARKOD2")));
    // Entered value, column of the other card, column of this card's field, the question's words.
    struct Test {
        QString girilen, kolon, alan;
        const char* basi;
        const char* sonu;
    };
    const Test testler[] = {
        {kod, QStringLiteral("STOKKOD"), QStringLiteral("STOKKOD"), "Belirtilen Stok Kodu ", " stok kartına kaydedilmiş."},
        {b1, QStringLiteral("BARKOD1"), QStringLiteral("BARKOD1"), "Belirtilen Barkod1 ", " stok kartına Barkod1 olarak kaydedilmiş."},
        {b2, QStringLiteral("BARKOD2"), QStringLiteral("BARKOD2"), "Belirtilen Barkod2 ", " stok kartına Barkod2 olarak kaydedilmiş."},
        {b2, QStringLiteral("BARKOD1"), QStringLiteral("BARKOD2"), "Belirtilen Barkod2 ", " stok kartına Barkod1 olarak kaydedilmiş."},
        {b1, QStringLiteral("BARKOD2"), QStringLiteral("BARKOD1"), "Belirtilen Barkod1 ", " stok kartına Barkod2 olarak kaydedilmiş."},
    };
    QStringList kosullar;
    QVariantList params{id()};
    for (const Test& t : testler)
        if (!t.girilen.isEmpty()) {
            kosullar << t.kolon + QStringLiteral("=?");
            params << t.girilen;
        }
    QList<CiftKayitSorusu> sorular;
    if (kosullar.isEmpty())
        return sorular;
    db::Dataset satirlar;
    const QString sql = QStringLiteral("SELECT ID,STOKKOD,STOKISIM,BARKOD1,BARKOD2 FROM stoktanim WHERE ID<>? AND (")
                        + kosullar.join(QStringLiteral(" OR ")) + QStringLiteral(") ORDER BY ID");
    if (!connection().query(sql, satirlar, params))
        throw core::DbError(connection().lastError(), {sql});
    for (const Test& t : testler) {
        if (t.girilen.isEmpty())
            continue;
        for (satirlar.first(); !satirlar.eof(); satirlar.next()) {
            if (satirlar.text(t.kolon) != t.girilen)
                continue;
            const QString etiket = u'(' + satirlar.text(QStringLiteral("STOKKOD")) + QStringLiteral(") ")
                                   + satirlar.text(QStringLiteral("STOKISIM"));
            sorular.append({s(t.basi) + etiket + s(t.sonu) + s(" Kayıda devam edilsin mi?"), t.alan});
            break;
        }
    }
    return sorular;
}

// Movements and income/expense lines, and the lines of orders and recipes: an order or recipe
// line whose card is gone would vanish from its document at its next opening (a recipe would
// then produce or consume without it) and be dropped by its next save.
bool StockCard::hareketVarmi() const
{
    for (const char* tablo : {"stokhareket", "gelirgiderkalem", "sipariskalem", "recetekalem"}) {
        const QString sql = QStringLiteral("SELECT ID FROM %1 WHERE STOKID=? LIMIT 1").arg(QLatin1String(tablo));
        db::Dataset satir;
        if (!connection().query(sql, satir, {id()}))
            throw core::DbError(connection().lastError(), {sql});
        if (!satir.isEmpty())
            return true;
    }
    return false;
}

namespace {
// A refused delete: why, then what the clerk may do instead.
QString silinemezMesaji(const QString& neden)
{
    return neden + s(" Kartı Silemezsiniz. Bu kart ile çalışmak istemiyorsanız \"Pasif\" seçeneğini işaretleyin");
}
} // namespace

QString StockCard::hareketVarMesaji() { return silinemezMesaji(s("Seçili stok kartının hareketleri var.")); }

// A card that others name as their main card stays: the movement listing reports a sub-card's
// rows under its main card, so they would drop out of it, and the sub-card would show a link
// to no card. Every saved card names itself, which does not count.
QString StockCard::altKartMesaji() const
{
    const QString sql = QStringLiteral("SELECT STOKKOD,STOKISIM FROM stoktanim WHERE ANASTOKID=? AND ID<>? ORDER BY ID LIMIT 1");
    db::Dataset alt;
    if (!connection().query(sql, alt, {id(), id()}))
        throw core::DbError(connection().lastError(), {sql});
    if (alt.isEmpty())
        return {};
    alt.first();
    return silinemezMesaji(s("Seçili stok kartı (") + alt.text(QStringLiteral("STOKKOD")) + QStringLiteral(") ")
                           + alt.text(QStringLiteral("STOKISIM")) + s(" stok kartının ana stok kartı."));
}

// A card that a campaign's line names stays: the campaign would keep a line of no product, which
// documents cannot apply and its own save refuses until the line is taken out.
QString StockCard::kampanyaMesaji() const
{
    return kullananMesaji(QStringLiteral("SELECT k.KOD,k.ISIM FROM kampanyatanimkalem kk JOIN kampanyatanim k ON k.ID=kk.KAMPANYAID"
                                         " WHERE kk.STOKID=? ORDER BY k.ID LIMIT 1"),
                          s(" kampanya kartında kullanılıyor."));
}

// A card that a special price or a price list's line names stays: the price would point at no
// card, its window showing a blank row and refusing to save it.
QString StockCard::fiyatMesaji() const
{
    const QString ozel = kullananMesaji(QStringLiteral("SELECT c.CHKOD,c.CHUNVAN FROM fiyat f LEFT JOIN chtanim c ON c.ID=f.CHID"
                                                       " WHERE f.STOKID=? ORDER BY f.ID LIMIT 1"),
                                        s(" cari kartının özel fiyatında kullanılıyor."));
    if (!ozel.isEmpty())
        return ozel;
    return kullananMesaji(QStringLiteral("SELECT l.KOD,l.ISIM FROM fiyatlistekalem fk LEFT JOIN fiyatliste l ON l.ID=fk.FIYATLISTEID"
                                         " WHERE fk.STOKID=? ORDER BY fk.ID LIMIT 1"),
                          s(" fiyat listesinde kullanılıyor."));
}

// The first row of `sql` (code, name; the card's ID bound) named in a refused delete's message.
QString StockCard::kullananMesaji(const QString& sql, const QString& nerede) const
{
    db::Dataset kullanan;
    if (!connection().query(sql, kullanan, {id()}))
        throw core::DbError(connection().lastError(), {sql});
    if (kullanan.isEmpty())
        return {};
    return silinemezMesaji(s("Seçili stok kartı (") + kullanan.valueAt(0, 0).toString() + QStringLiteral(") ")
                           + kullanan.valueAt(0, 1).toString() + nerede);
}

QString StockCard::hareketKontrol()
{
    try {
        if (hareketVarmi())
            return hareketVarMesaji();
        if (const QString alt = altKartMesaji(); !alt.isEmpty())
            return alt;
        if (const QString kampanya = kampanyaMesaji(); !kampanya.isEmpty())
            return kampanya;
        return fiyatMesaji();
    } catch (const core::DbError& e) {
        return e.message();
    }
}

void StockCard::ekDegerler(QVariantMap& yazilacak, bool yeniKayit)
{
    for (const StokKolonu& k : stokKolonlari())
        if (k.tur == core::AlanTuru::Tamsayi)
            yazilacak.insert(k.kolon, kayitDegeri(k, deger(k.kolon)));
    for (int n = 2; n <= 4; ++n) {
        const QString b = QStringLiteral("BIRIM") + QString::number(n);
        yazilacak.insert(b, ekBirimAdi(metin(deger(b))));
    }
    const double tevkifat = deger(QStringLiteral("TEVKIFATYUZDE")).toDouble();
    yazilacak.insert(QStringLiteral("TEVKIFATVAR"), tevkifat > 0 ? 1 : 0);
    yazilacak.insert(QStringLiteral("TEVKIFATYUZDE"), tevkifat > 0 ? tevkifat : 0.0);
    if (!deger(QStringLiteral("OZELMATRAHVAR")).toBool())
        yazilacak.insert(QStringLiteral("FIYATOZELMATRAH"), 0.0);
    for (int n = 1; n <= 2; ++n) {
        const QString b = QStringLiteral("BARKOD") + QString::number(n);
        yazilacak.insert(b + QStringLiteral("TERAZIBIRIM"), yazilacak.value(b + QStringLiteral("AMBALAJBIRIM")));
        const QString d = QStringLiteral("DETAYBARKOD") + QString::number(n);
        if (metin(deger(d)).isEmpty()) {
            yazilacak.insert(d + QStringLiteral("BIRIMID"), 0);
            yazilacak.insert(d + QStringLiteral("ID"), 0);
        }
    }
    yazilacak.insert(QStringLiteral("SM"), qMax(0, merkez_));
    const qint64 ana = deger(QStringLiteral("ANASTOKID")).toLongLong();
    const qint64 bagli = deger(QStringLiteral("BAGLIURUNID")).toLongLong();
    if (yeniKayit) {
        // ANASTOKID follows the insert, once the new ID is known (detaylariYaz). A new card
        // links no product (0) unless it was loaded from another card that links one: that
        // link is kept, or its next save would turn it into a link to the card itself.
        yazilacak.remove(QStringLiteral("ANASTOKID"));
        yazilacak.insert(QStringLiteral("BAGLIURUNID"), bagli > 0 ? bagli : 0);
    } else {
        yazilacak.insert(QStringLiteral("ANASTOKID"), ana > 0 ? ana : id());
        yazilacak.insert(QStringLiteral("BAGLIURUNID"), bagli > 0 ? bagli : id());
    }
}

bool StockCard::detaylariYaz(qint64 kartId, QString& hata)
{
    if (!yeni())
        return true; // the update's log row follows in the same transaction
    const qint64 ana = deger(QStringLiteral("ANASTOKID")).toLongLong();
    if (!connection().exec(QStringLiteral("UPDATE stoktanim SET ANASTOKID=? WHERE ID=?"), {ana > 0 ? ana : kartId, kartId})) {
        hata = connection().lastError();
        return false;
    }
    return true;
}

} // namespace stock

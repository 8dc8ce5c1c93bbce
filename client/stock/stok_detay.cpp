// The detail window's statements; the card's ID is bound.
#include "stock/stok_detay.h"

#include "db/connection.h"

namespace stock {
namespace {

// Reads one card's movements and totals from the database and lays the totals out as a small
// table. Both readers end a failed query through hataVer, which copies the connection's last error
// when the caller passed a string for it and returns false. The totals travel in StokOzeti, so
// ozetTablosu needs no connection.
bool hataVer(db::Connection& c, QString* hata)
{
    if (hata)
        *hata = c.lastError();
    return false;
}

} // namespace

// Movements come oldest first, the ID settling equal dates. NULLIF turns a zero quantity into a
// NULL price instead of a division by zero, and the outer join keeps movements that have no
// account.
bool stokHareketleriOku(db::Connection& c, qint64 stokId, db::Dataset& hareketler, QString* hata)
{
    // MIKTAR*1.0 keeps the price a decimal division on engines that divide integers whole.
    const QString sql = QStringLiteral(
        "SELECT s.ID,s.TARIH,s.TIP,s.EVRAKNO,s.GIRENMIKTAR,s.CIKANMIKTAR,s.GIRENTOTAL,s.CIKANTOTAL,"
        "s.GIRENTOTAL/NULLIF(s.MIKTAR*1.0,0) as GIRENFIYAT,s.CIKANTOTAL/NULLIF(s.MIKTAR*1.0,0) as CIKANFIYAT,"
        "ch.CHKOD,ch.CHUNVAN from stokhareket s LEFT OUTER JOIN chtanim ch ON ch.ID=s.CHID "
        "where s.STOKID=? ORDER BY s.TARIH,s.ID");
    if (!c.query(sql, hareketler, {stokId}))
        return hataVer(c, hata);
    hareketler.convertToDateTime({QStringLiteral("TARIH")});
    return true;
}

bool stokOzetiOku(db::Connection& c, qint64 stokId, StokOzeti& ozet, QString* hata)
{
    // Cleared first, so figures from an earlier card cannot survive a failed query.
    ozet = StokOzeti();
    db::Dataset kart;
    if (!c.query(QStringLiteral("SELECT BIRIM from stoktanim where ID=?"), kart, {stokId}))
        return hataVer(c, hata);
    // An unknown card only leaves the unit empty; its movements are still summed.
    ozet.birim = kart.isEmpty() ? QString() : kart.text(QStringLiteral("BIRIM"));
    // Each side is read as 0 when NULL, so a movement with one side empty still counts.
    db::Dataset t;
    const QString sql = QStringLiteral(
        "SELECT SUM(COALESCE(s.GIRENMIKTAR,0)-COALESCE(s.CIKANMIKTAR,0)) as MIKTARBAKIYE,"
        "SUM(COALESCE(s.GIRENMIKTAR,0)) as GIRENMIKTAR,SUM(COALESCE(s.GIRENTOTAL,0)) as GIRENTOTAL,"
        "SUM(COALESCE(s.CIKANMIKTAR,0)) as CIKANMIKTAR,SUM(COALESCE(s.CIKANTOTAL,0)) as CIKANTOTAL,"
        "SUM(COALESCE(s.GIRENTOTAL,0)-COALESCE(s.CIKANTOTAL,0)) as TOTALBAKIYE "
        "from stokhareket s where s.STOKID=?");
    if (!c.query(sql, t, {stokId}))
        return hataVer(c, hata);
    // A sum without GROUP BY gives one row even when no movement matches, so this only guards
    // against a result without rows.
    if (t.isEmpty())
        return true;
    ozet.miktarBakiye = t.number(QStringLiteral("MIKTARBAKIYE"));
    ozet.girenMiktar = t.number(QStringLiteral("GIRENMIKTAR"));
    ozet.girenTutar = t.number(QStringLiteral("GIRENTOTAL"));
    ozet.cikanMiktar = t.number(QStringLiteral("CIKANMIKTAR"));
    ozet.cikanTutar = t.number(QStringLiteral("CIKANTOTAL"));
    ozet.tutarBakiye = t.number(QStringLiteral("TOTALBAKIYE"));
    return true;
}

db::Dataset ozetTablosu(const StokOzeti& o)
{
    db::Dataset d({QStringLiteral("ACIKLAMA"), QStringLiteral("DEGER"), QStringLiteral("BIRIM")});
    // Text is cut to 50 characters and the unit to 20, counted after the UTF-8 conversion, so a
    // Turkish letter counts as one.
    const auto satir = [&d](const char* metin, double deger, const QString& birim) {
        d.append({QString::fromUtf8(metin).left(50), deger, birim.left(20)});
    };
    satir("Giren Miktar Toplam", o.girenMiktar, o.birim);
    satir("Çıkan Miktar Toplam", o.cikanMiktar, o.birim);
    satir("Miktar Bakiye", o.miktarBakiye, o.birim);
    // The amount rows carry no unit, as the card's unit describes quantities only.
    satir("Giren Tutar Toplam", o.girenTutar, QString());
    satir("Çıkan Tutar Toplam", o.cikanTutar, QString());
    satir("Tutar Bakiye", o.tutarBakiye, QString());
    // Appending may leave the cursor elsewhere; the caller gets the table at its first row.
    d.first();
    return d;
}

} // namespace stock

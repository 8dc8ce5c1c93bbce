// The account statement's print: the card, its movements of the range in date order, totals.
#include "accounts/hesap_detay.h"

#include "db/connection.h"
#include "db/dataset.h"
#include "grid/number_format.h"

namespace accounts {
namespace {

// Builds the printable statement of one account: heading lines, a row for each movement in the
// date range, and the totals. The card and its movements are read first, then the rows are formed
// and summed in one pass. A failed read still returns a print with its headings, but without
// movement rows and with zero totals.
QString u8(const char* t) { return QString::fromUtf8(t); }
QString tutar(double v) { return grid::formatNumber(v, 2, true); }
QString gun(const QDate& d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }

} // namespace

core::ListeBaskisi hesapDetayBaskisi(db::Connection& c, qint64 id, const QDate& ilk, const QDate& son,
                                     const QString& firma, const QDateTime& duzenlenme, QString* hata)
{
    core::ListeBaskisi b;
    b.baslik = u8("Cari Hesap Ekstresi");
    b.firma = firma;
    b.duzenlenme = duzenlenme;
    // Rows and totals below must have six cells in this same order.
    b.sutunlar = {{u8("Tarih"), 70}, {u8("Açıklama"), 230}, {u8("İşlem Tipi"), 100},
                  {u8("Evrak No"), 90}, {u8("Borç"), 90, true}, {u8("Alacak"), 90, true}};
    db::Dataset kart, hareketler;
    // The second query runs only if the first succeeded. The range is half open so that the whole
    // last day counts: for 01.03 to 31.03 it takes TARIH from 01.03 00:00 up to, but not
    // including, 01.04 00:00.
    const bool okundu =
        c.query(QStringLiteral("SELECT CHKOD, CHUNVAN FROM chtanim WHERE ID=?"), kart, {id})
        && c.query(QStringLiteral("SELECT TARIH, ACIKLAMA, ISLEMTIPIA, EVRAKNO, BORC, ALACAK FROM carihareket "
                                  "WHERE CHID=? AND TARIH>=? AND TARIH<? ORDER BY TARIH, ID"),
                   hareketler, {id, QDateTime(ilk, QTime(0, 0)), QDateTime(son.addDays(1), QTime(0, 0))});
    // hata may be null, and it is left untouched on success.
    if (!okundu && hata)
        *hata = c.lastError();
    kart.first();
    // An unknown card leaves code and title blank.
    b.bilgiSatirlari = {u8("Cari Kart Kodu : ") + (kart.isEmpty() ? QString() : kart.text(QStringLiteral("CHKOD"))),
                        u8("Cari Ünvan : ") + (kart.isEmpty() ? QString() : kart.text(QStringLiteral("CHUNVAN"))),
                        u8("Ekstre Düzenlenme Tarih ve Saati : ") + duzenlenme.toString(QStringLiteral("dd.MM.yyyy hh:mm")),
                        u8("Ekstre Başlangıç Tarihi : ") + gun(ilk), u8("Ekstre Bitiş Tarihi : ") + gun(son)};
    double borc = 0, alacak = 0;
    for (hareketler.first(); okundu && !hareketler.eof(); hareketler.next()) {
        const double hb = hareketler.number(QStringLiteral("BORC")), ha = hareketler.number(QStringLiteral("ALACAK"));
        borc += hb;
        alacak += ha;
        b.satirlar << QStringList{gun(hareketler.dateTime(QStringLiteral("TARIH")).date()),
                                  hareketler.text(QStringLiteral("ACIKLAMA")), hareketler.text(QStringLiteral("ISLEMTIPIA")),
                                  hareketler.text(QStringLiteral("EVRAKNO")), tutar(hb), tutar(ha)};
    }
    // The balance is debit minus credit of the listed rows: 1500 and 400 give 1100, and more
    // credit than debit gives a negative figure.
    b.ozetSatirlari = {{u8("Toplam"), QString(), QString(), QString(), u8("Borç"), u8("Alacak")},
                       {QString(), QString(), QString(), QString(), tutar(borc), tutar(alacak)},
                       {QString(), QString(), QString(), QString(), u8("Bakiye"), tutar(borc - alacak)}};
    return b;
}

} // namespace accounts

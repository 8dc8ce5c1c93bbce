// The invoice tests' small firm: accounts with their terms and limits, warehouses, stock cards,
// stored documents with their movement and lines, cheques; rows inserted as column maps.
#pragma once

#include "kart_ornekleri.h"

#include "invoices/document_kinds.h"

#include "record_rows.h"

#include "db/connection.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QtTest>

namespace faturaornek {

inline QString s(const char* t) { return QString::fromUtf8(t); }

// The firm of the window tests: every document right, no private series file.
inline void pencereHazirla(ornek::Firma& f)
{
    // evrakTurleri fills `n` with the number of entries in the array it returns, so the loop
    // follows the document kinds by itself.
    int n = 0;
    const invoices::EvrakTuru* t = invoices::evrakTurleri(n);
    for (int i = 0; i < n; ++i)
        f.c.set(s("HAR_") + QLatin1String(t[i].kod), s("111111"));
    // A file left by an earlier run must not influence the next one. The result is ignored because
    // the file is normally absent.
    QFile::remove(QCoreApplication::applicationDirPath() + s("/DATA/faturano.velt"));
    QFile::remove(QCoreApplication::applicationDirPath() + s("/DATA/irsaliyeno.velt"));
}

// A failed insert only prints a warning with the table name and hands back the non-positive ID.
// The test goes on, so look for this warning first when a later comparison fails oddly.
inline qint64 ekle(db::Connection& c, const char* tablo, const QVariantMap& degerler)
{
    QString hata;
    const qint64 id = core::satirEkle(c, QLatin1String(tablo), degerler, hata);
    if (id <= 0)
        qWarning() << tablo << hata;
    return id;
}

// An account that is its own main account; `ek` adds or overrides columns.
inline qint64 cari(db::Connection& c, const QString& kod, const QVariantMap& ek = {})
{
    // The zero terms and limits switch off the due-date, credit and risk checks, so a test sets
    // just the one it is about.
    QVariantMap d{{s("CHKOD"), kod},           {s("CHUNVAN"), kod + s(" Ticaret")},
                  {s("CHMUSTERITIP"), s("Alıcı+Satıcı")}, {s("AKTIF"), 1},
                  {s("KDVDAHIL"), 0},          {s("ISKONTO1"), 0},
                  {s("ISKONTO2"), 0},          {s("MUAFIYET"), 0},
                  {s("KREDILIMIT"), 0},        {s("RISKLIMIT"), 0},
                  {s("SATISYAPMA"), 0},        {s("EFATURA_KULLANIYOR"), 0}};
    // QMap::insert replaces the value of an existing key, so passing KREDILIMIT 500 overrides the
    // 0 above.
    for (auto it = ek.begin(); it != ek.end(); ++it)
        d.insert(it.key(), it.value());
    const qint64 id = ekle(c, "chtanim", d);
    // The ID is known only after the insert, hence the second statement. Without it ANACHID would
    // not point at the account, and the restriction checks would find no limits or movements. A
    // caller that passes ANACHID makes a sub-account, which is left alone.
    if (!ek.contains(s("ANACHID")))
        c.exec(s("UPDATE chtanim SET ANACHID=ID WHERE ID=?"), {id});
    return id;
}

inline qint64 depo(db::Connection& c, const QString& kod, bool aktif = true)
{
    return ekle(c, "depotanim", {{s("DEPOKOD"), kod}, {s("DEPOISIM"), kod + s(" Depo")}, {s("AKTIF"), aktif ? 1 : 0}});
}

// The bounds are for the net unit price; the default 0 means no bound to the price checks.
inline qint64 stok(db::Connection& c, const QString& kod, double enAz = 0, double enCok = 0)
{
    return ekle(c, "stoktanim", {{s("STOKKOD"), kod}, {s("STOKISIM"), kod + s(" Çay")}, {s("BIRIM"), s("Adet")},
                                 {s("AKTIF"), 1}, {s("FSMINFIYAT"), enAz}, {s("FSMAXFIYAT"), enCok}});
}

// An account movement on `chid` (BORC positive, ALACAK negative amounts).
inline qint64 hareket(db::Connection& c, qint64 chid, double tutar, const QString& tip = s("F2"),
                      const QDate& tarih = QDate::currentDate())
{
    // Splits the signed amount into two non-negative columns: 250 becomes BORC 250 and ALACAK 0,
    // while -40 becomes BORC 0 and ALACAK 40. BORC minus ALACAK then gives the amount back.
    return ekle(c, "carihareket", {{s("CHID"), chid},
                                   {s("TIP"), tip},
                                   {s("BORC"), tutar > 0 ? tutar : 0},
                                   {s("ALACAK"), tutar < 0 ? -tutar : 0},
                                   {s("TARIH"), QDateTime(tarih, QTime(0, 0))}});
}

// A stock movement that gives `stok` in `depo` the balance +giren -cikan, of document `fatura`.
inline qint64 stokHareketi(db::Connection& c, qint64 stok, qint64 depo, double giren, double cikan, qint64 fatura = 0)
{
    // GC follows `giren` alone: 10 in and 4 out is stored as Giriş with a balance of 6. FATURAID 0
    // marks a movement of no document, which the negative stock check keeps in the balance of a
    // stored one.
    return ekle(c, "stokhareket", {{s("STOKID"), stok},
                                   {s("DEPOID"), depo},
                                   {s("GIRENMIKTAR"), giren},
                                   {s("CIKANMIKTAR"), cikan},
                                   {s("FATURAID"), fatura},
                                   {s("GC"), giren > 0 ? s("Giriş") : s("Çıkış")}});
}

// A stored document: the header of `islemTipi` and, unless `movementTip` is empty, its own
// movement row with that TIP.
struct Belge {
    int islemTipi = 2;
    QString hareketTipi = s("F2");
    qint64 cari = 0, depo = 0;
    QString no = s("FF000041");
    // A fixed day, unlike the movements and cheques that default to today, so that tests can
    // compare dates literally.
    QDate tarih{2026, 3, 1};
    bool toplu = false;
};

inline qint64 belge(db::Connection& c, const Belge& b)
{
    // Stays 0 when no movement is wanted. The balance query then leaves out nothing, as no
    // inserted row has ID 0.
    qint64 ch = 0;
    // The movement must come before the header, which stores its ID in CHISLEMID. Its amount is
    // always 100 and does not follow the lines added later with satir.
    if (!b.hareketTipi.isEmpty())
        ch = hareket(c, b.cari, 100, b.hareketTipi, b.tarih);
    // The other dates derive from TARIH: with the default 1 March 2026 the waybill is dated 28
    // February and the due date is 31 March.
    return ekle(c, "fatura", {{s("CHID"), b.cari},
                              {s("CHISLEMID"), ch},
                              {s("ISLEMTIPI"), b.islemTipi},
                              {s("FATURANO"), b.no},
                              {s("IRSALIYENO"), b.no},
                              {s("TARIH"), QDateTime(b.tarih, QTime(0, 0))},
                              {s("IRSALIYETARIH"), QDateTime(b.tarih.addDays(-1), QTime(0, 0))},
                              {s("VADETARIH"), QDateTime(b.tarih.addDays(30), QTime(0, 0))},
                              {s("DEPOID"), b.depo},
                              {s("KDVDAHIL"), 0},
                              {s("KAPALIFATURA"), 0},
                              {s("TOPLUFATURA"), b.toplu ? 1 : 0},
                              {s("KILITLI"), 0},
                              {s("DURUM"), 1},
                              {s("ACIKLAMA"), s("Mart satışı")}});
}

// A line of a stored document: direction GC, quantity, price, VAT.
struct Satir {
    qint64 stok = 0, depo = 0;
    QString gc = s("Çıkış");
    // With these defaults a line is one unit going out at 10 plus 18 percent VAT.
    double miktar = 1, fiyat = 10, kdv = 18;
    bool depozito = false;
};

inline qint64 satir(db::Connection& c, qint64 fatura, const Satir& r)
{
    // Only the exact text Giriş books the quantity as incoming; any other direction goes to
    // CIKANMIKTAR.
    const bool giris = r.gc == s("Giriş");
    // Both units are Adet, so the two quantities and the two prices are equal and no unit ratio
    // comes into play.
    return ekle(c, "stokhareket", {{s("FATURAID"), fatura},
                                   {s("STOKID"), r.stok},
                                   {s("DEPOID"), r.depo},
                                   {s("GC"), r.gc},
                                   {s("MIKTAR"), r.miktar},
                                   {s("MIKTAR2"), r.miktar},
                                   {s("GIRENMIKTAR"), giris ? r.miktar : 0},
                                   {s("CIKANMIKTAR"), giris ? 0 : r.miktar},
                                   {s("BIRIM"), s("Adet")},
                                   {s("BIRIM2"), s("Adet")},
                                   {s("FATURAFIYAT"), r.fiyat},
                                   {s("FATURAFIYAT2"), r.fiyat},
                                   {s("KDVORAN"), r.kdv},
                                   {s("KALEMISKONTO1ORAN"), 0},
                                   {s("KALEMISKONTO2ORAN"), 0},
                                   {s("KALEMISKONTO3ORAN"), 0},
                                   {s("DEPOZITO"), r.depozito ? 1 : 0}});
}

// A customer cheque of `chid`.
inline qint64 cek(db::Connection& c, qint64 chid, double tutar, const QString& durum, bool odendi,
                  const QDate& vade = QDate::currentDate().addDays(30))
{
    // For the risk check, an unpaid cheque whose status starts with M counts whatever its due
    // date. A paid one counts only as M3 and not yet due, which the default of 30 days ahead
    // ensures on whichever day the test runs.
    return ekle(c, "cektanim", {{s("CHID"), chid},
                                {s("TUTAR"), tutar},
                                {s("DURUM"), durum},
                                {s("ODENDIMI"), odendi ? 1 : 0},
                                {s("VADETARIH"), QDateTime(vade, QTime(0, 0))}});
}

// An in-memory rx line.
inline void rxSatiri(db::Dataset& rx, qint64 stok, double miktar, double fiyat, qint64 depo = 0)
{
    rx.append();
    // Makes the appended row the current one, since setValue writes to the current record.
    rx.last();
    rx.setValue(s("KALEMTIP"), 0);
    // Counts the row just added, so the first line gets 1 and the second 2.
    rx.setValue(s("ID"), rx.recordCount());
    rx.setValue(s("STOKID"), stok);
    // With the default 0, the negative stock check takes the document's warehouse for this line.
    rx.setValue(s("DEPOID"), depo);
    rx.setValue(s("KOD"), s("S%1").arg(stok));
    rx.setValue(s("ISIM"), s("Çay"));
    rx.setValue(s("BIRIM"), s("Adet"));
    rx.setValue(s("BIRIM2"), s("Adet"));
    rx.setValue(s("MIKTAR"), miktar);
    rx.setValue(s("MIKTAR2"), miktar);
    // The zero price check reads FIYAT2 and the price bounds read FIYAT, so both get the same
    // value.
    rx.setValue(s("FIYAT"), fiyat);
    rx.setValue(s("FIYAT2"), fiyat);
    // The product is not rounded, unlike the amounts the price tools write, so choose quantities
    // and prices that come out even.
    rx.setValue(s("TUTAR"), miktar * fiyat);
    rx.setValue(s("KDVYUZDE"), 18);
    // Zero discounts leave the net price equal to `fiyat`; a discount test sets these columns
    // afterwards.
    for (const char* k : {"KI1", "KI2", "KI3"})
        rx.setValue(QLatin1String(k), 0);
}

} // namespace faturaornek

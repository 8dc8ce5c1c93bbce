// The nine restriction checks of a document over the firm database. Every value from the
// document goes in as a bound parameter; the balances read the main account's own movements,
// leaving out the document's own movement and, for the stock, its own stock rows.
#include "invoices/restriction_checks.h"

#include "invoices/document_kinds.h"

#include "bind_dbu.h"
#include "bind_scm.h"
#include "client_context.h"
#include "u_genel_bakiye.h"
#include "u_yetki.h"

#include "db/connection.h"
#include "db/dataset.h"
#include "db/dialect.h"

#include <QHash>
#include <QLocale>
#include <QPair>

namespace invoices {
namespace {

// Text literals here are UTF-8, so Turkish letters in the messages, such as ş and ı, survive the
// conversion to QString.
QString s(const char* t) { return QString::fromUtf8(t); }

// Subquery that turns the document's account into its main account. It carries one placeholder of
// its own, so each statement that appends it must bind the account ID at that position, ahead of
// parameters added later.
const QString kAnaCari = s("(SELECT ch1.ANACHID FROM chtanim ch1 WHERE ch1.ID=?)");

// Reads a cell by row number without moving the dataset's current record. The column is looked up
// by name on each call.
double alan(const db::Dataset& d, int satir, const char* ad)
{
    return db::Dataset::toNumber(d.valueAt(satir, d.fieldIndex(s(ad))));
}

qint64 tamsayi(const db::Dataset& d, int satir, const char* ad)
{
    return db::Dataset::toInteger(d.valueAt(satir, d.fieldIndex(s(ad))));
}

} // namespace

RestrictionChecks::RestrictionChecks(db::Connection& baglanti, const KisitlamaGirdisi& girdi) : c_(baglanti), g_(girdi) {}

// With no client context the key reads as X, which gecer accepts, so the checks that ask gecer
// first pass without reading the database.
QString RestrictionChecks::anahtarDegeri(const QString& anahtar)
{
    const core::ClientContext* c = core::ClientContext::current();
    return c ? c->login().modulYetki(QLatin1String(core::kTicariModul), anahtar) : s("X");
}

// True means the key leaves its check switched off. Only X and 1 do so; any other value, an empty
// one included, makes the caller run the check.
bool RestrictionChecks::gecer(const QString& anahtar)
{
    const QString v = anahtarDegeri(anahtar);
    return v == QLatin1String("X") || v == QLatin1String("1");
}

// Discounts are applied one after another, not added up: 100 with 10 and 5 percent gives 100 ×
// 0.90 × 0.95 = 85.5, not 85. The result is left unrounded, so the bounds are compared with the
// exact net price.
double RestrictionChecks::netFiyat(double fiyat, double d1, double d2, double d3, double e1, double e2)
{
    double net = fiyat;
    for (double d : {d1, d2, d3, e1, e2})
        net = net * (1 - d / 100);
    return net;
}

// Shows the connection's last error and returns false, so a check that could not read its data
// blocks the document instead of passing it. Call it straight after the failed query, before
// another one can replace the error.
bool RestrictionChecks::okumaHatasi()
{
    scm_mesaj_kritikdur(c_.lastError());
    return false;
}

// This check has no permission key: a flagged account stops the document and the user is not asked
// to override. It reads the document's own account, not the main one, and an account without a row
// passes.
bool RestrictionChecks::satisYapmaKontrol()
{
    if (!satisYasagiUygulanir(g_.evrakTipi))
        return true;
    db::Dataset d;
    if (!c_.query(s("SELECT SATISYAPMA,SATISYAPMAACIKLAMA FROM chtanim WHERE ID=?"), d, {g_.cariId}))
        return okumaHatasi();
    if (d.isEmpty() || !d.boolean(s("SATISYAPMA")))
        return true;
    scm_mesaj_kritikdur(s("Cari Kart Satış Evrakları için Kısıtlı") + u'\n' + d.text(s("SATISYAPMAACIKLAMA")));
    return false;
}

// The order matters: a chosen terminal passes at once, then an open key, and only when both fail
// does yetki_kisitlamakontrol decide.
bool RestrictionChecks::terminalKontrol()
{
    const QString k = s("KISITLAMA_TERMINALBAGLANTIZORUNLU");
    return g_.terminalId > 0 || gecer(k) || core::yetki_kisitlamakontrol(k);
}

// The first line with a zero FIYAT2 decides for the whole document, so the restriction is put once
// however many such lines there are. The comparison is exact: 0.0001 counts as a price.
bool RestrictionChecks::sifirFiyatKontrol()
{
    const QString k = s("KISITLAMA_FATURASIFIRFIYAT");
    if (gecer(k) || !g_.rx)
        return true;
    const db::Dataset& rx = *g_.rx;
    for (int r = 0; r < rx.recordCount(); ++r)
        if (alan(rx, r, "FIYAT2") == 0)
            return core::yetki_kisitlamakontrol(k);
    return true;
}

// Returns false only when the query fails, and then leaves `deger` untouched. A missing main
// account gives 0, which the limit checks take as no limit set.
bool RestrictionChecks::anaCariDegeri(const QString& kolon, double& deger)
{
    db::Dataset d;
    // `kolon` is one of this file's own column names.
    if (!c_.query(s("SELECT ch.") + kolon + s(" AS DEGER FROM chtanim ch WHERE ch.ID=") + kAnaCari, d, {g_.cariId}))
        return false;
    deger = d.isEmpty() ? 0 : d.number(s("DEGER"));
    return true;
}

// Debit minus credit over the main account's movements, so a positive result is what the account
// owes. The SUM has no GROUP BY and is wrapped in COALESCE, so it yields one row with 0 even
// without movements.
bool RestrictionChecks::anaCariBakiyesi(double& bakiye)
{
    QString sql = s("SELECT COALESCE(SUM(COALESCE(c.BORC,0)-COALESCE(c.ALACAK,0)),0) AS BAKIYE FROM carihareket c "
                    "WHERE c.CHID=") + kAnaCari;
    QVariantList p{g_.cariId};
    // A stored document's movement is already in the table. Were it kept, the credit and risk
    // checks would count the document twice, once in the balance and once as genelToplam.
    if (g_.faturaId != 0) {
        // COALESCE: a document without a movement row leaves out nothing (a NULL would leave out all).
        sql += s(" AND c.ID<>COALESCE((SELECT f.CHISLEMID FROM fatura f WHERE f.ID=?),0)");
        p << g_.faturaId;
    }
    db::Dataset d;
    if (!c_.query(sql, d, p))
        return false;
    bakiye = yuvarla(d.number(s("BAKIYE")), -2);
    return true;
}

bool RestrictionChecks::vadeLimitKontrol()
{
    const QString k = s("KISITLAMA_FATURAVADELIMITASIMI");
    if (gecer(k))
        return true;
    double gun = 0, bakiye = 0;
    if (!anaCariDegeri(s("MUAFIYET"), gun))
        return okumaHatasi();
    // The day count is cut to a whole number, so 0.5 counts as 0 and switches the check off.
    // Leaving here also saves the balance query.
    if (int(gun) == 0)
        return true;
    if (!anaCariBakiyesi(bakiye))
        return okumaHatasi();
    const double asan = ver_vadesigecmisbakiye(g_.cariId, int(gun), bakiye);
    if (!(asan > 0))
        return true;
    // The overdue amount is shown before the restriction is decided, so the user sees the figure
    // even if the document then goes on.
    scm_mesaj_kritikdur(s("Vadesi Aşan Tutar : ") + bakiye_metni(asan) + s(", Muafiyet : ") +
                        QLocale(QLocale::Turkish).toString(int(gun)) + s(" Gün"));
    return core::yetki_kisitlamakontrol(k);
}

bool RestrictionChecks::krediLimitKontrol()
{
    const QString k = s("KISITLAMA_KREDILIMITASIMI");
    if (gecer(k))
        return true;
    double limit = 0, bakiye = 0;
    if (!anaCariDegeri(s("KREDILIMIT"), limit))
        return okumaHatasi();
    if (limit == 0)
        return true;
    if (!anaCariBakiyesi(bakiye))
        return okumaHatasi();
    // Reaching the limit exactly is allowed. With limit 1000 and balance 900, a total of 100
    // passes, while 100.01 gives 1000.01 and goes to yetki_kisitlamakontrol. Rounding the sum
    // first keeps binary fractions from tipping an equal amount over.
    return !(yuvarla(bakiye + g_.genelToplam, -2) > limit) || core::yetki_kisitlamakontrol(k);
}

bool RestrictionChecks::riskLimitKontrol()
{
    const QString k = s("KISITLAMA_RISKLIMITASIMI");
    if (gecer(k))
        return true;
    double limit = 0, bakiye = 0;
    if (!anaCariDegeri(s("RISKLIMIT"), limit))
        return okumaHatasi();
    if (limit == 0)
        return true;
    if (!anaCariBakiyesi(bakiye))
        return okumaHatasi();
    // Customer cheques of the main account that are unpaid, or endorsed and not yet due; they
    // count also while the main account has no movements.
    db::Dataset d;
    // The status filter M% binds both branches. An unpaid cheque counts whatever its due date, an
    // M3 cheque while its due date has not passed, even if marked paid. The only placeholder is
    // the one inside kAnaCari.
    const QString sql = s("SELECT COALESCE(SUM(cek.TUTAR),0) AS TUTAR FROM cektanim cek WHERE cek.CHID=") + kAnaCari +
                        s(" AND ((cek.ODENDIMI=0) OR ((cek.VADETARIH>=") + c_.dialect().now() +
                        s(") AND (cek.DURUM='M3'))) AND (cek.DURUM LIKE 'M%')");
    if (!c_.query(sql, d, {g_.cariId}))
        return okumaHatasi();
    // Balance, open cheques and this document are added before rounding: 500 + 300 + 200 = 1000
    // still passes a limit of 1000.
    const double risk = yuvarla(bakiye + d.number(s("TUTAR")) + g_.genelToplam, -2);
    return !(limit < risk) || core::yetki_kisitlamakontrol(k);
}

// Collects what the document needs per stock and warehouse, reads the balances without the
// document's own rows, and compares the two. Placeholders are appended in the order stocks,
// document, merged rows, and `p` must be filled in that same order.
bool RestrictionChecks::eksiStokKontrol()
{
    const QString k = s("KISITLAMA_EKSISTOK");
    if (gecer(k) || !g_.rx)
        return true;
    StokIhtiyaci ihtiyac;
    QList<qint64> birlesik;
    if (g_.brx && !g_.brx->isEmpty()) {
        // A merged invoice moves no stock of its own: its lines are the merged waybills' stock
        // rows, already in the balance. Those rows are left out of the balance and counted once,
        // each in its own warehouse.
        for (int r = 0; r < g_.brx->recordCount(); ++r)
            birlesik << tamsayi(*g_.brx, r, "SID");
        if (!birlesikIhtiyac(birlesik, ihtiyac))
            return okumaHatasi();
    } else {
        rxIhtiyaci(ihtiyac);
    }
    // No line with a stock card means nothing to check, and it also avoids an empty IN list below.
    if (ihtiyac.sira.isEmpty())
        return true;
    QString sql = s("SELECT s.STOKID,COALESCE(s.DEPOID,0) AS DEPOID,"
                    "SUM(COALESCE(s.GIRENMIKTAR,0)-COALESCE(s.CIKANMIKTAR,0)) AS BAKIYE FROM stokhareket s "
                    "WHERE s.STOKID IN (") + db::placeholders(int(ihtiyac.stoklar.size())) + u')';
    QVariantList p;
    for (qint64 st : ihtiyac.stoklar)
        p << st;
    if (!g_.yeniEvrak) {
        // COALESCE keeps movements that belong to no document: a NULL FATURAID compared with <>
        // would give NULL and drop the row from the balance.
        sql += s(" AND COALESCE(s.FATURAID,0)<>?");
        p << g_.faturaId;
    }
    if (!birlesik.isEmpty()) {
        sql += s(" AND s.ID NOT IN (") + db::placeholders(int(birlesik.size())) + u')';
        for (qint64 id : birlesik)
            p << id;
    }
    sql += s(" GROUP BY s.STOKID,COALESCE(s.DEPOID,0)");
    db::Dataset d;
    if (!c_.query(sql, d, p))
        return okumaHatasi();
    QHash<StokIhtiyaci::Anahtar, double> bakiyeler;
    for (d.first(); !d.eof(); d.next())
        bakiyeler.insert({d.integer(s("STOKID")), d.integer(s("DEPOID"))}, d.number(s("BAKIYE")));
    // A stock and warehouse without movements is absent from the hash and reads as 0, so needing 5
    // gives -5. The tolerance absorbs binary residue: 0.3 - (0.1 + 0.2) is slightly below zero but
    // no shortage. The first shortage decides for the document.
    for (const StokIhtiyaci::Anahtar& a : ihtiyac.sira)
        if (bakiyeler.value(a) - ihtiyac.miktarlar.value(a) < -1e-9)
            return core::yetki_kisitlamakontrol(k);
    return true;
}

// Adds up needs per stock and warehouse. Stock 7 with 3 from warehouse 1, 4 from warehouse 2 and 2
// more from warehouse 1 gives 5 and 4, two entries in `sira` and one in `stoklar`. The contains
// test must precede the addition, because operator[] creates the key.
void RestrictionChecks::StokIhtiyaci::ekle(qint64 stok, qint64 depo, double miktar)
{
    const Anahtar a{stok, depo};
    if (!miktarlar.contains(a))
        sira << a;
    miktarlar[a] += miktar;
    if (!stoklar.contains(stok))
        stoklar << stok;
}

void RestrictionChecks::rxIhtiyaci(StokIhtiyaci& ihtiyac) const
{
    // The lines of one stock and warehouse together, in the order they first appear.
    const db::Dataset& rx = *g_.rx;
    for (int r = 0; r < rx.recordCount(); ++r) {
        const qint64 stok = tamsayi(rx, r, "STOKID");
        if (stok == 0)
            continue;
        const qint64 kalemDepo = tamsayi(rx, r, "DEPOID");
        // A line without a warehouse draws on the document's, so it is summed with lines that name
        // that warehouse outright.
        ihtiyac.ekle(stok, kalemDepo != 0 ? kalemDepo : g_.depoId, alan(rx, r, "MIKTAR"));
    }
}

// Outgoing minus incoming makes a sale row a positive need, the reverse of the balance's sign. The
// caller passes at least one row ID, and ORDER BY ID keeps the order of checking stable.
bool RestrictionChecks::birlesikIhtiyac(const QList<qint64>& satirlar, StokIhtiyaci& ihtiyac) const
{
    QVariantList p;
    for (qint64 id : satirlar)
        p << id;
    db::Dataset d;
    if (!c_.query(s("SELECT STOKID,COALESCE(DEPOID,0) AS DEPOID,"
                    "COALESCE(CIKANMIKTAR,0)-COALESCE(GIRENMIKTAR,0) AS MIKTAR FROM stokhareket WHERE ID IN (") +
                      db::placeholders(int(satirlar.size())) + s(") ORDER BY ID"),
                  d, p))
        return false;
    for (d.first(); !d.eof(); d.next())
        if (d.integer(s("STOKID")) != 0)
            ihtiyac.ekle(d.integer(s("STOKID")), d.integer(s("DEPOID")), d.number(s("MIKTAR")));
    return true;
}

// True only when all eight keys are open, and the price checks then skip their reading. A single
// closed key is enough to have the net price compared with both bounds.
bool RestrictionChecks::fiyatOnTesti() const
{
    for (const char* k : {"KISITLAMA_MINIMUMFIYATKONTROLU", "KISITLAMA_MAKSIMUMISKONTO1KONTROLU",
                          "KISITLAMA_MAKSIMUMISKONTO2KONTROLU", "KISITLAMA_MAKSIMUMISKONTO3KONTROLU",
                          "KISITLAMA_MAKSIMUMFIYATKONTROLU", "KISITLAMA_MINIMUMISKONTO1KONTROLU",
                          "KISITLAMA_MINIMUMISKONTO2KONTROLU", "KISITLAMA_MINIMUMISKONTO3KONTROLU"})
        if (!gecer(QLatin1String(k)))
            return false;
    return true;
}

// A bound of 0 or less means none, and a price equal to a bound passes. The upper bound is tested
// only if the lower one held or was allowed by yetki_kisitlamakontrol.
bool RestrictionChecks::fiyatKarsilastir(double net, double enAz, double enCok)
{
    bool sonuc = true;
    if (enAz > 0 && enAz > net)
        sonuc = core::yetki_kisitlamakontrol(s("KISITLAMA_MINIMUMFIYATKONTROLU"));
    if (sonuc && enCok > 0 && net > enCok)
        sonuc = core::yetki_kisitlamakontrol(s("KISITLAMA_MAKSIMUMFIYATKONTROLU"));
    return sonuc;
}

bool RestrictionChecks::kalemFiyatKontrol(const KalemFiyati& kalem)
{
    if (fiyatOnTesti())
        return true;
    db::Dataset d;
    if (!c_.query(s("SELECT FSMINFIYAT,FSMAXFIYAT,FSMINISK1,FSMINISK2,FSMINISK3,FSMAXISK1,FSMAXISK2,FSMAXISK3 "
                    "FROM stoktanim st WHERE ID=?"),
                  d, {kalem.stokId}))
        return okumaHatasi();
    if (d.isEmpty())
        return true;
    // The line's three discounts come first, then the document's two, giving the price the
    // customer really pays per unit.
    return fiyatKarsilastir(netFiyat(kalem.fiyat, kalem.d1, kalem.d2, kalem.d3, g_.i1, g_.i2), d.number(s("FSMINFIYAT")),
                            d.number(s("FSMAXFIYAT")));
}

bool RestrictionChecks::evrakFiyatKontrol()
{
    if (fiyatOnTesti() || !g_.rx)
        return true;
    const db::Dataset& rx = *g_.rx;
    QList<qint64> stoklar;
    // Each stock is listed once, so repeated lines add no further placeholders.
    for (int r = 0; r < rx.recordCount(); ++r)
        if (const qint64 st = tamsayi(rx, r, "STOKID"); st != 0 && !stoklar.contains(st))
            stoklar << st;
    if (stoklar.isEmpty())
        return true;
    // The bounds of every card of the lines in one read.
    QVariantList p;
    for (qint64 st : stoklar)
        p << st;
    db::Dataset d;
    if (!c_.query(s("SELECT ID,FSMINFIYAT,FSMAXFIYAT FROM stoktanim st WHERE ID IN (") + db::placeholders(int(p.size())) +
                      u')',
                  d, p))
        return okumaHatasi();
    QHash<qint64, QPair<double, double>> sinirlar;
    for (d.first(); !d.eof(); d.next())
        sinirlar.insert(d.integer(s("ID")), {d.number(s("FSMINFIYAT")), d.number(s("FSMAXFIYAT"))});
    for (int r = 0; r < rx.recordCount(); ++r) {
        const auto it = sinirlar.constFind(tamsayi(rx, r, "STOKID"));
        if (it == sinirlar.cend())
            continue; // no stock card: no bounds
        const double net = netFiyat(alan(rx, r, "FIYAT"), alan(rx, r, "KI1"), alan(rx, r, "KI2"), alan(rx, r, "KI3"),
                                    g_.i1, g_.i2);
        // Lines are judged one by one: an allowed line lets the loop go on, and the first refused
        // one ends the check.
        if (!fiyatKarsilastir(net, it->first, it->second))
            return false;
    }
    return true;
}

} // namespace invoices

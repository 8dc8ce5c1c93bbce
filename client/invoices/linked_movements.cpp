// The list of a document's linked payments as one query: MOD counts the distinct transactions
// listed before a leg's own (modulo 2), so the legs of one transaction share a stripe.
#include "invoices/linked_movements.h"

#include "bind_dbu.h"

#include "db/connection.h"

namespace invoices {
namespace {

// Reads the payments linked to one document and works out what is still open. ac() runs the query
// and keeps the rows and the document's side; odenen() and acikTutar() work on those kept rows, so
// they need a fresh ac() after bagla() has linked another transaction. After a failed call
// lastError's text stays in hata_.
QString s(const char* t) { return QString::fromUtf8(t); }

// The account kinds whose legs count as the document's payments.
const char* const kTicariHesaplar = "('Alıcı','Satıcı','Alıcı+Satıcı','Genel Cari')";

// Used both for the query's CASE and for tipAdi(), so the list and the code give a type the same
// name. The texts go into the SQL between single quotes and so must not contain one.
const char* const kTipAdlari[][2] = {
    {"N1", "Nakit Ödeme"},         {"N2", "Nakit Tahsilat"},      {"B2", "Gelen Havale"},
    {"B3", "Giden Havale"},        {"M1", "Müşteri Çeki Girişi"}, {"K1", "Firma Çeki Çıkışı"},
    {"P1", "Pos Tahsilatı"},       {"T1", "Kredi Kartı ile Ödeme"}, {"Z1", "Müşteri Senet Girişi"},
};

QString tipAdiIfadesi()
{
    QString r = s("CASE ch.TIP");
    for (const auto& t : kTipAdlari)
        r += s(" WHEN '%1' THEN '%2'").arg(QLatin1String(t[0]), s(t[1]));
    return r + s(" ELSE '' END");
}

// CHKOD/CHUNVAN from whichever card the leg names: account, income/expense card or portfolio.
QString kartIfadesi(const char* hesap, const char* gelirGider, const char* portfoy)
{
    return s("CASE WHEN ch.CHID>0 THEN c.%1 WHEN ch.GELIRGIDERID>0 THEN g.%2 WHEN ch.PORTFOYID>0 THEN p.%3 END")
        .arg(QLatin1String(hesap), QLatin1String(gelirGider), QLatin1String(portfoy));
}

// Transactions 10, 10, 14 and 20 have 0, 0, 1 and 2 distinct ones before them, giving MOD 0, 0, 1,
// 0. The inner count filters by the same account kinds as the outer WHERE; otherwise a transaction
// that is not listed would shift the stripes.
QString sorgu()
{
    const QString ticari = s(kTicariHesaplar);
    return s("SELECT (SELECT COUNT(DISTINCT x.ISLEMID) FROM carihareket x, chtanim xc WHERE x.FATURAID=ch.FATURAID "
             "AND xc.ID=x.CHID AND xc.CHMUSTERITIP IN ") +
           ticari +
           s(" AND x.ISLEMID<ch.ISLEMID) % 2 AS MOD,ch.ID,ch.TIP,ch.CHID,ch.GELIRGIDERID,ch.PORTFOYID,ch.TARIH,"
             "ch.ACIKLAMA,ch.ISLEMTIPI,ch.ISLEMTIPIA,ch.EVRAKNO,ch.ODENDIMI,ch.ODENDIMIA,ch.VADETARIH,ch.BORC,ch.ALACAK,"
             "ch.ISLEMID,") +
           kartIfadesi("CHKOD", "KARTKODU", "PORTFOYKOD") + s(" AS CHKOD,") +
           kartIfadesi("CHUNVAN", "KARTISMI", "PORTFOYISIM") + s(" AS CHUNVAN,") + tipAdiIfadesi() +
           s(" AS TIPA FROM carihareket ch LEFT JOIN chtanim c ON c.ID=ch.CHID "
             "LEFT JOIN gelirgidertanim g ON g.ID=ch.GELIRGIDERID LEFT JOIN portfoytanim p ON p.ID=ch.PORTFOYID "
             "WHERE (ch.FATURAID=?) AND c.CHMUSTERITIP IN ") +
           ticari + s(" ORDER BY ch.TARIH,ch.ID");
}

} // namespace

LinkedMovements::LinkedMovements(db::Connection& baglanti) : c_(baglanti) {}

bool LinkedMovements::ac(qint64 faturaId, bool borcTarafi)
{
    faturaId_ = faturaId;
    borcTarafi_ = borcTarafi;
    hata_.clear();
    if (c_.query(sorgu(), cq_, {faturaId})) {
        cq_.convertToDateTime({s("TARIH"), s("VADETARIH")}, true);
        return true;
    }
    hata_ = c_.lastError();
    // Drops the rows of the previous document, so that its payments are not summed for this one.
    cq_ = db::Dataset();
    return false;
}

void LinkedMovements::kapat()
{
    cq_ = db::Dataset();
    faturaId_ = 0;
}

// Payments stand on the side opposite the document's own: a debit-side document adds up ALACAK,
// any other BORC. With no query open the column is missing and the sum is 0.
double LinkedMovements::odenen() const
{
    const int alan = cq_.fieldIndex(borcTarafi_ ? s("ALACAK") : s("BORC"));
    if (alan < 0)
        return 0;
    double toplam = 0;
    for (int r = 0; r < cq_.recordCount(); ++r)
        toplam += db::Dataset::toNumber(cq_.valueAt(r, alan));
    return toplam;
}

// Negative when more was paid than due: 100 against 130 gives -30.
double LinkedMovements::acikTutar(double odenecek) const { return yuvarla(odenecek - odenen(), -2); }

// A missing ID counts as nothing to do and returns true. The update goes by ISLEMID, so every leg
// of the transaction moves to the document together, replacing any link it had.
bool LinkedMovements::bagla(qint64 faturaId, qint64 islemId)
{
    if (faturaId <= 0 || islemId <= 0)
        return true;
    if (c_.exec(s("UPDATE carihareket SET FATURAID=? WHERE ISLEMID=?"), {faturaId, islemId}))
        return true;
    hata_ = c_.lastError();
    return false;
}

QString LinkedMovements::tipAdi(const QString& tip)
{
    for (const auto& t : kTipAdlari)
        if (tip == QLatin1String(t[0]))
            return s(t[1]);
    return {};
}

} // namespace invoices

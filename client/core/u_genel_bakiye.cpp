// Balances of u_genel over the firm connection of the client context. The overdue amount lays
// the balance on the sales documents in the client, newest first, instead of a correlated sum
// per document; every value reaches SQL bound.
#include "u_genel_bakiye.h"

#include "bind_dbu.h"
#include "client_context.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>

// Works out what an account or a promissory note still has open from the rows of carihareket and
// puts account balances into labels or line edits. Balances are signed, debit minus credit, so
// above zero means Borç; the sign is dropped only when the text is made. The two note routines
// share one subtraction and differ in the movement kinds that count as payment. Showing an account
// also leaves its rounded, signed balance in this global, which the next account shown overwrites.
double cari_sonbakiye = 0;

namespace {

db::Connection& firma() { return core::ClientContext::current()->data.FirmaConnection; }

// A null pointer or another kind of widget fails both casts and is skipped, so callers need not
// test their fields.
void yaz(QWidget* alan, const QString& metin)
{
    if (auto* label = qobject_cast<QLabel*>(alan))
        label->setText(metin);
    else if (auto* edit = qobject_cast<QLineEdit*>(alan)) {
        edit->setText(metin);
        if (edit->isReadOnly())
            edit->setCursorPosition(0); // a long title shows its beginning, not its end
    }
}

// The group of a kind's first letter: cash, invoices, cheques, notes, POS/card, bank, account.
int bakiyeGrubu(QChar harf)
{
    // The position here is the index into BakiyeEtiketleri, so both orders must stay the same. 'K'
    // is found in "MK" and gives 2, just as 'M' does.
    static const QString gruplar[7] = {QStringLiteral("N"), QStringLiteral("F"), QStringLiteral("MK"),
                                       QStringLiteral("ZQ"), QStringLiteral("PT"), QStringLiteral("B"),
                                       QStringLiteral("C")};
    for (int g = 0; g < 7; ++g) {
        if (gruplar[g].contains(harf))
            return g;
    }
    return -1;
}

void bakiyeYaz(QLabel* tutar, QLabel* taraf, double bakiye)
{
    // The side caption carries the sign: -250.5 becomes "250,50" with "Alacak".
    if (tutar)
        tutar->setText(bakiye_metni(bakiye > 0 ? bakiye : -bakiye));
    if (taraf)
        taraf->setText(bakiye > 0 ? QStringLiteral("Borç") : QStringLiteral("Alacak"));
}

// tipKosulu is joined into the statement as text, so it must be a fixed condition on the alias c.
// With a face amount of 1000, 300 paid by another transaction and 200 by islemid itself, 700
// remains.
double senetKalan(db::Connection& baglanti, qint64 senetid, qint64 islemid, const QString& tipKosulu)
{
    core::Query q(baglanti);
    q.setSql(QStringLiteral("SELECT TUTAR from senettanim where ID=?"), {senetid});
    q.open();
    const double tutar = q.isEmpty() ? 0 : q.number(QStringLiteral("TUTAR"));
    q.setSql(QStringLiteral("SELECT COALESCE(sum(c.ALACAK),0) as ODENEN from carihareket c where ") + tipKosulu
                 + QStringLiteral(" and c.SENETID=? and (c.ISLEMID<>?) and (c.SIRA=1)"),
             {senetid, islemid});
    q.open();
    return yuvarla(tutar - q.number(QStringLiteral("ODENEN")), -2);
}

// A column name cannot be bound, so kolon goes into the SQL text and must be a constant; the id is
// bound.
bool ikidenFazlaHareket(const char* kolon, qint64 id)
{
    core::Query q(firma());
    q.setSql(QStringLiteral("SELECT COUNT(*) as ADET from carihareket where %1=?").arg(QLatin1String(kolon)), {id});
    q.open();
    return q.integer(QStringLiteral("ADET")) > 2;
}

} // namespace

QString bakiye_metni(double tutar)
{
    return QLocale(QLocale::Turkish, QLocale::Turkey).toString(tutar, 'f', 2);
}

double ver_vadesigecmisbakiye(qint64 chid, int gun, double bakiye)
{
    if (gun == 0)
        return 0;
    // Midnight at the start of the day `gun` days ago: with gun 30, a document dated exactly 30
    // days back is not yet overdue.
    const QDateTime sinir(QDate::currentDate().addDays(-gun), QTime(0, 0));
    core::Query q(firma());
    // Newest first; a document without a date counts as the oldest and is never overdue.
    q.setSql(QStringLiteral("SELECT ID,TARIH,BORC from carihareket where CHID=? and ((TIP='F2') or (TIP='FB'))"
                            " order by CASE WHEN TARIH IS NULL THEN 1 ELSE 0 END,TARIH desc,ID desc"),
             {chid});
    q.open();
    double yeniler = 0, gecmis = 0;
    // yeniler is the sum of the documents already passed. The walk ends once they exceed the
    // balance, and a negative balance never enters the loop.
    for (; !q.eof() && yeniler <= bakiye; q.next()) {
        const double borc = q.number(QStringLiteral("BORC"));
        // Balance 500, newest document 300, older one 400: the first takes 300, the second only
        // the remaining 200. If just the second is past the limit, the result is 200.
        const double acik = qMin(borc, bakiye - yeniler);
        if (!q.isNull(QStringLiteral("TARIH")) && q.dateTime(QStringLiteral("TARIH")) < sinir)
            gecmis += acik;
        yeniler += borc;
    }
    return gecmis;
}

void bakiye_gruplugoster(qint64 chid, const BakiyeEtiketleri& tutarlar, const BakiyeEtiketleri& taraflar)
{
    // Every caption is reset first, because groups without a row are not written below and would
    // keep the previous account's figures.
    for (int i = 0; i < 8; ++i) {
        if (tutarlar[i])
            tutarlar[i]->setText(bakiye_metni(0));
        if (taraflar[i])
            taraflar[i]->setText(QStringLiteral("..."));
    }
    core::Query q(firma());
    q.setSql(QStringLiteral("SELECT SUBSTR(TIP,1,1) as TIP1,SUM(COALESCE(BORC,0)-COALESCE(ALACAK,0)) as BAKIYE"
                            " from carihareket where CHID=? GROUP BY SUBSTR(TIP,1,1)"),
             {chid});
    q.open();
    // The two letters of a group (M and K, Z and Q, P and T) add up to one balance.
    std::array<double, 7> gruplar{};
    std::array<bool, 7> var{};
    double toplam = 0;
    for (; !q.eof(); q.next()) {
        const double bakiye = q.number(QStringLiteral("BAKIYE"));
        // Added before the group is looked up, so kinds outside the seven groups still count in
        // the total.
        toplam += bakiye;
        const QString harf = q.text(QStringLiteral("TIP1"));
        const int g = harf.isEmpty() ? -1 : bakiyeGrubu(harf.at(0));
        if (g >= 0) {
            gruplar[g] += bakiye;
            var[g] = true;
        }
    }
    for (int g = 0; g < 7; ++g) {
        if (var[g])
            bakiyeYaz(tutarlar[g], taraflar[g], yuvarla(gruplar[g], -2));
    }
    bakiyeYaz(tutarlar[7], taraflar[7], yuvarla(toplam, -2));
}

void cari_bilgigoster(qint64 chid, QWidget* kodalan, QWidget* unvanalan, QWidget* bakiyealan)
{
    core::ClientContext& c = *core::ClientContext::current();
    c.data2.chtanimAc(chid);
    yaz(kodalan, c.data2.chtanim.text(QStringLiteral("CHKOD")));
    yaz(unvanalan, c.data2.chtanim.text(QStringLiteral("CHUNVAN")));
    const double b = yuvarla(c.data.tipliBakiyeVer(chid), -2);
    // Keeps the sign that the field shows as " B." or " A.".
    cari_sonbakiye = b;
    if (b > 0)
        yaz(bakiyealan, bakiye_metni(b) + QStringLiteral(" B."));
    else if (b < 0)
        yaz(bakiyealan, bakiye_metni(-b) + QStringLiteral(" A."));
    else
        yaz(bakiyealan, bakiye_metni(0));
}

double senet_musterikalan(db::Connection& baglanti, qint64 senetid, qint64 islemid)
{
    return senetKalan(baglanti, senetid, islemid, QStringLiteral("((c.TIP='NA') or (c.TIP='P5'))"));
}

double senet_firmakalan(db::Connection& baglanti, qint64 senetid, qint64 islemid)
{
    return senetKalan(baglanti, senetid, islemid, QStringLiteral("(c.TIP='N9')"));
}

double senet_musterikalan(qint64 senetid, qint64 islemid) { return senet_musterikalan(firma(), senetid, islemid); }
double senet_firmakalan(qint64 senetid, qint64 islemid) { return senet_firmakalan(firma(), senetid, islemid); }

bool cek_hareketgormusmu(qint64 cekid) { return ikidenFazlaHareket("CEKID", cekid); }
bool senet_hareketgormusmu(qint64 senetid) { return ikidenFazlaHareket("SENETID", senetid); }

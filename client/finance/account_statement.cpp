// The account statement computed in one walk over the movements of the range.
#include "finance/account_statement.h"

#include "bind_dbu.h"
#include "data.h"
#include "db_error.h"
#include "field_binding.h"

#include <QDateTime>
#include <cmath>

namespace finance {

namespace {

// Builds a ledger statement for one card over the days baslangic to bitis. hesapAc reads the card
// and settles anaHesap_; ekstreHesapla then uses that flag both to select the movements and to
// fetch the opening balance, so hesapAc has to run first. The walk over the rows writes a running
// balance and its side into satirlar and leaves the totals in members, which the short text
// methods merely format. On failure both steps return false with the reason in hata_.
const QString kSutunlar = QStringLiteral(
    "SELECT ch.ID,ch.ISLEMTIPI,ch.CHID,ch.TARIH,ch.ACIKLAMA,ch.ISLEMTIPIA,ch.EVRAKNO,ch.ODENDIMIA,ch.VADETARIH,"
    "ch.BORC,ch.ALACAK,chtanim.CHKOD,chtanim.CHUNVAN from carihareket ch,chtanim where (chtanim.ID=ch.CHID)");

// Midnight at the start of the day, so that a day can bound TARIH values that also carry a time.
QVariant gunBasi(const QDate& d) { return QDateTime(d, QTime(0, 0)); }

} // namespace

// Rounding comes first, so a trace such as 0.001 counts as zero and gives an empty side instead of
// "Borç".
QString AccountStatement::taraf(double bakiye)
{
    const double b = yuvarla(bakiye, -2);
    if (b > 0)
        return QStringLiteral("Borç");
    if (b < 0)
        return QStringLiteral("Alacak");
    return {};
}

bool AccountStatement::hesapAc()
{
    db::Dataset kart;
    if (!data_.FirmaConnection.query(QStringLiteral("SELECT ID,ANACHID,CHKOD,CHUNVAN FROM chtanim WHERE ID=?"), kart,
                                     {hesapId})) {
        hata_ = data_.FirmaConnection.lastError();
        return false;
    }
    if (kart.isEmpty()) {
        hata_ = QStringLiteral("Cari kart bulunamadı");
        return false;
    }
    const qint64 ana = kart.integer(QStringLiteral("ANACHID"));
    // A card whose ANACHID is 0 or its own ID heads a group; with any other value it is a sub-card
    // and its statement covers itself alone.
    anaHesap_ = ana == 0 || ana == hesapId;
    kod_ = kart.text(QStringLiteral("CHKOD"));
    unvan_ = kart.text(QStringLiteral("CHUNVAN"));
    hata_.clear();
    return true;
}

bool AccountStatement::ekstreHesapla()
{
    // Cleared before the query so that a failed run does not leave the figures of the previous
    // statement behind.
    devir = toplamBorc = toplamAlacak = sonBakiye = 0;
    satirlar = db::Dataset();
    // The group of a main account: itself and the cards under it (one whose ANACHID is 0 too).
    const QString kapsam = anaHesap_ ? QStringLiteral(" and ((chtanim.ANACHID=?) or (chtanim.ID=?))")
                                     : QStringLiteral(" and (chtanim.ID=?)");
    // The values follow the order of the question marks: hesapId twice for a main account, once
    // otherwise, then the two dates.
    QVariantList degerler{hesapId};
    if (anaHesap_)
        degerler << hesapId;
    // The upper bound is exclusive: with bitis on 31 January the query asks for TARIH below 1
    // February 00:00, so movements at any hour of the last day are included.
    degerler << gunBasi(baslangic) << gunBasi(bitis.addDays(1));
    // ID breaks ties between equal dates, which keeps the running balance of the rows the same
    // from one run to the next.
    const QString sql = kSutunlar + kapsam
        + QStringLiteral(" and (ch.TARIH>=?) and (ch.TARIH<?) ORDER BY ch.TARIH ASC, ch.ID ASC");
    if (!data_.FirmaConnection.query(sql, satirlar, degerler)) {
        hata_ = data_.FirmaConnection.lastError();
        satirlar = db::Dataset();
        return false;
    }
    // Dates as dates, so the grid shows them in the short form on both engines.
    satirlar.convertToDateTime({QStringLiteral("TARIH"), QStringLiteral("VADETARIH")}, true);
    try {
        // The balance at the day before the range, taken with the same group flag as the rows;
        // otherwise the walk would start from a different set of cards.
        devir = data_.bakiyeVer(hesapId, baslangic.addDays(-1), anaHesap_);
    } catch (const core::DbError& e) { // the carried-over balance unread: no statement, the reason told
        hata_ = e.message();
        satirlar = db::Dataset();
        return false;
    }
    double b = devir;
    // BAKIYE and BA are not in the SELECT, so they have to be added before the loop writes to
    // them.
    satirlar.addField(QStringLiteral("BAKIYE"));
    satirlar.addField(QStringLiteral("BA"));
    for (satirlar.first(); !satirlar.eof(); satirlar.next()) {
        const double borc = satirlar.number(QStringLiteral("BORC"));
        const double alacak = satirlar.number(QStringLiteral("ALACAK"));
        // A balance of 100 with BORC 50 and ALACAK 200 gives -50, stored as 50 with the side
        // "Alacak". Rounding at each row stops binary fractions from piling up.
        b = yuvarla(b + borc - alacak, -2);
        toplamBorc += borc;
        toplamAlacak += alacak;
        satirlar.setValue(QStringLiteral("BAKIYE"), std::fabs(b));
        satirlar.setValue(QStringLiteral("BA"), taraf(b));
    }
    // The walk ends past the last row; this puts the cursor back for whoever reads satirlar next.
    satirlar.first();
    toplamBorc = yuvarla(toplamBorc, -2);
    toplamAlacak = yuvarla(toplamAlacak, -2);
    sonBakiye = b;
    hata_.clear();
    return true;
}

QString AccountStatement::t1() const { return core::FieldBindings::tutarMetni(toplamBorc); }
QString AccountStatement::t2() const { return core::FieldBindings::tutarMetni(toplamAlacak); }
QString AccountStatement::t3() const { return core::FieldBindings::tutarMetni(std::fabs(sonBakiye)); }
QString AccountStatement::t4() const { return taraf(sonBakiye); }

// The date of row `satir` in the short date form; "Giriş Yok" without rows.
static QString satirTarihi(const db::Dataset& d, int satir)
{
    // Checked before any indexing, because sonTarih passes row -1 when there are no rows.
    if (d.recordCount() == 0)
        return QStringLiteral("Giriş Yok");
    return db::Dataset::toDateTime(d.valueAt(satir, d.fieldIndex(QStringLiteral("TARIH")))).date().toString(
        QStringLiteral("dd.MM.yyyy"));
}

QString AccountStatement::ilkTarih() const { return satirTarihi(satirlar, 0); }
// The rows are sorted by TARIH, so the last one holds the latest date.
QString AccountStatement::sonTarih() const { return satirTarihi(satirlar, satirlar.recordCount() - 1); }
QString AccountStatement::adet() const { return QString::number(satirlar.recordCount()); }

} // namespace finance

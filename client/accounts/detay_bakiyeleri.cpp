// Three sums over the firm connection; the card or, with sub-accounts, every account whose
// ANACHID is the card, written as a number into the statement.
#include "accounts/detay_bakiyeleri.h"

#include "db_error.h"
#include "u_genel_bakiye.h"

#include "db/connection.h"
#include "db/dialect.h"

#include <cmath>

namespace accounts {
namespace {

db::Dataset oku(db::Connection& c, const QString& sql)
{
    db::Dataset q;
    if (!c.query(sql, q))
        throw core::DbError(c.lastError(), {sql});
    return q;
}

// Count and sum of one kind of paper: unpaid, or endorsed (M3) and not yet due. `tutar` is the
// amount's expression over the alias e.
void acikEvrak(db::Connection& c, const QString& tablo, const QString& tutar, const QString& kart, qint64& sayi,
               double& toplam)
{
    const QString sql = QStringLiteral("SELECT COUNT(e.ID) as SAYI, SUM(COALESCE(%1,0)) as TOPLAM from %2 e where ")
                            .arg(tutar, tablo) +
                        kart + QStringLiteral(" and ((e.ODENDIMI=0) or ((e.VADETARIH>=") + c.dialect().now() +
                        QStringLiteral(") and (e.DURUM='M3')))");
    const db::Dataset q = oku(c, sql);
    sayi = q.integer(QStringLiteral("SAYI"));
    toplam = q.number(QStringLiteral("TOPLAM"));
}

} // namespace

DetayBakiyeleri detayBakiyeleriOku(db::Connection& c, int tur, qint64 kartId, bool altHesaplar)
{
    const QString id = QString::number(kartId);
    const bool grup = tur == 1 && altHesaplar;
    const QString kart = grup ? QStringLiteral(" in (SELECT ID from chtanim where ANACHID=") + id + u')'
                              : QStringLiteral("=") + id;
    DetayBakiyeleri b;
    b.bakiye = oku(c, QStringLiteral("SELECT SUM(COALESCE(c.BORC,0)-COALESCE(c.ALACAK,0)) as BAKIYE from carihareket c "
                                     "where c.CHID") + kart)
                   .number(QStringLiteral("BAKIYE"));
    if (tur != 1)
        return b;
    acikEvrak(c, QStringLiteral("cektanim"), QStringLiteral("e.TUTAR"), QStringLiteral("e.CHID") + kart, b.cekSayisi,
              b.cekTutari);
    // A note's unpaid part; a company note never paid in part keeps no KALAN and owes its whole amount.
    acikEvrak(c, QStringLiteral("senettanim"), QStringLiteral("COALESCE(e.KALAN,e.TUTAR)"), QStringLiteral("e.CHID") + kart,
              b.senetSayisi, b.senetTutari);
    return b;
}

QString bakiyeYazisi(double bakiye)
{
    // Below half a cent the balance is 0, however the sum of decimals came out.
    if (std::abs(bakiye) < 0.005)
        return bakiye_metni(0);
    return bakiye_metni(std::abs(bakiye)) + (bakiye > 0 ? QStringLiteral(" (Borç)") : QStringLiteral(" (Alacak)"));
}

} // namespace accounts

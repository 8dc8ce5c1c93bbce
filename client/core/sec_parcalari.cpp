// Shared SQL pieces of the picker operations. The centre comes from the login values of the
// client's context (VELT_LGN in the program); kinds enter as quoted literals.
#include "sec_parcalari.h"

#include "client_context.h"
#include "sec_tanim.h"

#include "db/dialect.h"

namespace core {
namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// The login's centre, when its rows are to be filtered by one.
int gorunenMerkez()
{
    int sekil = 0, merkez = 0;
    if (ClientContext* ctx = ClientContext::current()) {
        sekil = ctx->login().merkezCalismaSekli();
        merkez = ctx->login().sorumlulukMerkezi();
    } else {
        const LgnLoginValues lgn;
        sekil = lgn.merkezCalismaSekli();
        merkez = lgn.sorumlulukMerkezi();
    }
    return sekil == 1 && merkez > 0 ? merkez : 0;
}

// The firm connection's dialect (SQLite's before a connection is open).
const db::Dialect& firmaLehcesi()
{
    const ClientContext* ctx = ClientContext::current();
    const db::Engine motor = ctx ? ctx->data.FirmaConnection.engine() : db::Engine::Sqlite;
    return db::Dialect::forEngine(motor == db::Engine::None ? db::Engine::Sqlite : motor);
}

} // namespace

QString smKosulu(const QString& alias)
{
    const int merkez = gorunenMerkez();
    if (merkez <= 0)
        return {};
    const QString sm = alias.isEmpty() ? QStringLiteral("SM") : alias + QStringLiteral(".SM");
    return QStringLiteral("and ((COALESCE(%1,0)=0) or (COALESCE(%1,0)=%2))").arg(sm).arg(merkez);
}

void smKosuluEkle(SecTanim& tanim, const QString& alias)
{
    const QString satir = smKosulu(alias);
    if (!satir.isEmpty())
        tanim.sql(satir);
}

QStringList cariTipleri(int grup)
{
    const QString alici = s("Alıcı"), satici = s("Satıcı"), ikisi = s("Alıcı+Satıcı");
    switch (grup) {
    case 0:
    case 3:
        return {ikisi, alici, satici, QStringLiteral("Genel Cari")};
    case 1:
        return {ikisi, alici};
    case 2:
        return {ikisi, satici};
    case 4:
        return {s("Banka Hesabı"), s("Pos Komisyon Hesabı"), s("Kredi Kartı Faiz Hesabı")};
    case 5:
        return {s("Kredi Kartı")};
    case 6:
        return {s("Pos Hesabı")};
    default:
        return {};
    }
}

QString cariTipKosulu(int grup)
{
    const QStringList tipler = cariTipleri(grup);
    if (tipler.isEmpty())
        return {};
    QStringList literaller;
    for (const QString& tip : tipler)
        literaller << db::quote(tip);
    return QStringLiteral("and ((ch.CHMUSTERITIP=") + literaller.join(QStringLiteral(") or (ch.CHMUSTERITIP="))
           + QStringLiteral("))");
}

bool cariGrupAktif(int grup) { return grup > 0; }

void cariGrupKosuluEkle(SecTanim& tanim, int grup, bool aktifKurali)
{
    if (const QString tip = cariTipKosulu(grup); !tip.isEmpty())
        tanim.sql(tip);
    if (aktifKurali && cariGrupAktif(grup))
        tanim.sql(kAktifCari);
}

QString sqlBirlestir(const QStringList& parcalar) { return firmaLehcesi().concat(parcalar); }

QString sqlTarihMetni(const QString& ifade) { return firmaLehcesi().dateText(ifade); }

QString kurusBakiye(const QString& fark) { return QStringLiteral("ROUND(") + fark + QStringLiteral(",2)"); }

QStringList bakiyeSql()
{
    const QString fark = QStringLiteral("WHEN ") + kurusBakiye(QStringLiteral("sum(c.BORC)-sum(c.ALACAK)")) + u' ';
    // SQLite reads the last movement's date from the end of the card's date index, once a card:
    // its maximum over the joined movements compares every movement's date text. PostgreSQL's
    // grouping takes the maximum as it goes, where the look-up per card would cost it more.
    const QString sonTarih = firmaLehcesi().engine() == db::Engine::Sqlite
                                 ? QStringLiteral("(SELECT MAX(c2.TARIH) FROM carihareket c2 WHERE c2.CHID=ch.ID)")
                                 : QStringLiteral("MAX(c.TARIH)");
    return {sonTarih + QStringLiteral(" as SONISLEMTARIH,ABS(") + kurusBakiye(QStringLiteral("SUM(c.BORC)-sum(c.ALACAK)")) +
                QStringLiteral(") as BAKIYE,"),
            QStringLiteral("CASE"),
            fark + QStringLiteral("< 0 then ") + db::quote(QStringLiteral("Alacak")),
            fark + QStringLiteral("> 0 then ") + db::quote(s("Borç")),
            fark + QStringLiteral("= 0 then ''"),
            fark + QStringLiteral("IS NULL then ''"),
            QStringLiteral("END as BORCALACAK"),
            QStringLiteral("from chtanim ch LEFT OUTER JOIN carihareket c"),
            QStringLiteral("on (ch.ID=c.CHID)")};
}

QString bakiyeGrupSatiri() { return QStringLiteral("GROUP BY ch.ID,ch.CHKOD,ch.CHUNVAN"); }

QStringList bakiyeKolonlari()
{
    // The balance is an amount ("31.857,38"); the side and the date get room for "Alacak" and
    // "19.12.2026" at the pickers' font.
    return {QStringLiteral("BAKIYE,80,Bakiye,Normal,Normal,$2"), QStringLiteral("BORCALACAK,50, ,Normal,Normal"),
            s("SONISLEMTARIH,70,Son İşl.T. ,Normal,Normal")};
}

} // namespace core

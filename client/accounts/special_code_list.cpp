// The special-code values' statements; the kind table names the record columns.
#include "accounts/special_code_list.h"

#include "accounts/special_codes.h"

#include "db_error.h"
#include "field_binding.h"

#include "db/connection.h"
#include "db/dialect.h"

#include <algorithm>

namespace accounts {
namespace {

// An empty text is stored as '' rather than NULL, so a later rename finds the value by it.
QString dolu(const QString& t) { return t.isNull() ? QStringLiteral("") : t; }

// The record and terminal columns a rename of the kind rewrites.
QList<OzelKodKayitAlani> yazilanAlanlar(const OzelKodTuru& t)
{
    QList<OzelKodKayitAlani> alanlar = t.kayitAlanlari;
    if (!t.terminalKolonu.isEmpty())
        alanlar.append({QStringLiteral("terminal"), t.terminalKolonu, {}});
    return alanlar;
}

} // namespace

// The condition of a record column carrying the value bound after it. Case is ignored by the
// Turkish rules, as the firm database compared these texts: a code typed "çay ocağı" on a card
// is the value "ÇAY OCAĞI" and moves with it; "i" and "I" stay different letters.
QString SpecialCodes::tasiyan(const QString& kolon) const
{
    return baglanti_.dialect().equalsIgnoreCaseTr(kolon, QStringLiteral("?"));
}

db::Dataset SpecialCodes::liste(int tur) const
{
    db::Dataset d;
    if (!baglanti_.query(QStringLiteral("SELECT ok.OZELKODNO,ok.KISAISIM,ok.ACIKLAMA from stokozelkod ok "
                                        "where OZELKODNO=? ORDER BY KISAISIM"),
                         d, {tur}))
        throw core::DbError(baglanti_.lastError(), {});
    return d;
}

bool SpecialCodes::ekle(int tur, const QString& kisaIsim, const QString& aciklama)
{
    if (kisaIsim.isEmpty())
        return false;
    calistir(QStringLiteral("INSERT INTO stokozelkod (OZELKODNO,KISAISIM,ACIKLAMA) VALUES (?,?,?)"),
             {tur, kisaIsim, dolu(aciklama)});
    return true;
}

QList<qint64> SpecialCodes::say(int tur, const QString& aciklama) const
{
    QList<qint64> sayilar;
    const OzelKodTuru* t = ozelKodTuru(tur);
    if (!t)
        return sayilar;
    for (const OzelKodKayitAlani& a : t->kayitAlanlari) {
        db::Dataset d;
        if (!baglanti_.query(QStringLiteral("SELECT COUNT(ID) as COUNTID from %1 where %2").arg(a.tablo, tasiyan(a.kolon)), d,
                             {dolu(aciklama)}))
            throw core::DbError(baglanti_.lastError(), {});
        sayilar << d.integer(QStringLiteral("COUNTID"));
    }
    return sayilar;
}

QString SpecialCodes::soru(int tur, const QString& eski, const QString& yeni, const QList<qint64>& sayilar)
{
    const OzelKodTuru* t = ozelKodTuru(tur);
    if (!t || std::none_of(sayilar.begin(), sayilar.end(), [](qint64 n) { return n > 0; }))
        return {};
    QString orta;
    for (int i = 0; i < sayilar.size() && i < t->kayitAlanlari.size(); ++i)
        orta += QString::number(sayilar[i]) + t->kayitAlanlari[i].sayimMetni;
    return QStringLiteral("Bu işlemle ") + eski + QStringLiteral(" grubundaki ") + orta + yeni +
           QStringLiteral(" grubuna taşınacak. Onaylıyor musunuz?");
}

bool SpecialCodes::sigar(const OzelKodTuru& t, const OzelKodKayitAlani& a, const QString& eski, const QString& yeni,
                         QString& hata) const
{
    hata.clear();
    const int genislik = core::kolonGenisligi(a.tablo, a.kolon);
    if (genislik <= 0 || yeni.size() <= genislik)
        return true;
    const QVariant n =
        baglanti_.scalar(QStringLiteral("SELECT COUNT(*) from %1 where %2").arg(a.tablo, tasiyan(a.kolon)), {dolu(eski)}, -1);
    if (n.toLongLong() < 0)
        throw core::DbError(baglanti_.lastError(), {});
    if (n.toLongLong() > 0)
        hata = core::uzunlukMetni(t.ad, genislik, yeni.size());
    return false;
}

QString SpecialCodes::sigmayanKayit(int tur, const QString& eski, const QString& yeni) const
{
    const OzelKodTuru* t = ozelKodTuru(tur);
    QString hata;
    for (const OzelKodKayitAlani& a : t ? yazilanAlanlar(*t) : QList<OzelKodKayitAlani>{})
        if (!sigar(*t, a, eski, yeni, hata) && !hata.isEmpty())
            return hata;
    return {};
}

bool SpecialCodes::yenidenAdlandir(int tur, const QString& eskiKisa, const QString& eskiAciklama,
                                   const QString& yeniKisa, const QString& yeniAciklama, bool kayitlari)
{
    if (yeniKisa.isEmpty())
        return false;
    db::Transaction islem(baglanti_);
    if (!islem.started())
        throw core::DbError(baglanti_.lastError(), {});
    calistir(QStringLiteral("UPDATE stokozelkod SET KISAISIM=?,ACIKLAMA=? where OZELKODNO=? and KISAISIM=? and COALESCE(ACIKLAMA,'')=?"),
             {yeniKisa, dolu(yeniAciklama), tur, eskiKisa, dolu(eskiAciklama)});
    const OzelKodTuru* t = ozelKodTuru(tur);
    for (const OzelKodKayitAlani& a : kayitlari && t ? yazilanAlanlar(*t) : QList<OzelKodKayitAlani>{}) {
        // A column narrower than the new text is skipped when no row carries the old one (an
        // UPDATE would be refused by PostgreSQL all the same), and stops the rename otherwise.
        QString hata;
        if (!sigar(*t, a, eskiAciklama, yeniAciklama, hata)) {
            if (!hata.isEmpty())
                throw core::DbError(hata, {});
            continue;
        }
        calistir(QStringLiteral("UPDATE %1 SET %2=? where %3").arg(a.tablo, a.kolon, tasiyan(a.kolon)),
                 {dolu(yeniAciklama), dolu(eskiAciklama)});
    }
    if (!islem.commit())
        throw core::DbError(baglanti_.lastError(), {});
    return true;
}

void SpecialCodes::sil(int tur, const QString& kisaIsim)
{
    calistir(QStringLiteral("DELETE from stokozelkod where (OZELKODNO=?) and (KISAISIM=?)"), {tur, kisaIsim});
}

void SpecialCodes::calistir(const QString& sql, const QVariantList& parametreler)
{
    if (!baglanti_.exec(sql, parametreler))
        throw core::DbError(baglanti_.lastError(), {sql});
}

} // namespace accounts

// The special-code values' statements; the kind table names the record columns.
#include "accounts/special_code_list.h"

#include "accounts/special_codes.h"

#include "db_error.h"

#include "db/connection.h"

#include <algorithm>

namespace accounts {
namespace {

// An empty text is stored as '' rather than NULL, so a later rename finds the value by it.
QString dolu(const QString& t) { return t.isNull() ? QStringLiteral("") : t; }

} // namespace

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
        if (!baglanti_.query(QStringLiteral("SELECT COUNT(ID) as COUNTID from %1 where %2=?").arg(a.tablo, a.kolon), d,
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
    if (kayitlari && t) {
        const auto tasi = [&](const QString& tablo, const QString& kolon) {
            calistir(QStringLiteral("UPDATE %1 SET %2=? where %2=?").arg(tablo, kolon), {dolu(yeniAciklama), dolu(eskiAciklama)});
        };
        for (const OzelKodKayitAlani& a : t->kayitAlanlari)
            tasi(a.tablo, a.kolon);
        if (!t->terminalKolonu.isEmpty())
            tasi(QStringLiteral("terminal"), t->terminalKolonu);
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

// The local tables are read whole when opened; the rules walk their rows by index.
#include "yerel_giris.h"

#include "db_error.h"
#include "loginfrm.h"
#include "query.h"

#include "db/connection.h"

#include <utility>

namespace core {
namespace {

// A column the table lacks reads as an empty string, so callers need no check of their own for it.
// The row is not checked and must exist.
QString metin(const db::Dataset& d, int satir, const char* alan)
{
    const int k = d.fieldIndex(QLatin1String(alan));
    return k < 0 ? QString() : d.valueAt(satir, k).toString();
}

} // namespace

bool YerelParametreler::oku(const QString& klasor, YerelParametreler& sonuc, QString* hata)
{
    // Cleared before anything can fail, so a missing table, an empty one or a failed open leaves
    // no folders from an earlier read.
    sonuc = {};
    LocalTable tablo(QStringLiteral("parametre"));
    if (!tablo.exists(klasor))
        return true;
    if (!tablo.open(klasor, hata))
        return false;
    const db::Dataset& d = *tablo.rows();
    // The values are given by position and must follow the order in which the struct declares its
    // fields.
    if (d.recordCount() > 0)
        sonuc = {metin(d, 0, "FON"), metin(d, 0, "KLASOR"), metin(d, 0, "DATAKLASOR"), metin(d, 0, "ORTAKDATAKLASOR")};
    return true;
}

void YerelParametreler::klasorleriUygula(Tloginfrm& login) const
{
    // An empty value leaves the login's folder as it is. Backslashes are turned in a copy, so the
    // table's own text stays: "D:\Veri\Ortak" is applied as "D:/Veri/Ortak".
    for (const auto& [deger, klasor] : {std::pair{&KLASOR, &login.programVeriKlasoru},
                                        std::pair{&DATAKLASOR, &login.calismaVeriKlasoru},
                                        std::pair{&ORTAKDATAKLASOR, &login.ortakVeriKlasoru}})
        if (!deger->isEmpty())
            *klasor = QString(*deger).replace(u'\\', u'/');
}

// The login is held by reference and must outlive this object. The order set in the SQL here is
// the order calismaYillari() returns, since that walks the rows as they come.
YerelGiris::YerelGiris(const Tloginfrm& login, YerelGirisAyarlari ayarlar) : login_(login), ayarlar_(std::move(ayarlar))
{
    calismayili_.setSql(QStringLiteral("SELECT * from calismayili ORDER BY CALISMAYILI"));
}

bool YerelGiris::yukle(QString* hata)
{
    // Emptied first and filled only after the tables are open and the password hash is accepted,
    // so a failed reload leaves no firms to choose from.
    firmalar_.clear();
    try {
        login_.tabloAc(firmatanim_, true);
        login_.sorguAc(calismayili_, true);
        login_.tabloAc(kullanici_, true);
    } catch (const DbError& e) {
        *hata = e.message();
        return false;
    }
    // Has to follow the opening of the user table, because the check runs its queries on that
    // table's connection.
    if (!tabloParolasiUyar(hata))
        return false;
    const db::Dataset& f = *firmatanim_.rows();
    const int id = f.fieldIndex(QStringLiteral("ID"));
    for (int i = 0; i < f.recordCount(); ++i)
        firmalar_.append({id < 0 ? QVariant() : f.valueAt(i, id), metin(f, i, "FIRMAISIM")});
    return true;
}

// The user table carries the hash of its password in its table `parola` (column OZET), as the
// installation's setting does; a file without one is refused, as one with another password.
bool YerelGiris::tabloParolasiUyar(QString* hata) const
{
    db::Connection& c = *kullanici_.connection();
    db::Dataset ozet;
    // Each step runs only when the one before gave a row: the table exists, it has a row, and OZET
    // in the first row is not empty. The same dataset is reused for both queries.
    if (!c.query(QStringLiteral("select name from sqlite_master where type = 'table' and name = 'parola'"), ozet)
        || ozet.isEmpty() || !c.query(QStringLiteral("select OZET from parola"), ozet) || ozet.isEmpty()
        || ozet.valueAt(0, 0).toString().isEmpty()) {
        *hata = QStringLiteral("kullanici tablosu parola ile korunmuyor");
        return false;
    }
    if (ayarlar_.tabloParolasiMi(ozet.valueAt(0, 0).toString()))
        return true;
    *hata = QStringLiteral("kullanici tablosunun parolası geçersiz");
    return false;
}

QList<tcalismayililistesi> YerelGiris::calismaYillari(int firma) const
{
    QList<tcalismayililistesi> yillar;
    if (firma < 0 || firma >= firmalar_.size() || !calismayili_.active())
        return yillar;
    // Both IDs pass through toNumber(), so they are compared as numbers and not as variants.
    const double id = db::Dataset::toNumber(firmalar_[firma].ID);
    const db::Dataset& y = *calismayili_.rows();
    const int firmaId = y.fieldIndex(QStringLiteral("FIRMAID"));
    // Without a FIRMAID column the loop does not start and the list stays empty, as for an index
    // outside the firm list.
    for (int i = 0; firmaId >= 0 && i < y.recordCount(); ++i) {
        if (db::Dataset::toNumber(y.valueAt(i, firmaId)) != id)
            continue;
        // The four CONNSTRING columns are pieces of one text. baglantiMetni() joins them with
        // nothing between, so "ab", "cd" and two empty ones give "abcd", and their order must be
        // kept.
        yillar.append({metin(y, i, "CALISMAYILI"), metin(y, i, "CALISMAYOLU"),
                       {metin(y, i, "CONNSTRING1"), metin(y, i, "CONNSTRING2"), metin(y, i, "CONNSTRING3"),
                        metin(y, i, "CONNSTRING4")}});
    }
    return yillar;
}

// The name must match exactly, capitals included; if a name occurs twice, the first row counts.
int YerelGiris::kullaniciSatiri(const QString& kullanici) const
{
    if (!kullanici_.active())
        return -1;
    const db::Dataset& k = *kullanici_.rows();
    for (int i = 0; i < k.recordCount(); ++i)
        if (metin(k, i, "USER") == kullanici)
            return i;
    return -1;
}

// PASS holds a salted hash. A password still stored as typed (a table of an older install) is
// compared as it is once, and its row then holds the hash instead; should that write fail, the
// login still goes through and the next one tries again.
bool YerelGiris::parolaUyar(int satir, const QString& parola)
{
    if (satir < 0)
        return false;
    db::Dataset& k = *kullanici_.rows();
    // The prefix alone decides how PASS is read: with it the value is checked as a hash, without
    // it as plain text.
    const QString kayitli = metin(k, satir, "PASS");
    if (kayitli.startsWith(QLatin1String("SHA256$")))
        return YerelGirisAyarlari::ozetUyar(kayitli, parola);
    if (kayitli != parola)
        return false;
    const QString ozet = YerelGirisAyarlari::ozetle(parola);
    // The old PASS is part of the condition, so a password changed meanwhile by another program is
    // not overwritten. The row in memory is updated as well, because the next attempt reads PASS
    // from there and not from the file.
    if (kullanici_.connection()->exec(QStringLiteral("update kullanici set PASS = ? where USER = ? and PASS = ?"),
                                      {ozet, metin(k, satir, "USER"), kayitli})) {
        k.moveTo(satir);
        k.setValue(QStringLiteral("PASS"), ozet);
    }
    return true;
}

bool YerelGiris::adminMi(const QString& kullanici, const QString& parola)
{
    return kullanici == QLatin1String("admin") && parolaUyar(kullaniciSatiri(kullanici), parola);
}

// The order decides. The maker's login is tried first and needs no user table. The name "admin" is
// then settled on its own: a right password gives Yenile with level 0, a wrong one the default
// result, Gecersiz, and neither goes on to the user rows. Any other name must have a row whose
// password matches.
YerelGiris::Sonuc YerelGiris::dene(const QString& kullanici, const QString& parola)
{
    if (ayarlar_.yapimciGirisiMi(kullanici, parola))
        return {Tur::Yapimci, 5, yapimciAdi()};
    if (kullanici == QLatin1String("admin"))
        return adminMi(kullanici, parola) ? Sonuc{Tur::Yenile, 0, {}} : Sonuc{};
    const int satir = kullaniciSatiri(kullanici);
    if (!parolaUyar(satir, parola))
        return {};
    // A matched password means the row was found in an open table, so rows() and satir can be used
    // here without another check.
    const db::Dataset& k = *kullanici_.rows();
    return {Tur::Kullanici, int(db::Dataset::toNumber(k.valueAt(satir, k.fieldIndex(QStringLiteral("YETKITIPI"))))),
            metin(k, satir, "ISIM")};
}

} // namespace core

// Picker definitions of the client: the writer of the fixed line order and the run through
// VELT_SCM's wrappers.
#include "sec_tanim.h"

#include "bind_scm.h"
#include "db_error.h"
#include "secfrm.h"

#include <cmath>

namespace core {
namespace {

// Marks a line as content of a Basla/Bitir block. The block marks themselves and the settings go
// out without it.
const QString kBlokOneki = QStringLiteral("\t@");

QStringList onekli(const QStringList& satirlar)
{
    QStringList out;
    out.reserve(satirlar.size());
    for (const QString& s : satirlar)
        out << kBlokOneki + s;
    return out;
}

// The last step of both secimCalistir overloads, which must have made their scm_ayar_sec or
// scm_ayar_sec2 call before. The bound values go over separately because the definition's lines
// hold only the '?' marks. An accepted empty result stays distinct from no choice, which is
// nullopt.
std::optional<QString> sonucAl(const SecTanim& tanim)
{
    scm_ayar_sec_baglananlar(tanim.baglananlar());
    if (!scm_sec(tanim.satirlar()))
        return std::nullopt;
    return scm_ver_sec_sonuc();
}

} // namespace

// Call order is the binding order over all SQL lines together, and nothing here compares the
// number of values with the number of '?'.
SecTanim& SecTanim::bagla(const QVariant& deger)
{
    baglananlar_ << deger;
    return *this;
}

// Appends to whatever ayar() wrote before, so a second call would write the settings twice.
SecTanim& SecTanim::listeAyarlari(const ListeAyarlari& a)
{
    if (!a.baslik.isEmpty())
        ayar(QStringLiteral("BASLIK=") + a.baslik);
    ayar(QStringLiteral("ARAMA=") + a.arama);
    ayar(QStringLiteral("SONUC=ID"));
    ayar(QStringLiteral("ARAMAALAN=") + a.aramaAlan);
    ayar(QStringLiteral("FORMENI=%1").arg(a.formEni));
    ayar(QStringLiteral("GRIDFONT=8"));
    if (!a.cokluSatiri.isEmpty())
        ayar(QStringLiteral("COKLUSECIM=Evet")).ayar(a.cokluSatiri);
    return ayar(QStringLiteral("METINACIKLAMA=") + a.metinAciklama);
}

SecTanim& SecTanim::ayar(const QString& satir)
{
    ayarlar_ << satir;
    return *this;
}

SecTanim& SecTanim::ayar(const QStringList& satirlar)
{
    ayarlar_ << satirlar;
    return *this;
}

SecTanim& SecTanim::sql(const QString& satir)
{
    sql_ << satir;
    return *this;
}

SecTanim& SecTanim::sql(const QStringList& satirlar)
{
    sql_ << satirlar;
    return *this;
}

SecTanim& SecTanim::kolon(const QString& satir)
{
    kolonlar_ << satir;
    return *this;
}

SecTanim& SecTanim::kolon(const QStringList& satirlar)
{
    kolonlar_ << satirlar;
    return *this;
}

// One setting, one SQL line and one column line give 1+3+3+2+1 = 10 lines. The order of the calls
// that filled the three lists does not matter between lists, only within each.
QStringList SecTanim::satirlar() const
{
    QStringList out = ayarlar_;
    out << QStringLiteral("Basla SQLKOD") << onekli(sql_) << QStringLiteral("Bitir SQLKOD");
    out << QStringLiteral("Basla ALANLAR") << onekli(kolonlar_) << QStringLiteral("Bitir ALANLAR");
    out << QStringLiteral("Basla RENKLENDIRME") << QStringLiteral("Bitir RENKLENDIRME");
    out << QStringLiteral("Bitir SECIM");
    return out;
}

std::optional<QString> secimCalistir(const SecTanim& tanim, const QString& ilkMetin, bool otomatik)
{
    scm_ayar_sec(QString(), QString(), ilkMetin, otomatik);
    return sonucAl(tanim);
}

std::optional<QString> secimCalistir(const SecTanim& tanim, const QString& ilkMetin, bool otomatik,
                                     qint64 ilkAnahtar)
{
    // The key goes in before the auto-pick flag here, and a key of 0 is passed as the text "0",
    // not as an empty one.
    scm_ayar_sec2(QString(), QString(), ilkMetin, QString::number(ilkAnahtar), otomatik);
    return sonucAl(tanim);
}

// Only DbError is caught; a scm::SecimHatasi from a definition that cannot be read passes on to
// the caller.
std::optional<IstemciSecimi> istemciSecimi(const SecTanim& tanim, const QString& ilkMetin)
{
    IstemciSecimi sonuc;
    try {
        Tsecfrm pencere;
        if (pencere.secimYap(tanim.satirlar(), sonuc.deger, sonuc.metin, ilkMetin, 0, tanim.baglananlar()))
            return sonuc;
    } catch (const DbError& e) {
        scm_mesaj_kritikdur(e.message());
    }
    return std::nullopt;
}

qint64 secimId(const std::optional<QString>& sonuc)
{
    if (!sonuc)
        return 0;
    bool ok = false;
    // Whole numbers are read first because a double cannot hold every 64-bit ID exactly.
    const qint64 tam = sonuc->trimmed().toLongLong(&ok);
    if (ok)
        return tam;
    const double ondalik = sonuc->trimmed().toDouble(&ok);
    // "-1.00" fails as an integer, reads as -1.0 and rounds to -1; "12.5" would give 13. The
    // finite check keeps "inf" and "nan" out of llround, and a text that is no number gives 0, the
    // same as no choice.
    return ok && std::isfinite(ondalik) ? qint64(std::llround(ondalik)) : 0;
}

} // namespace core

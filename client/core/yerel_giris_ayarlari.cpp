/*
 * Loads the maker's user name and two password hashes when constructed, with built-in defaults
 * passed along for each, and answers whether a login or a table's hash matches them. ozetle()
 * writes the three-part hash text and ozetUyar() takes it apart again, both through ozetDegeri(),
 * so the form must change in both together. Nothing here is kept outside the object's three
 * fields.
 */
#include "yerel_giris_ayarlari.h"

#include "text/ini_text.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QSettings>
#include <QStringList>

namespace core {
namespace {

// The defaults: the maker's password and the user table's password, as hashes.
const char* const kYapimciParolaOzeti =
    "SHA256$velt-yapimci-1$9081289f2ff153613476d1d386d4bf32d74662ef8689e00edd7d343b7613099a";
const char* const kTabloParolaOzeti =
    "SHA256$velt-kullanici-1$036d26d510be7a2b0c5c3f4a6f92d95c56b2318b7673f6997a56a3eb9063df3a";

QByteArray ozetDegeri(const QString& tuz, const QString& parola)
{
    // The salt comes before the password, and toHex() writes small letters; a stored hash in
    // capitals would not match.
    return QCryptographicHash::hash((tuz + parola).toUtf8(), QCryptographicHash::Sha256).toHex();
}

// Same length and every byte compared, so the time taken tells nothing of where they differ.
bool esit(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    // Collects the differing bits of all bytes: equal bytes add 0, while 'a' (0x61) against 'c'
    // (0x63) adds 0x02, which no later byte can clear.
    char fark = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        fark |= char(a[i] ^ b[i]);
    return fark == 0;
}

} // namespace

YerelGirisAyarlari::YerelGirisAyarlari(const QString& ayarDosyasi)
{
    const QString dosya = ayarDosyasi.isEmpty()
                              ? QCoreApplication::applicationDirPath() + QStringLiteral("/VELTEntegre.ini")
                              : ayarDosyasi;
    const QSettings ayar(dosya, QSettings::IniFormat);
    yapimciKullanici = text::iniText(ayar, QStringLiteral("YerelGiris/YapimciKullanici"), QStringLiteral("velt"));
    yapimciParolaOzeti =
        text::iniText(ayar, QStringLiteral("YerelGiris/YapimciParolaOzeti"), QString::fromLatin1(kYapimciParolaOzeti));
    tabloParolaOzeti =
        text::iniText(ayar, QStringLiteral("YerelGiris/KullaniciTablosuParolaOzeti"),
                      QString::fromLatin1(kTabloParolaOzeti));
}

bool YerelGirisAyarlari::yapimciGirisiMi(const QString& kullanici, const QString& parola) const
{
    // An empty maker's name matches nobody, not even an empty name typed in.
    return !yapimciKullanici.isEmpty() && kullanici == yapimciKullanici && ozetUyar(yapimciParolaOzeti, parola);
}

bool YerelGirisAyarlari::tabloParolasiMi(const QString& ozet) const
{
    // The two hashes are compared as texts, salt included. The table must carry the very hash of
    // the settings; a new ozetle() of the same password has another salt and is refused.
    return esit(ozet.toUtf8(), tabloParolaOzeti.toUtf8());
}

QString YerelGirisAyarlari::ozetle(const QString& parola)
{
    // A 64-bit number in hex has at most 16 digits and no "$", so the result splits into exactly
    // three parts.
    const QString tuz = QString::number(QRandomGenerator::system()->generate64(), 16);
    return QStringLiteral("SHA256$") + tuz + u'$' + QString::fromLatin1(ozetDegeri(tuz, parola));
}

bool YerelGirisAyarlari::ozetUyar(const QString& ozet, const QString& parola)
{
    const QStringList p = ozet.split(u'$');
    if (p.size() != 3 || p[0] != QLatin1String("SHA256"))
        return false;
    return esit(ozetDegeri(p[1], parola), p[2].toLatin1());
}

} // namespace core

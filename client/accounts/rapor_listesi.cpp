// The report browser's rules over the file system and the login values.
#include "accounts/rapor_listesi.h"

#include "login_values.h"
#include "u_genel_metin.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace accounts {

using core::metin_parca;

namespace {

// Holds the report browser's rules apart from its window: which folder belongs to a mode, how a
// file name splits into group and name, and when a file may be renamed or deleted. Modes 1, 2 and
// 3 select subfolders of SQLRep, and only 1 and 3 allow changes. The functions keep no state, so
// rename and delete are given both the shown folder and the mode's own folder and compare them
// before touching the disk. srmOnAyari builds the preset text that is handed to a report when it
// is run.
QString u8(const char* t) { return QString::fromUtf8(t); }

// A file name typed by the user: one plain name, no folder part.
bool duzAd(const QString& ad)
{
    return !ad.trimmed().isEmpty() && !ad.contains(u'/') && !ad.contains(u'\\') && !ad.contains(QStringLiteral(".."));
}

// The same folder, whatever the spelling of its path.
bool ayniKlasor(const QString& a, const QString& b)
{
    // Canonical paths resolve links and dot parts, so two spellings of one folder match, while a
    // subfolder never matches its parent.
    return !a.isEmpty() && !b.isEmpty() && QFileInfo(a).canonicalFilePath() == QFileInfo(b).canonicalFilePath();
}

} // namespace

QString raporKlasoru(const QString& programKlasoru, int mod)
{
    switch (mod) {
    case 1: return programKlasoru + QStringLiteral("SQLRep/Raporlarim");
    case 2: return programKlasoru + QStringLiteral("SQLRep/Hazir");
    case 3: return programKlasoru + QStringLiteral("SQLRep/Ozel");
    default: return {};
    }
}

bool duzenlenebilir(int mod) { return mod == 1 || mod == 3; }

RaporSatiri raporSatiri(const QString& dosyaAdi)
{
    const auto temiz = [](QString t) { return t.remove(QStringLiteral(".velt")); };
    if (!dosyaAdi.contains(u','))
        return {u8("Özel"), temiz(dosyaAdi), dosyaAdi};
    // "Kasa,Gunluk.velt" becomes group "Kasa" and name "Gunluk"; the full file name travels along
    // as the third value because the shown texts cannot rebuild it.
    return {metin_parca(dosyaAdi, 1, QStringLiteral(",")), temiz(metin_parca(dosyaAdi, 2, QStringLiteral(","))),
            dosyaAdi};
}

QStringList raporDosyalari(const QString& klasor)
{
    if (klasor.isEmpty())
        return {};
    QDir d(klasor);
    d.setNameFilters({QStringLiteral("*.velt")});
    d.setFilter(QDir::Files);
    d.setSorting(QDir::Name | QDir::IgnoreCase);
    return d.entryList();
}

QString srmOnAyari(const core::LoginValues& giris)
{
    // With centre 3 and the list line "3|Ana,Depo" the result is "SQL_SRM,3,Ana
    // Depo,SqlSecimTamsayi". Without a match the number stays and the name is empty.
    const int merkez = giris.sorumlulukMerkezi();
    QString isim;
    if (giris.merkezCalismaSekli() > 0 && merkez > 0) {
        for (const QString& satir : giris.merkezListesi()) {
            if (metin_parca(satir, 1, QStringLiteral("|")) == QString::number(merkez)) {
                isim = metin_parca(satir, 2, QStringLiteral("|"));
                break;
            }
        }
    }
    // A comma in the name would end the display text there and take the type's place.
    return QStringLiteral("SQL_SRM,") + QString::number(merkez) + u',' + isim.replace(u',', u' ')
         + QStringLiteral(",SqlSecimTamsayi");
}

bool raporYenidenAdlandir(const QString& klasor, const QString& modKlasoru, const QString& dosya, const QString& yeniAd)
{
    if (!ayniKlasor(klasor, modKlasoru) || !duzAd(yeniAd) || dosya.isEmpty())
        return false;
    const QDir d(klasor);
    const QString eski = d.filePath(dosya), yeni = d.filePath(yeniAd + QStringLiteral(".velt"));
    // An existing target is refused up front, so a rename does not replace another report.
    if (!QFileInfo(eski).isFile() || QFileInfo::exists(yeni))
        return false;
    return QFile::rename(eski, yeni);
}

bool raporSil(const QString& klasor, const QString& modKlasoru, const QString& dosya)
{
    if (!ayniKlasor(klasor, modKlasoru) || !duzAd(dosya))
        return false;
    return QFile::remove(QDir(klasor).filePath(dosya));
}

} // namespace accounts

// The defaults are the master data a terminal keeps a copy of and the terminal tables it
// reports back into; the settings file may name others, never a protected one for changes.
#include "senkron_tablolari.h"

#include "frame/eklenti_log.h"
#include "frame/eklenti_tanimi.h"

#include <QDir>
#include <QSettings>

namespace senkron {
namespace {

// The tables served when the settings file has no list of its own. Names are compared without
// regard to case, so the lower case here also fits a catalogue in upper case.
const QStringList kOkunan{
    QStringLiteral("bankatanim"),        QStringLiteral("barkod"),           QStringLiteral("barkodtanim"),
    QStringLiteral("birimtanim"),        QStringLiteral("cektanim"),         QStringLiteral("chtanim"),
    QStringLiteral("depotanim"),         QStringLiteral("faturaadres"),      QStringLiteral("faturatanim"),
    QStringLiteral("fiyat"),             QStringLiteral("fiyataltliste"),    QStringLiteral("fiyatliste"),
    QStringLiteral("fiyatlistekalem"),   QStringLiteral("gelirgidertanim"),  QStringLiteral("gpssurucutanim"),
    QStringLiteral("gpstanim"),          QStringLiteral("grup"),             QStringLiteral("grupkalem"),
    QStringLiteral("hatirlatma"),        QStringLiteral("kampanyatanim"),    QStringLiteral("kampanyatanimkalem"),
    QStringLiteral("logterminalyetki"),  QStringLiteral("notlar"),           QStringLiteral("perakendeprofil"),
    QStringLiteral("perakendeprofilpos"), QStringLiteral("plasiyerprim"),    QStringLiteral("portfoytanim"),
    QStringLiteral("recete"),            QStringLiteral("recetekalem"),      QStringLiteral("reh_detay"),
    QStringLiteral("reh_grup"),          QStringLiteral("reh_isim"),         QStringLiteral("resim"),
    QStringLiteral("senettanim"),        QStringLiteral("stoklar"),          QStringLiteral("stokozelkod"),
    QStringLiteral("stokozelkodaciklama"), QStringLiteral("stoktanim"),      QStringLiteral("terminal"),
    QStringLiteral("terminalarackm"),    QStringLiteral("terminalayar"),     QStringLiteral("terminalayarkalem"),
    QStringLiteral("terminalroot"),      QStringLiteral("terminalziyaret")};

// All four are in kOkunan as well, and need to be: the insert and delete commands look the table
// up through Komut::tablo(), which also demands okunur().
const QStringList kDegisen{QStringLiteral("terminalarackm"), QStringLiteral("terminalayar"),
                           QStringLiteral("terminalayarkalem"), QStringLiteral("terminalziyaret")};

// Written as table.column, the form gizli() builds for its comparison. It is hidden whatever the
// settings file says.
const QString kWebParolasi = QStringLiteral("chtanim.VELTWEBPAROLA");

// Whole names only, trimmed and without regard to case: "terminal" in a list does not cover
// "terminalayar".
bool icinde(const QStringList& list, const QString& name) { return list.contains(name.trimmed(), Qt::CaseInsensitive); }

// A comma list of the settings file; an absent key is `varsayilan`.
QStringList liste(const QSettings& ini, const QString& key, const QStringList& varsayilan)
{
    // Only an absent key brings the defaults. A key that is present but empty gives an empty list,
    // which for the served tables means none at all.
    if (!ini.contains(key))
        return varsayilan;
    // QSettings reads an unquoted "a, b" as a list already; a single name comes as text.
    QStringList parts;
    // An unquoted a, b arrives as two entries, a quoted "a, b" as one that the split cuts at the
    // comma; the trim below makes both the list a and b.
    for (const QString& p : ini.value(key).toStringList())
        parts += p.split(u',', Qt::SkipEmptyParts);
    QStringList out;
    for (const QString& p : parts)
        if (!p.trimmed().isEmpty())
            out << p.trimmed();
    return out;
}

} // namespace

const QStringList& SenkronTablolari::korunanlar()
{
    // These tables are refused for changes even when the settings file names them. Reading is
    // unaffected: chtanim, stoklar and terminal, for instance, are here and in kOkunan too.
    static const QStringList list{
        QStringLiteral("fatura"),     QStringLiteral("siparis"),      QStringLiteral("sipariskalem"),
        QStringLiteral("perakende"),  QStringLiteral("perakendetahsilat"), QStringLiteral("stokhareket"),
        QStringLiteral("carihareket"), QStringLiteral("depolararasihareket"), QStringLiteral("gelirgiderkalem"),
        QStringLiteral("gpshareket"), QStringLiteral("chtanim"),      QStringLiteral("muh_hesapplani"),
        QStringLiteral("bankatanim"), QStringLiteral("stoklar"),      QStringLiteral("cektanim"),
        QStringLiteral("senettanim"), QStringLiteral("portfoytanim"), QStringLiteral("terminal"),
        QStringLiteral("ayar"),       QStringLiteral("log"),          QStringLiteral("mobilkayit")};
    return list;
}

SenkronTablolari::SenkronTablolari() : okunanlar(kOkunan), degisenler(kDegisen) {}

// Called from the constructor of Komut, so the lists are put together anew for each command line.
SenkronTablolari SenkronTablolari::ayarlardan()
{
    SenkronTablolari t;
    // Without a registered definition there is no module name to find the settings file by, and
    // the built-in lists stand.
    const tcpext::EklentiTanimi* tanim = tcpext::kayitliTanim();
    if (!tanim)
        return t;
    // Built here only to learn the log folder, since the settings file lies there under the
    // module's name. QSettings treats a missing file as one without keys, so liste() then returns
    // the defaults.
    const tcpext::EklentiLog log(tcpext::eklentiKlasoru(), *tanim);
    const QSettings ini(QDir(log.klasor()).filePath(QString::fromUtf8(tanim->modulAdi) + QStringLiteral(".ini")),
                        QSettings::IniFormat);
    t.okunanlar = liste(ini, QStringLiteral("Senkron/OkunanTablolar"), kOkunan);
    t.degisenler = liste(ini, QStringLiteral("Senkron/DegisenTablolar"), kDegisen);
    // No default list is needed: the web password column is hidden by gizli() itself.
    t.gizliSutunlar = liste(ini, QStringLiteral("Senkron/GizliSutunlar"), {});
    return t;
}

bool SenkronTablolari::okunur(const QString& tablo) const { return icinde(okunanlar, tablo); }

bool SenkronTablolari::degisir(const QString& tablo) const
{
    // The protected list has the last word: with "fatura" added to DegisenTablolar the first test
    // passes, but the second still makes the result false.
    return icinde(degisenler, tablo) && !icinde(korunanlar(), tablo);
}

bool SenkronTablolari::gizli(const QString& tablo, const QString& sutun) const
{
    // Settings entries must have the same table.column form; a column name alone matches nothing
    // here. Callers send a NULL in place of a hidden value, so the row keeps its number of fields.
    const QString name = tablo.trimmed() + u'.' + sutun.trimmed();
    return name.compare(kWebParolasi, Qt::CaseInsensitive) == 0 || icinde(gizliSutunlar, name);
}

bool SenkronTablolari::parolaliTablo(const QString& tablo) const
{
    const QString t = tablo.trimmed();
    // These two count as password tables whatever the settings say. ekle() asks this before it
    // logs a failed insert and writes *** in place of the values.
    if (t.compare(QStringLiteral("terminal"), Qt::CaseInsensitive) == 0 || t.compare(QStringLiteral("chtanim"), Qt::CaseInsensitive) == 0)
        return true;
    // One hidden column marks its whole table, since the logged value list is not split by column:
    // an entry "stoklar.X" makes this true for stoklar.
    for (const QString& s : gizliSutunlar)
        if (s.section(u'.', 0, 0).trimmed().compare(t, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace senkron

// The panel positions in an INI file of the user's configuration folder, where ordinary users
// can write; values are text as they were in the registry ("1"/"0" flags, decimal numbers).
#include "panel_positions.h"

#include <QSettings>

namespace gps {

namespace {

QSettings ayarlar()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("VELT"), QStringLiteral("VELT_GPS_dll"));
}

QString anahtar(const QString& bolum, const QString& ad, const QString& degerAdi)
{
    return QStringLiteral("Software/VELT/%1/%2/%3").arg(bolum, ad, degerAdi);
}

QString anahtarAdi(const QString& degerAdi)
{
    return anahtar(QStringLiteral("DLL"), QStringLiteral("VELT_GPS_dll"), degerAdi);
}

// One value read as text; a missing or unusable one gets the default, which is also stored.
QString degerOku(QSettings& s, const QString& k, const QString& varsayilan)
{
    const QVariant v = s.value(k);
    switch (v.typeId()) {
    case QMetaType::QString: return v.toString();
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: return QString::number(v.toLongLong());
    case QMetaType::QByteArray: return QString::fromUtf8(v.toByteArray());
    default: break;
    }
    s.setValue(k, varsayilan);
    return varsayilan;
}

// The panel values of the library, all through one open settings file.
struct PanelAyarlari {
    QSettings s = ayarlar();
    QString oku(const QString& ad, const QString& varsayilan) { return degerOku(s, anahtarAdi(ad), varsayilan); }
    void yaz(const QString& ad, const QString& deger) { s.setValue(anahtarAdi(ad), deger); }
    int sayiOku(const QString& ad, int varsayilan)
    {
        bool ok = false;
        const int v = oku(ad, QString::number(varsayilan)).trimmed().toInt(&ok);
        return ok ? v : varsayilan;
    }
};

// The panels under their value names (FPOS_<name>, then _X, _Y, _W, _H).
const std::pair<const char*, PanelYeri PanelYerleri::*> kPaneller[] = {
    {"FPOS_NAVI", &PanelYerleri::navi}, {"FPOS_NAVIGECMIS", &PanelYerleri::naviGecmis},
    {"FPOS_TAKIP", &PanelYerleri::takip}, {"FPOS_KATMAN", &PanelYerleri::katman},
    {"FPOS_NOKTADETAY", &PanelYerleri::noktaDetay}, {"FPOS_NOKTADETAYGECMIS", &PanelYerleri::noktaDetayGecmis}};

} // namespace

QString registry_oku(const QString& bolum, const QString& ad, const QString& degerAdi, const QString& varsayilan)
{
    QSettings s = ayarlar();
    return degerOku(s, anahtar(bolum, ad, degerAdi), varsayilan);
}

void registry_yaz(const QString& bolum, const QString& ad, const QString& degerAdi, const QString& deger)
{
    QSettings s = ayarlar();
    s.setValue(anahtar(bolum, ad, degerAdi), deger);
    s.sync();
}

PanelYerleri& panelYerleri()
{
    static PanelYerleri p;
    return p;
}

void fpos_oku()
{
    PanelAyarlari a;
    PanelYerleri& p = panelYerleri();
    const PanelYerleri varsayilan;
    for (const auto& [adi, alan] : kPaneller) {
        const QString ad = QLatin1String(adi);
        const QRect& d = (varsayilan.*alan).yer;
        PanelYeri& y = p.*alan;
        y.acik = a.oku(ad, QStringLiteral("1")) == QLatin1String("1");
        y.yer = QRect(a.sayiOku(ad + QStringLiteral("_X"), d.x()), a.sayiOku(ad + QStringLiteral("_Y"), d.y()),
                      a.sayiOku(ad + QStringLiteral("_W"), d.width()), a.sayiOku(ad + QStringLiteral("_H"), d.height()));
    }
    p.takipMod = a.sayiOku(QStringLiteral("FPOS_TAKIP_MOD"), 0);
}

void fpos_yaz()
{
    PanelAyarlari a;
    const PanelYerleri& p = panelYerleri();
    for (const auto& [adi, alan] : kPaneller) {
        const QString ad = QLatin1String(adi);
        const PanelYeri& y = p.*alan;
        a.yaz(ad, y.acik ? QStringLiteral("1") : QStringLiteral("0"));
        a.yaz(ad + QStringLiteral("_X"), QString::number(y.yer.x()));
        a.yaz(ad + QStringLiteral("_Y"), QString::number(y.yer.y()));
        a.yaz(ad + QStringLiteral("_W"), QString::number(y.yer.width()));
        a.yaz(ad + QStringLiteral("_H"), QString::number(y.yer.height()));
    }
    a.yaz(QStringLiteral("FPOS_TAKIP_MOD"), QString::number(p.takipMod));
}

} // namespace gps

// Settings of the library in an INI file of the user's configuration folder; the value types
// that the registry knew (text, integer, bytes) read as text, anything else falls back.
#include "scm_registry.h"

#include <QSettings>

namespace scm {
namespace {

QSettings ayarlar()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, "VELT", "VELT_SCM_dll");
}

const QString kAnahtar = QStringLiteral("Software/VELT/DLL/VELT_SCM_dll/");

} // namespace

QString registry_oku(const QString& ad, const QString& varsayilan)
{
    QSettings s = ayarlar();
    const QVariant v = s.value(kAnahtar + ad);
    switch (v.typeId()) {
    case QMetaType::QString: return v.toString();
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: return QString::number(v.toLongLong());
    case QMetaType::QByteArray: return QString::fromUtf8(v.toByteArray());
    default: break;
    }
    s.setValue(kAnahtar + ad, varsayilan);
    s.sync();
    return varsayilan;
}

void registry_yaz(const QString& ad, const QString& deger)
{
    QSettings s = ayarlar();
    s.setValue(kAnahtar + ad, deger);
    s.sync();
}

bool kararma_oku()
{
    return registry_oku(QStringLiteral("KARARMAEFEKTI"), QStringLiteral("1")) == QLatin1String("1");
}

} // namespace scm

// Reading the scramble's keys from an INI file, each value falling back to the shared default
// when it is absent or out of range, so that a bad file never changes what other peers expect.
#include "scramble/scramble_keys.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace scramble {
namespace {

quint16 readValue(QSettings& settings, const char* name, quint16 fallback, bool allowZero)
{
    bool ok = false;
    const qlonglong v = settings.value(QLatin1String(name)).toString().trimmed().toLongLong(&ok);
    if (!ok || v < (allowZero ? 0 : 1) || v > 65535)
        return fallback;
    return quint16(v);
}

QString programFolder()
{
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
}

} // namespace

Keys readKeys(QSettings& settings)
{
    Keys keys;
    settings.beginGroup(QLatin1String(kGroup));
    keys.multiplier = readValue(settings, kMultiplierName, kDefaultMultiplier, false);
    keys.protocolKey = readValue(settings, kProtocolKeyName, kDefaultProtocolKey, true);
    keys.settingsKey = readValue(settings, kSettingsKeyName, kDefaultSettingsKey, true);
    settings.endGroup();
    return keys;
}

Keys readKeys(const QString& iniFile)
{
    if (!QFileInfo::exists(iniFile))
        return Keys{};
    QSettings settings(iniFile, QSettings::IniFormat);
    return readKeys(settings);
}

const Keys& installedKeys()
{
    static const Keys keys = readKeys(QDir(programFolder()).filePath(QLatin1String(kSettingsFileName)));
    return keys;
}

} // namespace scramble

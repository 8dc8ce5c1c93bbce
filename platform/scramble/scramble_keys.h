// The scramble's multiplier and the system's two fixed keys as settings: an INI file beside
// the program may override them; without one, every deliverable uses the shared defaults.
#pragma once

#include "scramble/scramble.h"

#include <QString>

class QSettings;

namespace scramble {

struct Keys {
    quint16 multiplier = kDefaultMultiplier;
    quint16 protocolKey = kDefaultProtocolKey; // administration and login lines
    quint16 settingsKey = kDefaultSettingsKey; // lines of the server's settings files
};

// The settings file's name beside the program, and its group and value names.
inline constexpr const char* kSettingsFileName = "VELTScramble.ini";
inline constexpr const char* kGroup = "Scramble";
inline constexpr const char* kMultiplierName = "Multiplier";
inline constexpr const char* kProtocolKeyName = "ProtocolKey";
inline constexpr const char* kSettingsKeyName = "SettingsKey";

// Reads the values from the settings; a missing value, or one that is not a whole number from
// 0 to 65535, keeps its default (a multiplier of 0 would lose the text and keeps it too).
Keys readKeys(QSettings& settings);
Keys readKeys(const QString& iniFile);

// The keys of this installation: read once from kSettingsFileName in the program's folder.
const Keys& installedKeys();

} // namespace scramble

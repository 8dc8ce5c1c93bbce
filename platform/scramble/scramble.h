// The text scramble spoken by the login library, the server, the manager and the settings
// files: each byte becomes three decimal digits under a 16-bit key, reversibly. One definition
// for every deliverable, so that all of them produce and accept the same digit texts.
#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace scramble {

// Defaults of the fixed values; deliverables read them through their settings, which fall
// back to these, so all of them agree unless an installation changes them everywhere.
constexpr quint16 kDefaultMultiplier = 40503;
constexpr quint16 kDefaultProtocolKey = 27183; // lines of the administration and login ports
constexpr quint16 kDefaultSettingsKey = 31415; // lines of the server's settings files

// Plain bytes (Windows-1254) to the digit text: 3 digits per byte, "000" to "255".
QByteArray scramble(const QByteArray& plain, quint16 key, quint16 multiplier = kDefaultMultiplier);

// The digit text back to plain bytes. Characters past the last whole group are ignored and a
// group above 255 counts modulo 256. A group that is not three digits gives *ok = false and an
// empty result.
QByteArray restore(const QByteArray& digits, quint16 key, bool* ok = nullptr,
                   quint16 multiplier = kDefaultMultiplier);

} // namespace scramble

// Shared pieces of the login tests: the caller's input list, parameter files, seam answers and
// the reset of the library's connection between cases.
#pragma once

#include "ui/dialog_seam.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace fixture {

QStringList loginInput(const QString& filePath, bool remoteAllowed = false);
// A parameter file naming host and port, with further lines before the end line.
void writeParameterFile(const QString& path, const QString& host, int port, const QStringList& more = {});
QByteArray fileBytes(const QString& path);

// Seam answers: fill fields and press a button; acknowledge a message box.
void answer(int result, const QVariantMap& fields = {});
void acknowledge();
// Texts of the dialogs of one kind, in the order shown.
QStringList shownTexts(const QString& kind);
// Forgets answers, dialogs, waits and the open connection, and scripts the seam.
void reset();
// A loopback port nobody listens on.
quint16 closedPort();

} // namespace fixture

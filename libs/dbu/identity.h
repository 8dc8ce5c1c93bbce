// Connection text and computer identity: the connection text of a server, user, password and
// database; the computer's name; the network address of its first physical adapter.
#pragma once

#include <QString>

namespace dbu {

// ADO's keys in ADO's order, Provider naming the Qt driver that the server value chooses
// ("sqlite:<folder>" is SQLite, anything else a PostgreSQL host); values that hold ";" or "="
// are quoted, so no part can add a key.
QString baglantimetni_olustur(const QString& server, const QString& user, const QString& password,
                              const QString& database);

QString computerName();

} // namespace dbu

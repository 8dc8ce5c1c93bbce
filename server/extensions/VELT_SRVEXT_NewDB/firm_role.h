// A PostgreSQL firm database with a database role of its own. Every workstation receives the
// firm's database user and password at login (the client opens the database itself), so the
// firm card must not hold the server's superuser: the superuser creates the role and the
// database owned by it, and the card then holds the role.
#pragma once

#include <QString>

namespace newdb {

// The group of every firm role (no rights of its own), for pg_hba.conf.
inline constexpr const char* kFirmGroup = "velt_firmalar";

// The two pg_hba.conf lines, ahead of the others, that keep every firm role to the database of
// its own name, one per line.
QString pgHbaSatirlari();

struct FirmRole {
    QString name;     // the database's own name, so that "sameuser" in pg_hba.conf can bind them
    QString password; // generated, 24 letters and digits
};

// Whether the card's user on the PostgreSQL server of `connectionText` is a superuser: only then
// is a role made (a user of lesser rights already is what the card should hold).
bool superuserOn(const QString& connectionText);

// Creates the role and the database of `connectionText` owned by it; only the role and the
// card's superuser may connect to it, and the role may not connect to the server's maintenance
// database "postgres" (PUBLIC's right to connect to both is taken away). On failure nothing of either is left and
// *error holds the server's message.
bool createOwnedDatabase(const QString& connectionText, FirmRole* role, QString* error);

// Drops the database of `connectionText` and, on PostgreSQL, the role of the same name.
void dropOwnedDatabase(const QString& connectionText);

// The connection text of the database for the role, as the firm card then gives it.
QString roleConnectionText(const QString& connectionText, const FirmRole& role);

} // namespace newdb

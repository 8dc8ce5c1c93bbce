// The detail line under a box that says a connection failed: why it failed, the address that
// was tried and the setting that names it, so an administrator knows what to change.
#pragma once

#include <QString>

namespace db {

struct ConnectionFailure {
    QString reason;  // the engine's or the network's own message
    QString address; // what was tried: "127.0.0.1:7391", "dbhost:5432/firma" or a file path
    QString setting; // where that address is set
};

// "<reason> (adres: <address>; ayar: <setting>)" on one line, the address left out when the
// reason already names it; the engine's lines are joined, its tab-indented hint lines left out.
// `secret` (a password) and any "password=..." in the reason are masked; empty parts are left out.
QString failureDetail(const ConnectionFailure& failure, const QString& secret = {});

// The failure of a firm connection text that did not open with `error`: the database file or
// the server and database it names, set on the firm card; the text's password is masked.
ConnectionFailure firmConnectionFailure(const QString& connectionText, const QString& error);

// The system's own text on the first line, the detail (when there is one) on the second.
QString withDetail(const QString& text, const QString& detail);

} // namespace db

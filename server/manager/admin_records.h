// The record texts the manager's pages read from and send to the service: the firm text of
// thirteen fields, the TCP server list entries and the numbered lists of centres and groups.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace manager {

// One firm as "FIRMAVER" answers it and "FIRMAYAZ" carries it.
struct FirmCard {
    int id = 0;                 // 0: not stored yet ("-1" on the wire)
    int number = 1;
    QString sqlServer, database, user, password;
    bool active = true;
    QString code, name, year;
    int authorisation = 0;
    bool noUser = false, noIp = false, noMac = false; // access defaults: "1" = nobody unless a rule allows
    int centreMode = 0;         // 0 none, 1 basic, 2 tree
};

// Field 1 read as a number (0 when it is not one); field 12 padded with "0000"; a mode
// outside 0..2 is answered as -1 (the card then keeps the mode it shows).
FirmCard readFirmText(const QString& text);
// The thirteen fields, each followed by "|"; the ID "-1" for a card not stored yet.
QString firmText(const FirmCard& card);

// The message naming the limit of the first field of the card longer than the service takes
// ("Firma Kodu en fazla 50 karakter olabilir"); empty when every field fits. The SQL server
// field has no limit: it may hold a whole folder.
QString firmCardTooLong(const FirmCard& card);
// The message refusing a SQLite folder that is not absolute; empty for an absolute folder or a
// PostgreSQL server. The manager, the service and each client resolve a relative folder against
// their own program folder, so each of them would open a database file of its own.
QString firmCardFolderError(const FirmCard& card);
// "<caption> en fazla <width> karakter olabilir": a text refused for its length.
QString tooLongMessage(const QString& caption, int width);

// A whole number, or `fallback` when the text is not one.
int wholeNumber(const QString& text, int fallback);

// The firm of a TCP server or service extension as a list shows it: `shown` ("name[year]" as
// the service sends it), or "Firma Bağlantısı Yok" when the firm ID names none (the service
// sends "[]" for such a one).
QString firmOfServer(const QString& firmId, const QString& shown);

// Items of "FIRMALISTESIVER" as picker lines "[ID] name (year)", with the IDs beside them.
struct FirmChoices {
    QStringList lines;
    QList<int> ids;
    QList<int> numbers; // the firm numbers, beside the ids

    // The number a new firm card proposes: one above the highest in use, 1 for none.
    int nextFreeNumber() const;
};
FirmChoices readFirmChoices(const QString& reply);

// One entry of a numbered list ("n$description|"), as centres and user groups travel.
struct NumberedItem {
    int number = 0;
    QString description;
};
QList<NumberedItem> readNumberedList(const QString& reply);
QString numberedListText(const QList<NumberedItem>& items);

// One TCP server as the editor sends it back: "FIRMAID%PORT%1/0%DLL%%$".
struct TcpServerEntry {
    int firmId = -1;
    int port = 0;
    bool autoStart = false;
    QString dll;
    QString networks = {}; // allowed networks, "," between them; empty: the server machine's own
};
QString tcpServerListText(const QList<TcpServerEntry>& entries);

// The "$"-items of a list reply (counting stops at the first empty one), and field n (from 1)
// of an item by "|".
QStringList dollarItems(const QString& reply);
QString barField(const QString& item, int n);

} // namespace manager

// A firm the service does not know answers "X1": its row keeps empty fields.
#include "firma_tablosu.h"

#include "eklenti_tanimi.h"
#include "kutuphaneler.h"

namespace srvframe {

// Turns the service's text replies into rows: firmaTablosu lays out the fields, kanalMesaji tells
// a channel code from a reply to read, and firmalariDoldur asks for each listed firm through
// komut() and fills one row from the answer. firmalariDoldur does not look for a channel code in
// the list itself; eklenti_baslat does that before calling it.
db::Dataset firmaTablosu(const QStringList& extraFields)
{
    return db::Dataset(QStringList{QStringLiteral("ID"), QStringLiteral("FIRMAID"), QStringLiteral("FIRMAISIM"),
                                   QStringLiteral("CALISMAYILI"), QStringLiteral("DBSERVER"), QStringLiteral("DBUSER"),
                                   QStringLiteral("DBPASS"), QStringLiteral("DBNAME")}
                       + extraFields);
}

QString kanalMesaji(const QString& reply)
{
    if (reply == QStringLiteral("W1"))
        return QStringLiteral("Servise Ulaşılamıyor");
    if (reply.startsWith(QStringLiteral("W2")))
        return QStringLiteral("Servis Tanınmıyor");
    // Compared whole, unlike W2, so the X1 of an unknown firm is not taken for a channel code.
    if (reply == QStringLiteral("X"))
        return QStringLiteral("Servis Bilgisi Alınamıyor");
    return {};
}

void firmalariDoldur(db::Dataset& table, const QString& list)
{
    table.clear();
    const int count = strparam_count(list, QStringLiteral("|"));
    for (int i = 1; i <= count; ++i) {
        const QString id = strparam(strparam(list, i, QStringLiteral("|")), 1, QStringLiteral("$"));
        const QString firm = komut(QStringLiteral("FIRMAVER|") + id + u'|');
        const auto field = [&](int n) { return strparam(firm, n, QStringLiteral("|")); };
        // Text that is not a number, an empty field included, leaves this false, and both ids
        // become 0.
        bool number = false;
        const qint64 firmNumber = field(2).toLongLong(&number);
        table.append();
        table.setValue(QStringLiteral("ID"), number ? firmNumber : 0);
        table.setValue(QStringLiteral("FIRMAID"), number ? firmNumber : 0);
        table.setValue(QStringLiteral("FIRMAISIM"), field(9));
        table.setValue(QStringLiteral("CALISMAYILI"), field(10));
        table.setValue(QStringLiteral("DBSERVER"), field(3));
        table.setValue(QStringLiteral("DBUSER"), field(5));
        table.setValue(QStringLiteral("DBPASS"), field(6));
        // The reply gives the database before the user and password: field 4, then 5 and 6.
        table.setValue(QStringLiteral("DBNAME"), field(4));
    }
    table.first();
}

} // namespace srvframe

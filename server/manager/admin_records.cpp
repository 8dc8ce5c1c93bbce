// Fields are split with the database library's strparam, as the service builds them; nothing
// is escaped, so the text boxes keep the separators out (refused_characters).
#include "admin_records.h"

#include <algorithm>

#include <QDir>

#include "library_wrappers.h"

namespace manager {
namespace {

// Splits the service's replies into structs and lists, and builds the texts that go back to it.
// Readers pick fields by position, counted from 1, and pass the numeric ones through wholeNumber,
// so a malformed number becomes a fallback and not an error. Lists are split twice, first into
// items and then each item into its fields. Writers must keep the field order of the matching
// reader, as firmText does for readFirmText. The two firmCard checks return a message, and an
// empty one means the card may go on. Nothing is kept between calls.
const QString kBar = QStringLiteral("|");
const QString kDollar = QStringLiteral("$");

QString flag(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

} // namespace

// Surrounding spaces are ignored, but the rest must be a number that fits an int: " 12 " gives 12,
// while "12a" and "" give the fallback.
int wholeNumber(const QString& text, int fallback)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? n : fallback;
}

// The fallback -1 sends an empty or unreadable ID the same way as "0": only an ID above zero shows
// the given text.
QString firmOfServer(const QString& firmId, const QString& shown)
{
    return wholeNumber(firmId, -1) > 0 ? shown : QStringLiteral("Firma Bağlantısı Yok");
}

FirmCard readFirmText(const QString& text)
{
    const auto f = [&](int n) { return strparam(text, n, kBar); };
    FirmCard c;
    c.id = wholeNumber(f(1), 0);
    c.number = wholeNumber(f(2), 1);
    c.sqlServer = f(3);
    c.database = f(4);
    c.user = f(5);
    c.password = f(6);
    // Only an exact "1" counts, so a text cut short reads as inactive although a fresh FirmCard
    // starts active.
    c.active = f(7) == QStringLiteral("1");
    c.code = f(8);
    c.name = f(9);
    c.year = f(10);
    c.authorisation = wholeNumber(f(11), 0);
    // The padding keeps at(0) to at(2) within range even for an empty field: "1" becomes "10000",
    // which sets noUser alone.
    const QString flags = f(12) + QStringLiteral("0000");
    c.noUser = flags.at(0) == u'1';
    c.noIp = flags.at(1) == u'1';
    c.noMac = flags.at(2) == u'1';
    const int mode = wholeNumber(f(13), -1);
    c.centreMode = mode >= 0 && mode <= 2 ? mode : -1;
    return c;
}

QString firmText(const FirmCard& c)
{
    // The flags travel as one field of four characters, the last fixed at "0" and not read back:
    // noUser alone gives "1000".
    const QStringList fields{c.id == 0 ? QStringLiteral("-1") : QString::number(c.id),
                             QString::number(c.number), c.sqlServer, c.database, c.user, c.password,
                             flag(c.active), c.code, c.name, c.year, QString::number(c.authorisation),
                             flag(c.noUser) + flag(c.noIp) + flag(c.noMac) + u'0',
                             QString::number(c.centreMode)};
    // join puts bars only between the fields; the added one closes the thirteenth.
    return fields.join(kBar) + kBar;
}

QString firmCardTooLong(const FirmCard& c)
{
    const struct {
        const QString& text;
        int width;
        const char* caption;
    } fields[] = {{c.code, 50, "Firma Kodu"}, {c.name, 255, "Firma İsmi"}, {c.year, 4, "Çalışma Yılı"},
                  {c.database, 50, "Veritabanı"}, {c.user, 50, "Kullanıcı"}, {c.password, 50, "Parola"}};
    // The widths are inclusive and the array order decides which field is named first: the year
    // "2024" passes at 4, a fifth character is refused.
    for (const auto& f : fields)
        if (f.text.size() > f.width)
            return tooLongMessage(QString::fromUtf8(f.caption), f.width);
    return {};
}

QString firmCardFolderError(const FirmCard& c)
{
    const QString server = c.sqlServer.trimmed();
    const QString prefix = QStringLiteral("sqlite:");
    // The prefix is matched in any case and spaces after it are dropped, so "SQLite: /srv/a"
    // passes, while "sqlite:a" and a bare "sqlite:" get the message.
    if (!server.startsWith(prefix, Qt::CaseInsensitive) || QDir::isAbsolutePath(server.mid(prefix.size()).trimmed()))
        return {};
    return QStringLiteral("SQLite klasörü tam yol olmalıdır (ör. sqlite:/srv/velt/firmalar): sunucu, yönetim "
                          "programı ve istemciler göreli bir klasörü her biri kendi klasöründe arar.");
}

QString tooLongMessage(const QString& caption, int width)
{
    return QStringLiteral("%1 en fazla %2 karakter olabilir").arg(caption).arg(width);
}

// The three lists grow together, so a picked row is also the index into ids and numbers. An item
// "3$x$Firma$2024$7" gives "[3] Firma (2024)", ID 3 and number 7.
FirmChoices readFirmChoices(const QString& reply)
{
    FirmChoices choices;
    const int count = strparam_count(reply, kBar);
    for (int n = 1; n <= count; ++n) {
        const QString item = strparam(reply, n, kBar);
        const auto f = [&](int i) { return strparam(item, i, kDollar); };
        choices.lines << u'[' + f(1) + QStringLiteral("] ") + f(3) + QStringLiteral(" (") + f(4) + u')';
        choices.ids << wholeNumber(f(1), 0);
        choices.numbers << wholeNumber(f(5), 0);
    }
    return choices;
}

// Gaps are not filled: 1, 2 and 5 in use give 6.
int FirmChoices::nextFreeNumber() const
{
    int highest = 0;
    for (int n : numbers)
        highest = std::max(highest, n);
    return highest + 1;
}

QList<NumberedItem> readNumberedList(const QString& reply)
{
    QList<NumberedItem> items;
    const int count = strparam_count(reply, kBar);
    for (int n = 1; n <= count; ++n) {
        const QString item = strparam(reply, n, kBar);
        items << NumberedItem{wholeNumber(strparam(item, 1, kDollar), 0), strparam(item, 2, kDollar)};
    }
    return items;
}

// Writes what readNumberedList reads: number 1 with "Merkez" becomes "1$Merkez|", and no items
// give an empty text.
QString numberedListText(const QList<NumberedItem>& items)
{
    QString out;
    for (const NumberedItem& i : items)
        out += QString::number(i.number) + kDollar + i.description + kBar;
    return out;
}

// Empty fields keep their "%", so positions do not shift: firm 3, port 9000, automatic start,
// "a.dll" and no networks give "3%9000%1%a.dll%%$".
QString tcpServerListText(const QList<TcpServerEntry>& entries)
{
    QString out;
    const QChar pct = u'%';
    for (const TcpServerEntry& e : entries)
        out += QString::number(e.firmId) + pct + QString::number(e.port) + pct + flag(e.autoStart) + pct + e.dll
               + pct + e.networks + pct + kDollar;
    return out;
}

QStringList dollarItems(const QString& reply)
{
    QStringList items;
    const int count = strparam_count(reply, kDollar);
    for (int n = 1; n <= count; ++n)
        items << strparam(reply, n, kDollar);
    return items;
}

QString barField(const QString& item, int n) { return strparam(item, n, kBar); }

} // namespace manager

// Reading and writing lbaglanti.velt; rewrites keep every line they do not own (unknown keys,
// lines without "=", non-numbers, lines after the end), so nothing else is lost.
#include "loginfile/connection_file.h"

#include "delimited/delimited.h"
#include "loginfile/text_file.h"

#include <QFileInfo>

namespace lgn {

// read() compares this with the whole first line, case included, so changing the text turns
// existing files into WrongHeader.
const QString ConnectionFile::kHeader = QStringLiteral("<VELT Bağlantı Parametre Dosyası>");
const QString ConnectionFile::kEnd = QStringLiteral("Bitir DOSYA");

namespace {

// Text that is no int, such as "abc" or "99999999999", gives 0, the same value a missing line
// leaves.
int numberOrZero(const QString& text)
{
    bool ok = false;
    const int v = text.toInt(&ok);
    return ok ? v : 0;
}

// The key must match exactly, as in take(): "SUNUCU =x" has the key "SUNUCU " with a space, so
// rewrites keep that line.
bool isKeyLine(const QString& line, const QString& key)
{
    QString k, v;
    return splitKeyValue(line, &k, &v) && k == key;
}

// The lines between the header and the end line, and those after the end line.
void splitBody(const QStringList& lines, QStringList* body, QStringList* tail)
{
    body->clear();
    tail->clear();
    bool ended = false;
    // Starts at 1 because the callers put the header line back themselves.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        // The first end line is dropped, since the writers append their own; a second one goes to
        // the tail as ordinary text. Without an end line everything is body.
        if (!ended && lines.at(i) == ConnectionFile::kEnd) {
            ended = true;
            continue;
        }
        (ended ? tail : body)->append(lines.at(i));
    }
}

} // namespace

KnownServer parseKnownServer(const QString& value)
{
    const QString bar = QStringLiteral("|");
    KnownServer s;
    s.host = delimited::field(value, 1, bar);
    s.description = delimited::field(value, 2, bar);
    s.isDefault = delimited::field(value, 3, bar) == QLatin1String("1");
    s.numbers = delimited::field(value, 4, bar);
    return s;
}

QString knownServerLine(const KnownServer& s)
{
    // One arg() call with all four texts fills the places in a single pass, so a "%2" inside a
    // host stays as typed; chained calls would replace it.
    return QStringLiteral("SUNUCU=%1|%2|%3|%4")
        .arg(s.host, s.description, s.isDefault ? QStringLiteral("1") : QStringLiteral("0"), s.numbers);
}

// Needed before each read because take() appends servers: a second read would otherwise list them
// twice. The port becomes 0, not kDefaultPort.
void ConnectionFile::clearValues()
{
    host.clear();
    port = 0;
    numbers.clear();
    kind = 0;
    defaultFirm = 0;
    servers.clear();
}

// For a repeated key the last line wins, except SUNUCU, where each line adds a server in file
// order. Other keys are passed over here but survive in lines_.
void ConnectionFile::take(const QString& key, const QString& value)
{
    if (key == QLatin1String("HOST"))
        host = value;
    else if (key == QLatin1String("PORT"))
        port = numberOrZero(value);
    else if (key == QLatin1String("YETKINO"))
        numbers = value;
    else if (key == QLatin1String("BAGLANTISEKLI"))
        kind = numberOrZero(value);
    else if (key == QLatin1String("VARSAYILANFIRMA"))
        defaultFirm = numberOrZero(value);
    else if (key == QLatin1String("SUNUCU"))
        servers.append(parseKnownServer(value));
}

ConnectionFile::ReadResult ConnectionFile::read(const QString& path)
{
    clearValues();
    lines_.clear();
    QStringList lines;
    if (!QFileInfo::exists(path))
        return ReadResult::Missing;
    // A file that is there but cannot be read is not a first run: it must not be overwritten.
    if (!QFileInfo(path).isFile() || !readTextLines(path, &lines))
        return ReadResult::Unreadable;
    // An empty file has no first line to compare and counts as WrongHeader too.
    if (lines.isEmpty() || lines.first() != kHeader)
        return ReadResult::WrongHeader;
    // Set only once the header has matched, so after any other result lines_ is empty, which
    // writeServerList() tests for.
    lines_ = lines;
    for (qsizetype i = 1; i < lines.size() && lines.at(i) != kEnd; ++i) {
        QString key, value;
        if (splitKeyValue(lines.at(i), &key, &value))
            take(key, value);
    }
    return ReadResult::Ok;
}

int ConnectionFile::defaultServerIndex() const
{
    int index = -1;
    // Runs on after a match so that the last mark wins: with servers 0 and 2 marked, the result is
    // 2.
    for (int i = 0; i < servers.size(); ++i)
        if (servers.at(i).isDefault)
            index = i;
    return index;
}

// One text per server in the same order, so defaultServerIndex() is also an index into this list.
QStringList ConnectionFile::shownTexts() const
{
    QStringList texts;
    for (const KnownServer& s : servers)
        texts.append(s.shownText());
    return texts;
}

bool ConnectionFile::writeFirstRun(const QString& path, const QString& host, int port, int kind,
                                   const QString& numbers, QString* error)
{
    QStringList lines{kHeader, QStringLiteral("HOST=") + host, QStringLiteral("PORT=%1").arg(port)};
    // Without this line a later read() leaves kind at 0.
    if (kind >= 0)
        lines.append(QStringLiteral("BAGLANTISEKLI=%1").arg(kind));
    lines << QStringLiteral("YETKINO=") + numbers << kEnd;
    return writeTextLines(path, lines, error);
}

bool ConnectionFile::writeServerList(const QString& path, const QList<KnownServer>& list, QString* error)
{
    QStringList body, tail;
    splitBody(lines_, &body, &tail);
    if (lines_.isEmpty()) { // nothing was read: the editor writes the values it holds
        body << QStringLiteral("HOST=") + host << QStringLiteral("PORT=%1").arg(port)
             << QStringLiteral("BAGLANTISEKLI=%1").arg(kind) << QStringLiteral("YETKINO=") + numbers;
    }
    // The new SUNUCU lines go after all kept body lines, wherever the old ones stood: HOST,
    // SUNUCU, PORT becomes HOST, PORT, SUNUCU.
    QStringList out{kHeader};
    for (const QString& line : body)
        if (!isKeyLine(line, QStringLiteral("SUNUCU")))
            out.append(line);
    for (const KnownServer& s : list)
        out.append(knownServerLine(s));
    out.append(kEnd);
    out += tail;
    if (!writeTextLines(path, out, error))
        return false;
    // Updated only after the write succeeded, so a failed one leaves the object as it was, and the
    // next call builds on the lines just written.
    lines_ = out;
    servers = list;
    return true;
}

// Works from the file and touches no object, so a ConnectionFile read earlier keeps its old
// defaultFirm until it reads again.
bool ConnectionFile::writeDefaultFirm(const QString& path, int firm, QString* error)
{
    QStringList lines;
    if (!readTextLines(path, &lines) || lines.isEmpty())
        lines = QStringList{kHeader};
    QStringList body, tail;
    splitBody(lines, &body, &tail);
    QStringList out{lines.first()};
    for (const QString& line : body)
        if (!isKeyLine(line, QStringLiteral("VARSAYILANFIRMA")))
            out.append(line);
    // With firm 0 or below the old lines are just removed, and a later read() gives defaultFirm 0.
    if (firm > 0)
        out.append(QStringLiteral("VARSAYILANFIRMA=%1").arg(firm));
    out.append(kEnd);
    out += tail;
    return writeTextLines(path, out, error);
}

} // namespace lgn

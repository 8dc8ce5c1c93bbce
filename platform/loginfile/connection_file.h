// The connection parameter file lbaglanti.velt: server host, port, authorisation numbers,
// connection kind, default firm and the known servers; read, and written back keeping its lines.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace lgn {

struct KnownServer {
    QString host;
    QString description;
    bool isDefault = false;
    QString numbers; // authorisation numbers, "," between them

    QString shownText() const { return description.isEmpty() ? host : description; }
};

class ConnectionFile {
public:
    static const QString kHeader; // "<VELT Bağlantı Parametre Dosyası>"
    static const QString kEnd;    // "Bitir DOSYA"
    static constexpr int kDefaultPort = 5614;

    enum class ReadResult { Ok, Missing, WrongHeader, Unreadable };
    // Reads the file; the values of a failed read are those of an empty file.
    ReadResult read(const QString& path);

    QString host;
    int port = 0;
    QString numbers;        // YETKINO
    int kind = 0;           // BAGLANTISEKLI: 0 defined server, 1 ask, 2 another server
    int defaultFirm = 0;    // VARSAYILANFIRMA
    QList<KnownServer> servers;

    // The last known server marked default, -1 when none.
    int defaultServerIndex() const;
    QStringList shownTexts() const;

    // The first-run file. kind < 0 writes no BAGLANTISEKLI line (remote connections not allowed).
    static bool writeFirstRun(const QString& path, const QString& host, int port, int kind,
                              const QString& numbers, QString* error);
    // The server list editor's rewrite of the file as it was read: every line kept except the
    // SUNUCU lines, which become `list` in its order; the values read stay as they were.
    bool writeServerList(const QString& path, const QList<KnownServer>& list, QString* error);
    // The default firm dialog's rewrite: the file as it is now, its VARSAYILANFIRMA lines
    // replaced by one line when firm > 0.
    static bool writeDefaultFirm(const QString& path, int firm, QString* error);

private:
    void clearValues();
    void take(const QString& key, const QString& value);

    QStringList lines_; // the lines as read, header included
};

// "SUNUCU" value: host|description|default|numbers.
KnownServer parseKnownServer(const QString& value);
QString knownServerLine(const KnownServer& server);

} // namespace lgn

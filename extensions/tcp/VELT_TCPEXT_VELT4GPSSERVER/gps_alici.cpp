// The receiver's line handler and store: unit by its identifier (64-bit, bound), positions
// paired by place in the two lists, one transaction per line.
#include "gps_alici.h"

#include "gpskayit.h"

#include "frame/eklenti_log.h"
#include "frame/eklenti_tanimi.h"
#include "frame/kayit_hatasi.h"
#include "frame/kayit_satiri.h"
#include "tcp/tcp_extension.h"
#include "text/cp1254.h"

#include "db/connection.h"
#include "delimited/delimited.h"

#include <QDateTime>

namespace gps {

namespace {

const QString kComma = QStringLiteral(",");
const QString kBar = QStringLiteral("|");

QString decode(int kind, const QString& line, const QString& key)
{
    switch (kind) {
    case 0: return gps_coz0(line, key);
    case 1: return gps_coz1(line, key);
    case 2: return gps_coz2(line, key);
    default: return gps_coz3(line, key);
    }
}

[[noreturn]] void fail(db::Connection& c) { throw tcpext::KayitHatasi(c.lastError()); }

qint64 unitOf(db::Connection& c, qint64 unitId)
{
    db::Dataset row;
    if (!c.query(QStringLiteral("SELECT ID FROM gpstanim WHERE UNITID=?"), row, {unitId}))
        fail(c);
    if (row.isEmpty())
        return 0;
    row.first();
    return row.integer(QStringLiteral("ID"));
}

qint64 storePositions(db::Connection& c, qint64 unit, const QString& latitudes, const QString& longitudes, int ignition,
                      int source)
{
    // One reading of the clock for the day and the time, so that a fix near midnight keeps both.
    const QDateTime now = QDateTime::currentDateTime();
    const QDate today = now.date();
    const QTime t = now.time();
    const QDateTime timeOfDay(QDate(1900, 1, 1), QTime(t.hour(), t.minute(), t.second()));
    db::Transaction tx(c);
    if (!tx.started())
        fail(c);
    qint64 last = 0;
    for (int n = 1;; ++n) {
        const QString lon = delimited::field(longitudes, n, kBar);
        const QString lat = delimited::field(latitudes, n, kBar);
        if (lon.isEmpty() || lat.isEmpty())
            break;
        last = c.insert(QStringLiteral("gpshareket"),
                        {QStringLiteral("GPSID"), QStringLiteral("ENLEM"), QStringLiteral("BOYLAM"), QStringLiteral("TARIH"),
                         QStringLiteral("SAAT"), QStringLiteral("KONTAK"), QStringLiteral("KAYNAKNO"), QStringLiteral("PORT1"),
                         QStringLiteral("PORT2"), QStringLiteral("YUKSEKLIK")},
                        {unit, tcpext::tamsayi_oku(lat), tcpext::tamsayi_oku(lon), today, timeOfDay, ignition,
                         source, 0, 0, 0});
        if (last < 0)
            fail(c);
    }
    if (!tx.commit())
        fail(c);
    return last;
}

QString outcomeText(qint64 r)
{
    if (r > 0)
        return QStringLiteral(" (OK -> %1)").arg(r);
    switch (r) {
    case -1: return QStringLiteral(" (Kabul edilmedi. Modül Bulunamadı)");
    case -2: return QStringLiteral(" (Kabul edilmedi. Boylam Uygun Değil)");
    case -3: return QStringLiteral(" (Kabul edilmedi. Enlem Uygun Değil)");
    default: return {};
    }
}

// The answer an "M" line gets; empty for none.
QByteArray reply(const QString& head, qint64 r)
{
    if (head == QStringLiteral("M2") || head == QStringLiteral("M1")) {
        if (r > 0)
            return "OK";
        return r == -1 ? "X1" : r == -2 ? "X2" : r == -3 ? "X3" : QByteArray();
    }
    if (head == QStringLiteral("M3"))
        return r == 0 ? "OK" : r == -1 ? "G1" : QByteArray();
    return {};
}

} // namespace

const tcpext::EklentiTanimi& eklentiTanimi()
{
    static const tcpext::EklentiTanimi tanim{"VELT4 GPS Sunucusu", "1.01", "VELT_TCPEXT_VELT4GPSServer",
                                             "VELT4MobilOnline", true, 5640,
                                             true}; // units that report and close
    return tanim;
}

int cihaz_turu(const QString& line)
{
    const QString byComma = delimited::field(line, 1, kComma);
    const QString byBar = delimited::field(line, 1, kBar);
    int kind = 0;
    const std::pair<bool, int> rows[] = {{byComma == QStringLiteral("VELT1"), 1}, {byBar == QStringLiteral("L2"), 2},
                                         {byBar == QStringLiteral("M2"), 3},      {byBar == QStringLiteral("M1"), 4},
                                         {byBar == QStringLiteral("M3"), 5}};
    for (const auto& [matches, k] : rows)
        if (matches)
            kind = k; // the last matching row counts
    return kind;
}

qint64 gps_kaydet(db::Connection* connection, const QString& line, bool* bilinenCihaz)
{
    if (!connection || !connection->isOpen())
        throw tcpext::KayitHatasi(QStringLiteral("Veritabanı bağlantısı yok"));
    db::Connection& c = *connection;
    const int kind = cihaz_turu(line);
    const qint64 unit = unitOf(c, tcpext::tamsayi_oku(decode(kind, line, QStringLiteral("noktaid"))));
    if (unit == 0)
        return -1;
    if (bilinenCihaz)
        *bilinenCihaz = true;
    if (kind == 5) {
        c.exec(QStringLiteral("UPDATE gpstanim SET AKTIVASYON=? WHERE ID=?"), {QDateTime::currentDateTime(), unit});
        return 0; // answered "OK" whether or not the stamp was written
    }
    const QString longitudes = decode(kind, line, QStringLiteral("boylam"));
    if (longitudes.isEmpty())
        return -2;
    const QString latitudes = decode(kind, line, QStringLiteral("enlem"));
    if (latitudes.isEmpty())
        return -3;
    int ignition = 1, source = 0;
    if (kind == 3 || kind == 4) {
        ignition = decode(kind, line, QStringLiteral("kontak")) == QStringLiteral("0") ? 0 : 1;
        source = int(tcpext::tamsayi_veya(decode(kind, line, QStringLiteral("kaynak"))));
    }
    return storePositions(c, unit, latitudes, longitudes, ignition, source);
}

// Only the lines of a unit the firm does not know, and unreadable ones, are a stranger's whose
// log lines are kept a few a minute; a known unit's lines are logged whatever became of them.
// The line is logged as received; blanks and CRs around it are no part of what it reports:
// units that end lines with LF CR leave the CR at the head of the next line, where it hid the
// device format.
void komut_isle(const QByteArray& line, db::Connection* connection, tcpext::Peer* peer)
{
    const QString text = text::fromCp1254(line.trimmed());
    const QString logged = tcpext::gunlukSatiri(line);
    bool saklandi = false, bilinen = false;
    tcpext::hataGunlukle(tcpext::eklenti_log, [&] {
        tcpext::eklenti_log(QStringLiteral("DATA:") + logged);
        if (delimited::field(text, 1, kComma) == QStringLiteral("VELT2"))
            return;
        const qint64 r = gps_kaydet(connection, text, &bilinen);
        saklandi = r > 0 || (r == 0 && cihaz_turu(text) == 5); // positions, or a unit's activation
        if (!saklandi && !bilinen)
            peer->lineRefused();
        if (const QString outcome = outcomeText(r); !outcome.isEmpty())
            tcpext::eklenti_log(QStringLiteral("DATA:") + logged + outcome);
        if (const QByteArray answer = reply(delimited::field(text, 1, kBar), r); !answer.isEmpty())
            peer->writeLine(answer.constData());
    });
    if (!saklandi && !bilinen)
        peer->lineRefused();
}

} // namespace gps

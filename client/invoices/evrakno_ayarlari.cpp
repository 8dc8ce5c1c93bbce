// The two copies of the number settings: each a SQLite file with the table `evrakno` of one
// record, made on first use. Column names are fixed here; every value is bound.
#include "invoices/evrakno_ayarlari.h"

#include "db/connection.h"

#include <QDir>
#include <QStringList>

namespace invoices {
namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// Puts the series number into a column pattern: "E%1STR" with 3 gives E3STR.
QString kolon(const char* bicim, int n) { return QString::fromLatin1(bicim).arg(n); }

// Opens the copy in `klasor`, making the folder, the table and its one record when missing.
bool ac(db::Connection& c, const QString& klasor, QString& hata)
{
    if (!QDir().mkpath(klasor)) {
        hata = klasor + s(" klasörü oluşturulamadı");
        return false;
    }
    const QString metin = s("Provider=QSQLITE;Data Source=sqlite:%1;Initial Catalog=evrakno").arg(QDir(klasor).absolutePath());
    // The database is created only when missing. A failed creation leaves its reason in hata; when
    // hata is still empty, as after a failed open, the connection's own error is used.
    if ((!db::Connection::databaseExists(metin) && !db::Connection::createDatabase(metin, &hata)) || !c.open(metin)) {
        if (hata.isEmpty())
            hata = c.lastError();
        return false;
    }
    QStringList kolonlar;
    // Five columns for each of the nine series, 45 in all.
    for (int n = 1; n <= 9; ++n)
        kolonlar << kolon("E%1STR varchar(20)", n) << kolon("E%1OT smallint DEFAULT 0", n)
                 << kolon("E%1INDIS integer DEFAULT 0", n) << kolon("E%1MERKEZ smallint DEFAULT 0", n)
                 << kolon("INDIS%1 double precision DEFAULT 0", n);
    // The default record is inserted only into an empty table, so opening again adds no second
    // one. guncelle relies on this, as its UPDATE has no WHERE.
    if (!c.exec(s("CREATE TABLE IF NOT EXISTS evrakno (") + kolonlar.join(u',') + u')') ||
        (c.scalar(s("SELECT COUNT(*) FROM evrakno")).toLongLong() == 0 && !c.exec(s("INSERT INTO evrakno DEFAULT VALUES")))) {
        hata = c.lastError();
        return false;
    }
    return true;
}

bool satirOku(db::Connection& c, db::Dataset& d, QString& hata)
{
    if (c.query(s("SELECT * FROM evrakno LIMIT 1"), d) && !d.isEmpty())
        return true;
    hata = c.lastError();
    return false;
}

// UPDATE evrakno SET <columns> with their values; nothing to set writes nothing.
bool guncelle(db::Connection& c, const QStringList& kolonlar, const QVariantList& degerler, QString& hata)
{
    if (kolonlar.isEmpty())
        return true;
    // Columns A and B become "A=?,B=?", so degerler must hold one value per column in the same
    // order.
    if (c.exec(s("UPDATE evrakno SET ") + kolonlar.join(s("=?,")) + s("=?"), degerler))
        return true;
    hata = c.lastError();
    return false;
}

} // namespace

EvraknoAyarlari::EvraknoAyarlari(const QString& yerelKlasor, const QString& merkezKlasor)
    : yerel_(yerelKlasor), merkez_(merkezKlasor)
{
}

EvraknoAyarlari EvraknoAyarlari::programKlasorunde(const QString& programKlasoru)
{
    const QDir d(programKlasoru);
    // The central copy's folder lies inside the local one.
    return EvraknoAyarlari(d.filePath(s("DATA")), d.filePath(s("DATA/ORTAK")));
}

// Both copies are opened and read before d is touched, so a failure in either leaves d as it was.
// It also means that both are needed even when no series is central.
bool EvraknoAyarlari::oku(EvraknoAyarDegerleri& d)
{
    hata_.clear();
    db::Connection yerel, merkez;
    db::Dataset y, m;
    if (!ac(yerel, yerel_, hata_) || !ac(merkez, merkez_, hata_) || !satirOku(yerel, y, hata_) ||
        !satirOku(merkez, m, hata_))
        return false;
    for (int n = 1; n <= 9; ++n) {
        EvraknoSerisi& e = d.seriler[n - 1];
        e.baslangic = y.text(kolon("E%1STR", n));
        e.otomatik = y.integer(kolon("E%1OT", n)) != 0;
        // Limited to 0 to 8 while still 64 bits wide, so a large stored number cannot wrap when
        // narrowed: 12 becomes 8 and -1 becomes 0.
        e.indis = int(qBound(qint64(0), y.integer(kolon("E%1INDIS", n)), qint64(8)));
        d.merkez[n - 1] = y.integer(kolon("E%1MERKEZ", n)) != 0;
        // The flag read just above picks the copy the position comes from; everything else about a
        // series is local.
        d.pozisyon[n - 1] = (d.merkez[n - 1] ? m : y).number(kolon("INDIS%1", n));
    }
    return true;
}

bool EvraknoAyarlari::yaz(const EvraknoAyarDegerleri& d)
{
    hata_.clear();
    db::Connection yerel, merkez;
    if (!ac(yerel, yerel_, hata_))
        return false;
    QStringList yk, mk;
    QVariantList yd, md;
    for (int n = 1; n <= 9; ++n) {
        const EvraknoSerisi& e = d.seriler[n - 1];
        // Names and values are appended in step. If series 2 is central, its four settings go to
        // the local lists and INDIS2 to the central ones, and the local INDIS2 keeps its old
        // value.
        yk << kolon("E%1STR", n) << kolon("E%1OT", n) << kolon("E%1INDIS", n) << kolon("E%1MERKEZ", n);
        yd << e.baslangic << (e.otomatik ? 1 : 0) << e.indis << (d.merkez[n - 1] ? 1 : 0);
        (d.merkez[n - 1] ? mk : yk) << kolon("INDIS%1", n);
        (d.merkez[n - 1] ? md : yd) << d.pozisyon[n - 1];
    }
    if (!guncelle(yerel, yk, yd, hata_))
        return false;
    // Reached only after the local update succeeded. With no central series the lists are empty
    // and guncelle writes nothing, though the central copy is still opened.
    return ac(merkez, merkez_, hata_) && guncelle(merkez, mk, md, hata_);
}

} // namespace invoices

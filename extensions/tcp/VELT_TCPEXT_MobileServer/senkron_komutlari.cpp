// The synchronisation commands. Every name from a line is checked against the catalogue of the
// TCP server's own firm database before it is used, and then only as a quoted identifier.
#include "senkron_komutlari.h"

#include "senkron_degerleri.h"
#include "senkron_katalog.h"
#include "senkron_tablolari.h"

#include "frame/eklenti_log.h"
#include "frame/eklenti_tanimi.h"
#include "frame/metin_genisligi.h"
#include "frame/sayi_olcegi.h"
#include "frame/kayit_hatasi.h"
#include "tcp/tcp_extension.h"
#include "text/cp1254.h"

#include "db/connection.h"
#include "delimited/delimited.h"

#include <QThread>

namespace senkron {

namespace {

const QByteArray kRowEnd("\xB5");
const QByteArray kStreamEnd("\xAE");

using tcpext::eklenti_log;

class Komut {
public:
    Komut(const QString& line, db::Connection* connection, tcpext::Peer* peer)
        : line_(line), connection_(connection), peer_(peer), tablolar_(SenkronTablolari::ayarlardan())
    {
    }
    QString alan(int n) const { return delimited::field(line_, n, QStringLiteral("|")); }
    // Field n of a line of SQL literals: a "|" inside a quoted text (a note the field user
    // typed) does not end it, as it would end field n.
    QString literalAlani(int n) const
    {
        qsizetype at = 0;
        for (int i = 1; i < n && at >= 0; ++i)
            if ((at = line_.indexOf(u'|', at)) >= 0)
                ++at;
        if (at < 0)
            return {};
        bool tirnakta = false;
        qsizetype son = at;
        for (; son < line_.size() && (tirnakta || line_.at(son) != u'|'); ++son)
            if (line_.at(son) == u'\'')
                tirnakta = !tirnakta; // a doubled quote turns it off and on again
        return line_.mid(at, son - at);
    }

    void yaz(const QString& text) const { yazBytes(text::toCp1254(text)); }
    void yazBytes(const QByteArray& bytes) const { peer_->writeLine(bytes.constData()); }
    void kapat() const { peer_->disconnect(); }
    static void bekle() { QThread::msleep(5); } // sleeps only this peer's thread
    // The peer has gone or the server is stopping: a stream stops, since no one reads it.
    bool gitti() const { return peer_->isClosed(); }
    // The line was refused or could not be done: its log lines are kept only a few a minute.
    void reddet() const { peer_->lineRefused(); }

    // The open connection, or an error.
    db::Connection& baglanti() const
    {
        if (!connection_ || !connection_->isOpen())
            throw tcpext::KayitHatasi(QStringLiteral("Veritabanı bağlantısı yok"));
        return *connection_;
    }
    // The catalogue name of `tablo` in database `vt` of this server; raises when either is not
    // ours or the table is not one the synchronisation serves.
    QString tablo(const QString& vt, const QString& tablo) const
    {
        db::Connection& c = baglanti();
        if (!kendiVeritabani(c, vt))
            throw tcpext::KayitHatasi(QStringLiteral("Veritabanı bulunamadı: ") + vt);
        const QString name = tabloBul(c, tablo);
        if (name.isEmpty() || !tablolar_.okunur(name))
            throw tcpext::KayitHatasi(QStringLiteral("Tablo bulunamadı: ") + tablo);
        return name;
    }
    // Whether terminals may change `tablo`; a refusal is logged with the peer's address.
    bool degisebilir(const QString& tablo) const
    {
        if (tablolar_.degisir(tablo))
            return true;
        reddet();
        eklenti_log(QStringLiteral("HATA:DEĞİŞTİRİLEMEYEN TABLO=") + tcpext::gunlukSatiri(text::toCp1254(tablo))
                    + QStringLiteral(" [") + QString::fromLatin1(peer_->address()) + u']');
        return false;
    }
    // The user tables that are served, in the catalogue's order.
    QStringList sunulanTablolar(db::Connection& c) const
    {
        QStringList out;
        for (const QString& t : senkron::tabloAdlari(c))
            if (tablolar_.okunur(t))
                out << t;
        return out;
    }
    // The row's values with every secret column empty.
    QVariant deger(const db::Dataset& rows, int i, const QString& tablo, const Sutun& s) const
    {
        return tablolar_.gizli(tablo, s.ad) ? QVariant() : rows.value(i);
    }
    QString quoted(const QString& name) const { return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"'; }

    void tabloAdlari() const;
    void tabloVerisi() const;
    void veritabaniBetigi() const;
    void satirTesti() const;
    void ekle() const;
    void bosalt() const;

private:
    bool betikTablosu(db::Connection& c, const QString& tablo) const;

    QString line_;
    db::Connection* connection_;
    tcpext::Peer* peer_;
    SenkronTablolari tablolar_;
};

void Komut::tabloAdlari() const
{
    const QString vt = alan(2);
    try {
        db::Connection& c = baglanti();
        if (!kendiVeritabani(c, vt))
            throw tcpext::KayitHatasi(QStringLiteral("Veritabanı bulunamadı: ") + vt);
        yazBytes(text::toCp1254(sunulanTablolar(c).join(u'|') + u'|') + kStreamEnd);
    } catch (const tcpext::KayitHatasi&) {
        reddet();
        eklenti_log(QStringLiteral(" HATA: Veritabanı tablo adları gönderilemedi.(") + vt + u')');
        yaz(QStringLiteral("H100"));
    }
    kapat();
}

void Komut::tabloVerisi() const
{
    const QString vt = alan(2), istenen = alan(3);
    try {
        db::Connection& c = baglanti();
        const QString name = tablo(vt, istenen);
        const QList<Sutun> columns = sutunlar(c, name);
        QStringList names, types;
        for (const Sutun& s : columns) {
            names << s.ad;
            types << s.tip;
        }
        yazBytes(text::toCp1254(QStringLiteral("TABLOAD|") + name) + kRowEnd);
        yazBytes(text::toCp1254(QStringLiteral("KOLON|") + names.join(u'|')) + kRowEnd);
        yazBytes(text::toCp1254(QStringLiteral("TIP|") + types.join(u'|')) + kRowEnd);
        db::Dataset rows;
        if (!c.query(QStringLiteral("SELECT * FROM ") + quoted(name), rows))
            throw tcpext::KayitHatasi(c.lastError());
        for (rows.first(); !rows.eof(); rows.next()) {
            QStringList values;
            for (int i = 0; i < columns.size(); ++i)
                values << akisMetni(deger(rows, i, name, columns[i]), columns[i]);
            yazBytes(text::toCp1254(QStringLiteral("DATA|") + values.join(u'|')) + kRowEnd);
            if (gitti())
                return;
            bekle();
        }
        yazBytes(kStreamEnd);
    } catch (const tcpext::KayitHatasi&) {
        reddet();
        eklenti_log(QStringLiteral(" HATA: Tablo verileri gönderilemedi.(") + vt + u'-' + istenen + u')');
    }
}

// One table of the database script; false when reading it failed (logged).
bool Komut::betikTablosu(db::Connection& c, const QString& tablo) const
{
    const QString select = QStringLiteral("SELECT * FROM ") + quoted(tablo);
    QList<Sutun> columns;
    db::Dataset rows;
    try {
        columns = sutunlar(c, tablo);
    } catch (const tcpext::KayitHatasi& e) {
        eklenti_log(QStringLiteral("HATA:") + e.mesaj());
        return false;
    }
    if (!c.query(select, rows)) {
        eklenti_log(QStringLiteral("HATA:") + select + QStringLiteral(" : ") + c.lastError());
        return false;
    }
    yaz(QStringLiteral("delete from ") + tablo);
    for (rows.first(); !rows.eof(); rows.next()) {
        QStringList values;
        for (int i = 0; i < columns.size(); ++i)
            values << betikDegeri(deger(rows, i, tablo, columns[i]), columns[i].tipKodu);
        yaz(turkce_sadelestir(QStringLiteral("insert into ") + tablo + QStringLiteral(" VALUES (") + values.join(u',') + u')'));
        if (gitti())
            return true;
    }
    return true;
}

void Komut::veritabaniBetigi() const
{
    const QString vt = alan(2);
    if (!connection_ || !connection_->isOpen()) {
        reddet();
        yaz(QStringLiteral("NOSRVDBCON"));
        eklenti_log(QStringLiteral(" HATA: Veritabanı bağlantısı kurulamadı.(") + vt + u')');
        return;
    }
    db::Connection& c = *connection_;
    QStringList tables;
    try {
        if (!kendiVeritabani(c, vt))
            throw tcpext::KayitHatasi(QStringLiteral("Veritabanı bulunamadı: ") + vt);
        tables = sunulanTablolar(c);
    } catch (const tcpext::KayitHatasi& e) {
        reddet();
        eklenti_log(QStringLiteral("HATA:") + e.mesaj());
        yaz(QStringLiteral("NOSRVSQLEXEC"));
        return;
    }
    bool ok = true;
    for (const QString& t : tables) {
        if (gitti())
            return;
        if (!betikTablosu(c, t)) {
            reddet();
            yaz(QStringLiteral("NOSRVSQLEXEC"));
            ok = false;
            break;
        }
    }
    if (gitti())
        return; // left while its last table was written: nothing was sent whole
    // The terminal expects "////" either way; the log tells a stopped script from a whole one.
    eklenti_log(ok ? QStringLiteral("VERI_ISTEGI_GONDERIMI_OK=") + vt
                   : QStringLiteral(" HATA: Veritabanı betiği tamamlanamadı.(") + vt + u')');
    yaz(QStringLiteral("////"));
}

void Komut::satirTesti() const
{
    for (int n = 0; n <= 1000; ++n) {
        yaz(QStringLiteral("SATIR%1").arg(n));
        if (gitti())
            return;
        bekle();
    }
    yaz(QStringLiteral("////"));
}

void Komut::ekle() const
{
    const QString vt = turkce_sadelestir(alan(2)), istenen = turkce_sadelestir(alan(3)), degerler = literalAlani(4);
    if (!degisebilir(istenen))
        return;
    try {
        db::Connection& c = baglanti();
        const QString name = tablo(vt, istenen);
        QVariantList values;
        if (!sqlLiteralleri(degerler, &values))
            throw tcpext::KayitHatasi(QStringLiteral("Değer listesi okunamadı"));
        QStringList columns;
        QList<int> tipler;
        for (const Sutun& s : sutunlar(c, name))
            if (!s.kimlik) {
                columns << s.ad;
                tipler << s.tipKodu;
            }
        if (columns.size() != values.size())
            throw tcpext::KayitHatasi(QStringLiteral("Sütun ve değer sayıları tutmuyor"));
        for (qsizetype i = 0; i < values.size(); ++i) {
            if (values[i].typeId() == QMetaType::QString)
                values[i] = turkce_sadelestir(values[i].toString());
            // A date text goes in as a date: SQLite would keep any text, which no reader takes for one.
            if (!tarihDegeri(&values[i], tipler[i]))
                throw tcpext::KayitHatasi(QStringLiteral("Tarih okunamadı: ") + columns[i]);
            // So too a bit or a number: SQLite would keep a text as it came, PostgreSQL refuse it.
            if (!sayiDegeri(&values[i], tipler[i]))
                throw tcpext::KayitHatasi(QStringLiteral("Sayı okunamadı: ") + columns[i]);
        }
        tcpext::sutunlaraUydur(name, columns, values);
        if (c.insert(quoted(name), columns, values, QString()) < 0)
            throw tcpext::KayitHatasi(c.lastError());
    } catch (const tcpext::KayitHatasi&) {
        reddet();
        // The values may carry a password of the table's: a table with such columns is logged without them.
        const bool parolali = tablolar_.parolaliTablo(istenen);
        eklenti_log(QStringLiteral("HATA:SORGUCALISTIR=insert into ") + vt + QStringLiteral(".dbo.") + istenen
                    + QStringLiteral(" values(") + (parolali ? QStringLiteral("***") : tcpext::gunlukSatiri(text::toCp1254(degerler)))
                    + u')');
    }
}

void Komut::bosalt() const
{
    const QString vt = turkce_sadelestir(alan(2)), istenen = turkce_sadelestir(alan(3));
    const QString received = QStringLiteral("delete from ") + vt + QStringLiteral(".dbo.") + istenen;
    if (!degisebilir(istenen)) {
        yaz(QStringLiteral("H"));
        return;
    }
    try {
        db::Connection& c = baglanti();
        if (!c.exec(QStringLiteral("DELETE FROM ") + quoted(tablo(vt, istenen))))
            throw tcpext::KayitHatasi(c.lastError());
        yaz(QStringLiteral("E"));
    } catch (const tcpext::KayitHatasi&) {
        reddet();
        eklenti_log(QStringLiteral("HATA:SORGUCALISTIR=") + received);
        yaz(QStringLiteral("H"));
    }
}

} // namespace

const tcpext::EklentiTanimi& eklentiTanimi()
{
    static const tcpext::EklentiTanimi tanim{"VELT Terminal Senkronizasyon Sunucusu", "1.00", "VELT_TCPEXT_MobileServer",
                                             "VELTDirect", false, 5618, false}; // no stream for a terminal gone
    return tanim;
}

const char* surumYaniti() { return VELT_SYNC_VERSION_ANSWER; }

void komut_isle(const QByteArray& line, db::Connection* connection, tcpext::Peer* peer)
{
    const QString text = text::fromCp1254(line);
    const Komut k(text, connection, peer);
    const QString word = k.alan(1);
    try {
        if (word == QStringLiteral("V")) {
            k.yaz(QString::fromLatin1(surumYaniti()));
            k.kapat();
        } else if (word == QStringLiteral("VERTABLONAME")) {
            k.tabloAdlari();
        } else if (word == QStringLiteral("VERTABLODATA")) {
            k.tabloVerisi();
        } else if (word == QStringLiteral("VERDBDATA")) {
            k.veritabaniBetigi();
        } else if (text == QStringLiteral("DDD")) {
            k.satirTesti();
        } else if (word == QStringLiteral("K")) {
            k.ekle();
        } else if (word == QStringLiteral("H")) {
            k.yaz(QString());
        } else if (word == QStringLiteral("D")) {
            k.bosalt();
        } else if (word == QStringLiteral("VERILERIMIALDIM_YES")) {
            eklenti_log(QStringLiteral("VERIAL-OK-") + k.alan(2));
        } else if (word == QStringLiteral("VERILERIMIALDIM_NO") || word == QStringLiteral("VERDBSCRIPT")) {
            eklenti_log(QStringLiteral("VERIAL-HATA-") + k.alan(2));
        } else {
            k.reddet(); // no command of the terminals
        }
    } catch (...) {
        k.reddet();
        k.yaz(QStringLiteral("H000"));
        k.kapat();
    }
}

} // namespace senkron

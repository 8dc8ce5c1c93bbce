// The dispatcher: one unit of writes per record (its own transaction, or, run on the SQLite
// writer's thread, its savepoint in a commit shared with the records queued there), the resend
// guard around writing records, and no reply after an error, so that the terminal sends the
// record again.
#include "kayit_dagitici.h"

#include "evrak_varsayilan.h"
#include "kayit_kodlari.h"
#include "tekrar_korumasi.h"

#include "frame/eklenti_log.h"
#include "frame/eklenti_tanimi.h"
#include "frame/kayit_hatasi.h"
#include "frame/kayit_satiri.h"
#include "tcp/tcp_extension.h"

#include "dates/yerel_saat.h"
#include "db/connection.h"
#include "db/sqlite_writer.h"

#include <exception>
#include <optional>

namespace mobil {

namespace {

// Whether the line names a terminal of the firm. For a guarded line (`ozet` not empty) whose
// guard table stands, the resend guard's look-up comes in the same read: *bakildi is set and
// *kayitli holds the stored record's ID, if any; so do the terminal columns the handler reads,
// kept in *terminal for its terminal_oku.
bool terminalVar(db::Connection& connection, const QString& alan, const QByteArray& ozet, const KayitIsleyici& isleyici,
                 bool* bakildi, std::optional<qint64>* kayitli, std::optional<OkunanTerminal>* terminal)
{
    qint64 id = 0;
    if (!tcpext::tamsayiMi(alan, &id))
        return false;
    *bakildi = !ozet.isEmpty() && tekrarTablosuHazir(connection);
    if (*bakildi) {
        db::Dataset satir;
        const QStringList* sutunlar = isleyici.terminalSutunlari();
        if (!terminalVeKayit(connection, id, ozet, kayitli, sutunlar, sutunlar ? &satir : nullptr))
            return false;
        if (sutunlar)
            terminal->emplace(id, sutunlar, std::move(satir));
        return true;
    }
    db::Dataset row;
    if (!connection.query(QStringLiteral("SELECT ID FROM terminal WHERE ID=?"), row, {id}))
        throw tcpext::KayitHatasi(connection.lastError());
    return !row.isEmpty();
}

qint64 tekrarGonderim(qint64 id)
{
    tcpext::eklenti_log(QStringLiteral("Tekrar Gönderim: ") + QString::fromLatin1(yanit(id)));
    return id;
}

// After a failed commit: the line stored by another connection meanwhile is answered with its
// ID; anything else is the error it was.
qint64 saklananVeyaHata(db::Connection& c, qint64 terminal, const QByteArray& ozet, bool korunan, const QString& hata)
{
    if (korunan)
        if (const auto id = kayitliKayit(c, terminal, ozet))
            return tekrarGonderim(*id);
    throw tcpext::KayitHatasi(hata);
}

} // namespace

const tcpext::EklentiTanimi& eklentiTanimi()
{
    static const tcpext::EklentiTanimi tanim{"VELT4 Online Veri İletişim Sunucusu", "1.00",
                                             "VELT_TCPEXT_VELT4MOBILONLINE", "VELT4MobilOnline", true, 5616,
                                             true}; // a record whose answer was lost is stored
    return tanim;
}

QByteArray yanit(qint64 sonuc)
{
    if (sonuc > 0)
        return "OK!" + QByteArray::number(sonuc) + '/';
    return sonuc == -2 ? QByteArray("Z!0/") : QByteArray("X!0/");
}

namespace {

qint64 kaydiIsle(db::Connection* connection, const tcpext::KayitSatiri& satir, bool* bilinenTerminal)
{
    if (!connection || !connection->isOpen())
        throw tcpext::KayitHatasi(QStringLiteral("Veritabanı bağlantısı yok"));
    db::Connection& c = *connection;
    const QString kod = satir.komutKodu();
    const KayitIsleyici isleyici = isleyiciBul(kod);
    const bool korunan = isleyici && korunur(kod, satir.islem());
    const QByteArray ozet = korunan ? satirOzeti(satir.bytes()) : QByteArray();
    bool bakildi = false;
    std::optional<qint64> kayitli;
    std::optional<OkunanTerminal> terminalSatiri; // for the handler's read, while the line is handled
    if (!terminalVar(c, satir.alan(2), ozet, isleyici, &bakildi, &kayitli, &terminalSatiri))
        return 0;
    if (bilinenTerminal)
        *bilinenTerminal = true;
    if (!isleyici)
        return 0;
    const qint64 terminal = tcpext::tamsayi_veya(satir.alan(2));
    // A change or deletion makes the guard forget the record's first line.
    const QStringList unutulan = degisenKayitKodlari(kod, satir.islem());
    bool benzersiz = false;
    if (korunan || !unutulan.isEmpty())
        benzersiz = tekrarTablosuHazirla(c);
    if (korunan) {
        // A resend is answered before the transaction, which would queue for the database's
        // write lock.
        if (!bakildi)
            kayitli = kayitliKayit(c, terminal, ozet);
        if (kayitli)
            return tekrarGonderim(*kayitli);
    }

    // What the handler reads it reads now, so that the transaction holds the lock only to write.
    const KayitYazici yaz = isleyici.hazirla(c, satir);
    const QDateTime zaman = dates::yerelSaat(); // the guard row's note of when, to the second
    // The writes run as a job on the thread of the file's one writer connection where the
    // server's pool keeps one, sharing its commit with the records queued there; no answer
    // leaves before that commit.
    qint64 sonuc = 0;
    std::optional<qint64> saklanan; // the line, stored by another connection meanwhile
    const db::WriterJob yazis = [&, demet = tcpext::EklentiLogDemeti::acik()](db::Connection& w) {
        const tcpext::DemetOdunc odunc(demet); // the handler's lines join this record's
        const int birim = w.transactionDepth();
        // With the unique index, the guard row's insert below refuses a line stored meanwhile and
        // the record is undone and answered with the stored ID; without it, the line is looked
        // up again here.
        if (korunan && !benzersiz && (saklanan = kayitliKayit(w, terminal, ozet)))
            return db::JobWrites::TakeBack;
        sonuc = yaz(w);
        if (sonuc <= 0)
            return db::JobWrites::TakeBack; // nothing of it stays
        if (!unutulan.isEmpty() && !kayitUnut(w, terminal, unutulan, satir.kayitId()))
            throw tcpext::KayitHatasi(w.lastError());
        if (korunan && !kayitEkle(w, terminal, kod, ozet, sonuc, zaman)) {
            const QString hata = w.lastError();
            while (w.transactionDepth() >= birim) // the record goes before the line is read again
                w.rollback();
            if (!(saklanan = kayitliKayit(w, terminal, ozet)))
                throw tcpext::KayitHatasi(hata);
        }
        return saklanan ? db::JobWrites::TakeBack : db::JobWrites::Keep;
    };
    QString hata;
    const bool kesin = db::runWriterJob(c, yazis, &hata);
    if (saklanan || sonuc <= 0) { // answered from what the job read, once that is committed
        if (!kesin)
            throw tcpext::KayitHatasi(hata);
        return saklanan ? tekrarGonderim(*saklanan) : sonuc;
    }
    if (!kesin) // read again on the record's own connection
        return saklananVeyaHata(c, terminal, ozet, korunan, hata);
    return sonuc;
}

} // namespace

// A value no engine would store as sent is the terminal's own mistake: resending cannot mend it,
// so the record, undone whole, is answered as refused.
qint64 kayit_isle(db::Connection* connection, const tcpext::KayitSatiri& satir, bool* bilinenTerminal)
{
    try {
        return kaydiIsle(connection, satir, bilinenTerminal);
    } catch (const tcpext::KayitReddi& e) {
        tcpext::eklenti_log(QStringLiteral("HATA:") + e.mesaj());
        return -1;
    }
}

// A line that names no terminal of the firm, or holds a NUL byte, is a stranger's: its log lines
// are kept only a few a minute. A known terminal's record leaves its "KOMUT:" and "HATA:" lines
// whatever became of it, since a clerk looks there for a record that never arrived.
void komut_isle(const QByteArray& line, db::Connection* connection, tcpext::Peer* peer)
{
    const tcpext::KayitSatiri satir(line);
    bool saklandi = false, bilinen = false;
    tcpext::hataGunlukle(tcpext::eklenti_log, [&] {
        tcpext::eklenti_log(QStringLiteral("KOMUT:") + tcpext::gunlukSatiri(line));
        qint64 sonuc = 0;
        if (line.contains('\0')) {
            // No field holds a NUL byte: the record is refused, not left for the terminal to resend.
            tcpext::eklenti_log(QStringLiteral("HATA:Satırda NUL baytı var"));
        } else {
            // The record's lines reach the file after its transaction, before the reply.
            const tcpext::EklentiLogDemeti demet;
            sonuc = kayit_isle(connection, satir, &bilinen);
        }
        saklandi = sonuc > 0;
        if (!saklandi && !bilinen)
            peer->lineRefused();
        peer->writeLine(yanit(sonuc).constData());
    });
    if (!saklandi && !bilinen)
        peer->lineRefused(); // also a stranger's line that raised an error: no reply was written
    // Control lines are exact; only the first 255 characters of a line count.
    const QByteArray control = line.left(255);
    if (control == "X") {
        peer->writeLine("Baglanti Sonlandirildi");
        peer->disconnect();
    } else if (control == "testconn") {
        peer->writeLine("Baglanti Acik");
    }
}

} // namespace mobil

// Bound reads of the terminal and customer cards, and the shared pieces of the record log.
#include "evrak_varsayilan.h"

#include "frame/kayit_hatasi.h"

#include "db/connection.h"

#include <QMutex>

#include <utility>

namespace mobil {

namespace {
QMutex kancaMutex;
// The hook is created on first use. Both functions that touch it hold kancaMutex while they do.
std::function<void(const QString&)>& kancaNesnesi()
{
    static std::function<void(const QString&)> kanca;
    return kanca;
}
} // namespace

Musteri musteri_oku(db::Connection& connection, qint64 id)
{
    db::Dataset row;
    if (!connection.query(QStringLiteral("SELECT CHKOD,CHUNVAN,CHADRESFATURA,ILI,ILCESI,VERGIDAIRESI,VERGINO "
                                         "FROM chtanim WHERE ID=?"),
                          row, {id}))
        throw tcpext::KayitHatasi(connection.lastError());
    Musteri m;
    // The var flag stays false here, which lets a caller tell a missing card from one whose texts
    // are empty.
    if (row.isEmpty())
        return m;
    row.first();
    m.var = true;
    m.kod = row.text(QStringLiteral("CHKOD"));
    m.unvan = row.text(QStringLiteral("CHUNVAN"));
    m.adres = row.text(QStringLiteral("CHADRESFATURA"));
    m.il = row.text(QStringLiteral("ILI"));
    m.ilce = row.text(QStringLiteral("ILCESI"));
    m.vergiDairesi = row.text(QStringLiteral("VERGIDAIRESI"));
    m.vergiNo = row.text(QStringLiteral("VERGINO"));
    return m;
}

namespace {
// One pointer per thread, so a row read for a line on one thread is not seen by another.
thread_local OkunanTerminal* okunan = nullptr;
} // namespace

// Makes this object the current one and remembers the one before, so nested objects form a stack.
// The column list is kept as a pointer and must outlive the object.
OkunanTerminal::OkunanTerminal(qint64 id, const QStringList* sutunlar, db::Dataset satir)
    : id_(id), sutunlar_(sutunlar), satir_(std::move(satir)), onceki_(std::exchange(okunan, this))
{
    if (!satir_.isEmpty())
        satir_.first();
}

// Restores the outer object, which holds only if objects end in reverse order of their creation
// and on the thread that created them.
OkunanTerminal::~OkunanTerminal() { okunan = onceki_; }

const db::Dataset* OkunanTerminal::bul(qint64 id, const QStringList& sutunlar)
{
    // The columns must match in order as well as in name: a row read as KOD,ISIM does not serve a
    // request for ISIM,KOD. Only the innermost object is asked, and one without a column list
    // matches nothing.
    if (!okunan || !okunan->sutunlar_ || okunan->id_ != id || *okunan->sutunlar_ != sutunlar)
        return nullptr;
    return &okunan->satir_;
}

db::Dataset terminal_oku(db::Connection& connection, qint64 id, const QStringList& sutunlar)
{
    if (const db::Dataset* okundu = OkunanTerminal::bul(id, sutunlar))
        return *okundu;
    db::Dataset row;
    // The column names become part of the SQL text, which is what lets callers pass expressions
    // such as COALESCE with an alias. Only the ID is bound.
    if (!connection.query(QStringLiteral("SELECT %1 FROM terminal WHERE ID=?").arg(sutunlar.join(u',')), row, {id}))
        throw tcpext::KayitHatasi(connection.lastError());
    if (!row.isEmpty())
        row.first();
    return row;
}

// Callers pass -1 for a missing terminal, which falls through to the empty text even when the
// record sent a code.
QString ozelkod_secimi(qint64 calismaSekli, const QString& terminalDegeri, const QString& gonderilen)
{
    if (calismaSekli == 1)
        return terminalDegeri;
    if (calismaSekli == 2 || calismaSekli == 3)
        return gonderilen;
    return {};
}

QString kayit_log_metni(const db::Dataset& terminal, const QString& islemMetni, const Musteri& musteri,
                        const QString& evrakNo)
{
    QString text;
    if (!terminal.isEmpty())
        text = u'(' + terminal.text(QStringLiteral("KOD")) + QStringLiteral(") ") + terminal.text(QStringLiteral("ISIM"));
    // The opening bracket comes with islemMetni; this function adds only the closing one at the
    // end.
    text += islemMetni;
    if (musteri.var)
        text += u'(' + musteri.kod + QStringLiteral(") ") + musteri.unvan;
    return text + QStringLiteral(", ") + evrakNo + u']';
}

void calistir(db::Connection& connection, const QString& sql, const QVariantList& params)
{
    if (!connection.exec(sql, params))
        throw tcpext::KayitHatasi(connection.lastError());
}

void baslikSonrasiKancasi(std::function<void(const QString&)> kanca)
{
    QMutexLocker lock(&kancaMutex);
    kancaNesnesi() = std::move(kanca);
}

void baslikYazildi(const QString& tablo)
{
    std::function<void(const QString&)> kanca;
    {
        // The hook is copied under the lock and called after its release, so a hook that sets
        // another hook does not wait on a mutex its own thread holds.
        QMutexLocker lock(&kancaMutex);
        kanca = kancaNesnesi();
    }
    if (kanca)
        kanca(tablo);
}

} // namespace mobil

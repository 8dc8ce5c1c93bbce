// What terminal documents take from the firm's cards: the terminal's row, the customer's
// snapshot, the working modes of the special codes, and the record's log text.
#pragma once

#include "db/dataset.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>

namespace db {
class Connection;
}

namespace mobil {

struct Musteri {
    bool var = false;
    QString kod, unvan, adres, il, ilce, vergiDairesi, vergiNo;
};

// The customer card's snapshot columns; a missing row gives empty texts.
Musteri musteri_oku(db::Connection& connection, qint64 id);
// The named columns of the terminal row (empty dataset when there is none); raises on an error.
// A row of the same columns read already for the line being handled (OkunanTerminal) is taken
// as it is.
db::Dataset terminal_oku(db::Connection& connection, qint64 id, const QStringList& sutunlar);
// The terminal row read with the line's check, for the handler's terminal_oku on this thread
// while the line is handled: one read of the row where two would be.
class OkunanTerminal {
public:
    OkunanTerminal(qint64 id, const QStringList* sutunlar, db::Dataset satir);
    ~OkunanTerminal();
    OkunanTerminal(const OkunanTerminal&) = delete;
    OkunanTerminal& operator=(const OkunanTerminal&) = delete;
    // The row read for `id` with exactly these columns on this thread, or null.
    static const db::Dataset* bul(qint64 id, const QStringList& sutunlar);

private:
    qint64 id_;
    const QStringList* sutunlar_;
    db::Dataset satir_;
    OkunanTerminal* onceki_;
};

// A working mode of a special code: 1 the terminal's stored value, 2 or 3 the value the record
// sent, anything else empty.
QString ozelkod_secimi(qint64 calismaSekli, const QString& terminalDegeri, const QString& gonderilen);

// "(KOD) ISIM" + islemMetni + "(CHKOD) CHUNVAN, " + evrakNo + "]", a missing row's part empty.
QString kayit_log_metni(const db::Dataset& terminal, const QString& islemMetni, const Musteri& musteri,
                        const QString& evrakNo);

// Runs one bound statement; a database error raises KayitHatasi with its message.
void calistir(db::Connection& connection, const QString& sql, const QVariantList& params);

// Called after a document header, or leg 1 of a changed collection, is written (tests make a
// record fail there); empty normally.
void baslikSonrasiKancasi(std::function<void(const QString& tablo)> kanca);
void baslikYazildi(const QString& tablo);

} // namespace mobil

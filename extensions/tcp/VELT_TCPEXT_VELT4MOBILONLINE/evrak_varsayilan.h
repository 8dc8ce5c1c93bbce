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
db::Dataset terminal_oku(db::Connection& connection, qint64 id, const QStringList& sutunlar);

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

// One price column of the work area: its kind (0 the card's own price, 1 a price list or one of
// its sub-lists, 2 an account's special prices), its key, caption, log name and description,
// and the query that reads its values. Pure apart from tanimla(), which reads the names.
#pragma once

#include <QString>
#include <QVariantList>

namespace db {
class Connection;
}

namespace fiyatyonetim {

struct FiyatKolonu {
    int tip = 0;       // 0, 1 or 2
    qint64 no = 0;     // price number 1-9, fiyatliste ID or chtanim ID
    qint64 alt = 0;    // fiyataltliste ID (kind 1 with a sub-list), else 0
    QString anahtar, baslik, logIsim, aciklama;

    // FIYAT1 … FIYAT5, FIYATPERAKENDE, FIYATALIS, FSMAXFIYAT, FSMINFIYAT for 1-9; empty otherwise.
    static QString fiyatAlani(qint64 no);
    // "FIYAT1" …, "D" + list + "X" + sub-list, "C" + account; empty for a bad kind or number.
    static QString anahtarOf(int tip, qint64 no, qint64 alt);
    // The name log lines use: the caption, + " Listesi" for a list, + " Özel Fiyat Listesi" for
    // an account.
    static QString logIsmi(int tip, const QString& baslik);
    // The sub-list part of a description: " (Açıklama:…,İlk Tarih:…,Son Tarih:…,Öncelik:…)".
    static QString altListeAciklamasi(const QString& aciklama, const QVariant& ilk, const QVariant& son, int oncelik);

    // Fills key and texts; kinds 1 and 2 read the list (and sub-list) or the account. False when
    // the number is out of range or the record is gone, or with the database's error in `hata`
    // when it cannot be read.
    bool tanimla(db::Connection& c, int tip, qint64 no, qint64 alt, QString* hata = nullptr);
    // The query giving ID (stock card) and FIYAT rows for this column, its values bound.
    QString degerSorgusu(QVariantList* parametreler) const;
};

} // namespace fiyatyonetim

// What a stock card asks before its line is committed (package unit and count, extra note),
// shared by the invoice and the order line entries.
#pragma once

#include <QString>

namespace db {
class Connection;
}

namespace core {

// The card's package units and its extra-definition switches (EKTANIM...).
struct StokKartEkleri {
    bool bulundu = false; // false: no such card, every switch off
    QString kod, isim;
    bool ambalajli = false;
    QString ambalajBirim1, ambalajBirim2;
    bool seriNo = false, sonKullanma = false, ekAciklama = false, renk = false, beden = false, desen = false;
};

StokKartEkleri stokKartEkleri(db::Connection& c, qint64 stokId);

// For a packaged card, the package unit and count asked in "İkinci Birim Girişi" (`kod` and
// `isim` shown there); false when cancelled, which clears the line's package. True at once for a
// card without packages.
bool ambalajiSor(const StokKartEkleri& kart, qint64 stokId, const QString& kod, const QString& isim,
                 QString& ambalajBirim, double& ambalajSayi);

// The line's package and extra note as the card wants them: the note dropped when the card has
// none, the package unit and count asked in "İkinci Birim Girişi" for a packaged card (`kod` and
// `isim` shown there), the note asked for a card that has one. False when the clerk cancels
// either; a cancelled package clears the line's package.
bool kalemEkleriniSor(const StokKartEkleri& kart, qint64 stokId, const QString& kod, const QString& isim,
                      QString& ambalajBirim, double& ambalajSayi, QString& ekAciklama);
// The extra note in "Stok Hareketi İçin Ek Açıklama Belirtin", preset with `ekAciklama`; a note
// longer than its column is refused with the limit and asked again. False when cancelled.
bool ekAciklamaSor(QString& ekAciklama);

} // namespace core

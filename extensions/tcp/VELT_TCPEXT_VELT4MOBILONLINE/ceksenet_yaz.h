// The writer of cheques and promissory notes: the card (cektanim or senettanim) and the two
// carihareket legs that enter it into a portfolio, for the four kinds of paper.
#pragma once

#include <QDate>
#include <QString>

namespace db {
class Connection;
}

namespace mobil {

enum class CekSenetTuru {
    MusteriCeki = 1,  // customer cheque: card DURUM "M1", legs "M1"
    FirmaCeki = 2,    // company cheque: "F1", legs "K1"
    MusteriSenedi = 3, // customer promissory note: "M1", legs "Z1"
    FirmaSenedi = 4,  // company promissory note: "F1", legs "Q1"
};

struct CekSenet {
    CekSenetTuru tur = CekSenetTuru::MusteriCeki;
    qint64 musteriId = 0, portfoyId = 0, faturaId = 0, ziyaretId = 0, terminalId = 0;
    QString kullanici, harOzelKod, aciklama;
    double tutar = 0; // stored as given
    QDate valor, vadeTarih, tarih;
    QString hesapNo, bankaSube;
    qint64 bankaId = 0;
    QString numara, borcluAdi;
    bool cirosuz = false; // "not endorsed": CIROLU false
    qint64 kayitNo = 0;
};

// Leg 1's ID; 0 when the card or a leg could not be inserted: "HATA1:" (cheque card), "HATA2:"
// (note card), "HATA3:" (leg 1) or "HATA4:" (leg 2) and the error are logged, the writing stops
// there and the caller's transaction keeps nothing of it. The progress lines "E0", "E1" and
// "E3" are logged. Any other database error raises KayitHatasi.
qint64 ceksenet_yaz(db::Connection& connection, const CekSenet& evrak);

} // namespace mobil

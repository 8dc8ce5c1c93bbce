// The ledger of one card of chtanim as the detail window shows it: every movement with its
// running balance, and in the limited mode (over 50 movements) an opening row that sums what
// lies before the start date. Built on the firm connection in a TEMP work table `temprapor`,
// made anew by every run. A failing statement answers false with the error and the statements
// run so far; nothing is thrown.
#pragma once

#include "db/dataset.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <chrono>

namespace db { class Connection; }

namespace accounts {

// The ledger's text of a movement code (`TIPA`): M1 and Z1 carry the due date as dd.mm.yyyy;
// a code outside the list gives a null text.
QString hareketTipiMetni(const QString& tip, const QDate& vade);

class LedgerStatement {
public:
    static constexpr int kSinir = 50; // movements shown whole; more turn the limited mode on
    // The ledger's statements (work table, opening row, movements, result) may run this long,
    // whatever the connection's own time-out; the count before them keeps the connection's.
    static constexpr std::chrono::seconds kZamanAsimi{150};

    explicit LedgerStatement(db::Connection& connection) : connection_(connection) {}

    // Inputs: account kind 1 account .. 5 credit card, the card, the sub-accounts flag (kind 1
    // only) and the start date (null: not chosen; only used in the limited mode).
    int hesapTuru = 1;
    qint64 kartId = 0;
    bool altHesaplar = false;
    QDate baslangic;

    // The count decides the limited mode; there an unset start date becomes the date of the
    // 50th newest movement. Then the statements run in order and `sonuc` gets the rows:
    // I5, ID, TIPA, TARIH, ACIKLAMA, TIP, EVRAKNO, BORC, ALACAK, ALTHESAP, BORCBAKIYE,
    // ALACAKBAKIYE, the opening row first, then by TARIH and ID. False on a database error:
    // `sonuc` is left empty, hata() and komutlar() tell what failed.
    bool yukle(db::Dataset& sonuc);

    bool sinirli() const { return sinirli_; }
    const QString& hata() const { return hata_; }
    // Every statement of the last run, in order, with its bound values on a comment line.
    const QStringList& komutlar() const { return komutlar_; }

    // The parts of yukle: the count sets sinirli() (false on a database error); in the limited
    // mode an unset start date becomes the date of the 50th newest movement.
    bool hareketSayisiKontrol();
    void baslangicTarihiBul();

private:
    bool calistir(const QString& sql, const QVariantList& degerler = {});
    bool sorgula(const QString& sql, db::Dataset& out, const QVariantList& degerler = {});
    void kaydet(const QString& sql, const QVariantList& degerler);
    QString hareketKosulu() const;   // FROM and WHERE of the card's movements (alias c)
    QString enYeniTarihler(db::Dataset& hesaplar); // SELECT of the newest movement dates, or empty on an error
    QString sinirKosulu(const char* karsilastirma) const; // " and c.TARIH" compared with the start date
    bool isTablosu();
    bool acilisSatiri();
    bool hareketSatirlari();
    bool sonucuOku(db::Dataset& sonuc);

    db::Connection& connection_;
    bool sinirli_ = false;
    QDate ellinciTarih_;
    QString hata_;
    QStringList komutlar_;
};

} // namespace accounts

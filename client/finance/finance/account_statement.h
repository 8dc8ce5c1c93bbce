// The statement of one account card over a date range, without a window: the carried-over
// balance before the range, the movements of the card (or of its group when it is a main
// account) in date and ID order, the running balance with its side after each movement and
// the totals. The balances are computed in the one walk and held with the rows, so two
// workstations never share a work table. A failing query answers false with its error.
#pragma once

#include "db/dataset.h"

#include <QDate>
#include <QString>

namespace core { class Tdata; }

namespace finance {

class AccountStatement {
public:
    explicit AccountStatement(core::Tdata& data) : data_(data) {}

    // Inputs: the card and the range (both dates whole days).
    qint64 hesapId = 0;
    QDate baslangic;
    QDate bitis;

    // Reads the card and sets anaHesap(): a card whose ANACHID is its own ID or 0 is a main
    // account and covers itself and the cards whose ANACHID is its ID. False when the card is
    // missing or the database fails (hata()).
    bool hesapAc();
    // Computes the statement: `satirlar` gets the movement columns plus BAKIYE and BA. False
    // on a database error: the rows are empty and hata() tells why.
    bool ekstreHesapla();

    bool anaHesap() const { return anaHesap_; }
    const QString& kod() const { return kod_; }
    const QString& unvan() const { return unvan_; }
    const QString& hata() const { return hata_; }

    db::Dataset satirlar;
    double devir = 0;       // carried-over balance, debit minus credit
    double toplamBorc = 0;  // t1
    double toplamAlacak = 0;// t2
    double sonBakiye = 0;   // the final balance with its sign, the carried-over one included

    // The texts under the grid: t1..t4 and the first, last date and count.
    QString t1() const;
    QString t2() const;
    QString t3() const;
    QString t4() const;
    QString ilkTarih() const;
    QString sonTarih() const;
    QString adet() const;

    // "Borç" above 0, "Alacak" below 0, empty at 0 (after rounding to 2 decimals).
    static QString taraf(double bakiye);

private:
    core::Tdata& data_;
    bool anaHesap_ = false;
    QString kod_, unvan_, hata_;
};

} // namespace finance

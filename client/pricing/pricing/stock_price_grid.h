// StockPriceGrid: the stock price grid's rules over its in-memory table, callable without a
// window: every active stock card with its seven prices and three discounts (and their saved
// copies), the special sale prices of up to two accounts, the changed test, the bulk copies and
// the fill from a sheet, and the one-transaction save. Failures answer false with hata().
#pragma once

#include "db/dataset.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace db { class Connection; }

namespace pricing {

class StockPriceGrid {
public:
    explicit StockPriceGrid(db::Connection& c);

    // The ten card values in the order of the save: ISKONTO1-3, FIYATALIS, FIYAT1-5, FIYATPERAKENDE.
    static const QStringList& degerAlanlari();
    // The value field of account 1 or 2 (C1FIYAT, C2FIYAT) and its saved copy (EC1FIYAT, EC2FIYAT).
    static QString cariAlani(int hesap);
    static QString kopyaAlani(const QString& alan) { return u'E' + alan; }

    db::Dataset& rx() { return rx_; }
    const db::Dataset& rx() const { return rx_; }
    QString hata() const { return hata_; }

    // Loads every active card by STOKKOD (NULL as 0) and forgets both accounts.
    bool yukle();
    // Account 1 or 2: its ID (0 none) and title; setting one loads its columns afresh.
    qint64 cariId(int hesap) const { return hesaplar_[hesap - 1].id; }
    QString cariUnvan(int hesap) const { return hesaplar_[hesap - 1].unvan; }
    // Chooses an account for the slot: the other slot's message when it is already that slot's
    // account (nothing changes), else empty with the account's columns loaded.
    QString cariSec(int hesap, qint64 chId);
    // Empties the slot's columns and forgets its account.
    void cariKapat(int hesap);
    bool cariFiyatlariYukle(int hesap);

    // The changed test of one row (source row), of an account's column, and of every row.
    bool satirDegisti(int satir) const;
    bool cariDegisti(int hesap) const;
    bool degisiklikVarmi() const;
    bool kartDegisti(int satir) const;

    // Writes every changed row in one transaction: only the changed card columns, each changed
    // account value by pair (update, insert, or delete when emptied); then the copies. The rights
    // of stock cards and of account cards are asked first for what changed. False leaves the
    // database and every row as before (hata() empty after a refused right). A changed row whose
    // card another user deleted since the load fails the save with the card's code named; its
    // row then takes the ID 0 and is neither saved nor counted as changed again. An account
    // whose typed prices are to be written and that was deleted meanwhile fails it likewise.
    bool kaydet();

    int satirSayisi() const { return int(rx_.allRows().size()); }
    int satirOf(const QString& stokKod) const; // -1 when no row has the code
    QVariant deger(int satir, const QString& alan) const;
    void degerYaz(int satir, const QString& alan, const QVariant& v);

    // The copy dialog's choice applied to a row: source and target index 0-6 of the dialog's
    // order, the percentage and the decimals (2-4).
    void fiyatKopyala(int satir, int kaynak, int hedef, double yuzde, int ondalik);

    // Digits, commas and points of the text read with the Turkish decimal separator ("1.234,50");
    // a lone point with no comma is the decimal point ("12.5"); -1 when the rest is no number.
    static double sayiMetniTemizle(const QString& metin);
    // Column A the key, column B the value, from row 1 until the first empty A: a value of 0 or
    // more sets `alan` of the row whose `anahtar` equals A, rounded to `ondalik` decimals. The
    // count of rows set, or -1 with hata() when the file cannot be read. Every other row read
    // gets a line in alinmayanlar() saying why (a minus sign refuses the row rather than being
    // dropped into a positive price).
    int exceldenFiyatAl(const QString& dosya, int ondalik, const QString& alan, const QString& anahtar);
    const QStringList& alinmayanlar() const { return alinmayanlar_; }

private:
    struct Hesap {
        qint64 id = 0;
        QString unvan;
    };
    bool cariDegeriDegisti(int satir, int hesap) const;
    bool kartYaz(int satir);
    bool cariYaz(int satir, int hesap);
    bool silinenKartlar(const QList<int>& satirlar, QList<int>* silinenler);
    QString silinenleriAyir(const QList<int>& silinenler);
    void kopyalariAl();
    bool basarisiz(const QString& hata);

    db::Connection& c_;
    db::Dataset rx_;
    Hesap hesaplar_[2];
    QString hata_;
    QStringList alinmayanlar_; // of the last fill from a sheet
};

} // namespace pricing

// FiyatCalismaAlani: the price work area without a window. The work table `rx` holds one row per
// active stock card with nine fixed fields and, per price column, its value field (the column
// key) and its stored-value field ("E" + key); the registry `trx` one row per column in the
// order added. Cells are blank (null) or a number; a cell is changed when its value and stored
// value differ as text. The window binds a grid to rx and reacts through the hooks.
#pragma once

#include "fiyat_kolonu.h"

#include "db/dataset.h"

#include <QStringList>

#include <functional>

namespace db {
class Connection;
}

namespace fiyatyonetim {

class FiyatCalismaAlani {
public:
    explicit FiyatCalismaAlani(db::Connection* baglanti);

    static const QStringList& sabitAlanlar(); // ID … SECILI
    static QString saklananAlan(const QString& anahtar) { return QStringLiteral("E") + anahtar; }

    // Hooks, each optional: a log line, a read error to show, the wait window's text, and the
    // grid detached (false) or attached again (true) around every walk of the table.
    std::function<void(const QString&)> logYaz;
    std::function<void(const QString&)> hataGoster;
    std::function<void(const QString&)> beklemeMetni;
    std::function<void(bool bagli)> gridBaglantisi;

    db::Connection* baglanti() const { return baglanti_; }
    db::Dataset rx;
    db::Dataset trx;

    // Every active card ordered by STOKSIRA, STOKKOD, numbered 1, 2, …; false on a read error
    // (shown through hataGoster).
    bool stokKartlariYukle();

    // Field definitions for a column (when absent) and the rebuild that applies them: every
    // value, stored value and mark survives by field name, new fields are blank.
    QString kolonAlaniEkle(int tip, qint64 no, qint64 alt);
    void kolonAlaniSil(const QString& anahtar);
    void tabloYenidenKur();

    // Adds one column and loads its values; a key already present is logged and kept as it is.
    // False when nothing was added; a read error is shown and adds nothing, since a column
    // of blanks would pass for one without prices.
    bool kolonYukle(int tip, qint64 no, qint64 alt);
    // Adds columns of one kind as the add commands do: every definition first, one rebuild,
    // then the loads. With `sayac` the wait window counts them ("Hazırlanıyor (1/2)", then
    // "Hazırlanıyor", then "Ekleniyor (1/2)" before each load).
    void kolonlarEkle(int tip, const QList<qint64>& numaralar, qint64 alt, bool sayac = false);
    // Query rows (ID, FIYAT) into the column: below 0 or unreadable → blank, cards not in the
    // work table skipped, the last row of a card wins.
    void degerleriDoldur(const QString& anahtar, const db::Dataset& sorgu);

    bool kolonVar(const QString& anahtar) const;
    QStringList kolonlar() const; // registry keys in order
    bool kolonBilgisiAl(const QString& anahtar, FiyatKolonu* kolon) const;
    FiyatKolonu kolon(const QString& anahtar) const;

    static bool degerDegisti(const QVariant& deger, const QVariant& saklanan);
    bool hucreDegisti(int satir, const QString& anahtar) const;
    int degisenSayisi(const QString& anahtar = {});

    // Frees every price column; stock rows and their marks stay.
    void calismaAlaniTemizle();
    // Takes the columns out of registry and work table (their changes are lost).
    void kolonlariKaldir(const QStringList& anahtarlar);

    // The search: yon 0 from the first row, 1 from the row after the current one, -1 from the
    // one before; wraps both ways. True on a match (the current row); otherwise the row from
    // before is restored. A cell matches as text::turkishContainsIgnoreCase says ("çay" finds "ÇAY"),
    // a price as stored or as shown ("2,5"); the row mark and the active flag do not take part.
    bool ara(const QString& metin, int yon);

    // A value written into a cell as the grid writes it (null for blank).
    void hucreYaz(int satir, const QString& anahtar, const QVariant& deger);

    // Bulk edits on the marked rows (SECILI). Marking: with fewer than two selected rows
    // (given by their ID) every row, otherwise exactly those rows.
    void seciliSatirlariIsaretle(const QList<qint64>& seciliIdler);
    // value × p × 0.01 rounded to 2, 3 or 4 decimals (ondalik 0, 1, 2), halves to the even
    // neighbour; blanks stay blank.
    void yuzdeUygula(const QString& anahtar, int ondalik, double yuzde);
    void degerYaz(const QString& anahtar, double deger); // blanks included
    void degerSil(const QString& anahtar);               // blank, not 0
    // Copies the source column into the target on the marked rows (a cell is blank when empty,
    // not a number or -1): a blank target is skipped when `bosHedefeYazma`, a blank source is
    // skipped when `bosKaynakAlma` and otherwise blanks the target; values are scaled by p and
    // rounded as yuzdeUygula does.
    void kolonaKopyala(const QString& kaynak, const QString& hedef, double yuzde, int ondalik, bool bosKaynakAlma,
                       bool bosHedefeYazma);
    // Every target other than the source first, the source itself last (it gives the others
    // its old values).
    void listelerArasiKopyala(const QString& kaynak, const QStringList& hedefler, double yuzde, int ondalik,
                              bool bosKaynakAlma, bool bosHedefeYazma);
    static double yuvarla(double deger, int ondalik); // ondalik 0, 1, 2 → 2, 3, 4 decimals

private:
    friend class Yuruyus;
    void bekleme(const QString& metin) const;
    void log(const QString& metin) const;
    void hata(const QString& metin) const;

    db::Connection* baglanti_;
    QStringList alanTanimlari_; // fields after the fixed nine, in definition order
    int yuruyus_ = 0;           // nesting of walks: only the outermost detaches the grid
};

// Detaches the grid and saves the current row for one walk of the table; restores both after.
class Yuruyus {
public:
    explicit Yuruyus(FiyatCalismaAlani& alan);
    ~Yuruyus();
    void satiriKoru(bool koru) { koru_ = koru; }

private:
    FiyatCalismaAlani& alan_;
    int satir_;
    bool koru_ = true;
};

} // namespace fiyatyonetim

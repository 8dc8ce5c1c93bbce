// A recipe card (recete) with its lines (recetekalem): the raw materials that go into one
// production run and the products that come out, each with a template quantity in the card's
// base unit, and per side a price criterion 0-7 and an optional price list. Loaded through the
// join with stoktanim, saved and deleted in one transaction each; a failure leaves what was
// stored and hata() tells why.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace db { class Connection; }

namespace stock {

// One line of a recipe side (also one line of the recipe dialog's tables).
struct ReceteSatiri {
    qint64 stokId = 0;
    QString stokKod, stokIsim, birim; // birim: the card's base unit
    double miktar = 0;                // template quantity
    double hedefMiktar = 0;           // the recipe dialog's target quantity
};

// The stoktanim column of price criterion 1-7 (the list of the warehouse card, fiyatKriterleri of
// depotanimfrm.h); empty for 0 and out of range.
QString kriterKolonu(int kriter);

// The sum of two recipe quantities on 3 decimals: each addend times 1000 rounded to a whole.
double receteMiktarTopla(double eski, double eklenen);
// Adds a line to a side: a card already on it gets the quantity added, else the line is appended.
void receteSatiriEkle(QList<ReceteSatiri>& taraf, const ReceteSatiri& satir);

class Recipe {
public:
    // The first failing check of a save.
    enum class Eksik { Yok, Kod, Isim, Giren, Cikan };

    qint64 id = 0;
    QString kod, isim;
    bool aktif = true;
    int girenKriter = 0, cikanKriter = 0;
    qint64 girenListeId = 0, cikanListeId = 0; // 0: no "Özel Fiyat Grubu"
    QList<ReceteSatiri> girenler, cikanlar;

    Eksik kontrol() const;
    static QString kontrolMesaji(Eksik eksik);

    // Reads recipe `recipeId` and its lines (only lines whose card exists, in row order).
    bool yukle(db::Connection& c, qint64 recipeId);
    // Inserts (id 0, then id is the new ID) or updates the recipe and rewrites its lines,
    // inputs first, in one transaction. Writes KILITLI 0.
    bool kaydet(db::Connection& c);
    // Deletes the lines and the recipe in one transaction; the recipe becomes a cleared new one.
    bool sil(db::Connection& c);
    void temizle();

    QString hata() const { return hata_; }

private:
    // Runs `yaz` in one transaction; a DbError it throws rolls it back into hata().
    bool islemIcinde(db::Connection& c, const std::function<void()>& yaz);

    QString hata_;
};

} // namespace stock

// A document line moved out of its line table into the line entry for editing. It is kept
// until the entry commits it; an entry cleared without the commit puts it back where it stood,
// as it was, since the clerk cancelled the edit and did not delete the line.
#pragma once

#include "db/dataset.h"

class QDoubleSpinBox;

namespace core {

// The refusal of a save or posting while a moved line waits for its commit.
inline constexpr const char* kTasinanKalemBekliyor =
    "Düzeltme alanlarına taşınan kalem henüz kaydedilmedi. Önce kalemi Enter ile kaydedin.";

// The refusal of a save while a card and quantity typed in the entry row wait for their Enter:
// the save would leave the line out without a word.
inline constexpr const char* kGirisKalemiEklenmedi =
    "Giriş satırındaki kalem listeye eklenmedi. Önce satırı Enter ile ekleyin ya da miktarı sıfırlayın.";

// A card (`stokId` above 0) and a quantity typed in an entry row and not added with Enter:
// refused with kGirisKalemiEklenmedi and the focus on that quantity, since a save would leave
// the line out. False when the row holds no such line.
bool girisKalemiBekliyor(qint64 stokId, QDoubleSpinBox* miktar);

class TasinanKalem {
public:
    // Row `satir` (visible) of `rx`, taken before the caller removes it.
    void al(const db::Dataset& rx, int satir);
    bool bekliyor() const { return sira_ >= 0; }
    // The entry committed it, or the line table was replaced: nothing to put back.
    void birak();
    // The line back into `rx` at its place (at the end when the table is shorter now); answers
    // its visible row, -1 when no line was pending.
    int geriKoy(db::Dataset& rx);

private:
    db::Dataset::Row satir_;
    int sira_ = -1; // its index among all rows
};

} // namespace core

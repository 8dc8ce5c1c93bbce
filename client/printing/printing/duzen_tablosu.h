// The layout dataset of one print form, as the request sees it: the layout reader taken anew
// at each entry, its current record (the chosen layout), the five items of the layout box and
// the layout's printer mode.
#pragma once

#include "layout_table.h"

#include <QStringList>

#include <memory>

namespace core { class Tdata; }

namespace printing {

class DuzenTablosu {
public:
    static constexpr int kKutuOgeSayisi = 5;

    void al(core::Tdata& data);          // whichever layout table is open now
    void al(db::Dataset& kayitlar);      // a caller's layout dataset
    bool var() const { return bool(tablo_); }
    core::LayoutTable& tablo() const { return *tablo_; }

    void ilkKayit();
    void ileri(int n);                   // n moves, staying on the last record at the end
    // The ACIKLAMA of the first five records; a shorter dataset repeats its last record.
    QStringList kutuOgeleri();
    // DOSMOD of the current record: the text printer. Missing, NULL or no record: false.
    bool dosModu() const;
    int index() const;                   // INDEX of the current record, 0 with none
    // A layout to print with: records there at all, and on the current one at least one element
    // ticked (a layout the designer only seeded has none, and would print a blank page).
    bool kayitVar() const;
    bool tasarlanmis() const;

private:
    std::unique_ptr<core::LayoutTable> tablo_;
};

} // namespace printing

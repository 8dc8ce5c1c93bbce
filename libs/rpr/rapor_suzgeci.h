// The search panel's settings (ARAMAPANEL) and the one row filter of the plain report, which
// joins the value filter of a column and the search panel's filter; and the locate of "Ara".
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace grid { class GridModel; }

namespace rpr {

// ARAMAPANEL: caption $ fields $ captions $ chooser $ show $ method, each with its default.
struct AramaAyarlari {
    bool var = false;            // the key was given
    QString baslik;
    QStringList alanlar, basliklar;
    bool serbest = true;         // the field chooser is shown ("SERBEST"/"1")
    bool goster = true;          // "GOSTER"/"1": set up and shown with the window
    int yontem = 1;              // 1 "ARAMA+SUZME" ... 4 "SUZME"
    void oku(const QString& metin);
    bool panelGosterilir() const { return var && goster; }
    // Start method as the chooser's index: 0 "Süz" (methods 1 and 3), 1 "Ara" (2 and 4).
    int baslangicYontemi() const { return yontem == 2 || yontem == 4 ? 1 : 0; }
    bool yontemSecilir() const { return yontem == 1 || yontem == 2; }
};

struct RaporSuzgeci {
    // The query's filter switch: typing with "Süz" and a value filter switch it on, a criteria
    // change switches it off; while off every row passes, whatever the edit holds.
    bool acik = false;
    // Value filter: the 1-based column number (0 none), its field and the chosen text.
    int degerKolonu = 0;
    QString degerAlani, degerMetni;
    // Search filter: on while the panel filters ("Süz") with a text; a chosen field, or every
    // search field when `aramaTumu`, contains it under Turkish case rules. The value filter keeps
    // the case: its text is one of the column's own values, which the row's field contains.
    bool aramaSuzer = false;
    QString aramaMetni;
    QStringList aramaAlanlari;
    bool aramaTumu = true;

    // The filter for the model's rows; empty when every row passes.
    std::function<bool(int sourceRow)> suzgec(const grid::GridModel& model) const;
};

// A field's text as drill-down values and rules take it: the value's plain text, decimals with ",".
QString alanMetni(const QVariant& deger);
// A field's text as the search, the filters and value lists compare it: that of `alanMetni`, dates
// as the grid shows them ("25.12.2026", with the time when it is not midnight), so a typed date
// finds its rows.
QString gorunenAlanMetni(const QVariant& deger);

// The view row of the first row, in view order, where one of the fields (tried in turn) begins
// with the text under Turkish case rules; -1 when none does.
int konumBul(const grid::GridModel& model, const QStringList& alanlar, const QString& metin);

} // namespace rpr

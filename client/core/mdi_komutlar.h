// The main window's commands: what every tool button, drop-down item and left-menu entry calls,
// built over the opener table of the window's context, and the two tables that hold them (the
// cool bar's three bands and the left menu's table A).
#pragma once

#include "solmenu.h"

#include <QList>
#include <QString>
#include <QVariantList>

#include <functional>

namespace core {

class Tmdiform;

using Komut = std::function<void()>;

class MdiKomutlari {
public:
    explicit MdiKomutlari(Tmdiform& pencere) : w_(pencere) {}

    static Komut fatura(const QString& kod); // fatura_yeniac(code, false, 0, no refresh, today)
    static Komut depo(int tur);              // kinds 0-2 plain, 3-5 priced, dated today
    Komut tikla(const QString& dugme) const; // triggers the tool button of that caption
    Komut standartRaporlama() const;         // the report browser on SQLRep/Hazir, in the bar
    Komut raporlamaUygulamasi() const;
    Komut faturaDizayni() const;             // the layout designer, kept and shown again
    Komut yenidenCizVeAc(void (*opener)()) const; // repaints the main window first
    Tmdiform& pencere() const { return w_; }

private:
    Tmdiform& w_;
};

// The bands "Genel İşlemler", "Tanımlar" and "Diğer" with their buttons and drop-downs.
void aracCubuklariniKur(const MdiKomutlari& k);
// Wraps the bands into rows of the window's width, each row as full as it goes, so that no
// button hides behind a band's "››" button.
void bantlariDiz(Tmdiform& w);
// The desktop's popup menu.
void masaustuMenusunuKur(const MdiKomutlari& k);
// Table A of the left menu: 54 rows, slots 0-53.
QList<SolMenuGirdisi> solMenuTablosu(const MdiKomutlari& k);

} // namespace core

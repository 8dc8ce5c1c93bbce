// The user's rights, asked before every restricted action: restriction keys (KISITLAMA_*) with
// confirmation or another user's approval, the six rights flags of card keys (*TANIM) and of
// transaction codes (HAR_<code>), the day limit on movements, menu keys, responsibility centres
// and the levels of the user rights text. Every check reads the current login's values through
// core::LoginValues at each call, so a new login takes effect at the next check. Refusals show
// their own stop box or nothing; no check raises an error to its caller.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace core {

// The module every lookup and approval of the rights checks names.
inline constexpr const char* kTicariModul = "VELT_APPEXT_VELTTicari.dll";

// Restriction key: "X" or "1" go on, "2" asks, anything else needs another user's approval.
bool yetki_kisitlamakontrol(const QString& anahtar);

// Rights flags of a card key (CARITANIM, ...), with approval where the user's own flag refuses.
bool yetki_kartizleme(const QString& kartAnahtari);
bool yetki_kartkaydetme(const QString& kartAnahtari);
bool yetki_kartduzeltme(const QString& kartAnahtari);
bool yetki_kartsilme(const QString& kartAnahtari);

// Rights flags of a transaction code ("F2", "M1", ...; the check prefixes "HAR_").
bool yetki_harizleme(const QString& kod);
bool yetki_harkaydetme(const QString& kod);
bool yetki_harduzeltme(const QString& kod);
bool yetki_harsilme(const QString& kod);
bool yetki_harkilitleme(const QString& kod);
bool yetki_harkilitacma(const QString& kod);
// The user's own lock and unlock flags, read without a message or approval.
bool yetki_harkilitlemevarmi(const QString& kod);
bool yetki_harkilitacmavarmi(const QString& kod);

// The user's own flag at position 1..6 of any rights flag key, read silently ("X" gives false).
bool yetki_bayrakvarmi(const QString& anahtar, int konum);

// Whether a movement of that date-time lies inside SURELIYETKIGUN days of the server's time.
bool yetki_surelikontrol(const QDateTime& hareketTarihi);
// The same against a given server time (the check's rule, with its approval and stop box).
bool yetki_surelikontrol(const QDateTime& hareketTarihi, const QDateTime& sunucuZamani);

bool yetki_modulyetkivarmi(const QString& anahtar); // the value is exactly "1"
int yetki_modulyetkisayi(const QString& anahtar);   // the value as a whole number, -1 when none
bool yetki_smkontrol(int merkez);                   // a record of that centre may be used
int yetki_seviye(const QString& alanAnahtari);      // YETKI* area level 1..7
bool yetki_sadecebugun();                           // movements only on the current day

// The area keys of the user rights text, in their order from position 100.
const QStringList& yetki_alanlari();

// The card keys whose rights flag strings the card windows and openers ask (yetki_kart*).
const QStringList& yetki_kartanahtarlari();

// A main-window command that a menu key shows or hides, by its caption.
struct MenuKomutu {
    QString anahtar; // M_...
    QString baslik;  // the command's caption
};
// A drop-down tool button: shown only while at least one of its items is visible.
struct AcilirDugme {
    QString baslik;
    QStringList ogeler; // captions of its items
};
const QList<MenuKomutu>& yetki_menukomutlari();
const QList<AcilirDugme>& yetki_acilirdugmeler();

// Applies the menu rights: `uygula` is called once per command of the table with whether its
// key shows it, then once per drop-down button by the drop-down rule. The main window passes
// the routine that finds its command by caption.
using MenuUygula = std::function<void(const QString& baslik, bool gorunur)>;
void yetki_menuleriayarla(const MenuUygula& uygula);

} // namespace core

// The walk of a bulk card update: the change right asked once, the cards listed for confirmation,
// one statement per card under "Bekleyin (i/n)", cards outside the user's responsibility centre
// skipped and counted, a failed statement told with "Hata" while the walk goes on, one reload at
// the end and one stop box with the number of refused cards. Any list window of cards can use it.
#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace core {

// One selected card: its ID (0 when unreadable: the statement then touches nothing), its
// responsibility centre (SM) and its line in the confirmation list.
struct TopluKart {
    qint64 id = 0;
    int merkez = 0;
    QString satir;
};

struct TopluIslem {
    QString yetkiAnahtari = QStringLiteral("CARITANIM"); // card key whose change right is asked
    QString onayMetni;                                   // the confirmation above the list
    std::function<bool(qint64 id)> deyim;                // the card's statement; false on failure
    std::function<void()> yenile;                        // the reload, under the wait window
    std::function<void()> yenidenCiz;                    // repaint before and after the walk
    std::function<bool(int merkez)> merkezKontrol;       // the centre check; empty: yetki_smkontrol
    std::function<bool()> onay; // asked instead of the list confirmation when set (true: go on)
};

struct TopluSonuc {
    bool yapildi = false; // false: the right or the confirmation stopped it before any statement
    int islenen = 0;      // statements that succeeded
    int hatali = 0;       // statements that failed
    int reddedilen = 0;   // cards refused by the centre check

    // Every card got its statement: nothing refused, nothing failed. Only then may a note say
    // the change was made on the cards (an empty selection, walked, counts as done).
    bool hepsiIslendi() const { return yapildi && hatali == 0 && reddedilen == 0; }
};

// The refusal text for `adet` cards.
QString merkezReddiMetni(int adet);

TopluSonuc topluKartIslemi(const QList<TopluKart>& kartlar, const TopluIslem& islem);

// The plain message box shown in the middle of a walk, with the wait window out of its way.
void beklemeUstundeMesaj(const QString& metin);

} // namespace core

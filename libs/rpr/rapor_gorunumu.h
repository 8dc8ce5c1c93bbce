// The look every report window shares: window colour 12965593 and Arial 8 bold.
#pragma once

#include <QFont>
#include <QList>
#include <QStringList>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QListWidget;
class QWidget;

namespace rpr {

inline constexpr int kPencereRengi = 12965593;
// Arial at the given point size (8 pt is 11 pixels), bold or regular.
QFont raporYazisi(int punto = 8, bool kalin = true);
// Window colour and font on a window.
void raporGorunumu(QWidget* pencere);
// The product mark at the bottom of the report windows.
QLabel* logoEtiketi(QWidget* ust);
// A read-only text window: the text over a bottom row of the product mark and one 90 x 25 button.
struct MetinPenceresi {
    QPlainTextEdit* memo;
    QLabel* logo;
    QPushButton* dugme;
};
MetinPenceresi metinPenceresiKur(QWidget* pencere, const QStringList& satirlar, const QString& dugmeMetni);
// A check list (the forms' check list boxes) and its tick states in item order.
QListWidget* isaretListesi(QWidget* ust, const QStringList& ogeler, const QList<bool>& isaretli);
QList<bool> isaretler(const QListWidget* liste);
// Empties the list and fills it with checkable items, all ticked or all unticked.
void isaretListesiniDoldur(QListWidget* liste, const QStringList& ogeler, bool isaretli);
void isaretleriKoy(QListWidget* liste, const QList<bool>& isaretli);
// "Sorgu Süresi (sn)": seconds to three decimals, Turkish comma, trailing zeros dropped.
QString sureMetni(double saniye);

} // namespace rpr

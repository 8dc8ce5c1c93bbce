// Small pieces the accounts area's card windows share: a text box that types in Turkish upper
// case, the "Aktif"/"Pasif" box (AKTIF, NULL read as active) and the base's new-card button
// captioned "Yeni [F8]".
#pragma once

#include <QVariant>

class QComboBox;
class QLineEdit;
class QWidget;

namespace accounts {

// Every typed letter becomes upper case the Turkish way (i → İ).
QLineEdit* buyukHarfKutusu(QWidget* parent);
void aktifGoster(QComboBox* kutu, const QVariant& aktif);
int aktifDegeri(const QComboBox* kutu);
// The "Aktif"/"Pasif" box takes no letters or digits typed into it.
QComboBox* aktifKutusu(QWidget* parent);
// The code row of a card: the upper-case code box with the "Aktif"/"Pasif" box beside it.
QWidget* kodSatiri(QWidget* parent, QLineEdit*& kod, QComboBox*& aktif);
// Tab from the code goes to the name and from there to the "Aktif"/"Pasif" box beside the code,
// the card's field order.
void kodIsimSirasi(QLineEdit* kod, QLineEdit* isim);
// The base's "Yeni Kart [F8]" button reads "Yeni [F8]".
void yeniDugmesiAdi(QWidget* pencere);

} // namespace accounts

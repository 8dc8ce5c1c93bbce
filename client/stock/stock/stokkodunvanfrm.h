// Tstokkodunvanfrm "Stok Kod Ünvan Raporu": every stock card in a read-only grid with a live
// filter over the visible columns, a column chooser, find and a workbook export; from the selected
// rows the card, its detail window, and the bulk changes of the active flag and the five special
// codes. One window is kept by the core's opener (stokkodunvan.listeAc); it is not modal, sits in
// the open-window bar and frees itself when closed.
#pragma once

#include "kart_listesi_penceresi.h"

#include <QList>
#include <QStringList>

#include <functional>

namespace stock {

class Tstokkodunvanfrm : public core::KartListesiPenceresi {
    Q_OBJECT
public:
    explicit Tstokkodunvanfrm(QWidget* parent = nullptr);

    // Reloads under the wait window, back on the same row number when it still exists.
    void listeyiYenile() override;

    // The popup's operations.
    void kartTanimi() override;
    void hareketDetayi();
    void yeniKart() override;
    void kolonlariDuzenle() override;
    void exceleKaydet() override;
    // The bulk changes of the selected cards.
    void aktifPasifDegistir(bool aktif);
    void ozelKodDegistir(int kodNo);

    // The special-code picker (sec_ozelkod), replaced by tests.
    std::function<bool(int liste, const QString& ilk, QString& kod)> ozelKodSecici;

private:
    void arayuzKur();
    void menuKur();
    void yenidenYukle();
    QString kartSatiri(int kaynak) const;
    void topluCalistir(const QString& onay, const std::function<QString(int)>& satir,
                       const std::function<bool(qint64)>& deyim);
};

} // namespace stock

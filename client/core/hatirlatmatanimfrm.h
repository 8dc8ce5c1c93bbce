// Thatirlatmatanimfrm "Yeni Hatırlatma Notu" / "Hatırlatma Notu": the reminder card on the card
// window base (fields, change mark, keys, Enter/Esc chain, open-window bar). The card has no
// rights key: its save and delete are the rules of HatirlatmaKarti, bound to the base's "Kaydet
// [F5]" and "Sil"; after either the caller's refresh runs (its failure ignored) and the card closes.
#pragma once

#include "card_window.h"
#include "hatirlatma_karti.h"
#include "opener_table.h"

class QCheckBox;
class QLineEdit;

namespace core {

class TarihGirisi;

class Thatirlatmatanimfrm : public CardWindow {
    Q_OBJECT
public:
    explicit Thatirlatmatanimfrm(QWidget* parent = nullptr);

    // An existing reminder (not shown for ID 0, nor after "Kart bulunamadı!" for an unknown
    // one), or a new one for the day; both shown with the focus on "Tarih".
    void kartAc(qint64 id, Yenile yenile);
    void yeniKartAc(Yenile yenile, const QDate& tarih);

    bool kaydet(); // true when written (the card then closes)
    bool sil();    // true when deleted (the card then closes)
    const HatirlatmaKarti& kart() const { return kart_; }

    TarihGirisi* tarihEdit = nullptr;
    QLineEdit* aciklamaEdit = nullptr;
    QCheckBox* ozelKutu = nullptr;
    QLineEdit* borcEdit = nullptr;
    QLineEdit* alacakEdit = nullptr;

protected:
    void kaydetTusu() override { kaydet(); }
    void yeniTusu() override {} // the card has no "new card" key

private:
    void doldur();
    void oku();
    void goster();
    void bitir();

    HatirlatmaKarti kart_;
    Yenile yenile_;
};

} // namespace core

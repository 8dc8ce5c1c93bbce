// The base of every card window: a CardRecord with bound widgets. New mode (ID 0, caption
// "Yeni " + title) and existing mode (title + " [" + the card's name + "]"); save F5 with the
// card key's save or change right (none for a card without a key), the centre check and the card's checks, then one
// transaction; delete with the delete right and the card's movement test; F3 the card's picker,
// F8 a new card, Ctrl+Left/Right the previous and next card of the stepping table; the centre
// combo where the table has SM; "Kayıt Bilgileri" and "Kayıt Geçmişi". The opener checks the
// view right once and calls kartAc, yeniKartAc or yeniKartModalAc. A card adds its fields,
// binds them, and fills the hooks.
#pragma once

#include "card_record.h"
#include "record_window.h"

#include <QString>

#include <functional>
#include <memory>

class QComboBox;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

namespace core {

struct KartAyarlari {
    QString baslik;         // "Depo Kartı": caption "Yeni Depo Kartı" / "Depo Kartı [MERKEZ]"
    QString yetkiAnahtari;  // card key of the rights: "DEPOTANIM"; empty: a card without rights questions
    QString adimTablosu;    // table (or pseudo-name) of kart_onceki/kart_sonraki; empty: the record's
    QString adKolonu;       // the column whose value the caption shows in brackets
    QString varBaslik;      // caption of an existing card before " [name]"; empty: baslik
    QString kapatmaSorusu;  // asked on close and F8 when changed; empty: the common card question
    QString kaydedildiMetni, guncellendiMetni; // notices after a save (none in modal use)
    QString silmeSorusu, silindiMetni;         // delete question and notice; empty: no delete
    QString yeniDugmesi = QStringLiteral("Yeni Kart [F8]"); // caption of the new-card button
    bool merkezKendinden = false; // the card asks its centre itself: no centre combo, no combo check
    bool adBasta = false;         // the saved caption is the name first: "ŞABLON [Barkod Şablonu]"
    bool kayitBilgisi = true;     // the table keeps KKULLANICI/KTARIHSAAT: "Kayıt Bilgileri", "Kayıt Geçmişi"
    int kaydetmeBildiriSuresi = 2; // seconds the save notice stays
};

class CardWindow : public RecordWindow {
    Q_OBJECT
public:
    // The common question of cards with unsaved changes.
    static QString varsayilanKapatmaSorusu();

    CardWindow(const KartAyarlari& ayarlar, std::unique_ptr<CardRecord> kayit, QWidget* parent = nullptr);
    ~CardWindow() override;

    // Opener-facing entries: an existing card (shown; nothing when ID 0 or no row), an empty
    // new card (shown), or a new card shown modally: the saved card's ID, 0 when nothing was
    // saved (a save ends it with done(-ID); closing otherwise gives 1).
    void kartAc(qint64 id);
    void yeniKartAc();
    int yeniKartModalAc();
    // A list's refresh handed over by the opener; called after every successful save and delete.
    void setYenile(std::function<void()> yenile) { yenile_ = std::move(yenile); }

    // The actions behind the keys and buttons, for the window and for tests.
    bool kartYukle(qint64 id);   // existing mode, change mark cleared; "Kart bulunamadı!" when missing
    void yeniKart();             // new mode, cleared, change mark cleared
    bool kaydet();               // true when the card was written
    bool sil();                  // true when the card was deleted
    bool adim(bool ileri);       // previous/next card; false with its notice when there is none
    void kartBilgileri();        // "Kayıt Bilgileri" of the card's row
    void kartGecmisi();          // "Kayıt Geçmişi" of the card

    CardRecord& kayit() { return *kayit_; }
    const CardRecord& kayit() const { return *kayit_; }
    const KartAyarlari& ayarlar() const { return ayarlar_; }
    qint64 kartId() const { return kayit_->id(); }
    QString baslikMetni() const;

    // The centre panel and combo (hidden unless centres are used and the table has SM).
    QWidget* smPanel() const { return smPanel_; }
    QComboBox* smCombo() const { return smCombo_; }
    // Where a card puts its fields, above the button row.
    QVBoxLayout* govde() const { return govde_; }
    QHBoxLayout* dugmeler() const { return dugmeler_; }
    QPushButton* kaydetDugmesi() const { return kaydetButon_; }
    QPushButton* silDugmesi() const { return silButon_; }

protected:
    // F3: the card's picker; the chosen ID, 0 when none (the default has no picker).
    virtual qint64 kartSecici() { return 0; }
    // The card's checks before the write, with their own messages; false stops the save.
    virtual bool kartKontrol() { return true; }
    // After a load or clear: what the bindings do not fill (the record holds the row).
    virtual void kartYuklendi() {}
    // Before the write: values the bindings do not hold go into the record.
    virtual void kayitHazirla() {}
    // After a successful save or delete (the record holds the new state).
    virtual void kaydedildi(bool yeniKayit) { Q_UNUSED(yeniKayit) }

    void secTusu() override;
    void kaydetTusu() override { kaydet(); }
    void yeniTusu() override;
    void adimTusu(bool ileri) override { adim(ileri); }
    QString kapatmaSorusu() const override;

private:
    bool comboMerkezli() const; // the centre combo and its check serve this card
    void baslikAyarla();
    void kayittanDoldur();
    bool adimAt(bool ileri);

    KartAyarlari ayarlar_;
    std::unique_ptr<CardRecord> kayit_;
    QWidget* smPanel_ = nullptr;
    QComboBox* smCombo_ = nullptr;
    QVBoxLayout* govde_ = nullptr;
    QHBoxLayout* dugmeler_ = nullptr;
    QPushButton* kaydetButon_ = nullptr;
    QPushButton* silButon_ = nullptr;
    QPushButton* bilgiButon_ = nullptr;
    QPushButton* gecmisButon_ = nullptr;
    std::function<void()> yenile_;
};

} // namespace core

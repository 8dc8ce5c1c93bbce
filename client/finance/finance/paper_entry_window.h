// PaperEntryWindow: the window frame of the cheque and note entries over PaperEntry:
// the three opening modes, the fields with their Enter/Esc walk and pickers, the save in its
// order, the delete, the lock in two steps with its blinking picture, the special code, the
// terminal, the history and the account button. Tcektanim2frm and Tsenettanim2frm (received
// paper), Tcektanim3frm and Tsenettanim3frm (the firm's own paper) choose the kind. Modal, made
// for one use by the openers, which check the user's level.
#pragma once

#include "finance/entry_window.h"
#include "finance/paper_entry.h"

class QBoxLayout;
class QComboBox;

namespace finance {

class PaperEntryWindow : public EntryWindow {
    Q_OBJECT
public:
    // `baslik` the caption, `ustBaslik` the heading (the caption when empty).
    PaperEntryWindow(const KagitGirisi& tur, const QString& baslik, const QString& ustBaslik = {},
                     QWidget* parent = nullptr);

    // The entries: each answers the saved ISLEMID, -1 after a delete, 0 otherwise.
    int yeniIslemAc(const QDate& tarih);
    int yeniIslemAcCari(qint64 chId, double tutar, const QDate& vadeTarih, const QDate& tarih);
    int islemAc(qint64 hareketId);

    // Set-up without showing (the entries and tests); false when the entry is not found.
    void yeniHazirla(const QDate& tarih);
    bool yukle(qint64 hareketId);

    void kayitbutonClick() override;
    void silbutonClick() override;
    void sonrakiAlan(const QString& ad) override;
    void oncekiAlan(const QString& ad) override;
    void cariDetayClick();
    void cekdetayClick();
    // "Yazdır": the note print of a saved customer note; the company cheque prints its receipt.
    virtual void yazdirbutonClick();
    virtual void btn_yazdirdizaynClick() {}

    // A card chosen as its picker would answer it: "c1" account, "p1" portfolio, "e1" bank.
    void kartSec(const QString& alan, qint64 id);
    PaperEntryInput girdi() const;

protected:
    // The three dates completed as leaving their fields completes them, before a save or a print.
    bool tarihleriTamamla(); // false: a date was refused and given back its focus
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    QString turKodu() const override { return tur_.kod; }

private:
    void kur(const QString& ustBaslik);
    void altCubukKur(QBoxLayout* dikey);
    void firmaOnerisi();
    void bankaOnerisi(const BankaOnerisi& o);
    bool numaraSorusu();
    bool kartTusu(const QString& ad, QKeyEvent* e);
    void hareketliKisit();
    PaperEntry giris() const;
    // The typed texts stored in the card's own columns, with their labels and columns.
    struct MetinAlani {
        QLineEdit* alan;
        const char* kolon;
        const char* etiket;
    };
    QList<MetinAlani> metinAlanlari() const;
    void metinSinirlari();
    bool metinlerSigiyor();

    const KagitGirisi& tur_;
    qint64 kartId_ = 0;
    qint64 cari_ = 0, portfoy_ = 0, banka_ = 0;
    bool hareketUyarisi_ = false; // the moved card's message was shown
    PaperEntryInput yuklenen_;

    core::TarihGirisi *s3_ = nullptr, *s4_ = nullptr;
    QLineEdit *c1_ = nullptr, *c2_ = nullptr, *c3_ = nullptr, *r1_ = nullptr, *p1_ = nullptr, *p2_ = nullptr;
    QLineEdit *borclu_ = nullptr, *e1_ = nullptr, *e2_ = nullptr, *e3_ = nullptr, *s1_ = nullptr, *s2_ = nullptr;
    QLineEdit *a1_ = nullptr, *d8_ = nullptr;
    QComboBox* cirolu_ = nullptr;
    QToolButton *kullanicibuton_ = nullptr, *cekdetay_ = nullptr;
};

class Tcektanim2frm : public PaperEntryWindow {
    Q_OBJECT
public:
    explicit Tcektanim2frm(QWidget* parent = nullptr);
};

class Tsenettanim2frm : public PaperEntryWindow {
    Q_OBJECT
public:
    explicit Tsenettanim2frm(QWidget* parent = nullptr);
};

// Fills the opener table's cektanim2, senettanim2, cektanim3 and senettanim3 entries with these windows.
void kagitGirisAcicilariniKaydet(core::OpenerTable& tablo);

} // namespace finance

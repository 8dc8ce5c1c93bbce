// Tcaritanimfrm "Cari Kart": the current-account card on the card window base over AccountCard.
// Two pages ("Temel Bilgiler", "Diğer Tanımlar"), the field order of Enter/Esc, the hints and
// pickers of the code fields, the kind, flag and price-list boxes, and the details menu (ledger,
// extra descriptions, addresses, special prices, web-service login, moving all records). The
// rules and writes are AccountCard's; the window asks the save's questions through the dialogs.
#pragma once

#include "accounts/account_card.h"

#include "card_window.h"

#include <QList>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;

namespace accounts {

class Tcaritanimfrm : public core::CardWindow {
    Q_OBJECT
public:
    explicit Tcaritanimfrm(QWidget* parent = nullptr);
    ~Tcaritanimfrm() override;

    // The opener entries (the base's kartAc by ID, a new card with the province and district
    // lists, a modal new card whose kind preset is 0 "Satıcı", 1 "Alıcı", 2 "Alıcı+Satıcı").
    void yeniKartAc();
    int yeniKartModalAc(int tur);

    AccountCard& kart() { return static_cast<AccountCard&>(kayit()); }

    // Details menu and the buttons beside the base's, for the window and for tests.
    void ekAciklamalar();          // "Ek Açıklama Alanları"
    void ekFaturaAdresleri();      // "Ek Fatura Adresleri"
    void webGirisBilgileri();      // "VELT Web Hizmeti Giriş Bilgileri"
    bool hareketleriAktar();       // "Tüm Hareketleri Başka Cari Hesaba Aktar"
    bool baskaKarttanYukle();      // "Başka Bir Karttan Yükle"
    void sonrakiKod();             // F9 in the code of a new card

    // Fields, in the order of the first page's Enter chain.
    QTabWidget* sayfalar = nullptr;
    QLineEdit* kodEdit = nullptr;
    QComboBox* aktifCombo = nullptr;
    QLineEdit* unvanEdit = nullptr;
    QComboBox* tipCombo = nullptr;
    QComboBox* anaBagCombo = nullptr;
    QLineEdit* anaKodEdit = nullptr;
    QLineEdit* anaUnvanEdit = nullptr;
    QLineEdit* faturaAdresEdit = nullptr;
    QComboBox* ilCombo = nullptr;
    QComboBox* ilceCombo = nullptr;
    QLineEdit* vergiDairesiEdit = nullptr;
    QLineEdit* vergiNoEdit = nullptr;
    QLineEdit* tapdkEdit = nullptr;
    QComboBox* fiyatKriteriCombo = nullptr;
    QComboBox* ozelFiyatCombo = nullptr;
    QLineEdit* fiyatListeKodEdit = nullptr;
    QLineEdit* fiyatListeIsimEdit = nullptr;
    QLineEdit* alisListeKodEdit = nullptr;
    QLineEdit* alisListeIsimEdit = nullptr;
    QList<QComboBox*> ozelKodlar;
    QList<QLabel*> ozelKodEtiketleri;
    QList<QComboBox*> stokIskontolari;
    QComboBox* kdvCombo = nullptr;
    QDateEdit* kayitTarihiEdit = nullptr;
    QLineEdit* enlemEdit = nullptr;
    QLineEdit* boylamEdit = nullptr;
    QComboBox* satisYapmaCombo = nullptr;
    QLineEdit* satisAciklamaEdit = nullptr;
    QPushButton* secButon = nullptr;
    QPushButton* kopyalaButon = nullptr;
    QPushButton* ayrintiButon = nullptr;
    QMenu* ayrintiMenu = nullptr;

protected:
    // The pickers the card uses; a test answers them with fixed IDs.
    virtual qint64 cariSec(const QString& kod, bool hizli, qint64 mevcut);
    virtual qint64 fiyatListesiSec(const QString& kod, bool hizli);
    virtual qint64 alisFiyatListesiSec(const QString& kod, bool hizli);

    qint64 kartSecici() override;
    bool kartKontrol() override;
    void kartYuklendi() override;
    void kayitHazirla() override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Bayrak {
        QComboBox* kutu;
        QString kolon;
        bool ters;   // item 0 stands for 1 ("Aktif", "Kullanılıyor")
        bool isaret; // a choice sets the change mark (the first page's boxes)
    };
    void sayfalariKur();
    QWidget* temelSayfa();
    QWidget* digerSayfa();
    void kutulariDoldur();
    void kutulariOku();
    void anaCariGoster();
    void fiyatListeleriniGoster();
    void ozelKodEtiketleriniAyarla();
    void dugmeleriAyarla();
    bool pickerTusu(QLineEdit* alan, bool f2);

    QList<Bayrak> bayraklar_;
    core::FieldBindings digerAlanlar_; // the second page's fields, which set no change mark
    int onAyarTuru_ = -1;              // the modal kind preset, -1 none
};

} // namespace accounts

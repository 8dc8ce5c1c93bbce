// Tsiparisfrm "Sipariş": one purchase (S1) or sales (S2) order on the core's document window
// base. The header (account with its panel, addresses, dates, VAT option, payment kind with its
// days, shipping warehouse, special codes, discounts, approval state), navigation by kind, the
// two entry areas "S" (stock, priced by the price lookup, with units, packages, barcodes) and
// "H" (income, expense and service cards), the line grid and the totals. The line rules sit in
// OrderLines, the entry from a card in OrderLineEntry and the document in OrderWriter; the
// window binds widgets to them and answers through the common dialogs.
#pragma once

#include "document_window.h"
#include "sayfa_baskisi.h"
#include "tasinan_kalem.h"

#include "orders/order.h"
#include "orders/order_lines.h"

#include <QMap>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QSpinBox;
class QTimer;
class QFormLayout;

namespace orders {

class Tsiparisfrm : public core::DocumentWindow {
    Q_OBJECT
public:
    explicit Tsiparisfrm(db::Connection& baglanti, QWidget* parent = nullptr);
    ~Tsiparisfrm() override;

    // ---- entries of the openers
    // A stored order (false, the window freed, when it is missing) or a new one of kind 1 (S1)
    // or any other (S2); `iptaldeKapat`: close after a cancel.
    bool siparisAc(qint64 id, bool iptaldeKapat);
    void yeniSiparisAc(int tur, bool iptaldeKapat);
    const SiparisTuru& tur() const { return tur_; }
    QString baslikMetni() const override;

    // The opener's refresh, called after a save, a cancel and a conversion (a failure of it ignored).
    void setSiparisYenile(core::Yenile yenile) { siparisYenile_ = std::move(yenile); }

    // ---- actions
    // "Kaydet [F5]": the save right of the kind with its message, the empty check, the question
    // (`soru`), then the one-transaction save; "Evrak kaydedildi" after an update when `mesaj`.
    bool siparisKaydet(bool soru = true, bool mesaj = true);
    bool evrakIptal();                        // "Evrak İptal"
    bool donustur(bool fatura);               // "Fatura [Ctrl-F6]" / "İrsaliye [Ctrl-F5]"
    // "Yazdır [Ctrl-P]": the save question of a new order, the warehouse names into DEPOISIM,
    // the pages of "Sipariş Fişi" in the print preview.
    void yazdir();
    void depoIsimleriniDoldur();
    QList<core::Sayfa> siparisFisi() const;
    // The footer text of SabitMetinler/SiparisEvrakAltMetin.vtd beside the program with its
    // markers replaced; empty when the file is missing.
    QStringList altMetin() const;

    // ---- header
    bool cariSec(bool liste);                 // Enter (find by code) / F2 (list)
    bool yeniCariKarti();                     // F7
    bool siparisBul();                        // F3: another order into this window
    void cariYukle(qint64 chId, bool kullaniciSecti);
    qint64 cariId() const { return cariId_; }
    bool faturaAdresiSec();                   // F2 in "Fatura Adresi"
    bool depoSec();                           // F2 / Enter in the field, Ctrl+D
    void depoAta(qint64 id);
    qint64 depoId() const { return depoId_; }
    bool terminalSec();
    void terminalAta(qint64 id);
    qint64 terminalId() const { return terminalId_; }
    bool harOzelKodSec();
    void harOzelKodYukle(const QString& kod);
    const QString& harOzelKod() const { return harOzelKod_; }
    void odemeSekliDegisti();
    void onayDegisti();
    bool adim(bool ileri);                    // previous / next order of the kind
    void kayitBilgisi();
    void genislet();                          // F11
    void baslikGoster(bool goster);

    // ---- line entry
    bool hizmetAlaniMi() const { return hizmetAlani_; }
    void alanDegistir();                      // F6 in either code field
    bool stokBul(bool liste);                 // Enter / F2 in "Stok Kodu"
    void stokGetir(qint64 stokId);
    void birimDegisti();
    void miktarFiyatDegisti(bool fiyatDegisti);
    void tutarDegisti();
    void fiyatKdv(bool arttir);               // Ctrl+Up / Ctrl+Down in "Fiyat"
    bool fiyatSec(bool secenekler);           // F2 / F3 in "Fiyat"
    bool kalemOnayla(bool farkliDepo);        // Enter / F2 in "Tutar" of the stock area
    bool hizmetSec();                         // F2 in "Kodu"
    void hizmetAta(qint64 kartId);
    bool hizmetKalemiOnayla();                // Enter in "Tutar" of the income/expense area
    void barkodModuDegistir();                // F9
    bool barkodModu() const { return barkodModu_; }
    void barkodOku(const QString& metin);
    bool barkodBirimiSec(qint64 birimNo);
    bool kalemiDuzeltmeyeTasi();
    bool satiriSil();
    void depoKalemleriGoster();
    void girisTemizle();
    // True, with the reason shown and the focus on the amount, while a line moved into the entry
    // is not committed: it is out of the line table, and what works on the table would leave it out.
    bool tasinanKalemBekliyor();
    // The entry cleared without its commit: a line moved into it goes back into the line table
    // as it was (the edit was cancelled, the line not deleted); answers its row, -1 for none.
    int girisiBirak();
    const KalemGirisi& giris() const { return giris_; }
    void toplamHesapla();
    const SiparisToplamlari& siparisToplamlari() const { return toplamlar_; }
    // "Tutar Kampanyalarını (3.ve 4.Tip Kampanyalar) Uygula": the earlier campaign lines removed,
    // the bands the order reaches chosen in the picker, their free goods added; true when a line was added.
    bool tutarKampanyalariUygula();
    int kampanyaKalemleriniSil();
    OrderLines& satirlar() { return satirlar_; }
    int guncelSatir() const;

    // Header widgets.
    QLineEdit* a1 = nullptr;        // "Cari Kart Kodu"
    QLineEdit* c1a3 = nullptr;      // the account title, read-only
    QPushButton* oncekiButon = nullptr;
    QPushButton* sonrakiButon = nullptr;
    QPushButton* ekSeceneklerButon = nullptr;
    QMenu* seceneklerMenusu = nullptr;
    QComboBox* onayCombo = nullptr; // "Onay Pozisyonu"
    QLabel* onayEtiketi = nullptr;  // its caption, shown with it
    QGroupBox* siparisGrubu = nullptr;
    QGroupBox* cariGrubu = nullptr;
    QLineEdit* siparisNoEdit = nullptr;
    QDateEdit* tarihEdit = nullptr;
    QDateEdit* teslimTarihEdit = nullptr;
    QDateEdit* terminTarihEdit = nullptr;
    QComboBox* kdvDahilCombo = nullptr;
    QComboBox* odemeCombo = nullptr;
    QSpinBox* gunEdit = nullptr;
    QLabel* gunEtiket = nullptr;
    QLineEdit* sevkiyatNotuEdit = nullptr;
    QLineEdit* aciklamaEdit = nullptr;
    QLineEdit* depoKodEdit = nullptr;
    QLabel* depoIsimEtiket = nullptr;
    QPushButton* depoKalemButon = nullptr;
    QComboBox* ozelKodCombo = nullptr;
    QLineEdit* iskonto1Edit = nullptr;
    QLineEdit* iskonto2Edit = nullptr;
    QLineEdit* cariUnvanEdit = nullptr;
    QLineEdit* faturaAdresEdit = nullptr;
    QLineEdit* vergiDairesiEdit = nullptr;
    QLineEdit* vergiNoEdit = nullptr;
    QLineEdit* iliEdit = nullptr;
    QLineEdit* ilcesiEdit = nullptr;
    QMap<QString, QLabel*> cariBilgileri; // the account panel's values by column (and RISKLIMIT ...)
    QLabel* bakiyeTutar[8] = {};
    QLabel* bakiyeTaraf[8] = {};
    QPushButton* cariHareketleriButon = nullptr;

    // Line entry: the stock area "S" and the income/expense area "H".
    struct GirisAlani {
        QWidget* panel = nullptr;
        QLineEdit* kod = nullptr;
        QLineEdit* isim = nullptr;
        QComboBox* birimListe = nullptr; // stock area
        QLineEdit* birimMetin = nullptr; // income/expense area
        QLineEdit* kdv = nullptr;
        QLineEdit* ki[3] = {};
        QLineEdit* miktar = nullptr;
        QLineEdit* fiyat = nullptr;
        QLineEdit* tutar = nullptr;
        QList<QWidget*> sira() const;     // the Enter order
    };
    GirisAlani stok, hizmet;
    QWidget* kalemAlani = nullptr;
    QListWidget* birim2Liste = nullptr;
    QListWidget* ambalajListe = nullptr;
    QMap<QString, QLabel*> toplamEtiketleri; // "Mal Toplamı" ... "Genel Toplam"
    QWidget* oranPaneli = nullptr;           // "Matrah (%n)", "KDV (%n)" of every rate
    QPushButton* yazdirButon = nullptr;
    QPushButton* iptalButon = nullptr;
    QPushButton* faturaButon = nullptr;
    QPushButton* irsaliyeButon = nullptr;
    QAction* kampanyaEylemi = nullptr;
    QPushButton* kayitBilgiButon = nullptr;
    QPushButton* harOzelKodButon = nullptr;
    QLabel* harOzelKodEtiket = nullptr;
    QLabel* barkodEtiket = nullptr;
    QPushButton* terminalButon = nullptr;
    QLabel* terminalEtiket = nullptr;
    QTimer* barkodZamanlayici = nullptr;

protected:
    void evrakYuklendi() override;
    void yaziciyaAktar() override;
    void kaydedildi(bool yeniKayit) override;
    void kaydetTusu() override;
    void yeniTusu() override;
    void secTusu() override;
    void adimTusu(bool ileri) override { adim(ileri); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void kurUst();
    void kurBaslik();
    void kurCariPaneli();
    void kurKalemAlani();
    void kurGirisAlani(GirisAlani& a, bool stokAlani);
    void kurToplamlar();
    void kurDugmeler();
    void yeniHazirla(int tur);
    void durumGoster(bool acik);
    void donusumDugmeleri();
    void kayitliOnayiGoster(const QVariant& onay); // the stored approval, also the one a refusal goes back to
    void sutunlariAyarla();
    void oranlariGoster();
    void girisAlaniGoster(bool hizmetAlani);
    bool girisTusu(QWidget* w, QKeyEvent* k);
    bool baslikTusu(QWidget* w, QKeyEvent* k);
    void depoGoster();
    void girisiAlanlaraYaz();
    KalemGirisi girisOku(bool hizmetAlani) const;
    void kalemEklendi(int satir);
    bool kaydedilmemisOnayi();
    void yenile();
    // True, with the refusal shown, when the stored order stands delivered by a document.
    bool aktarilmis();

    SiparisTuru tur_;
    OrderWriter* yazici_ = nullptr;
    OrderLines satirlar_;
    SiparisToplamlari toplamlar_;
    bool iptaldeKapat_ = false;
    bool kaydedildiMesaji_ = false;
    core::Yenile siparisYenile_;
    bool yukleniyor_ = false;
    qint64 cariId_ = 0, depoId_ = 0, terminalId_ = 0;
    QString harOzelKod_;
    QLabel* ozelKodBasliklari_[5] = {};
    int acilistakiOnay_ = 0;
    bool hizmetAlani_ = false;
    bool barkodModu_ = false;
    bool genis_ = false;
    KalemGirisi giris_;
    double temelFiyat_ = 0;
    core::TasinanKalem tasinanKalem_; // a line moved into the entry, out of the table until committed
};

} // namespace orders

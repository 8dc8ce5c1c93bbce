// Tkampanyatanimfrm "Kampanya Tanımları": the campaign card window over pricing::CampaignCard on
// the core's card base. The group "Kampanya Kartı Bilgileri" (code, state, name, description,
// the kind box e4), the kind pages 0-5 of which only the chosen one shows (each keeps its
// contents), and the pages "Geçerlilik Süresi", "Cari Hesaplar", "Diğer Ayarlar". Every edit
// marks the card changed; closing and "Yeni Kart" then ask.
#pragma once

#include "pricing/campaign_card.h"
#include "pricing/kampanya_tablo_modeli.h"

#include "card_window.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QSortFilterProxyModel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;
class QVBoxLayout;

namespace db { class Connection; }

namespace pricing {

// A special-code box's typed text that names one of its list texts by Turkish case ("içecek"
// typed, "İÇECEK" listed) becomes that list text, so the card stores the code as the list
// holds it; the box's own matching missed i/İ and ı/I.
void listeMetniniAl(QComboBox* kutu);

class Tkampanyatanimfrm : public core::CardWindow {
    Q_OBJECT
public:
    explicit Tkampanyatanimfrm(db::Connection& connection, QWidget* parent = nullptr);
    ~Tkampanyatanimfrm() override;

    CampaignCard& kart() { return static_cast<CampaignCard&>(kayit()); }
    void baslikYaz();

    // The page actions, for the window and for tests (n: the page table 1-7).
    void urunSec(int n);            // the button cell / F2: the product of the current row (grid3: a new row)
    bool bantKoduYazildi(int satir, const QString& metin); // a code typed into grid7's "Kod" cell
    void popupUrunEkle();           // grid1's "Ürün Ekle": a new row with MIKTAR 1, KOSULNO 0
    void popupUrunCikar();          // grid1's "Ürün Çıkar"
    void satirEkle(int n);          // a new empty row below the last
    void listeUrunEkle(int n);      // "Ürün Ekle" of list 4 or 6
    void listeUrunCikar(int n);     // "Seçili Ürünü Çıkar"
    void listeTemizle(int n);       // "Listeyi Temizle"
    void ekSec(int n, int satir, const QString& alan); // an "Ek" cell: "Ek İskonto Olarak mı Uygulansın?"
    void grupSec();                 // account group (sec_grup kind 0)
    void depoSec();                 // warehouse (sec_depo)
    void depoGrupSec();             // warehouse group (sec_grup kind 2)
    void tipSecildi(int tip);       // the kind box: its page shows, the others hide

    QLineEdit* e1 = nullptr;
    QComboBox* aktifpasif = nullptr;
    QLineEdit* e2 = nullptr;
    QLineEdit* e3 = nullptr;
    QComboBox* e4 = nullptr;
    QTabWidget* pagecontrol1 = nullptr;
    QTableView* grid[8] = {};             // grid1..grid7 (grid[0] unused)
    KampanyaTabloModeli* model[8] = {};
    QRadioButton* tarihSecim[2] = {};
    QDateEdit* ilkTarih = nullptr;
    QDateEdit* sonTarih = nullptr;
    QRadioButton* chSecim[3] = {};
    QCheckBox* ozelKodKutusu[5] = {};
    QComboBox* ozelKod[5] = {};
    QComboBox* veVeya = nullptr;
    QLineEdit* grupKod = nullptr;
    QLineEdit* grupIsim = nullptr;
    QRadioButton* depoSecim[3] = {};
    QLineEdit* depoKod = nullptr;
    QLineEdit* depoIsim = nullptr;
    QLineEdit* depoGrupKod = nullptr;
    QLineEdit* depoGrupIsim = nullptr;
    QRadioButton* stokSecim[2][2] = {};   // kind 2 and 3: "Tüm Ürünlerde Uygula" / "Şu Ürünlerde Uygula"
    QWidget* urunListesi[2] = {};
    QComboBox* toplamKriteri[2] = {};     // "Kontrolü Şu Değere Göre Yap" of kinds 2 and 3
    QComboBox* iskontoSekli = nullptr;    // "İskonto Çalışma Şekli"
    // Kind 5.
    QComboBox* bagliOzelKod = nullptr;    // "Bağlı Stok Özel Kod", positions 0-4
    QComboBox* ozelKodDegeri = nullptr;   // "Özel Kod Değeri"
    QLineEdit* ozelKodMiktar = nullptr;   // "Toplam Miktar"
    QRadioButton* ozelKodSonuc[2] = {};   // "Koşul Ürünlerine Kalem İskonto Uygula" / "Mal Fazlası Uygula"
    QWidget* ozelKodIskontoPaneli = nullptr;
    QLineEdit* ozelKodIskonto[3] = {};    // "İskonto 1,2,3 (%)"
    QTableView* stoSonucGrid = nullptr;   // rx_stosonuc
    KampanyaTabloModeli* stoSonucModeli = nullptr;
    // Kind 4: per side (0 "Koşullar", 1 "Sonuçlar") the group list, the right-hand panel with the
    // quantity choice, the grid of the selected group's products and "Toplam Miktar".
    struct GrupSayfasi {
        QListWidget* liste = nullptr;
        QWidget* sag = nullptr;
        QRadioButton* toplamli = nullptr;
        QRadioButton* ayrik = nullptr;
        QLabel* not_ = nullptr;
        QTableView* grid = nullptr;
        KampanyaTabloModeli* model = nullptr;
        QSortFilterProxyModel* suzgec = nullptr;
        QLabel* toplamEtiket = nullptr;
        QLineEdit* toplamMiktar = nullptr;
    };
    GrupSayfasi grupSayfasi[2];
    QTabWidget* icSayfalar = nullptr;     // "Koşullar", "Sonuçlar", "Ürün Dönüşümleri"
    QComboBox* promosyonSekli = nullptr;  // "Promosyon Uygulama Şekli"
    QTableView* donusumGrid = nullptr;    // rx11
    KampanyaTabloModeli* donusumModeli = nullptr;
    void grupEkle(int taraf);             // "Ekle"
    void grupCikar(int taraf);            // "Çıkar": the group removed, the later ones renumbered
    void grupGoster(int taraf);           // Tkampanyatanimfrm.grupGoster
    void grupListeleriniKur();            // Tkampanyatanimfrm.grupListeleriniKur
    bool grupUrunEkle(int taraf);         // "Ürün ekle" / "Ürün Ekle" with sec_stok
    bool grupUrunCikar(int taraf);        // "Ürün Çıkar"
    bool kuralEkle();                     // "Ürün Dönüşüm Kuralı Ekle" / "Kural Ekle"
    bool kuralCikar();                    // "Kural Çıkar"
    void ozelKodlariDoldur(int konum);    // the texts of the chosen special-code list
    bool stoSonucUrunSec();               // sec_stokmiktarli into the grid's current row

protected:
    qint64 kartSecici() override;
    void kartYuklendi() override;
    void kayitHazirla() override;
    // A kind 4 card saved with conversion rules: the clerk is told they were not stored.
    void kaydedildi(bool yeniKayit) override;
    void yeniTusu() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void kur();
    QWidget* bilgiGrubu();
    QWidget* tipSayfasi(int tip);
    QWidget* gecerlilikSayfasi();
    QWidget* cariSayfasi();
    QWidget* depoSayfasi();
    QTableView* gridKur(int n, const QList<KampanyaSutunu>& sutunlar, QWidget* ebeveyn);
    QWidget* urunListesiKur(int n, int k, QWidget* ebeveyn);
    void gorunurlukler();
    void ozelKodSayfasi(QWidget* sayfa, QVBoxLayout* d);
    void detayliSayfasi(QWidget* sayfa, QVBoxLayout* d);
    QWidget* grupSayfasiKur(int taraf, QWidget* ebeveyn);
    QWidget* donusumSayfasiKur(QWidget* ebeveyn);
    CampaignGroups& gruplar(int taraf);
    void miktarTipiGoster(int taraf);
    void detayliYukle();
    void detayliHazirla();
    void ozelKodGorunum();
    void ozelKodYukle();
    void ozelKodHazirla();
    void tablolariYenile();
    void grupDoldur(QLineEdit* kod, QLineEdit* isim, qint64 id);
    void depoDoldur(qint64 id);
    int seciliSatir(int n) const;
    bool urunKoy(int n, int satir, qint64 id);

    db::Connection& connection_;
    bool dolduruluyor_ = false;
};

} // namespace pricing

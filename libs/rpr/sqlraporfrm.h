// Tsqlraporfrm: the plain report window. Its loaders read a definition (file or memory), take
// the presets, ask the criteria, assemble the SQL, open the queries on the report connection
// and show the rows in a grid of 20 column slots, with the criteria summary and the counters.
#pragma once

#include "alt_toplamlar.h"
#include "cikti_sayfasi.h"
#include "rapor_parametreleri.h"
#include "rapor_suzgeci.h"
#include "rapor_tanimi.h"
#include "satir_renklendirme.h"

#include "db/dataset.h"

#include <QWidget>

#include <array>
#include <memory>

class QAction;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;
namespace db { class Connection; }
namespace grid { class GridModel; class GridView; struct ColumnDef; }

namespace db { class Dialect; }

namespace rpr {

class Tsqlrapordetayfrm;
struct GecerliSatir;

class Tsqlraporfrm : public QWidget {
    Q_OBJECT
public:
    // How a load ended: window shown; left hidden (unrecognised first line); to be released
    // (criteria cancelled, definition or query error).
    enum class Sonuc { Gosterildi, Gizli, Birakildi };

    Tsqlraporfrm(QWidget* sahip, bool cubugaEkle);
    ~Tsqlraporfrm() override;

    void baglantiAyarla(db::Connection* baglanti) { baglanti_ = baglanti; }

    Sonuc dosyadanAc(const QString& dosya);
    Sonuc dosyadanAcParametreli(const QString& dosya, const QStringList& onAyarlar);
    Sonuc dosyadanAcTekrarlamali(const QString& dosya, const QStringList& tekrarlar);
    Sonuc dosyadanAcTekrarlamaliParametreli(const QString& dosya, const QStringList& onAyarlar);
    Sonuc bellektenAc(const QStringList& tanimSatirlari, const QStringList& onAyarlar);

    const RaporTanimi& tanim() const { return tanim_; }
    const RaporParametreleri& parametreler() const { return parametreler_; }
    const db::Dataset& anaVeri() const { return anaVeri_; }
    const db::Dataset& altVeri() const { return altVeri_; }
    grid::GridModel* anaModel() const { return anaModel_; }
    QString kolonBasligi(int slot) const; // the caption the grid shows now
    const db::Dataset& rxg() const { return rxg_; }
    grid::GridModel* grupluModel() const { return grupluModel_; }

    // Window state of the column commands, filters and subtotals.
    int aktifKolon() const { return aktifKolon_; }
    void aktifKolonuSec(int slot) { aktifKolon_ = slot; }
    const RaporSuzgeci& suzgec() const { return suzgec_; }
    const SatirRenklendirme& renklendirme() const { return renklendirme_; }
    const QString& altToplamBayraklari() const { return bayraklar_; }
    bool altToplamlarVar() const { return altToplamVar_; }
    double kolonToplami(int slot) const { return toplamlar_[slot]; }
    QString gorunumBicimi(int slot) const { return bicimler_[slot]; }
    bool grupluAltToplamAcik() const { return grupluVar_; }
    const QStringList& grupAlanlari() const { return grupAlanlari_; }
    const QStringList& toplananAlanlar() const { return toplananAlanlar_; }
    // The generated column layout of Shift+F11.
    QStringList alanDuzeniSatirlari() const;

    // Operations of the window (published handlers keep their form names).
    void raporuYenile();
    void altToplamlariHesapla();
    void altToplamEtiketleriniYaz();
    bool grupluAltToplamHesapla();
    void grupluListeKolonlariniEsitle();
    void satirBantlariniHesapla();
    void aramaPaneliniKur();
    bool tumAlanlardaAra(const QString& metin);
    void FormKeyDown(QKeyEvent* tus, bool* islendi);
    // Drill-down: options 0..4, extra options by their index in the definition.
    bool secenekGecerliMi(int n) const;
    bool ekSecenekGecerliMi(int i) const;
    QString ekSecenekAciklamasi(int i) const;
    int ekSecenekIslemNo(int i) const;
    void detaySec();
    void secenekAc(int n);
    // The detail window of option n with its query open; null with the error text on failure.
    std::unique_ptr<Tsqlrapordetayfrm> secenekPenceresi(int n, QString* hata);
    void ekButonSecenegi(int n);
    void altRaporAc(int i);
    void kayitAc(int i);
    void KriterDeitir1Click();
    void xDBGrid1ColEnter();

    // Printing and documents (tur 0 PDF, 1 HTML).
    void ciktiKolonlariniYerlestir(CiktiGirdisi& girdi) const;
    CiktiBelgesi ciktiHazirla(bool satirCizgileri) const;
    void yazdirClick();
    bool belgeKaydet(int tur, const QString& dosya, bool mesaj, QString* olusan);
    void PDFOlarakKaydet1Click();
    void HTMLOlarakKaydet2Click();
    void PDFOlarakGnder1Click();
    void HTMLOlarakGnder1Click();
    // Spreadsheet copy; false after its message.
    bool excelAktar();
    void ExceleGnder1Click();
    // Charts: the wizard, and the charts of the definition (one asks nothing, several ask which).
    void GrafikOlutur1Click();
    void grafik1Click();

    // The SQL text the main query ran with: its lines without the blank ones.
    QStringList anaSorguSatirlari() const;

    // Layout, top to bottom, with the form's component names.
    QWidget* Panel3 = nullptr;
    QLabel* Label1 = nullptr;            // report description
    QWidget* Panel4 = nullptr;
    QLabel* Label4 = nullptr;            // "Listelenen Kayıt"
    QLabel* Label5 = nullptr;            // "Sorgu Süresi (sn)"
    QToolButton* RxSpeedButton1 = nullptr;
    QToolButton* RxSpeedButton2 = nullptr;
    QWidget* Panel6 = nullptr;           // criteria summary
    grid::GridView* DBGrid2 = nullptr;
    QWidget* arama_panel = nullptr;
    QLabel* arama_label = nullptr;
    QLineEdit* arama_edit = nullptr;
    QComboBox* arama_combo = nullptr;        // "<Tümü>" and the search fields' captions
    QComboBox* arama_yontemcombo = nullptr;  // "Süz", "Ara"
    QWidget* Panel8 = nullptr;
    grid::GridView* DBGrid1 = nullptr;   // main grid
    grid::GridView* DBGrid4 = nullptr;   // grouped subtotals
    grid::GridView* DBGrid3 = nullptr;   // sub-list
    QWidget* alttoplampanel = nullptr;
    std::array<QLabel*, kKolonSayisi> l{};
    QWidget* eksecenekpanel = nullptr;
    std::array<QPushButton*, 5> ekbuton{};
    QPushButton* grafikbuton = nullptr;
    QWidget* Panel2 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* ozelaciklamalabel = nullptr;
    QPushButton* bicimiyazdir = nullptr; // "Rapor Seçenekleri"
    QPushButton* kapat = nullptr;        // "Tamam"

    QMenu* PopupMenu1 = nullptr;         // report menu
    QAction* kriterdegistir = nullptr;
    QAction* yenile = nullptr;
    QAction* raporolusturbuton = nullptr;
    QAction* menu_gruplualttoplam = nullptr;
    QAction* GrafikOlutur1 = nullptr;
    QAction* grafik1 = nullptr;
    QAction* yazdir = nullptr;
    QAction* YazdrTextMod1 = nullptr;
    QAction* MenuItem5 = nullptr;
    QMenu* Gnder1 = nullptr;
    QAction* PDFOlarakKaydet1 = nullptr;
    QAction* HTMLOlarakKaydet2 = nullptr;
    QMenu* epostagondermenu = nullptr;
    QAction* HTMLOlarakGnder1 = nullptr;
    QAction* PDFOlarakGnder1 = nullptr;
    QAction* alanackapat = nullptr;
    QAction* yardim = nullptr;
    QAction* kapat1 = nullptr;
    QMenu* PopupMenu2 = nullptr;         // grid menu
    std::array<QAction*, 5> secenek{};
    QAction* grafik2 = nullptr;
    QAction* AlanAKapat2 = nullptr;
    QAction* menupopup_gruplualttoplam = nullptr;
    QAction* RaporHakknda1 = nullptr;
    QMenu* titlepopup = nullptr;         // column title menu
    QAction* BuAlandaAramaYap1 = nullptr;
    QAction* BuAlandaSzmeYap1 = nullptr;
    QAction* BuAlandaSralamaYap1 = nullptr;
    QAction* BuAlandaTersSralamaYap1 = nullptr;
    QAction* RaporunVarsaylanSralamasnaDn1 = nullptr;
    QAction* KolonaAltToplamAl1 = nullptr;
    QAction* AlansminiDeitir1 = nullptr;
    QMenu* AlanRenklendir1 = nullptr;    // "Kolon Biçimi"
    QAction* Renlendirme1 = nullptr;
    QAction* kalinfont = nullptr;
    QMenu* ustmenu_rakambicimle = nullptr;
    std::array<QAction*, 6> ustmenu_rakambicimleN{}; // "Serbest" ... "#,#### Biçimi"

public slots:
    // Title-menu commands on the current column.
    void BuAlandaAramaYap1Click();
    void BuAlandaSzmeYap1Click();
    void BuAlandaSralamaYap1Click();
    void BuAlandaTersSralamaYap1Click();
    void RaporunVarsaylanSralamasnaDn1Click();
    void KolonaAltToplamAl1Click();
    void AlansminiDeitir1Click();
    void Renlendirme1Click();
    void kalinfontClick();
    void rakamBicimle(int secim); // 0 "Serbest", 1..5 ",0" ... ",0.0000"
    void alanackapatClick();
    void menu_gruplualttoplamClick();
    void yardimClick();

protected:
    void showEvent(QShowEvent* olay) override;
    void resizeEvent(QResizeEvent* olay) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private slots:
    void kapatClick();
    void xDBGrid1TitleClick(int modelKolonu, const QPoint& konum);
    void xDBGrid1MouseUp();
    void arama_editChange();
    void arama_comboChange();
    void arama_yontemcomboChange();

private:
    void arayuzKur();
    void ustPanelKur();
    void aramaPanelKur();
    void altPanelKur();
    void menuleriKur();
    void baslikMenusunuKur();
    void komutlariBagla();
    void tuslariIzle(QWidget* kok);
    bool xDBGrid1KeyDown(QKeyEvent* tus);
    bool arama_editKeyDown(QKeyEvent* tus);
    QString belgeDosyasiSor(int tur);
    void belgeGonder(int tur);
    void sqlKoduGoster(const QString& onEk, const QStringList& satirlar);
    void satirAdimi(int adim);

    void suzgeciUygula();
    // The search panel's filter laid again, then the totals and bands of the rows it leaves.
    void aramaSuzgeciniUygula();
    void aramaRengi(bool bulundu); // the edit white when found, red when not
    void veriyiBagla(int sira = -1, Qt::SortOrder yon = Qt::AscendingOrder);
    void renklendirmeyiKur();
    void sutunGorunurlukleriDegisti();
    void altListeKolonlariniEsitle();
    void grupluHatasi();
    void etiketYaz(int slot, bool ifadeDegeri, double deger);
    void etiketYeri(int slot);
    void altToplamEtiketleriniYerlestir();
    int listeYuksekligi(int satir) const;
    int gorunurGenislik() const;

    Sonuc tanimDosyasiniAc(const QString& dosya, const QStringList& onAyarlar, const QStringList& tekrarlar);
    Sonuc ortakAdimlar(bool bellekten);
    void basliklariUygula();
    void aciklamalarOku();
    void aciklamalariDoldur();
    void aciklamaKolonlari();
    void ekSecenekButonlariKur();
    bool kriterleriSor();
    void altListeYerlestir();
    void sorgulariAc();
    void sorgulariCalistir(db::Dataset* ana, db::Dataset* alt, double* saniye);
    void kolonBasliklariniHazirla();
    QString ilkDeger(const QString& sql);
    Sonuc sorguHatasi(const SorguHatasi& hata, bool kutuGoster);
    void menuleriAyarla();
    void pencereyiGoster();
    void anaKolonlariUygula();
    void altKolonlariUygula();
    void altListeYuksekligi();
    void altPanelleriYerlestir();
    GecerliSatir gecerliSatir() const;
    const db::Dialect& lehce() const;
    grid::ColumnDef kolonTanimi(int slot, const db::Dataset& veri) const;

    bool cubugaEklendi_ = false;
    db::Connection* baglanti_ = nullptr;
    QString dosya_;                // the definition file ("" from memory)
    RaporTanimi tanim_;
    RaporTanimi okunanTanim_;      // as read, before presets and assembly (criteria change)
    RaporParametreleri parametreler_;
    QStringList anaSorguSatirlari_;
    db::Dataset anaVeri_, altVeri_;
    db::Dataset rx_{QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                QStringLiteral("AKTIF"), QStringLiteral("TUMSATIR")}};
    grid::GridModel* anaModel_ = nullptr;
    grid::GridModel* altModel_ = nullptr;
    grid::GridModel* aciklamaModel_ = nullptr;
    std::array<QString, kKolonSayisi> basliklar_{};

    int aktifKolon_ = 0;
    AramaAyarlari arama_;
    RaporSuzgeci suzgec_;
    SatirRenklendirme renklendirme_;
    std::array<QString, kKolonSayisi> bicimler_{}; // display format per slot
    QString bayraklar_;
    bool altToplamVar_ = false;
    ToplamDizisi toplamlar_{};
    // The values of the definition's subtotal expressions (ALTTOPLAMLAR lines), shown and
    // exported in place of a slot's plain sum; invalid where a slot has none.
    std::array<QVariant, kKolonSayisi> ifadeToplamlari_{};
    bool grupluVar_ = false;
    QStringList grupAlanlari_, toplananAlanlar_;
    db::Dataset rxg_;
    grid::GridModel* grupluModel_ = nullptr;
};

} // namespace rpr

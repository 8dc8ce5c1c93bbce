// Tsqlsuperraporfrm: the super report window. It loads a definition whose first line is
// "<VELTTicari Tablo Tanımı>", asks its typed parameters, assembles the SQL, shows the rows on
// the grouping grid with footer, group and computed summaries, and offers criteria change,
// refresh, sub-reports, grid exports and the chart of the first grouping level.
#pragma once

#include "hesapli_ozetler.h"
#include "super_disa_aktarim.h"
#include "super_kolonlar.h"
#include "super_rapor.h"

#include "db/dataset.h"

#include <QWidget>

#include <array>
#include <functional>

class QAction;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTimer;
class QToolButton;
namespace db { class Connection; class Dialect; }
namespace grid { class GridModel; class GroupModel; class GroupGrid; class GroupTableView; class GridView; }

namespace rpr {

struct GecerliSatir;

class Tsqlsuperraporfrm : public QWidget {
    Q_OBJECT
public:
    // How a load ended: window shown, or to be released (not recognised, cancelled, query error).
    enum class Sonuc { Gosterildi, Birakildi };

    Tsqlsuperraporfrm(QWidget* sahip, bool cubugaEkle);
    ~Tsqlsuperraporfrm() override;

    void baglantiAyarla(db::Connection* baglanti) { baglanti_ = baglanti; }

    Sonuc dosyadanAc(const QString& dosya);
    Sonuc dosyadanParametreliAc(const QString& dosya, const QStringList& onAyarlar);
    Sonuc tanimYukle(const QString& dosya);
    bool kriterSor();
    // Rewrites the query lines; false with the box shown when a value is no number.
    bool sqlHazirla();

    // Grid (columns from the stored ALANTANIM lines).
    void alanTanimiUygula(const QString& satir);
    void kolonEkle(const SuperKolon& k);
    void gorunurlukVeGruplariUygula();
    void kolonBasliklariniHazirla();
    void ozelAlanIsimleriniUygula();
    void hesapliOzetleriHesapla();

    // Window operations.
    void pencereGoster();
    void kriterdegistirClick();
    void sorguYenile();
    void yardimClick();
    void ekButonClick(int n); // 1 ... 5
    void altRaporAc(int blok);
    void detaySec();          // double click and Enter: extra options whose rules hold
    void GrafikOlutur2Click();
    void KolonlarDzenle2Click();
    void TabloOzetVeFontStilleriClick(); // the column editor
    void satirOzetModunuUygula(SatirOzetModu mod);
    void Excel1Click();
    void Html1Click();
    void Xml1Click();
    void FormKeyDown(QKeyEvent* tus, bool* islendi);

    // Grouping commands and breakdown templates (FIELDS|DESCRIPTION).
    void kirilimSablonuEkle(const QString& alanlar, const QString& aciklama);
    void kirilimListesiniDoldur();
    void kirilimSablonuUygula();
    void KrlmablonListesineEkle1Click();
    void grupac_butonClick();
    void grupkapat_butonClick();
    void dbgrid1DataControllerGroupingChanged();
    void grupkapattimerTimer();
    const QStringList& kirilimSablonlari() const { return kirilimlar_; }

    // Search and filter panel.
    void ara_butonClick();
    void aramaAlanlariniDoldur();
    bool sonrakiniBul(const QString& metin);
    bool oncekiniBul(const QString& metin);
    void suz();
    void temizle();
    QStringList isaretliAramaAlanlari() const;
    void aramaAlaniIsaretle(int sira, bool isaretli);

    const SuperRapor& rapor() const { return r_; }
    const db::Dataset& veri() const { return veri_; }
    const db::Dataset& rxgrafik() const { return rxgrafik_; }
    grid::GridModel* satirModeli() const { return satirlar_; }
    grid::GroupModel* grupModeli() const { return gruplar_; }
    const HesapliOzetListeleri& hesapliOzetler() const { return hesapli_; }
    HesapliOzetListeleri& hesapliOzetListeleri() { return hesapli_; }
    QStringList sorguSatirlari() const { return sorguSatirlari_; }
    QList<SuperParametre> parametreler() const;

    // Layout with the form's component names.
    QLabel* Label1 = nullptr;            // report description
    QLabel* Label4 = nullptr;            // "Listelenen Kayıt"
    QLabel* Label5 = nullptr;            // "Sorgu Süresi (sn)"
    QToolButton* RxSpeedButton1 = nullptr;
    QToolButton* RxSpeedButton2 = nullptr;
    QWidget* aciklamapanel = nullptr;    // criteria summary
    grid::GridView* aciklamagrid = nullptr;
    grid::GroupGrid* cgrid = nullptr;
    grid::GroupTableView* dbgrid1 = nullptr;
    QWidget* eksecenekpanel = nullptr;
    std::array<QPushButton*, 5> ekbuton{};
    QLabel* Image1 = nullptr;
    QLabel* ozelaciklamalabel = nullptr;
    QPushButton* bicimiyazdir = nullptr; // "Rapor Seçenekleri"
    QPushButton* kapat = nullptr;        // "Tamam"

    QMenu* PopupMenu1 = nullptr;
    QAction* kriterdegistir = nullptr;
    QAction* yenile = nullptr;
    QAction* RaporuKaydet1 = nullptr;
    QAction* KolonlarDzenle2 = nullptr;
    QAction* GrafikOlutur1 = nullptr;
    QMenu* Kaydet1 = nullptr;
    QAction* Excel1 = nullptr;
    QAction* Html1 = nullptr;
    QAction* Xml1 = nullptr;
    QAction* yardim = nullptr;
    QAction* RaporlamaHakknda1 = nullptr;
    QAction* Kapat1 = nullptr;
    std::array<QAction*, 5> secenek{};
    QMenu* headerpopup = nullptr;
    QAction* GrafikOlutur2 = nullptr;
    QMenu* SatirOzetModu1 = nullptr;
    QAction* Satrda1 = nullptr;
    QAction* SatrAltnda1 = nullptr;
    QAction* m1 = nullptr;
    QAction* SatrzetYok1 = nullptr;
    QMenu* TarihSaatKolonlari1 = nullptr;
    QAction* ariheGreGrupla1 = nullptr;
    QAction* arihveSaateGreGrupla1 = nullptr;
    QAction* SaateGreGrupla1 = nullptr;
    QAction* AyaGreGrupla1 = nullptr;
    QAction* YlaGreGrupla1 = nullptr;
    QAction* BugneGreGreceliGrupla1 = nullptr;
    QAction* UzunTarihBiimiKullan1 = nullptr;
    QMenu* Krlmlar1 = nullptr;
    QAction* HepsiniKapat1 = nullptr;
    QAction* HepsiniA1 = nullptr;
    QAction* BirAdmleriAl1 = nullptr;
    QAction* BirAdmGeriAl1 = nullptr;
    QAction* KrlmablonListesineEkle1 = nullptr;
    QAction* mGruplarKapat1 = nullptr;
    QAction* mGruplarA1 = nullptr;
    QAction* mGruplarDat1 = nullptr;
    QAction* menu_gruplama = nullptr;
    QAction* KolonGenilikleriniOtomatikAyarla1 = nullptr;
    QAction* TabloOzetVeFontStilleri1 = nullptr;

    QWidget* grupackapatpanel = nullptr;
    QToolButton* ggrup_buton = nullptr;
    QToolButton* grupkapat_buton = nullptr;
    QToolButton* grupac_buton = nullptr;
    QWidget* kirilimpanel = nullptr;
    QComboBox* kirilimcombo = nullptr;
    QTimer* grupkapattimer = nullptr;
    QToolButton* ara_buton = nullptr;    // "Ara / Süz"

    QWidget* pnl_search = nullptr;
    QLineEdit* edt_arama = nullptr;
    QToolButton* cmb_alanlar = nullptr;  // check list drop-down
    QComboBox* cmb_aramayontem = nullptr;
    QToolButton* RxSpeedButton3 = nullptr; // "Temizle"
    QToolButton* RxSpeedButton4 = nullptr; // "Önceki"
    QToolButton* RxSpeedButton5 = nullptr; // "Sonraki"
    QToolButton* RxSpeedButton6 = nullptr; // closes the panel
    QLabel* lbl_araniyor = nullptr;

protected:
    void showEvent(QShowEvent* olay) override;
    void resizeEvent(QResizeEvent* olay) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void arayuzKur();
    QWidget* ustPanelKur();
    QWidget* altPanelKur();
    void menuleriKur();
    void komutlariBagla();
    void gridAyarla();
    void kolonlariKur();
    void ekSecenekButonlariKur();
    void aciklamalariDoldur();
    void aciklamaKolonlari();
    void menuleriAyarla();
    void gruplamaMenusunuKur();
    void gruplamaKomutlariniBagla();
    QWidget* gruplamaPaneliKur();
    QWidget* aramaPaneliKur();
    void aramaKomutlariniBagla();
    void aramaAlanlariMetni();
    bool bul(const QString& metin, int yon);
    bool aramaKutusuTusu(QKeyEvent* tus); // Enter searches or filters, Down goes to the grid
    void aramaKutusuRengi(bool bos);
    void suzgeciKaldir();
    void suzgeciYenile();
    // The timed open: empty lines dropped, captions first; false with *hata.
    bool sorguyuAc(QString* hata);
    void gosterimBicimleriniUygula();
    void sorguHatasiKutusu(const QString& hata);
    void disaAktar(DisaAktarim tur);
    GecerliSatir gecerliSatir() const;
    const db::Dialect& lehce() const;

    bool cubugaEklendi_ = false;
    db::Connection* baglanti_ = nullptr;
    QString dosya_;
    SuperRapor r_;
    QList<SuperKolon> kolonlar_;
    HesapliOzetListeleri hesapli_;
    QStringList sorguSatirlari_;
    db::Dataset veri_;
    db::Dataset rx_{QStringList{QStringLiteral("A"), QStringLiteral("B")}};
    db::Dataset rxgrafik_{QStringList{QStringLiteral("TANIM"), QStringLiteral("DEGER")}};
    grid::GridModel* satirlar_ = nullptr;
    grid::GroupModel* gruplar_ = nullptr;
    grid::GridModel* aciklamaModel_ = nullptr;
    QStringList kirilimlar_;
    QMenu* aramaAlanMenusu_ = nullptr;
    // The panel's filter: set by "Süz", built again from the panel by a refresh, dropped by a
    // criteria change or "Temizle".
    std::function<bool(int)> suzgec_;
    bool suzgecAcik_ = false; // "Süz" switched the filter on; a refresh runs it again
};

// The library's opener of a super report file: a new entry in the super report list; a window
// that is not shown is released.
QWidget* fonk_superraporac(const QString& dosya, const QStringList& onAyarlar);

} // namespace rpr

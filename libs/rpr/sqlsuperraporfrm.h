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

class QAction;
class QKeyEvent;
class QLabel;
class QMenu;
class QPushButton;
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
    void satirOzetModunuUygula(SatirOzetModu mod);
    void Excel1Click();
    void Html1Click();
    void Xml1Click();
    void FormKeyDown(QKeyEvent* tus, bool* islendi);

    const SuperRapor& rapor() const { return r_; }
    const db::Dataset& veri() const { return veri_; }
    const db::Dataset& rxgrafik() const { return rxgrafik_; }
    grid::GridModel* satirModeli() const { return satirlar_; }
    grid::GroupModel* grupModeli() const { return gruplar_; }
    const HesapliOzetListeleri& hesapliOzetler() const { return hesapli_; }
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
};

// The library's opener of a super report file: a new entry in the super report list; a window
// that is not shown is released.
QWidget* fonk_superraporac(const QString& dosya, const QStringList& onAyarlar);

} // namespace rpr

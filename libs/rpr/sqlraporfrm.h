// Tsqlraporfrm: the plain report window. Its loaders read a definition (file or memory), take
// the presets, ask the criteria, assemble the SQL, open the queries on the report connection
// and show the rows in a grid of 20 column slots, with the criteria summary and the counters.
#pragma once

#include "rapor_parametreleri.h"
#include "rapor_tanimi.h"

#include "db/dataset.h"

#include <QWidget>

#include <array>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;
namespace db { class Connection; }
namespace grid { class GridModel; class GridView; struct ColumnDef; }

namespace rpr {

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
    QString kolonBasligi(int slot) const { return basliklar_[slot]; }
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
    QAction* grafik1 = nullptr;
    QAction* yazdir = nullptr;
    QMenu* epostagondermenu = nullptr;
    QMenu* PopupMenu2 = nullptr;         // grid menu
    std::array<QAction*, 5> secenek{};
    QAction* grafik2 = nullptr;
    QAction* menupopup_gruplualttoplam = nullptr;

protected:
    void showEvent(QShowEvent* olay) override;
    void resizeEvent(QResizeEvent* olay) override;

private slots:
    void kapatClick();

private:
    void arayuzKur();
    void ustPanelKur();
    void altPanelKur();
    void menuleriKur();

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
    void kolonBasliklariniHazirla();
    QString ilkDeger(const QString& sql);
    Sonuc sorguHatasi(const SorguHatasi& hata, bool kutuGoster);
    void menuleriAyarla();
    void pencereyiGoster();
    void anaKolonlariUygula();
    void altKolonlariUygula();
    void altListeYuksekligi();
    void altToplamlariHesapla();
    grid::ColumnDef kolonTanimi(int slot) const;

    bool cubugaEklendi_ = false;
    db::Connection* baglanti_ = nullptr;
    RaporTanimi tanim_;
    RaporParametreleri parametreler_;
    QStringList anaSorguSatirlari_;
    db::Dataset anaVeri_, altVeri_;
    db::Dataset rx_{QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                QStringLiteral("AKTIF"), QStringLiteral("TUMSATIR")}};
    grid::GridModel* anaModel_ = nullptr;
    grid::GridModel* altModel_ = nullptr;
    grid::GridModel* aciklamaModel_ = nullptr;
    std::array<QString, kKolonSayisi> basliklar_{};
};

} // namespace rpr

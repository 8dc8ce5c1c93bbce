// Ttoplucariislemfrm "Toplu Cari Hareket": many money movements of one date collected as lines and
// posted together through BulkMovements. Non-modal, one per opening, in the open-window bar while
// it exists and freed on close (asking first when lines were added, edited or deleted). After a
// posting it calls its opener's refresh and closes; a failed posting keeps it open with its lines.
// Its card lists and look-ups are BulkEntryCards; the widgets are built in toplucariislemfrm.cpp,
// the entry line's work is in _satirlar.cpp, the keys in _tuslar.cpp and the posting in _kayit.cpp.
#pragma once

#include "finance/bulk_entry_cards.h"
#include "finance/bulk_movements.h"

#include "opener_table.h"
#include "record_window.h"
#include "tasinan_kalem.h"

#include <QEvent>
#include <QHash>
#include <QPointer>

#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace core { class TarihGirisi; }
namespace grid { class GridModel; class GroupModel; class GroupGrid; class GroupTableView; }

namespace finance {

class Ttoplucariislemfrm : public core::RecordWindow {
    Q_OBJECT
public:
    explicit Ttoplucariislemfrm(QWidget* parent = nullptr);
    ~Ttoplucariislemfrm() override;

    // Prepares the window for a new slip on `tarih` and shows it; `yenile` runs after a posting.
    void yeniIslemAc(core::Yenile yenile, const QDate& tarih);

    // The entry line's actions, as their keys run them.
    void satirEkle();
    bool satirKontrol();
    void satirTemizle();
    void panelleriDuzenle();
    void tarafaGit(int taraf);
    void turSec(const QString& kod); // the kind list moved to that kind, the box showing it whole
    // A card taken from the picker of field `alan` ("c11", "b21", "g11", ...); 0 changes nothing.
    void kartSecildi(const QString& alan, qint64 id);
    void popup_duzeltClick();
    void popup_silClick();
    void gruplamaSec(int secim); // 0..3, the drop-down and the menu alike
    void btn_kaydetClick();
    void terminalSecildi(qint64 id);  // sec_terminal's answer: 0 nothing, -1 none
    void ozelKodSecildi(const QString& kod, const QString& metin);
    void terminalbutonClick();
    void ozelkodbutonClick();

    BulkMovements& hareketler() { return *hareketler_; }
    QDate tarih() const;
    void setTarih(const QDate& tarih);
    QString turKodu() const { return tur_; }
    qint64 terminal() const { return terminal_; }
    QString harOzelKod() const { return ozelKod_; }

    // The controls by their names: d1, e1, e2, e3, f1, c11, c12, b21, k11, batip, the panels
    // (chid1panel, batippanel, ...), islemtipipanel, ComboBox1, terminal and special-code labels.
    QWidget* kontrol(const QString& ad) const;
    grid::GroupTableView* izgara() const { return gorunum_; }
    grid::GridModel* izgaraModeli() const { return model_; }
    grid::GroupModel* gruplar() const { return gruplar_; }
    QMenu* popup() const { return popup_; }
    QWidget* kisayolPaneli() const { return kisayol_.data(); } // the account fields' hint

protected:
    void kaydetTusu() override { btn_kaydetClick(); }
    QString kapatmaSorusu() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // One card field of one side: its panel, the code and title boxes (or the drop-down of a card
    // list) and the chosen ID.
    struct Yan {
        int taraf = 1;
        KartTuru kart = KartTuru::Cari;
        QWidget* panel = nullptr;
        QLineEdit* kod = nullptr;
        QLineEdit* unvan = nullptr;
        QComboBox* liste = nullptr;
        qint64 id = 0;

        QWidget* odak() const;
        TopluGiris::Taraf deger() const;
    };
    void kur();
    void girisSatiriKur();
    void izgaraKur();
    void altCubukKur();
    void yanEkle(int taraf, KartTuru kart, const char* panel, const char* harf, const QString& baslik);
    Yan* yan(int taraf, KartTuru kart) const;
    Yan* yanAlan(const QObject* alan) const;
    void kartListeleriniOku();
    static void listeDoldur(QComboBox* k, const QList<KartBilgisi>& kartlar);
    bool alanTusu(QObject* alan, QKeyEvent* k);
    bool turTusu(QKeyEvent* k);
    void turListesiGoster(bool goster);
    void turKutusuYaz(bool tamMetin);
    void kartAra(Yan& y, bool listeden);
    void yenidenCiz();
    int seciliSatir() const; // the grid's current line, else -1 after the message
    TopluGiris giris() const;
    void girisiDoldur(const TopluGiris& g);
    bool tasinanSatirBekliyor();
    bool yeniSatirBekliyor();
    void terminalGoster();
    void ozelKodGoster();

    std::unique_ptr<BulkMovements> hareketler_;
    core::TasinanKalem tasinanSatir_; // a line taken back into the entry line, out of the grid until added
    core::Yenile yenile_;
    QString tur_ = QStringLiteral("N0");
    qint64 terminal_ = 0;
    QString ozelKod_, ozelKodMetni_;
    QList<Yan*> yanlar_;
    QHash<QString, QWidget*> kontroller_;
    core::TarihGirisi* d1_ = nullptr;
    QLineEdit *e1_ = nullptr, *e2_ = nullptr, *e3_ = nullptr, *f1_ = nullptr;
    QComboBox* batip_ = nullptr;
    QWidget* batippanel_ = nullptr;
    QWidget* islemtipipanel_ = nullptr;
    QTableWidget* turListesi_ = nullptr;
    grid::GridModel* model_ = nullptr;
    grid::GroupModel* gruplar_ = nullptr;
    grid::GroupGrid* cgrid_ = nullptr;
    grid::GroupTableView* gorunum_ = nullptr;
    QComboBox* gruplama_ = nullptr;
    QMenu* popup_ = nullptr;
    QList<QAction*> gruplamaOgeleri_;
    QLabel *terminalEtiket_ = nullptr, *ozelKodEtiket_ = nullptr;
    QWidget *terminalPanel_ = nullptr, *ozelKodPanel_ = nullptr;
    QPointer<QWidget> kisayol_;
};

// Fills the opener table's toplucariislem entry with this window.
void topluCariIslemAcicisiniKaydet(core::OpenerTable& tablo);

} // namespace finance

// Tkasafrm "Finansal Döküm": the firm's account-movement legs of a day or a date range, from which
// a row opens in its own window and every kind of transaction, cheque, note, slip and invoice is
// started. One window at a time (kept by kasa_ac); it frees itself when closed.
#pragma once

#include "finance/journal_query.h"

#include "db/dataset.h"

#include <QDate>
#include <QPointer>
#include <QWidget>

class QDateEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace core { class OpenerTable; }
namespace grid { class GridModel; class GroupGrid; class GroupModel; class GroupTableView; }

namespace finance {

struct KasaMenuOgesi;

class Tkasafrm : public QWidget {
    Q_OBJECT
public:
    explicit Tkasafrm(QWidget* parent = nullptr);
    ~Tkasafrm() override;

    // Re-reads the list under the wait window keeping the current row by its ID (else the last
    // row); a database error is shown and leaves the list empty. The detail columns are read with
    // it only when one of them is shown, else when first needed (ayrintilariOku).
    void listeYukle();
    // Reads the detail columns of the listed rows unless they are read already; a database error
    // is shown and leaves them empty.
    void ayrintilariOku();
    // A new non-invoice transaction of `kod` on the day date.
    void yeniIslem(const QString& kod);
    void menuOgesiAc(const KasaMenuOgesi& oge);
    void harfTusu(QChar harf);
    void satirAc();
    void kartDetayAc();
    void gunDegistir(int gun);
    void tarihSec();
    void aralikModu(bool aralik);
    void ara();
    void sonrakiBul(bool ileri);
    void exceleKaydet();
    QString exceleOnerilenAd() const;
    // The grid menu's actions on the listed documents as a whole (journal_locks.h).
    void tumunuKilitle(bool kilitle);
    void seciliEvraklariSil();
    // The seven extra columns: the choice, the layout file written from them and applied to them.
    void ekAlanlariAcKapat();
    void ekAlanlariKaydet();
    void ekAlanlariYukle();
    QString ekAlanMaskesi() const;

    QDate gunTarihi() const { return gun_; }
    void gunTarihiAyarla(const QDate& gun);
    void aralikAyarla(const QDate& ilk, const QDate& son);
    bool aralikta() const;
    qint64 seciliId() const;
    bool idyeGit(qint64 id);
    QString aramaMetni() const { return arama_; }
    // The list with its detail columns.
    const db::Dataset& liste();

    grid::GroupGrid* izgara = nullptr;
    grid::GroupTableView* gorunum = nullptr;
    grid::GridModel* model = nullptr;
    grid::GroupModel* gruplar = nullptr;
    QDateEdit *gunEdit = nullptr, *ilkEdit = nullptr, *sonEdit = nullptr;
    QRadioButton *gunlukRadyo = nullptr, *aralikRadyo = nullptr;
    QPushButton *geriButon = nullptr, *ileriButon = nullptr, *takvimButon = nullptr, *getirButon = nullptr,
                *yenileButon = nullptr;
    QWidget *gunPaneli = nullptr, *aralikPaneli = nullptr;
    QList<QToolButton*> menuButonlari;
    QList<QMenu*> menuler;
    QMenu* izgaraMenusu = nullptr;
    QAction *sonrakiOge = nullptr, *oncekiOge = nullptr;
    QPushButton *raporButon = nullptr, *cariDetayButon = nullptr, *bankaDetayButon = nullptr,
                *kasaDetayButon = nullptr, *posDetayButon = nullptr, *fisButon = nullptr, *excelButon = nullptr,
                *kapatButon = nullptr;

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void showEvent(QShowEvent* olay) override;

private:
    void ustPanelKur();
    void aracCubuguKur();
    void altCubukKur();
    void izgaraKur();
    void izgaraMenusuKur();
    bool bugunMu();
    void sonrasindaGit(qint64 id);
    JournalQuery sorgu() const;
    bool ayrintiGorunur() const; // a detail column is shown
    void bul(int yon);           // the search: 0 from the top, 1 the next, 2 the previous match
    bool tusIsle(QKeyEvent* k);

    QDate gun_;
    QString arama_;
    db::Dataset liste_;
    db::Dataset oncekiListe_; // the list a reload replaced, freed once the new one has painted
    JournalQuery okunan_; // the statement liste_ was read by
    bool ayrintilarEksik_ = false;
    QPointer<QWidget> ipucu_;
};

// Fills `kasa.goster` with the journal and `kasakisayol.hesapTuruKodSec` with the kept chooser.
void kasaAcicisiniKaydet(core::OpenerTable& tablo);

} // namespace finance

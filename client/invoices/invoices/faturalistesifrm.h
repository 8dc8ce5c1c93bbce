// Tfaturalistesifrm "Fatura Listesi": the older list of invoices and waybills, filtered by kinds,
// by the account filter and by the invoice special code, with incoming and outgoing totals, and
// the commands on its documents: show, new, kind change, merge, special code, bulk numbers,
// printing. The rules live in FaturaListesi, InvoiceMerge and InvoiceKindChange.
#pragma once

#include "invoices/fatura_listesi.h"
#include "invoices/invoice_merge.h"

#include "sutun_suzgeci.h"

#include <QWidget>

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;

namespace grid { class GridModel; class GridView; }

namespace invoices {

class Tfaturalistesifrm : public QWidget {
    Q_OBJECT
public:
    explicit Tfaturalistesifrm(db::Connection& baglanti, QWidget* parent = nullptr);
    ~Tfaturalistesifrm() override;

    FaturaListesi& liste() { return liste_; }
    // Opens on a date range with every kind listed and loads the list.
    void listeAc(const QDate& ilk, const QDate& son);

    void listele();
    void toplamlariHesapla();
    void suzgecOzetiYaz();
    void tipDegistir(qint64 faturaId, int hedef);

    // The focused document's ID (0 with an empty list) and the selected ones in selection order.
    qint64 odakId() const;
    QList<qint64> seciliIdler() const;
    bool odakla(qint64 id);

    grid::GridView *DBGrid1, *DBGrid2;
    QLabel *Label3, *Label5, *Label8, *Label10, *Label11, *Label14, *Label15;
    QPushButton *SpeedButton3, *yazdir, *duzelt_yazdir, *kapat;
    QMenu* PopupMenu1;
    QMenu* tipMenusu; // "Fatura Tipini Değiştir"
    QMenu* titlepopup;
    // The commands by name ("Faturayı Göster", "Seçili Faturaları Birleştir", ...).
    QAction* komut(const QString& metin) const;

public slots:
    void FaturayiGosterClick();
    void FaturalarBirletir1Click();
    void TopluEvraknoAtamaClick();
    void ozelKodDegistir(int kapsam); // 0 this, 1 the selected, 2 every listed document
    void faturaDokumuYazdirClick();
    void seciliFaturalariYazdirClick();
    void tarihSuzgeciClick();
    void faturaTipiSuzgeciClick();
    void ozelKodSuzgeciClick();
    void cariSuzgeciClick();
    void tumSuzgeclerIptalClick();
    void SpeedButton3Click();
    void duzelt_yazdirClick();

protected:
    void resizeEvent(QResizeEvent* olay) override;
    void showEvent(QShowEvent* olay) override;

private:
    QMenu* komutlariKur();
    void baslikMenusunuKur();
    void tipMenusunuAyarla();
    bool bosListeUyarisi(const char* metin = "Giriş seçilmedi ya da liste boş");
    BirlestirilecekFatura satirOku(int kaynakSatir) const;
    void sutunSuzgeciniUygula();
    QList<int> gorunenSatirlar() const;

    db::Connection& c_;
    FaturaListesi liste_;
    db::Dataset rx_;
    grid::GridModel *model_, *ozetModel_;
    core::SutunSuzgeci sutunSuzgeci_;
    int baslikSutunu_ = 0;
    QList<QAction*> komutlar_;
};

} // namespace invoices

// Tcarikodunvanfrm "Cari Kod Ünvan Tablosu": every current account with its balance in a
// read-only grid that groups by dragged headers, searches its visible columns as the user types,
// finds in every field, shows chosen columns, exports to a workbook, and from the selected rows
// opens cards, ledgers, the map, the web address and e-mail, and runs the bulk changes, group
// changes and letters. One window is kept by the core's opener (carikodunvan.listeAc); it is not
// modal, sits in the open-window bar and frees itself when closed.
#pragma once

#include <QList>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QWidget>

#include <functional>
#include <memory>

class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;

namespace core { class Query; }
namespace grid { class GridModel; class GroupModel; class GroupGrid; class GroupTableView; }

namespace accounts {

class Tcarikodunvanfrm : public QWidget {
    Q_OBJECT
public:
    explicit Tcarikodunvanfrm(QWidget* parent = nullptr);
    ~Tcarikodunvanfrm() override;

    // Clears the find text, reloads the list and shows the window.
    void listeAc();
    // Reloads under the wait window, back on the same row number when it still exists.
    void listeyiYenile();
    // "ID|(CHKOD) CHUNVAN" per selected card, in the order of the selection.
    QStringList seciliKartlar() const;
    const QStringList& sorguMetni() const;
    const core::Query& liste() const { return *liste_; }

    // The popup's single operations.
    void kartTanimi();
    void hareketDetayi();
    void haritadaGoster(int ozelKodNo); // 0: captioned by title, 1..5 by that special code
    void webAdresiniZiyaretEt();
    void epostaGonder();
    void smsGonder();
    void kartGruplari();
    void ozelFiyatlar();
    void ara();
    void sonrakiniBul();
    void oncekiniBul();
    void yeniKart();
    void kolonlariDuzenle();
    void exceleKaydet();
    // The bulk changes.
    void ozelKodDegistir(int kodNo);
    void aktifPasifAyarla(int aktif);
    void kalemIskontoAyarla(int iskontoNo, int kullan);
    void terminalBilgiDuzelt();
    void lokasyonEtiketiKaldir();
    void fiyatListesineBagla();
    void fiyatListesiBaglantisiniKaldir();
    void mektupYazdir(int hangisi); // 0 "Mütabakat", 1 "Mütabakat 2", 2 "İhtarname"
    void grubaEkle();
    void gruptanSil();

    // The pickers and the browser, replaced by tests.
    std::function<bool(int liste, const QString& ilk, QString& kod)> ozelKodSecici;
    std::function<qint64()> fiyatListesiSecici;
    std::function<qint64()> grupSecici;
    std::function<bool(const QUrl&)> gezgin;

    QLineEdit* aramaEdit = nullptr;
    QComboBox* aramaKapsami = nullptr;
    grid::GroupGrid* izgara = nullptr;
    grid::GroupTableView* gorunum = nullptr;
    grid::GridModel* model = nullptr;
    grid::GroupModel* gruplar = nullptr;
    QMenu* menu = nullptr;
    QPushButton *excelButon = nullptr, *kapatButon = nullptr;

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void arayuzKur();
    void menuKur();
    void aramaUygula();
    void sorguyuAc();
    void yenidenYukle(bool satiriKoru);      // the reload without the wait window
    int mevcutKaynak() const;                 // the current data row, -1 on a group row or none
    qint64 mevcutId() const;                  // 0 when none
    bool mevcutKartVar();                     // with the stop box when there is none
    QString deger(int kaynak, const char* alan) const;
    QList<int> seciliKaynaklar() const;
    void topluCalistir(const QString& onay, const std::function<QString(int)>& satir,
                       const std::function<bool(qint64)>& deyim, bool satiriKoru);
    void grupDegistir(bool ekle);
    void bul(int yon);

    std::unique_ptr<core::Query> liste_;
    QStringList sorgu_;
    QVariantList sorguDegerleri_;
    QString bulMetni_;
};

} // namespace accounts

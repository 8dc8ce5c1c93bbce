// Tstokkodunvanfrm "Stok Kod Ünvan Raporu": every stock card in a read-only grid with a live
// filter over the visible columns, a column chooser, find and a workbook export; from the selected
// rows the card, its detail window, and the bulk changes of the active flag and the five special
// codes. One window is kept by the core's opener (stokkodunvan.listeAc); it is not modal, sits in
// the open-window bar and frees itself when closed.
#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;

namespace core { class Query; }
namespace grid { class GridModel; class GroupModel; class GroupTableView; }

namespace stock {

class Tstokkodunvanfrm : public QWidget {
    Q_OBJECT
public:
    explicit Tstokkodunvanfrm(QWidget* parent = nullptr);
    ~Tstokkodunvanfrm() override;

    // Forgets the find text, reloads keeping the row number and shows the window.
    void listeAc();
    // Reloads under the wait window, back on the same row number when it still exists.
    void listeyiYenile();
    const core::Query& liste() const { return *liste_; }

    // The popup's operations.
    void kartTanimi();
    void hareketDetayi();
    void ara();
    void sonrakiniBul();
    void oncekiniBul();
    void yeniKart();
    void kolonlariDuzenle();
    void exceleKaydet();
    // The bulk changes of the selected cards.
    void aktifPasifDegistir(bool aktif);
    void ozelKodDegistir(int kodNo);

    // The special-code picker (sec_ozelkod), replaced by tests.
    std::function<bool(int liste, const QString& ilk, QString& kod)> ozelKodSecici;

    QLineEdit* aramaEdit = nullptr;
    QComboBox* aramaKapsami = nullptr;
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
    void yenidenYukle();
    qint64 mevcutId() const;
    bool mevcutKartVar();
    QString deger(int kaynak, const char* alan) const;
    QString kartSatiri(int kaynak) const;
    void topluCalistir(const QString& onay, const std::function<QString(int)>& satir,
                       const std::function<bool(qint64)>& deyim);
    void bul(int yon);

    std::unique_ptr<core::Query> liste_;
    QString bulMetni_;
};

} // namespace stock

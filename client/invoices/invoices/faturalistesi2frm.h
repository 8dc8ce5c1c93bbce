// Tfaturalistesi2frm "Fatura Listesi": the active documents of a date range on the platform's
// grouping grid, over InvoiceList. The first page shows at once and the rest is appended from
// the event loop; the footer's sums and count are those of the whole range. From its popup the
// user opens, starts and prints documents, assigns numbers in bulk, changes special codes,
// states, integration codes and order data, searches and chooses columns. One list at a time
// (`faturalistesi2_ac` through `ac()`).
#pragma once

#include "invoices/invoice_list.h"

#include <QDate>
#include <QList>
#include <QWidget>

#include <functional>
#include <memory>

class QDateEdit;
class QMenu;
class QPushButton;
class QTimer;

namespace grid { class GridModel; class GroupGrid; class GroupModel; class GroupTableView; }

namespace invoices {

class Tfaturalistesi2frm : public QWidget {
    Q_OBJECT
public:
    explicit Tfaturalistesi2frm(QWidget* parent = nullptr);
    ~Tfaturalistesi2frm() override;

    // The opener's entry: the open list brought forward, else a range asked ("Tarih Aralığı
    // Belirtin", today both) and a new list loaded and shown; nullptr when cancelled.
    static QWidget* ac();

    // Reloads the range of d1..d2 keeping the focused document when it is still listed; also the
    // refresh callback of the documents opened and started from the list.
    void listele();
    // The selected documents' IDs in the order the view gives them (a selected group row: 0).
    void seciliEvraklar();
    const QList<qint64>& seciliIdler() const { return seciliIdler_; }
    // Reads the rest of the range now (grouping, sorting, search and export need every row).
    void okumayiTamamla();
    void kolonlariKaydet();
    void kolonlariYukle();

    // Commands of the popup, the buttons and the keys.
    void EvraGster1Click();
    void CariHesapHareketDetay1Click();
    void opluEvrakNoAtama1Click();
    void BuEvraYazdr1Click();
    void SeiliEvraklarYazdr1Click();
    void topluDegistir(TopluDegisiklik tur, int deger = 0);
    void popup_entegrasyonkodClick();
    void SipariBilgileriniDzenle1Click();
    void yeniEvrak(const QString& kod);
    void Ara1Click();
    void bul(int yon); // 1 next, 2 previous
    void KolonlarDzenle1Click();
    bool SpeedButton8Click();

    qint64 odaktakiId() const;
    bool idyeGit(qint64 id);
    InvoiceList& liste() { return *liste_; }

    // The special-code picker (list 9 or 10, free entry); tests put their own.
    std::function<bool(int liste, const QString& ilk, QString& kod)> ozelKodSecici;

    QDateEdit* d1 = nullptr;
    QDateEdit* d2 = nullptr;
    QPushButton* RxSpeedButton12 = nullptr;
    QPushButton* SpeedButton8 = nullptr;
    QPushButton* kapat = nullptr;
    grid::GridModel* model = nullptr;
    grid::GroupModel* gruplar = nullptr;
    grid::GroupGrid* cgrid = nullptr;
    grid::GroupTableView* cgridview = nullptr;
    QMenu* popup = nullptr;
    QTimer* okuma = nullptr;

private:
    void arayuzKur();
    void menuKur();
    void devamOku();
    void altToplamlariGoster();
    bool listeBosDegil(); // the empty-list check of the commands
    QString alan(const char* ad) const; // the focused row's field as text
    QDate tarihAlani(int satir) const;  // a source row's TARIH, invalid for none
    void topluSonucuGoster(const TopluSonuc& sonuc, const QString& basari);

    std::unique_ptr<InvoiceList> liste_;
    QList<qint64> seciliIdler_;
    QString aramaMetni_;
};

} // namespace invoices

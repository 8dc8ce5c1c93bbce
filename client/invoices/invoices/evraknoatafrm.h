// Tevraknoatafrm "Evrak Numarası Atama": the caller's documents in one grid where "Fatura No" and
// "İrsaliye No" are typed row after row. Enter posts the row and moves to the next one, leaving
// a changed row posts it, and a change neither confirmed nor left when the window closes is
// dropped. Locked rows and rows of a kind without the change right stay read-only. One window
// for the run (`evraknoatafrm()`), shown modally through the dialog seam (kind "evraknoata").
#pragma once

#include "invoices/number_assignment.h"

#include <QDialog>
#include <QVariantList>

class QPushButton;
class QMenu;

namespace grid { class GridModel; class GridView; }

namespace invoices {

class Tevraknoatafrm : public QDialog {
    Q_OBJECT
public:
    explicit Tevraknoatafrm(QWidget* parent = nullptr);
    ~Tevraknoatafrm() override;

    // The grid's query, filled by the caller before numaraAtamaAc (InvoiceList::numaraAtamaSorgusu
    // gives the lists' own).
    void sorguAta(const QString& sql, const QVariantList& degerler);
    // Opens the query on the document `id` and runs the window modally; an empty list shows
    // "Giriş Seçilmedi ya da Liste Boş" and keeps `id` as the closing document.
    void numaraAtamaAc(qint64 id);
    // The document of the current row when the window closed (read by the caller).
    qint64 kapanisId() const { return kapanisId_; }

    grid::GridView* DBGrid1 = nullptr;
    grid::GridModel* model = nullptr;
    QPushButton* kapat = nullptr;
    QMenu* baslikMenusu = nullptr;
    NumberAssignment* atama() { return atama_.get(); } // while the window is open

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void done(int r) override;

private:
    bool hucreYaz(int satir, int sutun, const QString& metin);
    void query1AfterPost();
    bool satiriKaydet(); // the pending row, when there is one; false when the post failed
    void sonrakiSatir();
    void bekleyeniBirak();
    void DBGrid1TitleClick(int sutun, const QPoint& yer);
    qint64 mevcutId() const;

    std::unique_ptr<NumberAssignment> atama_;
    QString sql_;
    QVariantList degerler_;
    qint64 kapanisId_ = 0;
    int bekleyen_ = -1;               // source row with typed, unposted numbers
    QString eskiFatura_, eskiIrsaliye_; // its stored numbers
    int baslikSutunu_ = -1;
};

// The run's one number window.
Tevraknoatafrm& evraknoatafrm();

} // namespace invoices

// The totals panel under a document's line grid: a caption and a value label per row (w1..w18,
// wdep, the per-rate rows of every VAT rate the lines carry), arranged for a document with or
// without withholding, and the two lists of quantity sums per second unit and per package
// unit. It only shows FaturaToplamlari; the window places it.
#pragma once

#include <QFrame>
#include <QHash>
#include <QList>

class QLabel;
class QListWidget;
namespace db { class Dataset; }

namespace invoices {

struct FaturaToplamlari;

class FaturaToplamPaneli : public QFrame {
public:
    explicit FaturaToplamPaneli(QWidget* parent = nullptr);

    // Places the rows: with withholding the three line-discount rows give way to "Beyan KDV",
    // "Tevkifat" and "Tkf.Ara Top."; `ekOranlar` (rates other than 1, 8, 18) get their rows after
    // the rate 18 rows; "Depozito" shows above "Genel Toplam" when asked.
    void toplamPaneliDuzenle(bool tevkifat, const QList<double>& ekOranlar = {}, bool depozito = false);
    // The values of `t`, arranged for them. "Genel Toplam" shows the payable total as the save
    // stores and debits it: the document total less the bottom discount `altIskonto`.
    void goster(const FaturaToplamlari& t, bool tevkifat, double altIskonto = 0);
    // ListBox1 and ListBox2 from the lines (each shows when it holds a line), one row per unit.
    // The lists take the height the panel is given under the rows, up to 60 pixels, and
    // scroll the units that do not fit: the panel asks for no more than one row of them, so
    // a window that is short of height never cuts the lists off below its edge.
    void listeleriDoldur(const db::Dataset& rx);

    // A value label by its name ("w12", "wdep", "KDV (%20)") and a caption by its text.
    QLabel* deger(const QString& ad) const;
    QLabel* baslik(const QString& metin) const;
    QListWidget* listBox1() const { return liste1_; }
    QListWidget* listBox2() const { return liste2_; }

private:
    struct Satir {
        QLabel* baslik;
        QLabel* deger;
    };
    Satir& satir(const QString& ad, const QString& baslikMetni);
    Satir& oranSatiri(bool kdv, double oran);
    void yerlestir(const QString& ad, int ust);
    void degerYaz(const QString& ad, double tutar);
    void listeleriYerlestir();
    void resizeEvent(QResizeEvent* e) override;

    QHash<QString, Satir> satirlar_;
    QListWidget* liste1_;
    QListWidget* liste2_;
    int satirlarAlti_ = 0; // the panel's height down to the last row; the lists go under it
};

} // namespace invoices

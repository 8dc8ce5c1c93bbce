// Traporlamamdifrm: the report browser "Raporlama Uygulaması". The tree "Raporlama Kök" holds a
// folder's subfolders (first) and report files (`*.velt`, without extension), each level sorted;
// a double click on a report opens it with the responsibility-centre preset in a tab of its own.
#pragma once

#include <QList>
#include <QPointer>
#include <QSet>
#include <QWidget>

class QKeyEvent;
class QLabel;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace rpr {

class Traporlamamdifrm : public QWidget {
    Q_OBJECT
public:
    struct Girdi {
        bool rapor = false;
        QString yol;                 // full path of a report file; empty for folders and the root
        QTreeWidgetItem* dugum = nullptr;
    };

    explicit Traporlamamdifrm(QWidget* sahip = nullptr);
    ~Traporlamamdifrm() override;

    void klasorAyarla(const QString& klasor) { klasor_ = klasor; }
    void raporlariListele();
    // A report file was written: every open browser lists its folder again, the new file with it.
    static void raporKaydedildi();
    void klasorDoldur(QTreeWidgetItem* dugum, const QString& klasor);
    int aktifRaporSirasi() const;
    void TreeView1DblClick();
    void FormResize();
    void FormKeyDown(QKeyEvent* tus);

    const QList<Girdi>& girdiler() const { return girdiler_; }
    int raporSayisi() const { return int(pencereler_.size()); }
    QWidget* raporPenceresi(int i) const { return pencereler_.value(i); }

    QTabWidget* PageControl1 = nullptr;
    QTreeWidget* TreeView1 = nullptr;
    QLabel* Label1 = nullptr;          // "Yerel Raporlama Uygulaması"
    QToolButton* SpeedButton1 = nullptr; // "Kapat"

    // The preset every report of the browser gets: SQL_SRM with the host's centre.
    static QString srmOnAyari();

protected:
    void showEvent(QShowEvent* olay) override;
    void resizeEvent(QResizeEvent* olay) override;
    void keyPressEvent(QKeyEvent* olay) override;

private:
    void raporSekmesiEkle(QWidget* pencere);

    QString klasor_;
    QList<Girdi> girdiler_;
    QSet<QString> gezilenler_;          // folders already walked (links reach them again)
    QList<QWidget*> sekmeler_;
    QList<QPointer<QWidget>> pencereler_;
    bool gosterildi_ = false;
};

// The library's one browser: created on the folder (empty: the program's folder) and shown;
// null when one exists already, which is brought up instead.
QWidget* fonk_raporlamaac(const QString& klasor);

} // namespace rpr

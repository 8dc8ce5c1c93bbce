// Tsupergridfrm "VELT Raporlama": the free-query window. It runs an SQL text on the report
// connection and shows the result on the grouping grid, whose columns the user renames, hides,
// groups, summarises and formats for the life of the window. Opened with the SQL editor (free
// query) or run at once from a column list (parameters); it frees itself when closed.
#pragma once

#include "db/dataset.h"

#include <QStringList>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
namespace db { class Connection; }
namespace grid { class GridModel; class GroupModel; class GroupGrid; class GroupTableView; }

namespace rpr {

class Tsupergridfrm : public QWidget {
    Q_OBJECT
public:
    explicit Tsupergridfrm(QWidget* sahip);

    void baglantiAyarla(db::Connection* baglanti) { baglanti_ = baglanti; }

    void serbestSorguAc(const QString& baslik, const QStringList& sql);
    // True when the query ran; the second text and the two numbers are not used.
    bool parametrelerdenAc(const QString& baslik, const QString& ikinci, const QStringList& sql,
                           const QStringList* kolonlar, int, int);
    // Every column removed, then one per list entry, or one per query field without a list.
    void kolonlariOlustur(const QStringList* kolonlar);
    void kolonEkle(const QString& alan, const QString& baslik, bool goster, const QString& altOzet,
                   const QString& grupOzet, const QString& grupAltOzet, const QString& bicim, int genislik,
                   const QString& stil, int grupIndex);
    // The n-th field (from 1) of a text split at a one-character separator; empty past the last.
    static QString parcaVer(const QString& metin, int n, QChar ayirac);

    const db::Dataset& sorguVeri() const { return veri_; }
    grid::GridModel* satirModeli() const { return satirlar_; }
    grid::GroupModel* grupModeli() const { return gruplar_; }
    bool altBilgiGorunur() const { return altBilgi_; }

    // Handlers with the form's names.
    void sorgubuttonClick();
    void sorguChange();
    void RxSpeedButton1Click();
    void RxSpeedButton3Click();
    void RxSpeedButton4Click();
    void kapatClick();
    void FormKeyDown(int tus);

    QLabel* Label1 = nullptr;            // title
    QWidget* Panel9 = nullptr;
    QToolButton* RxSpeedButton1 = nullptr; // "Sorgu Kod Girişi"
    QToolButton* RxSpeedButton3 = nullptr; // column settings
    QToolButton* RxSpeedButton4 = nullptr; // refresh
    QToolButton* RxSpeedButton5 = nullptr; // close
    QLabel* Label4 = nullptr;            // "Listelenen Kayıt"
    QLabel* Label5 = nullptr;            // "Sorgu Süresi (sn)"
    grid::GroupGrid* cgrid = nullptr;
    grid::GroupTableView* cgridtable = nullptr;
    QWidget* sorgukodpanel = nullptr;
    QPlainTextEdit* sorgu = nullptr;
    QWidget* sorgupanel = nullptr;
    QPushButton* sorgubutton = nullptr;
    QLabel* Label6 = nullptr;            // status
    QPushButton* kapat = nullptr;        // "Tamam"

protected:
    void keyPressEvent(QKeyEvent* olay) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void arayuzKur();
    QWidget* ustPanelKur();
    void durum(const QString& metin, const QColor& renk);
    // Opens the SQL into a new result; the counters follow. False with the error on failure.
    bool sorguAc(const QStringList& sql, db::Dataset* sonuc, QString* hata);
    void hataGoster(const QString& hata);
    void gruplamayiKur();

    db::Connection* baglanti_ = nullptr;
    db::Dataset veri_;
    QStringList sorguSatirlari_;         // the SQL the grid shows
    bool parametreli_ = false;
    bool altBilgi_ = false;
    QList<QPair<int, int>> grupSiralari_; // group index, column
    grid::GridModel* satirlar_ = nullptr;
    grid::GroupModel* gruplar_ = nullptr;
};

// The library's openers of the window: a new entry in the free-query list each time, the
// connection stored in the window and handed to the dialogs library first.
QWidget* fonk_serbestsorguac(const QString& baslik, const QStringList& sql);
QWidget* fonk_parametrelerdenac(const QString& baslik, const QString& ikinci, const QStringList& sql,
                                const QStringList* kolonlar, int sayi1, int sayi2);

} // namespace rpr

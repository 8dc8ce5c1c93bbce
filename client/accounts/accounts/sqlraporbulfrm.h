// Tsqlraporbulfrm "Raporlar": the browser of the report definition files in the client's three
// report folders. It lists a folder's files by group and name, runs the current one with the
// user's responsibility centre as a preset, and renames or deletes files of the user's own two
// folders (rules in rapor_listesi.h). One window serves the whole run; closing hides it.
#pragma once

#include <QWidget>

class QComboBox;
class QFileSystemModel;
class QLabel;
class QListWidget;
class QMenu;
class QAction;
class QPushButton;
class QTableWidget;
class QToolButton;
class QTreeView;

namespace accounts {

class Tsqlraporbulfrm : public QWidget {
    Q_OBJECT
public:
    // `programKlasoru` with its closing "/".
    explicit Tsqlraporbulfrm(const QString& programKlasoru, QWidget* parent = nullptr);
    ~Tsqlraporbulfrm() override;

    // The opener's part: the folder list and the file list set to the folder.
    void klasorAyarla(const QString& klasor);
    QString klasor() const { return klasor_; }
    int mod() const { return mod_; }

    void listeDoldur();
    void raporCalistir();
    static QString metinParca(const QString& metin, int n, const QString& ayirac);
    void sutunGenislikAyarla();
    void aciklamaTemizle();
    // The file name (C) of the current row, empty when there is none.
    QString seciliDosya() const;

    QLabel* baslikLabel;
    QToolButton* RxSpeedButton1; // "Özel Tasarım"
    QToolButton* RxSpeedButton2; // "Raporlarım"
    QToolButton* RxSpeedButton3; // "Genel Raporlar"
    QComboBox* DriveComboBox1;
    QTreeView* DirectoryListBox1;
    QListWidget* FileListBox1; // out of sight, feeds the table
    QTableWidget* DBGrid1;
    QLabel* Label1;
    QLabel* Label2;
    QPushButton* kapat;
    QMenu* PopupMenu1;
    QAction* menucalistir;
    QAction* menuisimdegistir;
    QAction* menusil;

public slots:
    void RxSpeedButton1Click();
    void RxSpeedButton2Click();
    void RxSpeedButton3Click();
    void FileListBox1Change();
    void DBGrid1DblClick();
    void DBGrid1CellClick();
    void DBGrid1ColEnter();
    void menucalistirClick();
    void menuisimdegistirClick();
    void menusilClick();
    void kapatClick();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void modSec(int mod);
    void dosyaListesiOku();

    QString programKlasoru_;
    QString klasor_;
    int mod_ = 2;
    QFileSystemModel* klasorModeli_;
};

} // namespace accounts

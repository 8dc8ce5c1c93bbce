// Tkonsolfrm "Sql Konsolu": the administrator's SQL on the firm connection. F5 in either memo runs
// the SQL memo's lines and writes the outcome into the output memo; the rows go to the result
// grid, which goes to a spreadsheet or the formatted print.
#pragma once

#include "yerel_dialog.h"

#include "db/dataset.h"

class QPlainTextEdit;
class QPushButton;
namespace db { class Connection; }
namespace grid { class GridModel; class GridView; }

namespace core {

class Tloginfrm;

class Tkonsolfrm : public YerelDialog {
    Q_OBJECT
public:
    // The export goes through the login form's spreadsheet export.
    Tkonsolfrm(db::Connection& baglanti, Tloginfrm& login, QWidget* parent = nullptr);

    // Clears both memos, writes the loading line and shows the console modally.
    int ac();
    void hazirla();        // the clearing and the loading line without the modal run
    void sorguCalistir();  // F5
    bool exceleGonder(); // false after the message when the workbook cannot be written
    void bicimiYazdir(bool dikey);

    const db::Dataset& sonuc() const { return sonuc_; }
    static QString cizgi() { return QString(36, u'-'); }

    QPlainTextEdit* SQL = nullptr;   // "SQL Sorgusu"
    QPlainTextEdit* cikti = nullptr; // the output memo
    grid::GridView* sonucTablosu = nullptr; // "Sonuç Tablosu"
    QPushButton* excelButon = nullptr;
    QPushButton* bicimButon = nullptr;
    QPushButton* kapatButon = nullptr;

protected:
    bool onizlemeTus(QWidget* hedef, QKeyEvent* olay) override;

private:
    void yaz(const QString& satir);
    void sonucuGoster();

    db::Connection& baglanti_;
    Tloginfrm& login_;
    db::Dataset sonuc_;
    grid::GridModel* model_ = nullptr;
};

} // namespace core

// The editor of a numbered list the service keeps whole (responsibility centres, user groups):
// a table in memory in the platform grid, an entry row of number and description, "Düzelt"
// and "Sil" on the grid's menu, and "Tamam [F5]" that sends the whole list back.
#pragma once

#include "admin_records.h"
#include "db/dataset.h"
#include "manager_form.h"

#include <optional>

class QLineEdit;
class QMenu;
class QPushButton;
class QSpinBox;
namespace grid {
class GridModel;
class GridView;
}

namespace manager {

// What differs between the lists.
struct NumberedListTexts {
    const char* name;         // object name of the window
    QString caption;
    QString numberField;      // "SMNO" or "GRUPNO"
    QString numberCaption;
    bool numberAsText;        // sorted (and held) as text: "10" before "2"
    QString entryLabel;
    QString readWord, writeWord;
    QString changeQuestion;   // "%1": the number
    QString deleteQuestion;
    QString savedText;
    bool checkEntries;        // number above 0 and a description, with their messages
    bool closeWhenSaved;
    // Asked before a save drops entries the service holds ("%1": their numbers); none when empty.
    QString dropQuestion = {};
};

class NumberedListForm : public ManagerForm {
    Q_OBJECT
public:
    NumberedListForm(NumberedListTexts texts, QWidget* parent = nullptr);

    // Sends the read command and fills the table; false after a shown channel failure.
    bool yukle();
    void fill(const QList<NumberedItem>& items);
    QList<NumberedItem> items() const; // in the table's order
    int currentRow() const;            // -1 on an empty table
    void setCurrentRow(int row);

    db::Dataset table;
    grid::GridView* DBGrid1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QSpinBox* se_no = nullptr;
    QLineEdit* e_aciklama = nullptr;
    QPushButton* btn_ekle = nullptr;
    QPushButton* btn_temizle = nullptr;
    QPushButton* btn_tamam = nullptr;
    QPushButton* btn_kapat = nullptr;

public slots:
    void btn_ekleClick();
    void btn_temizleClick();
    void duzeltClick();
    void silClick();
    void btn_tamamClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void sortTable(int keepRow);
    int rowOfNumber(int number) const;
    bool droppingConfirmed();
    QVariant storedNumber(int number) const;

    NumberedListTexts texts_;
    grid::GridModel* model_ = nullptr;
    std::optional<QString> asRead_; // the list as the service last answered it
};

} // namespace manager

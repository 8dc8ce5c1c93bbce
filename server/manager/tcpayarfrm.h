// The TCP server editor Ttcpayarfrm (tcpayar_ac): the service's TCP servers as a table in
// memory, shown in the platform grid, changed through the dialog "TCP Sunucusu" and saved as
// a whole with "TCPSERVERLISTESIYAZ".
#pragma once

#include "admin_records.h"
#include "db/dataset.h"
#include "manager_form.h"

class QMenu;
class QPushButton;
namespace grid {
class GridModel;
class GridView;
}

namespace manager {

class Ttcpayarfrm : public ManagerForm {
    Q_OBJECT
public:
    explicit Ttcpayarfrm(QWidget* parent = nullptr);

    // Fetches the server, module and firm lists and fills the table; false after a shown failure.
    bool yukle();
    // The rows as list entries, in table order, and the save of them; false after a shown failure.
    // A list with a port the service could not open is refused (the row shown, the reason said)
    // by the save and by "Kaydet [F5]", which then keeps the editor open.
    QList<TcpServerEntry> entries() const;
    bool kaydet();
    // Fills row `row` from a dialog result (appended when `row` is -1).
    void applyDialogResult(int row, const QString& result);

    db::Dataset table;
    QString serverList, moduleList, firmList;
    grid::GridView* DBGrid1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QPushButton* btn_kaydet = nullptr;
    QPushButton* btn_kapat = nullptr;

public slots:
    void sunucuEkleClick();
    void sunucuDuzenleClick();
    void sunucuSilClick();
    void numarala();

private:
    void showTable(int currentRow);
    bool portsOpenable();

    grid::GridModel* model_ = nullptr;
};

// Runs the editor modally; true when the list was saved.
bool tcpayar_ac(QWidget* parent = nullptr);

} // namespace manager

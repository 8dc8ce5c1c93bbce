// The SQL error window "VELT-SQL Hata Raporu": the failed statement's message and its SQL
// lines, modal, owned by the caller's application window.
#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
namespace db { class Connection; }

namespace dbu {

class Tsqlhatafrm : public QDialog {
    Q_OBJECT
public:
    Tsqlhatafrm(QWidget* owner, const QString& message, const QStringList& sqlLines);

    QLabel* Label1 = nullptr;         // "Sorgu Hatası"
    QLabel* Label2 = nullptr;         // "HATA:" + message
    QPlainTextEdit* Memo1 = nullptr;  // the SQL lines
    QPushButton* kapat = nullptr;     // "Kapat"

private slots:
    void kapatClick();
};

// The SQL error path of every failed statement: marks the transaction failed, records the
// message in the error list and shows the window (through the dialog seam; kind "sqlhata",
// text "Sorgu Hatası", "HATA:" + message and the SQL lines, one per line). Without a GUI
// application on this thread the window is left out; the rest still happens. A failure on the
// stored connection inside a transaction already marked failed is recorded without a second
// window: PostgreSQL refuses every statement after the first failure, and the user has seen it.
void sqlhata_goster(const QStringList& sqlLines, const QString& message, const db::Connection* failing = nullptr);

// True when the connection is open; otherwise the error path runs with the statement's lines.
bool openOrReport(const db::Connection* connection, const QStringList& sqlLines);
// The message of a statement that found no open connection.
QString noConnectionMessage();

} // namespace dbu

// Tmainfrm "Veritabanı Oluşturma": whether each firm's database server takes its user, whether
// its database exists, and the creation of a missing one with the base schema.
#pragma once

#include "firm_role.h"
#include "frame/firmafrm.h"

class QLabel;

namespace newdb {

class Tmainfrm : public srvframe::Tfirmafrm {
    Q_OBJECT
public:
    explicit Tmainfrm(QWidget* owner = nullptr);

    // PostgreSQL: the server takes the user on its maintenance database; SQLite: the folder of
    // "sqlite:<folder>" exists and can be written.
    // Whether the server takes the login: on its maintenance database, or else on `database`.
    static bool conntest(const QString& server, const QString& user, const QString& password, const QString& database);
    // The current row's database opens.
    bool dbtest();
    // Fills CONN and DURUM of every row.
    void db_kontrol();
    // Creates the database and its base schema, with the message of the outcome; on PostgreSQL
    // with a role of its own that the firm card then holds (firm_role.h). The row's CONN and
    // DURUM are checked again and the label under the grid keeps the outcome. A creation that
    // fails leaves no database.
    void dbcreate(const QString& server, const QString& user, const QString& database, const QString& password);

    QLabel* lbl_sonuc = nullptr; // the outcome of the last creation

protected:
    void showEvent(QShowEvent* event) override;

private:
    void dbcreateCurrent();
    void satiriKontrolEt();
    bool createWithSchema(const QString& connectionText, FirmRole* role, QString* error);
    QString rolKartaYaz(const FirmRole& role);
    bool checked_ = false;
};

// The start routine of the plug-in.
void eklenti_calistir();

} // namespace newdb

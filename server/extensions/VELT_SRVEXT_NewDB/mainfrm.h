// Tmainfrm "Veritabanı Oluşturma": whether each firm's database server takes its user, whether
// its database exists, and the creation of a missing one with the base schema.
#pragma once

#include "frame/firmafrm.h"

namespace newdb {

class Tmainfrm : public srvframe::Tfirmafrm {
    Q_OBJECT
public:
    explicit Tmainfrm(QWidget* owner = nullptr);

    // PostgreSQL: the server takes the user on its maintenance database; SQLite: the folder of
    // "sqlite:<folder>" exists and can be written.
    static bool conntest(const QString& server, const QString& user, const QString& password);
    // The current row's database opens.
    bool dbtest();
    // Fills CONN and DURUM of every row.
    void db_kontrol();
    // Creates the database and its base schema, with the message of the outcome.
    void dbcreate(const QString& server, const QString& user, const QString& database, const QString& password);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void dbcreateCurrent();
    bool checked_ = false;
};

// The start routine of the plug-in.
void eklenti_calistir();

} // namespace newdb

// The values of one login as the server's reply block gives them, the module-right lookup on
// them, and the firm database's connection text built from them.
#pragma once

#include <QString>
#include <QStringList>

namespace lgn {

struct LoginValues {
    QString dbServer, dbDatabase, dbUser, dbPass;
    QString kullanici, firmaIsim, calismaYili, yetki;
    int sm = 0, smCalismaSekli = 0, maxSm = 0, userId = 0;
    QString firmaAdres, firmaTelefon, smtp, pop;
    QString parola;          // typed on the login form; kept in memory only (screen lock)
    QStringList centreLines; // SMACIKLAMA values: number|description
    QStringList moduleRights; // MODULYETKI values: module|key|value|

    void clear() { *this = LoginValues{}; }
    // Takes one KEY=VALUE line of the reply block; unknown keys and lines without "=" are ignored.
    void take(const QString& line);
};

// The value of the first right line whose module and key match exactly; "X" when none does.
QString moduleRight(const QStringList& rights, const QString& module, const QString& key);

} // namespace lgn

// The folders are absolute paths under the program's folder; local tables are SQLite files.
#include "loginfrm.h"

#include "data.h"
#include "db_error.h"

#include <QCoreApplication>
#include <QDir>

namespace core {

// Sets the default data folders from the program's location, not the current folder, and opens
// local tables in the common one.
Tloginfrm::Tloginfrm()
{
    const QDir program(QCoreApplication::applicationDirPath());
    programVeriKlasoru = program.filePath(QStringLiteral("DATA"));
    calismaVeriKlasoru = program.filePath(QStringLiteral("DATA"));
    calismaYiliKlasoru = program.filePath(QStringLiteral("DATA/ORTAK"));
    ortakVeriKlasoru = program.filePath(QStringLiteral("DATA/ORTAK"));
}

void Tloginfrm::tabloAc(LocalTable& tablo, bool ac) const
{
    // Closing comes first so the folder never changes under an open table; with ac false it stays
    // closed but already points at the common folder.
    tablo.close();
    tablo.setFolder(ortakVeriKlasoru);
    if (!ac)
        return;
    QString error;
    if (!tablo.open(&error))
        throw DbError(error, {});
}

void Tloginfrm::sorguAc(LocalTable& sorgu, bool ac) const
{
    tabloAc(sorgu, ac);
}

} // namespace core

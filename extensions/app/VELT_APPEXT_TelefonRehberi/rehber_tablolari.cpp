// Each missing table is created with the dialect's identity key and mapped types, so the same
// definition serves SQLite and PostgreSQL.
#include "rehber_tablolari.h"

#include "frame/kutuphane_sarmalayicilari.h"

#include "db/connection.h"
#include "db/dialect.h"

#include <QStringList>

namespace rehber {

namespace {

// Builds the directory's missing tables from a fixed list of names and columns. The olustur method
// walks that list, skips a table that exists, and sends one CREATE statement for each of the
// others. It stops at the first failure, and since it opens no transaction itself, a later call
// simply checks all the names again.
struct TabloTanimi {
    const char* ad;
    QList<QPair<const char*, const char*>> kolonlar; // name, original type; all nullable
};

const QList<TabloTanimi>& tablolar()
{
    static const QList<TabloTanimi> t{
        {"reh_isim", {{"ISIM", "nvarchar(255)"}, {"ACIKLAMA", "nvarchar(255)"}, {"GRUPID", "bigint"}}},
        {"reh_detay",
         {{"ISIMID", "bigint"}, {"ALAN", "nvarchar(255)"}, {"DEGER", "nvarchar(255)"}, {"GRUPID", "bigint"},
          {"CHID", "bigint"}, {"TIP", "int"}}},
        {"reh_grup", {{"ISIM", "nvarchar(255)"}}},
    };
    return t;
}

} // namespace

bool RehberTablolari::olustur(db::Connection& baglanti)
{
    const db::Dialect& d = baglanti.dialect();
    for (const TabloTanimi& t : tablolar()) {
        const QString ad = QString::fromLatin1(t.ad);
        // Only the name is checked, so columns added to the list later do not reach an existing
        // table.
        if (baglanti.tableExists(ad))
            continue;
        QStringList kolonlar{d.identityColumn(QStringLiteral("ID"))};
        // For reh_grup this adds a single entry, ISIM with the dialect's type for nvarchar(255),
        // after the ID column.
        for (const auto& [kolon, tur] : t.kolonlar)
            kolonlar << QString::fromLatin1(kolon) + u' ' + d.columnType(QString::fromLatin1(tur));
        const QString sql = QStringLiteral("CREATE TABLE ") + ad + QStringLiteral(" (") + kolonlar.join(QStringLiteral(", ")) + u')';
        if (!appframe::kutuphaneler::sqlkisakodcalistir2({sql}, &baglanti))
            return false;
    }
    return true;
}

} // namespace rehber

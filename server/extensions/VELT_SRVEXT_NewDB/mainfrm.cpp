// The database name comes from the service: SQLite takes it only as a file name inside the data
// folder, PostgreSQL creates exactly that name as a quoted identifier (both in the platform).
#include "mainfrm.h"

#include "dbupdate/firm_schema.h"
#include "db/connection.h"
#include "db/connection_text.h"
#include "frame/eklenti_baslat.h"
#include "frame/kutuphaneler.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace newdb {
namespace {

grid::ColumnDef column(const char* field, const char* caption)
{
    grid::ColumnDef c;
    c.field = QLatin1String(field);
    c.caption = QString::fromUtf8(caption);
    c.width = 80;
    return c;
}

QString text(const db::Dataset& table, const char* field) { return table.text(QLatin1String(field)); }

} // namespace

Tmainfrm::Tmainfrm(QWidget* owner)
    : Tfirmafrm(QStringLiteral("Veritabanı Oluşturma"), {QStringLiteral("CONN"), QStringLiteral("DURUM")},
                {column("CONN", "Bağlantı"), column("DURUM", "DB Var/Yok")}, owner)
{
    QAction* kontrol = PopupMenu1->addAction(QStringLiteral("Firma Bağlantılarını Kontrol Et"), this, &Tmainfrm::db_kontrol);
    kontrol->setObjectName(QStringLiteral("Kontrol"));
    QAction* olustur = PopupMenu1->addAction(QStringLiteral("Firma İçin VeriTabanı  Oluştur"), this, &Tmainfrm::dbcreateCurrent);
    olustur->setObjectName(QStringLiteral("Olustur"));
}

void Tmainfrm::showEvent(QShowEvent* event)
{
    Tfirmafrm::showEvent(event);
    if (!checked_) {
        checked_ = true;
        db_kontrol();
    }
}

bool Tmainfrm::conntest(const QString& server, const QString& user, const QString& password)
{
    const db::ConnectionText textOf = db::ConnectionText::parse(srvframe::baglantimetniolustur(server, user, password, {}));
    if (textOf.engine() == db::Engine::Sqlite) {
        const QString folder = server.mid(int(qstrlen("sqlite:")));
        const QFileInfo info(QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(folder));
        return !folder.isEmpty() && info.isDir() && info.isWritable();
    }
    db::ConnectionText maintenance = textOf;
    maintenance.setValue(QStringLiteral("Initial Catalog"), QStringLiteral("postgres"));
    db::Connection connection;
    return connection.open(maintenance.toString());
}

bool Tmainfrm::dbtest()
{
    db::Connection connection;
    return connection.open(srvframe::baglantimetniolustur(text(firmalar, "DBSERVER"), text(firmalar, "DBUSER"),
                                                          text(firmalar, "DBPASS"), text(firmalar, "DBNAME")));
}

void Tmainfrm::db_kontrol()
{
    srvframe::bekleme_goster2(QStringLiteral("Kontrol Ediliyor"));
    const int count = firmalar.recordCount();
    firmalar.first();
    for (int i = 0; i < count; ++i) {
        const bool reached = conntest(text(firmalar, "DBSERVER"), text(firmalar, "DBUSER"), text(firmalar, "DBPASS"));
        firmalar.setValue(QStringLiteral("CONN"), reached ? QStringLiteral("Başarılı") : QStringLiteral("Başarısız"));
        firmalar.setValue(QStringLiteral("DURUM"), dbtest() ? QStringLiteral("Var") : QStringLiteral("Yok"));
        firmalar.next();
    }
    firmalar.first();
    tabloyuGoster();
    srvframe::bekleme_kapat();
}

void Tmainfrm::dbcreateCurrent()
{
    const int row = seciliSatir();
    if (row < 0 || !firmalar.moveTo(row))
        return;
    dbcreate(text(firmalar, "DBSERVER"), text(firmalar, "DBUSER"), text(firmalar, "DBNAME"), text(firmalar, "DBPASS"));
}

void Tmainfrm::dbcreate(const QString& server, const QString& user, const QString& database, const QString& password)
{
    srvframe::bekleme_goster2(QStringLiteral("Oluşturuluyor"));
    const QString connectionText = srvframe::baglantimetniolustur(server, user, password, database);
    QString error;
    bool done = db::Connection::createDatabase(connectionText, &error);
    if (done) {
        db::Connection created;
        done = created.open(connectionText);
        if (!done)
            error = created.lastError();
        else
            done = dbupdate::createBaseSchema(created, &error);
    }
    srvframe::bekleme_kapat();
    if (done)
        srvframe::mesaj_tamam(QStringLiteral("VeriTabanı Oluşturuldu."));
    else
        srvframe::mesaj_kritikdur(QStringLiteral("Veritabanı Oluşturulamadı.(Hata:") + error + u')');
}

void eklenti_calistir()
{
    srvframe::eklenti_baslat([](QWidget* owner) { return new Tmainfrm(owner); });
}

} // namespace newdb

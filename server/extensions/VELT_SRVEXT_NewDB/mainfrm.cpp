// The database name comes from the service: SQLite takes it only as a file name inside the data
// folder, PostgreSQL creates exactly that name as a quoted identifier (both in the platform).
#include "mainfrm.h"

#include "firm_role.h"
#include "dbupdate/firm_schema.h"
#include "db/connection.h"
#include "db/connection_text.h"
#include "frame/eklenti_baslat.h"
#include "frame/eklenti_tanimi.h"
#include "frame/firma_tablosu.h"
#include "frame/kutuphaneler.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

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

// For "sqlite:<folder>": why the folder cannot take a new database file, and what to do; empty
// when it can (and for PostgreSQL).
QString sqliteKlasorHatasi(const QString& server)
{
    if (!server.startsWith(QStringLiteral("sqlite:")))
        return {};
    const QString folder = server.mid(int(qstrlen("sqlite:")));
    const QFileInfo info(QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(folder));
    if (!info.isDir())
        return QStringLiteral("Klasör yok: %1. Klasörü oluşturun ve servisin kullanıcısına yazma izni verin.")
            .arg(info.absoluteFilePath());
    if (!info.isWritable())
        return QStringLiteral("Klasöre yazılamıyor: %1. Klasöre yazma izni verin.").arg(info.absoluteFilePath());
    return {};
}

} // namespace

Tmainfrm::Tmainfrm(QWidget* owner)
    : Tfirmafrm(QStringLiteral("Veritabanı Oluşturma"), {QStringLiteral("CONN"), QStringLiteral("DURUM")},
                {column("CONN", "Bağlantı"), column("DURUM", "DB Var/Yok")}, owner)
{
    QAction* kontrol = PopupMenu1->addAction(QStringLiteral("Firma Bağlantılarını Kontrol Et"), this, &Tmainfrm::db_kontrol);
    kontrol->setObjectName(QStringLiteral("Kontrol"));
    QAction* olustur = PopupMenu1->addAction(QStringLiteral("Firma İçin VeriTabanı  Oluştur"), this, &Tmainfrm::dbcreateCurrent);
    olustur->setObjectName(QStringLiteral("Olustur"));
    lbl_sonuc = new QLabel(this); // the outcome of the last creation, with the database's own message
    lbl_sonuc->setObjectName(QStringLiteral("lbl_sonuc"));
    lbl_sonuc->setWordWrap(true);
    lbl_sonuc->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout_->insertWidget(layout_->count() - 1, lbl_sonuc);
}

void Tmainfrm::showEvent(QShowEvent* event)
{
    Tfirmafrm::showEvent(event);
    if (!checked_) {
        checked_ = true;
        db_kontrol();
    }
}

bool Tmainfrm::conntest(const QString& server, const QString& user, const QString& password, const QString& database)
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
    if (connection.open(maintenance.toString()))
        return true;
    // A firm's role may not connect to the maintenance database; its own database shows that
    // the server answers it.
    db::ConnectionText own = textOf;
    own.setValue(QStringLiteral("Initial Catalog"), database);
    return !database.isEmpty() && connection.open(own.toString());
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
        satiriKontrolEt();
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

// The current row's CONN and DURUM afresh.
void Tmainfrm::satiriKontrolEt()
{
    const bool reached =
        conntest(text(firmalar, "DBSERVER"), text(firmalar, "DBUSER"), text(firmalar, "DBPASS"), text(firmalar, "DBNAME"));
    firmalar.setValue(QStringLiteral("CONN"), reached ? QStringLiteral("Başarılı") : QStringLiteral("Başarısız"));
    firmalar.setValue(QStringLiteral("DURUM"), dbtest() ? QStringLiteral("Var") : QStringLiteral("Yok"));
}

// On PostgreSQL a superuser on the card makes the database with a role of its own, which then
// replaces the superuser on the firm card; otherwise the card's user makes and owns it. The new
// database gets the current schema at once, so the clients can save in it before any update;
// one that does not get it whole is dropped.
bool Tmainfrm::createWithSchema(const QString& connectionText, FirmRole* role, QString* error)
{
    const bool ownRole = db::ConnectionText::parse(connectionText).engine() == db::Engine::Postgres
                         && superuserOn(connectionText);
    if (ownRole ? !createOwnedDatabase(connectionText, role, error) : !db::Connection::createDatabase(connectionText, error))
        return false;
    const QString schemaText = ownRole ? roleConnectionText(connectionText, *role) : connectionText;
    db::Connection created;
    bool done = created.open(schemaText);
    if (!done)
        *error = created.lastError();
    else
        done = dbupdate::createFirmSchema(created, error); // the base script, then the update's steps
    created.close();
    // What this call made goes again: a half-made database would stay listed and meet every
    // new try, and a new try must not meet the role of a failed one either.
    if (!done && ownRole)
        dropOwnedDatabase(connectionText);
    else if (!done)
        db::Connection::dropDatabase(connectionText);
    return done;
}

void Tmainfrm::dbcreate(const QString& server, const QString& user, const QString& database, const QString& password)
{
    srvframe::bekleme_goster2(QStringLiteral("Oluşturuluyor"));
    const QString connectionText = srvframe::baglantimetniolustur(server, user, password, database);
    const int row = firmalar.recNo();
    FirmRole role;
    QString error = sqliteKlasorHatasi(server);
    const bool done = error.isEmpty() && createWithSchema(connectionText, &role, &error);
    QString cardNote;
    if (done && !role.name.isEmpty())
        cardNote = rolKartaYaz(role);
    if (firmalar.moveTo(row))
        satiriKontrolEt();
    tabloyuGoster();
    srvframe::bekleme_kapat();
    if (!done) {
        const QString message = QStringLiteral("Veritabanı Oluşturulamadı.(Hata:") + error + u')';
        lbl_sonuc->setText(database + QStringLiteral(": ") + message);
        srvframe::mesaj_kritikdur(message);
        return;
    }
    lbl_sonuc->setText(database + QStringLiteral(": VeriTabanı Oluşturuldu."));
    if (role.name.isEmpty()) {
        srvframe::mesaj_tamam(QStringLiteral("VeriTabanı Oluşturuldu."));
        return;
    }
    srvframe::mesaj_tamam(QStringLiteral("VeriTabanı Oluşturuldu.\n\nVeritabanının sahibi kendi kullanıcısıdır (sunucunun yönetici "
                                         "hesabı değil); bu veritabanına başka firma kullanıcısı bağlanamaz."
                                         "\nKullanıcı: ")
                          + role.name + QStringLiteral("\nParola: ") + role.password + QStringLiteral("\n\n") + cardNote
                          + QStringLiteral("\n\nPostgreSQL sunucusunun pg_hba.conf dosyasında öteki satırlardan önce şu dört satır "
                                           "her firma kullanıcısını yalnız kendi veritabanına bağlar (sonra sunucuya "
                                           "\"SELECT pg_reload_conf();\" ile okutun):\n")
                          + pgHbaSatirlari());
}

// The role replaces the card's user and password: the card is found by its firm number, working
// year, server and database (a firm number and year belong to one firm).
QString Tmainfrm::rolKartaYaz(const FirmRole& role)
{
    const QString number = text(firmalar, "FIRMAID");
    const QString year = text(firmalar, "CALISMAYILI");
    const QString list = srvframe::komut(QStringLiteral("FIRMALISTESIVER"));
    const int count = srvframe::strparam_count(list, QStringLiteral("|"));
    for (int i = 1; i <= count && srvframe::kanalMesaji(list).isEmpty(); ++i) {
        const QString id = srvframe::strparam(srvframe::strparam(list, i, QStringLiteral("|")), 1, QStringLiteral("$"));
        const QString card = srvframe::komut(QStringLiteral("FIRMAVER|") + id + u'|');
        QStringList fields = card.split(u'|');
        if (fields.size() < 13 || fields.at(1) != number || fields.at(9) != year
            || fields.at(2) != text(firmalar, "DBSERVER") || fields.at(3) != text(firmalar, "DBNAME"))
            continue;
        fields[4] = role.name;
        fields[5] = role.password;
        const QString reply = srvframe::komut(QStringLiteral("FIRMAYAZ|") + fields.join(u'|'));
        if (reply != id)
            break;
        firmalar.setValue(QStringLiteral("DBUSER"), role.name);
        firmalar.setValue(QStringLiteral("DBPASS"), role.password);
        return QStringLiteral("Bu kullanıcı ve parola firma kartına kaydedildi.");
    }
    return QStringLiteral("Firma kartı güncellenemedi: bu kullanıcıyı ve parolayı firma kartına elle yazın.");
}

void eklenti_calistir()
{
    srvframe::eklenti_baslat([](QWidget* owner) { return new Tmainfrm(owner); });
}

} // namespace newdb

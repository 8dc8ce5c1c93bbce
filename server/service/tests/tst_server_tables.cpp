// The service's tables over real settings files: first start in an empty folder, refused
// files, firm and user saves and deletes, groups, centres, access rules and module rights.
#include "db/connection_text.h"
#include "fields.h"
#include "password_hash.h"
#include "test_folder.h"

#include <QFileInfo>
#include <QSemaphore>
#include <QThread>
#include <atomic>

using namespace server;

namespace {

// Builds a stored firm record whose id also names its database and code, so records with different
// ids differ in three fields: firmLine(4, 1, "2012") gives
// "VELTSERVERFIRMA|4|1|srv|db4|sa|pw|1|C4|F|2012|0|000|0|".
QString firmLine(int id, int number, const QString& year, const QString& name = QStringLiteral("F"))
{
    // The name and year go into one arg() call, so a "%4" inside a name would stay as it is
    // instead of being replaced by the year.
    return QStringLiteral("VELTSERVERFIRMA|%1|%2|srv|db%1|sa|pw|1|C%1|%3|%4|0|000|0|")
        .arg(id).arg(number).arg(name, year);
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name. Tests that need tables build their own Fixture, so no test depends on
// what another has stored. The usual path is to put settings files in the folder, call
// fullReload(), change something through the tables, then compare both the snapshot and the
// records on disk, since a change has to reach the two of them.
class TestServerTables : public QObject {
    Q_OBJECT

    using Fixture = testing::TablesFixture;

private slots:
    // Nothing is written to the folder before the reload, so the files, folders and the one user
    // found afterwards are the defaults. The checks go from the files to the loaded tables, then
    // to the login and the log.
    void firstStartInAnEmptyFolder()
    {
        Fixture f;
        QVERIFY(f.tables.fullReload());
        // The user file is left out of this list because it is not empty after a first start: it
        // holds the administrator checked below.
        for (const char* name : {"Firma.VELTSYS", "KullaniciGrup.VELTSYS", "Yetki.VELTSYS", "ModulYetki.VELTSYS",
                                 "SmListe.VELTSYS", "TcpServer.VELTSYS"}) {
            // The status is checked apart from the records, because an empty file must still be
            // accepted by the format; a refused file could also show no records.
            const SettingsFileContent c = f.folder.format.read(f.folder.path(QLatin1String(name)));
            QCOMPARE(c.status, SettingsFileContent::Accepted);
            QVERIFY2(c.records.isEmpty(), name);
        }
        QVERIFY(!QFileInfo::exists(f.folder.path(QStringLiteral("SvcServer.VELTSYS"))));
        QVERIFY(QFileInfo(f.folder.path(QStringLiteral("LOG"))).isDir());
        QVERIFY(QFileInfo(f.folder.path(QStringLiteral("PLG"))).isDir());

        const Tables t = f.tables.snapshot();
        QVERIFY(t.firms.isEmpty() && t.centres.isEmpty() && t.groups.isEmpty() && t.rules.isEmpty());
        // This check must come before first(): QCOMPARE leaves the test on a mismatch, so first()
        // is not called on an empty list.
        QCOMPARE(t.users.size(), 1);
        const UserRecord admin = t.users.first();
        QCOMPARE(admin.id, 1);
        QCOMPARE(admin.name, QStringLiteral("admin"));
        QCOMPARE(admin.description, QStringLiteral("VELTServerAdmin"));
        QVERIFY(admin.active);
        QCOMPARE(admin.centre, 0);
        QCOMPARE(admin.group, 0);
        // The initial password is stored as a salted hash, never in the clear.
        QVERIFY(isPasswordHash(admin.password));
        // (A random salted hash may hold the digits by chance: only the rest of the file counts.)
        QString stored = f.folder.records(QStringLiteral("Kullanici.VELTSYS")).join(u'\n');
        // This check has to precede the next line, where remove() edits the string in place and
        // takes the hash out of it.
        QVERIFY(stored.contains(admin.password));
        QVERIFY(!stored.remove(admin.password).contains(QStringLiteral("8593")));
        QCOMPARE(f.tables.checkUser(QStringLiteral("admin"), QStringLiteral("8593")).id, 1);
        // A name in another case fails just as a wrong password does on the next line: both give a
        // record with id -1.
        QCOMPARE(f.tables.checkUser(QStringLiteral("Admin"), QStringLiteral("8593")).id, -1);
        QCOMPARE(f.tables.checkUser(QStringLiteral("admin"), QStringLiteral("8594")).id, -1);
        // The only file reported missing is the service extensions' one, which is never created;
        // the TCP server file is created empty, so no TCP server is loaded.
        QCOMPARE(f.folder.logEvents(),
                 (QStringList{QStringLiteral("SVC|SVC|TCP Modülleri Yükleniyor"),
                              QStringLiteral("SVC|SVC|TCP Sunucuları Yükleniyor"),
                              QStringLiteral("SVC|SVC|Servis Sunucu Eklenti Dosyasına (SvcServer.VELTSYS) Ulaşılamıyor"),
                              QStringLiteral("SC0|Service|Servis Yenileniyor")}));
    }

    // The initial password is a constructor argument of ServerTables, so the objects are built by
    // hand here with another value. The administrator must then log in with that value and not
    // with the one the other tests use.
    void initialAdminPasswordIsASetting()
    {
        // The folder is declared first because the log and the tables work on its path; locals are
        // destroyed in reverse order, so it outlives both.
        testing::ServerFolder folder;
        ServerLog log(folder.dir.path());
        ServerTables tables(folder.dir.path(), testing::kSettingsScramble, QStringLiteral("s3cret"), log);
        tables.fullReload();
        QCOMPARE(tables.checkUser(QStringLiteral("admin"), QStringLiteral("s3cret")).id, 1);
        QCOMPARE(tables.checkUser(QStringLiteral("admin"), QStringLiteral("8593")).id, -1);
    }

    void existingFilesAreNotTouchedByTheDefaults()
    {
        Fixture f;
        // The id 4 differs from the firm number 1, so a mix-up of the two fields would show in the
        // check of the id.
        f.folder.write(QStringLiteral("Firma.VELTSYS"), {firmLine(4, 1, QStringLiteral("2012"))});
        f.folder.write(QStringLiteral("Kullanici.VELTSYS"),
                       {QStringLiteral("VELTSERVERKULLANICI|7|ali|pw|Ali Bey|1|3|2|")});
        QVERIFY(f.tables.fullReload());
        const Tables t = f.tables.snapshot();
        QCOMPARE(t.firms.size(), 1);
        QCOMPARE(t.firms[0].id, 4);
        // One user means that no administrator was added to a user file that already existed.
        QCOMPARE(t.users.size(), 1);
        QCOMPARE(t.users[0].name, QStringLiteral("ali"));
        QCOMPARE(t.users[0].centre, 3);
        QCOMPARE(t.users[0].group, 2);
        // A password stored in the clear by an older file still logs in.
        QCOMPARE(f.tables.checkUser(QStringLiteral("ali"), QStringLiteral("pw")).id, 7);
    }

    // The user table is loaded after the firms and before the centres. A refused user file
    // therefore leaves the firms loaded and the users empty, stops the reload and keeps the
    // centres of the previous one.
    void changedDigitInTheUserFileRefusesOnlyThatTable()
    {
        Fixture f;
        f.folder.write(QStringLiteral("Firma.VELTSYS"), {firmLine(1, 1, QStringLiteral("2011"))});
        f.folder.write(QStringLiteral("SmListe.VELTSYS"), {QStringLiteral("VELTSERVERSM|5|Merkez|")});
        // This first reload creates the user file that is damaged below and loads the one centre
        // that must survive the second reload.
        QVERIFY(f.tables.fullReload());
        QCOMPARE(f.tables.snapshot().centres.size(), 1);
        // One digit of the admin's line changes: the file's sum no longer matches.
        QFile file(f.folder.path(QStringLiteral("Kullanici.VELTSYS")));
        // ReadWrite keeps the contents of the file, which are read, changed in one byte and
        // written back at the same length.
        QVERIFY(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        // The byte is sure to change: "0" becomes "1", and anything else becomes "0".
        bytes[10] = bytes[10] == '0' ? '1' : '0';
        // readAll() leaves the position at the end, so without this seek the changed bytes would
        // be appended to the old ones.
        file.seek(0);
        file.write(bytes);
        file.close();
        // The centre file is now valid but empty. If the reload went on past the refused user
        // file, the centres would drop from 1 to 0, so the count below tells a kept table from a
        // reloaded one.
        f.folder.write(QStringLiteral("SmListe.VELTSYS"), {});

        QVERIFY(!f.tables.fullReload());
        const Tables t = f.tables.snapshot();
        QCOMPARE(t.firms.size(), 1);
        QVERIFY(t.users.isEmpty());
        QCOMPARE(t.centres.size(), 1); // later tables keep their previous contents
        QVERIFY(f.folder.logEvents().contains(QStringLiteral("SVC|SVC|Kullanıcı Bilgileri Dosyasında Yapı Hatası")));
    }

    // Rows for the test below: the file to spoil, whether it is made missing or refused, the log
    // line expected, and what fullReload() must return.
    void refusedOrMissingFilesLogTheirLines_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("remove");
        QTest::addColumn<QString>("event");
        QTest::addColumn<bool>("result");
        // The plain literals fit the QString columns because QTestData turns a char pointer into a
        // QString, read as UTF-8.
        QTest::newRow("firms missing") << "Firma.VELTSYS" << true
                                       << "SVC|SVC|Firma Bilgileri Dosyasına (Firma.VELTSYS) Ulaşılamıyor" << false;
        QTest::newRow("firms refused") << "Firma.VELTSYS" << false << "SVC|SVC|Firma Dosyasında Yapı Hatası" << false;
        QTest::newRow("centres refused") << "SmListe.VELTSYS" << false
                                         << "SVC|SVC|Sorumluluk Merkezi Bilgileri Dosyasında Yapı Hatası" << false;
        QTest::newRow("groups refused") << "KullaniciGrup.VELTSYS" << false
                                        << "SVC|SVC|Kullanıcı Grup Bilgileri Dosyasında Yapı Hatası" << false;
        QTest::newRow("rules refused") << "Yetki.VELTSYS" << false << "SVC|SVC|Yetki Bilgileri Dosyasında Yapı Hatası"
                                       << false;
        // This is the one row that expects true: a refused TCP server file is logged but does not
        // make the reload fail, while the tables in the rows above do.
        QTest::newRow("tcp servers refused") << "TcpServer.VELTSYS" << false
                                             << "SVC|SVC|Tcp Sunucu Dosyasında (TcpServer.VELTSYS) Yapı Hatası" << true;
    }
    void refusedOrMissingFilesLogTheirLines()
    {
        QFETCH(QString, file);
        QFETCH(bool, remove);
        QFETCH(QString, event);
        QFETCH(bool, result);
        Fixture f;
        // The first reload creates the default files, so there is an accepted file to remove or
        // spoil.
        QVERIFY(f.tables.fullReload());
        QFile raw(f.folder.path(file));
        if (remove) {
            // The defaults recreate a missing file, so it is replaced by a folder of that name.
            QVERIFY(raw.remove());
            QVERIFY(QDir(f.folder.dir.path()).mkdir(file));
        } else {
            // One extra line after the accepted contents gets the file refused while it can still
            // be opened, which keeps this case apart from the missing one.
            QVERIFY(raw.open(QIODevice::Append));
            raw.write("123456\r\n");
            raw.close();
        }
        QCOMPARE(f.tables.fullReload(), result);
        // The log also holds the lines of the first reload, so the expected line is looked for in
        // the list; on failure the whole log is printed.
        QVERIFY2(f.folder.logEvents().contains(event), qPrintable(f.folder.logEvents().join(u'\n')));
    }

    void failedWriteDoesNotServeTheUnsavedRecord()
    {
        Fixture f;
        QVERIFY(f.tables.fullReload());
        QCOMPARE(f.tables.saveFirm(QStringLiteral("-1|3|s|d|u|p|1|A|Üç|2011|0|000|0|")), 1);
        // The firm file's place is taken by a folder: the next write cannot replace it.
        QVERIFY(QFile::remove(f.folder.path(QStringLiteral("Firma.VELTSYS"))));
        // mkdir() fails while a file of that name exists, which is why the file is removed first.
        QVERIFY(QDir().mkdir(f.folder.path(QStringLiteral("Firma.VELTSYS"))));
        // A failed write reaches the caller as an exception and not as a reply number.
        QVERIFY_THROWS_EXCEPTION(SettingsWriteError,
                                 f.tables.saveFirm(QStringLiteral("-1|4|s|d|u|p|1|B|Dört|2012|0|000|0|")));
        // The refused firm would have got id 2, the highest id 1 plus one. findFirm() answers an
        // unknown id with a record whose id is -1, so the record did not stay in memory either.
        QCOMPARE(f.tables.findFirm(2).id, -1);
    }

    // Firms are ordered by number, then by year, whatever the order of saving, and the snapshot
    // and the file agree on it. The second half covers a replaced firm, an unknown id and an id
    // that is no number.
    void firmFileIsWrittenInNumberAndYearOrder()
    {
        Fixture f;
        QVERIFY(f.tables.fullReload());
        QCOMPARE(f.tables.saveFirm(QStringLiteral("-1|3|s|d|u|p|1|A|Üç|2011|0|000|0|")), 1);
        QCOMPARE(f.tables.saveFirm(QStringLiteral("-1|3|s|d|u|p|1|A|Üç|2010|0|000|0|")), 2);
        QCOMPARE(f.tables.saveFirm(QStringLiteral("-1|2|s|d|u|p|1|B|İki|2015|0|000|0|")), 3);
        QList<int> ids;
        for (const FirmRecord& r : f.tables.snapshot().firms)
            ids << r.id;
        // Id 1 is firm 3 of 2011, id 2 is firm 3 of 2010 and id 3 is firm 2 of 2015. Number 2
        // comes first, then 2010 before 2011, which gives 3, 2, 1.
        QCOMPARE(ids, (QList<int>{3, 2, 1}));
        QCOMPARE(f.folder.records(QStringLiteral("Firma.VELTSYS")).first(),
                 QStringLiteral("VELTSERVERFIRMA|3|2|s|d|u|p|1|B|İki|2015|0|000|0|"));
        // Replace, and an unknown id changes nothing.
        QCOMPARE(f.tables.saveFirm(QStringLiteral("2|3|s2|d|u|p|0|A|Yeni|2010|1|100|2|")), 2);
        // The replacing text differs from the stored firm in the server, active flag, name and
        // last three fields, so a field read from the wrong place shows up here.
        const FirmRecord two = f.tables.findFirm(2);
        QCOMPARE(two.dbServer, QStringLiteral("s2"));
        QCOMPARE(two.name, QStringLiteral("Yeni"));
        QCOMPARE(two.authorisation, 1);
        QCOMPARE(two.accessDefaults, QStringLiteral("100"));
        QCOMPARE(two.centreMode, 2);
        QVERIFY(!two.active);
        // An id of -1 asks for a new firm, but 9 names a firm that does not exist: the reply is -1
        // and no firm 9 is made.
        QCOMPARE(f.tables.saveFirm(QStringLiteral("9|3|s|d|u|p|1|A|X|2010|0|000|0|")), -1);
        QCOMPARE(f.tables.findFirm(9).id, -1);
        // An id that is no number throws for a firm. The user text is more lenient: there an id of
        // "x" makes a new user.
        QVERIFY_THROWS_EXCEPTION(RecordError, f.tables.saveFirm(QStringLiteral("x|3|s|d|u|p|1|A|X|2010|0|000|0|")));
    }

    // A firm number and working year belong to one firm: a new or changed firm that takes the
    // pair of another is refused with -2 and nothing is stored.
    void firmNumberAndYearBelongToOneFirm_data()
    {
        // The rows run against two stored firms, id 1 with number 3 and year 2011, and id 2 with
        // number 3 and year 2010. A free pair gives the new firm id 3.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("reply");
        QTest::newRow("new firm, same pair") << "-1|3|s|d|u|p|1|C|Başka|2011|0|000|0|" << -2;
        QTest::newRow("changed firm takes the pair") << "2|3|s|d|u|p|1|A|Üç|2011|0|000|0|" << -2;
        QTest::newRow("same number, other year") << "-1|3|s|d|u|p|1|C|Başka|2012|0|000|0|" << 3;
        QTest::newRow("other number, same year") << "-1|4|s|d|u|p|1|C|Başka|2011|0|000|0|" << 3;
        // The check for a taken pair must skip the firm being saved, or no firm could be changed
        // without a new number or year.
        QTest::newRow("a firm keeps its own pair") << "1|3|s9|d|u|p|1|A|Üç|2011|0|000|0|" << 1;
    }
    void firmNumberAndYearBelongToOneFirm()
    {
        QFETCH(QString, text);
        Fixture f;
        QVERIFY(f.tables.fullReload());
        QCOMPARE(f.tables.saveFirm(QStringLiteral("-1|3|s|d|u|p|1|A|Üç|2011|0|000|0|")), 1);
        QCOMPARE(f.tables.saveFirm(QStringLiteral("-1|3|s|d|u|p|1|A|Üç|2010|0|000|0|")), 2);
        const QStringList before = f.folder.records(QStringLiteral("Firma.VELTSYS"));
        // QTEST compares the reply with the column "reply" of the current row; the value is
        // fetched afterwards for the branch below.
        QTEST(f.tables.saveFirm(text), "reply");
        QFETCH(int, reply);
        if (reply < 0) {
            // The file is compared as well as the table, and firm 2 must still have 2010, so a
            // refused change is not left half done.
            QCOMPARE(f.folder.records(QStringLiteral("Firma.VELTSYS")), before);
            QCOMPARE(f.tables.snapshot().firms.size(), 2);
            QCOMPARE(f.tables.findFirm(2).year, QStringLiteral("2010"));
        }
    }

    // No text is cut: the database server keeps a whole folder, and a typed firm or user text
    // with a field over its width is refused with the message naming the limit, storing nothing.
    void longTextsAreKeptWholeOrRefused()
    {
        // fromText() itself does not cut: 120 characters of server text come back as 120.
        const FirmRecord firm = FirmRecord::fromText(QStringLiteral("1|1|%1|d|u|p|1|c|n|2010|0|0000|0|").arg(QString(120, u's')));
        QCOMPARE(firm.dbServer.size(), 120);
        // An empty string from tooLong() means that all fields fit; otherwise it returns the
        // message for the user.
        QCOMPARE(FirmRecord::tooLong(QStringLiteral("1|1|%1|d|u|p|1|c|n|2010|0|0000|0|").arg(QString(120, u's'))), QString());
        // The texts go just past the limit: 51 characters for 50, 256 for 255, 5 for 4 and 31 for
        // 30. The flag picks the user or the firm functions, as both kinds share one loop.
        const struct {
            QString text;
            bool user;
            QString message;
        } refused[] = {
            {QStringLiteral("-1|1|s|%1|u|p|1|c|n|2010|0|0000|0|").arg(QString(51, u'd')), false,
             QStringLiteral("Veritabanı en fazla 50 karakter olabilir")},
            {QStringLiteral("-1|1|s|d|u|p|1|%1|n|2010|0|0000|0|").arg(QString(51, u'c')), false,
             QStringLiteral("Firma Kodu en fazla 50 karakter olabilir")},
            {QStringLiteral("-1|1|s|d|u|p|1|c|%1|2010|0|0000|0|").arg(QString(256, u'n')), false,
             QStringLiteral("Firma İsmi en fazla 255 karakter olabilir")},
            {QStringLiteral("-1|1|s|d|u|p|1|c|n|20101|0|0000|0|"), false, QStringLiteral("Çalışma Yılı en fazla 4 karakter olabilir")},
            {QStringLiteral("0|%1|pw|d|1|0|0|").arg(QString(31, u'a')), true, QStringLiteral("Kullanıcı Adı en fazla 30 karakter olabilir")},
            {QStringLiteral("0|ali|%1|d|1|0|0|").arg(QString(31, u'p')), true, QStringLiteral("Parola en fazla 30 karakter olabilir")},
        };
        Fixture f;
        QVERIFY(f.tables.fullReload());
        // The sizes are cast to int so that both sides of the later QCOMPARE have the same type,
        // which its template needs.
        const int firmsBefore = int(f.tables.snapshot().firms.size()), usersBefore = int(f.tables.snapshot().users.size());
        for (const auto& r : refused) {
            QCOMPARE(r.user ? UserRecord::tooLong(r.text) : FirmRecord::tooLong(r.text), r.message);
            // The save replies with a code only; the message comes from tooLong() on the same
            // text, so both are checked for each row.
            QCOMPARE(r.user ? f.tables.saveUser(r.text) : f.tables.saveFirm(r.text), ServerTables::kFieldTooLong);
        }
        QCOMPARE(int(f.tables.snapshot().firms.size()), firmsBefore);
        QCOMPARE(int(f.tables.snapshot().users.size()), usersBefore);
        // The second argument tells a command's text (false) from a stored line (true). The same
        // "7" in the active field counts as active in a command and as inactive in a stored line.
        // In a command an id of 0 turns into -1, a new user, and centre and group texts that are
        // no numbers turn into 0.
        const UserRecord user = UserRecord::fromText(QStringLiteral("0|ali|pw|d|7|x|y|"), false);
        QCOMPARE(user.id, -1);
        QVERIFY(user.active); // a command's text: every value but "0" is active
        QCOMPARE(user.centre, 0);
        QCOMPARE(user.group, 0);
        QVERIFY(!UserRecord::fromText(QStringLiteral("5|a|b|c|7|0|0|"), true).active);
    }

    void deletingTheOnlyFirmLeavesTheChecksumLineOnly()
    {
        Fixture f;
        QVERIFY(f.tables.fullReload());
        const int id = f.tables.saveFirm(QStringLiteral("-1|1|s|d|u|p|1|A|Tek|2011|0|000|0|"));
        QCOMPARE(f.tables.deleteFirm(id), id);
        // Deleting the same id again finds nothing and replies -1, where a successful delete
        // replies with the id.
        QCOMPARE(f.tables.deleteFirm(id), -1);
        // The file is read directly through the format, because a file left without records must
        // still be accepted at the next start.
        const SettingsFileContent c = f.folder.format.read(f.folder.path(QStringLiteral("Firma.VELTSYS")));
        QCOMPARE(c.status, SettingsFileContent::Accepted);
        QVERIFY(c.records.isEmpty());
        // The next new firm still gets the highest id plus one of the table as it is now.
        QCOMPARE(f.tables.saveFirm(QStringLiteral("-1|1|s|d|u|p|1|A|Tek|2011|0|000|0|")), 1);
    }

    void savingUsers()
    {
        Fixture f;
        QVERIFY(f.tables.fullReload());
        // An id of 0 asks for a new user. The administrator has id 1, so this one gets 2.
        QCOMPARE(f.tables.saveUser(QStringLiteral("0|veli|gizli|Veli|1|0|3|")), 2);
        // The extra "|" ends the name at "ay", so "se" is read as the password and the fields
        // after it move one place; the login below confirms it.
        QCOMPARE(f.tables.saveUser(QStringLiteral("x|ay|se|pw|Ayşe|1|0|0|")), 3);
        QCOMPARE(f.tables.saveUser(QStringLiteral("44|yok|pw|Yok|1|0|0|")), -1);
        const UserRecord veli = f.tables.findUser(2);
        QCOMPARE(veli.name, QStringLiteral("veli"));
        QCOMPARE(veli.group, 3);
        QCOMPARE(f.tables.checkUser(QStringLiteral("ay"), QStringLiteral("se")).id, 3);

        // A name holding "|" cannot reach the file: the user text strips it.
        UserRecord piped;
        // The record is filled directly, not parsed from a text, since a parsed field could not
        // hold a "|" at all. text() drops the sign: "a|b" becomes "ab" and "p|w" becomes "pw".
        piped.id = 9;
        piped.name = QStringLiteral("a|b");
        piped.password = QStringLiteral("p|w");
        QCOMPARE(piped.text(), QStringLiteral("9|ab|pw||0|0|0|"));

        // Changing a card without a new password keeps the stored one.
        QCOMPARE(f.tables.saveUser(QStringLiteral("3|ay||Ayşe Hanım|1|4|0|")), 3);
        // The old password still logs in and the description is the new one, so the save changed
        // the card and left the password alone.
        QCOMPARE(f.tables.checkUser(QStringLiteral("ay"), QStringLiteral("se")).description, QStringLiteral("Ayşe Hanım"));
        QCOMPARE(f.tables.saveUser(QStringLiteral("3|ay|yeni|Ayşe Hanım|1|4|0|")), 3);
        QCOMPARE(f.tables.checkUser(QStringLiteral("ay"), QStringLiteral("se")).id, -1);
        QCOMPARE(f.tables.checkUser(QStringLiteral("ay"), QStringLiteral("yeni")).id, 3);

        QCOMPARE(f.tables.deleteUser(2), 2);
        QCOMPARE(f.tables.deleteUser(2), -1);
        // Users 1 and 3 remain, so the next id is 4; the freed id 2 is not given out again.
        QCOMPARE(f.tables.saveUser(QStringLiteral("0|son|pw|Son|1|0|0|")), 4);
        // Fields count from 1 and the record word is the first, so the password is field 4 of a
        // stored line.
        for (const QString& line : f.folder.records(QStringLiteral("Kullanici.VELTSYS")))
            QVERIFY2(isPasswordHash(field(line, 4, QStringLiteral("|"))), qPrintable(line));
    }

    // The login takes the first user whose name and password match, case counting: a second
    // user of a name already stored, with the same password, could never log in. Such a save is
    // refused with -2 and nothing stored; a name differing in case is another user.
    void loginNameBelongsToOneUser_data()
    {
        // The rows run against admin (1), ayşe (2) and veli (3). A free name gives a new user id
        // 4, and a taken one gives -2 whatever the password is.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("reply");
        QTest::newRow("new user, same name") << "-1|ayşe|12,5|Ayşe İkinci|1|0|0|" << -2;
        QTest::newRow("new user, same name, other password") << "-1|ayşe|başka|Ayşe İkinci|1|0|0|" << -2;
        QTest::newRow("changed user takes the name") << "3|ayşe|12,5|Veli|1|0|0|" << -2;
        QTest::newRow("second admin") << "-1|admin|8593|Yönetici 2|1|0|0|" << -2;
        QTest::newRow("upper case is another name") << "-1|AYŞE|12,5|Ayşe Büyük|1|0|0|" << 4;
        // This name differs from the stored one in a single letter, "s" for "ş", and that is
        // enough to make it another name.
        QTest::newRow("dotless i is another name") << "-1|ayse|12,5|Ayse|1|0|0|" << 4;
        QTest::newRow("a user keeps its own name") << "2|ayşe|yeni|Ayşe Hanım|1|0|0|" << 2;
    }
    void loginNameBelongsToOneUser()
    {
        QFETCH(QString, text);
        QFETCH(int, reply);
        Fixture f;
        QVERIFY(f.tables.fullReload());
        QCOMPARE(f.tables.saveUser(QStringLiteral("-1|ayşe|12,5|Ayşe|1|0|0|")), 2);
        QCOMPARE(f.tables.saveUser(QStringLiteral("-1|veli|12,5|Veli|1|0|0|")), 3);
        const QStringList before = f.folder.records(QStringLiteral("Kullanici.VELTSYS"));
        QCOMPARE(f.tables.saveUser(text), reply);
        if (reply < 0) {
            QCOMPARE(f.folder.records(QStringLiteral("Kullanici.VELTSYS")), before);
            QCOMPARE(f.tables.snapshot().users.size(), 3);
            QCOMPARE(f.tables.findUser(3).name, QStringLiteral("veli"));
            QCOMPARE(f.tables.checkUser(QStringLiteral("ayşe"), QStringLiteral("12,5")).id, 2);
        } else {
            // A command's text has no record word, so the name is field 2 and the password field
            // 3. An accepted user must be able to log in with what the row itself holds.
            const QString name = field(text, 2, QStringLiteral("|"));
            const QString password = field(text, 3, QStringLiteral("|"));
            QCOMPARE(f.tables.checkUser(name, password).id, reply);
        }
    }

    // The rights and rules of a deleted user or firm stay in their files; a new user or firm
    // gets an id none of them names, so it starts without them.
    void newRecordsDoNotInheritRightsOrRulesOfDeletedOnes()
    {
        // The next user id lies above the ids of stored users and also above those named in module
        // rights and access rules; firm ids follow the access rules in the same way.
        Fixture f;
        QVERIFY(f.tables.fullReload());
        QCOMPARE(f.tables.saveUser(QStringLiteral("0|ayse|pw|Ayşe|1|0|0|")), 2);
        QCOMPARE(f.tables.saveFirm(QStringLiteral("-1|1|sqlite:DATA|F1|||1|A|Eski Firma|2026|0|000|0|")), 1);
        // The key 2 is the id of the user just saved; the right stays in its file when that user
        // is deleted.
        f.tables.writeModuleRights(2, QStringLiteral("VELT_APPEXT_VELTTicari.dll"), QStringLiteral("CARITANIM=111111|"));
        f.tables.writeAccessRules({QStringLiteral("VELTSERVERYETKI|1|1|4|||0|1|")}); // allows a user 4 not made yet
        QCOMPARE(f.tables.deleteUser(2), 2);
        QCOMPARE(f.tables.deleteFirm(1), 1);

        const int user = f.tables.saveUser(QStringLiteral("0|mehmet|pw|Mehmet|1|0|0|"));
        // After the delete the highest stored user is 1, the module right still names 2 and the
        // rule names 4, so the new user gets 5.
        QCOMPARE(user, 5);
        const int firm = f.tables.saveFirm(QStringLiteral("-1|2|sqlite:DATA|F2|||1|B|Yeni Firma|2026|0|000|0|"));
        // No firm is left in the table, yet the rule still names firm 1, so the new firm gets 2
        // and not 1.
        QCOMPARE(firm, 2);
        const Tables t = f.tables.snapshot();
        for (const ModuleRight& r : t.moduleRights)
            QVERIFY(r.key != user);
        for (const AccessRule& r : t.rules)
            QVERIFY(r.userId != user && r.firmId != firm);
        // Without such leftovers the next id is the highest plus one, as before.
        QCOMPARE(f.tables.saveUser(QStringLiteral("0|son|pw|Son|1|0|0|")), 6);
    }

    void clearPasswordsOfAnOlderFileAreHashedAtTheNextWrite()
    {
        Fixture f;
        f.folder.write(QStringLiteral("Kullanici.VELTSYS"),
                       {QStringLiteral("VELTSERVERKULLANICI|1|admin|8593|VELTServerAdmin|1|0|0|"),
                        QStringLiteral("VELTSERVERKULLANICI|2|ali|acik|Ali|1|0|0|")});
        QVERIFY(f.tables.fullReload());
        // Saving any user writes the whole table, so the two older passwords are hashed along with
        // the new one.
        QCOMPARE(f.tables.saveUser(QStringLiteral("0|yeni|pw|Yeni|1|0|0|")), 3);
        const QString file = f.folder.records(QStringLiteral("Kullanici.VELTSYS")).join(u'\n');
        // The separators are part of the search so that a whole field is meant and not letters
        // that a hash may hold by chance.
        QVERIFY(!file.contains(QStringLiteral("|acik|")));
        QCOMPARE(f.tables.checkUser(QStringLiteral("ali"), QStringLiteral("acik")).id, 2);
    }

    void groupsAndCentresReplaceTheirTables()
    {
        Fixture f;
        QVERIFY(f.tables.fullReload());
        // Entries are parted by "|", with "$" between number and text. The empty entry after
        // "2$Muhasebe" ends the list, so group 3 is not stored.
        f.tables.writeGroups(QStringLiteral("KULLANICIGRUPLISTESIYAZ|1$Satış|2$Muhasebe||3$Yok|"));
        f.tables.writeCentres(QStringLiteral("SMLISTESIYAZ|1$Merkez|12$Şube|"));
        QCOMPARE(f.folder.records(QStringLiteral("KullaniciGrup.VELTSYS")),
                 (QStringList{QStringLiteral("KULLANICIGRUP|1|Satış|"), QStringLiteral("KULLANICIGRUP|2|Muhasebe|")}));
        Tables t = f.tables.snapshot();
        QCOMPARE(t.groups.size(), 2);
        QCOMPARE(t.centres.size(), 2);
        QCOMPARE(t.centres[1].number, 12);
        QCOMPARE(t.centres[1].description, QStringLiteral("Şube"));
        // The command word without entries is a valid list of none and empties the table.
        f.tables.writeGroups(QStringLiteral("KULLANICIGRUPLISTESIYAZ|"));
        QVERIFY(f.tables.snapshot().groups.isEmpty());
    }

    void badCentreLineIsLoggedAndTheReloadGoesOn()
    {
        Fixture f;
        // The group number "abc" cannot be read, while the file itself is accepted. Such a line is
        // logged and the reload still succeeds, unlike a refused file.
        f.folder.write(QStringLiteral("KullaniciGrup.VELTSYS"), {QStringLiteral("KULLANICIGRUP|abc|Bozuk|")});
        f.folder.write(QStringLiteral("Yetki.VELTSYS"), {QStringLiteral("VELTSERVERYETKI|1|1|0|||1|1|")});
        QVERIFY(f.tables.fullReload());
        // The rules load after the groups, so this one rule shows that the reload went on.
        QCOMPARE(f.tables.snapshot().rules.size(), 1);
        bool logged = false;
        // Only the start of the line is compared, as the text of the error follows it.
        for (const QString& e : f.folder.logEvents())
            logged |= e.startsWith(QStringLiteral("EXC|SVC|Kullanıcı Grupları Yüklemesinde Hata:"));
        QVERIFY(logged);
    }

    void accessRulesAreWrittenInOrder()
    {
        Fixture f;
        QVERIFY(f.tables.fullReload());
        // The return value is the number of rules written. They keep the order in which they are
        // given; they are not sorted.
        const int n = f.tables.writeAccessRules({QStringLiteral("VELTSERVERYETKI|1|3|5|||1|1|"),
                                                 QStringLiteral("VELTSERVERYETKI|0|3|0|192.168.0.0||0|1|")});
        QCOMPARE(n, 2);
        const Tables t = f.tables.snapshot();
        QCOMPARE(t.rules[0].userId, 5);
        QVERIFY(t.rules[0].refuses);
        QCOMPARE(t.rules[1].id, -1); // a rule number of 0 makes the id -1
        QCOMPARE(t.rules[1].ipMask, QStringLiteral("192.168.0.0"));
        // The file holds -1 where the given line had 0, so the stored text is made from the parsed
        // record and not copied from the line.
        QCOMPARE(f.folder.records(QStringLiteral("Yetki.VELTSYS")).at(1),
                 QStringLiteral("VELTSERVERYETKI|-1|3|0|192.168.0.0||0|1|"));
    }

    void moduleRightsReplaceExactlyOneKeyAndModule()
    {
        Fixture f;
        // The lines share the key, the module or neither with the pair replaced below, so a match
        // on one of the two alone would remove too much.
        f.folder.write(QStringLiteral("ModulYetki.VELTSYS"),
                       {QStringLiteral("5|M|A|1"), QStringLiteral("5|N|A|1"), QStringLiteral("6|M|A|1"),
                        QStringLiteral("0|M|Z|1"), QStringLiteral("x|M|Y|1")});
        QVERIFY(f.tables.fullReload());
        QCOMPARE(f.tables.snapshot().moduleRights.size(), 4); // key 0 dropped, "x" reads -1
        f.tables.writeModuleRights(5, QStringLiteral("M"), QStringLiteral("B=2|C=X||D=1|"));
        // Lines of other keys or modules stay as they were, even those with key 0 or "x", and the
        // new ones go to the end. The empty entry ends the list, so D is not stored.
        QCOMPARE(f.folder.records(QStringLiteral("ModulYetki.VELTSYS")),
                 (QStringList{QStringLiteral("5|N|A|1"), QStringLiteral("6|M|A|1"), QStringLiteral("0|M|Z|1"),
                              QStringLiteral("x|M|Y|1"), QStringLiteral("5|M|B|2"), QStringLiteral("5|M|C|X")}));
        // The file has six lines, and the one with key 0 is dropped on loading, which leaves five.
        QCOMPARE(f.tables.snapshot().moduleRights.size(), 5);
    }

    void firmConnectionText()
    {
        FirmRecord firm = FirmRecord::fromText(QStringLiteral("1|1|sqlhost|VELT2011|sa|pw|1|A|B|2011|0|000|0|"));
        // The full text is compared, so the order of the keys counts too. The server name is used
        // twice, as data source and as workstation.
        QCOMPARE(firm.connectionText(),
                 QStringLiteral("Provider=QPSQL;Password=pw;Persist Security Info=True;User ID=sa;Initial "
                                "Catalog=VELT2011;Data Source=sqlhost;Use Procedure for Prepare=1;Auto Translate=True;"
                                "Packet Size=4096;Workstation ID=sqlhost;Use Encryption for Data=False;Tag with column "
                                "collation when possible=False"));
        firm.dbName.clear();
        // An empty database name leaves its key out altogether instead of writing it with no
        // value.
        QVERIFY(!firm.connectionText().contains(QStringLiteral("Initial Catalog")));

        // A password holding ";" and "=" stays one value and adds no key.
        firm = FirmRecord::fromText(QStringLiteral("1|1|sqlite:DATA|DEMO|u|x;Data Source=evil|1|A|B|2011|0|000|0|"));
        // Parsing the text back shows that writer and reader agree on quoting: the server is still
        // the firm's own and not the one inside the password. The "sqlite:" server also selects
        // the QSQLITE provider, where a plain host gets QPSQL.
        const db::ConnectionText parsed = db::ConnectionText::parse(firm.connectionText());
        QCOMPARE(parsed.password(), QStringLiteral("x;Data Source=evil"));
        QCOMPARE(parsed.server(), QStringLiteral("sqlite:DATA"));
        QCOMPARE(parsed.provider(), QStringLiteral("QSQLITE"));
        QCOMPARE(parsed.database(), QStringLiteral("DEMO"));
    }

    void readersSeeWholeTablesWhileWritersReplaceThem()
    {
        Fixture f;
        QVERIFY(f.tables.fullReload());
        // Both values are shared between the two threads, so they are atomic. The reader only
        // counts odd sizes; the verdict is left to the test's own thread.
        std::atomic<bool> done{false};
        std::atomic<int> torn{0};
        QThread* reader = QThread::create([&] {
            while (!done) {
                const Tables t = f.tables.snapshot();
                // The writer stores either three groups or none, so any other size would be a
                // table seen halfway through a change.
                if (t.groups.size() != 0 && t.groups.size() != 3)
                    ++torn;
            }
        });
        reader->start();
        // Even rounds write three groups and odd rounds none, so each round changes the size that
        // the reader checks.
        for (int i = 0; i < 30; ++i)
            f.tables.writeGroups(i % 2 ? QStringLiteral("KULLANICIGRUPLISTESIYAZ|") :
                                         QStringLiteral("KULLANICIGRUPLISTESIYAZ|1$a|2$b|3$c|"));
        // The flag must be set before wait(), or the reader's loop would never end. The wait comes
        // before the delete and before the locals captured by reference go away.
        done = true;
        reader->wait();
        delete reader;
        QCOMPARE(torn.load(), 0);
    }

    // A writer that is still reloading (here: its extension step held) keeps no reader waiting.
    void readersNeverWaitForAWriter()
    {
        // Two semaphores hold the writer at a known point: "entered" tells the test that the
        // writer has reached the step, and "release" keeps it there until the test lets it go. The
        // other two steps do nothing.
        struct HeldReload : ExtensionReloads {
            QSemaphore entered, release;
            void reloadTcpServers(const Tables&) override
            {
                entered.release();
                release.acquire();
            }
            void reloadServiceExtensions(const Tables&) override {}
            void stopAllTcpServers() override {}
        } held;
        Fixture f;
        // This reload comes before the held step is installed, so it cannot block the test's own
        // thread there.
        QVERIFY(f.tables.fullReload());
        f.tables.setExtensionReloads(&held);
        QThread* writer = QThread::create([&] { f.tables.writeCentres(QStringLiteral("SMLISTESIYAZ|1$Merkez|")); });
        writer->start();
        // From here on the writer is known to be inside the step; ten seconds is the limit, so a
        // writer that never gets there fails the test instead of hanging it.
        QVERIFY(held.entered.tryAcquire(1, 10000));
        QSemaphore read;
        // The reader signals only if the new centre is visible and both the login and the user
        // lookup answer, so all three kinds of reading must get through while the writer is held.
        QThread* reader = QThread::create([&] {
            const Tables t = f.tables.snapshot();
            if (t.centres.size() == 1 && f.tables.checkUser(QStringLiteral("admin"), QStringLiteral("8593")).id == 1
                && f.tables.findUser(1).id == 1)
                read.release();
        });
        reader->start();
        // The result is kept and checked last. A failed check here would leave the test at once,
        // with the writer still held and both threads still using the locals.
        const bool readerDone = read.tryAcquire(1, 10000); // the file is stored and published first
        held.release.release();
        writer->wait();
        reader->wait();
        delete writer;
        delete reader;
        QVERIFY(readerDone);
    }

    // The bad number stands between two good ones, so a writer that checked entries while storing
    // them would already have kept the first.
    void numbersOfGroupAndCentreWritesAreChecked_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("command");
        QTest::newRow("centres") << QStringLiteral("SmListe.VELTSYS") << QStringLiteral("SMLISTESIYAZ|5$good|abc$bad|7$also|");
        QTest::newRow("groups") << QStringLiteral("KullaniciGrup.VELTSYS")
                                << QStringLiteral("KULLANICIGRUPLISTESIYAZ|5$good| 6x$bad|7$also|");
    }
    void numbersOfGroupAndCentreWritesAreChecked()
    {
        QFETCH(QString, file);
        QFETCH(QString, command);
        Fixture f;
        QVERIFY(f.tables.fullReload());
        // The command's first word decides which of the two writers the row uses, so one test body
        // serves both tables.
        const QString word = command.section(u'|', 0, 0);
        const auto write = [&](const QString& c) {
            word == QStringLiteral("SMLISTESIYAZ") ? f.tables.writeCentres(c) : f.tables.writeGroups(c);
        };
        // A valid list is stored first, so there are contents that the failing write could damage.
        write(word + QStringLiteral("|1$Bir|"));
        const QStringList before = f.folder.records(file);
        QVERIFY_THROWS_EXCEPTION(RecordError, write(command));
        QCOMPARE(f.folder.records(file), before);
        // The sum works for both rows, because the table that is not written stays empty and the
        // other keeps its one entry.
        QCOMPARE(f.tables.snapshot().centres.size() + f.tables.snapshot().groups.size(), 1);
    }
};

// The guiless main creates a QCoreApplication, so the tests need no display. The moc file is
// included last because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestServerTables)
#include "tst_server_tables.moc"

// The demo setup program: a firm database with schema, cards (accounts, stock, a bank account, POS,
// credit card and income/expense cards) and first movements, its print
// layouts (the first one designed, prints going to PDF files), the ready reports, the firm and a demo user with a manager's rights in the server's settings on
// loopback, a login that leads to that database, the client's connection file on this
// computer's server with the demo firm first; a second run adds no row, and one after a run
// stopped midway completes the demo.
#include "db/connection.h"
#include "db/dataset.h"
#include "db/dialect.h"
#include "loginfile/connection_file.h"
#include "login_protocol.h"
#include "server_log.h"
#include "server_tables.h"
#include "service_options.h"
#include "test_folder.h"

#include <QDate>
#include <QDir>
#include <QHash>
#include <QMap>
#include <QProcess>
#include <QSettings>

#include <csignal>
#include <sys/resource.h>

using namespace server;

class TestDemoSetup : public QObject {
    Q_OBJECT

    // The rows of the demo's card, movement and layout tables.
    static QMap<QString, int> rowCounts(const QString& firmText)
    {
        db::Connection c;
        QMap<QString, int> counts;
        if (!c.open(firmText))
            return counts;
        for (const char* table : {"chtanim", "gelirgidertanim", "stoktanim", "depotanim", "carihareket", "fatura",
                                  "stokhareket", "depolararasihareket", "faturatanim", "log"})
            counts.insert(QLatin1String(table),
                          c.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt());
        return counts;
    }

    // Runs the set-up; with `fileLimit` above 0 it may write no file larger than that many bytes,
    // so it fails midway through the database: stopped by the signal, or with the write error
    // when `survive` ignores the signal.
    static bool runSetup(const QString& serverFolder, const QString& dataFolder, qint64 fileLimit = 0, bool survive = false)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        if (fileLimit > 0)
            p.setChildProcessModifier([fileLimit, survive] {
                const rlimit limit{rlim_t(fileLimit), rlim_t(fileLimit)};
                ::setrlimit(RLIMIT_FSIZE, &limit);
                ::signal(SIGXFSZ, survive ? SIG_IGN : SIG_DFL);
            });
        p.start(QStringLiteral(VELT_DEMO_SETUP_PROGRAM), {serverFolder, dataFolder});
        return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    static QString demoFirmText(const QString& dataFolder)
    {
        return QStringLiteral("Provider=QSQLITE;Data Source=sqlite:%1;Initial Catalog=VELTDEMO%2")
            .arg(QDir(dataFolder).absolutePath(), QString::number(QDate::currentDate().year()));
    }

private slots:
    void demoFirmLogsInAndHoldsCards()
    {
        testing::ServerFolder folder;
        const QString data = folder.path(QStringLiteral("client/DATA"));
        QVERIFY(runSetup(folder.dir.path(), data));
        const QString year = QString::number(QDate::currentDate().year());
        const QString firmText = QStringLiteral("Provider=QSQLITE;Data Source=sqlite:%1;Initial Catalog=VELTDEMO%2")
                                     .arg(QDir(data).absolutePath(), year);
        const QMap<QString, int> firstRun = rowCounts(firmText);
        QCOMPARE(firstRun.value(QStringLiteral("gelirgidertanim")), 3);
        QVERIFY(runSetup(folder.dir.path(), data));
        QCOMPARE(rowCounts(firmText), firstRun); // a second run adds nothing

        ServerLog log(folder.dir.path());
        ServerTables tables(folder.dir.path(), testing::kSettingsScramble, QStringLiteral("8593"), log);
        QVERIFY(tables.fullReload());
        const Tables t = tables.snapshot();
        QCOMPARE(t.firms.size(), 1);
        QCOMPARE(t.users.size(), 2);
        const QStringList reply = LoginProtocol(tables, log, QStringLiteral("111128"), LineScramble{})
                                      .answer(QStringLiteral("LOGIN$1$demo$demo$$"), QStringLiteral("127.0.0.1"));
        // The demo user holds a manager's rights in the client's module, written once.
        const int demo = checkUser(t.users, QStringLiteral("demo"), QStringLiteral("demo")).id;
        QHash<QString, QString> rights;
        for (const ModuleRight& r : t.moduleRights)
            if (r.key == demo && r.module == QLatin1String("VELT_APPEXT_VELTTicari.dll"))
                rights.insert(r.rightKey, r.value);
        QCOMPARE(rights.size(), 55 + 14 + 81);
        for (const char* key : {"M_CARITANIM", "M_STOKTANIM", "M_FATURA_SATIS", "M_HATIRLATMALAR"})
            QCOMPARE(rights.value(QLatin1String(key)), QStringLiteral("1"));
        for (const char* key : {"CARITANIM", "STOKTANIM", "DEPOTANIM", "HAR_F2", "HAR_D1", "HAR_S2", "HAR_FC"})
            QCOMPARE(rights.value(QLatin1String(key)), QStringLiteral("111111"));
        // Its ports listen on loopback, as the set-up says.
        ServiceOptions options;
        QString error;
        QVERIFY(ServiceOptions::load({QStringLiteral("x"), QStringLiteral("--folder"), folder.dir.path()},
                                     folder.dir.path(), &options, &error));
        QCOMPARE(options.clientAddress, QHostAddress(QHostAddress::LocalHost));
        QCOMPARE(options.tcpAddress, QHostAddress(QHostAddress::LocalHost));
        QCOMPARE(reply.mid(0, 3), (QStringList{QStringLiteral("T0"), QStringLiteral("DBSERVER=sqlite:") + QDir(data).absolutePath(),
                                               QStringLiteral("DBDATABASE=VELTDEMO") + year}));

        // The firm card's folder reaches the file from any program, not only from the client's
        // folder: the manager's backup and update plug-ins open it from theirs.
        db::Connection connection;
        QVERIFY(connection.open(QStringLiteral("Provider=QSQLITE;Data Source=%1;Initial Catalog=VELTDEMO%2")
                                    .arg(t.firms.first().dbServer, year)));
        QCOMPARE(connection.scalar(QStringLiteral("SELECT COUNT(*) FROM chtanim WHERE CHMUSTERITIP = ?"),
                                   {QStringLiteral("Alıcı")}).toInt(), 3);
        QCOMPARE(connection.scalar(QStringLiteral("SELECT COUNT(*) FROM stoktanim")).toInt(), 4);
        // A production warehouse for "İmalat", active, as its picker lists them.
        QCOMPARE(connection.scalar(QStringLiteral("SELECT DEPOKOD FROM depotanim WHERE DEPOTIP = 3 AND AKTIF = 1")).toString(),
                 QStringLiteral("D002"));
        // Every code once: the cash desk is the firm's own K001, not a second card of that code.
        QCOMPARE(connection.scalar(QStringLiteral("SELECT COUNT(*) FROM chtanim")).toInt(),
                 connection.scalar(QStringLiteral("SELECT COUNT(DISTINCT CHKOD) FROM chtanim")).toInt());
        QCOMPARE(connection.scalar(QStringLiteral("SELECT COUNT(*) FROM chtanim WHERE CHKOD = 'K001'")).toInt(), 1);
        // The accounts are their own main accounts, as the account card saves them.
        QCOMPARE(connection.scalar(QStringLiteral("SELECT COUNT(*) FROM chtanim WHERE CHMUSTERITIP IN (?,?) AND ANACHID = ID"),
                                   {QStringLiteral("Alıcı"), QStringLiteral("Satıcı")}).toInt(), 4);
        // The bank account, POS and credit card as their windows save them: the kind text, a bank
        // of the bank list, active, no main account; the POS pays into the bank account and is
        // charged its commission there.
        const struct { const char* code; const char* kind; const char* bank; } finance[] = {
            {"B001", "Banka Hesabı", "64"}, {"P001", "Pos Hesabı", "64"}, {"KK001", "Kredi Kartı", "62"}};
        for (const auto& card : finance)
            QCOMPARE(connection.scalar(QStringLiteral("SELECT COUNT(*) FROM chtanim c JOIN bankatanim b ON b.ID = c.BANKAID "
                                                      "WHERE c.CHKOD = ? AND c.CHMUSTERITIP = ? AND b.BANKAKOD = ? "
                                                      "AND c.AKTIF = 1 AND c.ANACHID IS NULL AND c.KKULLANICI = ?"),
                                       {QLatin1String(card.code), QString::fromUtf8(card.kind), QLatin1String(card.bank),
                                        QString::fromUtf8("Demo Kullanıcı")}).toInt(),
                     1);
        QCOMPARE(connection.scalar(QStringLiteral("SELECT b.CHKOD FROM chtanim p JOIN chtanim b ON b.ID = p.POSAKTIFHESAPID "
                                                  "WHERE p.CHKOD = 'P001' AND p.POSKOMISYONHESAPID = b.ID "
                                                  "AND p.POSTIPI = 'Komisyonlu'")).toString(),
                 QStringLiteral("B001"));
        QCOMPARE(connection.scalar(QStringLiteral("SELECT IBAN FROM chtanim WHERE CHKOD = 'B001'")).toString(),
                 QStringLiteral("TR29 0006 4000 0011 2345 6789 01"));
        // Two expense cards and an income card, active, with their VAT rate.
        db::Dataset incomeExpense;
        QVERIFY(connection.query(QStringLiteral("SELECT KARTKODU, KARTISMI, TIP, KDVORAN FROM gelirgidertanim "
                                                "WHERE AKTIF = 1 ORDER BY KARTKODU"), incomeExpense));
        QStringList cards;
        for (incomeExpense.first(); !incomeExpense.eof(); incomeExpense.next())
            cards << QStringLiteral("%1 %2 %3 %4").arg(incomeExpense.text(QStringLiteral("KARTKODU")),
                                                        incomeExpense.text(QStringLiteral("KARTISMI")),
                                                        incomeExpense.text(QStringLiteral("TIP")),
                                                        incomeExpense.text(QStringLiteral("KDVORAN")));
        QCOMPARE(cards, (QStringList{QString::fromUtf8("GD001 KİRA GİDERİ 2 20"), QString::fromUtf8("GD002 ELEKTRİK GİDERİ 2 20"),
                                     QString::fromUtf8("GL001 KİRA GELİRİ 1 20")}));
        // The first movements, once: two opening balances, an entry slip of three cards, a sales
        // invoice of 2.900,00 + 10 % VAT to M001 and a cash collection of 1.000,00 from it.
        QCOMPARE(connection.scalar(QStringLiteral("SELECT COUNT(*) FROM carihareket WHERE ISLEMTIPIA = ?"),
                                   {QStringLiteral("Açılış")}).toInt(), 2);
        // Each opening balance is its own transaction, as the transaction window posts it, so
        // that the ledger and the journal open it.
        QCOMPARE(connection.scalar(QStringLiteral("SELECT COUNT(*) FROM carihareket WHERE TIP IN ('C1','C2') "
                                                  "AND ISLEMID = ID AND SIRA = 1 AND KARSIID = 0")).toInt(), 2);
        QCOMPARE(connection.scalar(QStringLiteral("SELECT SUM(BORC) - SUM(ALACAK) FROM carihareket")).toDouble(), 7290.0);
        QCOMPARE(connection.scalar(QStringLiteral("SELECT SUM(h.BORC) - SUM(h.ALACAK) FROM carihareket h "
                                                  "JOIN chtanim c ON c.ID = h.CHID WHERE c.CHKOD = 'M001'")).toDouble(),
                 14690.0);
        QCOMPARE(connection.scalar(QStringLiteral("SELECT COUNT(*) FROM fatura")).toInt(), 1);
        QCOMPARE(connection.scalar(QStringLiteral("SELECT COUNT(*) FROM carihareket WHERE TIP = 'N2'")).toInt(), 2);
        // The collection is today's, so the cash book opens on a movement; the rest is January's.
        QCOMPARE(connection.scalar(QStringLiteral("SELECT MIN(TARIH) FROM carihareket WHERE TIP = 'N2'")).toDateTime().date(),
                 QDate::currentDate());
        QCOMPARE(connection.scalar(QStringLiteral("SELECT TARIH FROM fatura")).toDateTime().date(),
                 QDate(QDate::currentDate().year(), 1, 15));
        // Five print layouts, the first one designed and the default of every group.
        const QString index = connection.dialect().identifier(QStringLiteral("INDEX"));
        QCOMPARE(connection.scalar(QStringLiteral("SELECT COUNT(*) FROM faturatanim")).toInt(), 5);
        QCOMPARE(connection.scalar(QStringLiteral("SELECT ACIKLAMA FROM faturatanim WHERE %1 = 1").arg(index)).toString(),
                 QStringLiteral("A4 Satış Faturası / İrsaliyesi"));
        QCOMPARE(connection.scalar(QStringLiteral("SELECT A1 + A8 + A14 + A21 + A37 + A40 FROM faturatanim WHERE %1 = 1")
                                       .arg(index)).toInt(), 6);
        QCOMPARE(connection.scalar(QStringLiteral("SELECT COALESCE(SATISFATURA, 0) + COALESCE(SATISIRSALIYE, 0) "
                                                  "FROM faturatanim WHERE %1 = 1").arg(index)).toInt(), 0);
        QCOMPARE(connection.scalar(QStringLiteral("SELECT COUNT(*) FROM faturatanim WHERE A1 = 1")).toInt(), 1);
        // Its prints go to PDF files beside the client.
        QCOMPARE(QSettings(folder.path(QStringLiteral("client/VELTEntegre.ini")), QSettings::IniFormat)
                     .value(QStringLiteral("Yazdirma/PdfKlasoru")).toString(),
                 QDir(folder.path(QStringLiteral("client"))).absoluteFilePath(QStringLiteral("PDF")));
        QCOMPARE(connection.scalar(QStringLiteral("SELECT COUNT(*) FROM depolararasihareket")).toInt(), 1);
        QCOMPARE(connection.scalar(QStringLiteral("SELECT COUNT(*) FROM stokhareket WHERE TIP = 'D1'")).toInt(), 3);
        QCOMPARE(connection.scalar(QStringLiteral("SELECT SUM(MIKTAR) FROM stokhareket WHERE TIP = 'D1'")).toDouble(), 245.0);
        QCOMPARE(connection.scalar(QStringLiteral("SELECT SUM(MIKTAR) FROM stokhareket WHERE FATURAID = "
                                                  "(SELECT ID FROM fatura)")).toDouble(), 15.0);
        // The login hands the client the user's description, and the demo's rows carry that
        // same user, as the client's own saves stamp it.
        const QString kullanici = QString::fromUtf8("Demo Kullanıcı");
        QVERIFY(reply.contains(QStringLiteral("KULLANICI=") + kullanici));
        for (const char* table : {"carihareket", "fatura", "depolararasihareket", "gelirgidertanim"})
            QCOMPARE(connection.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE KKULLANICI IS NULL OR KKULLANICI <> ?")
                                           .arg(QLatin1String(table)),
                                       {kullanici}).toInt(),
                     0);
        // The ready reports of the client's report browser.
        const QDir hazir(folder.path(QStringLiteral("client/SQLRep/Hazir")));
        QCOMPARE(hazir.entryList({QStringLiteral("*.velt")}, QDir::Files, QDir::Name),
                 (QStringList{QStringLiteral("Cari,Cari Hesap Bakiye Listesi.velt"), QStringLiteral("Stok,Stok Fiyat Listesi.velt")}));

        lgn::ConnectionFile file;
        QCOMPARE(file.read(folder.path(QStringLiteral("client/lbaglanti.velt"))), lgn::ConnectionFile::ReadResult::Ok);
        QCOMPARE(file.host, QStringLiteral("127.0.0.1"));
        QCOMPARE(file.port, 5614);
        QCOMPARE(file.kind, 0);
        QCOMPARE(file.defaultFirm, 1);
    }

    // A run that fails or is stopped while it fills the database leaves a half-filled file; the
    // next run makes it anew, so the demo ends whole, every row once.
    // The set-up says the demo logs in as demo/demo: a demo user whose password was changed gets
    // that password back on the next run, the same user with its rights, no second "demo".
    void changedDemoPasswordIsSetBack()
    {
        testing::ServerFolder folder;
        const QString data = folder.path(QStringLiteral("client/DATA"));
        QVERIFY(runSetup(folder.dir.path(), data));
        int demo = -1;
        {
            ServerLog log(folder.dir.path());
            ServerTables tables(folder.dir.path(), testing::kSettingsScramble, QStringLiteral("8593"), log);
            QVERIFY(tables.fullReload());
            demo = tables.checkUser(QStringLiteral("demo"), QStringLiteral("demo")).id;
            QVERIFY(demo > 1);
            QCOMPARE(tables.saveUser(QStringLiteral("%1|demo|Yeni12,5|Demo Kullanıcı|1|0|0|").arg(demo)), demo);
            QCOMPARE(tables.checkUser(QStringLiteral("demo"), QStringLiteral("demo")).id, -1);
        }
        QVERIFY(runSetup(folder.dir.path(), data));
        ServerLog log(folder.dir.path());
        ServerTables tables(folder.dir.path(), testing::kSettingsScramble, QStringLiteral("8593"), log);
        QVERIFY(tables.fullReload());
        QCOMPARE(tables.snapshot().users.size(), 2);
        QCOMPARE(tables.checkUser(QStringLiteral("demo"), QStringLiteral("demo")).id, demo);
        int rights = 0;
        for (const ModuleRight& r : tables.snapshot().moduleRights)
            rights += r.key == demo ? 1 : 0;
        QCOMPARE(rights, 55 + 14 + 81);
    }

    void runStoppedMidwayIsCompletedByTheNext_data()
    {
        QTest::addColumn<qint64>("fileLimit");
        QTest::addColumn<bool>("survive");
        // The limits fall where the set-up writes the schema (96 KB), has saved the cards but no
        // movement (3,000 KB: the write-ahead log holds everything until its first checkpoint)
        // and has saved the invoice but no print layout (3,200 KB).
        QTest::newRow("stopped while the schema is made") << qint64(96 * 1024) << false;
        QTest::newRow("write error while the schema is made") << qint64(96 * 1024) << true;
        QTest::newRow("write error after the cards") << qint64(3000 * 1024) << true;
        QTest::newRow("stopped after the invoice") << qint64(3200 * 1024) << false;
    }
    void runStoppedMidwayIsCompletedByTheNext()
    {
        QFETCH(qint64, fileLimit);
        QFETCH(bool, survive);
        testing::ServerFolder whole;
        const QString wholeData = whole.path(QStringLiteral("client/DATA"));
        QVERIFY(runSetup(whole.dir.path(), wholeData));
        const QMap<QString, int> expected = rowCounts(demoFirmText(wholeData));
        QCOMPARE(expected.value(QStringLiteral("fatura")), 1);

        testing::ServerFolder folder;
        const QString data = folder.path(QStringLiteral("client/DATA"));
        QVERIFY(!runSetup(folder.dir.path(), data, fileLimit, survive));
        QVERIFY(db::Connection::databaseExists(demoFirmText(data))); // it stopped with a file begun
        QVERIFY(rowCounts(demoFirmText(data)) != expected);
        QVERIFY(runSetup(folder.dir.path(), data));
        QCOMPARE(rowCounts(demoFirmText(data)), expected);
        QVERIFY(runSetup(folder.dir.path(), data));
        QCOMPARE(rowCounts(demoFirmText(data)), expected);
        QCOMPARE(QDir(data).entryList({QStringLiteral("*.incomplete")}, QDir::Files), QStringList());

        ServerLog log(folder.dir.path());
        ServerTables tables(folder.dir.path(), testing::kSettingsScramble, QStringLiteral("8593"), log);
        QVERIFY(tables.fullReload());
        QCOMPARE(tables.snapshot().firms.size(), 1);
        QCOMPARE(tables.snapshot().users.size(), 2);
    }

    // The firm card keeps the data folder whole, however long, so that a program outside the
    // client's folder opens the demo's file through it (a long one became "sqlite:DATA").
    void demoFolderKeptWhole_data()
    {
        QTest::addColumn<QString>("data");
        QTest::newRow("short folder") << QStringLiteral("client/DATA");
        QTest::newRow("folder longer than 50 characters")
            << QStringLiteral("Kurulumlar/Demo Ticaret Anonim Şirketi Merkez Şube Bilgisayarı/client/DATA");
    }
    void demoFolderKeptWhole()
    {
        testing::ServerFolder folder;
        QFETCH(QString, data);
        const QString dataFolder = folder.path(data);
        QVERIFY(runSetup(folder.dir.path(), dataFolder));
        ServerLog log(folder.dir.path());
        ServerTables tables(folder.dir.path(), testing::kSettingsScramble, QStringLiteral("8593"), log);
        QVERIFY(tables.fullReload());
        const QList<FirmRecord> firms = tables.snapshot().firms;
        QCOMPARE(firms.size(), 1);
        QCOMPARE(firms.first().dbServer, QStringLiteral("sqlite:") + QDir(dataFolder).absolutePath());
        db::Connection connection;
        QVERIFY(connection.open(firms.first().connectionText()));
        QCOMPARE(connection.scalar(QStringLiteral("SELECT COUNT(*) FROM stoktanim")).toInt(), 4);
    }
};

QTEST_GUILESS_MAIN(TestDemoSetup)
#include "tst_demo_setup.moc"

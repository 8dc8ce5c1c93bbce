// Checks of the schema definition compiled into the library: the table list, column counts,
// keys, seed rows and step numbering, agreement between base and update, parser faults, DDL text.
#include "ddl.h"
#include "schema_definition.h"
#include "schema_update.h"

#include "db/dialect.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace dbupdate;

class TestSchemaDefinition : public QObject {
    Q_OBJECT

private:
    const SchemaDefinition& def = firmSchema();

    static QSet<int> createdTableSteps()
    {
        QSet<int> steps{11, 31, 32, 197, 198, 199, 200, 498, 499};
        for (auto [from, to] : {std::pair{507, 540}, std::pair{573, 613}})
            for (int n = from; n <= to; ++n)
                steps.insert(n);
        return steps;
    }

private slots:
    void parsesTheFiftyNineBaseTablesInOrder()
    {
        QVERIFY2(def.error.isEmpty(), qPrintable(def.error));
        QCOMPARE(def.baseTables.size(), 59);
        QCOMPARE(def.baseTables.first().name, QStringLiteral("fiyatliste"));
        QCOMPARE(def.baseTables.at(1).name, QStringLiteral("chtanim"));
        QCOMPARE(def.baseTables.at(36).name, QStringLiteral("faturatanim"));
        QCOMPARE(def.baseTables.last().name, QStringLiteral("faturaadres"));
    }

    void columnCounts_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("last");
        QTest::newRow("chtanim") << "chtanim" << 74 << "KTARIHSAAT";
        QTest::newRow("stoktanim") << "stoktanim" << 167 << "KTARIHSAAT";
        QTest::newRow("terminal") << "terminal" << 185 << "URUNKISAISIMAYAR_CIKTI";
        QTest::newRow("faturatanim") << "faturatanim" << 311 << "Y70";
        QTest::newRow("fatura") << "fatura" << 47 << "TIP";
        QTest::newRow("stokhareket") << "stokhareket" << 84 << "KALEMOZELKOD";
        QTest::newRow("carihareket") << "carihareket" << 35 << "KALEMOZELKOD";
        QTest::newRow("depolararasihareket") << "depolararasihareket" << 8 << "HAROZELKOD";
        QTest::newRow("refresh") << "refresh" << 2 << "GPSRID";
    }
    void columnCounts()
    {
        QFETCH(QString, table);
        QFETCH(int, count);
        QFETCH(QString, last);
        const TableDef* t = def.baseTable(table);
        QVERIFY(t);
        QCOMPARE(t->columns.size(), count);
        QCOMPARE(t->columns.last().name, last);
    }

    void identityAndKeys()
    {
        const QSet<QString> withoutIdentity{"rapor", "refresh", "stokozelkodaciklama", "faturatanim", "stokozelkod"};
        const QSet<QString> withoutKey = withoutIdentity + QSet<QString>{"perakende", "fiyataltliste"};
        for (const TableDef& t : def.baseTables) {
            int identities = 0;
            for (const ColumnDef& c : t.columns)
                identities += c.identity ? 1 : 0;
            QCOMPARE(identities, withoutIdentity.contains(t.name) ? 0 : 1);
            QCOMPARE(t.key.isEmpty(), withoutKey.contains(t.name));
            if (identities && t.name != u"depolararasihareket")
                QVERIFY2(t.columns.first().name == u"ID" && t.columns.first().identity, qPrintable(t.name));
        }
        const TableDef* transfer = def.baseTable("depolararasihareket");
        QCOMPARE(transfer->key, QStringLiteral("FISNO"));
        QVERIFY(transfer->column("FISNO")->identity);
        QVERIFY(!transfer->column("ID"));
    }

    void indexOnAyar()
    {
        QCOMPARE(def.indexes.size(), 1);
        QCOMPARE(def.indexes.first().name, QStringLiteral("IX_ayar"));
        QCOMPARE(def.indexes.first().table, QStringLiteral("ayar"));
        QCOMPARE(def.indexes.first().columns, (QStringList{"SAHIP", "KATAGORI", "AYAR"}));
    }

    void seedRowsInOrder()
    {
        QCOMPARE(def.seeds.size(), 4 + 27);
        QCOMPARE(def.seeds[0].table, QStringLiteral("depotanim"));
        QCOMPARE(def.seeds[0].values, (QVariantList{"D001", "MERKEZ DEPO", qint64(0)}));
        QCOMPARE(def.seeds[1].values, (QVariantList{"K001", "MERKEZ NAKİT KASASI", "Kasa"}));
        QCOMPARE(def.seeds[2].values.first(), QVariant("M001"));
        QCOMPARE(def.seeds[3].values.first(), QVariant("F001"));
        QStringList codes;
        for (int i = 4; i < def.seeds.size(); ++i)
            codes << def.seeds[i].values.first().toString();
        QCOMPARE(codes.join(','), QStringLiteral("88,100,107,203,124,206,135,91,208,92,134,111,12,123,205,"
                                                  "99,59,1,32,62,64,15,10,109,125,67,108"));
        QCOMPARE(def.seeds[20].values.last(), QVariant("ŞEKER BANK"));
    }

    // Every seeded text fits its column (the engines refuse a longer one).
    void seedTextsFitTheirColumns()
    {
        static const QRegularExpression sized(QStringLiteral("^nvarchar\\((\\d+)\\)$"), QRegularExpression::CaseInsensitiveOption);
        for (const SeedRow& row : def.seeds) {
            for (int i = 0; i < row.columns.size(); ++i) {
                const ColumnDef* column = def.baseTable(row.table)->column(row.columns[i]);
                const auto m = sized.match(column->type);
                if (m.hasMatch())
                    QVERIFY2(row.values[i].toString().size() <= m.captured(1).toInt(), qPrintable(row.values[i].toString()));
            }
        }
    }

    // Steps 1-613 in order; the only gaps are the steps on tables the update creates itself.
    void stepNumbering()
    {
        QSet<int> seen;
        for (const AddColumnStep& s : def.steps)
            seen.insert(s.number);
        QCOMPARE(seen.size(), def.steps.size());
        for (int n = 1; n <= 613; ++n)
            QVERIFY2(seen.contains(n) != createdTableSteps().contains(n), qPrintable(QString::number(n)));
        QCOMPARE(def.steps.size(), 613 - createdTableSteps().size());
        QHash<QString, int> perTable;
        for (const AddColumnStep& s : def.steps) {
            QVERIFY2(def.anyTable(s.table), qPrintable(s.table));
            ++perTable[s.table];
        }
        QCOMPARE(perTable["chtanim"], 43);
        QCOMPARE(perTable["stoktanim"], 100);
        QCOMPARE(perTable["terminal"], 189);
        QCOMPARE(perTable["faturatanim"], 118);
        QCOMPARE(perTable["fatura"], 17);
    }

    // A column defined by both keeps one type and the update's default, so a new database and an
    // updated old one end alike.
    void baseAndUpdateAgree()
    {
        for (const AddColumnStep& s : def.steps) {
            const TableDef* t = def.baseTable(s.table);
            const ColumnDef* base = t ? t->column(s.column.name) : nullptr;
            if (!base)
                continue;
            const QString where = QStringLiteral("step %1 %2.%3").arg(s.number).arg(s.table, s.column.name);
            QVERIFY2(base->type.compare(s.column.type, Qt::CaseInsensitive) == 0, qPrintable(where));
            if (s.column.hasDefault)
                QVERIFY2(base->hasDefault && base->defaultValue == s.column.defaultValue, qPrintable(where));
        }
    }

    void choicesThatKeepTheData_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("type");
        QTest::newRow("linked product price") << "stoktanim" << "BAGLIURUNFIYAT" << "numeric(18,4)";
        QTest::newRow("order VAT total") << "siparis" << "KDVTOPLAM" << "numeric(18,2)";
        QTest::newRow("waybill's invoice ID") << "fatura" << "IRSFATURAID" << "bigint";
        QTest::newRow("terminal return warehouse") << "terminal" << "ALISIADEDEPOID" << "bigint";
        QTest::newRow("licence number") << "chtanim" << "TAPDKNO" << "nvarchar(30)";
        QTest::newRow("extra attribute unit text") << "stoktanim" << "BIRIMEKNITELIKBIRIM" << "nvarchar(10)";
        QTest::newRow("bank name") << "bankatanim" << "BANKAISIM" << "nvarchar(50)";
    }
    void choicesThatKeepTheData()
    {
        QFETCH(QString, table);
        QFETCH(QString, column);
        QFETCH(QString, type);
        QCOMPARE(def.baseTable(table)->column(column)->type.toLower(), type);
    }

    void defaultsOfTheUpdate()
    {
        auto stepColumn = [&](int number) {
            for (const AddColumnStep& s : def.steps)
                if (s.number == number)
                    return s.column;
            return ColumnDef();
        };
        QCOMPARE(stepColumn(453).defaultValue, QStringLiteral("5618"));
        QCOMPARE(stepColumn(454).defaultValue, QStringLiteral("5616"));
        QCOMPARE(stepColumn(455).defaultValue, QStringLiteral("00000"));
        QCOMPARE(stepColumn(271).defaultValue, QStringLiteral("-1"));
        QCOMPARE(stepColumn(449).defaultValue, QStringLiteral("1900-01-01 00:00:00"));
        QCOMPARE(stepColumn(474).defaultValue, QString::fromLatin1(kMobileSyncUrlToken));
        QVERIFY(!stepColumn(22).hasDefault);
    }

    void parserFaults_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fault");
        QTest::newRow("count") << "table t 2 key none\n    A int\n" << "line 3: table t has 1 columns, 2 stated";
        QTest::newRow("type") << "table t 1 key none\n    A money2\n" << "line 2: unknown type money2";
        QTest::newRow("bit default text") << "table t 1 key none\n    A bit default 'x'\n" << "line 2: default 'x'";
        QTest::newRow("text default bare") << "table t 1 key none\n    A nvarchar(5) default 0\n" << "line 2: default 0";
        QTest::newRow("twice") << "table t 2 key none\n    A int, A int\n" << "line 2: column A twice";
        QTest::newRow("outside") << "    A int\n" << "line 1: column text outside a table";
        QTest::newRow("key") << "table t 1 key B\n    A int\n" << "key B is no column of t";
        QTest::newRow("seed column") << "table t 1 key none\n    A int\nseed t (B) values (1)\n" << "line 3: bad seed";
        QTest::newRow("index column") << "table t 1 key none\n    A int\nindex IX on t (B)\n" << "line 3: index column B";
    }
    void parserFaults()
    {
        QFETCH(QString, text);
        QFETCH(QString, fault);
        SchemaDefinition d;
        QString error;
        QVERIFY(!parseTableFile(text, &d, false, &error));
        QVERIFY2(error.startsWith(fault) || error.contains(fault), qPrintable(error));
    }

    void stepFaults()
    {
        QList<AddColumnStep> steps;
        QString error;
        QVERIFY(!parseStepFile("2 t A int\n1 t B int\n", &steps, &error));
        QCOMPARE(error, QStringLiteral("line 2: step 1 does not follow step 2"));
        QVERIFY(!parseStepFile("x t A int\n", &steps, &error));
        QVERIFY(error.startsWith("line 1: bad step"));
    }

    void ddlPerEngine()
    {
        const db::Dialect& sqlite = db::Dialect::forEngine(db::Engine::Sqlite);
        const db::Dialect& pg = db::Dialect::forEngine(db::Engine::Postgres);
        const TableDef* layout = def.baseTable("faturatanim");
        QVERIFY(createTableSql(sqlite, *layout).startsWith("CREATE TABLE faturatanim (\"INDEX\" double precision, A1 smallint"));
        QVERIFY(createTableSql(pg, *layout).startsWith("CREATE TABLE faturatanim (INDEX double precision, A1 smallint"));
        const ColumnDef* port = def.baseTable("terminal")->column("STOKOZELKODSECIM");
        QCOMPARE(columnDefinition(pg, *port), QStringLiteral("STOKOZELKODSECIM varchar(5) DEFAULT '00000'"));
        const ColumnDef* active = def.baseTable("chtanim")->column("AKTIF");
        QCOMPARE(columnDefinition(sqlite, *active), QStringLiteral("AKTIF smallint DEFAULT 1"));
        QCOMPARE(fillNullsSql(sqlite, "chtanim", *active), QStringLiteral("UPDATE chtanim SET AKTIF = 1 WHERE AKTIF IS NULL"));

        // A key that is no identity column gets its own PRIMARY KEY clause.
        SchemaDefinition d;
        QString error;
        QVERIFY2(parseTableFile("table kopya 2 key ID\n    ID bigint, ACIKLAMA nvarchar(255) default 'O''Neil'\n", &d, true, &error),
                 qPrintable(error));
        QCOMPARE(createTableSql(pg, d.createdTables.first()),
                 QStringLiteral("CREATE TABLE kopya (ID bigint, ACIKLAMA varchar(255) DEFAULT 'O''Neil', PRIMARY KEY (ID))"));
    }

    void mobileSyncAddress()
    {
        QCOMPARE(mobileSyncUrl("localhost"), QStringLiteral("http://localhost:5663/veltmobilsync/service.asmx"));
        QCOMPARE(mobileSyncUrl("10.0.0.5"), QStringLiteral("http://10.0.0.5:5663/veltmobilsync/service.asmx"));
        for (const char* bad : {"", "a b", "x';DROP", "host/path", "-x"})
            QVERIFY2(mobileSyncUrl(bad).isEmpty(), bad);
    }
};

QTEST_GUILESS_MAIN(TestSchemaDefinition)
#include "tst_schema_definition.moc"

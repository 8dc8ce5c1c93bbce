// Checks of the schema definition compiled into the library: the table list, column counts,
// keys, seed rows and step numbering, agreement between base and update, parser faults, DDL text.
#include "closing_steps.h"
#include "ddl.h"
#include "schema_definition.h"
#include "schema_update.h"

#include "db/dialect.h"
#include "dbupdate/firm_schema.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QThread>

#include <memory>

using namespace dbupdate;

// Qt Test runs the private slots as test functions in declaration order, and a slot ending in
// _data fills the table whose rows the slot of the same name is run with, once per row. A failed
// check ends only its own function or row, so no function may count on an earlier one having
// passed. The expected numbers are written out by hand: a deliberate change to the schema text has
// to be repeated here, while an accidental one shows up as a difference.
class TestSchemaDefinition : public QObject {
    Q_OBJECT

private:
    // Held as a const reference, so the checks read the library's own definition and cannot alter
    // it for one another; the parser checks fill a SchemaDefinition of their own instead.
    const SchemaDefinition& def = firmSchema();

private slots:
    void parsesTheFiftyNineBaseTablesInOrder()
    {
        // Checked first because a fault in the schema text explains the later differences better
        // than a wrong count does. The size check comes next, so that first(), at(36) and last()
        // are not reached with an empty or short list.
        QVERIFY2(def.error.isEmpty(), qPrintable(def.error));
        QCOMPARE(def.baseTables.size(), 59);
        QCOMPARE(def.baseTables.first().name, QStringLiteral("fiyatliste"));
        QCOMPARE(def.baseTables.at(1).name, QStringLiteral("chtanim"));
        QCOMPARE(def.baseTables.at(36).name, QStringLiteral("faturatanim"));
        QCOMPARE(def.baseTables.last().name, QStringLiteral("faturaadres"));
    }

    // The count and the last name work together: a column lost from the middle changes the count,
    // and one swapped in at the end changes the name. The counts are those of the base tables
    // alone, before a step adds anything.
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
        // Stops a row with an unknown table name here, before the pointer is used. The count
        // compared next is above zero in each row, so last() has a column to return.
        QVERIFY(t);
        QCOMPARE(t->columns.size(), count);
        QCOMPARE(t->columns.last().name, last);
    }

    void identityAndKeys()
    {
        const QSet<QString> withoutIdentity{"rapor", "refresh", "stokozelkodaciklama", "faturatanim", "stokozelkod"};
        // The union gives seven tables without a key. The two added here, perakende and
        // fiyataltliste, differ from the first five in that they have an identity column but no
        // key.
        const QSet<QString> withoutKey = withoutIdentity + QSet<QString>{"perakende", "fiyataltliste"};
        for (const TableDef& t : def.baseTables) {
            int identities = 0;
            for (const ColumnDef& c : t.columns)
                identities += c.identity ? 1 : 0;
            // Counting, rather than looking for a first match, also catches a table with two
            // identity columns. Both this line and the next work in both directions: a table
            // missing from the sets must have an identity and a key, and a table in them must not.
            QCOMPARE(identities, withoutIdentity.contains(t.name) ? 0 : 1);
            QCOMPARE(t.key.isEmpty(), withoutKey.contains(t.name));
            if (identities && t.name != u"depolararasihareket")
                QVERIFY2(t.columns.first().name == u"ID" && t.columns.first().identity, qPrintable(t.name));
        }
        // The one table left out of the rule that the identity is a first column named ID. Its
        // slip number is both the identity and the key, and it has no ID column at all, so code
        // that takes an ID for granted cannot be used on it.
        const TableDef* transfer = def.baseTable("depolararasihareket");
        QCOMPARE(transfer->key, QStringLiteral("FISNO"));
        QVERIFY(transfer->column("FISNO")->identity);
        QVERIFY(!transfer->column("ID"));
    }

    void indexes()
    {
        // The settings lookup, and the movement and order-line keys that the pickers' sums seek by
        // (the movement indexes also hold the summed columns, so the sums never read the rows).
        const QList<QStringList> wanted = {{"IX_ayar", "ayar", "SAHIP", "KATAGORI", "AYAR"},
                                           {"IX_stokhareket_STOKID_DEPOID", "stokhareket", "STOKID", "DEPOID", "GIRENMIKTAR", "CIKANMIKTAR"},
                                           {"IX_carihareket_CHID_TARIH", "carihareket", "CHID", "TARIH", "BORC", "ALACAK"},
                                           {"IX_chtanim_ANACHID", "chtanim", "ANACHID"},
                                           {"IX_sipariskalem_STOKID", "sipariskalem", "STOKID"},
                                           // a warehouse slip's rows, found, replaced and deleted by their slip
                                           {"IX_stokhareket_DFISNO", "stokhareket", "DFISNO"},
                                           // an invoice's lines, deleted and rewritten by their invoice
                                           {"IX_stokhareket_FATURAID", "stokhareket", "FATURAID"},
                                           {"IX_gelirgiderkalem_FATURAID", "gelirgiderkalem", "FATURAID"},
                                           // the journal's legs by date, their log rows, an invoice leg's invoice
                                           {"IX_carihareket_TARIH", "carihareket", "TARIH", "ID"},
                                           {"IX_log_KARTID", "log", "KARTID", "TIP", "ID"},
                                           {"IX_fatura_CHISLEMID", "fatura", "CHISLEMID"},
                                           // the invoice list's documents by date
                                           {"IX_fatura_TARIH", "fatura", "TARIH", "ID"},
                                           // a transaction's legs, a cheque's or note's moves, an invoice's payments
                                           {"IX_carihareket_ISLEMID", "carihareket", "ISLEMID", "SIRA"},
                                           {"IX_carihareket_CEKID", "carihareket", "CEKID", "ID"},
                                           {"IX_carihareket_SENETID", "carihareket", "SENETID", "ID"},
                                           {"IX_carihareket_FATURAID", "carihareket", "FATURAID"}};
        // The list above holds 16 indexes, so 26 are expected in total. An index added to the
        // definition needs either an entry in the list or a higher number here.
        QCOMPARE(def.indexes.size(), wanted.size() + 10); // and the document line lookups
        for (const QStringList& w : wanted) {
            // Indexes are found by name, so their order in the definition is free.
            const auto it = std::find_if(def.indexes.begin(), def.indexes.end(),
                                         [&](const IndexDef& i) { return i.name == w[0]; });
            QVERIFY2(it != def.indexes.end(), qPrintable(w[0]));
            QCOMPARE(it->table, w[1]);
            // Each entry is the index name, the table, then the columns, so mid(2) leaves the
            // columns alone. They are compared in order, because an index serves a search by its
            // leading columns: STOKID, DEPOID does not do the work of DEPOID, STOKID.
            QCOMPARE(it->columns, w.mid(2));
        }
    }

    void seedRowsInOrder()
    {
        // Four rows for the warehouse, cash desk and other first cards, then 27 rows checked by
        // their code. The size check also keeps the fixed positions below within the list.
        QCOMPARE(def.seeds.size(), 4 + 27);
        QCOMPARE(def.seeds[0].table, QStringLiteral("depotanim"));
        QCOMPARE(def.seeds[0].values, (QVariantList{"D001", "MERKEZ DEPO", qint64(0)}));
        QCOMPARE(def.seeds[1].values, (QVariantList{"K001", "MERKEZ NAKİT KASASI", "Kasa"}));
        QCOMPARE(def.seeds[2].values.first(), QVariant("M001"));
        QCOMPARE(def.seeds[3].values.first(), QVariant("F001"));
        // Joining the codes into one text checks their number, values and order at once, and a
        // failure shows the whole list.
        QStringList codes;
        for (int i = 4; i < def.seeds.size(); ++i)
            codes << def.seeds[i].values.first().toString();
        QCOMPARE(codes.join(','), QStringLiteral("88,100,107,203,124,206,135,91,208,92,134,111,12,123,205,"
                                                  "99,59,1,32,62,64,15,10,109,125,67,108"));
        // Position 20 is the 17th of the coded rows (20 - 4 = 16, counted from zero), the one with
        // code 59. Its first letter lies outside Latin-1, so the line also shows that the schema
        // text is decoded correctly on its way into the library.
        QCOMPARE(def.seeds[20].values.last(), QVariant("ŞEKER BANK"));
    }

    // Every seeded text fits its column (the engines refuse a longer one).
    void seedTextsFitTheirColumns()
    {
        // The pattern is anchored at both ends and takes digits only, so numbers, dates and text
        // types without a stated length do not match and are passed over.
        static const QRegularExpression sized(QStringLiteral("^nvarchar\\((\\d+)\\)$"), QRegularExpression::CaseInsensitiveOption);
        for (const SeedRow& row : def.seeds) {
            for (int i = 0; i < row.columns.size(); ++i) {
                // columns and values run in parallel, one value for each column. The column can be
                // looked up without a null check because the parser refuses a seed that names an
                // unknown column, as the "seed column" row of parserFaults shows.
                const ColumnDef* column = def.baseTable(row.table)->column(row.columns[i]);
                const auto m = sized.match(column->type);
                if (m.hasMatch())
                    QVERIFY2(row.values[i].toString().size() <= m.captured(1).toInt(), qPrintable(row.values[i].toString()));
            }
        }
    }

    // Steps 1-613, each once and in order.
    void stepNumbering()
    {
        // With the size fixed first, each number can be looked up at position number - 1. A gap, a
        // repeat or a swap then shows at the first step that is out of place.
        QCOMPARE(def.steps.size(), 613);
        for (int n = 1; n <= 613; ++n)
            QCOMPARE(def.steps[n - 1].number, n);
        QHash<QString, int> perTable;
        for (const AddColumnStep& s : def.steps) {
            // anyTable is needed rather than baseTable, since steps also add columns to tables
            // that the update itself creates, such as perakendeprofil.
            QVERIFY2(def.anyTable(s.table), qPrintable(s.table));
            ++perTable[s.table];
        }
        // These count steps, not new columns, because a step may repeat a column the table already
        // has: terminal has 185 base columns and still 189 steps. The seven tables here cover 506
        // of the 613 steps; the other 107 are held by the total and the table lookup above.
        QCOMPARE(perTable["chtanim"], 43);
        QCOMPARE(perTable["stoktanim"], 100);
        QCOMPARE(perTable["terminal"], 189);
        QCOMPARE(perTable["faturatanim"], 118);
        QCOMPARE(perTable["fatura"], 17);
        QCOMPARE(perTable["perakendeprofil"], 27);
        QCOMPARE(perTable["kampanyatanimkalem"], 12);
    }

    // The 28 created tables in creation order; the cancelled-document copies keep the copied
    // row's ID (no identity, but the key), seven tables have no key.
    void createdTables()
    {
        const QStringList order{"stokpaket", "stokpaketdetay", "logterminalyetki", "log", "perakendeprofil",
                                "perakendeprofilpos", "hatirlatma", "terminalroot", "terminalziyaret", "grup",
                                "grupkalem", "fiyatliste", "fiyatlistekalem", "gpstanim", "gpshareket",
                                "gpssurucutanim", "recete", "recetekalem", "notlar", "kampanyatanim",
                                "kampanyatanimkalem", "fiyataltliste", "barkodtanim", "barkodhareketdetay",
                                "iptal_carihareket", "iptal_stokhareket", "iptal_fatura", "iptal_gelirgiderkalem"};
        QStringList names;
        for (const TableDef& t : def.createdTables)
            names << t.name;
        QCOMPARE(names, order);
        // fiyataltliste is not in this set, although identityAndKeys lists it among the base
        // tables without a key: the table as the update creates it has one. A name can stand in
        // both lists with differing definitions, so neither list can be taken for the other.
        const QSet<QString> keyless{"grup", "grupkalem", "terminalroot", "terminalziyaret", "gpstanim", "gpshareket",
                                    "gpssurucutanim"};
        for (const TableDef& t : def.createdTables) {
            const bool copy = t.name.startsWith(u"iptal_");
            QCOMPARE(t.columns.first().name, QStringLiteral("ID"));
            // The inequality states both cases: an ordinary table must have an identity ID, and a
            // copy must not, because it has to store the ID of the row it was copied from instead
            // of drawing a new one.
            QVERIFY2(t.columns.first().identity != copy, qPrintable(t.name));
            QVERIFY2(t.key.isEmpty() == keyless.contains(t.name), qPrintable(t.name));
        }
        // Returns a pointer into the definition's own list, which stays valid because the
        // definition is not changed. The cast on the last return gives both returns the same type,
        // which a lambda with a deduced return type requires. The names compared above are known
        // to be present, so the results are used without a null check.
        auto created = [&](const char* name) {
            for (const TableDef& t : def.createdTables)
                if (t.name == QLatin1String(name))
                    return &t;
            return static_cast<const TableDef*>(nullptr);
        };
        // One more than the 84 columns of the base stokhareket, so at least one copied column must
        // come from an update step. endTypesAndCopies looks for such columns among the steps.
        QCOMPARE(created("iptal_stokhareket")->columns.size(), 85);
        QCOMPARE(created("iptal_fatura")->column("TOPLUFATURA")->defaultValue, QStringLiteral("0"));
        QCOMPARE(created("barkodtanim")->columns.size(), 31);
        // The reminder flag has the base tables' name.
        QVERIFY(created("hatirlatma")->column("GOSTER"));
        QVERIFY(!created("hatirlatma")->column("STER"));
        QCOMPARE(created("hatirlatma")->column("GOSTER")->defaultValue, QStringLiteral("1"));
    }

    // A column's type as the update leaves a database: a table's own, or a step's for a column that
    // only the update adds; names in any case; nothing for a column that nothing defines.
    void currentColumnTypes_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("type");
        QTest::newRow("base column") << "fatura" << "FATURANO" << "nvarchar(100)";
        QTest::newRow("order number, added by a step, was unknown") << "fatura" << "FATURASIPARISNO" << "nvarchar(30)";
        QTest::newRow("step column named in other case") << "Fatura" << "faturaSiparisNo" << "nvarchar(30)";
        QTest::newRow("order shipping note, added by a step") << "siparis" << "SEVKIYATNOTU" << "nvarchar(255)";
        QTest::newRow("base column that a step repeats") << "carihareket" << "ACIKLAMA" << "nvarchar(255)";
        QTest::newRow("created table's column") << "stokpaket" << "ISIM" << "nvarchar(255)";
        QTest::newRow("column nothing defines") << "fatura" << "YOKBOYLE" << "";
        QTest::newRow("table nothing defines") << "yokboyle" << "FATURANO" << "";
    }
    void currentColumnTypes()
    {
        QFETCH(QString, table);
        QFETCH(QString, column);
        QFETCH(QString, type);
        // Lower-casing removes differences in how the definition spells its types. What is
        // compared is the definition's own type, such as nvarchar(30), not the name an engine
        // gives it; an unknown table or column must give an empty text.
        QCOMPARE(currentFirmColumnType(table, column).toLower(), type);
    }

    // A column's scale and width as a save asks for them value by value: the same answer in any
    // case of the names, asked again (kept by the thread) and on a thread of its own.
    void currentColumnScalesAndWidths_data()
    {
        // A scale of -1 means that the column has no decimal scale, and a width of 0 that it has
        // no text width. Scale 0 is a different answer: MIKTARAMBALAJ is a decimal column without
        // a fraction, while the whole-number column SIRA gives -1.
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        QTest::addColumn<int>("scale");
        QTest::addColumn<int>("width");
        QTest::newRow("quantity") << "sipariskalem" << "MIKTAR" << 3 << 0;
        QTest::newRow("price") << "sipariskalem" << "FIYAT" << 4 << 0;
        QTest::newRow("package count, no fraction") << "sipariskalem" << "MIKTARAMBALAJ" << 0 << 0;
        QTest::newRow("whole number") << "sipariskalem" << "SIRA" << -1 << 0;
        QTest::newRow("unit text") << "sipariskalem" << "BIRIM" << -1 << 20;
        QTest::newRow("same name, narrower table") << "stokhareket" << "BIRIM" << -1 << 15;
        QTest::newRow("text a step adds") << "fatura" << "FATURASIPARISNO" << -1 << 30;
        QTest::newRow("column nothing defines") << "sipariskalem" << "YOKBOYLE" << -1 << 0;
        QTest::newRow("table nothing defines") << "yokboyle" << "FIYAT" << -1 << 0;
    }

    void currentColumnScalesAndWidths()
    {
        QFETCH(QString, table);
        QFETCH(QString, column);
        QFETCH(int, scale);
        QFETCH(int, width);
        // Puts both answers into one text, so a quantity gives "3 0" and a 20-character unit gives
        // "-1 20". One comparison then covers both functions, and the other thread has only a
        // single value to hand back.
        const auto asked = [&](const QString& t, const QString& c) {
            return QStringLiteral("%1 %2").arg(currentFirmColumnScale(t, c)).arg(currentFirmColumnWidth(t, c));
        };
        const QString expected = QStringLiteral("%1 %2").arg(scale).arg(width);
        QString onThread;
        std::unique_ptr<QThread> other(QThread::create([&] { onThread = asked(table.toUpper(), column.toLower()); }));
        other->start();
        // The wait must come before onThread is read: the thread writes it through a reference,
        // and only its end makes the text complete and visible here. The comparison is made on the
        // test's own thread, not inside the other one.
        QVERIFY(other->wait(10000));
        QCOMPARE(onThread, expected);
        // The first round lets this thread work out its answers, and the second asks for what it
        // has kept, so a wrong entry or one stored under the wrong case shows in the second round.
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(asked(table, column), expected);
            QCOMPARE(asked(table.toUpper(), column.toLower()), expected);
        }
    }

    // Every step's column is known with the type a database holds after the update.
    void everyStepColumnKnown()
    {
        const db::Dialect& pg = db::Dialect::forEngine(db::Engine::Postgres);
        // Types are compared after the Postgres mapping, so two spellings that create the same
        // column count as equal. If two steps name the same column, both must agree with the one
        // current type. The message gives step, table and column, since hundreds of steps share
        // this line.
        for (const AddColumnStep& s : def.steps)
            QVERIFY2(pg.columnType(currentFirmColumnType(s.table, s.column.name)) == pg.columnType(s.column.type),
                     qPrintable(QStringLiteral("step %1 %2.%3").arg(s.number).arg(s.table, s.column.name)));
    }

    // Type changes that the batch makes again are left out of the single changes, so the
    // stock-movement prices are changed once, to the type they end with.
    void closingTypeChanges()
    {
        // The sizes are fixed so that a change dropped from or added to either list is noticed,
        // even if its column and type are valid.
        QCOMPARE(typeChangeBatch().size(), 56);
        const QList<TypeChange> single = singleTypeChanges();
        QCOMPARE(single.size(), 37);
        for (const TypeChange& c : single)
            QVERIFY2(c.table != u"stokhareket" || !c.column.contains(u"FIYAT"), qPrintable(c.column));
        QCOMPARE(terminalSettingDefaults().statements.size(), 19);
        QCOMPARE(stockBarcodeDefaults().statements.size(), 8);
        // Here 0 counts as not set, as NULL does, and both become 1. The terminal default below
        // tests for NULL alone, so a 0 stored there stays 0. Swapping the two forms would either
        // overwrite a stored choice or leave zeros behind.
        QCOMPARE(stockBarcodeDefaults().statements.first(),
                 QStringLiteral("UPDATE stoktanim SET BARKOD1KODBASLANGIC = 1 WHERE COALESCE(BARKOD1KODBASLANGIC, 0) = 0"));
        QCOMPARE(terminalSettingDefaults().statements[10],
                 QStringLiteral("UPDATE terminal SET EVRAKKAPATUYARI = 1 WHERE EVRAKKAPATUYARI IS NULL"));
        // Every change names a column that the definition knows.
        for (const QList<TypeChange>& list : {single, typeChangeBatch(), copyTableWidenings()})
            for (const TypeChange& c : list)
                QVERIFY2(def.anyTable(c.table) && def.anyTable(c.table)->column(c.column), qPrintable(c.table + u'.' + c.column));
    }

    // A new database holds the types that the closing changes end with, so they change nothing
    // there; the copy tables hold their copied columns in the same types.
    void endTypesAndCopies()
    {
        const db::Dialect& pg = db::Dialect::forEngine(db::Engine::Postgres);
        for (const QList<TypeChange>& list : {singleTypeChanges(), typeChangeBatch(), copyTableWidenings()})
            for (const TypeChange& c : list)
                QVERIFY2(pg.columnType(def.anyTable(c.table)->column(c.column)->type) == pg.columnType(c.type),
                         qPrintable(c.table + u'.' + c.column));
        for (const TableDef& copy : def.createdTables) {
            if (!copy.name.startsWith(u"iptal_"))
                continue;
            // mid(6) cuts off the six characters of "iptal_", so iptal_fatura is checked against
            // the base table fatura.
            const TableDef* live = def.baseTable(copy.name.mid(6));
            QVERIFY(live);
            for (const ColumnDef& c : copy.columns) {
                const ColumnDef* original = live->column(c.name);
                // A copied column that the base table lacks is looked for among the steps for the
                // live table. Testing !original lets the base column win and then the first
                // matching step. A column found in neither place fails below, since a copy could
                // not be filled from a live row.
                for (const AddColumnStep& step : def.steps)
                    if (!original && step.table == live->name && step.column.name == c.name)
                        original = &step.column;
                QVERIFY2(original, qPrintable(copy.name + u'.' + c.name));
                QVERIFY2(pg.columnType(original->type) == pg.columnType(c.type), qPrintable(copy.name + u'.' + c.name));
            }
        }
    }

    // A column defined by a base or created table and by a step has one type on both engines, and
    // a base column the update's default, so a new database and an updated old one end alike.
    void baseAndUpdateAgree()
    {
        const db::Dialect& pg = db::Dialect::forEngine(db::Engine::Postgres);
        // A failed check inside the lambda returns from the lambda only, so the loop below goes on
        // and one run can report several steps that disagree.
        auto check = [&](const AddColumnStep& s, const TableDef* t, bool withDefault) {
            // No table or no such column means that only the step defines it, and there is nothing
            // to compare.
            const ColumnDef* held = t ? t->column(s.column.name) : nullptr;
            if (!held)
                return;
            const QString where = QStringLiteral("step %1 %2.%3").arg(s.number).arg(s.table, s.column.name);
            QVERIFY2(pg.columnType(held->type) == pg.columnType(s.column.type), qPrintable(where));
            // Only a default given by the step is required of the table. A base column may have a
            // default where the step has none, and that is not reported.
            if (withDefault && s.column.hasDefault)
                QVERIFY2(held->hasDefault && held->defaultValue == s.column.defaultValue, qPrintable(where));
        };
        // A table name found in both lists is checked against both definitions. Defaults are
        // compared for the base table only, hence the false for created tables.
        for (const AddColumnStep& s : def.steps) {
            check(s, def.baseTable(s.table), true);
            for (const TableDef& created : def.createdTables)
                if (created.name == s.table)
                    check(s, &created, false);
        }
    }

    // These types are compared as the definition writes them, apart from case, and not through an
    // engine's mapping. So numeric(18,4) and numeric(18,2), or nvarchar(30) and nvarchar(10), stay
    // distinct whatever an engine makes of them.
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
        // Finds a step by its number rather than its position, so a misplaced step does not make
        // these checks read a neighbour. An unknown number gives an empty ColumnDef, whose default
        // matches none of the texts below.
        auto stepColumn = [&](int number) {
            for (const AddColumnStep& s : def.steps)
                if (s.number == number)
                    return s.column;
            return ColumnDef();
        };
        QCOMPARE(stepColumn(453).defaultValue, QStringLiteral("5618"));
        QCOMPARE(stepColumn(454).defaultValue, QStringLiteral("5616"));
        // Defaults are kept as text without their quotes, so the leading zeros survive; a
        // conversion to a number would leave 0. ddlPerEngine shows such a text being quoted again
        // in the DDL.
        QCOMPARE(stepColumn(455).defaultValue, QStringLiteral("00000"));
        QCOMPARE(stepColumn(271).defaultValue, QStringLiteral("-1"));
        QCOMPARE(stepColumn(449).defaultValue, QStringLiteral("1900-01-01 00:00:00"));
        // Compared with the library's constant instead of a literal, so the step's default and the
        // code that uses the constant cannot drift apart.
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
        // A new definition for each row, because most rows call their table t and must not meet
        // one left by an earlier text.
        SchemaDefinition d;
        QString error;
        QVERIFY(!parseTableFile(text, &d, false, &error));
        // Looking inside the message as well lets a row state only part of it, as the "key" row
        // does without a line number.
        QVERIFY2(error.startsWith(fault) || error.contains(fault), qPrintable(error));
    }

    void stepFaults()
    {
        QList<AddColumnStep> steps;
        QString error;
        // The steps must rise, and the message names both numbers. The first line is accepted
        // although it starts at 2, so the parser does not require a start at 1; stepNumbering
        // checks that for the real steps.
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
        // INDEX is a keyword that SQLite does not accept as a bare column name, while Postgres
        // does. Quoting it on Postgres would also fix its upper case, and unquoted queries, which
        // Postgres folds to lower case, would no longer find the column. Only the start of the
        // statement is compared, as the table has 311 columns.
        QVERIFY(createTableSql(sqlite, *layout).startsWith("CREATE TABLE faturatanim (\"INDEX\" double precision, A1 smallint"));
        QVERIFY(createTableSql(pg, *layout).startsWith("CREATE TABLE faturatanim (INDEX double precision, A1 smallint"));
        const ColumnDef* port = def.baseTable("terminal")->column("STOKOZELKODSECIM");
        QCOMPARE(columnDefinition(pg, *port), QStringLiteral("STOKOZELKODSECIM varchar(5) DEFAULT '00000'"));
        const ColumnDef* active = def.baseTable("chtanim")->column("AKTIF");
        QCOMPARE(columnDefinition(sqlite, *active), QStringLiteral("AKTIF smallint DEFAULT 1"));
        // Only rows holding NULL are filled, so a card that was set to 0 keeps its 0.
        QCOMPARE(fillNullsSql(sqlite, "chtanim", *active), QStringLiteral("UPDATE chtanim SET AKTIF = 1 WHERE AKTIF IS NULL"));

        // A key that is no identity column gets its own PRIMARY KEY clause.
        SchemaDefinition d;
        QString error;
        // Passing true puts the table among the created tables, where it is read below. The
        // doubled quote in the default must come out doubled again, or the literal would end after
        // its first letter and break the statement.
        QVERIFY2(parseTableFile("table kopya 2 key ID\n    ID bigint, ACIKLAMA nvarchar(255) default 'O''Neil'\n", &d, true, &error),
                 qPrintable(error));
        QCOMPARE(createTableSql(pg, d.createdTables.first()),
                 QStringLiteral("CREATE TABLE kopya (ID bigint NOT NULL, ACIKLAMA varchar(255) DEFAULT 'O''Neil', PRIMARY KEY (ID))"));
    }

    void mobileSyncAddress()
    {
        QCOMPARE(mobileSyncUrl("localhost"), QStringLiteral("http://localhost:5663/veltmobilsync/service.asmx"));
        QCOMPARE(mobileSyncUrl("10.0.0.5"), QStringLiteral("http://10.0.0.5:5663/veltmobilsync/service.asmx"));
        // Each entry fails for its own reason: nothing at all, a blank, a quote and semicolon, a
        // slash, a leading hyphen. The answer is an empty text and not a repaired address, so a
        // caller has to test for empty before using it.
        for (const char* bad : {"", "a b", "x';DROP", "host/path", "-x"})
            QVERIFY2(mobileSyncUrl(bad).isEmpty(), bad);
    }
};

QTEST_GUILESS_MAIN(TestSchemaDefinition)
#include "tst_schema_definition.moc"

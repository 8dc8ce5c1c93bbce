// The closing steps' type changes and repair statements, written once in the SQL that both
// engines run (COALESCE for the NULL-or-0 tests).
#include "closing_steps.h"

#include <QSet>

namespace dbupdate {

namespace {

// Supplies the fixed lists of column type changes and the UPDATE statements that fill unset
// columns; nothing here touches a database. The type lists are put together by changes(), and
// singleTypeChanges() leaves out each entry whose table and column also stand in
// typeChangeBatch(). The repairs are RepairBatch values, built by fill() or, for the return
// warehouses, written out by hand. In each of them the statements, the probe and the column list
// must name the same columns.
QList<TypeChange> changes(const QString& table, const QStringList& columns, const QString& type)
{
    QList<TypeChange> out;
    for (const QString& column : columns)
        out.append(TypeChange{table, column, type});
    return out;
}

// The full list before filtering. singleTypeChanges() removes the entries that the batch repeats,
// so an entry added here has no effect while the batch names the same column.
QList<TypeChange> allSingleTypeChanges()
{
    const QString kod50 = QStringLiteral("nvarchar(50)");
    QList<TypeChange> out;
    out << changes("terminal", {"PENETRASYONSTOKOZELKOD1", "PENETRASYONSTOKOZELKOD2", "PENETRASYONSTOKOZELKOD3",
                                "ZIYARETSECENEK", "STOKOZELKOD1", "STOKOZELKOD2", "STOKOZELKOD3"}, kod50)
        << changes("terminal", {"SONAKTARIMTARIH", "SONGERIALTARIH"}, "nvarchar(25)")
        << changes("terminal", {"VERITABANI"}, "nvarchar(20)")
        << changes("terminal", {"AKTARIMYOLU", "SYNCYOLU", "SYNCYOLU2", "PALMONEYOLU"}, "nvarchar(75)")
        << changes("terminal", {"AYNITERAZIBARKODDAUYAR"}, "int")
        << changes("chtanim", {"CHKOD"}, "nvarchar(150)")
        << changes("chtanim", {"CHUNVAN", "CHADRESIS"}, "nvarchar(255)")
        << changes("chtanim", {"CHTEL1", "CHTEL2", "CHTEL3", "CHTEL4"}, "nvarchar(150)")
        << changes("chtanim", {"CHADRESFATURA"}, "nvarchar(255)")
        << changes("fatura", {"KKULLANICI", "DKULLANICI"}, "nvarchar(40)")
        << changes("carihareket", {"KKULLANICI", "DKULLANICI"}, "nvarchar(40)")
        << changes("fatura", {"ACIKLAMA"}, "nvarchar(255)")
        << changes("carihareket", {"ACIKLAMA"}, "nvarchar(255)")
        << changes("siparis", {"KKULLANICI", "DKULLANICI"}, "nvarchar(40)")
        << changes("cektanim", {"HESAPNO"}, "nvarchar(100)");
    for (const char* table : {"carihareket", "fatura", "stokhareket", "siparis", "gelirgiderkalem"})
        out << changes(table, {"HAROZELKOD"}, "nvarchar(100)");
    // All four columns are also in the batch with numeric(18,4), so none of these entries passes
    // the filter in singleTypeChanges().
    out << changes("stokhareket", {"FIYAT", "FIYAT2", "FATURAFIYAT", "FATURAFIYAT2"}, "numeric(18,6)");
    return out;
}

QList<TypeChange> batchTypeChanges()
{
    const QString rate = QStringLiteral("numeric(18,2)");
    const QString price = QStringLiteral("numeric(18,4)");
    const QString text255 = QStringLiteral("nvarchar(255)");
    const QString number100 = QStringLiteral("nvarchar(100)");
    // Shared by the three line tables, where it is added to the two ISKONTO columns and makes five
    // rate columns for each.
    const QStringList lineRates{"KALEMISKONTO1ORAN", "KALEMISKONTO2ORAN", "KALEMISKONTO3ORAN"};
    // The same six columns exist in fatura and siparis and get the same width in both.
    const QStringList snapshot{"CH_CHUNVAN", "CH_ADRES", "CH_VERGIDAIRESI", "CH_VERGINO", "CH_ILI", "CH_ILCESI"};
    QList<TypeChange> out;
    out << changes("fatura", {"ISKONTO1ORAN", "ISKONTO2ORAN"}, rate)
        << changes("stokhareket", QStringList{"ISKONTO1ORAN", "ISKONTO2ORAN"} + lineRates, rate)
        << changes("stokhareket", {"ACIKLAMA1", "ACIKLAMA2"}, text255)
        << changes("gelirgiderkalem", QStringList{"ISKONTO1ORAN", "ISKONTO2ORAN"} + lineRates, rate)
        << changes("stokhareket", {"FATURAFIYAT", "FATURAFIYAT2"}, price)
        << changes("gelirgiderkalem", {"FATURAFIYAT"}, price)
        << changes("sipariskalem", {"FATURAFIYAT", "FATURAFIYAT2"}, price)
        << changes("stokhareket", {"FIYAT", "FIYAT2"}, price)
        << changes("gelirgiderkalem", {"FIYAT"}, price)
        << changes("stokhareket", {"TUTAR", "TOTAL"}, price)
        << changes("gelirgiderkalem", {"TUTAR", "TOTAL"}, price)
        << changes("fatura", {"FATURANO", "IRSALIYENO"}, number100)
        << changes("fatura", snapshot, text255)
        << changes("carihareket", {"EVRAKNO"}, number100)
        << changes("gelirgiderkalem", {"EVRAKNO"}, number100)
        << changes("stokhareket", {"EVRAKNO"}, number100)
        << changes("gelirgiderkalem", {"MIKTAR"}, "numeric(18,3)")
        << changes("siparis", snapshot, text255)
        << changes("siparis", {"ISKONTO1ORAN", "ISKONTO2ORAN"}, rate)
        << changes("sipariskalem", QStringList{"ISKONTO1ORAN", "ISKONTO2ORAN"} + lineRates, rate)
        << changes("sipariskalem", {"FIYAT", "FIYAT2", "TUTAR", "TOTAL"}, price)
        << changes("sipariskalem", {"EVRAKNO"}, number100);
    return out;
}

// Gives for example "stokhareket.FIYAT". The comparison is case-sensitive, so both lists must
// spell a table and column alike; the type plays no part.
QString key(const TypeChange& change)
{
    return change.table + u'.' + change.column;
}

// "UPDATE <table> SET <column>=<value> WHERE <test>" for each pair, <test> naming the column.
RepairBatch fill(const QString& table, const QList<std::pair<QString, int>>& values, const QString& test)
{
    RepairBatch batch{table, {}, {}, {}};
    QStringList tests;
    for (const auto& [column, value] : values) {
        // The column is put into the test before the test goes into the statement, so no marker of
        // its own is left to be replaced. Each column has its own statement because a row may lack
        // one setting and hold another.
        batch.statements << QStringLiteral("UPDATE %1 SET %2 = %3 WHERE %4").arg(table, column).arg(value).arg(test.arg(column));
        tests << test.arg(column);
        batch.columns << column;
    }
    // Joined with OR because a single unset column is enough to give the block work.
    batch.probe = tests.join(QStringLiteral(" OR "));
    return batch;
}

// Leaves a stored 0 alone, so it suits columns where 0 is a real setting.
const QString kIsNull = QStringLiteral("%1 IS NULL");
// Treats 0 as unset. It must be paired with values other than 0, or a filled row would still meet
// the probe on the next run.
const QString kIsNullOrZero = QStringLiteral("COALESCE(%1, 0) = 0");

} // namespace

QList<TypeChange> singleTypeChanges()
{
    QSet<QString> later;
    for (const TypeChange& c : typeChangeBatch())
        later.insert(key(c));
    QList<TypeChange> out;
    // The order of the remaining entries is kept.
    for (const TypeChange& c : allSingleTypeChanges())
        if (!later.contains(key(c)))
            out.append(c);
    return out;
}

const QList<TypeChange>& typeChangeBatch()
{
    // Built at the first call and kept for later ones, so callers may hold the returned reference.
    static const QList<TypeChange> batch = batchTypeChanges();
    return batch;
}

// ACIKLAMA, KKULLANICI and DKULLANICI have the widths that allSingleTypeChanges() gives them in
// carihareket and fatura. Widen both sides together, or a text that fits the original may not fit
// its copy.
QList<TypeChange> copyTableWidenings()
{
    return changes("iptal_carihareket", {"ACIKLAMA", "KALEMOZELKOD"}, "nvarchar(255)")
        + changes("iptal_carihareket", {"KKULLANICI", "DKULLANICI"}, "nvarchar(40)")
        + changes("iptal_fatura", {"KKULLANICI", "DKULLANICI"}, "nvarchar(40)");
}

RepairBatch stockBarcodeDefaults()
{
    QList<std::pair<QString, int>> values;
    // Two prefixes with four columns each give eight statements, for example BARKOD1KODBOY = 7
    // where it is NULL or 0. None of the values is 0, so a filled row no longer meets the probe.
    for (const char* barcode : {"BARKOD1", "BARKOD2"}) {
        const QString b = QString::fromLatin1(barcode);
        values << std::pair{b + "KODBASLANGIC", 1} << std::pair{b + "KODBOY", 7}
               << std::pair{b + "MIKTARBASLANGIC", 8} << std::pair{b + "MIKTARBOY", 5};
    }
    return fill(QStringLiteral("stoktanim"), values, kIsNullOrZero);
}

// The order matters, because the second statement copies what the first has just filled. With
// DEPOID 3 and both other columns 0, the first sets IADEDEPOID to 3 and the second then sets
// ALISIADEDEPOID to 3; the other way round, ALISIADEDEPOID would take the old 0. DEPOID is only
// read, but it is listed because the first statement cannot run without that column.
RepairBatch terminalReturnWarehouses()
{
    return RepairBatch{QStringLiteral("terminal"),
                       {QStringLiteral("UPDATE terminal SET IADEDEPOID = DEPOID WHERE COALESCE(IADEDEPOID, 0) = 0"),
                        QStringLiteral("UPDATE terminal SET ALISIADEDEPOID = IADEDEPOID WHERE COALESCE(ALISIADEDEPOID, 0) = 0")},
                       QStringLiteral("COALESCE(IADEDEPOID, 0) = 0 OR COALESCE(ALISIADEDEPOID, 0) = 0"),
                       {QStringLiteral("IADEDEPOID"), QStringLiteral("ALISIADEDEPOID"), QStringLiteral("DEPOID")}};
}

// Tests for NULL alone. Four of these settings take 1, and a test that included 0 would overwrite
// a 0 stored there on purpose; for the settings that take 0 it would match again on every run.
RepairBatch terminalSettingDefaults()
{
    return fill(QStringLiteral("terminal"),
                {{"TEVKIFATUYGULANABILIR", 0}, {"KDVCALISMASEKLI", 0}, {"KREDILIMITASIMI", 0},
                 {"ALTCARIBAKIYELERI", 0}, {"CHSECIMSIRA", 0}, {"CHSECIMKLAVYE", 0}, {"STOKSECIMSIRA", 0},
                 {"STOKSECIMKLAVYE", 0}, {"EVRAKTARIHLERI", 0}, {"SIFIRFIYATLIKAYIT", 0},
                 {"EVRAKKAPATUYARI", 1}, {"KALEMSILUYARI", 0}, {"YAZDIRMASOR", 1}, {"EVRAKNOUYARI", 0},
                 {"AKTARIMYONTEM", 0}, {"ROOTCALISMASEKLI", 0}, {"ARACYUKLEMEMERKEZDEPOID", 1},
                 {"ARACIADEMERKEZDEPOID", 1}, {"STOKSECIMSIFIRLARIGOSTER", 0}},
                kIsNull);
}

RepairBatch layoutDefaults()
{
    return fill(QStringLiteral("faturatanim"), {{"SAYFAENI", 0}, {"TEXTFONT", 0}, {"A58", 0}, {"X58", 0}, {"Y58", 0}},
                kIsNull);
}

// Gives one statement, UPDATE chtanim SET KDVDAHIL = 0 WHERE KDVDAHIL IS NULL, with the probe
// KDVDAHIL IS NULL.
RepairBatch accountVatIncludedDefault()
{
    return fill(QStringLiteral("chtanim"), {{"KDVDAHIL", 0}}, kIsNull);
}

// Written out one by one because the codes go on with letters after F9.
QStringList invoiceMovementKinds()
{
    return {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "FA", "FB"};
}

} // namespace dbupdate

// Gathers the print values of one 200-line invoice 200 times (text path, every element shown)
// and, as the baseline, runs the same totals and lines queries (the columns the values use) on
// db::Connection and walks their rows as often, in ten blocks of each taken in turn. Prints the
// median block scaled to the 200 rounds and the ratio on SQLite and, when VELT_BENCH_PG (or
// VELT_TEST_PG) names a server, on PostgreSQL.
#include "printing/fatura_yazdirma_degerleri.h"

#include "client_context.h"
#include "layout_table.h"
#include "login_values.h"

#include "db/connection.h"
#include "db/dialect.h"
#include "dbupdate/firm_test_database.h"
#include "testsupport/bench_engines.h"
#include "testsupport/test_database.h"

#include <QApplication>

#include <cstdio>

namespace {

// kTur should stay a multiple of kBlok: each block runs kTur / kBlok = 20 rounds, and a remainder
// would be dropped by the integer division while the output still claimed kTur rounds.
constexpr int kKalemler = 200, kTur = 200, kBlok = 10;

// Answers the ID of the new invoice, or -1 when the transaction cannot begin or commit. The
// account, the invoice, its lines and the print settings become visible to other connections
// together, at the commit.
qint64 kur(db::Connection& c)
{
    if (!c.begin())
        return -1;
    const qint64 cari = c.insert(QStringLiteral("chtanim"), {QStringLiteral("CHKOD"), QStringLiteral("CHUNVAN")},
                                 {QStringLiteral("C1"), QStringLiteral("CARI")});
    const qint64 id = c.insert(QStringLiteral("fatura"), {QStringLiteral("ISLEMTIPI"), QStringLiteral("CHID"), QStringLiteral("FATURATOPLAM")},
                               {2, cari, 1000});
    for (int i = 0; i < kKalemler; ++i) {
        // Every line gets a stock card of its own, because the lines query joins on STOKID and
        // would drop a line without a card.
        const qint64 stok = c.insert(QStringLiteral("stoktanim"), {QStringLiteral("STOKKOD"), QStringLiteral("STOKISIM")},
                                     {QStringLiteral("S%1").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("STOK %1").arg(i)});
        // The numbers agree with each other: 3 pieces at 12.5 make 37.5. The VAT rate alternates
        // between 10 on even lines and 20 on odd ones, so the totals have two rates to deal with.
        c.insert(QStringLiteral("stokhareket"),
                 {QStringLiteral("FATURAID"), QStringLiteral("STOKID"), QStringLiteral("SIRA"), QStringLiteral("BIRIM"),
                  QStringLiteral("BIRIM2"), QStringLiteral("MIKTAR"), QStringLiteral("MIKTAR2"), QStringLiteral("FATURAFIYAT"),
                  QStringLiteral("FATURAFIYAT2"), QStringLiteral("FIYATxMIKTAR"), QStringLiteral("KDVORAN"),
                  QStringLiteral("ISKONTO1ORAN"), QStringLiteral("KALEMISKONTO1ORAN")},
                 {id, stok, i, QStringLiteral("ADET"), QStringLiteral("ADET"), 3, 3, 12.5, 12.5, 37.5, i % 2 ? 20 : 10, 5, 2},
                 QString());
    }
    // Gathers just those of A1 to A82 that the table really has, since a single unknown column
    // would make the whole UPDATE fail.
    QStringList atamalar;
    for (int n = 1; n <= 82; ++n)
        if (c.columnExists(QStringLiteral("faturatanim"), QStringLiteral("A%1").arg(n)))
            atamalar << QStringLiteral("A%1=1").arg(n);
    // INDEX is an SQL keyword, so the column name is quoted through the dialect. The UPDATE after
    // it has no WHERE and switches the elements on in every row, including any that were there
    // before.
    c.exec(QStringLiteral("INSERT INTO faturatanim (%1, ACIKLAMA) VALUES (1, 'D')").arg(c.dialect().identifier(QStringLiteral("INDEX"))));
    c.exec(QStringLiteral("UPDATE faturatanim SET ") + atamalar.join(u','));
    return c.commit() ? id : -1;
}

// The totals and lines queries of the text path with the columns the print values use (the
// lines with the product attributes and the income/expense lines), their rows walked and a few
// fields summed.
double taban(db::Connection& c, qint64 id)
{
    double toplam = 0;
    db::Dataset d;
    // UNION ALL matters here: the 200 lines differ only in their VAT rate, so a plain UNION would
    // merge them into two rows. Each half has its own parameter, which is why the ID is passed
    // twice.
    c.query(QStringLiteral("SELECT s.FATURAFIYAT*s.MIKTAR as FIYATxMIKTAR,s.KDVORAN,s.ISKONTO1ORAN,s.ISKONTO2ORAN,"
                           "s.KALEMISKONTO1ORAN,s.KALEMISKONTO2ORAN,s.KALEMISKONTO3ORAN from stokhareket s where (s.FATURAID=?) "
                           "UNION ALL SELECT g.FATURAFIYAT*g.MIKTAR,g.KDVORAN,g.ISKONTO1ORAN,g.ISKONTO2ORAN,"
                           "g.KALEMISKONTO1ORAN,g.KALEMISKONTO2ORAN,g.KALEMISKONTO3ORAN from gelirgiderkalem g where (g.FATURAID=?)"),
            d, {id, id});
    // Each line adds 37.5 less 5 percent, 35.625, so the 200 lines give 7125. kur writes nothing
    // to gelirgiderkalem, so the second half adds no rows.
    for (d.first(); !d.eof(); d.next())
        toplam += d.number(QStringLiteral("FIYATxMIKTAR")) * (1 - d.number(QStringLiteral("ISKONTO1ORAN")) / 100);
    // The NULL columns keep both halves equally wide and in the same order, so a column added to
    // one needs a partner in the other. ORDER BY applies to the combined rows and takes its name
    // from the first half.
    c.query(QStringLiteral(
                "SELECT s.SIRA,st.STOKKOD as STOKKOD,st.STOKISIM as STOKISIM,s.BIRIM2 as BIRIM2,s.KDVORAN as KDVORAN,"
                "CAST(s.FATURAFIYAT2 AS double precision) as FIYAT2,st.ACIKLAMA as STOKACIKLAMA,s.BIRIM as TEMELBIRIM,"
                "s.MIKTAR as TEMELMIKTAR,CAST(s.FATURAFIYAT AS double precision) as TEMELFIYAT,s.KALEMISKONTO1ORAN,"
                "s.KALEMISKONTO2ORAN,s.KALEMISKONTO3ORAN,s.BIRIM2AMBALAJ,s.MIKTAR2 as MIKTAR2,s.MIKTAR2AMBALAJ as MIKTAR2AMBALAJ,"
                "s.TUTAR as KAYITLITUTAR,s.TOTAL as KAYITLITOPLAM,s.ISKONTO1ORAN,s.ISKONTO2ORAN,st.BIRIMGRAMAJ,st.BIRIMGRAMAJBIRIM,st.BIRIMBRUTGRAMAJ,st.BIRIMBRUTGRAMAJBIRIM,st.BIRIMUZUNLUK,"
                "st.BIRIMUZUNLUKBIRIM,st.BIRIMALAN,st.BIRIMALANBIRIM,st.BIRIMHACIM,st.BIRIMHACIMBIRIM,st.BIRIMSIVIHACIM,"
                "st.BIRIMSIVIHACIMBIRIM,st.BIRIMEKNITELIK,st.BIRIMEKNITELIKBOLEN,st.BIRIMEKNITELIKBIRIM "
                "from stokhareket s,stoktanim st where (s.FATURAID=?) and (s.STOKID=st.ID) "
                "UNION ALL SELECT g.SIRA,g.KALEMKOD as STOKKOD,g.KALEMISIM as STOKISIM,g.BIRIM as BIRIM2,g.KDVORAN as KDVORAN,"
                "CAST(g.FATURAFIYAT AS double precision) as FIYAT2,'' as STOKACIKLAMA,NULL as TEMELBIRIM,NULL as TEMELMIKTAR,"
                "NULL as TEMELFIYAT,g.KALEMISKONTO1ORAN,g.KALEMISKONTO2ORAN,g.KALEMISKONTO3ORAN,NULL as BIRIM2AMBALAJ,"
                "g.MIKTAR as MIKTAR2,NULL as MIKTAR2AMBALAJ,g.TUTAR as KAYITLITUTAR,g.TOTAL as KAYITLITOPLAM,g.ISKONTO1ORAN,"
                "g.ISKONTO2ORAN,NULL as BIRIMGRAMAJ,NULL as BIRIMGRAMAJBIRIM,"
                "NULL as BIRIMBRUTGRAMAJ,NULL as BIRIMBRUTGRAMAJBIRIM,NULL as BIRIMUZUNLUK,NULL as BIRIMUZUNLUKBIRIM,"
                "NULL as BIRIMALAN,NULL as BIRIMALANBIRIM,NULL as BIRIMHACIM,NULL as BIRIMHACIMBIRIM,NULL as BIRIMSIVIHACIM,"
                "NULL as BIRIMSIVIHACIMBIRIM,NULL as BIRIMEKNITELIK,NULL as BIRIMEKNITELIKBOLEN,NULL as BIRIMEKNITELIKBIRIM "
                "from gelirgiderkalem g where (g.FATURAID=?) ORDER BY SIRA"),
            d, {id, id});
    // Each line adds its quantity of 3 and the 5 characters of a code such as S0000, so 1600 in
    // all; one call thus returns 8725, and the printed check is a multiple of that.
    for (d.first(); !d.eof(); d.next())
        toplam += d.number(QStringLiteral("MIKTAR2")) + d.text(QStringLiteral("STOKKOD")).size();
    return toplam;
}

// Sets up the invoice first and connects the client context afterwards, so the context finds
// committed data. An engine without a database is passed over without output from here.
void run(db::Engine engine, const char* ad)
{
    auto tdb = dbupdate::benchFirmDatabase(engine, ad);
    if (!tdb)
        return;
    const qint64 id = kur(tdb->connection());
    core::ClientContext context(std::make_unique<core::TableLoginValues>());
    // A negative ID ends the test at once, so no connection is tried after a failed set-up.
    if (id < 0 || !context.data.baglan(tdb->connectionText())) {
        std::printf("%s: set-up failed: %s\n", ad, qPrintable(tdb->connection().lastError()));
        return;
    }
    // Opened only after kur has stored the element flags, so that the settings it reads include
    // them.
    context.data.faturatanimsql.open();
    printing::FaturaYazdirmaDegerleri v(context.data, context.data2, printing::FaturaYolu::Metin);
    double kontrol = 0;
    // Blocks of the values and of the raw statements in turn, so that a shared machine whose
    // speed drifts slows both alike; the median block, scaled to all rounds.
    const auto [degerler, ham] = testsupport::pairedMs(
        kBlok,
        [&] {
            // The layout table is built anew in every round, so its cost is part of the values'
            // figure.
            for (int i = 0; i < kTur / kBlok; ++i)
                v.topla(id, core::LayoutTable(context.data));
        },
        [&] {
            // Runs on the context's own connection, not the one that filled the database. Adding
            // up the results gives the check printed at the end.
            for (int i = 0; i < kTur / kBlok; ++i)
                kontrol += taban(context.data.FirmaConnection, id);
        });
    // Scales the median block to all rounds: a median of 12.5 ms for 20 rounds is reported as 125
    // ms for 200. The ratio is unaffected, as both sides are scaled alike.
    const double d = degerler.median * kBlok, h = ham.median * kBlok;
    std::printf("%-10s values %8.1f ms (%.2fx, goal within 2x)   raw %8.1f ms   [%d lines x %d in %d blocks taken in turn, "
                "blocks %.1f-%.1f / %.1f-%.1f ms, %d rows, check %.0f]\n",
                ad, d, d / h, h, kKalemler, kTur, kBlok, degerler.min, degerler.max, ham.min, ham.max, int(v.satirlar.size()),
                kontrol);
}

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin while QApplication is constructed, so the variable has to be
    // set before that line.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testsupport::runOnBothEngines(run);
    return 0;
}

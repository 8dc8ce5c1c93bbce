// The designer's side of the layout table on the run's engine and on local layout files: the
// catalogue, the seeding of an empty table, a full round trip, the attribute texts, tables
// lacking columns, the default mark, the markers, the group defaults and a missing record.
#include "invoices/duzen_dosyasi.h"
#include "invoices/layout_design.h"

#include "data.h"
#include "layout_table.h"
#include "query.h"

#include "db/connection.h"
#include "db/dialect.h"
#include "dbupdate/firm_test_database.h"

#include <QTemporaryDir>
#include <QTest>

using invoices::DuzenDegerleri;
using invoices::LayoutDesign;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// A full set of values, each different, so a value written to the wrong column shows.
DuzenDegerleri doluDegerler()
{
    DuzenDegerleri d;
    for (int n = 1; n <= invoices::kOgeSayisi; ++n) {
        const invoices::DuzenOgesi& o = invoices::duzenOgesi(n);
        if (o.duzenlenir('A'))
            d.oge[n].a = n % 3 != 0;
        if (o.duzenlenir('S'))
            d.oge[n].s = s("Metin ç%1").arg(n);
        if (o.duzenlenir('X'))
            d.oge[n].x = 10 * n + 1;
        if (o.duzenlenir('Y'))
            d.oge[n].y = 7 * n + 2;
    }
    d.genislik = {30, 40, 25, 35, 45};
    d.fiyataYansit = {true, false, true, false, true};
    for (int i = 0; i < invoices::kNitelikSayisi; ++i)
        for (int j = 0; j < 12; ++j)
            d.nitelik[i][j] = j % 3 == 0 ? (i + j) % 2 : i * 12 + j;
    d.punto = 4;
    d.sayfaBoyu = 148.5;
    d.satirBoyu = 18;
    d.sayfaEni = 136;
    d.kalemSayisi = 22;
    d.textFont = 1;
    d.dosMod = true;
    d.turkceKarakter = true;
    d.irsaliyeGoster = true;
    d.irsaliyeTarihleri = true;
    d.irsaliyeBaslik = s("İrsaliyeler:");
    d.irsaliyeX = 12;
    d.irsaliyeY = 300;
    d.irsaliyeW = 200;
    d.irsaliyeH = 60;
    d.aciklama = s("Matbu Fatura Şubat");
    return d;
}

QString idx(db::Connection& c) { return c.dialect().identifier(QStringLiteral("INDEX")); }

// A SQLite layout file with the given columns (INDEX first) and `kayit` records.
QString dosyaYap(const QString& klasor, const QString& ad, const QString& kolonlar, int kayit)
{
    const QString metin = QStringLiteral("Provider=QSQLITE;Data Source=sqlite:%1;Initial Catalog=%2").arg(klasor, ad);
    if (!db::Connection::createDatabase(metin))
        return {};
    db::Connection c;
    if (!c.open(metin))
        return {};
    if (!kolonlar.isEmpty()) {
        c.exec(QStringLiteral("CREATE TABLE faturatanim (%1)").arg(kolonlar));
        for (int n = 1; n <= kayit; ++n)
            c.exec(QStringLiteral("INSERT INTO faturatanim (\"INDEX\", ACIKLAMA) VALUES (?, ?)"),
                   {n, s("Dosya Düzeni %1").arg(n)});
    }
    return klasor + u'/' + ad + QStringLiteral(".sqlite");
}

} // namespace

class TestLayoutDesign : public QObject {
    Q_OBJECT
private slots:
    void catalogue()
    {
        // Columns the designer edits exist; the markers edit only their Y (and 43 its flag).
        int satirlar = 0;
        for (int n = 1; n <= invoices::kOgeSayisi; ++n) {
            const invoices::DuzenOgesi& o = invoices::duzenOgesi(n);
            QCOMPARE(o.no, n);
            for (char h : {'A', 'S', 'X', 'Y'})
                QVERIFY2(!o.duzenlenir(h) || o.kolonVar(h), qPrintable(QString::number(n)));
            satirlar += o.duzenlenir('Y') ? 1 : 0;
        }
        QCOMPARE(satirlar, 81); // every element but 35 has a designer row
        QCOMPARE(QString::fromLatin1(invoices::duzenOgesi(12).duzenlenen), QStringLiteral("Y"));
        QCOMPARE(QString::fromLatin1(invoices::duzenOgesi(43).duzenlenen), QStringLiteral("AY"));
        QVERIFY(!invoices::duzenOgesi(43).kolonVar('X'));
        QVERIFY(invoices::duzenOgesi(13).kolonVar('S') && !invoices::duzenOgesi(13).duzenlenir('S'));
        QVERIFY(!invoices::duzenOgesi(55).kolonVar('S'));
        QVERIFY(invoices::duzenOgesi(73).duzenlenir('W') && !invoices::duzenOgesi(3).duzenlenir('W'));
        QCOMPARE(invoices::duzenOgesi(82).tur, invoices::OgeTuru::KalemKolonu);
        QCOMPARE(invoices::duzenOgesi(44).tur, invoices::OgeTuru::AltToplamKolonu);
    }

    void seedsAndRoundTrips()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        core::Tdata data;
        QVERIFY(data.baglan(tdb->connectionText()));
        data.faturatanimsql.open();
        LayoutDesign t = LayoutDesign::acikTablo(data);
        QVERIFY(!t.yerel());
        QString hata;
        QVERIFY2(t.bosTabloyuDoldur(&hata), qPrintable(hata));
        db::Connection& c = data.FirmaConnection;
        const db::Dataset kayitlar = c.query(QStringLiteral("SELECT %1, ACIKLAMA, VARSAYILAN, SATISFATURA FROM faturatanim ORDER BY %1").arg(idx(c)));
        QCOMPARE(kayitlar.recordCount(), 5);
        for (int n = 1; n <= 5; ++n) {
            QCOMPARE(kayitlar.valueAt(n - 1, 1).toString(), s("Rapor Düzeni %1").arg(n));
            QCOMPARE(db::Dataset::toBoolean(kayitlar.valueAt(n - 1, 2)), n == 1);
            QVERIFY(kayitlar.valueAt(n - 1, 3).isNull());
        }
        QVERIFY(t.bosTabloyuDoldur(&hata)); // a filled table is left as it is
        QCOMPARE(c.scalar(QStringLiteral("SELECT COUNT(*) FROM faturatanim")).toInt(), 5);

        // Layout 2: save, load, save again: the stored row and the loaded values stay the same.
        const DuzenDegerleri d = doluDegerler();
        QVERIFY2(t.kaydet(2, d, &hata), qPrintable(hata));
        const db::Dataset ilk = c.query(QStringLiteral("SELECT * FROM faturatanim WHERE %1=2").arg(idx(c)));
        core::Tdata ikinci; // a fresh login reads what the first one saved
        QVERIFY(ikinci.baglan(tdb->connectionText()));
        ikinci.faturatanimsql.open();
        DuzenDegerleri okunan;
        QVERIFY2(LayoutDesign::acikTablo(ikinci).yukle(2, okunan, &hata), qPrintable(hata));
        QVERIFY(okunan == d);
        DuzenDegerleri bellekten; // and the same login's snapshot shows the save at once
        QVERIFY(t.yukle(2, bellekten, &hata));
        QVERIFY(bellekten == d);
        QVERIFY(LayoutDesign::acikTablo(ikinci).kaydet(2, okunan, &hata));
        QCOMPARE(c.query(QStringLiteral("SELECT * FROM faturatanim WHERE %1=2").arg(idx(c))).allRows(), ilk.allRows());
        QCOMPARE(ilk.number(QStringLiteral("FONTSIZE")), 4.0);
        QCOMPARE(ilk.text(QStringLiteral("S62")), s("Metin ç62"));
        QCOMPARE(ilk.number(QStringLiteral("W74")), 45.0);
        // Columns the designer never writes keep the database's value.
        for (const char* k : {"A12", "X12", "S13", "A35", "X35", "Y35", "S41"})
            QVERIFY2(ilk.isNull(QLatin1String(k)), k);

        // The printing side reads the same values through the core's reader.
        core::LayoutTable okuyucu(data);
        QVERIFY(okuyucu.kayitBul(2));
        QCOMPARE(okuyucu.metinAlan(QStringLiteral("M1")), core::LayoutTable::nitelikleriYaz(d.nitelik[0]));
        QVERIFY(okuyucu.boolAlan(QStringLiteral("DOSMOD")));
    }

    void attributesStored()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        core::Tdata data;
        QVERIFY(data.baglan(tdb->connectionText()));
        data.faturatanimsql.open();
        LayoutDesign t = LayoutDesign::acikTablo(data);
        QString hata;
        QVERIFY(t.bosTabloyuDoldur(&hata));
        DuzenDegerleri d;
        d.nitelik[0] = {1, 40, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        QVERIFY(t.kaydet(2, d, &hata));
        db::Connection& c = data.FirmaConnection;
        const db::Dataset r = c.query(QStringLiteral("SELECT M1, M2, M7 FROM faturatanim WHERE %1=2").arg(idx(c)));
        QCOMPARE(r.text(QStringLiteral("M1")), QStringLiteral("1,40,8,0,0,0,0,0,0,0,0,0,"));
        QCOMPARE(r.text(QStringLiteral("M2")), QStringLiteral("0,0,0,0,0,0,0,0,0,0,0,0,"));
        QCOMPARE(r.text(QStringLiteral("M7")), QStringLiteral("0,0,0,0,0,0,0,0,0,0,0,0,"));

        // Stored attribute texts as a load reads them.
        const struct {
            QVariant m3;
            QVector<int> okunan;
        } metinler[] = {
            {QVariant(), QVector<int>(12, 0)},
            {QString(), QVector<int>(12, 0)},
            {QStringLiteral("1,x,8"), {1, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
            {QStringLiteral("1,2,3,4,5,6,7,8,9,10,11,12,13,14,"), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
            {QStringLiteral(" 1, 49,4"), {1, 49, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        };
        for (const auto& m : metinler) {
            QVERIFY(c.exec(QStringLiteral("UPDATE faturatanim SET M3=? WHERE %1=5").arg(idx(c)), {m.m3}));
            data.faturatanimsql.open();
            DuzenDegerleri o;
            o.nitelik[2] = QVector<int>(12, 9);
            QVERIFY(t.yukle(5, o, &hata));
            QCOMPARE(o.nitelik[2], m.okunan);
        }

        // Default mark: ticked on 3 leaves only 3 marked; unticked on 3 leaves it marked.
        d.varsayilan = true;
        QVERIFY(t.kaydet(3, d, &hata));
        const QString isaretliler = QStringLiteral("SELECT %1 FROM faturatanim WHERE VARSAYILAN=1 ORDER BY %1").arg(idx(c));
        QCOMPARE(c.query(isaretliler).recordCount(), 1);
        QCOMPARE(c.scalar(isaretliler).toInt(), 3);
        d.varsayilan = false;
        QVERIFY(t.kaydet(3, d, &hata));
        QCOMPARE(c.scalar(isaretliler).toInt(), 3);
        DuzenDegerleri yeniden;
        QVERIFY(t.yukle(3, yeniden, &hata));
        QVERIFY(yeniden.varsayilan);

        // Markers: only Y12 and Y43 are written, A12 and X12 keep what they held.
        QVERIFY(c.exec(QStringLiteral("UPDATE faturatanim SET A12=1, X12=77, A43=1 WHERE %1=4").arg(idx(c))));
        data.faturatanimsql.open();
        d.oge[12].a = false;
        d.oge[12].x = 5;
        d.oge[12].y = 120;
        d.oge[43].y = 90;
        QVERIFY(t.kaydet(4, d, &hata));
        const db::Dataset m = c.query(QStringLiteral("SELECT A12, X12, Y12, Y43 FROM faturatanim WHERE %1=4").arg(idx(c)));
        QCOMPARE(m.integer(QStringLiteral("A12")), 1);
        QCOMPARE(m.number(QStringLiteral("X12")), 77.0);
        QCOMPARE(m.number(QStringLiteral("Y12")), 120.0);
        QCOMPARE(m.number(QStringLiteral("Y43")), 90.0);

        // Group defaults: empty columns read 0; "Rapor Düzeni 4" for the income invoice stores 3.
        std::array<int, invoices::kGrupSayisi> g{};
        g.fill(7);
        QVERIFY(t.gruplariOku(g, &hata));
        QCOMPARE(g, (std::array<int, 6>{0, 0, 0, 0, 0, 0}));
        g = {1, 2, 0, 4, 1, 3};
        QVERIFY(t.gruplariYaz(g, &hata));
        const db::Dataset ilk = c.query(QStringLiteral("SELECT SATISFATURA, SATISIRSALIYE, ALISIADEFATURA, DEPOCIKIS, "
                                                       "DEPOARASIHAREKET, GELIRFATURA FROM faturatanim WHERE %1=1").arg(idx(c)));
        QCOMPARE(ilk.integer(QStringLiteral("GELIRFATURA")), 3);
        QCOMPARE(ilk.integer(QStringLiteral("DEPOCIKIS")), 4);
        QCOMPARE(c.scalar(QStringLiteral("SELECT COUNT(*) FROM faturatanim WHERE GELIRFATURA IS NOT NULL")).toInt(), 1);
        std::array<int, invoices::kGrupSayisi> okunan{};
        QVERIFY(t.gruplariOku(okunan, &hata));
        QCOMPARE(okunan, g);
    }

    // The database refuses the writes (another program's trigger here): the save and the group
    // defaults report it, the default mark stays where it was and this login's snapshot, which
    // the prints read, still shows what is stored.
    void refusedSaveKeepsStoredLayout()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        core::Tdata data;
        QVERIFY(data.baglan(tdb->connectionText()));
        data.faturatanimsql.open();
        LayoutDesign t = LayoutDesign::acikTablo(data);
        QString hata;
        QVERIFY2(t.bosTabloyuDoldur(&hata), qPrintable(hata));
        db::Connection& c = data.FirmaConnection;
        QVERIFY(c.exec(s("CREATE TRIGGER engel BEFORE UPDATE ON faturatanim BEGIN SELECT RAISE(ABORT,'engel'); END")) ||
                (c.exec(s("CREATE FUNCTION engel() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'engel'; END $$ "
                          "LANGUAGE plpgsql")) &&
                 c.exec(s("CREATE TRIGGER engel BEFORE UPDATE ON faturatanim FOR EACH ROW EXECUTE FUNCTION engel()"))));
        DuzenDegerleri d = doluDegerler();
        d.varsayilan = true;
        QVERIFY(!t.kaydet(3, d, &hata));
        QVERIFY2(hata.contains(s("engel")), qPrintable(hata));
        const db::Dataset kayitlar = c.query(QStringLiteral("SELECT ACIKLAMA, VARSAYILAN FROM faturatanim ORDER BY %1").arg(idx(c)));
        QCOMPARE(kayitlar.recordCount(), 5);
        for (int n = 1; n <= 5; ++n) {
            QCOMPARE(kayitlar.valueAt(n - 1, 0).toString(), s("Rapor Düzeni %1").arg(n));
            QCOMPARE(db::Dataset::toBoolean(kayitlar.valueAt(n - 1, 1)), n == 1);
        }
        DuzenDegerleri bellekten;
        QVERIFY(t.yukle(3, bellekten, &hata));
        QCOMPARE(bellekten.aciklama, s("Rapor Düzeni 3"));
        QVERIFY(!bellekten.varsayilan);
        QVERIFY(t.yukle(1, bellekten, &hata));
        QVERIFY(bellekten.varsayilan);

        hata.clear();
        QVERIFY(!t.gruplariYaz({1, 2, 0, 4, 1, 3}, &hata));
        QVERIFY2(hata.contains(s("engel")), qPrintable(hata));
        std::array<int, invoices::kGrupSayisi> g{};
        g.fill(7);
        QVERIFY(t.gruplariOku(g, &hata));
        QCOMPARE(g, (std::array<int, 6>{0, 0, 0, 0, 0, 0}));
    }

    // A layout with no record of its INDEX loads the defaults and its save appends the record;
    // a partly filled table is not completed otherwise.
    void missingRecord()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        core::Tdata data;
        QVERIFY(data.baglan(tdb->connectionText()));
        db::Connection& c = data.FirmaConnection;
        QVERIFY(c.exec(QStringLiteral("INSERT INTO faturatanim (%1, ACIKLAMA) VALUES (1, 'Tek')").arg(idx(c))));
        data.faturatanimsql.open();
        LayoutDesign t = LayoutDesign::acikTablo(data);
        QString hata;
        QVERIFY(t.bosTabloyuDoldur(&hata));
        QCOMPARE(c.scalar(QStringLiteral("SELECT COUNT(*) FROM faturatanim")).toInt(), 1);
        DuzenDegerleri d = doluDegerler();
        QVERIFY(t.yukle(4, d, &hata));
        QVERIFY(d == DuzenDegerleri{});
        d.aciklama = s("Dördüncü");
        d.oge[6].x = 15;
        QVERIFY2(t.kaydet(4, d, &hata), qPrintable(hata));
        QCOMPARE(c.scalar(QStringLiteral("SELECT ACIKLAMA FROM faturatanim WHERE %1=4").arg(idx(c))).toString(), s("Dördüncü"));
        QCOMPARE(c.scalar(QStringLiteral("SELECT COUNT(*) FROM faturatanim")).toInt(), 2);
        DuzenDegerleri okunan;
        QVERIFY(t.yukle(4, okunan, &hata));
        QVERIFY(okunan == d);
    }

    // Tables lacking columns: the optional groups stop quietly, the others fail the whole save.
    void missingColumns()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        core::Tdata data;
        QVERIFY(data.baglan(tdb->connectionText()));
        db::Connection& c = data.FirmaConnection;
        // Every column but M1..M7, SAYFAENI and KI3FIYATAYANSIT, rebuilt from the firm table.
        const db::Dataset tam = c.query(QStringLiteral("SELECT * FROM faturatanim WHERE 1=0"));
        QStringList kolonlar;
        for (const QString& k : tam.fieldNames()) {
            const QString b = k.toUpper();
            if (b == QLatin1String("SAYFAENI") || b == QLatin1String("KI3FIYATAYANSIT") || (b.size() == 2 && b.startsWith(u'M')))
                continue;
            kolonlar << (b == QLatin1String("INDEX") ? idx(c) + QStringLiteral(" float") :
                         b.startsWith(u'S') || b == QLatin1String("ACIKLAMA") || b.startsWith(QLatin1String("IRSALIYEICERIK_BASLIK"))
                             ? b + QStringLiteral(" varchar(150)") : b + QStringLiteral(" float"));
        }
        QVERIFY(c.exec(QStringLiteral("DROP TABLE faturatanim")));
        QVERIFY2(c.exec(QStringLiteral("CREATE TABLE faturatanim (%1)").arg(kolonlar.join(u','))), qPrintable(c.lastError()));
        data.faturatanimsql.open();
        LayoutDesign t = LayoutDesign::acikTablo(data);
        QString hata;
        QVERIFY(t.bosTabloyuDoldur(&hata));
        DuzenDegerleri d = doluDegerler();
        QVERIFY2(t.kaydet(2, d, &hata), qPrintable(hata));
        DuzenDegerleri okunan;
        okunan.nitelik[4] = QVector<int>(12, 5); // the attribute controls keep what they showed
        okunan.sayfaEni = 99;                    // a missing SAYFAENI shows 0
        okunan.fiyataYansit.fill(true);          // a missing flag unticks all five
        QVERIFY(t.yukle(2, okunan, &hata));
        DuzenDegerleri beklenen = d;
        beklenen.nitelik = DuzenDegerleri{}.nitelik;
        beklenen.nitelik[4] = QVector<int>(12, 5);
        beklenen.sayfaEni = 0;
        beklenen.fiyataYansit.fill(false);
        QVERIFY(okunan == beklenen);

        // No INDEX: the database error, nothing written.
        QVERIFY(c.exec(QStringLiteral("DROP TABLE faturatanim")));
        QVERIFY(c.exec(QStringLiteral("CREATE TABLE faturatanim (ACIKLAMA varchar(80), VARSAYILAN smallint)")));
        QVERIFY(c.exec(QStringLiteral("INSERT INTO faturatanim (ACIKLAMA) VALUES ('x')")));
        core::Query q(c); // the login's own read sorts by INDEX and fails on PostgreSQL already
        q.setSql(QStringLiteral("select * from faturatanim"));
        q.open();
        LayoutDesign indekssiz(q, false);
        QVERIFY(!indekssiz.yukle(1, okunan, &hata));
        QVERIFY2(hata.contains(QStringLiteral("INDEX")), qPrintable(hata));
        hata.clear();
        QVERIFY(!indekssiz.kaydet(1, d, &hata));
        QVERIFY(hata.contains(QStringLiteral("INDEX")));
        QCOMPARE(c.scalar(QStringLiteral("SELECT ACIKLAMA FROM faturatanim")).toString(), QStringLiteral("x"));
    }

    // The local table: writes reach the file at once; a file without the table is refused.
    void localTableAndFiles()
    {
        QTemporaryDir ortak;
        VELT_OPEN_FIRM_DATABASE(tdb);
        // The local file gets the firm table's columns.
        const db::Dataset tam = tdb->connection().query(QStringLiteral("SELECT * FROM faturatanim WHERE 1=0"));
        QStringList kolonlar;
        for (const QString& k : tam.fieldNames())
            kolonlar << (k.toUpper() == QLatin1String("INDEX") ? QStringLiteral("\"INDEX\" float") : k.toUpper());
        QVERIFY(!dosyaYap(ortak.path(), QStringLiteral("faturatanim"), kolonlar.join(u','), 5).isEmpty());
        core::Tdata data;
        QVERIFY(data.faturatanim.open(ortak.path()));
        LayoutDesign t = LayoutDesign::acikTablo(data);
        QVERIFY(t.yerel());
        QString hata;
        const DuzenDegerleri d = doluDegerler();
        QVERIFY2(t.kaydet(3, d, &hata), qPrintable(hata));
        invoices::DuzenDosyasi baska; // a second connection on the same file
        QVERIFY(baska.ac(core::LocalTable::fileIn(ortak.path(), QStringLiteral("faturatanim")), &hata));
        DuzenDegerleri okunan;
        QVERIFY(LayoutDesign(baska.kayitlar(), true).yukle(3, okunan, &hata));
        QVERIFY(okunan == d);
        // ... and a change made there is seen by the next load here.
        QVERIFY(baska.kayitlar().connection().exec(QStringLiteral("UPDATE faturatanim SET ACIKLAMA='Başka' WHERE \"INDEX\"=3")));
        QVERIFY(t.yukle(3, okunan, &hata));
        QCOMPARE(okunan.aciklama, s("Başka"));

        invoices::DuzenDosyasi bos;
        const QString tablosuz = dosyaYap(ortak.path(), QStringLiteral("tablosuz"), QString(), 0);
        QVERIFY(!bos.ac(tablosuz, &hata));
        QVERIFY2(hata.contains(QStringLiteral("faturatanim")), qPrintable(hata));
        QVERIFY(!bos.ac(ortak.path() + QStringLiteral("/yok.sqlite"), &hata));
        QVERIFY(!bos.ac(ortak.path() + QStringLiteral("/faturatanim.db"), &hata)); // never another file of the folder
    }
};

QTEST_GUILESS_MAIN(TestLayoutDesign)
#include "test_layout_design.moc"

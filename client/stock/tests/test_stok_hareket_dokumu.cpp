// The stock movement listing: its dialog rows and pickers, the wrappers' calls against a
// recording dialogs library and report engine, and its SQL run on both engines over a firm where
// a warehouse slip row has no account.
#include "stock/register_openers.h"
#include "stock/stok_hareket_dokumu.h"

#include "recording_exports.h"

#include "bind_rpr_table.h"
#include "bind_scm_table.h"
#include "opener_table.h"

#include "db/dialect.h"
#include "dbupdate/firm_test_database.h"
#include "grid/column_def.h"
#include "grid/grid_model.h"

#include <QtTest>

using core::bind::rprExports;
using core::bind::scmExports;

namespace {

// Decodes the literal as UTF-8, so that Turkish letters in expected texts compare equal to the
// strings the listing builds.
QString s(const char* t) { return QString::fromUtf8(t); }

// The listing's answers from the dialog: the chosen date criterion.
int gKriter = 1;
// Answers the listing's yes/no questions in place of the dialog. Only the exact text
// PARAM_TARIHKRITER= followed by gKriter is true: with gKriter at 2, "PARAM_TARIHKRITER=2" holds,
// and every other condition put to it is false.
int degerbool(const char* kosul)
{
    // Questions go into the same log as the recorded calls, so a filter on a parameter name can
    // match both its dialog row and the question about it.
    recording::calls() << QStringLiteral("degerbool ") + QString::fromUtf8(kosul);
    return QString::fromUtf8(kosul) == QStringLiteral("PARAM_TARIHKRITER=%1").arg(gKriter);
}
// Gives the ends of the date range as ready SQL literals, quotes included. A name ending in "[1]"
// asks for the first day, and every other name gets the last day.
const char* degersql(const char* ad)
{
    // Both results are string literals, so the returned pointer stays valid after the temporary
    // QByteArray is gone.
    return QByteArray(ad).endsWith("[1]") ? "'2026-03-01'" : "'2026-03-31'";
}
// Plain functions rather than a flag, because the export table holds function pointers: 1 is an
// accepted dialog and 0 a cancelled one.
int secKabul() { return 1; }
int secIptal() { return 0; }

} // namespace

// The tests fall into three kinds: the dialog's definitions compared as text, the wrappers run
// against replaced export entries, and the SQL run on a firm database. Only the second kind calls
// kaydet() and so changes the shared export tables.
class TestStokHareketDokumu : public QObject {
    Q_OBJECT

    core::bind::ScmExports gercekScm_;
    // Like gercekScm_, a full copy of the export table, taken once before any test and written
    // back after each one.
    core::bind::RprExports gercekRpr_;

    // Prepares a wrapper test and must run before the wrapper is called. The argument decides
    // whether the dialog is accepted or cancelled. Only the entries named here are replaced; the
    // rest of both tables stays as it was.
    void kaydet(bool kabul)
    {
        // A reference, so the assignments below change the table the wrappers call through. With a
        // copy they would go on calling the entries already there.
        core::bind::ScmExports& m = scmExports();
        VELT_RECORD(m, SCM, parametre2_hazirla)
        VELT_RECORD(m, SCM, parametre2_grupisimlist_ekle)
        VELT_RECORD(m, SCM, parametre2_paramlist_ekle)
        VELT_RECORD(m, SCM, bekleme_goster)
        VELT_RECORD(m, SCM, bekleme_kapat)
        m.parametre2_sec = kabul ? &secKabul : &secIptal;
        // These two entries must return real answers and not just be recorded, because the date
        // condition in the SQL is built from what they give back.
        m.parametre2_ver_degerbool = &degerbool;
        m.parametre2_ver_degersql = &degersql;
        // The report call lives in the other table. Its recorded text carries the whole SQL as one
        // bracketed list, which dateCriterion compares line by line.
        VELT_RECORD(rprExports(), RPR, raporac2_parametrelerden)
        recording::calls().clear();
    }

private slots:
    // Qt Test runs this once before the first test function, so the copies are taken before
    // kaydet() has replaced anything.
    void initTestCase()
    {
        gercekScm_ = scmExports();
        gercekRpr_ = rprExports();
    }
    // Qt Test runs this after every test function and every data row, also when a check has failed
    // and returned early, so replaced entries do not leak into the next test.
    void cleanup()
    {
        scmExports() = gercekScm_;
        rprExports() = gercekRpr_;
    }

    // Compares the whole dialog definition, order included. A parameter's group is a zero-based
    // index into the titles although the titles count from 1: PARAM_DEPO has group 3 and stands
    // under "4.Depo Kartları".
    void dialogRows()
    {
        QCOMPARE(stock::stokHareketDokumuGruplari(),
                 (QStringList{s("1.Tarih Aralığı"), s("2.Stok Kartları"), s("3.Cari Kartlar"), s("4.Depo Kartları"),
                              s("5.İşlem Tipleri ve Hareket Yönü"), s("6.Fatura ve Hareket Özel Kodu"), "7.Kolonlar"}));
        QStringList satirlar;
        // Flattens a parameter into group|name|title|type|number of choices|shown text|value. Each
        // arg() fills the lowest markers still open, so the chained calls must keep this order.
        for (const stock::DokumParametresi& p : stock::stokHareketDokumuParametreleri())
            satirlar << QStringLiteral("%1|%2|%3|%4|%5|%6|%7").arg(p.grup).arg(p.ad, p.baslik, p.tip).arg(p.secenekler.size()).arg(p.gorunen, p.deger);
        const QString secilmedi = s("<Seçilmedi>");
        // The choice counts are taken from the pickers themselves, so a line added to a picker
        // does not break this test. One size serves all ten special-code rows, which therefore
        // must have pickers of equal length.
        const int oz = stock::stokhareketdokumu_ozelkodsecim(1).size(), dp = stock::stokhareketdokumu_deposecim().size(),
                  st = stock::stokhareketdokumu_stoksecim().size();
        // A TekliSecim value is the one-based number of its choice, so "1" is shown as "Evrak
        // Tarihi". A CokluSecim value is a string of 1 and 0 digits instead.
        QCOMPARE(satirlar, (QStringList{
            s("0|PARAM_TARIHCIFTLI|Tarih Aralığı|CiftTarih|0||Bugün"),
            "0|PARAM_TARIHKRITER|Tarih Kriteri|TekliSecim|3|Evrak Tarihi|1",
            s("1|PARAM_STOK|Stok Kartı|SqlCokluSecimTamsayi|%1|%2|").arg(st).arg(secilmedi),
            s("1|PARAM_STOZELKOD1|Stok Özel Kod 1|SqlCokluSecim|%1|%2|").arg(oz).arg(secilmedi),
            s("1|PARAM_STOZELKOD2|Stok Özel Kod 2|SqlCokluSecim|%1|%2|").arg(oz).arg(secilmedi),
            s("1|PARAM_STOZELKOD3|Stok Özel Kod 3|SqlCokluSecim|%1|%2|").arg(oz).arg(secilmedi),
            s("1|PARAM_ALTSTOKLAR|Alt Stok Kartlarını Ana Stok Kartına Topla|EvetHayir|0|Hayır|0"),
            s("2|PARAM_CHOZELKOD1|Cari Özel Kod 1|SqlCokluSecim|%1|%2|").arg(oz).arg(secilmedi),
            s("2|PARAM_CHOZELKOD2|Cari Özel Kod 2|SqlCokluSecim|%1|%2|").arg(oz).arg(secilmedi),
            s("2|PARAM_CHOZELKOD3|Cari Özel Kod 3|SqlCokluSecim|%1|%2|").arg(oz).arg(secilmedi),
            s("2|PARAM_CHOZELKOD4|Cari Özel Kod 4|SqlCokluSecim|%1|%2|").arg(oz).arg(secilmedi),
            s("2|PARAM_CHOZELKOD5|Cari Özel Kod 5|SqlCokluSecim|%1|%2|").arg(oz).arg(secilmedi),
            s("2|PARAM_ALTCARILER|Alt Cari Hesapları Ana Hesaba Topla|EvetHayir|0|Hayır|0"),
            s("3|PARAM_DEPO|Depo Kartı|SqlCokluSecimTamsayi|%1|%2|").arg(dp).arg(secilmedi),
            s("4|PARAM_ISLEMTIPI|İşlem Tipleri|CokluSecim|18|Tümü|111111111111111111"),
            s("4|PARAM_GC|Giriş/Çıkış Süzgeci|TekliSecim|3|Tümü|1"),
            s("4|PARAM_DEPOZITO|Depozito Hareket Süzgeci|TekliSecim|3|Tümü|1"),
            s("5|PARAM_HAROZELKOD|Hareket Özel Kodu|SqlCokluSecim|%1|%2|").arg(oz).arg(secilmedi),
            s("5|PARAM_FATURAOZELKOD|Fatura Özel Kodu|SqlCokluSecim|%1|%2|").arg(oz).arg(secilmedi),
            s("6|PARAM_KOLONLARTEMEL|Temel Kolonları|CokluSecim|11|<Temel Kolonlar>|11111111111"),
            s("6|PARAM_KOLONLAROZELKOD|Özel Kod Kolonları|CokluSecim|8|<Özel Kod Kolonları>|0000000000")}));
        // The special-code lists each row asks: stock 1-3, accounts 4-8, movement 10, invoice 9.
        QStringList listeler;
        // The type is compared exactly, which leaves out the SqlCokluSecimTamsayi rows. From
        // "\t@where OZELKODNO=4" the cut leaves "4"; a picker without such a line gives an empty
        // text and fails the comparison.
        for (const stock::DokumParametresi& p : stock::stokHareketDokumuParametreleri())
            if (p.tip == QStringLiteral("SqlCokluSecim"))
                listeler << p.secenekler.filter(QStringLiteral("OZELKODNO=")).value(0).mid(QStringLiteral("\t@where OZELKODNO=").size());
        QCOMPARE(listeler, (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "10", "9"}));
        QCOMPARE(stock::stokhareketdokumu_islemtipleri().first(), s("Stok Açılış"));
        QCOMPARE(stock::stokhareketdokumu_islemtipleri().last(), s("Üretimden Çıkış"));
    }

    // A picker is a list of text lines, compared exactly, including the tab and @ that start each
    // line inside a Basla/Bitir block.
    void pickers()
    {
        // The list number and the number in the title differ for accounts: lists 4 to 8 are
        // account codes 1 to 5, so 4 gives "Cari ÖzelKod1".
        QCOMPARE(stock::stokhareketdokumu_ozelkodsecim(4), (QStringList{
            s("BASLIK=Cari ÖzelKod1"), "ARAMA=11", "SONUC=ACIKLAMA", "SONUCSTR=TUMACIKLAMA", "FORMENI=500", "GRIDFONT=8",
            s("SERBESTSECIM=Hayır"), "COKLUSECIM=Evet", "COKLUSECIMSTR=", "METINACIKLAMA=Kod", "Basla SQLKOD",
            "\t@SELECT KISAISIM,ACIKLAMA,'('||KISAISIM||') '||ACIKLAMA as TUMACIKLAMA from stokozelkod",
            "\t@where OZELKODNO=4", "\t@ORDER BY KISAISIM", "Bitir SQLKOD", "Basla ALANLAR", "\t@KISAISIM,60,Kod,Kalin,Sari",
            s("\t@ACIKLAMA,250,Özel Kod Açıklaması,Normal,Normal"), "Bitir ALANLAR", "Basla RENKLENDIRME", "Bitir RENKLENDIRME"}));
        // This picker returns the ID while showing DEPOISIM, which fits the integer type of its
        // dialog row; the special-code picker returns the text ACIKLAMA. Only warehouses with
        // AKTIF=1 are offered.
        QCOMPARE(stock::stokhareketdokumu_deposecim(), (QStringList{
            s("BASLIK=Depo Kartı"), "ARAMA=11", "SONUC=ID", "SONUCSTR=DEPOISIM", "FORMENI=500", "GRIDFONT=8",
            "COKLUSECIM=Evet", "COKLUSECIMSTR=", s("SERBESTSECIM=Hayır"), s("BOSDONUSDEGERI=<Hiçbiri>"),
            s("METINACIKLAMA=Depo Kodu / Depo İsmi"), "Basla SQLKOD", "\t@SELECT d.ID,d.DEPOKOD,d.DEPOISIM from depotanim d",
            "\t@where d.AKTIF=1", "\t@ORDER BY d.DEPOKOD", "Bitir SQLKOD", "Basla ALANLAR", "\t@DEPOKOD,60,Kod,Kalin,AcikMavi",
            s("\t@DEPOISIM,300,Depo İsmi,Normal,Normal"), "Bitir ALANLAR", "Basla RENKLENDIRME", "Bitir RENKLENDIRME"}));
        // Only the title and one column are fixed for the stock picker, so its other lines may
        // change without touching this test.
        const QStringList stok = stock::stokhareketdokumu_stoksecim();
        QCOMPARE(stok.first(), s("BASLIK=Stok Kartı"));
        QVERIFY(stok.contains(QStringLiteral("\t@STOKISIM,400,Stok İsmi,Normal,Normal")));
    }

    // Each row gives a criterion and the one SQL line it must produce. The chosen last day, 31
    // March, appears as a strict bound on 1 April so that its whole day is included.
    void dateCriterion_data()
    {
        QTest::addColumn<int>("kriter");
        QTest::addColumn<QString>("kosul");
        QTest::newRow("document date") << 1 << "and s.TARIH>='2026-03-01' and s.TARIH<'2026-04-01'";
        QTest::newRow("dispatch date") << 2 << "and s.FTARIH>='2026-03-01' and s.FTARIH<'2026-04-01'";
        // An empty condition means that the SQL must have no line comparing a date at all.
        QTest::newRow("no date filter") << 3 << "";
    }
    // Runs the opener as the program would, with the dialog accepted, and checks the sequence of
    // calls and the SQL handed to the report.
    void dateCriterion()
    {
        QFETCH(int, kriter);
        QFETCH(QString, kosul);
        // Must be set before the opener runs, since degerbool reads it at the moment the wrapper
        // asks.
        gKriter = kriter;
        kaydet(true);
        // Going through the opener table also proves that registerOpeners has filled this entry;
        // notAccepted calls the function directly.
        core::OpenerTable t;
        stock::registerOpeners(t);
        t.stokhareketdokumu_ac();
        const QStringList c = recording::calls();
        QCOMPARE(c.first(), s("VELT_SCM_parametre2_hazirla('Stok Hareket Dökümü', 'Stok Hareket Dökümü', b1)"));
        QCOMPARE(c.filter(QStringLiteral("grupisimlist_ekle")).size(), 7);
        // One call per row of dialogRows: 2 + 5 + 6 + 1 + 3 + 2 + 2 over the seven groups.
        QCOMPARE(c.filter(QStringLiteral("paramlist_ekle")).size(), 21);
        // The export takes value, display and active flag before the choices, group and help text.
        QCOMPARE(c.filter(QStringLiteral("PARAM_TARIHKRITER")).value(0),
                 s("VELT_SCM_parametre2_paramlist_ekle('PARAM_TARIHKRITER', 'Tarih Kriteri', 'TekliSecim', '1', 'Evrak Tarihi', "
                   "b1, [Evrak Tarihi|Fiili Sevk Tarihi (İrsaliye Tarihi)|Tarih Süzgeci Yok (Tüm Tarihler)], 0, '')"));
        // If the report was never opened, value(0) gives an empty text and the check below fails
        // instead of reading past the list.
        const QString grid = c.filter(QStringLiteral("raporac2")).value(0);
        QVERIFY2(grid.startsWith(s("VELT_RPR_raporac2_parametrelerden('Stok Hareket Dökümü', 'Stok Hareket Dökümü [VELTRapor]', [select|")),
                 qPrintable(grid));
        QVERIFY(grid.endsWith(QStringLiteral(", null, 0, 0)")));
        // Built from the same two literals that degersql returns, so the wrapper's SQL can be
        // compared with it whole.
        const QStringList sql = stock::stokHareketDokumuSql(kriter, "'2026-03-01'", "'2026-03-31'");
        // "TARIH>=" is also a part of "FTARIH>=", so one filter finds the line for either
        // criterion and would show a second date condition too.
        QCOMPARE(sql.filter(QStringLiteral("TARIH>=")), kosul.isEmpty() ? QStringList() : QStringList{kosul});
        QVERIFY(grid.contains(u'[' + sql.join(u'|') + u']'));
        // The waiting notice has to be closed before the report opens.
        QVERIFY(c.indexOf(QStringLiteral("VELT_SCM_bekleme_kapat()")) < c.indexOf(grid));
    }

    // A cancelled dialog must end the listing at once: no waiting notice is shown and no report is
    // opened.
    void notAccepted()
    {
        kaydet(false);
        stock::stokhareketdokumu_ac();
        QVERIFY(recording::calls().filter(QStringLiteral("raporac2")).isEmpty());
        QVERIFY(recording::calls().filter(QStringLiteral("bekleme")).isEmpty());
    }

    // On both engines: a slip row without an account is listed with empty account columns, a
    // sub-card's row under its main card and the sub-account's row under its main account.
    void listsSlipRows()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        const qint64 depo = c.insert("depotanim", {"DEPOKOD", "DEPOISIM"}, {QStringLiteral("D1"), QStringLiteral("Merkez")});
        const qint64 ana = c.insert("stoktanim", {"STOKKOD", "STOKISIM"}, {QStringLiteral("S1"), s("Çay")});
        const qint64 alt = c.insert("stoktanim", {"STOKKOD", "STOKISIM", "ANASTOKID"}, {QStringLiteral("S1.1"), s("Çay 1 kg"), ana});
        // Makes the main card its own main card. The sub-card already holds the ID of S1, and the
        // WHERE keeps this statement from overwriting that link.
        QVERIFY(c.exec(QStringLiteral("UPDATE stoktanim SET ANASTOKID=ID WHERE ANASTOKID=0")));
        const qint64 cari = c.insert("chtanim", {"CHKOD", "CHUNVAN"}, {QStringLiteral("C1"), QStringLiteral("Ana Cari")});
        // Needs no WHERE because the sub-account is inserted only afterwards; moved below that
        // insert, it would cut the sub-account off from C1.
        QVERIFY(c.exec(QStringLiteral("UPDATE chtanim SET ANACHID=ID")));
        const qint64 altCari = c.insert("chtanim", {"CHKOD", "CHUNVAN", "ANACHID"}, {QStringLiteral("C1.1"), QStringLiteral("Alt"), cari});
        // The document date falls in March and the dispatch date on the same day of April, so the
        // two date criteria must give different results for the same rows. A failed check leaves
        // only the lambda, and the comparisons below then fail as well.
        const auto hareket = [&](qint64 stok, qint64 ch, int gun, const char* tip) {
            QVERIFY(c.insert("stokhareket", {"STOKID", "DEPOID", "CHID", "TARIH", "FTARIH", "MIKTAR", "TIP"},
                             {stok, depo, ch, QDateTime(QDate(2026, 3, gun), QTime()), QDateTime(QDate(2026, 4, gun), QTime()), 1.0,
                              QString::fromLatin1(tip)}) > 0);
        };
        // The first movement is on both a sub-card and a sub-account and must come out as S1 and
        // C1. The second has CHID 0, which matches no account, and an inner join would drop it.
        hareket(alt, altCari, 5, "F2");
        hareket(ana, 0, 6, "D1");
        // A failed query returns the database's error as the only entry, so the comparison that
        // fails prints the reason.
        const auto oku = [&](int kriter) {
            db::Dataset d;
            if (!c.query(stock::stokHareketDokumuSql(kriter, "'2026-03-01'", "'2026-03-31'").join(u'\n'), d))
                return QStringList{c.lastError()};
            QStringList r;
            for (d.first(); !d.eof(); d.next())
                r << d.text("STOKKOD") + u'|' + d.text("CHKOD") + u'|' + d.text("CHUNVAN") + u'|' + d.text("DEPOKOD");
            // The order of the rows is not under test. After sorting, "S1|C1" comes before "S1||"
            // because C has a lower code than the bar.
            r.sort();
            return r;
        };
        QCOMPARE(oku(1), (QStringList{"S1|C1|Ana Cari|D1", "S1|||D1"}));
        QCOMPARE(oku(3), (QStringList{"S1|C1|Ana Cari|D1", "S1|||D1"}));
        QCOMPARE(oku(2), QStringList()); // dispatch dates lie in April
    }

    // A card or an account that names no main one (0 or NULL: saved before the link existed)
    // is its own main one: its movements are listed under its own code and title.
    void withoutMainCardUnderItself()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        const qint64 depo = c.insert("depotanim", {"DEPOKOD", "DEPOISIM"}, {QStringLiteral("D1"), QStringLiteral("Merkez")});
        const qint64 sifir = c.insert("stoktanim", {"STOKKOD", "STOKISIM"}, {QStringLiteral("S0"), s("Çay")});
        const qint64 bos = c.insert("stoktanim", {"STOKKOD", "STOKISIM"}, {QStringLiteral("SN"), s("Şeker")});
        // The link is written explicitly here and below, so the test does not depend on what the
        // column holds after an insert that leaves it out.
        QVERIFY(c.exec(QStringLiteral("UPDATE stoktanim SET ANASTOKID=0 WHERE ID=?"), {sifir}));
        QVERIFY(c.exec(QStringLiteral("UPDATE stoktanim SET ANASTOKID=NULL WHERE ID=?"), {bos}));
        const qint64 cari = c.insert("chtanim", {"CHKOD", "CHUNVAN"}, {QStringLiteral("C1"), s("Işık Market")});
        QVERIFY(c.exec(QStringLiteral("UPDATE chtanim SET ANACHID=NULL WHERE ID=?"), {cari}));
        const qint64 cari0 = c.insert("chtanim", {"CHKOD", "CHUNVAN", "ANACHID"}, {QStringLiteral("C0"), s("Öz Gıda"), 0});
        // Crosses the two forms: the card with 0 goes with the account with NULL, and the card
        // with NULL with the account with 0, so two movements cover all four cases.
        for (const auto& [stok, ch] : {std::pair{sifir, cari}, std::pair{bos, cari0}})
            QVERIFY(c.insert("stokhareket", {"STOKID", "DEPOID", "CHID", "TARIH", "FTARIH", "MIKTAR", "TIP"},
                             {stok, depo, ch, QDateTime(QDate(2026, 3, 5), QTime()), QDateTime(QDate(2026, 3, 5), QTime()), 1.0,
                              QStringLiteral("F2")}) > 0);
        db::Dataset d;
        // Criterion 3 puts no date condition into the SQL, so the literals can be left empty.
        QVERIFY2(c.query(stock::stokHareketDokumuSql(3, {}, {}).join(u'\n'), d), qPrintable(c.lastError()));
        QStringList r;
        for (d.first(); !d.eof(); d.next())
            r << d.text("STOKKOD") + u'|' + d.text("STOKISIM") + u'|' + d.text("CHKOD") + u'|' + d.text("CHUNVAN");
        r.sort();
        QCOMPARE(r, (QStringList{s("S0|Çay|C1|Işık Market"), s("SN|Şeker|C0|Öz Gıda")}));
    }

    // The range's last day counts whole, on either date: a movement of its afternoon is listed,
    // one at the next midnight is not; the first day counts from its midnight. The dates come
    // as the dialog writes them on the engine (a plain literal, or PostgreSQL's TIMESTAMP one).
    void lastDayCountsWhole()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        const qint64 depo = c.insert("depotanim", {"DEPOKOD", "DEPOISIM"}, {QStringLiteral("D1"), QStringLiteral("Merkez")});
        const qint64 stok = c.insert("stoktanim", {"STOKKOD", "STOKISIM"}, {QStringLiteral("S1"), s("Çay")});
        QVERIFY(c.exec(QStringLiteral("UPDATE stoktanim SET ANASTOKID=ID")));
        // Both dates get the same moment, so one set of movements serves both criteria in the loop
        // below.
        const auto hareket = [&](const QDateTime& tarih, const char* evrak) {
            QVERIFY(c.insert("stokhareket", {"STOKID", "DEPOID", "CHID", "TARIH", "FTARIH", "MIKTAR", "TIP", "EVRAKNO"},
                             {stok, depo, 0, tarih, tarih, 1.0, QStringLiteral("F2"), QString::fromLatin1(evrak)}) > 0);
        };
        // The four movements lie around the two bounds: one second before the range, exactly on
        // its start, in the afternoon of its last day, and exactly on the excluded end.
        hareket(QDateTime(QDate(2026, 2, 28), QTime(23, 59, 59)), "ONCE");
        hareket(QDateTime(QDate(2026, 3, 1), QTime(0, 0)), "ILK");
        hareket(QDateTime(QDate(2026, 3, 31), QTime(14, 30)), "OGLEDEN SONRA");
        hareket(QDateTime(QDate(2026, 4, 1), QTime(0, 0)), "SONRA");
        const db::Dialect& lehce = c.dialect();
        // The literals come from the connection's dialect, so the step to the next day is tested
        // on the form this engine really uses.
        const QString ilk = lehce.dateLiteral(QDate(2026, 3, 1)), son = lehce.dateLiteral(QDate(2026, 3, 31));
        for (int kriter : {1, 2}) {
            db::Dataset d;
            QVERIFY2(c.query(stock::stokHareketDokumuSql(kriter, ilk, son).join(u'\n'), d), qPrintable(c.lastError()));
            QStringList evraklar;
            // The first ten characters are the date alone, so differences in how the time part is
            // written do not matter.
            for (d.first(); !d.eof(); d.next())
                evraklar << d.text("TARIH").left(10);
            evraklar.sort();
            QCOMPARE(evraklar, (QStringList{"2026-03-01", "2026-03-31"}));
        }
        // The year's last day ends at the next year's first midnight, in the literal's own form.
        QCOMPARE(stock::stokHareketDokumuSql(1, "TIMESTAMP '2026-12-01 00:00:00'", "TIMESTAMP '2026-12-31 00:00:00'")
                     .filter(QStringLiteral("TARIH>=")),
                 QStringList{"and s.TARIH>=TIMESTAMP '2026-12-01 00:00:00' and s.TARIH<TIMESTAMP '2027-01-01 00:00:00'"});
    }

    // The free-query grid shows one column per field of the result, found by its name: the
    // main account's special codes 1-3 get names of their own, so they show the account's
    // codes and not a second copy of the stock card's.
    void accountCodesBesideStockCodes()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        const qint64 depo = c.insert("depotanim", {"DEPOKOD", "DEPOISIM"}, {QStringLiteral("D1"), QStringLiteral("Merkez")});
        // Every code has a different value, so a column that shows the wrong table's code is
        // noticed.
        const qint64 stok = c.insert("stoktanim", {"STOKKOD", "STOKISIM", "OZELKOD1", "OZELKOD2", "OZELKOD3"},
                                     {QStringLiteral("S1"), s("Çay"), s("İÇECEK"), QStringLiteral("KURU"), QStringLiteral("RAF 3")});
        const qint64 cari = c.insert("chtanim", {"CHKOD", "CHUNVAN", "OZELKOD1", "OZELKOD2", "OZELKOD3", "OZELKOD4", "OZELKOD5"},
                                     {QStringLiteral("C1"), s("Işık Market"), s("İSTANBUL"), s("BAYİ"), QStringLiteral("A"),
                                      QStringLiteral("B"), QStringLiteral("C")});
        QVERIFY(c.exec(QStringLiteral("UPDATE stoktanim SET ANASTOKID=ID")));
        QVERIFY(c.exec(QStringLiteral("UPDATE chtanim SET ANACHID=ID")));
        QVERIFY(c.insert("stokhareket", {"STOKID", "DEPOID", "CHID", "TARIH", "FTARIH", "MIKTAR", "TIP"},
                         {stok, depo, cari, QDateTime(QDate(2026, 3, 5), QTime()), QDateTime(QDate(2026, 3, 5), QTime()), 1.0,
                          QStringLiteral("F2")}) > 0);
        // Declared before the model, which is given its address, so the dataset is destroyed after
        // the model.
        db::Dataset d;
        QVERIFY2(c.query(stock::stokHareketDokumuSql(3, {}, {}).join(u'\n'), d), qPrintable(c.lastError()));
        grid::GridModel model;
        QList<grid::ColumnDef> kolonlar;
        // Columns are made from the result's own field names, so two fields sharing a name would
        // both look up the same value.
        for (const QString& alan : d.fieldNames())
            kolonlar << grid::ColumnDef{alan, alan};
        model.setColumns(kolonlar);
        model.setDataset(&d);
        QCOMPARE(model.rowCount(), 1);
        QStringList gosterilen;
        // Field names are matched and printed without regard to case, since PostgreSQL folds
        // unquoted names to lower case.
        for (int k = 0; k < kolonlar.size(); ++k)
            if (kolonlar[k].field.contains(QLatin1String("OZELKOD"), Qt::CaseInsensitive))
                gosterilen << kolonlar[k].field.toUpper() + u'=' + model.displayText(0, k);
        // Account codes 1 to 3 carry the suffix _1 because the stock card already uses the plain
        // names. Codes 4 and 5 have no counterpart on the stock side and keep theirs.
        QCOMPARE(gosterilen, (QStringList{s("OZELKOD1=İÇECEK"), "OZELKOD2=KURU", "OZELKOD3=RAF 3", s("OZELKOD1_1=İSTANBUL"),
                                          s("OZELKOD2_1=BAYİ"), "OZELKOD3_1=A", "OZELKOD4=B", "OZELKOD5=C"}));
    }
};

// The class is declared in this .cpp, so the moc output has to be included below for its
// meta-object to be compiled in.
QTEST_MAIN(TestStokHareketDokumu)
#include "test_stok_hareket_dokumu.moc"

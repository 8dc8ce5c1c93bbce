// Rules of the super report's commands without a window, on an in-memory grid: opening and
// closing one level, breakdown templates, the search and filter of the panel, the column
// editor's summary choices, and the lines of a saved report with its resolved SQL.
#include "kolon_ozet_duzeni.h"
#include "super_arama.h"
#include "super_gruplama.h"
#include "rapor_parametreleri.h"
#include "super_kayit.h"
#include "tanim_metni.h"
#include "tanim_okuyucu.h"

#include "db/dataset.h"
#include "grid/grid_model.h"
#include "grid/group_model.h"

#include <QtTest>

using namespace rpr;
using grid::Summary;
using grid::SummaryPosition;

namespace {

// Two depots, two or three cities each: ISTANBUL and İZMİR among them.
struct Izgara {
    // Declaration order matters: satirlar is given the address of veri and gruplar the address of
    // satirlar. Members are destroyed in reverse order, so each model goes before the data it
    // points to.
    db::Dataset veri{QStringList{"DEPO", "SEHIR", "TUTAR", "KAR"}};
    grid::GridModel satirlar;
    grid::GroupModel gruplar{&satirlar};
    Izgara()
    {
        // Expected numbers in the tests come from these rows. TUTAR adds up to 801 with 700 as the
        // largest, KAR to 101, and "ist" matches rows 0 and 3. Each DEPO and SEHIR pair occurs
        // once, so grouping by both gives one data row per inner group.
        const struct { const char* depo; const char* sehir; double tutar, kar; } s[] = {
            {"D1", "ISTANBUL", 60, 10}, {"D1", "İZMİR", 40, 15}, {"D2", "ANKARA", 700, 70},
            {"D2", "istanbul", 0, 5}, {"D2", "ŞIRNAK", 1, 1}};
        // The literals hold İ and Ş, so they are read as UTF-8; a Latin-1 reading would split each
        // of them into two characters.
        for (const auto& r : s)
            veri.append({QString::fromUtf8(r.depo), QString::fromUtf8(r.sehir), r.tutar, r.kar});
        QList<grid::ColumnDef> c;
        // The caption is the field name in lower case, so a result shows which of the two was
        // used: "SEHIR" is the field, "sehir" the caption.
        for (const char* alan : {"DEPO", "SEHIR", "TUTAR", "KAR"})
            c << grid::ColumnDef{.field = alan, .caption = QString::fromLatin1(alan).toLower()};
        satirlar.setColumns(c);
        satirlar.setDataset(&veri);
    }
    // Shown rows as "G<level>" and "V" (data), in order.
    QString gorunen() const
    {
        // Rows that are neither group nor data are left out of the text. One open level-0 group
        // with two data rows reads "G0VV".
        QString s;
        for (int r = 0; r < gruplar.rowCount(); ++r) {
            if (gruplar.rowKind(r) == grid::RowKind::Group)
                s += QLatin1Char('G') + QString::number(gruplar.rowLevel(r));
            else if (gruplar.rowKind(r) == grid::RowKind::Data)
                s += QLatin1Char('V');
        }
        return s;
    }
};

// Builds a report as the reader sees it, with presets and default values filled in. A definition
// that cannot be read only gives a warning here; the test goes on with what was read and fails at
// its own comparisons.
SuperRapor rapor(const QStringList& satirlar, const QStringList& onAyarlar = {})
{
    SuperRapor r;
    TanimOkuyucu o;
    o.superKipi({});
    QString hata;
    // The definition is parsed only when the lines were accepted, so hata holds the message of the
    // step that failed.
    if (!o.dosyaSatirlariniAl(satirlar, &hata) || !o.oku(&r.tanim, &hata))
        qWarning() << hata;
    r.onAyarlar = onAyarlar;
    RaporParametreleri p;
    // Presets go in before the definitions are read, and the definitions and inner texts are taken
    // out only after both.
    p.onAyarlariAl(onAyarlar);
    p.tanimlariOku(r.tanim.parametreler);
    r.tanimlar = p.tanimlar();
    r.icMetinler = p.icMetinler();
    // The tests replace these defaults by index, in the order of the definitions, so the positions
    // in the two lists must agree.
    r.degerler = varsayilanDegerler(r.tanimlar);
    return r;
}

} // namespace

// Each test builds its own grid, so no state passes from one to the next. Q_OBJECT in a .cpp file
// needs the .moc include at the end, without which the slots have no meta-object code.
class TstRprSuperKayit : public QObject {
    Q_OBJECT
private slots:
    void kademeler();
    void sablonlar();
    // Qt Test calls a slot with the _data suffix first and then runs the slot of the same name
    // once for each row it added.
    void arama_data();
    void arama();
    void aramaDolasimi();
    void suzme();
    void kolonOzetleri();
    void sqlCozumu_data();
    void sqlCozumu();
    void dosyaSatirlari();
    void virgulluDegerler();
};

void TstRprSuperKayit::kademeler()
{
    Izgara g;
    // DEPO is level 0 and SEHIR level 1. Setting the grouping leaves the groups closed, so only
    // the two depots show.
    g.gruplar.setGrouping({0, 1});
    QCOMPARE(g.gorunen(), QStringLiteral("G0G0"));
    // "Bir Adım Geri Al" with only level-0 rows: nothing (target -1).
    birAdimKapat(g.gruplar);
    QCOMPARE(g.gorunen(), QStringLiteral("G0G0"));
    // One step opens every group of the level, not just the first: D1 shows its two cities and D2
    // its three.
    birAdimAc(g.gruplar);
    QCOMPARE(g.gorunen(), QStringLiteral("G0G1G1G0G1G1G1"));
    birAdimAc(g.gruplar);
    QCOMPARE(g.gorunen(), QStringLiteral("G0G1VG1VG0G1VG1VG1V"));
    // At data level it does nothing.
    birAdimAc(g.gruplar);
    QCOMPARE(g.gorunen(), QStringLiteral("G0G1VG1VG0G1VG1VG1V"));
    // One group closed above the data: the next step opens that level again first.
    g.gruplar.setExpanded(1, false);
    QVERIFY(g.gorunen().startsWith(QStringLiteral("G0G1G1V")));
    birAdimAc(g.gruplar);
    QCOMPARE(g.gorunen(), QStringLiteral("G0G1VG1VG0G1VG1VG1V"));
    // Closing starts at the deepest open level, so the first step hides the data rows and the
    // second the cities.
    birAdimKapat(g.gruplar);
    QCOMPARE(g.gorunen(), QStringLiteral("G0G1G1G0G1G1G1"));
    birAdimKapat(g.gruplar);
    QCOMPARE(g.gorunen(), QStringLiteral("G0G0"));
    // Closed with its descendants: opening level 0 again shows level-1 rows collapsed.
    birAdimAc(g.gruplar);
    QCOMPARE(g.gorunen(), QStringLiteral("G0G1G1G0G1G1G1"));
    // Ungrouped: nothing to open or close.
    g.gruplar.setGrouping({});
    birAdimAc(g.gruplar);
    birAdimKapat(g.gruplar);
    QCOMPARE(g.gorunen(), QStringLiteral("VVVVV"));
}

void TstRprSuperKayit::sablonlar()
{
    Izgara g;
    // Without grouping there is nothing to suggest, and both parts of the template stay empty.
    QCOMPARE(kirilimOner(g.gruplar, g.satirlar.columns()).alanlar, QString());
    QCOMPARE(kirilimOner(g.gruplar, g.satirlar.columns()).aciklama, QString());
    // The reverse of the column order, to show that the template follows the grouping and not the
    // columns.
    g.gruplar.setGrouping({1, 0});
    const KirilimOnerisi o = kirilimOner(g.gruplar, g.satirlar.columns());
    // Each field is followed by "/", the last one too, while the description puts "> " before each
    // caption.
    QCOMPARE(o.alanlar, QStringLiteral("SEHIR/DEPO/"));
    QCOMPARE(o.aciklama, QStringLiteral("> sehir > depo"));
    // The template is cut at its first "|": fields before it, description after it. The second bar
    // in "> a | b" therefore stays in the description.
    QCOMPARE(kirilimAlanlari(QStringLiteral("A/B/|> a | b")), QStringLiteral("A/B/"));
    QCOMPARE(kirilimAciklamasi(QStringLiteral("A/B/|> a | b")), QStringLiteral("> a | b"));
    QCOMPARE(kirilimAciklamasi(QStringLiteral("A/B/")), QString());
    // Field names turn into column indexes. Matching is case-sensitive, so "depo/" finds nothing,
    // and a repeated field counts once: "DEPO/DEPO/" gives only column 0.
    const struct { const char* alanlar; QList<int> gruplama; } tablo[] = {
        {"DEPO/SEHIR/", {0, 1}}, {"SEHIR/", {1}}, {"", {}},
        // An unknown first field: the gap closes, the second field becomes level 0.
        {"YOK/SEHIR/", {1}}, {"YOK/", {}}, {"depo/", {}}, {"DEPO/DEPO/", {0}}};
    for (const auto& t : tablo)
        QCOMPARE(kirilimGruplamasi(QString::fromUtf8(t.alanlar), g.satirlar.columns()), t.gruplama);
}

void TstRprSuperKayit::arama_data()
{
    QTest::addColumn<QString>("alan");
    QTest::addColumn<QString>("aranan");
    QTest::addColumn<bool>("bulunur");
    QTest::newRow("a-z katlanır") << "ISTANBUL" << "ist" << true;
    QTest::newRow("i İ'yi bulur") << "İZMİR" << "izmir" << true;
    QTest::newRow("ş Ş'yi bulur") << "ŞIRNAK" << "şır" << true;
    QTest::newRow("ı I'yı bulur") << "ŞIRNAK" << "şırnak" << true;
    // Folding works on both sides: here the searched text has the capital İ and the field the
    // small i.
    QTest::newRow("büyük küçüğü bulur") << "istanbul" << "İST" << true;
    QTest::newRow("yok") << "ANKARA" << "ist" << false;
    QTest::newRow("boş alan") << "" << "a" << false;
}

void TstRprSuperKayit::arama()
{
    QFETCH(QString, alan);
    QFETCH(QString, aranan);
    QFETCH(bool, bulunur);
    QCOMPARE(aramaEslesir(alan, aranan), bulunur);
}

void TstRprSuperKayit::aramaDolasimi()
{
    Izgara g;
    const QStringList sehir{"SEHIR"};
    // The last two arguments are the start row and the direction. A start of -1 means no current
    // row, so a forward search looks at row 0 first.
    QCOMPARE(aramaSatiriBul(g.satirlar, sehir, "ist", -1, 1), 0);
    // The search begins after the start row. Otherwise a repeated search would stay on row 0
    // instead of moving on to row 3.
    QCOMPARE(aramaSatiriBul(g.satirlar, sehir, "ist", 0, 1), 3);
    // From the last match the search wraps to the first.
    QCOMPARE(aramaSatiriBul(g.satirlar, sehir, "ist", 3, 1), 0);
    QCOMPARE(aramaSatiriBul(g.satirlar, sehir, "ist", 4, 1), 0);
    // Backward: before the first it continues at the last.
    QCOMPARE(aramaSatiriBul(g.satirlar, sehir, "ist", 0, -1), 3);
    // Backward with no current row begins at the end: row 4 does not match, row 3 does.
    QCOMPARE(aramaSatiriBul(g.satirlar, sehir, "ist", -1, -1), 3);
    // The only match is the start row: found after a full round.
    QCOMPARE(aramaSatiriBul(g.satirlar, sehir, "ankara", 2, 1), 2);
    // No fields, a field without a match and an unknown field all give -1.
    QCOMPARE(aramaSatiriBul(g.satirlar, {}, "ist", -1, 1), -1);
    QCOMPARE(aramaSatiriBul(g.satirlar, {"DEPO"}, "ist", -1, 1), -1);
    QCOMPARE(aramaSatiriBul(g.satirlar, {"YOKALAN"}, "ist", -1, 1), -1);
    // Numbers are searched as their plain text.
    QCOMPARE(aramaSatiriBul(g.satirlar, {"TUTAR"}, "70", -1, 1), 2);
}

void TstRprSuperKayit::suzme()
{
    Izgara g;
    // The filter folds case as the search does: "ist" keeps "ISTANBUL" and "istanbul".
    g.satirlar.setRowFilter(aramaSuzgeci(g.satirlar, {"SEHIR"}, "ist"));
    QCOMPARE(g.satirlar.rowCount(), 2);
    // A new filter replaces the earlier one: all three D2 rows come back, though "ist" had left
    // only one of them. One matching field is enough; here it is DEPO.
    g.satirlar.setRowFilter(aramaSuzgeci(g.satirlar, {"DEPO", "SEHIR"}, "D2"));
    QCOMPARE(g.satirlar.rowCount(), 3);
    // With text but no fields no row can match, so the grid is empty. Empty text in the next step
    // lets every row through, even without fields.
    g.satirlar.setRowFilter(aramaSuzgeci(g.satirlar, {}, "D2"));
    QCOMPARE(g.satirlar.rowCount(), 0);
    g.satirlar.setRowFilter(aramaSuzgeci(g.satirlar, {}, ""));
    QCOMPARE(g.satirlar.rowCount(), 5);
}

void TstRprSuperKayit::kolonOzetleri()
{
    Izgara g;
    g.gruplar.setGrouping({0});
    // The same lists go through all the calls below, so each step starts from what the earlier
    // ones left; alt belongs to the footer and grup to the group rows.
    HesapliOzetListeleri h;
    // Two columns, "Toplam" with ",0": sums at footer and group row, no group footer, cells ",0".
    QVERIFY(kolonOzetiUygula(g.satirlar, g.gruplar, h, {2, 3}, {KolonOzetTuru::Toplam, ",0", {}, {}}));
    for (int k : {2, 3}) {
        QCOMPARE(g.gruplar.summary(k, SummaryPosition::Footer), Summary::Sum);
        QCOMPARE(g.gruplar.summary(k, SummaryPosition::GroupRow), Summary::Sum);
        QCOMPARE(g.gruplar.summary(k, SummaryPosition::GroupFooter), Summary::None);
        QCOMPARE(g.satirlar.columns()[k].decimals, 0);
    }
    // 60 + 40 + 700 + 0 + 1 = 801, without decimals as ",0" asks.
    QCOMPARE(g.gruplar.footerText(2), QStringLiteral("801"));
    QVERIFY(kolonOzetiUygula(g.satirlar, g.gruplar, h, {2}, {KolonOzetTuru::EnBuyuk, ",0.00", {}, {}}));
    // The format is written with a point, but the text shows a decimal comma.
    QCOMPARE(g.gruplar.footerText(2), QStringLiteral("700,00"));
    // "Ağırlıklı Yüzde" twice on one column: one entry per list, the second operands.
    kolonOzetiUygula(g.satirlar, g.gruplar, h, {3}, {KolonOzetTuru::AgirlikliYuzde, ",0.00", "TUTAR", "KAR"});
    // The second call changes both operands and the decimals, so the checks can tell a replaced
    // entry from a kept one.
    kolonOzetiUygula(g.satirlar, g.gruplar, h, {3}, {KolonOzetTuru::AgirlikliYuzde, ",0.0", "KAR", "TUTAR"});
    QCOMPARE(h.alt.size(), 1);
    QCOMPARE(h.grup.size(), 1);
    QCOMPARE(h.alt[0].alanA, QStringLiteral("KAR"));
    // The decimals come from the format: one digit after the point in ",0.0" gives 1.
    QCOMPARE(h.alt[0].ondalik, 1);
    QCOMPARE(h.alt[0].tur, 1);
    // The divisor is the column's current summary, here the largest value set above: 101 / 700 is
    // 14.43 percent. If TUTAR still had its sum, 101 / 801 would give 12,6, so the order of these
    // steps matters.
    QCOMPARE(g.gruplar.footerText(3), QStringLiteral("14,4")); // 101 / 700 (the largest) x 100
    // "% Grup Dağılım" only in the group-row list.
    kolonOzetiUygula(g.satirlar, g.gruplar, h, {2}, {KolonOzetTuru::GrupDagilim, ",0.00", "TUTAR", "KAR"});
    QCOMPARE(h.alt.size(), 1);
    QCOMPARE(h.grup.size(), 2);
    // A share of the group has one operand, so the "KAR" given as the second is not stored.
    QCOMPARE(h.grup[1].alanB, QString());
    QCOMPARE(h.grup[1].tur, 2);
    // A plain kind drops the column's computed entries.
    kolonOzetiUygula(g.satirlar, g.gruplar, h, {3}, {KolonOzetTuru::Toplam, ",0", {}, {}});
    QCOMPARE(h.alt.size(), 0);
    QCOMPARE(h.grup.size(), 1);
    // The computed percentage gives way to the plain sum: 10 + 15 + 70 + 5 + 1 = 101.
    QCOMPARE(g.gruplar.footerText(3), QStringLiteral("101"));
    // "<Yok>" with "<Serbest>": no kinds, no formats, the cells free; the footer hides.
    QVERIFY(!kolonOzetiUygula(g.satirlar, g.gruplar, h, {2, 3}, {KolonOzetTuru::Yok, "", {}, {}}));
    for (int k : {2, 3}) {
        QCOMPARE(g.gruplar.summary(k, SummaryPosition::Footer), Summary::None);
        QCOMPARE(g.gruplar.summaryFormat(k), QString());
        QVERIFY(!g.gruplar.hasSummaryItem(k, SummaryPosition::Footer));
        // -1 means that the cells have no fixed number of decimals, unlike 0, which rounds them to
        // whole numbers.
        QCOMPARE(g.satirlar.columns()[k].decimals, -1);
    }
    // A text field keeps its cells as they are.
    kolonOzetiUygula(g.satirlar, g.gruplar, h, {1}, {KolonOzetTuru::KayitSayisi, ",0", {}, {}});
    QCOMPARE(g.satirlar.columns()[1].decimals, -1);
    QCOMPARE(g.gruplar.footerText(1), QStringLiteral("5"));
}

void TstRprSuperKayit::sqlCozumu_data()
{
    QTest::addColumn<QStringList>("sql");
    QTest::addColumn<QStringList>("parametreler");
    QTest::addColumn<QStringList>("degerler"); // value|display|sql per definition
    // One flag per definition: true means that the saved report will still ask for the parameter,
    // so its name has to stay in the SQL.
    QTest::addColumn<QList<bool>>("sorulanlar");
    QTest::addColumn<QStringList>("onAyarlar");
    QTest::addColumn<QStringList>("beklenen");
    const QStringList evetHayir{"@SQL_E,E,EvetHayir,1,Evet,,,0,"};
    // "->NAME@" opens a block and "@-/" closes the innermost open one. SQL_X has no definition in
    // these cases, so its block can only go as part of the outer one.
    const QStringList ic{"@SELECT 1", "->SQL_E@", "@ AND A=1", "->SQL_X@", "@ AND B=1", "@-/", "@-/", "@ORDER BY 1"};
    // The inner end must not close the outer block. If it did, the second "@-/" would be left in
    // the result.
    QTest::newRow("EvetHayir 0: blok iç içe gider")
        << ic << evetHayir << QStringList{"0|Hayır|0"} << QList<bool>{false} << QStringList{}
        << QStringList{"@SELECT 1", "@ORDER BY 1"};
    // The outer block loses only its two marker lines. The inner block stays whole with its
    // markers, as SQL_X has no value to decide it.
    QTest::newRow("EvetHayir 1: yalnız işaretler")
        << ic << evetHayir << QStringList{"1|Evet|1"} << QList<bool>{false} << QStringList{}
        << QStringList{"@SELECT 1", "@ AND A=1", "->SQL_X@", "@ AND B=1", "@-/", "@ORDER BY 1"};
    // The value 0 would remove the block, but a parameter still to be asked leaves the lines
    // exactly as they were.
    QTest::newRow("sorulan parametre dokunulmaz")
        << ic << evetHayir << QStringList{"0|Hayır|0"} << QList<bool>{true} << QStringList{} << ic;
    const QStringList metin{"@SQL_D,Depo,Metin,,Hepsi,,,0,"};
    // ">>NAME@" ties a single line to the parameter: the line lives or falls with the value and
    // needs no end marker.
    const QStringList kosul{"@SELECT * FROM T WHERE 1=1", ">>SQL_D@ AND DEPO=SQL_D", "@ORDER BY 1"};
    QTest::newRow("Metin boş: satır düşer")
        << kosul << metin << QStringList{"|Hepsi|''"} << QList<bool>{false} << QStringList{}
        << QStringList{"@SELECT * FROM T WHERE 1=1", "@ORDER BY 1"};
    // A line changed by a value gets eight spaces and "@" in place of its ">>SQL_D@" prefix; the
    // lines around it keep theirs.
    QTest::newRow("Metin değerli: SQL değeri, yeni önek")
        << kosul << metin << QStringList{"'D1'|D1|'D1'"} << QList<bool>{false} << QStringList{}
        << QStringList{"@SELECT * FROM T WHERE 1=1", "        @ AND DEPO='D1'", "@ORDER BY 1"};
    // An empty value drops the line, while [BOS] keeps it and compares with the empty text.
    QTest::newRow("[BOS] iki tırnak olur")
        << kosul << metin << QStringList{"'[BOS]'|Boş|'[BOS]'"} << QList<bool>{false} << QStringList{}
        << QStringList{"@SELECT * FROM T WHERE 1=1", "        @ AND DEPO=''", "@ORDER BY 1"};
    // A preset keeps its prefix and its value as the run puts it, not quoted again.
    QTest::newRow("ön ayar değişmeden")
        << QStringList{"@SELECT * FROM T WHERE SRM=SQL_SRM", ">>SQL_SRM@ AND B=SQL_SRM", "@ORDER BY 1"} << QStringList{}
        << QStringList{} << QList<bool>{} << QStringList{"SQL_SRM,5,Merkez,SqlSecimTamsayi"}
        << QStringList{"@SELECT * FROM T WHERE SRM=5", ">>SQL_SRM@ AND B=5", "@ORDER BY 1"};
    // A preset of 0 removes a "->" block just as a parameter of 0 does, although no definition
    // exists for it.
    QTest::newRow("ön ayar 0: blok gider")
        << QStringList{"@SELECT 1", "->SQL_SRM@", "@ AND SRM=SQL_SRM", "@-/", "@ORDER BY 1"} << QStringList{}
        << QStringList{} << QList<bool>{} << QStringList{"SQL_SRM,0,,SqlSecimTamsayi"}
        << QStringList{"@SELECT 1", "@ORDER BY 1"};
    // The line's text is repeated once per chosen value, each copy followed by a space. That gives
    // the two spaces between the copies and the one at the end.
    QTest::newRow("çoklu seçim açılır")
        << QStringList{"@SELECT 1", ">>SQL_K@ OR K=SQL_K", "@ORDER BY 1"}
        << QStringList{"@SQL_K,Kod,SqlCokluSecim,,,,,0,", ">>>//"} << QStringList{"'A'|'B'|A;B|'A'|'B'"}
        << QList<bool>{false} << QStringList{}
        << QStringList{"@SELECT 1", "        @ OR K='A'  OR K='B' ", "@ORDER BY 1"};
    // A date is frozen as the run put it: an end takes its whole day, whole days move it.
    QTest::newRow("tarih sonu tüm gün")
        << QStringList{"@SELECT * FROM T WHERE TARIH>=SQL_B AND TARIH<=SQL_B", "@ORDER BY 1"}
        << QStringList{"@SQL_B,Gün,Tarih,Bugün,Bugün,,,0,"} << QStringList{"31.12.2026|31.12.2026|'2026-12-31 00:00:00'"}
        << QList<bool>{false} << QStringList{}
        << QStringList{"        @SELECT * FROM T WHERE TARIH>='2026-12-31 00:00:00' AND TARIH<='2026-12-31 23:59:59.999999'",
                       "@ORDER BY 1"};
    // The "+1" is worked into the literal and disappears from the SQL: 31.12.2026 plus one day
    // moves on to 1 January 2027. The TIMESTAMP form of the preset is kept.
    QTest::newRow("ön ayar tarihi artı gün")
        << QStringList{"@SELECT * FROM T WHERE TARIH<SQL_B+1", "@ORDER BY 1"} << QStringList{} << QStringList{}
        << QList<bool>{} << QStringList{"SQL_B,TIMESTAMP '2026-12-31 00:00:00',31.12.2026,Tarih"}
        << QStringList{"@SELECT * FROM T WHERE TARIH<TIMESTAMP '2027-01-01 00:00:00'", "@ORDER BY 1"};
    // A block without its end keeps the last line.
    QTest::newRow("kapanmayan blok")
        << QStringList{"@SELECT 1", "->SQL_E@", "@ AND A=1", "@ORDER BY 1"} << evetHayir << QStringList{"0|Hayır|0"}
        << QList<bool>{false} << QStringList{} << QStringList{"@SELECT 1", "@ORDER BY 1"};
}

void TstRprSuperKayit::sqlCozumu()
{
    QFETCH(QStringList, sql);
    QFETCH(QStringList, parametreler);
    QFETCH(QStringList, degerler);
    QFETCH(QList<bool>, sorulanlar);
    QFETCH(QStringList, onAyarlar);
    QFETCH(QStringList, beklenen);
    // Each case supplies only its SQL and parameter lines; the header and section markers around
    // them make a definition the reader accepts.
    QStringList tanim{"<VELTTicari Tablo Tanımı>", "Basla SQLKOD"};
    tanim << sql << "Bitir SQLKOD" << "Basla PARAMETRELER" << parametreler << "Bitir PARAMETRELER" << "Bitir Rapor";
    SuperRapor r = rapor(tanim, onAyarlar);
    // Multi-choice values hold "|": the value is everything but the last two pieces.
    for (int i = 0; i < degerler.size(); ++i) {
        QStringList p = degerler[i].split(QLatin1Char('|'));
        // "'A'|'B'|A;B|'A'|'B'" splits into five pieces: the first two are the value, the third is
        // the display text and the last two are the SQL. This layout fits exactly two choices; a
        // case with three pieces has one piece for each part.
        const QString sqlDeger = p.size() > 3 ? p.mid(p.size() - 2).join('|') : p.value(2);
        const QString gosterim = p.value(p.size() > 3 ? p.size() - 3 : 1);
        const QString deger = p.size() > 3 ? p.mid(0, p.size() - 3).join('|') : p.value(0);
        r.degerler[i] = ParametreDegeri{deger, gosterim, sqlDeger};
    }
    QCOMPARE(superSqlCoz(r, sorulanlar), beklenen);
}

void TstRprSuperKayit::dosyaSatirlari()
{
    // Two descriptions, three parameters and two SQLSECENEK sections, so that keeping some of them
    // and dropping others shows in the result.
    const QStringList tanim{
        "<VELTTicari Tablo Tanımı>", "RAPORISIM=Eski", "FORMBOYU=OTOMATIK",
        "Basla PARAMETREGRUPLARI", "@Genel", "Bitir PARAMETREGRUPLARI",
        "Basla ACIKLAMALAR", "@Depo$SQL_D", "@Tarih$SQL_T", "Bitir ACIKLAMALAR",
        "Basla SQLKOD", "@SELECT DEPO, SEHIR, TUTAR, KAR FROM T WHERE 1=1", ">>SQL_D@ AND DEPO=SQL_D",
        "@ AND TARIH>=SQL_T", "Bitir SQLKOD",
        "Basla PARAMETRELER", "@SQL_D,Depo,Metin,,Hepsi,,,0,", "@SQL_T,Tarih,Tarih,'01.01.2024',01.01.2024,,,0,",
        "@SQL_S,Sıra,TekliSecim,1,Bir,,,0,", ">>>Bir", ">>>İki", ">>>//", "Bitir PARAMETRELER",
        "Basla SQLSECENEK", "@ACIKLAMA=Detay", "@DOSYAISIM=d.velt", "Bitir SQLSECENEK",
        "Basla SQLSECENEK", "@DOSYAISIM=e.velt", "Bitir SQLSECENEK", "Bitir Rapor"};
    SuperRapor r = rapor(tanim);
    // In the order of the PARAMETRELER lines: SQL_D, SQL_T, SQL_S. The values differ from the
    // defaults, so the result shows which of the two was written.
    r.degerler = {{"'D1'", "D1", "'D1'"}, {"'2024-03-01'", "01.03.2024", "'2024-03-01'"}, {"2", "İki", "2"}};
    Izgara g;
    g.gruplar.setGrouping({0});
    g.gruplar.setDateGrouping(grid::DateGrouping::Month);
    g.gruplar.setLongDates(true);
    HesapliOzetListeleri h;
    // The formats reach the file as decimals: ",0.00" becomes $2 in the TUTAR line and ",0.0"
    // becomes $1 in the KAR line.
    kolonOzetiUygula(g.satirlar, g.gruplar, h, {2}, {KolonOzetTuru::Toplam, ",0.00", {}, {}});
    kolonOzetiUygula(g.satirlar, g.gruplar, h, {3}, {KolonOzetTuru::AgirlikliYuzde, ",0.0", "KAR", "TUTAR"});
    // The columns are copied after the summaries were applied, because that step also writes the
    // decimals into them; an earlier copy put back here would undo it.
    QList<grid::ColumnDef> c = g.satirlar.columns();
    // The comma separates the fields of an ALANTANIM line, so the caption has to be written as
    // "Şehir; il".
    c[1].caption = QStringLiteral("Şehir, il");
    g.satirlar.setColumns(c);
    // The column is visible in the grid but unticked in gosterilenler below. The expected
    // "Gosterme" shows that the selection decides.
    g.satirlar.setColumnVisible(1, true);
    SuperKayitSecimi s;
    s.raporIsmi = QStringLiteral("Yeni Rapor");
    s.altBilgi = QStringLiteral("not");
    // SQL_D is not asked: its value is frozen into the SQL as 'D1' and its line leaves
    // PARAMETRELER. The other two stay parameters.
    s.sorulanlar = {false, true, true};
    s.aciklamalar = {false, true};
    s.altIslemler = {false, true};
    s.gosterilenler = {true, false, true, true};
    s.yardim = {QStringLiteral("Yardım satırı")};
    // SQL_S is saved with the chosen 2 and "İki" as its new default, while the date SQL_T keeps
    // the default of its definition.
    const QStringList beklenen{
        "<VELTTicari Tablo Tanımı>", "RAPORISIM=Yeni Rapor", "FORMBASLIK=Yeni Rapor", "FORMBOYU=TAMEKRAN",
        "CIKTI=OTOMATIK", "OZELACIKLAMA=not", "RAPORACIKLAMA=Yeni Rapor", "TARIHSAATGRUPLAMA=Ay",
        "UZUNTARIHBICIMI=Evet",
        "Basla PARAMETREGRUPLARI", "        @Genel", "Bitir PARAMETREGRUPLARI",
        "Basla ACIKLAMALAR", "@Tarih$SQL_T", "Bitir ACIKLAMALAR",
        "Basla KIRILIMLAR", "   @DEPO/|> depo", "Bitir KIRILIMLAR",
        "Basla SQLKOD", "@SELECT DEPO, SEHIR, TUTAR, KAR FROM T WHERE 1=1", "        @ AND DEPO='D1'",
        "@ AND TARIH>=SQL_T", "Bitir SQLKOD",
        "Basla ALANTANIM", "   @DEPO,64,depo,Normal,Normal,,,0,<Yok>,<Yok>,<Yok>,",
        "   @SEHIR,64,Şehir; il,Normal,Normal,,Gosterme,,<Yok>,<Yok>,<Yok>,",
        "   @TUTAR,64,tutar,Normal,Normal,$2,,,Toplam,Toplam,<Yok>,",
        "   @KAR,64,kar,Normal,Normal,$1,,,Yuzde/KAR/TUTAR,Yuzde/KAR/TUTAR,<Yok>,", "Bitir ALANTANIM",
        "Basla PARAMETRELER", "    @SQL_T,Tarih,Tarih,'01.01.2024',01.01.2024,,,0",
        "    @SQL_S,Sıra,TekliSecim,2,İki,,,0", "        >>>Bir", "        >>>İki", "        >>>//",
        "Bitir PARAMETRELER",
        "Basla SQLSECENEK", "         @DOSYAISIM=e.velt", "Bitir SQLSECENEK",
        "Basla YARDIM", "@Yardım satırı", "Bitir YARDIM", "Bitir Rapor"};
    const QStringList satirlar = superRaporSatirlari(r, g.satirlar, g.gruplar, h, {"DEPO/|> depo"}, s);
    // Going up to the longer list reports a missing or extra line at its own position; value()
    // gives an empty text past the end instead of failing an assertion.
    for (int i = 0; i < std::max(satirlar.size(), beklenen.size()); ++i)
        QCOMPARE(satirlar.value(i), beklenen.value(i));
    // Defaults: no date grouping line, no templates, no groups, markers of empty sections kept.
    Izgara bos;
    const QStringList yalin = superRaporSatirlari(rapor({"<VELTTicari Tablo Tanımı>", "Bitir Rapor"}), bos.satirlar,
                                                  bos.gruplar, {}, {}, {});
    QCOMPARE(yalin.filter("TARIHSAATGRUPLAMA").size(), 0);
    QCOMPARE(yalin.filter("KIRILIMLAR").size(), 0);
    QCOMPARE(yalin.filter("YARDIM").size(), 0);
    QVERIFY(yalin.contains("Basla ACIKLAMALAR") && yalin.contains("Bitir ACIKLAMALAR"));
    // The end marker must follow at once. If the section were absent, p would be -1 and the next
    // check would read the header line and fail.
    const qsizetype p = yalin.indexOf("Basla PARAMETRELER");
    QCOMPARE(yalin.value(p + 1), QStringLiteral("Bitir PARAMETRELER"));
    // A share of the parent group in the footer list writes "<Yok>" there.
    HesapliOzetListeleri d;
    d.alt << HesapliOzet{1, 2, "TUTAR", {}, 2, "KAR"};
    // The same share is put in both lists, so the line shows the difference: "<Yok>" for the
    // footer, "Dagilim/TUTAR/" for the group row, with the last slash kept before the empty second
    // operand.
    d.grup << HesapliOzet{-1, 2, "TUTAR", {}, 2, "KAR"};
    const QStringList dagilim = superRaporSatirlari(rapor({"<VELTTicari Tablo Tanımı>", "Bitir Rapor"}), bos.satirlar,
                                                    bos.gruplar, d, {}, {});
    QVERIFY(dagilim.contains("   @KAR,64,kar,Normal,Normal,$2,,,<Yok>,Dagilim/TUTAR/,<Yok>,"));
}

// Typed values with commas ("12,5", "1.234,50", "Zeynep, Ltd.") are saved whole and read back as
// typed by the saved report, the fields after them (the group) in their places.
void TstRprSuperKayit::virgulluDegerler()
{
    // The last number of each parameter line is its group. The first parameter has 2 and the
    // others 1, so a shifted field would show.
    const QStringList tanim{
        "<VELTTicari Tablo Tanımı>", "RAPORISIM=Virgül",
        "Basla SQLKOD", "@SELECT DEPO, SEHIR, TUTAR, KAR FROM T WHERE TUTAR>=SQL_N AND DEPO=SQL_M", "Bitir SQLKOD",
        "Basla PARAMETRELER", "@SQL_N,En Az,Sayi,0,0,,,2,", "@SQL_M,Depo,Metin,,Hepsi,,,1,", "@SQL_B,Büyük,Sayi,0,0,,,1,",
        "Bitir PARAMETRELER", "Bitir Rapor"};
    SuperRapor r = rapor(tanim);
    // Value and display text are kept as typed, with a decimal comma and thousands points; only
    // the SQL part has the plain number.
    r.degerler = {{"12,5", "12,5", "12.5"}, {"Zeynep, Ltd.", "Zeynep, Ltd.", "'Zeynep, Ltd.'"},
                  {"12.345.678,90", "12.345.678,90", "12345678.9"}};
    Izgara g;
    SuperKayitSecimi s;
    s.raporIsmi = QStringLiteral("Virgül");
    // All three are asked again, so their values are written into the parameter lines as defaults
    // and not into the SQL.
    s.sorulanlar = {true, true, true};
    const QStringList satirlar = superRaporSatirlari(r, g.satirlar, g.gruplar, {}, {}, s);
    // The quotes keep "12,5" in one field. They are added because of the comma, on the display
    // text as well.
    QVERIFY(satirlar.contains(QStringLiteral("    @SQL_N,En Az,Sayi,'12,5','12,5',,,2")));
    QVERIFY(satirlar.contains(QStringLiteral("    @SQL_M,Depo,Metin,'Zeynep, Ltd.','Zeynep, Ltd.',,,1")));
    // The saved lines go through the same reader as any definition, and the values compared below
    // are the defaults it finds in them.
    const SuperRapor yeni = rapor(satirlar);
    QCOMPARE(yeni.degerler.size(), 3);
    const QList<QPair<QString, QString>> beklenen{
        {"12,5", "12,5"}, {"Zeynep, Ltd.", "Zeynep, Ltd."}, {"12.345.678,90", "12.345.678,90"}};
    for (int i = 0; i < beklenen.size(); ++i) {
        QCOMPARE(yeni.degerler[i].deger, beklenen[i].first);
        QCOMPARE(yeni.degerler[i].gosterim, beklenen[i].second);
        // Fields are counted from 1, so 8 is the group. If the commas in the two '12,5' texts
        // split them, every later field would move by two and field 8 would be empty.
        QCOMPARE(tanimAlani(yeni.tanimlar[i], 8), QString(i == 0 ? "2" : "1"));
    }
}

// The tests use only models and text, so an application object without a GUI is enough and no
// display is needed.
QTEST_GUILESS_MAIN(TstRprSuperKayit)
#include "tst_rpr_superkayit.moc"

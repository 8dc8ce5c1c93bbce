// Plain rules of the report window without a window: column formats and subtotal texts, the
// expression labels' SQL, the subtotal flags, the search panel's settings and the bands.
#include "alt_toplamlar.h"
#include "kolon_bicimi.h"
#include "rapor_suzgeci.h"
#include "satir_renklendirme.h"

#include "db/dataset.h"
#include "grid/column_def.h"
#include "grid/grid_model.h"

#include <QtTest>

// Checks the report rules as plain function calls and through a grid model, with no window opened.
// Most checks are table driven: a slot ending in _data fills rows of input and expected result,
// and QtTest runs the slot of the same name once per row. Cell texts, bands and grouped totals go
// through a db::Dataset and a grid::GridModel, so they are checked on what the grid would show.
// The tests share no state; datasets and models are locals of the test that uses them.
class TstRprKurallar : public QObject {
    Q_OBJECT
private slots:
    void bicimler_data();
    void bicimler();
    void toplamMetinleri_data();
    void toplamMetinleri();
    void ifadeler_data();
    void ifadeler();
    void bayraklar();
    void aramaAyarlari_data();
    void aramaAyarlari();
    void bantlar();
    void grupluToplamlar();
};

// The expected texts use a dot between thousands and a comma before the decimals, whatever the
// format's own signs look like: "#,##0.00" is written with a comma for grouping and a dot for
// decimals.
void TstRprKurallar::bicimler_data()
{
    QTest::addColumn<QString>("bicim");
    QTest::addColumn<double>("deger");
    QTest::addColumn<QString>("metin");
    // Grouping and rounding together: 1234.56 has no decimals left in ",0", so it rounds up to
    // 1235 and shows as 1.235.
    QTest::newRow(",0") << ",0" << 1234.56 << "1.235";
    QTest::newRow(",0.0000") << ",0.0000" << 1234.5 << "1.234,5000";
    // A value that rounds to zero loses its minus sign: -0.004 at two decimals is 0,00 and not
    // -0,00.
    QTest::newRow(",0.00") << ",0.00" << -0.004 << "0,00";
    QTest::newRow("#,##0.00 TL") << "#,##0.00 TL" << 1234567.891 << "1.234.567,89 TL";
    // Without a comma in the format there is no thousands separator, so 1234.56 becomes 1234,6 and
    // not 1.234,6.
    QTest::newRow("0.0 kg") << "0.0 kg" << 1234.56 << "1234,6 kg";
    QTest::newRow("TL. #,##0") << "TL. #,##0" << 1500.0 << "TL. 1.500";
    // A format with neither "0" nor "#" has no place for the number; its text is dropped and the
    // value shows plainly, as with an empty format.
    QTest::newRow("no placeholder") << "metin" << 1.5 << "1,5";
    QTest::newRow("empty") << "" << 2.25 << "2,25";
    // Sections: positive;negative;zero. A negative shows its magnitude, its section giving the
    // sign; a missing or empty section leaves its values to the first.
    QTest::newRow("(neg) positive") << "#,##0.00;(#,##0.00)" << 12345678.9 << "12.345.678,90";
    QTest::newRow("(neg) negative") << "#,##0.00;(#,##0.00)" << -1234.5 << "(1.234,50)";
    QTest::newRow("(neg) zero by the first") << "#,##0.00;(#,##0.00)" << 0.0 << "0,00";
    // The section is chosen by the rounded value: -0.004 becomes zero at two decimals, so the
    // first section shows it and no "(0,00)" appears.
    QTest::newRow("(neg) rounds to zero") << "#,##0.00;(#,##0.00)" << -0.004 << "0,00";
    QTest::newRow("-neg;0 negative") << "#,##0.00;-#,##0.00;0" << -12.5 << "-12,50";
    QTest::newRow("-neg;0 zero") << "#,##0.00;-#,##0.00;0" << 0.0 << "0";
    // 0.004 and 0.005 lie on the two sides of the rounding limit: the first becomes 0.00 and takes
    // the zero section, the second becomes 0.01 and stays with the positive one.
    QTest::newRow("-neg;0 near zero") << "#,##0.00;-#,##0.00;0" << 0.004 << "0";
    QTest::newRow("-neg;0 positive") << "#,##0.00;-#,##0.00;0" << 0.005 << "0,01";
    // The chosen section brings its own number of decimals: the negative one has none, so 1234.56
    // rounds to 1.235 inside its brackets.
    QTest::newRow("own decimals") << "#,##0.00;(#,##0)" << -1234.56 << "(1.235)";
    // This negative section holds no sign of its own, so -12.5 shows as 12,50 A with no minus
    // added.
    QTest::newRow("negative text after") << "0.00;0.00 A" << -12.5 << "12,50 A";
    QTest::newRow("text zero") << "#,##0;(#,##0);Sıfır" << 0.0 << "Sıfır";
    QTest::newRow("dash zero") << "0.00;(0.00);-" << 0.0 << "-";
    // With the negative section empty the first one takes over, and since it gives no sign the
    // minus is put in front.
    QTest::newRow("empty negative") << "#,##0.00;;Yok" << -1234.5 << "-1.234,50";
    QTest::newRow("empty negative, zero") << "#,##0.00;;Yok" << 0.0 << "Yok";
    QTest::newRow("empty zero") << "0.0;(0.0);" << 0.0 << "0,0";
    QTest::newRow("trailing ;") << "0.0;" << -2.5 << "-2,5";
    // Quoted texts show without their quotes; a ";", "0" or "#" inside them is text.
    QTest::newRow("quoted suffix") << "#,##0.00 'TL'" << 1234.5 << "1.234,50 TL";
    QTest::newRow("quoted prefix") << "\"No #\"0" << 7.0 << "No #7";
    // The ";" between the quotes must not split the format; if it did, -3 would meet a section cut
    // off after the "a".
    QTest::newRow("quoted ;") << "0 'a;b';(0) 'a;b'" << -3.0 << "(3) a;b";
    QTest::newRow("quoted zero text") << "0.00;(0.00);'Sıfır 0'" << 0.0 << "Sıfır 0";
}

// Runs the format the way the grid does: one value in a one-row dataset, the format put on the
// column definition, and the text read back from the model.
void TstRprKurallar::bicimler()
{
    QFETCH(QString, bicim);
    QFETCH(double, deger);
    QFETCH(QString, metin);
    db::Dataset veri(QStringList{QStringLiteral("X")});
    veri.append({deger});
    grid::ColumnDef c;
    c.field = QStringLiteral("X");
    // The format has to be on the definition before setColumns, because the braces there copy c as
    // it is at that moment.
    rpr::bicimUygula(bicim, c);
    grid::GridModel m;
    m.setColumns({c});
    m.setDataset(&veri);
    QCOMPARE(m.displayText(0, 0), metin);
}

// diger is the decimal limit for totals without a fitting format. Zeros at the end are dropped
// under it: 2.5 with a limit of 3 shows as 2,5, and 1234 shows without a comma or a thousands dot.
void TstRprKurallar::toplamMetinleri_data()
{
    QTest::addColumn<double>("toplam");
    QTest::addColumn<QString>("bicim");
    QTest::addColumn<int>("diger");
    QTest::addColumn<QString>("metin");
    QTest::newRow(",0.0000") << 1234.5 << ",0.0000" << 4 << "1.234,5000";
    QTest::newRow(",0") << 250.0 << ",0" << 4 << "250";
    QTest::newRow(",0.00 rounded at 4 first") << 0.00449 << ",0.00" << 4 << "0,00";
    QTest::newRow("plain, four decimals") << 2.123456 << "" << 4 << "2,1235";
    QTest::newRow("plain, whole") << 1234.0 << "" << 4 << "1234";
    QTest::newRow("expression, three decimals") << 2.5 << "" << 3 << "2,5";
    // The limit wins here although a format is given: under "#,##0" the third would show as 0, but
    // the expected text keeps three decimals.
    QTest::newRow("expression, 1/3") << 1.0 / 3.0 << "#,##0" << 3 << "0,333";
    QTest::newRow("negative") << -12.5 << ",0.0" << 4 << "-12,5";
}

void TstRprKurallar::toplamMetinleri()
{
    QFETCH(double, toplam);
    QFETCH(QString, bicim);
    QFETCH(int, diger);
    QFETCH(QString, metin);
    QCOMPARE(rpr::toplamMetni(toplam, bicim, diger), metin);
}

// KOLONn stands for total n counted from 1, so KOLON1 takes t[0] of the array filled in
// ifadeler(). Whole totals are written with ".0", which makes them decimal numbers in the SQL.
void TstRprKurallar::ifadeler_data()
{
    QTest::addColumn<QString>("ifade");
    QTest::addColumn<QString>("sql");
    QTest::newRow("sum") << "KOLON1+KOLON2" << "200.0+50.0";
    // The number after KOLON has to be read whole. Replacing KOLON1 first would turn KOLON12*2
    // into 200.02*2.
    QTest::newRow("KOLON12 is column 12") << "KOLON12*2" << "12.0*2";
    // There are twenty totals, so KOLON21 stays as written, while KOLON20 has an entry that the
    // test leaves at zero.
    QTest::newRow("KOLON20 and beyond") << "KOLON20+KOLON21" << "0.0+KOLON21";
    // Without the brackets the text would be 200.0--5.0, and "--" starts a comment in SQL.
    QTest::newRow("negative in brackets") << "KOLON1-KOLON3" << "200.0-(-5.0)";
    QTest::newRow("fraction") << "KOLON4/2" << "2.5/2";
    QTest::newRow("no placeholder") << "1+1" << "1+1";
}

void TstRprKurallar::ifadeler()
{
    QFETCH(QString, ifade);
    QFETCH(QString, sql);
    // The empty braces set the totals to zero; the test then fills only the ones its expressions
    // need.
    rpr::ToplamDizisi t{};
    t[0] = 200;
    t[1] = 50;
    t[2] = -5;
    t[3] = 2.5;
    t[11] = 12;
    QCOMPARE(rpr::ifadeyiHazirla(ifade, t), sql);
}

// A flag text is brought to twenty characters with zeros before the one at the given index is
// switched, so short and empty texts are accepted. "01" switched at 0 gives "11" and eighteen
// zeros.
void TstRprKurallar::bayraklar()
{
    QCOMPARE(rpr::bayrakDegistir(QStringLiteral("01"), 0), QStringLiteral("11") + QString(18, QLatin1Char('0')));
    QCOMPARE(rpr::bayrakDegistir(QStringLiteral("01"), 1), QString(20, QLatin1Char('0')));
    QCOMPARE(rpr::bayrakDegistir(QString(), 19), QString(19, QLatin1Char('0')) + QLatin1Char('1'));
    // A character other than "0" counts as on, so "2" is switched to "0" and not to "1".
    QCOMPARE(rpr::bayrakDegistir(QStringLiteral("2"), 0), QStringLiteral("0") + QString(19, QLatin1Char('0')));
}

// The settings are one text split at "$": caption, fields, their labels, free or fixed, shown or
// hidden, and the method. In the yontem column 0 means Süz and 1 means Ara.
void TstRprKurallar::aramaAyarlari_data()
{
    QTest::addColumn<QString>("metin");
    QTest::addColumn<bool>("serbest");
    QTest::addColumn<bool>("goster");
    QTest::addColumn<int>("yontem");
    QTest::addColumn<bool>("yontemSecilir");
    const QString bas = QStringLiteral("Ara:$CHKOD+CHUNVAN$Kod+Ünvan$");
    QTest::newRow("ARAMA+SUZME: Süz, chooser shown") << bas + "SERBEST$GOSTER$ARAMA+SUZME" << true << true << 0 << true;
    QTest::newRow("SUZME+ARAMA: Ara, shown") << bas + "1$1$SUZME+ARAMA" << true << true << 1 << true;
    QTest::newRow("ARAMA: Süz, hidden") << bas + "SABIT$GOSTER$ARAMA" << false << true << 0 << false;
    // Numbers are accepted in place of the words: 1 reads like SERBEST and GOSTER, 2 turns both
    // off, and 4 starts with Ara without offering a choice.
    QTest::newRow("4: Ara, hidden") << bas + "2$2$4" << false << false << 1 << false;
    // With the last three parts left out the result equals that of SERBEST, GOSTER and
    // ARAMA+SUZME.
    QTest::newRow("defaults") << QStringLiteral("Ara:$CHKOD$Kod") << true << true << 0 << true;
}

void TstRprKurallar::aramaAyarlari()
{
    QFETCH(QString, metin);
    QFETCH(bool, serbest);
    QFETCH(bool, goster);
    QFETCH(int, yontem);
    QFETCH(bool, yontemSecilir);
    rpr::AramaAyarlari a;
    a.oku(metin);
    QVERIFY(a.var);
    QCOMPARE(a.baslik, QStringLiteral("Ara:"));
    QCOMPARE(a.serbest, serbest);
    QCOMPARE(a.panelGosterilir(), goster);
    QCOMPARE(a.baslangicYontemi(), yontem);
    QCOMPARE(a.yontemSecilir(), yontemSecilir);
}

// A band flips wherever the G value differs from the row above. A, A, B, B, A gives off, off, on,
// on, off: the last A gets its state from the change, not from its value.
void TstRprKurallar::bantlar()
{
    db::Dataset veri(QStringList{QStringLiteral("G")});
    for (const char* g : {"A", "A", "B", "B", "A"})
        veri.append({QString::fromLatin1(g)});
    grid::ColumnDef c;
    c.field = QStringLiteral("G");
    grid::GridModel m;
    m.setColumns({c});
    m.setDataset(&veri);
    rpr::SatirRenklendirme r;
    r.oku(QStringLiteral("G,AcikYesil,Normal"));
    r.bantlariHesapla(m);
    QCOMPARE(r.bantlar(), (QVector<bool>{false, false, true, true, false}));
    QVERIFY(!r.bantRengi(0, rpr::kBeyaz).isValid()); // colour 3 is white: the cell is left alone
    QCOMPARE(r.bantRengi(2, rpr::kBeyaz), rpr::renkRengi(rpr::renkCoz(QStringLiteral("AcikYesil"))));
    m.sortByDefColumn(0, Qt::AscendingOrder);
    // Bands follow the order of the shown rows, so they have to be computed again after a sort.
    // Sorted, the rows are A, A, A, B, B and only one change is left.
    r.bantlariHesapla(m);
    QCOMPARE(r.bantlar(), (QVector<bool>{false, false, false, true, true}));
}

// One pass over the shown rows; the groups keep their first appearance's order.
void TstRprKurallar::grupluToplamlar()
{
    db::Dataset veri(QStringList{QStringLiteral("G"), QStringLiteral("H"), QStringLiteral("T")});
    veri.append({"A", "x", 1.5});
    veri.append({"B", "x", 2});
    veri.append({"A", "y", 3});
    // A row with an empty amount joins its group and adds nothing: A with x is 1.5 + 4 = 5.5.
    veri.append({"A", "x", QVariant()});
    veri.append({"A", "x", 4});
    grid::GridModel m;
    m.setDataset(&veri);
    // Slot k names the source field that fills column k of the result. Slots left empty still
    // produce a column, named F and its index, so the result has twenty fields.
    rpr::KolonDizisi slotlar;
    slotlar[0] = QStringLiteral("G");
    slotlar[1] = QStringLiteral("H");
    slotlar[2] = QStringLiteral("T");
    struct Durum {
        QStringList grup;
        QList<QVariantList> satirlar; // G, H, T of each grouped row
    };
    // Without group fields the whole grid makes one row, 1.5 + 2 + 3 + 4 = 10.5. Fields that are
    // not grouped stay empty in the result.
    const QList<Durum> durumlar{
        {{}, {{QVariant(), QVariant(), 10.5}}},
        {{"G"}, {{"A", QVariant(), 8.5}, {"B", QVariant(), 2.0}}},
        {{"G", "H"}, {{"A", "x", 5.5}, {"B", "x", 2.0}, {"A", "y", 3.0}}},
    };
    for (const Durum& d : durumlar) {
        db::Dataset rxg;
        QString hata;
        QVERIFY(rpr::grupluToplamlar(m, d.grup, {QStringLiteral("T")}, slotlar, &rxg, &hata));
        QCOMPARE(rxg.fieldCount(), 20);
        QCOMPARE(rxg.fieldNames().value(3), QStringLiteral("F3"));
        QCOMPARE(rxg.recordCount(), int(d.satirlar.size()));
        for (int i = 0; i < d.satirlar.size(); ++i)
            for (int k = 0; k < 3; ++k)
                QCOMPARE(rxg.valueAt(i, k), d.satirlar[i][k]);
    }
    // Dates and fractions group under the texts the grid shows for them.
    db::Dataset tarihli(QStringList{QStringLiteral("G"), QStringLiteral("H"), QStringLiteral("T")});
    // Midnight shows as a bare date and one o'clock with its time. The third row therefore forms
    // its own group although it falls on the same day, and the first two add up to 3.0.
    const QDateTime gun(QDate(2026, 12, 25), QTime(0, 0));
    tarihli.append({gun, 12.5, 1.0});
    tarihli.append({gun, 12.5, 2.0});
    tarihli.append({gun.addSecs(3600), 1234.5, 4.0});
    grid::GridModel tm;
    tm.setDataset(&tarihli);
    db::Dataset tg;
    QString th;
    QVERIFY(rpr::grupluToplamlar(tm, {"G", "H"}, {QStringLiteral("T")}, slotlar, &tg, &th));
    QCOMPARE(tg.recordCount(), 2);
    QCOMPARE(tg.valueAt(0, 0), QVariant("25.12.2026"));
    QCOMPARE(tg.valueAt(0, 1), QVariant("12,5"));
    QCOMPARE(tg.valueAt(0, 2), QVariant(3.0));
    QCOMPARE(tg.valueAt(1, 0), QVariant("25.12.2026 01:00:00"));
    QCOMPARE(tg.valueAt(1, 1), QVariant("1234,5"));

    db::Dataset rxg;
    QString hata;
    // Totalling a text field, or grouping by a field the dataset does not have, returns false
    // instead of giving an empty result.
    QVERIFY(!rpr::grupluToplamlar(m, {}, {QStringLiteral("G")}, slotlar, &rxg, &hata));
    QVERIFY(!rpr::grupluToplamlar(m, {QStringLiteral("YOK")}, {QStringLiteral("T")}, slotlar, &rxg, &hata));
}

QTEST_MAIN(TstRprKurallar)
#include "tst_rpr_kurallar.moc"

// Applying a recipe: the scaling of targets by the smallest ratio, the line price from the
// side's list or criterion on the run's engine, and the recipe dialog offscreen (its lines
// through the join, the scaling buttons, Enter and Esc, the screenshot).
#include "uretim_test_ortami.h"
#include "pencere_testi.h"

#include "stock/receteuygulafrm.h"
#include "stock/recipe_application.h"

#include "dbupdate/firm_test_database.h"
#include "testsupport/typing.h"
#include "ui/dialog_seam.h"

#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace uretimtest;
using stock::ReceteSatiri;
using ui::DialogSeam;

namespace {

// Builds a line from the three values the scaling cases vary: card id, template amount and target.
// The three text fields between them stay empty.
ReceteSatiri satir(qint64 stok, double sablon, double hedef = 0) { return {stok, {}, {}, {}, sablon, hedef}; }

// Pulls out just the targets, in line order, so one QCOMPARE checks a whole side at once,
// including its number of lines.
QList<double> hedefler(const QList<ReceteSatiri>& l)
{
    QList<double> out;
    for (const ReceteSatiri& s : l)
        out << s.hedefMiktar;
    return out;
}

} // namespace

// The dialog tests share one dialog object with each other, because stock::treceteuygulafrm()
// hands back the same instance on each call. What one run leaves in its tables is still there
// until the next receteSor loads a recipe.
class TestReceteUygulama : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { DialogSeam::instance().setScripted(true); }
    // Qt Test calls this before each test function and again before each data row, so nothing left
    // in the seam by one row reaches the next.
    void init() { DialogSeam::instance().clear(); }

    // 2 flour and 1 sugar give 3 bread.
    void scaling_data()
    {
        // "surucu" holds the lines whose targets are given, "diger" the side whose targets get
        // rewritten, and "beklenen" that side's targets afterwards.
        QTest::addColumn<QList<ReceteSatiri>>("surucu");
        QTest::addColumn<QList<ReceteSatiri>>("diger");
        QTest::addColumn<QList<double>>("beklenen");
        const QList<ReceteSatiri> ekmek{satir(3, 3)};
        const QList<ReceteSatiri> girenler{satir(1, 2), satir(2, 1)};
        // Flour allows 10 / 2 = 5 batches and sugar 3 / 1 = 3. The smaller ratio wins, so bread
        // becomes 3 * 3 = 9.
        QTest::newRow("flour 10, sugar 3 give 9 bread") << QList<ReceteSatiri>{satir(1, 2, 10), satir(2, 1, 3)} << ekmek
                                                        << QList<double>{9};
        QTest::newRow("6 bread take 4 flour and 2 sugar") << QList<ReceteSatiri>{satir(3, 3, 6)} << girenler
                                                          << QList<double>{4, 2};
        // Flour alone would allow 5 batches, but the sugar line has no template amount to divide
        // by. Its ratio has to count as 0 and win as the smallest, rather than be skipped or give
        // infinity.
        QTest::newRow("a template of 0 drives all to 0") << QList<ReceteSatiri>{satir(1, 2, 10), satir(2, 0, 3)} << ekmek
                                                         << QList<double>{0};
        QTest::newRow("no driving lines give 0") << QList<ReceteSatiri>{} << ekmek << QList<double>{0};
        // The ratio is 1 / 3, so flour is 2 / 3 = 0.6667, which must come out rounded to 0.667.
        QTest::newRow("3 decimals") << QList<ReceteSatiri>{satir(3, 3, 1)} << QList<ReceteSatiri>{satir(1, 2)}
                                    << QList<double>{0.667};
        // The ratio is 6 / 3 = 2. The line with card id 0 would become 4 if it were scaled, but
        // stays at 5, while the line after it still becomes 1 * 2 = 2.
        QTest::newRow("a line without a card keeps its target")
            << QList<ReceteSatiri>{satir(3, 3, 6)} << QList<ReceteSatiri>{satir(0, 2, 5), satir(1, 1)}
            << QList<double>{5, 2};
    }
    void scaling()
    {
        QFETCH(QList<ReceteSatiri>, surucu);
        QFETCH(QList<ReceteSatiri>, diger);
        QFETCH(QList<double>, beklenen);
        // Only the second list is changed, in place; the first one just supplies the ratio.
        stock::hedefleriOlcekle(surucu, diger);
        QCOMPARE(hedefler(diger), beklenen);
    }

    // The price of a line: the list's price unless -1 (or missing), else the criterion's card price.
    void linePrice()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        // Each price column gets its own value, so reading the wrong column for a criterion shows
        // up as a wrong number.
        const QVariantMap fiyatlar{{QStringLiteral("FIYAT1"), 1.1}, {QStringLiteral("FIYAT2"), 2.2}, {QStringLiteral("FIYAT3"), 3.3},
                                   {QStringLiteral("FIYAT4"), 4.4}, {QStringLiteral("FIYAT5"), 5.5},
                                   {QStringLiteral("FIYATALIS"), 6.6}, {QStringLiteral("FIYATPERAKENDE"), 7.7}};
        const qint64 a = stokKarti(c, QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("KG"), fiyatlar);
        const qint64 b = stokKarti(c, QStringLiteral("B"), QStringLiteral("B"), QStringLiteral("KG"), fiyatlar);
        const qint64 bos = stokKarti(c, QStringLiteral("C"), QStringLiteral("C"), QStringLiteral("KG"));
        const qint64 liste = fiyatListesi(c, QStringLiteral("L"), {{a, 12.5}, {b, -1}});
        // This list line is inserted without naming a price, unlike the line of card B, which
        // carries an explicit -1. The two must be told apart: -1 falls back to the criterion, an
        // empty price does not.
        QVERIFY(c.exec(QStringLiteral("INSERT INTO fiyatlistekalem (FIYATLISTEID,STOKID) VALUES (?,?)"), {liste, bos}));
        struct Durum {
            const char* ad;
            int kriter;
            qint64 liste, stok;
            double fiyat;
        };
        // Criterion 6 alone would give 6.6 for card A, so 12.5 proves that the list is asked
        // first.
        const QList<Durum> durumlar{{"list price taken", 6, liste, a, 12.5},
                                    {"-1 falls back to the criterion", 6, liste, b, 6.6},
                                    {"an empty list price reads 0 and is taken", 6, liste, bos, 0},
                                    {"a card not on the list", 2, fiyatListesi(c, QStringLiteral("M"), {}), a, 2.2},
                                    {"[Hiçbiri] without a list", 0, 0, a, 0},
                                    {"Fiyat 1", 1, 0, a, 1.1}, {"Fiyat 3", 3, 0, a, 3.3}, {"Fiyat 5", 5, 0, a, 5.5},
                                    {"Alış Fiyatı", 6, 0, a, 6.6}, {"Perakende Satış Fiyatı", 7, 0, a, 7.7},
                                    {"an empty card price", 4, 0, bos, 0}};
        for (const Durum& d : durumlar) {
            // The third argument picks the side: 0 for input, 1 for output. Mind the argument
            // order: the input pair is criterion then list, the output pair after the card is list
            // then criterion. QCOMPARE_EQ compares with ==, without the tolerance QCOMPARE has for
            // doubles.
            QCOMPARE_EQ(stock::receteFiyatiBul(c, d.kriter, d.liste, 0, d.stok, 0, 0), d.fiyat);
            // The output side reads its own pair and ignores the input side's.
            QCOMPARE_EQ(stock::receteFiyatiBul(c, 0, 0, 1, d.stok, d.liste, d.kriter), d.fiyat);
        }
        // A read that fails is told, not taken as a missing list price.
        QVERIFY(c.exec(QStringLiteral("ALTER TABLE fiyatlistekalem RENAME TO fiyatlistekalem_eski")));
        QString hata;
        // The same list and card gave 12.5 above. With the table renamed the result is 0 and not
        // the criterion's 6.6, and the error text names the table.
        QCOMPARE_EQ(stock::receteFiyatiBul(c, 6, liste, 0, a, 0, 0, &hata), 0.0);
        QVERIFY(hata.contains(QStringLiteral("fiyatlistekalem")));
    }

    // The dialog loads the recipe's lines (a card gone since is left out), scales by its buttons,
    // answers true for Enter and false for Esc.
    void dialog()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        ornek::Firma f(tdb->connection(), tdb->connectionText());
        db::Connection& c = f.baglanti();
        const qint64 un = stokKarti(c, QStringLiteral("UN"), QStringLiteral("UN"), QStringLiteral("KG"));
        const qint64 seker = stokKarti(c, QStringLiteral("SEKER"), s("ŞEKER"), QStringLiteral("KG"));
        const qint64 ekmek = stokKarti(c, QStringLiteral("EKMEK"), QStringLiteral("EKMEK"), QStringLiteral("ADET"));
        const qint64 silinen = stokKarti(c, QStringLiteral("ESKI"), QStringLiteral("ESKİ"), QStringLiteral("KG"));
        stock::Recipe r;
        r.kod = QStringLiteral("R1");
        r.isim = QStringLiteral("EKMEK");
        // The text fields are left empty on purpose: the name the dialog shows later has to come
        // from the stock card.
        r.girenler = {{un, "", "", "", 2, 0}, {seker, "", "", "", 1, 0}, {silinen, "", "", "", 1, 0}};
        r.cikanlar = {{ekmek, "", "", "", 3, 0}};
        QVERIFY(r.kaydet(c));
        // The card is deleted after the recipe is saved, so the recipe's third input line points
        // to a card that no longer exists.
        QVERIFY(c.exec(QStringLiteral("DELETE FROM stoktanim WHERE ID=?"), {silinen}));

        stock::Treceteuygulafrm& d = stock::treceteuygulafrm();
        QCOMPARE(&d, &stock::treceteuygulafrm());
        pencere::Betiksiz betiksiz;
        // The steps are handed over before receteSor is called, because that call returns only
        // once the dialog is closed. The steps must therefore end by closing it.
        pencere::modaldaYap([&d](QWidget*) {
            QCOMPARE(d.tablo(0)->rowCount(), 2);
            QCOMPARE(d.tablo(0)->item(1, 1)->text(), s("ŞEKER"));
            QCOMPARE(d.tablo(1)->item(0, 3)->text(), QStringLiteral("3,000"));
            // The arguments are side, row and target. With 10 flour and 3 sugar the smallest ratio
            // is 3, which gives 9 bread.
            d.hedefAyarla(0, 0, 10);
            d.hedefAyarla(0, 1, 3);
            d.girisegoreCikisBelirle();
            QVERIFY(pencere::ekranGoruntusu(d, "recete_uygula"));
            QTest::keyClick(d.tablo(1), Qt::Key_Return);
        });
        QVERIFY(d.receteSor(r.id));
        QCOMPARE(hedefler(d.cikanlar()), QList<double>{9});
        // The driving side keeps what was entered: flour stays at 10 although 9 bread use only 6.
        QCOMPARE(hedefler(d.girenler()), (QList<double>{10, 3}));

        // Reloaded, the targets start at 0; the outputs drive the inputs; Esc cancels.
        pencere::modaldaYap([&d](QWidget*) {
            QCOMPARE(d.tablo(1)->item(0, 4)->text(), QStringLiteral("0,000"));
            d.hedefAyarla(1, 0, 6);
            d.cikisagoreGirisBelirle();
            QTest::keyClick(d.tablo(0), Qt::Key_Escape);
        });
        QVERIFY(!d.receteSor(r.id));
        // After Esc the scaled targets can still be read (6 / 3 = 2, so 4 and 2). A caller has to
        // go by the returned false, not by the lists.
        QCOMPARE(hedefler(d.girenler()), (QList<double>{4, 2}));

        // A target still being typed when "Tamam" is clicked is the answer's target.
        pencere::modaldaYap([&d](QWidget*) {
            // The cell editor is left open here, with no Enter, so the click on the button has to
            // bring the typed text into the target.
            QVERIFY(testsupport::typeIntoCell(d.tablo(1), d.tablo(1)->model()->index(0, 4), QStringLiteral("7,5")));
            QPushButton* tamam = nullptr;
            for (QPushButton* b : d.findChildren<QPushButton*>())
                if (b->text() == QStringLiteral("Tamam [Enter]"))
                    tamam = b;
            QVERIFY(tamam);
            QTest::mouseClick(tamam, Qt::LeftButton);
        });
        QVERIFY(d.receteSor(r.id));
        QCOMPARE(hedefler(d.cikanlar()), QList<double>{7.5});
    }

    // A target typed wrong ("2,5x", "abc") is not taken: its cell keeps the target it had, shown
    // as a number, and that is the answer's target. The cell kept the typed text and the target
    // read as 0, so the slip got a line of 0 (or, driving the scaling, every other side 0).
    void mistypedTargetKeepsItsValue_data()
    {
        // "yazilanlar" are the texts typed one after another into the same cell, "hedef" the
        // target left at the end and "gorunen" the text the cell then shows.
        QTest::addColumn<QStringList>("yazilanlar");
        QTest::addColumn<double>("hedef");
        QTest::addColumn<QString>("gorunen");
        QTest::newRow("typed right then wrong") << QStringList{"2,5", "2,5x"} << 2.5 << "2,500";
        QTest::newRow("wrong from the start") << QStringList{"abc"} << 0.0 << "0,000";
        // The dot is read as a thousands separator and the comma as the decimal sign, so "1.500"
        // is 1500 and not 1.5.
        QTest::newRow("thousands") << QStringList{"1.500"} << 1500.0 << "1.500,000";
        QTest::newRow("two commas") << QStringList{"12,5", "1,2,3"} << 12.5 << "12,500";
    }
    void mistypedTargetKeepsItsValue()
    {
        QFETCH(QStringList, yazilanlar);
        QFETCH(double, hedef);
        QFETCH(QString, gorunen);
        VELT_OPEN_FIRM_DATABASE(tdb);
        ornek::Firma f(tdb->connection(), tdb->connectionText());
        db::Connection& c = f.baglanti();
        const qint64 un = stokKarti(c, QStringLiteral("UN"), QStringLiteral("UN"), QStringLiteral("KG"));
        const qint64 ekmek = stokKarti(c, QStringLiteral("EKMEK"), QStringLiteral("EKMEK"), QStringLiteral("ADET"));
        stock::Recipe r;
        r.kod = QStringLiteral("R1");
        r.isim = QStringLiteral("EKMEK");
        r.girenler = {{un, "", "", "", 2, 0}};
        r.cikanlar = {{ekmek, "", "", "", 3, 0}};
        QVERIFY(r.kaydet(c));
        stock::Treceteuygulafrm& d = stock::treceteuygulafrm();
        pencere::Betiksiz betiksiz;
        QString hucre;
        pencere::modaldaYap([&](QWidget*) {
            const QModelIndex i = d.tablo(0)->model()->index(0, 4);
            for (const QString& yazi : yazilanlar) {
                QLineEdit* e = testsupport::typeIntoCell(d.tablo(0), i, yazi);
                QVERIFY(e);
                // Return goes to the cell's editor, not to the table, so it ends the edit and the
                // dialog stays open for the next text.
                QTest::keyClick(e, Qt::Key_Return);
                QApplication::processEvents();
            }
            // The cell is read while the dialog is still open and before the scaling runs, so it
            // shows what the edit alone left there.
            hucre = d.tablo(0)->item(0, 4)->text();
            d.girisegoreCikisBelirle();
            QTest::keyClick(d.tablo(1), Qt::Key_Return);
        });
        QVERIFY(d.receteSor(r.id));
        QCOMPARE(hucre, gorunen);
        QCOMPARE(hedefler(d.girenler()), QList<double>{hedef});
        // The recipe turns 2 flour into 3 bread, so a kept target of 2.5 gives 2.5 * 3 / 2 = 3.75.
        // The scaling thus has to use the kept target, not the rejected text.
        QCOMPARE(hedefler(d.cikanlar()), QList<double>{hedef * 3 / 2});
    }
};

// The class is declared in this source file, so the moc output has to be included below it for
// Q_OBJECT to link.
QTEST_MAIN(TestReceteUygulama)
#include "test_recete_uygulama.moc"

// Rules of the data modules that need no database: the amount in words, the record writer's
// list entries and literal forms, the opener table and the test login values.
#include "client_context.h"

#include "grid/grid_model.h"
#include "grid/grid_view.h"

#include <QBrush>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The literals hold Turkish letters as UTF-8 bytes, so they are decoded explicitly before being
// compared with the text under test.
QString s(const char* t) { return QString::fromUtf8(t); }
} // namespace

class TestRecordRules : public QObject {
    Q_OBJECT
private slots:
    void amountInWords_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("words");
        // The unit is written even when no lira words precede it, so zero gives " TL " with both
        // spaces. The kuruş part is left out when it is zero.
        QTest::newRow("zero") << 0 << 0.0 << " TL ";
        QTest::newRow("half") << 0 << 0.5 << " TL Elli Kr ";
        QTest::newRow("five kuruş") << 0 << 0.05 << s(" TL Beş Kr ");
        QTest::newRow("hundred") << 0 << 100.0 << s("Yüz TL ");
        // A thousands group of exactly one is plain "Bin", not "BirBin". The "101000" row shows
        // that "Bir" stays when the group is larger, and "million" keeps it too.
        QTest::newRow("1001") << 0 << 1001.0 << "BinBir TL ";
        QTest::newRow("2000") << 0 << 2000.0 << s("İkiBin TL ");
        QTest::newRow("101000") << 0 << 101000.0 << s("YüzBirBin TL ");
        QTest::newRow("million") << 0 << 1000000.0 << "BirMilyon TL ";
        QTest::newRow("2345.67") << 0 << 2345.67 << s("İkiBinÜçYüzKırkBeş TL AltmışYedi Kr ");
        // Digits past the second decimal are cut, not rounded: 10.999 gives 99 kuruş rather than
        // 11 lira.
        QTest::newRow("three decimals") << 0 << 10.999 << "On TL DoksanDokuz Kr ";
        QTest::newRow("lira only") << 1 << 2345.67 << s("İkiBinÜçYüzKırkBeş TL ");
        QTest::newRow("kurus only") << 2 << 12.05 << s("Beş Kr ");
        // 3004005006 is above 2147483647, so this row fails if the lira part passes through a
        // signed 32-bit integer.
        QTest::newRow("billions") << 0 << 3004005006.0 << s("ÜçMilyarDörtMilyonBeşBinAltı TL ");
        // A negative amount: its words after "Eksi", never a digit walk over the minus sign
        // (which dropped the sign of -150 and crashed on -50).
        QTest::newRow("minus 50") << 0 << -50.0 << "EksiElli TL ";
        QTest::newRow("minus 5") << 0 << -5.0 << s("EksiBeş TL ");
        QTest::newRow("minus 2345.67") << 0 << -2345.67 << s("EksiİkiBinÜçYüzKırkBeş TL AltmışYedi Kr ");
        // The lira part of -0.5 is zero and has no sign of its own, so "Eksi" must come from the
        // whole amount.
        QTest::newRow("minus kurus only") << 0 << -0.5 << "Eksi TL Elli Kr ";
        QTest::newRow("minus lira only") << 1 << -120.25 << s("EksiYüzYirmi TL ");
        QTest::newRow("other mode keeps the text") << 3 << 12.0 << "eski";
    }
    void amountInWords()
    {
        QFETCH(int, mode);
        QFETCH(double, amount);
        // The seed shows that modes 0 to 2 replace the caller's text rather than append to it, and
        // that mode 3 leaves it alone.
        QString text = QStringLiteral("eski");
        core::Tdata::tutarYaziyla(mode, text, amount);
        QTEST(text, "words");
    }

    void listEntriesAndLiterals()
    {
        // Turkish writes the decimal separator as a comma. With it as the default locale, the
        // expected "12.5" and "0.1" prove that the literals ignore the locale. The default is
        // process-wide, so the end of the test sets it to C for the slots that follow.
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        // Building the lists sends nothing to the database, so a connection that was never opened
        // is enough.
        db::Connection unopened;
        core::Tdata2 w(unopened);
        w.listeleriSifirla();
        w.ekleAlanN(QStringLiteral("CHID"), 5);
        w.ekleAlanA(QStringLiteral("ACIKLAMA"), s("Müşteri'nin"));
        // A column already in the list is not added again and its first value stays: the lists
        // below hold one CHID, with 5 and not 7.
        w.ekleAlanN(QStringLiteral("CHID"), 7);
        w.ekleAlanF(QStringLiteral("BORC"), 12.5);
        w.ekleAlanF(QStringLiteral("ALACAK"), 0.1);
        // The date literal is month first: 2 March 2024 becomes '03.02.2024'. The time entry below
        // keeps only the clock part of its QDateTime.
        w.ekleAlanD(QStringLiteral("TARIH"), QDate(2024, 3, 2));
        w.ekleAlanT(QStringLiteral("SAAT"), QDateTime(QDate(2024, 3, 2), QTime(9, 5, 7)));
        w.ekleAlanB(QStringLiteral("ODENDIMI"), true);
        // This variant takes the value as raw SQL, so GETDATE() stays a call. The text variant
        // above adds the quotes and doubles the apostrophe in "Müşteri'nin".
        w.ekleAlan(QStringLiteral("KTARIHSAAT"), QStringLiteral("GETDATE()"));
        // Every entry after the first carries its own leading comma, so the entries can be joined
        // without a separator. Columns and values match by index.
        QCOMPARE(w.kolonListesi(), (QStringList{"CHID", ",ACIKLAMA", ",BORC", ",ALACAK", ",TARIH", ",SAAT", ",ODENDIMI", ",KTARIHSAAT"}));
        QCOMPARE(w.degerListesi(), (QStringList{"5", s(",'Müşteri''nin'"), ",12.5", ",0.1", ",'03.02.2024'", ",'09:05:07'",
                                                ",1", ",GETDATE()"}));
        // Assignments are kept apart from the insert lists: CHID is already a column there, yet it
        // is accepted here. Within the assignments the first value wins again.
        w.duzeltAlanN(QStringLiteral("CHID"), 5);
        w.duzeltAlanN(QStringLiteral("CHID"), 7);
        w.duzeltAlanA(QStringLiteral("EVRAKNO"), QStringLiteral("A1"));
        QCOMPARE(w.atamaListesi(), (QStringList{"CHID=5", ",EVRAKNO='A1'"}));
        w.listeleriSifirla();
        QVERIFY(w.kolonListesi().isEmpty() && w.degerListesi().isEmpty() && w.atamaListesi().isEmpty());
        QCOMPARE(core::Tdata2::sayiMetniVer(1234.5), QStringLiteral("1234.5"));
        QCOMPARE(core::Tdata2::noktaVirgulCevir(QStringLiteral("1.234.5")), QStringLiteral("1,234,5"));
        QLocale::setDefault(QLocale::c());
    }

    void floatLiterals_data()
    {
        QTest::addColumn<double>("number");
        QTest::addColumn<QString>("literal");
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("negative zero") << -0.0 << "-0";
        QTest::newRow("integer") << 100.0 << "100";
        QTest::newRow("below one") << 0.25 << "0.25";
        QTest::newRow("negative") << -2.675 << "-2.675";
        QTest::newRow("not exact in binary") << 0.1 << "0.1";
        QTest::newRow("four decimals") << 0.0001 << "0.0001";
        QTest::newRow("five decimals") << 1.00001 << "1.00001";
        QTest::newRow("just below 1E9") << 999999999.9999 << "999999999.9999";
        QTest::newRow("1E9") << 1e9 << "1000000000";
        QTest::newRow("fifteen digits") << 123456789.012345 << "123456789.012345";
        // The sum is 0.30000000000000004 as a double; fifteen significant digits round it to 0.3.
        QTest::newRow("sixteen digits") << 0.1 + 0.2 << "0.3";
        // A decimal exponent below -4 switches to the exponent form, while 0.0001 above stays
        // fixed. The exponent has a capital E, no padding and no plus sign: 5E-5 and 1E15, where C
        // prints 5e-05 and 1e+15.
        QTest::newRow("small") << 0.00005 << "5E-5";
        QTest::newRow("large") << 1e15 << "1E15";
    }
    void floatLiterals()
    {
        QFETCH(double, number);
        QTEST(core::Tdata2::sayiMetniVer(number), "literal");
    }

    // Amounts, prices and quantities of up to four decimals take a short path; its text must be
    // the C general form with 15 digits, as every other number's.
    void floatLiteralsOfAmounts()
    {
        for (int sign : {1, -1})
            for (double scale : {1.0, 10.0, 100.0, 1000.0, 10000.0})
                for (long long i = 1; i < 20000; i += 7)
                    for (double base : {0.0, 99999.0, 123456789.0}) {
                        // For example, i = 8, scale 100 and base 99999 give 99999.08. Even the
                        // largest base with four decimals has only 13 significant digits, so 15
                        // digits give back the decimal without binary noise.
                        const double x = sign * (base + i / scale);
                        QString expected = QString::asprintf("%.15g", x);
                        // C spells exponents differently from sayiMetniVer, so the texts can be
                        // compared only in fixed notation.
                        if (expected.contains(u'e'))
                            continue;
                        QCOMPARE(core::Tdata2::sayiMetniVer(x), expected);
                    }
    }

    void gridTitleColours_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("red");
        // The column argument counts from one while the model counts from zero, so 2 reddens index
        // 1. A red of -1 matches no index: every title must be grey.
        QTest::newRow("second red") << 2 << 1;
        QTest::newRow("list windows: all grey") << 0 << -1;
        QTest::newRow("past the last column") << 9 << -1;
    }
    void gridTitleColours()
    {
        QFETCH(int, column);
        QFETCH(int, red);
        // The model and the view are given addresses of these locals. Declared in this order, the
        // view is destroyed first, then the model, then the dataset.
        db::Dataset rows(QStringList{"KOD", "ISIM", "BAKIYE"});
        grid::GridModel model;
        model.setDataset(&rows);
        grid::ColumnDef kod, isim, bakiye;
        kod.field = "KOD";
        isim.field = "ISIM";
        bakiye.field = "BAKIYE";
        model.setColumns({kod, isim, bakiye});
        // Without this check a model with no columns would pass, because the loop below would
        // compare nothing.
        QCOMPARE(model.columnCount(), 3);
        grid::GridView view;
        view.setGridModel(&model);
        core::Tdata::gridBaslikRenkle(&view, column);
        for (int i = 0; i < model.columnCount(); ++i) {
            const QColor c = model.headerData(i, Qt::Horizontal, Qt::BackgroundRole).value<QBrush>().color();
            QCOMPARE(c, i == red ? QColor(0xFF, 0, 0) : QColor(0xD9, 0xD6, 0xC5));
        }
    }

    void localTableInTheCommonFolder()
    {
        QTemporaryDir dir;
        core::LocalTable table(QStringLiteral("faturatanim"));
        // The folder is still empty, so opening must fail and the error must name the file, which
        // is the table name plus ".sqlite".
        QVERIFY(!table.exists(dir.path()));
        QString error;
        QVERIFY(!table.open(dir.path(), &error));
        QVERIFY(error.contains(QStringLiteral("faturatanim.sqlite")));
        const QString text = QStringLiteral("Provider=QSQLITE;Data Source=sqlite:%1;Initial Catalog=faturatanim").arg(dir.path());
        QVERIFY(db::Connection::createDatabase(text));
        {
            // The block destroys this connection before the table opens the same file.
            db::Connection c;
            QVERIFY(c.open(text));
            QVERIFY(c.exec("CREATE TABLE faturatanim (ISIM varchar(40))"));
            QVERIFY(c.exec("INSERT INTO faturatanim (ISIM) VALUES ('A4 Fatura')"));
        }
        // The same object failed to open above; that failure must not stick once the file exists.
        // The first row is then readable without a move.
        QVERIFY2(table.open(dir.path(), &error), qPrintable(error));
        QCOMPARE(table.rows()->text("ISIM"), QStringLiteral("A4 Fatura"));
    }

    void openerTable()
    {
        core::OpenerTable table;
        // QTest fails the test if an announced message never arrives, so each of these lines also
        // checks that an unassigned opener warns with its own name. The call then returns an empty
        // result: nullptr, 0 or false.
        QTest::ignoreMessage(QtWarningMsg, "VELTEntegre: \"caritanim.kartAc\" penceresi bu sürümde yok");
        QCOMPARE(table.caritanim.kartAc(5), nullptr);
        QTest::ignoreMessage(QtWarningMsg, "VELTEntegre: \"caritanim.yeniKartModalAc\" penceresi bu sürümde yok");
        QCOMPARE(table.caritanim.yeniKartModalAc(1), 0);
        QString result = QStringLiteral("önce");
        QTest::ignoreMessage(QtWarningMsg, "VELTEntegre: \"coklusecim.sec\" penceresi bu sürümde yok");
        QVERIFY(!table.coklusecim.sec({QStringLiteral("a")}, {}, result, 1));
        // An unassigned opener leaves the output argument as the caller set it.
        QCOMPARE(result, QStringLiteral("önce"));
        QTest::ignoreMessage(QtWarningMsg, "VELTEntegre: \"depohareketliste_ac\" penceresi bu sürümde yok");
        QCOMPARE(table.depohareketliste_ac(), nullptr);

        qint64 seen = 0;
        // This handler returns nullptr just as the unassigned opener does, so only the captured id
        // proves that it ran.
        table.caritanim.kartAc = [&seen](qint64 id) { seen = id; return nullptr; };
        table.coklusecim.sec = [](const QStringList& items, const QString&, QString& r, int) {
            // One '1' is written per item, so the two items passed below give "11".
            r = QString(items.size(), u'1');
            return true;
        };
        table.caritanim.kartAc(5);
        QCOMPARE(seen, 5);
        QVERIFY(table.coklusecim.sec({QStringLiteral("a"), QStringLiteral("b")}, {}, result, 1));
        QCOMPARE(result, QStringLiteral("11"));
        // The name is the group and the member joined by a dot, and it can be read without calling
        // the opener.
        QCOMPARE(table.cariislem.yeniIslemAcKrediKarti.name(), QStringLiteral("cariislem.yeniIslemAcKrediKarti"));
        QCOMPARE(table.senettanim3.islemAc.name(), QStringLiteral("senettanim3.islemAc"));
    }

    void tableLoginValues()
    {
        auto values = std::make_unique<core::TableLoginValues>();
        values->values = {{"KULLANICI", "Ali"}, {"FIRMA", "Demo"}, {"YIL", "2026"}, {"PAROLA", "p"}, {"SMCALISMA", "2"}};
        // Rights and approvals share one key form: the module's file name, a '|' and the
        // restriction's name.
        values->moduleRights = {{"VELT_APPEXT_VELTTicari.dll|KISITLAMA_A", "2"}};
        values->approvals = {{"VELT_APPEXT_VELTTicari.dll|KISITLAMA_A", "1"}};
        values->writableCentres = {12};
        // The context takes ownership and the local pointer is null afterwards, so the values are
        // reached through login(). Constructing the context also makes it the current one.
        core::ClientContext context(std::move(values));
        QCOMPARE(core::ClientContext::current(), &context);
        core::LoginValues& login = context.login();
        QCOMPARE(login.modulYetki("VELT_APPEXT_VELTTicari.dll", "KISITLAMA_A"), QStringLiteral("2"));
        // A restriction with no entry answers "X", and a missing approval below answers "E0", so
        // neither can be mistaken for a stored value such as "2" or "1".
        QCOMPARE(login.modulYetki("VELT_APPEXT_VELTTicari.dll", "KISITLAMA_B"), QStringLiteral("X"));
        QCOMPARE(login.baskaKullaniciOnayi("Onay", "VELT_APPEXT_VELTTicari.dll", "KISITLAMA_A"), QStringLiteral("1"));
        QCOMPARE(login.baskaKullaniciOnayi("Onay", "VELT_APPEXT_VELTTicari.dll", "KISITLAMA_C"), QStringLiteral("E0"));
        // The password comparison is case-sensitive, and an empty entry does not match.
        QVERIFY(login.parolaDogru("p") && !login.parolaDogru("P") && !login.parolaDogru(""));
        QVERIFY(login.smYazmaYetkisiVar(12) && !login.smYazmaYetkisiVar(13));
        // A centre the user may write to comes back unchanged.
        QCOMPARE(login.smYazmaSorGetir(12), 12);
    }
};

QTEST_MAIN(TestRecordRules)
#include "test_record_rules.moc"

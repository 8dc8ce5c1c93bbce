// Column rules of the super report without a window, as tables: the ALANTANIM line's fields,
// visibility expressions, the initial grouping order, captions of ordered choices and the text
// of a computed summary.
#include "hesapli_ozetler.h"
#include "super_kolonlar.h"

#include <QtTest>

#include <limits>

using namespace rpr;

namespace {

// Members are filled by position, so the order here must follow the declaration of SuperParametre.
// The fourth member stays empty; a test that needs a display text sets gosterim afterwards. Texts
// go through fromUtf8 because the tables hold Turkish letters.
SuperParametre p(const char* isim, const char* tur, const char* deger, bool onAyar = false)
{
    return SuperParametre{QString::fromUtf8(isim), QString::fromUtf8(tur), QString::fromUtf8(deger), QString(), onAyar, {}};
}

} // namespace

// Qt Test calls the private slots in order of declaration and takes a slot named with "_data" as
// the table of the slot it is named after, so the two must be renamed together.
class TstRprSuperKurallar : public QObject {
    Q_OBJECT
private slots:
    void kolonSatiri();
    void gorunurluk_data();
    void gorunurluk();
    void gruplama_data();
    void gruplama();
    void siraliSecim_data();
    void siraliSecim();
    void basliklar();
    void ozelAlanlar();
    void hesapliMetin_data();
    void hesapliMetin();
};

void TstRprSuperKurallar::kolonSatiri()
{
    // Counting fields from 1, the empty second one gives the default width 80, the sixth turns
    // "$2" into the pattern ",0.00", and the eighth to eleventh give the grouping order and the
    // three summaries.
    const SuperKolon k = superKolonOku(QStringLiteral("@TUTAR,,Tutar (DOVIZ),Kalin,,$2,,1,Toplam,Toplam,<Yok>"));
    QCOMPARE(k.alan, QStringLiteral("TUTAR"));
    QCOMPARE(k.genislik, 80);
    QCOMPARE(k.baslik, QStringLiteral("Tutar (DOVIZ)"));
    QCOMPARE(k.stil, QStringLiteral("Kalin"));
    QCOMPARE(k.bicim, QStringLiteral(",0.00"));
    QCOMPARE(k.grupSirasi, QStringLiteral("1"));
    QCOMPARE(k.altOzet, QStringLiteral("Toplam"));
    QCOMPARE(k.grupOzet, QStringLiteral("Toplam"));
    QCOMPARE(k.grupAltOzet, QStringLiteral("<Yok>"));
    // A "[SQL]" caption with commas stays in field 3; fields 7 and 8 keep their places; empty
    // summaries read "<Yok>" and a width that is no number reads 80.
    const SuperKolon s = superKolonOku(QStringLiteral("@AD,geniş,[SQL]SELECT A,B[/SQL],,,,Gosterme,2,,,"));
    QCOMPARE(s.genislik, 80);
    // The closing tag is dropped and the inner comma is kept as "|"; superKolonBasligi turns it
    // back into a comma, as basliklar() checks.
    QCOMPARE(s.baslik, QStringLiteral("[SQL]SELECT A|B"));
    QCOMPARE(s.gorunurluk, QStringLiteral("Gosterme"));
    QCOMPARE(s.grupSirasi, QStringLiteral("2"));
    QCOMPARE(s.altOzet, QStringLiteral("<Yok>"));
    // A line may stop after the width; the remaining fields need not be present.
    QCOMPARE(superKolonOku(QStringLiteral("@X,120")).genislik, 120);
}

void TstRprSuperKurallar::gorunurluk_data()
{
    QTest::addColumn<QString>("ifade");
    QTest::addColumn<QString>("depo");
    QTest::addColumn<QString>("tarih");
    QTest::addColumn<bool>("gorunur");
    // Values are quoted SQL texts, so a parameter without a value is written "''" and not as an
    // empty string.
    QTest::newRow("empty") << "" << "''" << "''" << true;
    QTest::newRow("1") << "1" << "''" << "''" << true;
    QTest::newRow("Gosterme") << "Gosterme" << "'A'" << "'B'" << false;
    QTest::newRow("0") << "0" << "'A'" << "'B'" << false;
    QTest::newRow("& both set") << ">>DEPO&>>TARIH" << "'A'" << "'2024'" << true;
    QTest::newRow("& one empty") << ">>DEPO&>>TARIH" << "'A'" << "''" << false;
    QTest::newRow("| one set") << ">>DEPO|>>TARIH" << "''" << "'2024'" << true;
    QTest::newRow("| none set") << ">>DEPO|>>TARIH" << "''" << "''" << false;
    // The same operator gives another result in ozelAlanIsimleri, where "!>" on an empty text
    // parameter does not hold; the two rules must not be merged.
    QTest::newRow("!> empty text") << "!>DEPO" << "''" << "'x'" << true;
    QTest::newRow("no parameter named: hidden") << ">>YOK" << "'A'" << "'B'" << false;
}

void TstRprSuperKurallar::gorunurluk()
{
    QFETCH(QString, ifade);
    QFETCH(QString, depo);
    QFETCH(QString, tarih);
    QFETCH(bool, gorunur);
    const QList<SuperParametre> hepsi{p("DEPO", "Metin", depo.toUtf8()), p("TARIH", "SqlSecimTarih", tarih.toUtf8())};
    QCOMPARE(superKolonGorunur(hepsi, ifade), gorunur);
}

void TstRprSuperKurallar::gruplama_data()
{
    QTest::addColumn<QStringList>("siralar");
    QTest::addColumn<QList<int>>("gruplar");
    // The input is the grouping order of each column and the result is a list of column indexes
    // from 0. Column 1 carries order 1 and column 0 order 2, hence {1, 0}.
    QTest::newRow("2 and 1: the 1 first") << QStringList{"2", "1"} << QList<int>{1, 0};
    // When two columns claim the same order, the earlier column keeps it and the later one is left
    // ungrouped.
    QTest::newRow("two 1s group once") << QStringList{"1", "1", ""} << QList<int>{0};
    // "0" is a valid order, so the last column, index 3, is the one that remains.
    QTest::newRow("999, negative and text ignored") << QStringList{"999", "-1", "x", "0"} << QList<int>{3};
    QTest::newRow("none") << QStringList{"", ""} << QList<int>{};
}

void TstRprSuperKurallar::gruplama()
{
    QFETCH(QStringList, siralar);
    QFETCH(QList<int>, gruplar);
    QList<SuperKolon> kolonlar;
    for (const QString& s : siralar) {
        SuperKolon k;
        k.grupSirasi = s;
        kolonlar << k;
    }
    QCOMPARE(ilkGruplama(kolonlar), gruplar);
}

void TstRprSuperKurallar::siraliSecim_data()
{
    QTest::addColumn<QString>("sablon");
    QTest::addColumn<QString>("deger");
    QTest::addColumn<QString>("metin");
    // The number in brackets counts from 1 and picks an item of the value split at "/": item 2 of
    // "4/7" is 7, which leads to "Yedi|7", and the text before the bar is returned.
    QTest::newRow("7th line") << "SIRA[2]" << "4/7" << "Yedi";
    QTest::newRow("fewer items: empty") << "SIRA[2]" << "4" << "";
    QTest::newRow("no item: empty") << "SIRA[1]" << "" << "";
    QTest::newRow("no bracket") << "Sıra" << "4/7" << "Sıra";
    QTest::newRow("no number in brackets") << "SIRA[x]" << "4/7" << "SIRA[x]";
    // An item that matches no line gives the template back unchanged, while a missing item, as in
    // the rows above, gives an empty text.
    QTest::newRow("no such line") << "SIRA[1]" << "9" << "SIRA[1]";
}

void TstRprSuperKurallar::siraliSecim()
{
    QFETCH(QString, sablon);
    QFETCH(QString, deger);
    QFETCH(QString, metin);
    // Stands in for the source of choice lists; a name other than "SIRA" gets an empty list.
    const SecimListesi secim = [](const QString& isim) {
        return isim == QLatin1String("SIRA")
                   ? QStringList{"Bir|1", "İki|2", "Üç|3", "Dört|4", "Beş|5", "Altı|6", "Yedi|7"}
                   : QStringList();
    };
    QCOMPARE(siraliSecimMetni(sablon, deger, secim), metin);
}

void TstRprSuperKurallar::basliklar()
{
    SuperParametre doviz = p("DOVIZ", "SqlSecimMetin", "'EUR'");
    // The display text differs from the quoted value on purpose: a plain caption takes EUR, an
    // "[SQL]" caption takes 'EUR' with its quotes.
    doviz.gosterim = QStringLiteral("EUR");
    SuperParametre firma = p("FIRMA", "Metin", "'F1'", true);
    firma.gosterim = QStringLiteral("Birinci");
    QCOMPARE(superKolonBasligi(QStringLiteral("Tutar (DOVIZ)"), {firma}, {doviz}, {}), QStringLiteral("Tutar (EUR)"));
    QCOMPARE(superKolonBasligi(QStringLiteral("FIRMA tutarı"), {firma}, {doviz}, {}), QStringLiteral("Birinci tutarı"));
    // "[SQL]" captions take values, lose the marker and get their commas back; they are not run.
    QCOMPARE(superKolonBasligi(QStringLiteral("[SQL]SELECT A|B WHERE D=DOVIZ"), {}, {doviz}, {}),
             QStringLiteral("SELECT A,B WHERE D='EUR'"));
}

void TstRprSuperKurallar::ozelAlanlar()
{
    const QStringList satirlar{QStringLiteral(">>DEPO@0,X,,Depo Adı"), QStringLiteral("!>DEPO@1,X,,Boşsa"),
                               QStringLiteral(">>SECIM@2,X,,Seçim")};
    const QList<SuperParametre> dolu{p("DEPO", "Metin", "'A'"), p("SECIM", "SqlCokluSecim", "1|2")};
    // Only the first line holds: DEPO is filled, so ">>" passes and "!>" fails. The pair is the
    // number after "@" and the fourth field. The extra parentheses keep the commas inside the
    // braces from splitting the macro's arguments.
    QCOMPARE(ozelAlanIsimleri(satirlar, dolu), (QList<QPair<int, QString>>{{0, QStringLiteral("Depo Adı")}}));
    // "!>" of a text type never holds here, and "SqlCokluSecim" is not tested.
    const QList<SuperParametre> bos{p("DEPO", "Metin", "''"), p("SECIM", "SqlCokluSecim", "")};
    QVERIFY(ozelAlanIsimleri(satirlar, bos).isEmpty());
}

void TstRprSuperKurallar::hesapliMetin_data()
{
    QTest::addColumn<double>("deger");
    QTest::addColumn<int>("ondalik");
    QTest::addColumn<QString>("metin");
    QTest::newRow("two decimals") << 12.5 << 2 << "12,50";
    QTest::newRow("thousands") << 1234567.891 << 2 << "1.234.567,89";
    // Halves round away from zero; rounding to even would give "2".
    QTest::newRow("no decimals") << 2.5 << 0 << "3";
    // A decimal count of -1 means no fixed number of places, so all digits of 0.125 are kept.
    QTest::newRow("free") << 0.125 << -1 << "0,125";
    QTest::newRow("zero") << 0.0 << 2 << "0,00";
}

void TstRprSuperKurallar::hesapliMetin()
{
    QFETCH(double, deger);
    QFETCH(int, ondalik);
    QFETCH(QString, metin);
    QCOMPARE(hesapliOzetMetni(deger, ondalik), metin);
    // A result that is not a finite number cannot be written.
    QVERIFY(hesapliOzetMetni(std::numeric_limits<double>::infinity(), ondalik).isNull());
    // isNull() is stricter than isEmpty(): the result must be a null QString, which an empty but
    // non-null text would fail.
    QVERIFY(hesapliOzetMetni(std::numeric_limits<double>::quiet_NaN(), ondalik).isNull());
    QCOMPARE(hesapliOndalik(QStringLiteral("$2")), 2);
    QCOMPARE(hesapliOndalik(QStringLiteral("0,000")), 3);
    QCOMPARE(hesapliOndalik(QStringLiteral("<Serbest>")), -1);
    // A pattern with text after the digits yields -1, the same as "<Serbest>", and not 0 decimals.
    QCOMPARE(hesapliOndalik(QStringLiteral("#,##0 TL")), -1);
}

// The main function creates no application object, so code tested here must not need one. The moc
// include below is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_APPLESS_MAIN(TstRprSuperKurallar)
#include "tst_rpr_superkurallar.moc"

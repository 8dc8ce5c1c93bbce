// Tests of the typed-parameter set and its dialog: the getters' texts, SQL literals and
// conditions, normalised dates, editing through each value dialog, reset, templates, defaults,
// the dialog's size, and that cancelling leaves the caller's values as they were.
#include "../scm_test_yardim.h"

#include "scm/dialog_sonuclari.h"
#include "parametre2frm.h"
#include "parametre_seti.h"
#include "scm/velt_scm_secim.h"

#include <QTreeWidget>

using namespace scm;
using ui::DialogSeam;

namespace {

// The getters hand back UTF-8 C strings. Decoding them here lets the tests compare Turkish
// letters, and a null pointer would become an empty QString, equal to QString().
QString c(const char* s) { return QString::fromUtf8(s); }

// Adds one parameter with the usual arguments filled in: active, no choice list, group 0 and no
// help text. The tests spell out just what they are about.
void ekle(const char* isim, const char* tip, const char* deger, const char* degerStr, unsigned char aktif = 1,
          const QStringList* secenekler = nullptr, int grup = 0, const char* yardim = "")
{
    // The name is passed twice, so a parameter's caption equals its name; the edit test relies on
    // this when it expects the value dialog to show "E".
    VELT_SCM_parametre2_paramlist_ekle(isim, isim, tip, deger, degerStr, aktif, secenekler, grup, yardim);
}

// The expected literal wherever a date parameter falls back to today: the current day at midnight,
// in single quotes.
QString bugunSql() { return "'" + QDate::currentDate().toString("yyyy-MM-dd") + " 00:00:00'"; }

} // namespace

// The tests work on one global parameter set, reached through parametreSeti(). Each test that uses
// the set therefore starts with VELT_SCM_parametre2_hazirla, so parameters left by an earlier test
// do not count.
class TestParametreler : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { scmtest::ayarKlasoru(); }
    // Qt Test runs init and cleanup around every test function and every data row, so each starts
    // in scripted mode, where dialogs take their answers from the DialogSeam queue instead of a
    // user.
    void init() { scmtest::betikli(true); }
    void cleanup() { scmtest::betikli(false); }

    void tumDegerler()
    {
        // The joined text is name=value with a bar after every entry, the last one included, in
        // the order the parameters were added.
        VELT_SCM_parametre2_hazirla("Rapor", "Başlık", 0);
        ekle("PARAM_A", "EvetHayir", "1", "Evet");
        // The 0 makes this parameter inactive. It still appears in the joined text and can be read
        // by name, because inactive affects the dialog and not the values handed back.
        ekle("PARAM_B", "CokluSecim", "110000", "İzleme/Kaydetme/", 0);
        ekle("PARAM_C", "Metin", "x", "x");
        QCOMPARE(c(VELT_SCM_parametre2_ver_tumdegerler()), QString("PARAM_A=1|PARAM_B=110000|PARAM_C=x|"));
        QCOMPARE(c(VELT_SCM_parametre2_ver_deger("PARAM_B")), QString("110000"));
        QCOMPARE(c(VELT_SCM_parametre2_ver_degerstr("PARAM_B")), QString("İzleme/Kaydetme/"));
        // An unknown name gives an empty text from both getters, so a caller cannot tell it from a
        // parameter whose value is empty.
        QCOMPARE(c(VELT_SCM_parametre2_ver_deger("YOK")), QString());
        QCOMPARE(c(VELT_SCM_parametre2_ver_degerstr("YOK")), QString());
    }

    // Every row sets up a single parameter called P. The referans column is what the caller asks
    // for: the bare name, or the name with an index from 1 in brackets.
    void degerSql_data()
    {
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("deger");
        QTest::addColumn<QString>("referans");
        QTest::addColumn<QString>("sql");
        QTest::newRow("date") << "Tarih" << "31.12.2024" << "P" << "'2024-12-31 00:00:00'";
        QTest::newRow("date word") << "Tarih" << "Bugün" << "P" << bugunSql();
        // A text that is no date does not fail; it yields today's literal, just as the word
        // "Bugün" does.
        QTest::newRow("no date") << "Tarih" << "abc" << "P" << bugunSql();
        // The index picks one side of the bar: P[1] takes 01.02.2024 and P[2] takes 29.02.2024,
        // each turned into year-month-day order.
        QTest::newRow("range first") << "CiftTarih" << "01.02.2024|29.02.2024" << "P[1]" << "'2024-02-01 00:00:00'";
        QTest::newRow("range second") << "CiftTarih" << "01.02.2024|29.02.2024" << "P[2]" << "'2024-02-29 00:00:00'";
        // Without an index the pair is not split, and the result is today's date rather than
        // either end of the range.
        QTest::newRow("range whole") << "CiftTarih" << "01.02.2024|29.02.2024" << "P" << bugunSql();
        // A range holding a single word has no second half, yet both indexes must give a date, so
        // the word serves as start and as end.
        QTest::newRow("range today 1") << "CiftTarih" << "Bugün" << "P[1]" << bugunSql();
        QTest::newRow("range today 2") << "CiftTarih" << "Bugün" << "P[2]" << bugunSql();
        // A quote inside the text is doubled, so O'Neil stays one literal instead of ending after
        // the O.
        QTest::newRow("text with quote") << "Metin" << "O'Neil" << "P" << "'O''Neil'";
        QTest::newRow("empty text") << "Metin" << "" << "P" << "''";
        QTest::newRow("picker text") << "SqlSecimMetin" << "a'b" << "P" << "'a''b'";
        QTest::newRow("picker") << "SqlSecim" << "12" << "P" << "'12'";
        // Each item is quoted by itself and the bars stay outside the quotes. B' becomes 'B''':
        // opening quote, B, the doubled quote, closing quote.
        QTest::newRow("picker list") << "SqlCokluSecim" << "A|B'|" << "P" << "'A'|'B'''|";
        // Reading ends at the first empty item, so from A||B| just A survives and B is dropped.
        QTest::newRow("picker list stops") << "SqlCokluSecim" << "A||B|" << "P" << "'A'|";
        QTest::newRow("whole number") << "Tamsayi" << "42" << "P" << "42";
        // Numbers go out without quotes, so a text that does not parse completely must not leak
        // into the statement; 4x gives 0, not 4.
        QTest::newRow("not a whole number") << "Tamsayi" << "4x" << "P" << "0";
        QTest::newRow("decimal comma") << "Sayi" << "12,5" << "P" << "12.5";
        // Points are taken as thousands separators and the comma as the decimal sign: 1.234,75
        // loses its point, then the comma becomes the SQL point, giving 1234.75.
        QTest::newRow("grouped") << "Sayi" << "1.234,75" << "P" << "1234.75";
        QTest::newRow("not a number") << "Sayi" << "on iki" << "P" << "0";
        // This row and the next two expect the stored text back unchanged and unquoted, for the
        // caller to take apart.
        QTest::newRow("flags kept") << "CokluSecim" << "110000" << "P" << "110000";
        QTest::newRow("order kept") << "SiraliSecim" << "3/1/" << "P" << "3/1/";
        QTest::newRow("ids kept") << "SqlCokluSecimTamsayi" << "4|9|12|" << "P" << "4|9|12|";
        // The single-pick id type is quoted as a whole, unlike the id list above, so the semicolon
        // stays inside the literal.
        QTest::newRow("other text quoted") << "SqlSecimTamsayi" << "1; DROP TABLE x" << "P" << "'1; DROP TABLE x'";
        QTest::newRow("time quoted") << "Saat" << "14:30:00" << "P" << "'14:30:00'";
        // An unknown name gives -1 here, where the plain value getter gives an empty text.
        QTest::newRow("unknown name") << "Metin" << "x" << "YOK" << "-1";
    }

    void degerSql()
    {
        QFETCH(QString, tip);
        QFETCH(QString, deger);
        QFETCH(QString, referans);
        QFETCH(QString, sql);
        VELT_SCM_parametre2_hazirla("", "", 0);
        // The QByteArray temporaries die at the end of this statement, so the getter below can
        // work only from copies held by the set.
        VELT_SCM_parametre2_paramlist_ekle("P", "P", tip.toUtf8(), deger.toUtf8(), deger.toUtf8(), 1, nullptr, 0, "");
        QCOMPARE(c(VELT_SCM_parametre2_ver_degersql(referans.toUtf8())), sql);
    }

    // The kosul column is a small condition language: a bare name, [n] for one flag, =n for equal,
    // !n for not equal, and a closing ! that negates the result.
    void degerBool_data()
    {
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("deger");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("kosul");
        QTest::addColumn<bool>("sonuc");
        // Flags are counted from 1. In 110100 the third character is 0, so the condition is false.
        QTest::newRow("flag 3 off") << "CokluSecim" << "110100" << "" << "P[3]" << false;
        QTest::newRow("flag 3 on") << "CokluSecim" << "111000" << "" << "P[3]" << true;
        QTest::newRow("flag 3 negated") << "CokluSecim" << "111000" << "" << "P[3]!" << false;
        // An index beyond the last flag reads as off instead of failing.
        QTest::newRow("flag past the end") << "CokluSecim" << "11" << "" << "P[9]" << false;
        QTest::newRow("choice 2 is 2") << "TekliSecim" << "2" << "" << "P=2" << true;
        QTest::newRow("choice 2 is 1") << "TekliSecim" << "2" << "" << "P=1" << false;
        QTest::newRow("choice 2 not 1") << "TekliSecim" << "2" << "" << "P!1" << true;
        // A choice that is not a number reads as 0, which is why P=0 holds for the value x.
        QTest::newRow("choice no number") << "TekliSecim" << "x" << "" << "P=0" << true;
        QTest::newRow("empty text") << "Metin" << "" << "[Boş]" << "P" << false;
        QTest::newRow("text") << "Metin" << "a" << "a" << "P" << true;
        QTest::newRow("zero") << "Tamsayi" << "0" << "0" << "P" << false;
        QTest::newRow("non-zero") << "Tamsayi" << "7" << "7" << "P" << true;
        // The decimal comma has to be understood here: read as a whole number, 0,5 would be 0 and
        // the condition would turn false.
        QTest::newRow("decimal") << "Sayi" << "0,5" << "" << "P" << true;
        QTest::newRow("decimal zero") << "Sayi" << "0,0" << "" << "P" << false;
        // Types with no rule of their own count as true, even when the value is not a valid date.
        QTest::newRow("other type") << "Tarih" << "x" << "" << "P" << true;
        QTest::newRow("unknown") << "Metin" << "a" << "a" << "YOK" << false;
        // The negation is applied after the lookup: an unknown name is false, so its negation is
        // true.
        QTest::newRow("unknown negated") << "Metin" << "a" << "a" << "YOK!" << true;
    }

    void degerBool()
    {
        QFETCH(QString, tip);
        QFETCH(QString, deger);
        QFETCH(QString, metin);
        QFETCH(QString, kosul);
        QFETCH(bool, sonuc);
        VELT_SCM_parametre2_hazirla("", "", 0);
        VELT_SCM_parametre2_paramlist_ekle("P", "P", tip.toUtf8(), deger.toUtf8(), metin.toUtf8(), 1, nullptr, 0, "");
        // The getter returns an int; comparing with 1 turns it into the bool that the data row
        // holds.
        QCOMPARE(VELT_SCM_parametre2_ver_degerbool(kosul.toUtf8()) == 1, sonuc);
    }

    // Checks the reference parser alone, without a parameter set.
    void referans()
    {
        // The first equals sign ends the reference and later ones belong to the value, so the
        // value is x=y and not x.
        const ParametreReferansi r = referansOku("AD[12]=x=y");
        QCOMPARE(r.isim, QString("AD"));
        QCOMPARE(r.indeks, 12);
        QCOMPARE(r.deger, QString("x=y"));
        QVERIFY(!r.olumsuz);
        // An index that is no number becomes 0. The exclamation mark also decides the split: the
        // value is the text after it, 2, although an equals sign comes earlier.
        const ParametreReferansi s = referansOku("AD[q]=1!2");
        QVERIFY(s.olumsuz);
        QCOMPARE(s.indeks, 0);
        QCOMPARE(s.deger, QString("2"));
    }

    void sinirlarVeKopyalar()
    {
        VELT_SCM_parametre2_hazirla("", "", 0);
        const QByteArray uzun(60, 'g');
        VELT_SCM_parametre2_grupisimlist_ekle(uzun.constData());
        // Group names are cut to 50 characters: 60 go in, 50 come back.
        QCOMPARE(parametreSeti().gruplar.first(), QString(50, 'g'));
        // The caller frees its choice list at once: the set keeps its own copy.
        auto* secenekler = new QStringList{"Bir", "İki"};
        ekle("P", "TekliSecim", "2", "İki", 1, secenekler);
        delete secenekler;
        QCOMPARE(parametreSeti().satirlar.first().secenekler, QStringList({"Bir", "İki"}));
        // A long multiple choice is kept whole (a cut value would be another choice).
        const QByteArray ids = QByteArray("1234|").repeated(100);
        // The item 1234| has five characters, repeated 100 times, so 500 must come back uncut.
        VELT_SCM_parametre2_paramlist_ekle("L", "L", "SqlCokluSecimTamsayi", ids, ids, 1, nullptr, 0, "");
        QCOMPARE(c(VELT_SCM_parametre2_ver_deger("L")).size(), 500);
    }

    // The table built for the dialog turns date words, half-filled ranges and short times into
    // full values, judged by the parameter's type.
    void tabloNormallestirir()
    {
        VELT_SCM_parametre2_hazirla("", "", 0);
        ekle("T", "Tarih", "Aysonu", "Aysonu");
        ekle("Y", "Tarih", "Yılbaşı", "");
        ekle("C", "CiftTarih", "Aybaşı|Aysonu", "");
        ekle("D", "CiftTarih", "15.02.2024", "");
        ekle("S", "Saat", "9:05", "9:05");
        ekle("M", "Metin", "Aysonu", "Aysonu");
        // The moment is passed in rather than read from the clock, which makes the words
        // predictable: for 10 February 2024, a leap year, the month end is the 29th and the year
        // start 01.01.2024.
        const Parametre2Tablosu t(parametreSeti(), QDateTime(QDate(2024, 2, 10), QTime(11, 22, 33)));
        const auto& k = t.kayitlar();
        QCOMPARE(k[0].deger, QString("29.02.2024"));
        QCOMPARE(k[0].degerStr, QString("29.02.2024"));
        // Normalising must not count as an edit, so the row still reports that it holds its
        // default.
        QVERIFY(k[0].varsayilanda()); // drawn italic until changed
        QCOMPARE(k[1].deger, QString("01.01.2024"));
        // Both halves of a range are resolved separately, then joined with a bar in the value and
        // with a dash in the display text.
        QCOMPARE(k[2].deger, QString("01.02.2024|29.02.2024"));
        QCOMPARE(k[2].degerStr, QString("01.02.2024 - 29.02.2024"));
        // One date alone fills both ends of the range.
        QCOMPARE(k[3].deger, QString("15.02.2024|15.02.2024"));
        QCOMPARE(k[4].deger, QString("09:05:00"));
        // The stored default is normalised together with the value. If it stayed 9:05, the
        // untouched row would look changed.
        QCOMPARE(k[4].varsayilan, QString("09:05:00"));
        // The same word in a plain text parameter stays as typed, because the type decides and not
        // the content.
        QCOMPARE(k[5].deger, QString("Aysonu"));
    }

    // The answer for a value dialog is queued before degerDegistir opens it; each call uses up one
    // answer and returns whether the row was edited.
    void duzenlemeVeSifirlama()
    {
        VELT_SCM_parametre2_hazirla("", "", 0);
        const QStringList haklar{"İzleme", "Kaydetme", "Düzeltme", "Silme", "Kilitleme", "Kilit Açma"};
        const QStringList sirali{"Kod|code", "İsim|name", "Tarih|date"};
        ekle("E", "EvetHayir", "1", "Evet");
        ekle("K", "CokluSecim", "110000", "İzleme/Kaydetme/", 1, &haklar);
        ekle("R", "SiraliSecim", "", "", 1, &sirali);
        ekle("M", "Metin", "a", "a");
        ekle("N", "Sayi", "1,5", "1,5");
        ekle("T", "TekliSecim", "1", "Kod|code", 1, &sirali);
        Parametre2Tablosu t(parametreSeti(), QDateTime::currentDateTime());
        DialogSeam& s = DialogSeam::instance();
        s.queueResult(kKabul, 1);                      // "Hayır"
        QVERIFY(t.degerDegistir(0));
        QCOMPARE(s.last().kind, QString("evethayir"));
        QCOMPARE(s.last().text, QString("E"));
        QCOMPARE(t.kayitlar()[0].deger + t.kayitlar()[0].degerStr, QString("0Hayır"));
        QVERIFY(!t.kayitlar()[0].varsayilanda());
        // The ticked positions are counted from 0. Ticks on 0 and 2 among six choices give 101000,
        // and the display text lists their labels, each followed by a slash.
        s.queueResult(kKabul, {}, {0, 2});
        QVERIFY(t.degerDegistir(1));
        QCOMPARE(t.kayitlar()[1].deger, QString("101000"));
        QCOMPARE(t.kayitlar()[1].degerStr, QString("İzleme/Düzeltme/"));
        // For an ordered choice the sequence of the picks matters: positions 2 and 0 are stored as
        // 3/1/, counted from 1. The display text uses the label before the bar and has no closing
        // slash.
        s.queueResult(kKabul, {}, {2, 0});
        QVERIFY(t.degerDegistir(2));
        QCOMPARE(t.kayitlar()[2].deger, QString("3/1/"));
        QCOMPARE(t.kayitlar()[2].degerStr, QString("Tarih/Kod"));
        // An empty text is a valid answer; the display text becomes [Boş] so the row does not look
        // blank.
        s.queueResult(kKabul, "");
        QVERIFY(t.degerDegistir(3));
        QCOMPARE(t.kayitlar()[3].degerStr, QString("[Boş]"));
        s.queueResult(kKabul, "2,25");
        QVERIFY(t.degerDegistir(4));
        QCOMPARE(t.kayitlar()[4].deger, QString("2,25"));
        // A single choice stores its number from 1, so position 1 gives 2. Its display text keeps
        // the whole entry, bar included, unlike the ordered choice above.
        s.queueResult(kKabul, {}, {1});
        QVERIFY(t.degerDegistir(5));
        QCOMPARE(t.kayitlar()[5].deger + "=" + t.kayitlar()[5].degerStr, QString("2=İsim|name"));
        s.queueResult(kRed);                           // a cancelled value dialog changes nothing
        QVERIFY(!t.degerDegistir(0));
        QCOMPARE(t.kayitlar()[0].deger, QString("0"));
        // sifirla restores one row, both value and display text; varsayilanlaraDon below does the
        // same for the rows still changed.
        t.sifirla(0);
        QCOMPARE(t.kayitlar()[0].deger + t.kayitlar()[0].degerStr, QString("1Evet"));
        QVERIFY(t.kayitlar()[0].varsayilanda());
        t.varsayilanlaraDon();
        QCOMPARE(t.kayitlar()[1].deger, QString("110000"));
    }

    void pencereBoyutuVeGruplar()
    {
        VELT_SCM_parametre2_hazirla("Rapor Parametreleri", "Satış Raporu", 0);
        for (int i = 0; i < 3; ++i)
            ekle(QByteArray("P").append(char('0' + i)).constData(), "Metin", "x", "x");
        s().queueResult(kRed);
        QCOMPARE(VELT_SCM_parametre2_sec(), 0);
        // No group was added before the call, so running the dialog supplies one standard group
        // for the rows to belong to.
        QCOMPARE(parametreSeti().gruplar, QStringList{"Standart Parametreler"});
        QCOMPARE(s().last().kind, QString("parametre2"));
        QCOMPARE(s().last().caption, QString("Rapor Parametreleri"));
        Tparametre2frm f;
        s().queueResult(kRed);
        f.parametreSor();
        QCOMPARE(f.width(), 595);
        // One group line and three rows at 19 pixels plus 140 make 216. Without templates the tree
        // is hidden and the width stays 595.
        QCOMPARE(f.height(), (1 + 3) * 19 + 140);
        QVERIFY(!f.sablonlar->isVisibleTo(&f));
        // Sixty rows would need 60 * 19 + 140 = 1280, more than the limit of 768 allows, so the
        // height is held at 518. The next call fits and gives 216.
        QCOMPARE(parametre2Yuksekligi(0, 60, 768), 518);
        QCOMPARE(parametre2Yuksekligi(1, 3, 768), 216);
    }

    void kabulVeIptal()
    {
        VELT_SCM_parametre2_hazirla("", "", 0);
        ekle("E", "EvetHayir", "1", "Evet");
        ekle("G", "Metin", "gizli", "gizli", 0);
        // The parameter dialog opens first and so takes the first answer, which also names the
        // rows to edit; the second answer goes to the value dialog of E.
        s().queueResult(kRed, {}, {0});  // edit E, then cancel the dialog
        s().queueResult(kKabul, 1);
        QCOMPARE(VELT_SCM_parametre2_sec(), 0);
        QCOMPARE(c(VELT_SCM_parametre2_ver_deger("E")), QString("1"));
        QCOMPARE(c(VELT_SCM_parametre2_ver_degerstr("E")), QString("Evet"));
        s().queueResult(kKabul, {}, {0});
        s().queueResult(kKabul, 1);
        QCOMPARE(VELT_SCM_parametre2_sec(), 1);
        // After accepting, the edit reaches the caller's set. The inactive G is carried along with
        // its old value.
        QCOMPARE(c(VELT_SCM_parametre2_ver_tumdegerler()), QString("E=0|G=gizli|"));
        QCOMPARE(c(VELT_SCM_parametre2_ver_degerstr("E")), QString("Hayır"));
    }

    void sablonlar()
    {
        VELT_SCM_parametre2_hazirla("", "", 1);
        VELT_SCM_parametre2_grupisimlist_ekle("Hareketler");
        ekle("HAR_A", "CokluSecim", "111111", "hepsi");
        ekle("HAR_B", "CokluSecim", "111111", "hepsi");
        // The four lists run in parallel: position by position they give a name, its value, its
        // display text and whether it is active. YOK matches no parameter and must be passed over.
        const QStringList isimler{"HAR_A", "HAR_B", "YOK"}, degerler{"100000", "000000", "1"},
            metinler{"İzleme/", "", "x"}, aktifler{"1", "0", "1"};
        // A bar in a template's name puts it under a group node; "Tam" below has none and hangs
        // directly from the root.
        VELT_SCM_parametre2_sablon_ekle("Hareketler|Yetkisiz", &isimler, &degerler, &metinler, &aktifler);
        VELT_SCM_parametre2_sablon_ekle("Tam", &isimler, &degerler, &metinler, &aktifler);

        Tparametre2frm f;
        s().queueResult(kKabul, "Hareketler|Yetkisiz"); // the self-closing box takes no answer
        QVERIFY(f.parametreSor());
        // The tree: root, defaults, the group node with its template, then the plain template.
        QTreeWidgetItem* kok = f.sablonlar->topLevelItem(0);
        QCOMPARE(kok->text(0), QString("Şablonlar"));
        QCOMPARE(kok->child(0)->text(0), QString("Varsayılan Değerler"));
        QCOMPARE(kok->child(1)->text(0), QString("Hareketler"));
        QCOMPARE(kok->child(1)->child(0)->text(0), QString("Yetkisiz"));
        QCOMPARE(kok->child(2)->text(0), QString("Tam"));
        // The template tree adds 200 pixels to the 595 of a dialog without templates.
        QCOMPARE(f.width(), 795);
        const auto shown = s().shown();
        QCOMPARE(shown.last().kind, QString("bilgi2"));
        // The message names the template without its group.
        QCOMPARE(shown.last().text, QString("\"Yetkisiz\" şablonu yüklendi"));
        // HAR_A took the template's value; HAR_B was hidden and keeps its value from before.
        QCOMPARE(c(VELT_SCM_parametre2_ver_tumdegerler()), QString("HAR_A=100000|HAR_B=111111|"));
        // The template's 0 for HAR_B hides that row, leaving one active.
        QCOMPARE(f.tablo()->aktifSayisi(), 1);

        // The set now holds 100000 for HAR_A, so a second dialog finds 111111 only if the defaults
        // are kept apart from the accepted values.
        Tparametre2frm g; // "Varsayılan Değerler" brings the defaults back
        s().queueResult(kKabul, "Varsayılan Değerler");
        QVERIFY(g.parametreSor());
        QCOMPARE(s().last().text, QString("\"Varsayılan Değerler\" şablonu yüklendi"));
        QCOMPARE(c(VELT_SCM_parametre2_ver_deger("HAR_A")), QString("111111"));
    }

    void yardimVeTuslar()
    {
        VELT_SCM_parametre2_hazirla("", "", 0);
        ekle("E", "EvetHayir", "1", "Evet", 1, nullptr, 0, "Açıklama metni");
        ekle("F", "EvetHayir", "1", "Evet");
        // The outer dialog must be a real window to receive keys. Scripted mode comes back on
        // inside the callback, so the help box and the value dialog opened by those keys still
        // answer from the queue.
        scmtest::betikli(false);
        QStringList gorulen;
        // Registered before the dialog opens, because VELT_SCM_parametre2_sec does not return
        // until the dialog closes.
        scmtest::modaldaYap([&](QDialog* d) {
            auto* f = static_cast<Tparametre2frm*>(d);
            scmtest::betikli(true);
            QTest::keyClick(f->liste, Qt::Key_H);
            gorulen << DialogSeam::instance().last().text;
            DialogSeam::instance().queueResult(kKabul, 1);
            QTest::keyClick(f->liste, Qt::Key_Return); // "Hayır"
            // Moves to F, which has no help text, so the next H must show the standard sentence
            // instead.
            QTest::keyClick(f->liste, Qt::Key_Down);
            QTest::keyClick(f->liste, Qt::Key_H);
            gorulen << DialogSeam::instance().last().text;
            // F5 accepts the dialog, which is why the call below returns 1.
            QTest::keyClick(f->liste, Qt::Key_F5);
        });
        QCOMPARE(VELT_SCM_parametre2_sec(), 1);
        QCOMPARE(gorulen, QStringList({"Açıklama metni", "Yardım Bilgisi Belirtilmemiş"}));
        QCOMPARE(c(VELT_SCM_parametre2_ver_deger("E")), QString("0"));
    }

    void gruplama()
    {
        VELT_SCM_parametre2_hazirla("", "", 1);
        VELT_SCM_parametre2_grupisimlist_ekle("1.Tarih Aralığı");
        VELT_SCM_parametre2_grupisimlist_ekle("2.Stok");
        // Group numbers count from 0 in the order the group names were added. S is added first but
        // belongs to the second group, so the order has to come from sorting.
        ekle("S", "Metin", "s", "s", 1, nullptr, 1);
        ekle("T", "CiftTarih", "Bugün", "", 1, nullptr, 0);
        ekle("U", "Metin", "u", "u", 1, nullptr, 1);
        Tparametre2frm f;
        s().queueResult(kRed);
        QVERIFY(!f.parametreSor());
        // Sorted by group number, grouped by name, groups closed when the dialog opens.
        QCOMPARE(f.liste->topLevelItemCount(), 2);
        QCOMPARE(f.liste->topLevelItem(0)->text(0), QString("1.Tarih Aralığı"));
        QCOMPARE(f.liste->topLevelItem(1)->childCount(), 2);
        QCOMPARE(f.liste->topLevelItem(1)->child(0)->text(0), QString("S"));
        QVERIFY(!f.liste->topLevelItem(1)->isExpanded());
        // Closed groups still count with all their rows: two groups and three rows give 5 * 19 +
        // 140 = 235.
        QCOMPARE(f.height(), (2 + 3) * 19 + 140);
        // Without group lines the three rows become top-level items; T leads because its group
        // number is 0.
        f.gruplamaKomutu->trigger(); // grouping off: the rows alone, in group order
        QCOMPARE(f.liste->topLevelItemCount(), 3);
        QCOMPARE(f.liste->topLevelItem(0)->text(0), QString("T"));
        f.gruplamaKomutu->trigger();
        QCOMPARE(f.liste->topLevelItemCount(), 2);
    }

private:
    static DialogSeam& s() { return DialogSeam::instance(); }
};

// Supplies main with a QApplication, which the dialogs need. The moc output is included below
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestParametreler)
#include "test_parametreler.moc"

// Rules of the common dialogs that need no window: date completion, fields of delimited texts,
// Turkish numbers, day-count dates, the calculator, the cash count, the ordered choice and
// the library's own setting.
#include "dll_parametre.h"
#include "hesap_makinesi.h"
#include "nakit_sayim.h"
#include "pencere.h"
#include "sayi_metin.h"
#include "scm_durum.h"
#include "scm_registry.h"
#include "scm_test_yardim.h"
#include "sirali_secim.h"
#include "tarih_ole.h"
#include "dates/tarih_tamamla.h"
#include "scm/velt_scm.h"

#include <QtTest>

using namespace scm;
using namespace dates;

// Each slot with a matching _data function runs once per row of that table; the others run once.
// The slots share the settings folder chosen by initTestCase and the library state behind durum(),
// so a test that stores a setting can affect later ones, and kararmaAyari needs KARARMAEFEKTI to
// be unset when it starts. The calculator, cash count and choice objects are built afresh inside
// each test.
class TestScmKurallar : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { scmtest::ayarKlasoru(); }

    void tarihTamamlama_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QDate>("bugun");
        QTest::addColumn<QDate>("beklenen");
        // The reference days are chosen for their months: April ends on the 30th, March on the
        // 31st, and February 2024 has 29 days.
        const QDate nisan(2025, 4, 10), mart(2025, 3, 20), artik(2024, 2, 5);
        QTest::newRow("bos maske bugun") << QString(kBosTarih) << nisan << nisan;
        QTest::newRow("15 bu ay") << "15.  .    " << nisan << QDate(2025, 4, 15);
        // Without a typed year, a day past the end of the month is pulled back to its last day: 31
        // in April 2025 gives 30 April, and 31.02 gives the 28th or, in 2024, the 29th.
        QTest::newRow("31 nisanda 30") << "31.  .    " << nisan << QDate(2025, 4, 30);
        QTest::newRow("31.02 28 subat") << "31.02.    " << nisan << QDate(2025, 2, 28);
        QTest::newRow("31.02 artik yil 29") << "31.02.    " << artik << QDate(2024, 2, 29);
        QTest::newRow("tek hane gun") << "5 .03.    " << nisan << QDate(2025, 3, 5);
        QTest::newRow("gun 00 bir olur") << "00.03.    " << nisan << QDate(2025, 3, 1);
        QTest::newRow("gun 45 otuz bir") << "45.  .    " << mart << QDate(2025, 3, 31);
        // Once a valid year is typed, nothing is repaired. 31.02.2024 falls back to today,
        // although 31.02 without a year becomes the last day of February.
        QTest::newRow("ay 13 yil var bugun") << "12.13.2024" << nisan << nisan;
        QTest::newRow("31.02.2024 bugun") << "31.02.2024" << nisan << nisan;
        // A year outside the accepted range counts as not typed, so the day and month survive and
        // today's year is used: 10.05.1850 becomes 10.05.2025.
        QTest::newRow("1850 yil bos sayilir") << "10.05.1850" << nisan << QDate(2025, 5, 10);
        QTest::newRow("2101 yil bos sayilir") << "10.05.2101" << nisan << QDate(2025, 5, 10);
        QTest::newRow("tam tarih") << "03.11.2023" << nisan << QDate(2023, 11, 3);
        QTest::newRow("ay bos yil var bugun") << "03.  .2023" << nisan << nisan;
        // An empty text is not the same as the empty mask: here the first day of today's month is
        // expected, 1 April, not 10 April.
        QTest::newRow("bos metin bugun") << QString() << nisan << QDate(2025, 4, 1);
    }
    void tarihTamamlama()
    {
        QFETCH(QString, metin);
        QFETCH(QDate, bugun);
        QFETCH(QDate, beklenen);
        QCOMPARE(tarih_tamamla(metin, bugun), beklenen);
    }

    void alanAl_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("ikinci") << "a,b,c" << 2 << "b";
        // The field number counts from 1 and is held within the fields that exist: 5 of "a,b,c"
        // gives the third one, and 0 gives the first.
        QTest::newRow("sondan sonra son") << "a,b,c" << 5 << "c";
        QTest::newRow("ayiricisiz") << "abc" << 2 << "abc";
        QTest::newRow("sifir ilk") << "a,b" << 0 << "a";
        // An empty field keeps its place, so number 2 of "a,,c" is empty and not "c".
        QTest::newRow("bos alan") << "a,,c" << 2 << "";
    }
    void alanAl()
    {
        QFETCH(QString, metin);
        QFETCH(int, n);
        QFETCH(QString, beklenen);
        QCOMPARE(alan_al(metin, n, QLatin1Char(',')), beklenen);
    }

    void sayilar()
    {
        // The second argument is the largest number of decimals, not a fixed one: trailing zeros
        // are dropped, so 1500.5 with 2 shows one decimal and 1500 shows none.
        QCOMPARE(sayiBicimle(1500.5, 2), QStringLiteral("1.500,5"));
        QCOMPARE(sayiBicimle(1500, 2), QStringLiteral("1.500"));
        QCOMPARE(sayiBicimle(1234567.125, 4), QStringLiteral("1.234.567,125"));
        QCOMPARE(sayiBicimle(2.6, 0), QStringLiteral("3"));
        // The fallback -1 makes a failed reading show up as a wrong number. Thousands dots are
        // optional on input.
        QCOMPARE(sayiOku(QStringLiteral("1.500,5")).value_or(-1), 1500.5);
        QCOMPARE(sayiOku(QStringLiteral("1500,5")).value_or(-1), 1500.5);
        QVERIFY(!sayiOku(QStringLiteral("abc")));
        QVERIFY(!sayiOku(QStringLiteral("")));
        QVERIFY(!sayiOku(QStringLiteral("1,2,3")));
        // In binary floating point 0.1 + 0.2 is slightly more than 0.3, and the text must not show
        // that tail.
        QCOMPARE(genelMetin(0.1 + 0.2), QStringLiteral("0,3"));
    }

    void gunSayisi()
    {
        // Day 0 is 30 December 1899. The fraction of a day count is the time: 0.75 of 24 hours is
        // 18:00, which tarihOle drops and tarihSaatOle keeps.
        QCOMPARE(oleTarih(QDate(1899, 12, 30)), 0.0);
        QCOMPARE(oleTarih(QDate(2024, 1, 1)), 45292.0);
        QCOMPARE(tarihOle(45292.75), QDate(2024, 1, 1));
        QCOMPARE(tarihSaatOle(45292.75).time(), QTime(18, 0));
        QCOMPARE(oleSaat(QTime(14, 30)), 14.5 / 24);
    }

    void hesapMakinesi_data()
    {
        QTest::addColumn<QString>("tuslar");
        QTest::addColumn<QString>("ekran");
        QTest::newRow("toplama") << "12+3=" << "15";
        // The failed division leaves "8 /" waiting, so the next 2= completes 8 / 2 and shows 4.
        QTest::newRow("sifira bolme sonra devam") << "8/0=2=" << "4";
        QTest::newRow("iki arti") << "2++3=" << "5";
        // An operator pressed straight after another replaces it: 2+-3 is worked out as 2 - 3.
        QTest::newRow("arti eksi") << "2+-3=" << "-1";
        QTest::newRow("sifir nokta") << "0.05" << "0,05";
        QTest::newRow("sifir nokta sifir") << "0.00" << "0,00";
        QTest::newRow("ondalik") << "1.5+1.25=" << "2,75";
        // Operations run strictly in the order typed: 2+3 is closed to 5 when x arrives, then 5 x
        // 4 gives 20.
        QTest::newRow("carpma oncelik yok") << "2+3x4=" << "20";
        QTest::newRow("geri sil") << "123<" << "12";
        QTest::newRow("tek hane geri sil") << "7<" << "0";
        // C clears the display but not the memory, so MR brings the 5 back.
        QTest::newRow("C hafizayi tutar") << "5M+C MR" << "5";
        // Here "<" removes the decimal separator just typed, so the 4 joins the 3 as a whole
        // number.
        QTest::newRow("nokta sonra geri sil") << "3.<4" << "34";
    }
    void hesapMakinesi()
    {
        QFETCH(QString, tuslar);
        QFETCH(QString, ekran);
        HesapMakinesi m;
        QStringList hatalar;
        m.hataBildir = [&](const QString& h) { hatalar << h; };
        m.basla();
        // A key may be several characters long, such as M+ or MR, so tusla returns how many it
        // used. The minimum of 1 keeps the loop moving when it returns 0.
        for (int i = 0; i < tuslar.size();)
            i += std::max(1, m.tusla(tuslar, i));
        QCOMPARE(m.ekran(), ekran);
    }

    void hesapMakinesiSerit()
    {
        HesapMakinesi m;
        m.basla();
        for (const QChar c : QStringLiteral("12+3="))
            m.tusla(QString(c), 0);
        // The first operand gets a row with an empty text A and its value in B; the equals key
        // adds a row with the whole operation in A and its result in B.
        QCOMPARE(m.serit().size(), 2);
        QCOMPARE(m.serit().at(0).A, QString());
        QCOMPARE(m.serit().at(0).B, 12.0);
        QCOMPARE(m.serit().at(1).A, QStringLiteral("12 + 3 = 15"));
        QCOMPARE(m.serit().at(1).B, 15.0);

        // Division by zero records nothing and keeps the division pending.
        HesapMakinesi b;
        QStringList hatalar;
        b.hataBildir = [&](const QString& h) { hatalar << h; };
        b.basla();
        for (const QChar c : QStringLiteral("8/0="))
            b.tusla(QString(c), 0);
        QCOMPARE(hatalar, QStringList{QStringLiteral("Sifira bolme hatasi")});
        // The single row is the operand 8; the failed equals adds none.
        QCOMPARE(b.serit().size(), 1);

        // A long tape text is cut to 20 characters.
        HesapMakinesi u;
        u.basla();
        for (const QChar c : QStringLiteral("123456789+987654321="))
            u.tusla(QString(c), 0);
        // The full text, "123456789 + 987654321 = 1111111110", would take 34 characters. Only the
        // text is shortened; B keeps the complete result.
        QCOMPARE(u.serit().last().A.size(), 20);
        QCOMPARE(u.serit().last().B, 1111111110.0);

        // Double click on a tape row puts its value back and records it.
        u.seritSatiri(0);
        QCOMPARE(u.ekran(), QStringLiteral("123456789"));
        QCOMPARE(u.serit().last().A, QString());
        QCOMPARE(u.serit().last().B, 123456789.0);
    }

    void hesapMakinesiHafiza()
    {
        HesapMakinesi m;
        m.basla();
        for (const QString& t : {QStringLiteral("5"), QStringLiteral("M+"), QStringLiteral("+"),
                                 QStringLiteral("7"), QStringLiteral("M+")})
            m.tusla(t, 0);
        // M+ overwrites the memory with the number on the display. After 5 and then 7 the memory
        // holds 7, not the sum 12.
        QCOMPARE(m.hafiza(), 7.0);
        m.tusla(QStringLiteral("MC"), 0);
        QCOMPARE(m.hafiza(), 0.0);
    }

    void hesapMakinesiBozukEkran()
    {
        // A second decimal separator leaves a display that no longer reads as a number: the
        // next step that reads it reports the error and changes nothing.
        HesapMakinesi m;
        QStringList hatalar;
        m.hataBildir = [&](const QString& h) { hatalar << h; };
        m.basla();
        for (const QChar c : QStringLiteral("1.5.2"))
            m.tusla(QString(c), 0);
        QCOMPARE(m.ekran(), QStringLiteral("1,5,2"));
        m.tusla(QStringLiteral("+"), 0);
        QCOMPARE(hatalar.size(), 1);
        QCOMPARE(m.ekran(), QStringLiteral("1,5,2"));
        QVERIFY(m.serit().isEmpty());
        // C gets the calculator out of the unreadable display, and the next digit starts a new
        // number.
        m.tusla(QStringLiteral("C"), 0);
        m.tusla(QStringLiteral("4"), 0);
        QCOMPARE(m.ekran(), QStringLiteral("4"));
    }

    void nakitSayim()
    {
        NakitSayim s;
        // onAyarla turns each "name=count" line into a call with the index of the denomination:
        // 200TL is 0 and 5KR is 10. The unknown name FOO sets nothing.
        NakitSayim::onAyarla({QStringLiteral("200TL=2"), QStringLiteral("5KR=3"), QStringLiteral("FOO=7")},
                             [&](int i, double n) { s.setSayi(i, n); });
        QCOMPARE(s.sayi(0), 2.0);
        QCOMPARE(s.sayi(10), 3.0);
        // Notes and coins are summed apart: 2 x 200 = 400 and 3 x 0.05 = 0.15, together 400.15.
        QCOMPARE(s.banknotToplam(), 400.0);
        QCOMPARE(s.bozukToplam(), 0.15);
        QCOMPARE(s.toplam(), 400.15);

        NakitSayim k;
        NakitSayim::onAyarla({QStringLiteral("100TL=1"), QStringLiteral("50TL=abc"), QStringLiteral("20TL=4")},
                             [&](int i, double n) { k.setSayi(i, n); });
        QCOMPARE(k.sayi(1), 1.0);
        QCOMPARE(k.sayi(2), 0.0);
        QCOMPARE(k.sayi(3), 0.0);  // after the bad line nothing is preset

        std::array<int, kKupurSayisi> sayilar{};
        sayilar[0] = 2;
        sayilar[6] = 4;
        const QStringList satirlar = NakitSayim::sonucSatirlari(sayilar);
        // Every denomination gets a line, even with a count of 0, so the position in the result
        // always equals its index.
        QCOMPARE(satirlar.size(), 11);
        QCOMPARE(satirlar.first(), QStringLiteral("200TL=2"));
        QCOMPARE(satirlar.at(6), QStringLiteral("100KR=4"));
        QCOMPARE(satirlar.last(), QStringLiteral("5KR=0"));
    }

    void siraliSecim()
    {
        SiraliSecim s({QStringLiteral("A|Alfa"), QStringLiteral("B|Beta"), QStringLiteral("C|")});
        // The preset lists item numbers from 1 in the chosen order, so "3/1/" puts C before Alfa.
        // An item shows the text after "|", or the part before it when that text is empty.
        s.onAyar(QStringLiteral("3/1/"));
        QCOMPARE(s.sagListe(), (QStringList{QStringLiteral("C"), QStringLiteral("Alfa")}));
        QCOMPARE(s.solListe(), QStringList{QStringLiteral("Beta")});
        QCOMPARE(s.sonuc(), QStringLiteral("3/1/"));
        // birak takes the item's index from 0, not its row on the right: 0 removes Alfa from the
        // second row and leaves C. With nothing chosen, the result is a lone "/".
        s.birak(0);
        QCOMPARE(s.sonuc(), QStringLiteral("3/"));
        s.birak(2);
        QCOMPARE(s.sonuc(), QStringLiteral("/"));

        SiraliSecim t({QStringLiteral("x"), QStringLiteral("y")});
        t.onAyar(QStringLiteral("2/2/"));
        QCOMPARE(t.sagListe(), (QStringList{QStringLiteral("y"), QStringLiteral("y")}));
        // An item may be chosen twice, and one birak call removes all its copies.
        t.birak(1);
        QVERIFY(t.sagListe().isEmpty());
        // Out-of-range numbers are skipped; a preset without a closing "/" does not repeat.
        SiraliSecim u({QStringLiteral("x"), QStringLiteral("y")});
        u.onAyar(QStringLiteral("9/2"));
        QCOMPARE(u.sonuc(), QStringLiteral("2/"));
        QCOMPARE(u.soldakiOge(0), 0);
    }

    void kararmaAyari()
    {
        // First read on a fresh settings file writes the default "1".
        QCOMPARE(registry_oku(QStringLiteral("KARARMAEFEKTI"), QStringLiteral("1")), QStringLiteral("1"));
        // A separate QSettings object reads the file directly, which pins the place where
        // registry_oku stores the default.
        QSettings s(QSettings::IniFormat, QSettings::UserScope, "VELT", "VELT_SCM_dll");
        QCOMPARE(s.value("Software/VELT/DLL/VELT_SCM_dll/KARARMAEFEKTI").toString(), QStringLiteral("1"));
        QVERIFY(kararma_oku());
        registry_yaz(QStringLiteral("KARARMAEFEKTI"), QStringLiteral("evet"));
        QVERIFY(!kararma_oku());

        // The settings dialog: cancelled changes nothing, "Hayır" writes "0".
        registry_yaz(QStringLiteral("KARARMAEFEKTI"), QStringLiteral("1"));
        // Both the stored value and the flag in memory start as on, so the later change to off can
        // only come from the dialog's answer.
        durum().kararmaEfekti = true;
        QStringList gorulen;
        ayar_dllparametre([&](const QString& ad, const QString& baslik, const QStringList& tanim, const QStringList&,
                              const QStringList&, int kip) {
            gorulen << ad << baslik << tanim << QString::number(kip);
            // An empty list stands for a cancelled dialog.
            return QStringList();
        });
        QCOMPARE(gorulen, (QStringList{QStringLiteral("VELT_SCM.dll"), QStringLiteral("VELT_SCM.dll Parametreleri"),
                                       QStringLiteral("PARAM_KARARMAEFEKTI,Ekran Kararma Efektleri (Tümü),EvetHayir,1,Evet"),
                                       QStringLiteral("1")}));
        QVERIFY(kararma_oku());
        // The answer has the form "value,caption"; the part before the comma is stored, and the
        // flag in durum() follows it at once.
        ayar_dllparametre([](auto&&...) { return QStringList{QStringLiteral("0,Hayır")}; });
        QCOMPARE(registry_oku(QStringLiteral("KARARMAEFEKTI"), QStringLiteral("1")), QStringLiteral("0"));
        QVERIFY(!durum().kararmaEfekti);
        QCOMPARE(dllParametreTanimi(false), QStringLiteral("PARAM_KARARMAEFEKTI,Ekran Kararma Efektleri (Tümü),EvetHayir,0,Hayır"));
    }

    void surum()
    {
        // The first text is copied into a QString before the second call, so the check does not
        // depend on the earlier pointer staying valid.
        const char* a = VELT_SCM_ver_surum();
        QCOMPARE(QString::fromUtf8(a), QStringLiteral("5.11"));
        QCOMPARE(QString::fromUtf8(VELT_SCM_ver_surum()), QStringLiteral("5.11"));
    }
};

// Supplies main(). The class is declared in a .cpp file, so its moc output has to be included
// after it.
QTEST_MAIN(TestScmKurallar)
#include "test_scm_kurallar.moc"

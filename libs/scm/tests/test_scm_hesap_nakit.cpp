// Calculator and cash count windows: keys as the Windows key codes map them, the tape, the
// result rules of both flags, preset cash lines, the walk through the count fields and the
// result list.
#include "scm/dialog_sonuclari.h"
#include "hesapmakinesifrm.h"
#include "nakitgirisfrm.h"
#include "sayiedit.h"
#include "scm_test_yardim.h"
#include "scm/velt_scm.h"
#include "testsupport/modal_focus.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>
#include <memory>

using namespace scm;
using ui::DialogSeam;

namespace {

// Keys that QTest cannot spell (Execute, Print, Help …) go in as plain key events.
void tusGonder(QWidget* w, int tus, Qt::KeyboardModifiers kip = {})
{
    QKeyEvent basis(QEvent::KeyPress, tus, kip);
    QApplication::sendEvent(w, &basis);
    QKeyEvent birak(QEvent::KeyRelease, tus, kip);
    QApplication::sendEvent(w, &birak);
}

QStringList sonucListesi()
{
    std::unique_ptr<QStringList> l(VELT_SCM_ver_nakitgirissonuc());
    return l ? *l : QStringList();
}

} // namespace

class TestScmHesapNakit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { scmtest::ayarKlasoru(); }
    void cleanup() { scmtest::betikli(false); }

    void hesapSeam()
    {
        scmtest::betikli(true);
        DialogSeam::instance().queueResult(kKabul, QStringLiteral("12+3="));
        QCOMPARE(VELT_SCM_hesapmakinesi(1, 0), 15.0);
        QCOMPARE(DialogSeam::instance().last().kind, QStringLiteral("hesapmakinesi"));
        QCOMPARE(DialogSeam::instance().last().caption, QStringLiteral("VELT Hesap Makinesi"));
        // Refused: the starting value comes back whatever was typed.
        DialogSeam::instance().queueResult(kRed, QStringLiteral("12+3="));
        QCOMPARE(VELT_SCM_hesapmakinesi(1, 7.5), 7.5);
        // Division by zero shows its message and the calculator goes on with the division.
        DialogSeam::instance().queueResult(kKabul, QStringLiteral("8/0=2="));
        QCOMPARE(VELT_SCM_hesapmakinesi(1, 0), 4.0);
        const auto g = DialogSeam::instance().shown();
        QCOMPARE(g.last().kind, QStringLiteral("hata"));
        QCOMPARE(g.last().text, QStringLiteral("Sifira bolme hatasi"));
        // The flag is read from the low byte only: 0x100 counts as false, so no answer gives
        // Enter without "Sonucu Kullan" and then the starting value.
        QCOMPARE(VELT_SCM_hesapmakinesi(0x100, 3), 3.0);
        QCOMPARE(VELT_SCM_hesapmakinesi(0x101, 3), 3.0);
    }

    // Opened from a field, the field's value is the first number of a calculation: a price of
    // 42,5 and "x 1,1 =" give 46,75 (it gave 0, the starting value left out). A digit typed
    // first still replaces the starting value, and "C" still starts from 0.
    void hesapBaslangicDegeriIleIslem_data()
    {
        QTest::addColumn<double>("baslangic");
        QTest::addColumn<QString>("tuslar");
        QTest::addColumn<double>("sonuc");
        QTest::addColumn<int>("seritSatiri");
        QTest::newRow("42,5 x 1,1") << 42.5 << "x1,1=" << 46.75 << 2;
        QTest::newRow("1.234,5 + 100") << 1234.5 << "+100=" << 1334.5 << 2;
        QTest::newRow("12.345.678,9 - 0,9") << 12345678.9 << "-0,9=" << 12345678.0 << 2;
        QTest::newRow("100 / 8") << 100.0 << "/8=" << 12.5 << 2;
        QTest::newRow("operator changed first") << 42.5 << "+x2=" << 85.0 << 2;
        QTest::newRow("digit first replaces") << 42.5 << "7+1=" << 8.0 << 2;
        QTest::newRow("C first starts from 0") << 42.5 << "C+5=" << 5.0 << 1;
        QTest::newRow("0 start") << 0.0 << "+5=" << 5.0 << 1;
        QTest::newRow("result then operator") << 0.0 << "2+3=x2=" << 10.0 << 3;
    }
    void hesapBaslangicDegeriIleIslem()
    {
        QFETCH(double, baslangic);
        QFETCH(QString, tuslar);
        QFETCH(double, sonuc);
        QFETCH(int, seritSatiri);
        scmtest::betikli(true);
        DialogSeam::instance().queueResult(kKabul, tuslar);
        QCOMPARE(VELT_SCM_hesapmakinesi(1, baslangic), sonuc);
        HesapMakinesi m(baslangic);
        for (int i = 0; i < tuslar.size();)
            i += std::max(1, m.tusla(tuslar, i));
        QCOMPARE(m.serit().size(), seritSatiri);
        QCOMPARE(m.serit().last().B, sonuc);
    }

    // Amounts below one with zeros after the decimal comma, as a clerk types them.
    void hesapSifirliKesirler()
    {
        scmtest::betikli(true);
        const QList<QPair<QString, double>> durumlar{
            {"0,05", 0.05}, {"0,05+1=", 1.05}, {"0,005*1000=", 5}, {"0,00", 0}, {"0,0012", 0.0012},
            {"10,05", 10.05}, {"00,5", 0.5}, {"007", 7}, {"0,05<", 0}, {"0,5", 0.5}};
        for (const auto& [tuslar, sonuc] : durumlar) {
            DialogSeam::instance().queueResult(kKabul, tuslar);
            QVERIFY2(qFuzzyCompare(1 + VELT_SCM_hesapmakinesi(1, 0), 1 + sonuc), qPrintable(tuslar));
        }
        Thesapmakinesifrm f(true, 0);
        f.makine().basla();
        for (const char* d : {"0", ".", "0", "5"})
            f.dugme(QLatin1String(d))->click();
        QCOMPARE(f.f1->text(), QStringLiteral("0,05"));
    }

    void hesapGercekTuslar()
    {
        QList<QPair<QString, double>> serit;
        QString baslangicEkrani;
        scmtest::modaldaYap([&](QDialog* d) {
            baslangicEkrani = scmtest::bul<QLabel>(d, "f1")->text();
            QTest::keyClick(d, Qt::Key_1);
            QTest::keyClick(d, Qt::Key_2, Qt::KeypadModifier);
            QTest::keyClick(d, Qt::Key_Plus, Qt::KeypadModifier);
            QTest::keyClick(d, Qt::Key_3);
            QTest::keyClick(d, Qt::Key_Return);
            auto* g = scmtest::bul<QTableWidget>(d, "DBGrid1");
            for (int i = 0; i < g->rowCount(); ++i)
                serit << qMakePair(g->item(i, 0)->text(), g->item(i, 1)->text().toDouble());
        });
        QCOMPARE(VELT_SCM_hesapmakinesi(1, 1234.5), 15.0);
        QCOMPARE(baslangicEkrani, QStringLiteral("1234,5"));
        QCOMPARE(serit.size(), 2);
        QCOMPARE(serit.at(0).first, QString());
        QCOMPARE(serit.at(1).first, QStringLiteral("12 + 3 = 15"));
    }

    // A display that no longer reads as a number (a second decimal point, "12,5,3") is not
    // handed back: "Sonucu Kullan" and Enter tell so and the calculator stays open, so that the
    // clerk corrects it and takes the corrected number instead of the starting value.
    void hesapOkunmayanEkranKapanmaz_data()
    {
        QTest::addColumn<bool>("fareyle");
        QTest::newRow("Enter") << false;
        QTest::newRow("mouse on Sonucu Kullan") << true;
    }
    void hesapOkunmayanEkranKapanmaz()
    {
        QFETCH(bool, fareyle);
        QStringList kutular;
        bool acikKaldi = false;
        testsupport::whenModalFocused([](QDialog*) { return true; }, [&](QDialog* d) {
            auto* f = static_cast<Thesapmakinesifrm*>(d);
            for (const char* t : {"1", "2", ".", "5", ".", "3"})
                f->dugme(QLatin1String(t))->click();
            QPointer<QDialog> hesap(d);
            testsupport::whenModalFocused([hesap](QDialog* b) { return b != hesap; }, [&kutular](QDialog* b) {
                for (QLabel* l : b->findChildren<QLabel*>())
                    kutular << l->text();
                QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Return);
            }, d);
            if (fareyle)
                QTest::mouseClick(scmtest::bul<QPushButton>(d, "tamam"), Qt::LeftButton);
            else
                QTest::keyClick(d, Qt::Key_Return);
            for (int i = 0; i < 20 && kutular.isEmpty(); ++i)
                QTest::qWait(10);
            acikKaldi = hesap && hesap->isVisible();
            if (!acikKaldi)
                return;
            f->dugme(QStringLiteral("<"))->click();
            f->dugme(QStringLiteral("<"))->click();
            QTest::keyClick(d, Qt::Key_Return);
        });
        QCOMPARE(VELT_SCM_hesapmakinesi(1, 9), 12.5);
        QVERIFY(acikKaldi);
        QVERIFY2(kutular.contains(QStringLiteral("'12,5,3' geçerli bir sayı değil")), qPrintable(kutular.join(u'|')));
    }

    void hesapSonucsuzKapanmaz()
    {
        bool enterSonrasiAcik = false;
        QString ekran;
        scmtest::modaldaYap([&](QDialog* d) {
            QTest::keyClick(d, Qt::Key_2);
            tusGonder(d, Qt::Key_Execute);   // "+" by its key code
            QTest::keyClick(d, Qt::Key_5);
            QTest::keyClick(d, Qt::Key_Return);
            enterSonrasiAcik = d->isVisible();
            ekran = scmtest::bul<QLabel>(d, "f1")->text();
            QVERIFY(scmtest::bul<QPushButton>(d, "tamam")->isHidden());
            QTest::keyClick(d, Qt::Key_Escape);
        });
        QCOMPARE(VELT_SCM_hesapmakinesi(0, 9), 9.0);
        QVERIFY(enterSonrasiAcik);
        QCOMPARE(ekran, QStringLiteral("7"));
    }

    void hesapTusTablosu_data()
    {
        QTest::addColumn<int>("tus");
        QTest::addColumn<int>("kip");
        QTest::addColumn<QString>("ekran");  // after 9, the key, 4 and "="
        const int tt = Qt::KeypadModifier;
        QTest::newRow("tus takimi arti") << int(Qt::Key_Plus) << tt << "13";
        QTest::newRow("Execute arti") << int(Qt::Key_Execute) << 0 << "13";
        QTest::newRow("tus takimi eksi") << int(Qt::Key_Minus) << tt << "5";
        QTest::newRow("Insert eksi") << int(Qt::Key_Insert) << 0 << "5";
        QTest::newRow("tus takimi carpi") << int(Qt::Key_Asterisk) << tt << "36";
        QTest::newRow("Print carpi") << int(Qt::Key_Print) << 0 << "36";
        QTest::newRow("tus takimi bolu") << int(Qt::Key_Slash) << tt << "2,25";
        QTest::newRow("Help bolu") << int(Qt::Key_Help) << 0 << "2,25";
        QTest::newRow("Delete nokta") << int(Qt::Key_Delete) << 0 << "9,4";
        QTest::newRow("tus takimi nokta") << int(Qt::Key_Period) << tt << "9,4";
        QTest::newRow("ana klavye arti yok") << int(Qt::Key_Plus) << 0 << "94";
        QTest::newRow("C temizler") << int(Qt::Key_C) << 0 << "4";
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << 0 << "4";
    }
    void hesapTusTablosu()
    {
        QFETCH(int, tus);
        QFETCH(int, kip);
        QFETCH(QString, ekran);
        Thesapmakinesifrm f(false, 0);
        f.makine().basla();
        QTest::keyClick(&f, Qt::Key_9);
        tusGonder(&f, tus, Qt::KeyboardModifiers(kip));
        QTest::keyClick(&f, Qt::Key_4);
        f.dugme(QStringLiteral("="))->click();
        QCOMPARE(f.f1->text(), ekran);
    }

    void hesapHafizaVeSerit()
    {
        Thesapmakinesifrm f(true, 0);
        f.makine().basla();
        for (const char* d : {"5", "M+", "+", "7", "M+", "=", "C", "MR"})
            f.dugme(QLatin1String(d))->click();
        QCOMPARE(f.makine().hafiza(), 7.0);
        QCOMPARE(f.f1->text(), QStringLiteral("7"));
        QCOMPARE(f.DBGrid1->rowCount(), 2);
        QCOMPARE(f.DBGrid1->item(1, 0)->text(), QStringLiteral("5 + 7 = 12"));
        QCOMPARE(f.DBGrid1->item(1, 1)->font().bold(), true);
        emit f.DBGrid1->cellDoubleClicked(1, 1);
        QCOMPARE(f.f1->text(), QStringLiteral("12"));
        QCOMPARE(f.DBGrid1->rowCount(), 3);
    }

    void nakitOnAyar()
    {
        QString toplamMetni, bozukMetni;
        scmtest::modaldaYap([&](QDialog* d) {
            toplamMetni = scmtest::bul<SayiEdit>(d, "t")->text();
            bozukMetni = scmtest::bul<SayiEdit>(d, "bozuk")->text();
            QCOMPARE(scmtest::bul<SayiEdit>(d, "rs5k")->text(), QStringLiteral("0,15"));
            scmtest::bul<QPushButton>(d, "tamam")->click();
        });
        const QStringList onAyar{QStringLiteral("200TL=2"), QStringLiteral("5KR=3"), QStringLiteral("FOO=7")};
        QCOMPARE(VELT_SCM_nakitgiris_ac(&onAyar), 400.15);
        QCOMPARE(toplamMetni, QStringLiteral("400,15"));
        QCOMPARE(bozukMetni, QStringLiteral("0,15"));
        QCOMPARE(sonucListesi(), (QStringList{"200TL=2", "100TL=0", "50TL=0", "20TL=0", "10TL=0", "5TL=0", "100KR=0",
                                              "50KR=0", "25KR=0", "10KR=0", "5KR=3"}));
    }

    void nakitBozukOnAyarVeRed()
    {
        scmtest::betikli(true);
        const QStringList onAyar{QStringLiteral("100TL=1"), QStringLiteral("50TL=abc"), QStringLiteral("20TL=4")};
        QCOMPARE(VELT_SCM_nakitgiris_ac2(&onAyar), 100.0);  // no answer: accepted as preset
        QCOMPARE(sonucListesi().at(1), QStringLiteral("100TL=1"));
        QCOMPARE(sonucListesi().at(3), QStringLiteral("20TL=0"));
        DialogSeam::instance().queueResult(kRed, QStringLiteral("10TL=9"));
        QCOMPARE(VELT_SCM_nakitgiris_ac(&onAyar), -1.0);
        QCOMPARE(sonucListesi().at(1), QStringLiteral("100TL=1"));  // the previous counts stay
        QCOMPARE(sonucListesi().at(4), QStringLiteral("10TL=0"));
        DialogSeam::instance().queueResult(kKabul, QStringList{QStringLiteral("10TL=9"), QStringLiteral("25KR=2")});
        QCOMPARE(VELT_SCM_nakitgiris_ac(nullptr), 90.5);
        QCOMPARE(DialogSeam::instance().last().caption, QStringLiteral("Nakit Hareketi"));
    }

    void nakitEnterIleYuruyus()
    {
        scmtest::modaldaYap([](QDialog* d) {
            auto* ilk = scmtest::bul<SayiEdit>(d, "r200");
            ilk->setFocus();
            QTest::keyClicks(ilk, QStringLiteral("3"));
            // Esc in the third field walks back; Enter walks forward through all eleven.
            QTest::keyClick(scmtest::bul<SayiEdit>(d, "r50"), Qt::Key_Escape);
            QCOMPARE(d->focusWidget(), scmtest::bul<SayiEdit>(d, "r100"));
            const char* alanlar[] = {"r200", "r100", "r50", "r20", "r10", "r5", "r1", "r50k", "r25k", "r10k", "r5k"};
            for (const char* a : alanlar) {
                auto* e = scmtest::bul<SayiEdit>(d, a);
                if (QLatin1String(a) == QLatin1String("r1"))
                    QTest::keyClicks(e, QStringLiteral("2"));
                QTest::keyClick(e, Qt::Key_Return);
            }
        });
        QCOMPARE(VELT_SCM_nakitgiris_ac(nullptr), 602.0);
        QCOMPARE(sonucListesi().at(0), QStringLiteral("200TL=3"));
        QCOMPARE(sonucListesi().at(6), QStringLiteral("100KR=2"));
        scmtest::modaldaYap([](QDialog* d) { QTest::keyClick(scmtest::bul<SayiEdit>(d, "r200"), Qt::Key_Escape); });
        QCOMPARE(VELT_SCM_nakitgiris_ac(nullptr), -1.0);
        Tnakitgirisfrm f;
        QVERIFY(!(f.windowFlags() & Qt::WindowCloseButtonHint));
    }

    // A count reached by Enter or Esc is typed over, as one reached by Tab: correcting the preset
    // 12 × 100 TL to 10 counts 10, not 1210, and 2 × 200 TL corrected on the way back counts 4.
    void nakitYuruyusteYazilanYerineGecer()
    {
        const QStringList onAyar{QStringLiteral("200TL=2"), QStringLiteral("100TL=12"), QStringLiteral("50TL=1")};
        scmtest::modaldaYap([](QDialog* d) {
            const auto alan = [d](const char* ad) { return scmtest::bul<SayiEdit>(d, ad); };
            QTest::keyClick(alan("r200"), Qt::Key_Return);
            QCOMPARE(d->focusWidget(), alan("r100"));
            QTest::keyClicks(alan("r100"), QStringLiteral("10"));
            QTest::keyClick(alan("r100"), Qt::Key_Return);
            QTest::keyClick(alan("r50"), Qt::Key_Escape);
            QTest::keyClick(alan("r100"), Qt::Key_Escape);
            QCOMPARE(d->focusWidget(), alan("r200"));
            QTest::keyClicks(alan("r200"), QStringLiteral("4"));
            QCOMPARE(scmtest::bul<SayiEdit>(d, "t")->text(), QStringLiteral("1.850"));
            for (const char* a : {"r200", "r100", "r50", "r20", "r10", "r5", "r1", "r50k", "r25k", "r10k", "r5k"})
                QTest::keyClick(alan(a), Qt::Key_Return);
        });
        QCOMPARE(VELT_SCM_nakitgiris_ac(&onAyar), 1850.0);
        QCOMPARE(sonucListesi().mid(0, 3), (QStringList{QStringLiteral("200TL=4"), QStringLiteral("100TL=10"),
                                                        QStringLiteral("50TL=1")}));
    }

    // A count the field refuses when it is left (emptied, or a mistyped "1.5") shows its earlier
    // count again; the subtotals, the total shown and the total handed back follow what the
    // field shows and what is stored, however the clerk leaves the field.
    void nakitReddedilenSayiToplamaUyar_data()
    {
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<bool>("fareyle");  // "Sonucu Kullan" clicked with the mouse, else Tab first
        QTest::newRow("emptied, Tab") << QString() << false;
        QTest::newRow("emptied, mouse on Sonucu Kullan") << QString() << true;
        QTest::newRow("1.5, Tab") << QStringLiteral("1.5") << false;
        QTest::newRow("12.5, mouse on Sonucu Kullan") << QStringLiteral("12.5") << true;
        // A decimal comma in a count: not dropped as typed (that made 125 of "12,5"), refused.
        QTest::newRow("12,5, Tab") << QStringLiteral("12,5") << false;
        QTest::newRow("12,5, mouse on Sonucu Kullan") << QStringLiteral("12,5") << true;
    }
    void nakitReddedilenSayiToplamaUyar()
    {
        QFETCH(QString, yazilan);
        QFETCH(bool, fareyle);
        QString gosterilen, banknotMetni, toplamMetni;
        testsupport::whenModalFocused([](QDialog*) { return true; }, [&](QDialog* d) {
            auto* r50 = scmtest::bul<SayiEdit>(d, "r50");
            r50->setFocus();
            r50->selectAll();
            QTest::keyClick(r50, Qt::Key_Delete);
            QTest::keyClicks(r50, yazilan);
            auto* tamam = scmtest::bul<QPushButton>(d, "tamam");
            if (fareyle) {
                QTest::mouseClick(tamam, Qt::LeftButton);
                gosterilen = r50->text();
                banknotMetni = scmtest::bul<SayiEdit>(d, "banknot")->text();
                toplamMetni = scmtest::bul<SayiEdit>(d, "t")->text();
                return;
            }
            QTest::keyClick(r50, Qt::Key_Tab);
            QCOMPARE(d->focusWidget(), scmtest::bul<SayiEdit>(d, "r20"));
            gosterilen = r50->text();
            banknotMetni = scmtest::bul<SayiEdit>(d, "banknot")->text();
            toplamMetni = scmtest::bul<SayiEdit>(d, "t")->text();
            tamam->click();
        });
        const QStringList onAyar{QStringLiteral("100TL=1"), QStringLiteral("50TL=3"), QStringLiteral("5KR=2")};
        const double toplam = VELT_SCM_nakitgiris_ac(&onAyar);
        QCOMPARE(gosterilen, QStringLiteral("3"));
        QCOMPARE(sonucListesi().at(2), QStringLiteral("50TL=3"));
        QCOMPARE(banknotMetni, QStringLiteral("250"));
        QCOMPARE(toplamMetni, QStringLiteral("250,1"));
        QCOMPARE(toplam, 250.1);
    }

    void nakitToplamSaklananSayilarla()
    {
        // Count fields take whole, non-negative numbers; the total is made of the stored counts.
        // "-2,5" shows as typed but the minus, and is refused as a fraction when the field is
        // left: never 25.
        scmtest::modaldaYap([](QDialog* d) {
            auto* r200 = scmtest::bul<SayiEdit>(d, "r200");
            r200->setFocus();
            r200->clear();
            QTest::keyClicks(r200, QStringLiteral("-2,5"));
            QCOMPARE(r200->text(), QStringLiteral("2,5"));
            auto* r100 = scmtest::bul<SayiEdit>(d, "r100");
            r100->setText(QStringLiteral("99999999999999"));
            Q_EMIT r100->textEdited(r100->text());
            scmtest::bul<QPushButton>(d, "tamam")->click();
        });
        const double toplam = VELT_SCM_nakitgiris_ac(nullptr);
        QCOMPARE(sonucListesi().at(0), QStringLiteral("200TL=0"));
        QCOMPARE(sonucListesi().at(1), QStringLiteral("100TL=2147483647"));
        QCOMPARE(toplam, 2147483647 * 100.0);
    }

    // Enter on a count with a fraction keeps it in sight, says why it is refused and stays in
    // the field; the corrected count walks on and is the one stored.
    void nakitKesirliSayiEnterdaReddedilir()
    {
        QStringList kutu;
        QString kalan;
        bool alandaKaldi = false, sonrakine = false;
        testsupport::whenModalFocused([](QDialog*) { return true; }, [&](QDialog* d) {
            QPointer<QDialog> dialog(d);
            testsupport::whenModalFocused([dialog](QDialog* b) { return dialog && b != dialog; }, [&kutu](QDialog* b) {
                for (QLabel* l : b->findChildren<QLabel*>())
                    kutu << l->text();
                QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Return);
                if (b->isVisible())
                    b->done(0);
            }, d);
            auto* r200 = scmtest::bul<SayiEdit>(d, "r200");
            r200->setFocus(Qt::TabFocusReason);
            r200->selectAll();
            QTest::keyClicks(r200, QStringLiteral("12,5"));
            QTest::keyClick(r200, Qt::Key_Return);
            for (int i = 0; i < 10 && kutu.isEmpty(); ++i)
                QCoreApplication::processEvents();
            kalan = r200->text();
            alandaKaldi = d->focusWidget() == r200;
            r200->selectAll();
            QTest::keyClicks(r200, QStringLiteral("12"));
            QTest::keyClick(r200, Qt::Key_Return);
            sonrakine = d->focusWidget() == scmtest::bul<SayiEdit>(d, "r100");
            scmtest::bul<QPushButton>(d, "tamam")->click();
        });
        const double toplam = VELT_SCM_nakitgiris_ac(nullptr);
        QVERIFY2(kutu.contains(QStringLiteral("Bu alana tam sayı girilmelidir")), qPrintable(kutu.join(u'|')));
        QCOMPARE(kalan, QStringLiteral("12,5"));
        QVERIFY(alandaKaldi);
        QVERIFY(sonrakine);
        QCOMPARE(sonucListesi().at(0), QStringLiteral("200TL=12"));
        QCOMPARE(toplam, 2400.0);
    }
};

QTEST_MAIN(TestScmHesapNakit)
#include "test_scm_hesap_nakit.moc"

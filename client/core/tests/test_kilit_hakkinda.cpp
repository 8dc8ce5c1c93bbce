// The screen lock (wrong and right password, Esc, Alt+F4, any other end), the about box and the
// hidden credits (intervals on their values, the typing to the fifth verse, a click), offscreen
// with real keys, and their screenshots.
#include "aboutfrm.h"
#include "core_openers.h"
#include "form_openers.h"
#include "gizlifrm.h"
#include "kilitfrm.h"
#include "mdiform.h"
#include "opener_recorder.h"
#include "pencere_testi.h"
#include "yerel_dialog_sonuclari.h"

#include "testsupport/window_stacking.h"
#include "ui/dialog_seam.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>

using openertest::Context;
using ui::DialogSeam;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }
QStringList shown() { return openertest::shownDialogs(); }

struct Oturum {
    Context c;
    Oturum()
    {
        c.login->values.insert(QStringLiteral("KULLANICI"), QStringLiteral("ali"));
        c.login->values.insert(QStringLiteral("PAROLA"), QStringLiteral("Gizli.1"));
        core::registerOpeners(c.table());
    }
};

} // namespace

class TestKilitHakkinda : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { DialogSeam::instance().setScripted(true); }
    void init() { DialogSeam::instance().clear(); }

    // Typed at the keyboard (the window shown without its modal run, the boxes scripted): a
    // wrong password, Esc, F4 and Alt+F4, a close request, then the right one.
    void kilit()
    {
        Oturum o;
        core::Tkilitfrm kilit;
        DialogSeam::instance().queueResult(0, {}, {}, QLatin1String(core::yerel::kilit));
        QCOMPARE(kilit.kilitle(QStringLiteral("5.0.0")), 0); // scripted: the texts are set, nothing shown
        QCOMPARE(kilit.label1->text(), s("VELTTicari, Sürüm 5.0.0"));
        QCOMPARE(kilit.label2->text(), s("Bu uygulama \"ali\" kullanıcısı tarafından kilitlenmiştir, devam etmek için "
                                         "kullanıcı parolası girin"));
        kilit.show();
        QVERIFY(QTest::qWaitForWindowActive(&kilit));
        QVERIFY(pencere::ekranGoruntusu(kilit, "kilitfrm"));
        QCOMPARE(QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor,
                 Qt::BlankCursor);
        QCOMPARE(QWidget::keyboardGrabber(), kilit.MaskEdit1); // every key goes to the field
        QCOMPARE(QWidget::mouseGrabber(), &kilit);
        DialogSeam::instance().clear();
        // Keys as the keyboard sends them, to the window: the grab routes them.
        QWindow* pencere = kilit.windowHandle();
        const auto yaz = [pencere](const char* metin) {
            for (const char* c = metin; *c; ++c)
                QTest::keyClick(pencere, *c);
        };
        yaz("gizli.1");
        QCOMPARE(kilit.MaskEdit1->text(), QStringLiteral("gizli.1"));
        QTest::keyClick(pencere, Qt::Key_Return);
        QCOMPARE(shown(), QStringList{s("hata:Erişim engellendi")});
        QCOMPARE(kilit.MaskEdit1->text(), QString());
        QCOMPARE(QWidget::keyboardGrabber(), kilit.MaskEdit1); // taken again after the box
        QTest::keyClick(pencere, Qt::Key_Return); // empty: refused too
        QCOMPARE(DialogSeam::instance().shown().size(), 2);
        yaz("yarim");
        QTest::keyClick(pencere, Qt::Key_Escape);
        QCOMPARE(kilit.MaskEdit1->text(), QString());
        QTest::keyClick(pencere, Qt::Key_F4, Qt::AltModifier);
        QTest::keyClick(pencere, Qt::Key_F4);
        kilit.close();
        QVERIFY(kilit.isVisible());
        QTest::keyClick(pencere, 'G', Qt::ShiftModifier);
        yaz("izli.1");
        QTest::keyClick(pencere, Qt::Key_Return);
        QVERIFY(!kilit.isVisible());
        QCOMPARE(kilit.result(), 13);
        QCOMPARE(DialogSeam::instance().shown().size(), 2);
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(!QWidget::keyboardGrabber());
        QVERIFY(!QWidget::mouseGrabber());
    }

    // A wrong password at the real lock: its message stands above the lock and has the keys,
    // Enter closes it, and what the clerk types next goes into the password field again.
    void yanlisParolaMesajiKilidinUstunde()
    {
        Oturum o;
        core::Tkilitfrm kilit;
        QStringList gorulen;
        pencere::modaldaYap([&gorulen](QWidget* w) {
            auto* k = static_cast<core::Tkilitfrm*>(w);
            QWindow* pencere = k->windowHandle();
            for (const char c : QByteArray("gizli"))
                QTest::keyClick(pencere, c);
            pencere::modaldaYap(
                [&gorulen, k](QWidget* mesaj) {
                    gorulen << QStringLiteral("mesaj");
                    if (testsupport::underWindowManager() && !testsupport::standsAbove(*mesaj, *k))
                        gorulen << QStringLiteral("kilidin altında");
                    QVERIFY(pencere::ekranGoruntusu(*mesaj, "kilitfrm_yanlis_parola"));
                    QTest::keyClick(mesaj->windowHandle(), Qt::Key_Return);
                },
                k);
            QTest::keyClick(pencere, Qt::Key_Return);
            QTRY_VERIFY(QApplication::activeWindow() == k);
            for (const char c : QByteArray("Gizli.1"))
                QTest::keyClick(k->windowHandle(), c);
            gorulen << k->MaskEdit1->text();
            QTest::keyClick(k->windowHandle(), Qt::Key_Return);
        });
        int sonuc = -1;
        {
            pencere::Betiksiz gercek;
            sonuc = kilit.kilitle(QStringLiteral("5.0.0"));
        }
        QCOMPARE(gorulen, (QStringList{QStringLiteral("mesaj"), QStringLiteral("Gizli.1")}));
        QCOMPARE(sonuc, 13);
        QVERIFY(!QWidget::keyboardGrabber());
    }

    // The main window's lock hook: 13 goes on; any other end tells the user and ends the program.
    void kilitKancasi_data()
    {
        QTest::addColumn<int>("sonuc");
        QTest::addColumn<QList<int>>("sonlar");
        QTest::newRow("açıldı") << 13 << QList<int>{};
        QTest::newRow("başka bir son") << 2 << QList<int>{0};
    }
    void kilitKancasi()
    {
        QFETCH(int, sonuc);
        QFETCH(QList<int>, sonlar);
        Oturum o;
        core::Tmdiform w(*o.c.context);
        QList<int> istenen;
        w.sonlandir = [&istenen](int kod) { istenen << kod; };
        DialogSeam::instance().queueResult(sonuc, {}, {}, QLatin1String(core::yerel::kilit));
        w.kancalar.kilitle();
        QCOMPARE(istenen, sonlar);
        const QStringList turler = pencere::gorulenTurler();
        QCOMPARE(turler.contains(QLatin1String(core::yerel::basarisiz)), !sonlar.isEmpty());
        if (!sonlar.isEmpty())
            QCOMPARE(DialogSeam::instance().last().text, s("Güvenlik nedeniyle uygulama sonlandırılacak"));
    }

    void hakkinda()
    {
        Oturum o;
        int sonuc = 0;
        pencere::modaldaYap([](QWidget* w) {
            QCOMPARE(w->windowTitle(), s("Hakkında"));
            QVERIFY(pencere::ekranGoruntusu(*w, "aboutfrm"));
            static_cast<core::Taboutfrm*>(w)->tamamButon->click();
        });
        {
            pencere::Betiksiz gercek;
            core::about_ac();
            sonuc = DialogSeam::instance().last().kind == QLatin1String(core::yerel::hakkinda);
        }
        QVERIFY(sonuc);
        QVERIFY(!QApplication::activeModalWidget());
    }

    // Enter, Esc and F4 close the box with its one answer, as "Tamam" does.
    void hakkindaTuslari_data()
    {
        QTest::addColumn<int>("tus");
        QTest::newRow("Esc") << int(Qt::Key_Escape);
        QTest::newRow("F4") << int(Qt::Key_F4);
        QTest::newRow("Enter") << int(Qt::Key_Return);
    }
    void hakkindaTuslari()
    {
        QFETCH(int, tus);
        Oturum o;
        int sonuc = -1;
        pencere::modaldaYap([tus](QWidget*) { pencere::tus(Qt::Key(tus)); });
        {
            pencere::Betiksiz gercek;
            core::Taboutfrm kutu;
            sonuc = kutu.goster();
        }
        QCOMPARE(sonuc, int(core::kTamam));
        QVERIFY(!QApplication::activeModalWidget());
    }

    // The pauses lie in 25-174 ms and reach both ends; the typing stops after the fifth verse.
    void kredilerAraligi()
    {
        QRandomGenerator r(29);
        int enAz = 1000, enCok = 0;
        for (int i = 0; i < 5000; ++i) {
            const int a = core::Tgizlifrm::sonrakiAralik(r);
            enAz = qMin(enAz, a);
            enCok = qMax(enCok, a);
        }
        QCOMPARE(enAz, 25);
        QCOMPARE(enCok, 174);
    }

    void kredilerYazimi()
    {
        core::Tgizlifrm g;
        g.basla();
        QCOMPARE(g.Timer1->interval(), core::Tgizlifrm::kIlkAralik);
        const QString ilk = core::Tgizlifrm::satirMetni(1, 1);
        for (int i = 0; i < 3; ++i)
            g.tik();
        QCOMPARE(g.etiketMetni(1), ilk.left(3));
        int tik = 3;
        while (g.yaziyor() && tik < 100000) {
            if (g.kita() == 2 && g.satir() == 1)
                QCOMPARE(g.etiketMetni(2), QString()); // a new verse empties the labels
            g.tik();
            ++tik;
            QVERIFY((g.Timer1->interval() >= 25 && g.Timer1->interval() <= 174) || !g.yaziyor());
        }
        QVERIFY(!g.yaziyor());
        int karakter = 0;
        for (int k = 1; k <= 5; ++k)
            for (int l = 1; l <= 10; ++l)
                karakter += int(core::Tgizlifrm::satirMetni(k, l).size());
        QVERIFY(tik <= karakter + 50); // one tick per character, empty lines passed at once
        for (int l = 1; l <= 10; ++l)
            QCOMPARE(g.etiketMetni(l), core::Tgizlifrm::satirMetni(5, l));
        for (int k = 1; k <= 5; ++k)
            for (int l = 1; l <= 10; ++l)
                QVERIFY(!core::Tgizlifrm::satirMetni(k, l).contains(u'@'));
    }

    void kredilerTiklama()
    {
        core::Tgizlifrm g;
        pencere::modaldaYap([](QWidget* w) {
            auto* k = static_cast<core::Tgizlifrm*>(w);
            QTRY_VERIFY(!k->etiketMetni(1).isEmpty());
            QVERIFY(pencere::ekranGoruntusu(*k, "gizlifrm"));
            QTest::mouseClick(k->etiketler[3], Qt::LeftButton);
        });
        int sonuc = 0;
        {
            pencere::Betiksiz gercek;
            sonuc = g.goster();
        }
        QCOMPARE(sonuc, core::kTamam);
    }
};

QTEST_MAIN(TestKilitHakkinda)
#include "test_kilit_hakkinda.moc"

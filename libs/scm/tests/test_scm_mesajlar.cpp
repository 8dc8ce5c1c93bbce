// Message and confirmation boxes: what each shows, the result of every way of closing it
// (scripted and with real keys), the layouts, the self-closing box and the window settings.
#include "scm/dialog_sonuclari.h"
#include "listeonayfrm.h"
#include "mesaj2frm.h"
#include "mesajfrm.h"
#include "mesajlar.h"
#include "onayevethayiriptalfrm.h"
#include "onayfrm.h"
#include "scm_test_yardim.h"
#include "testsupport/modal_focus.h"
#include "sqlhatafrm.h"
#include "scm/velt_scm.h"
#include "scm/velt_scm_secim.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QLineEdit>
#include <QThread>
#include <memory>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

using namespace scm;
using ui::DialogSeam;

namespace {

// Hidden boxes are left out, so one that has closed counts as gone even if its object still
// exists. The pointers are borrowed: the caller must not delete them or keep them while events
// run.
QList<scm::Tmesaj2frm*> acikKendiKapananlar()
{
    QList<scm::Tmesaj2frm*> l;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<scm::Tmesaj2frm*>(w); m && m->isVisible())
            l << m;
    return l;
}

// Calls the confirmation export of the kind ("onay", "onay3", "listeonay") with the message.
int onayCagir(const QString& tur, const char* mesaj)
{
    // Passed by address to the list box, so it has to live until the call returns. Any kind other
    // than "onay" and "onay3" ends up there.
    const QStringList satirlar{QStringLiteral("Fatura 1"), QStringLiteral("Fatura 2")};
    if (tur == QLatin1String("onay"))
        return VELT_SCM_onay(mesaj);
    if (tur == QLatin1String("onay3"))
        return VELT_SCM_onay_evethayiriptal(mesaj);
    return VELT_SCM_listeonay(mesaj, &satirlar);
}

} // namespace

// The tests drive the boxes in two ways. With scmtest::betikli(true), DialogSeam records what
// would be shown and supplies queued answers. With betikli(false), real windows open, and because
// a question blocks its caller until it is closed, the code that presses the key must be set up
// before the call. Layout tests skip both ways: they construct the form, call hazirla and measure
// it.
class TestScmMesajlar : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { scmtest::ayarKlasoru(); }
    // Qt Test runs this after every test function and every data row. The transparency and taskbar
    // settings outlive a single box, so without the reset one test would change the windows of the
    // next.
    void cleanup()
    {
        scmtest::betikli(false);
        VELT_SCM_ayar_transparan(0);
        VELT_SCM_ayar_taskbardagoster(0);
    }

    void mesajKutulariGosterdigi()
    {
        scmtest::betikli(true);
        VELT_SCM_mesaj_tamam("Kayıt tamamlandı");
        VELT_SCM_mesaj_kritikdur("Stok miktarı yetersiz");
        const auto g = DialogSeam::instance().shown();
        // A failed QCOMPARE leaves the function, so the size check also protects the indexing
        // below it.
        QCOMPARE(g.size(), 2);
        QCOMPARE(g[0].kind, QStringLiteral("bilgi"));
        QCOMPARE(g[0].caption, QStringLiteral("VELT"));
        QCOMPARE(g[0].text, QStringLiteral("Kayıt tamamlandı"));
        QCOMPARE(g[1].kind, QStringLiteral("hata"));
        QCOMPARE(g[1].text, QStringLiteral("Stok miktarı yetersiz"));
    }

    void onaySonuclari_data()
    {
        QTest::addColumn<QString>("tur");
        QTest::addColumn<int>("modal");    // queued modal result; 99 = no answer queued
        QTest::addColumn<int>("beklenen");
        // The last column is what the export returns, which differs from the modal result: any way
        // of refusing this box, button or window close, becomes 0.
        QTest::newRow("onay Evet 1") << "onay" << kOnayEvet << 1;
        QTest::newRow("onay Hayir -1") << "onay" << kOnayHayir << 0;
        QTest::newRow("onay kapatma kutusu") << "onay" << kSistemKapat << 0;
        // With nothing queued, the scripted box answers as Enter would: 1 here and -1 for the
        // three-way box.
        QTest::newRow("onay cevapsiz Enter") << "onay" << 99 << 1;
        // The three-way box has its own codes: -1 for yes, 1 for no and 0 for cancel. A 1
        // therefore means yes from "onay" but no from "onay3", and the two cannot be swapped in a
        // caller.
        QTest::newRow("onay3 Evet") << "onay3" << kKabul << -1;
        QTest::newRow("onay3 Hayir") << "onay3" << kRed << 1;
        QTest::newRow("onay3 Iptal") << "onay3" << kOnayIptal << 0;
        // Closing the window counts as cancel in the three-way box, while in the two-button boxes
        // it counts as no.
        QTest::newRow("onay3 kapatma") << "onay3" << kSistemKapat << 0;
        QTest::newRow("onay3 cevapsiz") << "onay3" << 99 << -1;
        QTest::newRow("liste Evet") << "listeonay" << kKabul << 1;
        QTest::newRow("liste Hayir") << "listeonay" << kRed << 0;
        QTest::newRow("liste kapatma") << "listeonay" << kSistemKapat << 0;
    }
    void onaySonuclari()
    {
        QFETCH(QString, tur);
        QFETCH(int, modal);
        QFETCH(int, beklenen);
        scmtest::betikli(true);
        // 99 marks an empty queue and must not be queued itself, or it would be taken as a modal
        // result.
        if (modal != 99)
            DialogSeam::instance().queueResult(modal);
        QCOMPARE(onayCagir(tur, "Kayıt silinsin mi?"), beklenen);
        QCOMPARE(DialogSeam::instance().last().kind, tur);
        QCOMPARE(DialogSeam::instance().last().text, QStringLiteral("Kayıt silinsin mi?"));
    }

    void onayGercekTuslar_data()
    {
        QTest::addColumn<QString>("tur");
        QTest::addColumn<int>("tus");
        QTest::addColumn<int>("beklenen");
        QTest::newRow("onay Enter") << "onay" << int(Qt::Key_Return) << 1;
        QTest::newRow("onay Esc") << "onay" << int(Qt::Key_Escape) << 0;
        QTest::newRow("onay3 Enter") << "onay3" << int(Qt::Key_Return) << -1;
        // Esc is the key for no in the three-way box and gives 1; Backspace is the one that
        // cancels and gives 0.
        QTest::newRow("onay3 Esc") << "onay3" << int(Qt::Key_Escape) << 1;
        QTest::newRow("onay3 Backspace") << "onay3" << int(Qt::Key_Backspace) << 0;
        QTest::newRow("liste Enter") << "listeonay" << int(Qt::Key_Return) << 1;
        QTest::newRow("liste Esc") << "listeonay" << int(Qt::Key_Escape) << 0;
    }
    void onayGercekTuslar()
    {
        QFETCH(QString, tur);
        QFETCH(int, tus);
        QFETCH(int, beklenen);
        scmtest::betikli(false);
        // Must come before onayCagir, which does not return until the box has been answered.
        scmtest::modaldaYap([tus](QDialog* d) {
            // The key goes to the widget that has the focus, as a typed one would, and to the
            // dialog itself when no widget has it.
            QWidget* hedef = d->focusWidget() ? d->focusWidget() : d;
            QTest::keyClick(hedef, Qt::Key(tus));
        });
        QCOMPARE(onayCagir(tur, "Emin misiniz?"), beklenen);
    }

    // A Space typed on as the box pops up (the clerk was writing a note) answers nothing: only
    // Enter and Esc, as the buttons' captions say, and the mouse. The focus sat on "Evet", and
    // a Space confirmed the deletion.
    void onayBoslukCevaplamaz_data()
    {
        QTest::addColumn<QString>("tur");
        // The result expected once Esc closes the box. It differs from the yes code of each kind
        // (1, -1 and 1), so a Space taken as yes would also fail the comparison.
        QTest::addColumn<int>("escIle");
        QTest::newRow("onay") << "onay" << 0;
        QTest::newRow("onay3") << "onay3" << 1;
        QTest::newRow("listeonay") << "listeonay" << 0;
    }
    void onayBoslukCevaplamaz()
    {
        QFETCH(QString, tur);
        QFETCH(int, escIle);
        scmtest::betikli(false);
        bool bosluktanSonraAcik = false;
        // Waits until the box really has the focus, since a key sent earlier would not test where
        // the focus lands. The first function accepts any dialog.
        testsupport::whenModalFocused([](QDialog*) { return true; }, [&](QDialog* d) {
            // Sent to the focused window instead of a chosen widget, so Qt delivers it to
            // whichever control holds the focus.
            QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Space);
            bosluktanSonraAcik = d->isVisible();
            // Esc ends the box so that onayCagir can return. If Space has already closed it, no
            // further key is sent and the flag reports the failure.
            if (d->isVisible())
                QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Escape);
        });
        QCOMPARE(onayCagir(tur, "Evrak iptal edilecek. Onaylıyor musunuz?"), escIle);
        QVERIFY(bosluktanSonraAcik);
    }

    void onayDugmeleri()
    {
        scmtest::betikli(false);
        // In both boxes the yes button is named Kaydet and the no button Kapat, and they are
        // looked up by these names.
        scmtest::modaldaYap([](QDialog* d) { scmtest::bul<QPushButton>(d, "Kapat")->click(); });
        QCOMPARE(VELT_SCM_onay("Silinsin mi?"), 0);
        scmtest::modaldaYap([](QDialog* d) { scmtest::bul<QPushButton>(d, "Kaydet")->click(); });
        QCOMPARE(VELT_SCM_onay("Silinsin mi?"), 1);
        // Closing the three-way window yields 0, cancel, whereas its Esc key yields 1, no.
        scmtest::modaldaYap([](QDialog* d) { d->close(); });
        QCOMPARE(VELT_SCM_onay_evethayiriptal("Kaydedilsin mi?"), 0);
    }

    void mesajKutusuEscIleKapanmaz()
    {
        scmtest::betikli(false);
        bool escSonrasiAcik = false;
        // Esc and a window close are both tried before the state is read, so the box must survive
        // the two of them. Enter then ends it; without that key the message call would never
        // return. The check itself waits until after the call because a failing QVERIFY would only
        // leave the lambda.
        scmtest::modaldaYap([&](QDialog* d) {
            QTest::keyClick(d, Qt::Key_Escape);
            d->close();
            escSonrasiAcik = d->isVisible();
            QTest::keyClick(d, Qt::Key_Return);
        });
        VELT_SCM_mesaj_kritikdur("Hata oluştu");
        QVERIFY(escSonrasiAcik);
    }

    void mesajKutusuYerlesimi()
    {
        Tmesajfrm f;
        f.hazirla(QStringLiteral("Kayıt bulunamadı"), true);
        // The label's width depends on the font of the machine, so the other positions are worked
        // out from it and not written as fixed numbers.
        const int lw = f.Label1->width();
        QCOMPARE(f.width(), lw + 120);
        QCOMPARE(f.Label1->x(), 75);
        // The button is centred as if 128 wide and moved 2 to the left. A label of 180 gives a box
        // of 300 and a button at (300 - 128) / 2 - 2 = 84.
        QCOMPARE(f.Kaydet->x(), (f.width() - 128) / 2 - 2);
        QCOMPARE(f.Kaydet->text(), QStringLiteral("Tamam (ENTER)"));
        QCOMPARE(f.windowTitle(), QStringLiteral("VELT"));
        // The flag passed as true selects the error picture, Image1, over Image2. The box is never
        // shown here, so isVisible() would be false for both; isHidden() tells which one was
        // switched off.
        QVERIFY(!f.Image1->isHidden());
        QVERIFY(f.Image2->isHidden());
        Tmesajfrm bos;
        bos.hazirla(QString(), false);
        // An empty message leaves a label of width 0, so only the fixed 120 remains.
        QCOMPARE(bos.width(), 120);
        QVERIFY(bos.Image1->isHidden());
        QCOMPARE(f.height(), bos.height()); // one line keeps the box's own height
    }

    // Every line of a message of several lines stays above the separator and the button, and
    // the button inside the box.
    void cokSatirliMesajKutusu()
    {
        Tmesajfrm f;
        f.hazirla(QStringLiteral("VeriTabanı Oluşturuldu.\n\nKullanıcı: firma2027\nParola: gizli\n\n"
                                 "Bu kullanıcı ve parola firma kartına kaydedildi."),
                  false);
        // The message takes six lines, counting the two blank ones, so the label has to be at
        // least six font heights tall.
        QVERIFY(f.Label1->height() >= 6 * f.Label1->fontMetrics().height());
        QVERIFY(f.Label1->geometry().bottom() < f.Panel3->y());
        QVERIFY(f.Panel3->y() < f.Kaydet->y());
        QVERIFY(f.Kaydet->geometry().bottom() < f.height());
    }

    // A message too long for one line on the screen (a database's error text, a card's long
    // note) and one of several lines: every box stays on the screen and shows every word of it
    // above its separator and buttons.
    void uzunMesajEkrandaKalir_data()
    {
        QTest::addColumn<QString>("kutu");
        QTest::addColumn<QString>("mesaj");
        // Built from many short words, so it is far wider than a screen on one line but can still
        // be wrapped at its spaces.
        QString uzun = QStringLiteral("Kayıt yazılamadı:");
        for (int i = 1; i <= 30; ++i)
            uzun += QStringLiteral(" İşlem%1 şöyle güçlük çıkardı;").arg(i);
        const QString satirli = QStringLiteral("Cari Kart Satış Evrakları için Kısıtlı\nÖdeme gecikmesi\nŞube onayı bekleniyor\nİlgili: Muhasebe Müdürlüğü");
        // Two messages for each of four boxes make eight rows.
        for (const char* k : {"mesaj", "onay", "onay3", "mesaj2"}) {
            QTest::addRow("%s, long line", k) << k << uzun;
            QTest::addRow("%s, four lines", k) << k << satirli;
        }
    }
    void uzunMesajEkrandaKalir()
    {
        QFETCH(QString, kutu);
        QFETCH(QString, mesaj);
        std::unique_ptr<QWidget> pencere;
        QLabel* etiket = nullptr;
        // Stays empty for the self-closing box, which leaves the loop at the end with nothing to
        // check.
        QList<QWidget*> altta;  // what must lie below the message
        if (kutu == QLatin1String("mesaj")) {
            auto* f = new Tmesajfrm;
            f->hazirla(mesaj, true);
            etiket = f->Label1;
            altta = {f->Panel3, f->Kaydet};
            pencere.reset(f);
        } else if (kutu == QLatin1String("mesaj2")) {
            auto* f = new Tmesaj2frm;
            f->hazirla(mesaj, 5, false);
            // Stops the countdown so that the box cannot close while it is being measured.
            f->Timer1->stop();
            etiket = f->Label1;
            pencere.reset(f);
        } else {
            // Both branches give a Tonayfrm pointer, as the three-way form derives from it. The
            // cast below finds out which form was made and calls hazirla on that class.
            auto* f = kutu == QLatin1String("onay") ? new Tonayfrm : new Tonayevethayiriptalfrm;
            if (auto* f3 = qobject_cast<Tonayevethayiriptalfrm*>(f))
                f3->hazirla(mesaj);
            else
                f->hazirla(mesaj);
            etiket = f->Label1;
            altta = {f->Panel3, f->Kaydet, f->Kapat};
            pencere.reset(f);
        }
        const QRect ekran = QGuiApplication::primaryScreen()->geometry();
        QVERIFY2(pencere->x() >= 0 && pencere->x() + pencere->width() <= ekran.width(),
                 qPrintable(QStringLiteral("x %1 width %2 screen %3").arg(pencere->x()).arg(pencere->width()).arg(ekran.width())));
        // The label may sit inside another widget, so its corner is converted to the window's
        // coordinates before anything is compared.
        const QRect yer(etiket->mapTo(pencere.get(), QPoint(0, 0)), etiket->size());
        // QRect counts its last pixel as inside: a label at 0 with height 20 has bottom 19. Strict
        // comparison with the window's size is therefore the exact limit.
        QVERIFY(yer.right() < pencere->width() && yer.bottom() < pencere->height());
        // Asks the font how much room the wrapped text needs at the label's width; the height of
        // 100000 is just a bound that no message reaches. A single word wider than the label shows
        // up in the resulting width.
        const QRect gereken = etiket->fontMetrics().boundingRect(QRect(0, 0, etiket->width(), 100000),
                                                                  Qt::TextWordWrap, mesaj);
        QVERIFY2(gereken.width() <= etiket->width() && gereken.height() <= etiket->height(),
                 qPrintable(QStringLiteral("needs %1x%2, has %3x%4").arg(gereken.width()).arg(gereken.height())
                                .arg(etiket->width()).arg(etiket->height())));
        for (QWidget* w : altta) {
            const QRect a(w->mapTo(pencere.get(), QPoint(0, 0)), w->size());
            QVERIFY2(yer.bottom() < a.top(), qPrintable(w->objectName()));
            QVERIFY2(a.bottom() < pencere->height() && a.right() < pencere->width(), qPrintable(w->objectName()));
        }
    }

    void onayYerlesimi()
    {
        Tonayfrm kisa;
        kisa.hazirla(QStringLiteral("Sil?"));
        // A short question gets wider margins so that both buttons fit: 320 is added to the label
        // and it starts at 175, against 120 and 75 for the long question below.
        QVERIFY(kisa.Label1->width() <= 80);
        QCOMPARE(kisa.width(), kisa.Label1->width() + 320);
        QCOMPARE(kisa.Label1->x(), 175);
        // The pair is placed around the middle of the box. With a width of 400, Kaydet stands at
        // (400 - 116) / 2 - 65 = 77 and Kapat at 77 + 124 = 201.
        QCOMPARE(kisa.Kaydet->x(), (kisa.width() - 116) / 2 - 65);
        QCOMPARE(kisa.Kapat->x(), kisa.Kaydet->x() + 124);
        Tonayfrm uzun;
        uzun.hazirla(QStringLiteral("Seçilen cari kartın bütün hareketleri silinecek, emin misiniz?"));
        QCOMPARE(uzun.width(), uzun.Label1->width() + 120);
        QCOMPARE(uzun.Label1->x(), 75);
        QCOMPARE(uzun.Kaydet->text(), QStringLiteral("Evet [ENTER]"));
        QCOMPARE(uzun.Kapat->text(), QStringLiteral("Hayır [ESC]"));
    }

    void listeOnaySatirlari()
    {
        QStringList satirlar;
        for (int i = 1; i <= 36; ++i)
            satirlar << QStringLiteral("Satır %1").arg(i);
        // Replaces the last row with 300 characters to reach the limit of 255 checked below.
        satirlar[35] = QString(300, QLatin1Char('x'));
        Tlisteonayfrm f;
        f.hazirla(QStringLiteral("Silinsin mi?"), satirlar);
        QCOMPARE(f.Label2->text(), QStringLiteral("(36 Seçim)"));
        QCOMPARE(f.RxDBGrid1->rowCount(), 36);
        // Column 0 holds the row number counted from 1 and column 1 the text, so row index 35
        // shows 36.
        QCOMPARE(f.RxDBGrid1->item(0, 0)->text(), QStringLiteral("1"));
        QCOMPARE(f.RxDBGrid1->item(35, 0)->text(), QStringLiteral("36"));
        QCOMPARE(f.RxDBGrid1->item(35, 1)->text().size(), 255);
        QCOMPARE(f.windowTitle(), QStringLiteral("Liste Onay"));
        QVERIFY(f.windowFlags() & Qt::WindowStaysOnTopHint);
    }

    void kendiKapananKutu()
    {
        scmtest::betikli(false);
        QWidget arayan;
        arayan.setObjectName(QStringLiteral("arayan"));
        auto* alan = new QLineEdit(&arayan);
        arayan.show();
        // The caller's window has to be on the screen before its field can take the keyboard focus
        // that is checked later.
        QVERIFY(QTest::qWaitForWindowExposed(&arayan));
        alan->setFocus();
        QElapsedTimer sure;
        sure.start();
        VELT_SCM_mesaj2_tamam("Kayıt gönderildi", 1, &arayan);
        // Unlike the confirmations, this box does not block: the call returns while the box is
        // still open and its countdown runs in the event loop.
        QVERIFY(sure.elapsed() < 500);  // returned at once
        auto acik = acikKendiKapananlar();
        QCOMPARE(acik.size(), 1);
        QCOMPARE(acik.first()->Label1->text(), QStringLiteral("Kayıt gönderildi"));
        QVERIFY(acik.first()->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(acik.first()->Image1->isHidden());
        // The box must not take the keyboard from the window that called it, so typing goes on in
        // the same field.
        QCOMPARE(QApplication::focusWidget(), alan);
        // Keeps processing events while it waits, which the countdown needs, and allows 3 seconds
        // for a count of 1.
        QTRY_VERIFY_WITH_TIMEOUT(acikKendiKapananlar().isEmpty(), 3000);

        // A count of 0 never reaches its closing tick.
        VELT_SCM_mesaj2_kritikdur("Bağlantı koptu", 0, nullptr);
        QTest::qWait(1300);
        acik = acikKendiKapananlar();
        QCOMPARE(acik.size(), 1);
        QVERIFY(!acik.first()->Image1->isHidden());
        // Nothing else would close this box, and left open it would be counted by later tests.
        acik.first()->close();
        QTRY_VERIFY(acikKendiKapananlar().isEmpty());
    }

    void kendiKapananKutuSeamde()
    {
        scmtest::betikli(true);
        VELT_SCM_mesaj2_kritikdur("Yazıcı hazır değil", 2, nullptr);
        QCOMPARE(DialogSeam::instance().last().kind, QStringLiteral("hata2"));
        QCOMPARE(DialogSeam::instance().last().text, QStringLiteral("Yazıcı hazır değil"));
        QVERIFY(acikKendiKapananlar().isEmpty());

        // It asks nothing, so the answer queued for the next question is still there for it.
        DialogSeam::instance().queueResult(kRed);
        VELT_SCM_mesaj2_tamam("Kaydedildi", 1, nullptr);
        QStringList satirlar{QStringLiteral("Fatura 12"), QStringLiteral("Fatura 13")};
        // The 0 shows that the queued kRed reached this question and was not used up by the
        // message before it.
        QCOMPARE(VELT_SCM_listeonay("Silinsin mi?", &satirlar), 0);
        QCOMPARE(DialogSeam::instance().last().details, satirlar);
    }

    void sqlHataRaporu()
    {
        scmtest::betikli(true);
        // The reason for the failure, not the SQL lines, becomes the recorded text, with "HATA:"
        // in front.
        sqlhata_goster({QStringLiteral("SELECT *"), QStringLiteral("FROM yok")}, QStringLiteral("no such table: yok"));
        QCOMPARE(DialogSeam::instance().last().kind, QStringLiteral("sqlhata"));
        QCOMPARE(DialogSeam::instance().last().caption, QStringLiteral("VELT-SQL Hata Raporu"));
        QCOMPARE(DialogSeam::instance().last().text, QStringLiteral("HATA:no such table: yok"));
    }

    void pencereAyarlari_data()
    {
        QTest::addColumn<int>("seviye");
        QTest::addColumn<double>("opaklik");
        // Level 0 means the effect is off, not an invisible window, so it gives full opacity just
        // as 255 does. Levels between them are divided by 255: level 1 gives about 0.004.
        QTest::newRow("0 opak") << 0 << 1.0;
        QTest::newRow("255 opak") << 255 << 1.0;
        QTest::newRow("254") << 254 << 254 / 255.0;
        QTest::newRow("1") << 1 << 1 / 255.0;
    }
    void pencereAyarlari()
    {
        QFETCH(int, seviye);
        QFETCH(double, opaklik);
        // Has to be set before the form is constructed, since the test expects a new box to carry
        // the setting from the start.
        VELT_SCM_ayar_transparan(static_cast<unsigned char>(seviye));
        Tmesajfrm f;
        // Compared with a tolerance, because the window may not give back exactly the fraction it
        // was set to.
        QVERIFY(qAbs(f.windowOpacity() - opaklik) < 0.01);
        QVERIFY(f.windowFlags() & Qt::WindowStaysOnTopHint);
        VELT_SCM_ayar_taskbardagoster(7);  // any non-zero byte
        Tonayfrm g;
        // With the taskbar setting on, a new box no longer stays above the other windows.
        QVERIFY(!(g.windowFlags() & Qt::WindowStaysOnTopHint));
    }

    void baskaIsParcacigindanPencereYok()
    {
        // A call from a thread other than the GUI thread gets the refusal values, no window.
        scmtest::betikli(false);
        // The starting values differ from the refusal values 0, -1 and 0, so a call that never ran
        // cannot pass for a refused one.
        int onaySonucu = -5;
        double sayiSonucu = 0;
        int secimSonucu = -5;
        // The lambda writes to this function's locals by reference, so they may be read only after
        // wait() has confirmed that the thread is finished.
        std::unique_ptr<QThread> is(QThread::create([&] {
            onaySonucu = VELT_SCM_onay("Sunucu iş parçacığından soru");
            sayiSonucu = VELT_SCM_sayisecim("Değer", 2, 5);
            VELT_SCM_mesaj_kritikdur("Hata");
            VELT_SCM_bekleme_goster();
            VELT_SCM_bekleme_kapat();
            const QStringList tanim{QStringLiteral("@SELECT 1 AS A")};
            VELT_SCM_sec(&tanim);
            secimSonucu = VELT_SCM_parametre2_sec();
        }));
        is->start();
        // The limit turns a call that hangs, for example on a box waiting for an answer, into a
        // failure instead of a stalled test run.
        QVERIFY(is->wait(5000));
        QCOMPARE(onaySonucu, 0);
        QCOMPARE(sayiSonucu, -1.0);
        QCOMPARE(secimSonucu, 0);
        QVERIFY(DialogSeam::instance().shown().isEmpty());
    }

    void onayBasliklari()
    {
        scmtest::betikli(true);
        VELT_SCM_onay("Soru");
        // The two-button question is recorded without a caption, while the other two have fixed
        // ones.
        QCOMPARE(DialogSeam::instance().last().caption, QString());
        VELT_SCM_onay_evethayiriptal("Soru");
        QCOMPARE(DialogSeam::instance().last().caption, QStringLiteral("VELT_SCM"));
        const QStringList satirlar;
        VELT_SCM_listeonay("Soru", &satirlar);
        QCOMPARE(DialogSeam::instance().last().caption, QStringLiteral("Liste Onay"));
    }

    void sahipPencere()
    {
        // Declared before the box so that it outlives it. A Qt parent deletes its children, and a
        // box living on the stack must be gone before its parent is.
        QWidget ana;
        VELT_SCM_handle(&ana);
        {
            Tmesajfrm f;
            QCOMPARE(f.parentWidget(), &ana);
            // Having a parent makes an ordinary widget part of that parent's surface; the box must
            // still be a window of its own.
            QVERIFY(f.isWindow());
        }
        // Clears the owner while ana still exists, so that boxes made from here on get no parent.
        VELT_SCM_handle(nullptr);
        Tmesajfrm g;
        QCOMPARE(g.parentWidget(), nullptr);
        // The overlay exports accept the call and do nothing.
        VELT_SCM_ayar_transparanformgoster(false);
        VELT_SCM_transparangoster();
        VELT_SCM_transparankapat();
    }
};

// Supplies main() for this test program; the moc output follows because the class is declared in
// this .cpp.
QTEST_MAIN(TestScmMesajlar)
#include "test_scm_mesajlar.moc"

// The integration-code and order dialogs offscreen with real keys: the Enter and Esc tables, the
// Turkish capitals, the 1899 date opening on today, the close box, and a screenshot of each.
#include "invoices/fatura_yan_bilgileri.h"

#include "pencere_testi.h"

#include "ui/dialog_seam.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace invoices;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

} // namespace

class TestFaturaYanBilgileri : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QApplication::setFont(QFont(QStringLiteral("Arial"), 8));
        ui::DialogSeam::instance().setScripted(true);
    }

    // Enter three times saves what the edits hold, typed text in capitals; Esc in the second
    // edit goes back to the first, Esc there cancels; emptied codes save as empty texts.
    void integrationCodeKeys()
    {
        pencere::Betiksiz betiksiz;
        pencere::modaldaYap([](QWidget*) {
            pencere::tus(Qt::Key_End);
            pencere::harfleriYaz(s(" abc ışık"));
            pencere::tus(Qt::Key_Return);
            pencere::tus(Qt::Key_Return);
            pencere::tus(Qt::Key_Return);
        });
        EntegrasyonKodlari r = faturaentegrasyonkod_ac(s("K1"), s("K2"), s("K'3"));
        QVERIFY(r.kabul);
        QCOMPARE(r.kodlar, (QStringList{s("K1 ABC IŞIK"), s("K2"), s("K'3")}));

        pencere::modaldaYap([](QWidget*) {
            pencere::tus(Qt::Key_Return);
            pencere::tus(Qt::Key_Escape); // back to the first edit
            pencere::tus(Qt::Key_Escape); // "Kapat"
        });
        QVERIFY(!faturaentegrasyonkod_ac(s("K1"), {}, {}).kabul);

        pencere::modaldaYap([](QWidget* w) {
            for (QLineEdit* e : w->findChildren<QLineEdit*>())
                e->clear();
            static_cast<Tfrm_faturaentegrasyonkod*>(w)->SpeedButton1->click();
        });
        r = faturaentegrasyonkod_ac(s("A"), s("B"), s("C"));
        QVERIFY(r.kabul);
        QCOMPARE(r.kodlar, (QStringList{QString(), QString(), QString()}));

        pencere::modaldaYap([](QWidget* w) { w->close(); });
        QVERIFY(!faturaentegrasyonkod_ac(s("A"), {}, {}).kabul);

        // A stored code longer than the edit's 50 (its column keeps 100) comes back whole.
        const QString uzun = s("ŞUBE-İZMİR-").repeated(7);
        pencere::modaldaYap([](QWidget* w) { static_cast<Tfrm_faturaentegrasyonkod*>(w)->SpeedButton1->click(); });
        r = faturaentegrasyonkod_ac(uzun, s("B"), s("C"));
        QVERIFY(r.kabul);
        QCOMPARE(r.kodlar, (QStringList{uzun, s("B"), s("C")}));
    }

    // A never-set order date opens on today and saves as today; Enter twice saves; the close
    // box cancels; at most 30 characters, the number's column, go into the number.
    void orderData()
    {
        pencere::Betiksiz betiksiz;
        QDate gorulen;
        pencere::modaldaYap([&](QWidget* w) {
            gorulen = static_cast<Tfrm_faturasiparisbilgi*>(w)->siparistarih->date();
            pencere::harfleriYaz(s("sip-ı") + QString(60, u'x'));
            pencere::tus(Qt::Key_Return);
            pencere::tus(Qt::Key_Return);
        });
        SiparisBilgisi r = faturasiparisbilgi_ac({}, QDate(1899, 12, 30));
        QCOMPARE(gorulen, QDate::currentDate());
        QVERIFY(r.kabul);
        QCOMPARE(r.tarih, QDate::currentDate());
        QCOMPARE(r.no, (s("SİP-I") + QString(60, u'X')).left(30));

        pencere::modaldaYap([&](QWidget* w) {
            gorulen = static_cast<Tfrm_faturasiparisbilgi*>(w)->siparistarih->date();
            w->close();
        });
        QVERIFY(!faturasiparisbilgi_ac(s("S1"), QDate(2026, 2, 3)).kabul);
        QCOMPARE(gorulen, QDate(2026, 2, 3));
    }

    // A stored text longer than its column (another program's) is shown whole, and "Kaydet"
    // refuses it with the field's label and limit: the dialog hands nothing back to be saved.
    void longStoredTextRefused_data()
    {
        QTest::addColumn<bool>("siparis");
        QTest::addColumn<int>("uzunluk");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("integration code past its 100 handed back")
            << false << 120 << s("Entegrasyon Kodu 1 en fazla 100 karakter olabilir; girilen metin 120 karakter. Lütfen kısaltın.");
        QTest::newRow("order number past its 30 handed back")
            << true << 42 << s("Sipariş No en fazla 30 karakter olabilir; girilen metin 42 karakter. Lütfen kısaltın.");
    }
    void longStoredTextRefused()
    {
        QFETCH(bool, siparis);
        QFETCH(int, uzunluk);
        QFETCH(QString, mesaj);
        const QString uzun = s("ŞUBE-İZMİR-").repeated(11).left(uzunluk);
        ui::DialogSeam::instance().clear();
        ui::DialogSeam::instance().queueResult(-1, {}, {}, QLatin1String(siparis ? "siparisbilgi" : "entegrasyonkod"));
        const bool kabul = siparis ? faturasiparisbilgi_ac(uzun, QDate(2026, 2, 3)).kabul
                                   : faturaentegrasyonkod_ac(uzun, s("B"), s("C")).kabul;
        QVERIFY(!kabul);
        QCOMPARE(pencere::metinler(s("hata")), QStringList{mesaj});
    }

    void screenshots()
    {
        Tfrm_faturaentegrasyonkod e;
        e.entegrasyonkod1->setText(s("ENT-0042"));
        QVERIFY(pencere::ekranGoruntusu(e, "frm_faturaentegrasyonkod"));
        Tfrm_faturasiparisbilgi o;
        o.siparisno->setText(s("SİPARİŞ 7"));
        o.siparistarih->setDate(QDate(2026, 3, 1));
        QVERIFY(pencere::ekranGoruntusu(o, "frm_faturasiparisbilgi"));
    }
};

QTEST_MAIN(TestFaturaYanBilgileri)
#include "test_fatura_yan_bilgileri.moc"

// Pictures of representative dialogs (message boxes of one and of several lines, a confirmation
// too long for one line on the screen, multiple choice, calculator), written as PNG files into the build folder so a person can look at them.
#include "coklusecimfrm.h"
#include "hesapmakinesifrm.h"
#include "mesajfrm.h"
#include "onayfrm.h"
#include "scm_test_yardim.h"

#include <QDir>
#include <QPushButton>
#include <QtTest>

using namespace scm;

// Builds five dialogs as locals, fills four through hazirla and the calculator through button
// clicks, then shows, grabs and saves them in one loop. The pictures are not compared with a
// reference: the checks only prove that each file was written and is not empty.
class TestScmEkranGoruntusu : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { scmtest::ayarKlasoru(); }

    void resimler()
    {
        const QString klasor = QCoreApplication::applicationDirPath() + QStringLiteral("/scm_ekran_goruntuleri");
        // mkpath also succeeds when the folder already exists, so a repeated run overwrites the
        // earlier pictures.
        QVERIFY(QDir().mkpath(klasor));

        Tmesajfrm mesaj;
        mesaj.hazirla(QStringLiteral("Seçilen cari kartın bakiyesi sıfır değil"), true);
        Tmesajfrm satirlar;
        satirlar.hazirla(QStringLiteral("VeriTabanı Oluşturuldu.\n\nKullanıcı: cicek2027\nParola: gizli\n\n"
                                        "Bu kullanıcı ve parola firma kartına kaydedildi."),
                         false);
        Tonayfrm uzunOnay;
        QString uzun = QStringLiteral("Dikkat: Bu evrak bazı ödeme/tahsilat hareketleri içeriyor.");
        // arg(i) fills only the newly added sentence; the numbers 1 to 12 let a viewer spot text
        // that was cut off.
        for (int i = 1; i <= 12; ++i)
            uzun += QStringLiteral(" Şube %1 müdürünün ıslak imzalı güncel onayı gerekiyor (çığ, ğ, ı, ş, ö, ü).").arg(i);
        uzunOnay.hazirla(uzun + QStringLiteral(" Evrak silinsin mi?"));
        Tcoklusecimfrm coklu;
        coklu.hazirla({QStringLiteral("Merkez Depo"), QStringLiteral("Şube Depo"), QStringLiteral("Sevkiyat Deposu"),
                       QStringLiteral("İade Deposu")},
                      QStringLiteral("1010"));
        Thesapmakinesifrm hesap(true, 0);
        // Clicking works before the window is shown; the keys enter 12 + 3 =, so the picture holds
        // a finished calculation.
        for (const char* t : {"1", "2", "+", "3", "="})
            hesap.dugme(QLatin1String(t))->click();

        // The list holds plain pointers to the locals above and owns none of them.
        const QList<QPair<QWidget*, QString>> pencereler{
            {&mesaj, QStringLiteral("mesaj_kritikdur.png")},
            {&satirlar, QStringLiteral("mesaj_cok_satir.png")},
            {&uzunOnay, QStringLiteral("onay_uzun.png")},
            {&coklu, QStringLiteral("coklusecim.png")},
            {&hesap, QStringLiteral("hesapmakinesi.png")}};
        for (const auto& [w, ad] : pencereler) {
            w->show();
            // A failed check leaves the whole slot, so the remaining dialogs get no picture.
            QVERIFY(QTest::qWaitForWindowExposed(w));
            const QImage resim = w->grab().toImage();
            QVERIFY(!resim.isNull());
            QVERIFY(resim.save(klasor + QLatin1Char('/') + ad));
            QVERIFY(QFileInfo(klasor + QLatin1Char('/') + ad).size() > 0);
            w->hide();
        }
    }
};

QTEST_MAIN(TestScmEkranGoruntusu)
#include "test_scm_ekran_goruntusu.moc"

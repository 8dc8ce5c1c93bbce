// The site's invoice-output library on the dialog entry, over stand-in libraries copied into
// the program folder of the test's print forms: absent, offering the standard print or not,
// with an empty description, without one export each, with a throwing print, and a library
// in the current folder only.
#include "yazdirma_ornekleri.h"

#include "pencere_testi.h"

#include "dbupdate/firm_test_database.h"
#include "scm/dialog_sonuclari.h"
#include "ui/dialog_seam.h"

#include <QFile>
#include <QMainWindow>

using baski::Baski;
using baski::s;
using ui::DialogSeam;

namespace {

// The stand-in variant `ad` as the program folder's library.
bool kutuphaneKoy(const QString& klasor, const char* ad)
{
    const QString kaynak = QStringLiteral(VELT_D1_YERINE_DIR "/") + QLatin1String(ad) + QStringLiteral(".so");
    return QFile::copy(kaynak, QDir(klasor).filePath(printing::DisFaturaCiktisi::dosyaAdi()));
}

// An environment value for the stand-in library while the test runs; null unsets it.
struct Ortam {
    const char* ad;
    Ortam(const char* a, const char* d) : ad(a)
    {
        if (d)
            qputenv(a, d);
        else
            qunsetenv(a);
    }
    ~Ortam() { qunsetenv(ad); }
};

QStringList kayit(const QString& dosya)
{
    QFile f(dosya);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList satirlar = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    f.close();
    f.remove();
    return satirlar;
}

} // namespace

class TestDisFaturaCiktisi : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { DialogSeam::instance().setScripted(true); }
    void init() { DialogSeam::instance().clear(); }

    void library_data()
    {
        QTest::addColumn<QString>("kutuphane");   // stand-in variant, empty for none
        QTest::addColumn<QString>("standart");    // VELT_TEST_D1_STANDART
        QTest::addColumn<QString>("aciklama");
        QTest::addColumn<QString>("hata");        // the export that throws
        QTest::addColumn<int>("secim");           // the choice dialog's answer: -2 none shown, -1 cancel
        QTest::addColumn<QStringList>("diyaloglar"); // "kind:text" the seam saw
        QTest::addColumn<QStringList>("cagrilar");   // the library's calls after its probe
        QTest::addColumn<bool>("duzenDialogu");

        const QString choice = QStringLiteral("teklisecim:") + s("VELT Fatura/İrsaliye Çıktısı\n");
        const QStringList yazdirdi{"Handle 1", "Conn 1", "Yazdir %1"};
        QTest::newRow("absent") << "" << "" << "" << "" << -2 << QStringList{} << QStringList{} << true;
        QTest::newRow("choice: library") << "d1_tam" << "1" << "Kendi" << "" << 1
                                         << QStringList{choice + s("Kendi Özel Evrak Çıktısı")} << yazdirdi << false;
        QTest::newRow("choice: preselected") << "d1_tam" << "1" << "Kendi" << "" << -3
                                             << QStringList{choice + s("Kendi Özel Evrak Çıktısı")} << yazdirdi << false;
        QTest::newRow("choice: layouts") << "d1_tam" << "1" << "" << "" << 0
                                         << QStringList{choice + s(" Özel Evrak Çıktısı")} << QStringList{} << true;
        QTest::newRow("choice: cancel") << "d1_tam" << "1" << "Kendi" << "" << -1
                                        << QStringList{choice + s("Kendi Özel Evrak Çıktısı")} << QStringList{} << false;
        QTest::newRow("library only") << "d1_tam" << "0" << "Kendi" << "" << -2 << QStringList{} << yazdirdi << false;
        QTest::newRow("no connection export") << "d1_conn_yok" << "0" << "" << "" << -2
                                              << QStringList{s("mesaj:HATA:DB Bağlantısı Gönderilemedi")} << QStringList{} << false;
        QTest::newRow("no window export") << "d1_handle_yok" << "0" << "" << "" << -2
                                          << QStringList{s("mesaj:HATA:FormHandle Bağlanamadı")} << QStringList{} << false;
        QTest::newRow("no print export") << "d1_yazdirma_yok" << "0" << "" << "" << -2
                                         << QStringList{s("mesaj:HATA:Yazdırma Başlatılamadı (kütüphanede D1_Ac_Yazdirma yok), "
                                                          "evrak yazdırılmadı")}
                                         << QStringList{} << false;
        QTest::newRow("print throws") << "d1_tam" << "0" << "" << "Yazdir" << -2 << QStringList{s("mesaj:Başlatma Hatası")}
                                      << yazdirdi << false;
        QTest::newRow("window call throws") << "d1_tam" << "0" << "" << "Handle" << -2
                                            << QStringList{s("mesaj:Handle Bağlama Hatası")} << yazdirdi << false;
        QTest::newRow("probe throws") << "d1_tam" << "0" << "" << "Standart" << -2 << QStringList{} << QStringList{} << true;
        QTest::newRow("probe export missing") << "d1_aciklama_yok" << "0" << "" << "" << -2 << QStringList{}
                                              << QStringList{} << true;
    }

    // What the dialog entry does with each library; the library never marks the document, and
    // a bulk print uses the layouts whatever the library offers.
    void library()
    {
        QFETCH(QString, kutuphane);
        QFETCH(QString, standart);
        QFETCH(QString, aciklama);
        QFETCH(QString, hata);
        QFETCH(int, secim);
        QFETCH(QStringList, diyaloglar);
        QFETCH(QStringList, cagrilar);
        QFETCH(bool, duzenDialogu);
        VELT_OPEN_FIRM_DATABASE(tdb);
        QTemporaryDir klasor;
        if (!kutuphane.isEmpty())
            QVERIFY(kutuphaneKoy(klasor.path(), qPrintable(kutuphane)));
        const QString kayitDosyasi = klasor.filePath(QStringLiteral("kayit.txt"));
        Ortam o1("VELT_TEST_D1_KAYIT", qPrintable(kayitDosyasi)), o2("VELT_TEST_D1_STANDART", qPrintable(standart)),
            o3("VELT_TEST_D1_ACIKLAMA", qPrintable(aciklama)), o4("VELT_TEST_D1_HATA", hata.isEmpty() ? nullptr : qPrintable(hata));
        QMainWindow anaPencere; // the application window the library is given
        Baski b(tdb->connectionText(), 5, klasor.path());
        const qint64 id = b.fatura(2);

        if (secim >= 0)
            DialogSeam::instance().queueResult(scm::kKabul, {}, {secim}, QLatin1String(scm::tur::teklisecim));
        else if (secim == -1)
            DialogSeam::instance().queueResult(scm::kRed, {}, {}, QLatin1String(scm::tur::teklisecim));
        else if (secim == -3)
            DialogSeam::instance().queueResult(scm::kKabul, {}, {}, QLatin1String(scm::tur::teklisecim));
        if (duzenDialogu)
            DialogSeam::instance().queueResult(printing::kYazdir);
        b.t().faturayazdirdos.evrakYazdirSecimli(id);

        QStringList gorulen;
        for (const ui::ShownDialog& d : DialogSeam::instance().shown())
            if (d.kind != QLatin1String("faturayazdirdos"))
                gorulen << d.kind + u':' + d.text;
        QCOMPARE(gorulen, diyaloglar);
        QCOMPARE(!pencere::gorulen(QStringLiteral("faturayazdirdos")).isEmpty(), duzenDialogu);
        QStringList beklenen;
        for (const QString& c : cagrilar)
            beklenen << (c.contains(QLatin1String("%1")) ? c.arg(id) : c);
        QStringList yapilan = kayit(kayitDosyasi);
        yapilan.removeAll(QStringLiteral("Standart 0"));
        yapilan.removeAll(QStringLiteral("Aciklama 0"));
        QCOMPARE(yapilan, beklenen);
        QCOMPARE(b.sayfalar().size(), duzenDialogu ? 1 : 0);
        QCOMPARE(b.yazdirildi(id), duzenDialogu ? 1 : 0);

        b.t().faturayazdirdos.evrakYazdirDogrudan(id);
        QCOMPARE(b.sayfalar().size(), 1);
        QVERIFY(kayit(kayitDosyasi).isEmpty()); // the direct print never asks the library
    }

    // A library beside the current folder, not in the program's, is not loaded.
    void currentFolderOnly()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        QTemporaryDir klasor;
        QVERIFY(kutuphaneKoy(klasor.path(), "d1_tam"));
        const QString once = QDir::currentPath();
        QVERIFY(QDir::setCurrent(klasor.path()));
        Ortam o("VELT_TEST_D1_STANDART", "0");
        printing::DisFaturaCiktisi programKlasoru; // the test program's folder
        const bool var = programKlasoru.disKutuphaneYokla();
        QDir::setCurrent(once);
        QVERIFY(!var);
        QVERIFY(!programKlasoru.kutuphaneVar);
        QVERIFY(!programKlasoru.disKutuphaneIleYazdir(1, nullptr, nullptr));
    }
};

QTEST_MAIN(TestDisFaturaCiktisi)
#include "test_dis_fatura_ciktisi.moc"

// The fixed list page: column titles on every page, the summary band after the last row (moved
// to a new page when it no longer fits), columns shrunk to the page, numbered footers, and the
// preview told to the dialog seam.
#include "sayfa_baskisi.h"

#include "client_context.h"

#include "testsupport/ipp_queue.h"
#include "testsupport/print_server.h"
#include "testsupport/screenshot_dir.h"
#include "testsupport/text_recorder.h"
#include "ui/dialog_seam.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <optional>

namespace {

core::ListeBaskisi liste(int satir, int ozet = 1)
{
    core::ListeBaskisi b;
    b.baslik = QStringLiteral("Liste");
    b.firma = QStringLiteral("FİRMA");
    b.bilgiSatirlari = {QStringLiteral("Sıralama")};
    b.sutunlar = {{QStringLiteral("Kod"), 100}, {QStringLiteral("Tutar"), 100, true}};
    for (int i = 0; i < satir; ++i)
        b.satirlar << QStringList{QStringLiteral("K%1").arg(i + 1), QString::number(i)};
    for (int i = 0; i < ozet; ++i)
        b.ozetSatirlari << QStringList{QStringLiteral("Yekün"), QStringLiteral("T%1").arg(i)};
    return b;
}

int say(const core::Sayfa& s, const QString& metin)
{
    int n = 0;
    for (const core::SayfaMetni& m : s)
        n += m.metin == metin;
    return n;
}

} // namespace

class TestSayfaBaskisi : public QObject {
    Q_OBJECT
private slots:
    void init() { ui::DialogSeam::instance().clear(); }

    // Rows per page follow from the margins: 63 lines of 16 units, less title, info and titles.
    void sayfalar_data()
    {
        QTest::addColumn<int>("satir");
        QTest::addColumn<int>("ozet");
        QTest::addColumn<int>("sayfa");
        QTest::addColumn<int>("sonSayfaBaslik"); // column titles on the last page
        QTest::addColumn<int>("sonSayfaOzet");
        QTest::newRow("one page") << 3 << 1 << 1 << 1 << 1;
        QTest::newRow("rows spill over, titles repeat") << 80 << 1 << 2 << 1 << 1;
        QTest::newRow("summary band moves to a new page") << 56 << 3 << 2 << 0 << 3;
        QTest::newRow("no rows still prints titles") << 0 << 0 << 1 << 1 << 0;
    }
    void sayfalar()
    {
        QFETCH(int, satir);
        QFETCH(int, ozet);
        QFETCH(int, sayfa);
        QFETCH(int, sonSayfaBaslik);
        QFETCH(int, sonSayfaOzet);
        const QList<core::Sayfa> s = core::listeSayfalari(liste(satir, ozet));
        QCOMPARE(int(s.size()), sayfa);
        QCOMPARE(say(s.last(), QStringLiteral("Kod")), sonSayfaBaslik);
        QCOMPARE(say(s.last(), QStringLiteral("Yekün")), sonSayfaOzet);
        QCOMPARE(say(s.first(), QStringLiteral("Sıralama")), 1);
        int rows = 0;
        for (int i = 0; i < s.size(); ++i) {
            QCOMPARE(say(s.at(i), QStringLiteral("Sayfa No")), 1);
            QCOMPARE(say(s.at(i), QString::number(i + 1)) >= 1, true);
            for (const core::SayfaMetni& m : s.at(i)) {
                rows += m.metin.startsWith(QLatin1Char('K')) && m.metin != QStringLiteral("Kod");
                QVERIFY(m.y + core::kSayfaSatiri <= core::kSayfaBoyu);
            }
        }
        QCOMPARE(rows, satir);
    }

    void genisSutunlarSayfayaSigar()
    {
        core::ListeBaskisi b = liste(1, 0);
        b.sutunlar = {{QStringLiteral("A"), 600}, {QStringLiteral("B"), 600, true}};
        b.satirlar = {{QStringLiteral("a"), QStringLiteral("b")}};
        const core::Sayfa s = core::listeSayfalari(b).first();
        for (const core::SayfaMetni& m : s)
            if (m.metin == QStringLiteral("b")) {
                QVERIFY(m.sagaYasli);
                QVERIFY(m.x + m.genislik <= core::kSayfaSag);
                QVERIFY(m.x > core::kSayfaEni / 2 - 20);
            }
    }

    // A title too long for the page wraps onto the lines it needs, whole, and the column titles
    // follow below it.
    void uzunBilgiSatiri_data()
    {
        QTest::addColumn<QString>("bilgi");
        QTest::addColumn<int>("satir");
        QTest::newRow("fits") << QStringLiteral("Cari Ünvan : Çınar Gıda") << 1;
        QTest::newRow("long title") << QStringLiteral("Cari Ünvan : ") + QStringLiteral("Işıklı Çağrı Öğütülmüş Şeker Üretim ").repeated(4) << 2;
        QTest::newRow("longer title") << QStringLiteral("Cari Ünvan : ") + QStringLiteral("İĞNECİ ŞÜKRÜ ÖZGÜR ÇİFTÇİ ").repeated(12) << 3;
    }
    void uzunBilgiSatiri()
    {
        QFETCH(QString, bilgi);
        QFETCH(int, satir);
        core::ListeBaskisi b = liste(2, 0);
        b.bilgiSatirlari = {bilgi, QStringLiteral("Ekstre Bitiş Tarihi : 31.01.2026")};
        const core::Sayfa s = core::listeSayfalari(b).first();
        const auto bul = [&s](const QString& metin) {
            for (const core::SayfaMetni& m : s)
                if (m.metin == metin)
                    return m;
            return core::SayfaMetni{};
        };
        const core::SayfaMetni m = bul(bilgi);
        QCOMPARE(m.metin, bilgi);
        QVERIFY(satir == 1 || m.kaydir);
        QVERIFY(satir == 1 || m.yukseklik >= satir * core::kSayfaSatiri);
        const QFontMetricsF olcu(core::sayfaYazisi(m));
        QVERIFY(m.kaydir ? olcu.boundingRect(QRectF(0, 0, m.genislik, 1e6), Qt::AlignLeft | Qt::TextWordWrap, bilgi).height() <= m.yukseklik
                         : olcu.horizontalAdvance(bilgi) <= m.genislik);
        // The next line and the column titles start below the wrapped lines.
        QCOMPARE(bul(QStringLiteral("Ekstre Bitiş Tarihi : 31.01.2026")).y, m.y + satir * core::kSayfaSatiri);
        QCOMPARE(bul(QStringLiteral("Kod")).y, m.y + (satir + 2) * core::kSayfaSatiri);
    }

    // A cell wider than its column ends with "…" and holds in its box; one that fits, or a
    // number that fits in its smaller size, is printed as it is.
    void kesikHucre_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<int>("genislik");
        QTest::addColumn<bool>("sagaYasli");
        QTest::addColumn<bool>("kesik");
        QTest::newRow("description that fits") << QStringLiteral("Çay alımı") << 120 << false << false;
        QTest::newRow("long description") << QStringLiteral("İzmir şubesine gönderilen çiğ köfte ve ayran siparişi") << 120 << false << true;
        QTest::newRow("long title in a right column") << QStringLiteral("Öğütülmüş Şeker Üretim Çiftliği") << 60 << true << true;
        QTest::newRow("big amount drawn smaller") << QStringLiteral("12.345.678,90") << 64 << true << false;
        QTest::newRow("amount too big even smaller") << QStringLiteral("12.345.678.901.234,90") << 44 << true << true;
    }
    void kesikHucre()
    {
        QFETCH(QString, metin);
        QFETCH(int, genislik);
        QFETCH(bool, sagaYasli);
        QFETCH(bool, kesik);
        core::ListeBaskisi b = liste(0, 0);
        b.sutunlar = {{QStringLiteral("Kod"), 60}, {QStringLiteral("Açıklama"), genislik + 4, sagaYasli}};
        b.satirlar = {{QStringLiteral("K1"), metin}};
        const core::Sayfa s = core::listeSayfalari(b).first();
        const core::SayfaMetni* hucre = nullptr;
        for (const core::SayfaMetni& m : s)
            if (m.metin.startsWith(metin.left(3)))
                hucre = &m;
        QVERIFY(hucre);
        QCOMPARE(hucre->genislik, genislik);
        QCOMPARE(hucre->metin.endsWith(u'…'), kesik);
        QCOMPARE(hucre->metin == metin, !kesik);
        if (kesik)
            QVERIFY(metin.startsWith(hucre->metin.chopped(1)));
        QVERIFY(QFontMetricsF(core::sayfaYazisi(*hucre)).horizontalAdvance(hucre->metin) <= hucre->genislik);
    }

    // Any page's text drawn wider than its box (a stock name in an order's or slip's column, a
    // centred title) ends with "…" where the box cuts it and holds in the box, so the reader sees
    // it is cut; a text that fits is drawn whole, and a wrapping text keeps every word.
    void kesikCizim_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<int>("genislik");
        QTest::addColumn<QString>("hiza"); // L, R, C or W (wraps)
        QTest::addColumn<bool>("kenarli");
        QTest::addColumn<bool>("kesik");
        const QString isim = QStringLiteral("Şekerli Çiğ Köfte Ürünleri İğdır Özel Üretim 5 kg");
        QTest::newRow("stock name that fits") << QStringLiteral("Çay 1 kg") << 186 << "L" << false << false;
        QTest::newRow("long stock name") << isim << 186 << "L" << false << true;
        QTest::newRow("long name in a bordered box") << isim << 150 << "L" << true << true;
        QTest::newRow("centred long title") << isim << 120 << "C" << false << true;
        QTest::newRow("right-aligned long name") << isim << 120 << "R" << false << true;
        QTest::newRow("amount too big even smaller") << QStringLiteral("12.345.678.901.234,90") << 40 << "R" << false << true;
        QTest::newRow("big amount drawn smaller") << QStringLiteral("12.345.678,90") << 60 << "R" << false << false;
        QTest::newRow("wrapping note") << isim << 120 << "W" << false << false;
    }
    void kesikCizim()
    {
        QFETCH(QString, metin);
        QFETCH(int, genislik);
        QFETCH(QString, hiza);
        QFETCH(bool, kenarli);
        QFETCH(bool, kesik);
        core::SayfaMetni m{40, 10, genislik, metin, false, hiza == u"R"};
        m.ortali = hiza == u"C";
        m.kenarli = kenarli;
        if (hiza == u"W") {
            m.kaydir = true;
            m.yukseklik = 4 * core::kSayfaSatiri;
        }
        TextRecorder kayit;
        QPainter p(&kayit);
        core::sayfaCiz(p, {m});
        p.end();
        QStringList cizilen;
        for (const TextRecorder::Text& t : kayit.texts)
            cizilen << t.text.trimmed();
        if (!kesik) {
            QCOMPARE(cizilen.join(u' ').simplified(), metin);
            return;
        }
        QCOMPARE(cizilen.size(), 1);
        const QString& c = cizilen.first();
        QVERIFY2(c.endsWith(u'…') && metin.startsWith(c.chopped(1)), qPrintable(c));
        QVERIFY(QFontMetricsF(core::sayfaYazisi(m)).horizontalAdvance(c) <= genislik - (kenarli ? 4 : 0));
    }

    // A long firm name wraps in its half of the header, right-aligned in its own size, and the
    // information lines follow below it; painted, every word of it reaches the page.
    void uzunFirmaAdi_data()
    {
        QTest::addColumn<QString>("firma");
        QTest::addColumn<int>("satir");
        QTest::newRow("fits") << QStringLiteral("Çınar Gıda A.Ş.") << 1;
        QTest::newRow("long firm") << QStringLiteral("İĞNECİ ŞÜKRÜ ÖZGÜR ÇİFTÇİ Işıklı Çağrı Öğütülmüş Şeker Üretim Ticaret A.Ş.") << 2;
        QTest::newRow("long firm with digits") << QStringLiteral("Çağlayan 2 Gıda İnşaat Otomotiv Tekstil Şeker Üretim Pazarlama İthalat İhracat Nakliyat Turizm Madencilik Enerji ve Dış Ticaret Limited Şirketi 1985") << 3;
    }
    void uzunFirmaAdi()
    {
        QFETCH(QString, firma);
        QFETCH(int, satir);
        core::ListeBaskisi b = liste(1, 0);
        b.firma = firma;
        const core::Sayfa s = core::listeSayfalari(b).first();
        const auto bul = [&s](const QString& metin) {
            for (const core::SayfaMetni& m : s)
                if (m.metin == metin)
                    return m;
            return core::SayfaMetni{};
        };
        const core::SayfaMetni m = bul(firma);
        QCOMPARE(m.metin, firma);
        QVERIFY(m.sagaYasli);
        QCOMPARE(m.kaydir, satir > 1);
        QCOMPARE(m.yukseklik, satir * core::kSayfaSatiri);
        QCOMPARE(core::sayfaYazisi(m).pixelSize(), core::sayfaYazisi(bul(QStringLiteral("Liste"))).pixelSize());
        QCOMPARE(bul(QStringLiteral("Sıralama")).y, m.y + (satir + 1) * core::kSayfaSatiri);

        TextRecorder kayit;
        QPainter p(&kayit);
        core::sayfaCiz(p, s);
        p.end();
        QStringList cizilen;
        for (const TextRecorder::Text& t : kayit.texts)
            if (t.at.x() >= m.x && t.at.y() < bul(QStringLiteral("Sıralama")).y)
                cizilen << t.text.trimmed();
        QCOMPARE(cizilen.join(u' ').simplified(), firma);
        QImage resim(core::kSayfaEni, 120, QImage::Format_RGB32);
        resim.fill(Qt::white);
        QPainter r(&resim);
        core::sayfaCiz(r, s);
        r.end();
        QVERIFY(resim.save(testsupport::screenshotDir(QStringLiteral("client_screenshots")) + QStringLiteral("/liste_firma_")
                           + QString::fromUtf8(QTest::currentDataTag()).replace(u' ', u'_') + QStringLiteral(".png")));
    }

    void onizlemeSeamdeGorunur()
    {
        ui::DialogSeam::instance().setScripted(true);
        core::listeOnizle(liste(80), nullptr);
        const QList<ui::ShownDialog> shown = ui::DialogSeam::instance().shown();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().kind, QStringLiteral("onizleme"));
        QCOMPARE(shown.first().caption, QStringLiteral("Liste"));
        QCOMPARE(shown.first().text, QStringLiteral("80 satır, 2 sayfa"));
    }

    // A title names its PDF copy with its Turkish letters; only what a file name cannot hold goes.
    // The window that owns a preview may be closed and freed while the preview is open (its
    // close key reached it): the preview ends with it, nothing is freed twice, and the preview
    // had the keyboard while it was up.
    void onizlemeSahibiKapaninca()
    {
        ui::DialogSeam::instance().setScripted(false);
        auto* sahip = new QWidget;
        sahip->show();
        QWidget* etkin = nullptr;
        int bekleme = 0;
        QTimer bekci;
        bekci.setInterval(10);
        QObject::connect(&bekci, &QTimer::timeout, [&] {
            QWidget* onizleme = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w != sahip && w->isVisible() && qobject_cast<QDialog*>(w))
                    onizleme = w;
            if (!onizleme || (QApplication::activeWindow() != onizleme && ++bekleme < 200))
                return; // activation comes after the show; two seconds at most
            bekci.stop();
            etkin = QApplication::activeWindow() == onizleme ? onizleme : nullptr;
            sahip->deleteLater(); // as a closed window frees itself
        });
        bekci.start();
        const QPointer<QWidget> izlenen = sahip;
        core::listeOnizle(liste(3), sahip);
        QVERIFY(izlenen.isNull());
        QVERIFY(etkin);
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<QDialog*>(w)); // the preview went with its owner
    }

    void pdfDosyaAdi_data()
    {
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QString>("ad");
        QTest::newRow("Türkçe") << QStringLiteral("Fatura Dökümü") << QStringLiteral("Fatura Dökümü");
        QTest::newRow("harfler") << QStringLiteral("ÇĞİÖŞÜ çğıöşü") << QStringLiteral("ÇĞİÖŞÜ çğıöşü");
        QTest::newRow("ayırıcı") << QStringLiteral("../Cari/Ekstre") << QStringLiteral(".._Cari_Ekstre");
        QTest::newRow("yasak") << QStringLiteral("A:B*C?\"D<E>F|G\\H\tI") << QStringLiteral("A_B_C_D_E_F_G_H_I");
        QTest::newRow("yalnız noktalar") << QStringLiteral("..") << QStringLiteral("_");
        QTest::newRow("boş") << QString() << QStringLiteral("_");
    }
    void pdfDosyaAdi()
    {
        QFETCH(QString, baslik);
        QFETCH(QString, ad);
        QCOMPARE(core::pdfDosyaAdi(baslik), ad);
    }

    // The preview's PDF copy is written under that name in the folder the setting names.
    void onizlemePdfAdi()
    {
        ui::DialogSeam::instance().setScripted(true);
        QTemporaryDir klasor;
        const QString ini = QCoreApplication::applicationDirPath() + QStringLiteral("/VELTEntegre.ini");
        QSettings(ini, QSettings::IniFormat).setValue(QStringLiteral("Yazdirma/OnizlemePdfKlasoru"), klasor.path());
        core::ListeBaskisi b = liste(3);
        b.baslik = QStringLiteral("Fatura Dökümü");
        core::listeOnizle(b, nullptr);
        QSettings(ini, QSettings::IniFormat).remove(QStringLiteral("Yazdirma/OnizlemePdfKlasoru"));
        QCOMPARE(ui::DialogSeam::instance().last().details, QStringList{klasor.filePath(QStringLiteral("Fatura Dökümü-1.pdf"))});
        QVERIFY(QFileInfo::exists(klasor.filePath(QStringLiteral("Fatura Dökümü-1.pdf"))));
    }

    // A right-aligned number wider than its box is drawn in a smaller size that holds it, so
    // the page shows every digit: what is drawn clipped to the box equals the whole text drawn
    // unclipped. Names, numbers that fit and centred texts keep their size.
    void sigmayanSayilar_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<int>("genislik");
        QTest::addColumn<bool>("sagaYasli");
        QTest::addColumn<bool>("kenarli");
        QTest::addColumn<bool>("kuculur");
        QTest::newRow("negative total in the amount column") << QStringLiteral("-12.345.678,90") << 72 << true << false << true;
        QTest::newRow("price in a bordered column") << QStringLiteral("1.234.567,89") << 62 << true << true << true;
        QTest::newRow("amount that fits") << QStringLiteral("1.234,50") << 72 << true << false << false;
        QTest::newRow("name cut by its column") << QStringLiteral("Çaycı Ahmet Limited Şirketi 2") << 72 << false << false << false;
    }
    void sigmayanSayilar()
    {
        QFETCH(QString, metin);
        QFETCH(int, genislik);
        QFETCH(bool, sagaYasli);
        QFETCH(bool, kenarli);
        QFETCH(bool, kuculur);
        core::SayfaMetni m{40, 10, genislik, metin, false, sagaYasli};
        m.kenarli = kenarli;
        const QFont yazi = core::sayfaYazisi(m);
        QCOMPARE(yazi.pixelSize() < 11, kuculur);
        const QRect kutu = QRect(m.x, m.y, m.genislik, m.yukseklik).adjusted(kenarli ? 2 : 0, 0, kenarli ? -2 : 0, 0);
        if (sagaYasli)
            QVERIFY(QFontMetricsF(yazi).horizontalAdvance(metin) <= kutu.width());
        const auto ciz = [&](bool kirpmadan) {
            QImage resim(200, 40, QImage::Format_RGB32);
            resim.fill(Qt::white);
            QPainter p(&resim);
            if (kirpmadan) {
                p.setFont(yazi);
                p.drawText(kutu, (sagaYasli ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter | Qt::TextDontClip, metin);
            } else {
                core::sayfaCiz(p, {m});
            }
            return resim;
        };
        const QImage kirpilmis = ciz(false);
        QVERIFY(kirpilmis.save(testsupport::screenshotDir(QStringLiteral("client_screenshots")) + QStringLiteral("/sigmayan_sayi_")
                               + QString::fromUtf8(QTest::currentDataTag()).replace(u' ', u'_') + QStringLiteral(".png")));
        if (!kenarli) // a bordered box draws its edges too
            QCOMPARE(kirpilmis == ciz(true), sagaYasli);
    }

    // Straight to a printer queue, the pages go as one job whose queue answers: with no print
    // server to take it the print fails with the reason and the queue's name; to the PDF folder
    // it writes the file.
    // A PDF folder written by hand with a comma in its name, unquoted, is the folder the list goes to.
    void elleYazilanPdfKlasoru()
    {
        ui::DialogSeam::instance().setScripted(true);
        QTemporaryDir kok;
        QVERIFY(QDir(kok.path()).mkdir(QStringLiteral("Evrak, 2026")));
        const QString klasor = kok.filePath(QStringLiteral("Evrak, 2026"));
        QFile ini(QCoreApplication::applicationDirPath() + QStringLiteral("/VELTEntegre.ini"));
        QVERIFY(ini.open(QIODevice::ReadOnly | QIODevice::Text) || !ini.exists());
        const QByteArray onceki = ini.readAll();
        ini.close();
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[Yazdirma]\nPdfKlasoru=" + klasor.toUtf8() + "\n");
        ini.close();
        QString hata;
        const bool sonuc = core::listeYazdir(liste(3), &hata);
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write(onceki);
        ini.close();
        QVERIFY2(sonuc, qPrintable(hata));
        QVERIFY(QFileInfo::exists(QDir(klasor).filePath(QStringLiteral("Liste-1.pdf"))));
    }

    void yaziciKuyrugununCevabi_data()
    {
        QTest::addColumn<QString>("anahtar");
        QTest::addColumn<bool>("gitti");
        QTest::addColumn<QString>("neden");
        QTest::newRow("queue, no print server") << QStringLiteral("Yazdirma/Yazici") << false
                                                << QStringLiteral("Yazıcıya gönderilemedi: Yazıcı kuyruğu işi almadı: Lazer_2. Kat "
                                                                  "(Yazdırma servisine (CUPS) ulaşılamıyor");
        QTest::newRow("PDF folder") << QStringLiteral("Yazdirma/PdfKlasoru") << true << QString();
    }
    void yaziciKuyrugununCevabi()
    {
        QFETCH(QString, anahtar);
        QFETCH(bool, gitti);
        QFETCH(QString, neden);
        ui::DialogSeam::instance().setScripted(true);
        QTemporaryDir klasor;
        const QString ini = QCoreApplication::applicationDirPath() + QStringLiteral("/VELTEntegre.ini");
        QSettings(ini, QSettings::IniFormat).setValue(anahtar, gitti ? klasor.path() : QStringLiteral("Lazer_2. Kat"));
        QString hata;
        bool sonuc = false;
        {
            const testsupport::PrintServerScope sunucu(false);
            sonuc = core::listeYazdir(liste(80), &hata);
        }
        QSettings(ini, QSettings::IniFormat).remove(anahtar);
        QCOMPARE(sonuc, gitti);
        if (gitti)
            QVERIFY(QFileInfo::exists(klasor.filePath(QStringLiteral("Liste-1.pdf"))));
        else
            QVERIFY2(hata.startsWith(neden), qPrintable(hata));
    }

    // The preview's print button asks the printer and copies and sends the pages as a print does:
    // the queue gets the copies chosen and the preview closes; a queue that cannot take the job
    // is told and the preview stays open; a cancelled choice sends nothing; a file chosen gets
    // the pages. Qt printed them with its own engine, past the queue's answer.
    void onizlemedenYazdirma_data()
    {
        QTest::addColumn<QVariantMap>("secim");
        QTest::addColumn<int>("sonuc");     // the printer choice's answer
        QTest::addColumn<bool>("sunucu");   // a print server that takes the job
        QTest::addColumn<int>("kopya");     // the job's "copies"; -1: none sent
        QTest::addColumn<bool>("kapandi");  // the preview closed accepted
        QTest::addColumn<QString>("hata");
        const QVariantMap lazer{{QStringLiteral("Yazici"), QStringLiteral("Lazer")}};
        QVariantMap uc = lazer;
        uc.insert(QStringLiteral("Kopya"), 3);
        QTest::newRow("üç kopya") << uc << int(QDialog::Accepted) << true << 3 << true << QString();
        QTest::newRow("bir kopya") << lazer << int(QDialog::Accepted) << true << -1 << true << QString();
        QTest::newRow("sunucu yok") << uc << int(QDialog::Accepted) << false << -1 << false
                                    << QStringLiteral("yerel_basarisiz:Yazıcıya gönderilemedi: Yazıcı kuyruğu işi almadı: Lazer "
                                                      "(Yazdırma servisine (CUPS) ulaşılamıyor");
        QTest::newRow("vazgeçildi") << uc << int(QDialog::Rejected) << true << -1 << false << QString();
        QTest::newRow("dosyaya") << QVariantMap{{QStringLiteral("Dosya"), QStringLiteral("Liste.pdf")}} << int(QDialog::Accepted)
                                 << true << -1 << true << QString();
    }
    void onizlemedenYazdirma()
    {
        QFETCH(QVariantMap, secim);
        QFETCH(int, sonuc);
        QFETCH(bool, sunucu);
        QFETCH(int, kopya);
        QFETCH(bool, kapandi);
        QFETCH(QString, hata);
        ui::DialogSeam::instance().setScripted(true);
        const auto baglam = std::make_unique<core::ClientContext>(std::make_unique<core::TableLoginValues>());
        QTemporaryDir klasor;
        if (secim.contains(QStringLiteral("Dosya")))
            secim[QStringLiteral("Dosya")] = klasor.filePath(secim.value(QStringLiteral("Dosya")).toString());
        std::optional<testsupport::IppQueueScope> kuyruk;
        std::optional<testsupport::PrintServerScope> ulasilmaz;
        if (sunucu)
            kuyruk.emplace();
        else
            ulasilmaz.emplace(false);
        const core::ListeBaskisi b = liste(3);
        std::unique_ptr<QPrintPreviewDialog> d(core::onizlemePenceresi(b.baslik, QString(), core::listeSayfalari(b), nullptr));
        QAction* yazdir = nullptr;
        for (QAction* a : d->findChildren<QAction*>())
            if (a->text() == QCoreApplication::translate("QPrintPreviewDialog", "Print"))
                yazdir = a;
        QVERIFY(yazdir);
        ui::DialogSeam::instance().queue(ui::DialogAnswer{sonuc, secim, {}, false}, QStringLiteral("yazicisec"));
        // Should Qt's own print dialog open instead, it is closed so that the test fails, not hangs.
        QTimer::singleShot(5000, d.get(), [] {
            if (QWidget* m = QApplication::activeModalWidget())
                m->close();
        });
        yazdir->trigger();
        QCOMPARE(d->result(), kapandi ? int(QDialog::Accepted) : 0);
        if (kuyruk)
            QCOMPARE(kuyruk->integer("copies"), kopya);
        QStringList hatalar;
        for (const ui::ShownDialog& g : ui::DialogSeam::instance().shown())
            if (g.kind != QLatin1String("yazicisec") && g.kind != QLatin1String("yazdir"))
                hatalar << g.kind + u':' + g.text;
        QCOMPARE(hatalar.size(), hata.isEmpty() ? 0 : 1);
        if (!hata.isEmpty())
            QVERIFY2(hatalar.first().startsWith(hata), qPrintable(hatalar.first()));
        if (secim.contains(QStringLiteral("Dosya")))
            QVERIFY(QFileInfo::exists(secim.value(QStringLiteral("Dosya")).toString()));
    }
};

QTEST_MAIN(TestSayfaBaskisi)
#include "test_sayfa_baskisi.moc"

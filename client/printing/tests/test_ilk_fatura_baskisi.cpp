// The first printed invoice of a fresh demo firm, through the real print forms and pages: its
// sales invoice with layout 1 as a PDF that reads as an invoice (looked at as a PNG), a second
// print in a file of its own; a layout
// with no element placed and a firm with no layout at all print nothing and say where layouts
// are designed; a PDF folder, a text-printer folder or an `lp` that fails says so. None of
// these but the first marks the invoice printed.
#include "printing/grafik_sayfa_ciktilari.h"
#include "printing/metin_sayfa_ciktilari.h"
#include "printing/yazdirma_formlari.h"

#include "opener_recorder.h"

#include "bind_dbu.h"
#include "data.h"

#include "db/connection.h"
#include "db/dialect.h"
#include "ui/dialog_seam.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using ui::DialogSeam;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

QString pdfMetni(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    return p.waitForFinished(30000) && p.exitCode() == 0 ? QString::fromUtf8(p.readAllStandardOutput()) : QString();
}

// The demo firm as tools/run writes it, with the real print forms of a client context on it.
struct DemoFirma {
    QTemporaryDir klasor;
    openertest::Context c;
    std::shared_ptr<printing::YazdirmaFormlari> formlar;
    qint64 fatura = 0;

    DemoFirma()
    {
        QProcess kurulum;
        kurulum.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        kurulum.start(QStringLiteral(VELT_DEMO_SETUP_PROGRAM), {klasor.filePath("server"), klasor.filePath("client/DATA")});
        if (!kurulum.waitForFinished(60000) || kurulum.exitCode() != 0)
            qFatal("velt_demo_setup failed");
        const QString metin = QStringLiteral("Provider=QSQLITE;Data Source=sqlite:%1;Initial Catalog=VELTDEMO%2")
                                  .arg(klasor.filePath("client/DATA"))
                                  .arg(QDate::currentDate().year());
        if (!c.context->data.baglan(metin))
            qFatal("no demo firm connection");
        dbu_ayar_adoconn(&db());
        duzenleriAc();
        formlar = std::make_shared<printing::YazdirmaFormlari>(*c.context, klasor.filePath("yok"));
        printing::girisleriBagla(c.table(), formlar);
        ayar(QStringLiteral("Yazdirma/PdfKlasoru"), pdfKlasoru());
        grafik().ayarDosyasi = metin_().ayarDosyasi = ayarDosyasi();
        fatura = db().scalar(QStringLiteral("SELECT ID FROM fatura WHERE FATURANO='SF0001'")).toLongLong();
    }
    ~DemoFirma() { dbu_ayar_adoconn(nullptr); }

    db::Connection& db() const { return c.context->data.FirmaConnection; }
    void duzenleriAc() const
    {
        c.context->data.faturatanimsql.close();
        c.context->data.faturatanimsql.open();
    }
    printing::GrafikSayfaCiktilari& grafik() const
    {
        return dynamic_cast<printing::GrafikSayfaCiktilari&>(formlar->faturayazdirfrm.sayfalar());
    }
    printing::MetinSayfaCiktilari& metin_() const
    {
        return dynamic_cast<printing::MetinSayfaCiktilari&>(formlar->faturayazdirdosfrm.sayfalar());
    }
    QString ayarDosyasi() const { return klasor.filePath("client/VELTEntegre.ini"); }
    QString pdfKlasoru() const { return klasor.filePath("pdf"); }
    void ayar(const QString& anahtar, const QVariant& deger) const
    {
        QSettings ini(ayarDosyasi(), QSettings::IniFormat);
        if (deger.isNull())
            ini.remove(anahtar);
        else
            ini.setValue(anahtar, deger);
    }
    int yazdirildi() const
    {
        return db().scalar(QStringLiteral("SELECT COALESCE(YAZDIRILDI,0) FROM fatura WHERE ID=?"), {fatura}).toInt();
    }
    QStringList pdfler() const { return QDir(pdfKlasoru()).entryList({"*.pdf"}, QDir::Files, QDir::Name); }
    // Ctrl+P's entry with "Yazdır [Enter]" pressed, on layout `kutu` when given.
    void yazdir(int kutu = -1) const
    {
        QVariantMap alanlar;
        if (kutu >= 0)
            alanlar.insert(QStringLiteral("ComboBox1"), kutu);
        DialogSeam::instance().queue(ui::DialogAnswer{printing::kYazdir, alanlar, {}, false});
        c.table().faturayazdirdos.evrakYazdirSecimli(fatura);
    }
};

// The messages shown since the seam was cleared, without the print dialog and the wait text.
QStringList mesajlar()
{
    QStringList r;
    for (const QString& m : openertest::shownDialogs())
        if (!m.startsWith(QLatin1String("faturayazdirdos:")) && !m.startsWith(QLatin1String("yerel_bekleme:")))
            r << m;
    return r;
}

// An `lp` on PATH that refuses every job, as a queue that does not accept jobs answers.
struct RetedenLp {
    QTemporaryDir bin;
    QByteArray yol = qgetenv("PATH");
    RetedenLp()
    {
        QFile lp(bin.filePath(QStringLiteral("lp")));
        if (!lp.open(QIODevice::WriteOnly))
            qFatal("lp");
        lp.write("#!/bin/sh\n/bin/cat > /dev/null\necho 'lp: Error - The printer or class is not accepting jobs.' >&2\n"
                 "exit 1\n");
        lp.close();
        lp.setPermissions(lp.permissions() | QFileDevice::ExeOwner);
        qputenv("PATH", QFile::encodeName(bin.path()));
    }
    ~RetedenLp() { qputenv("PATH", yol); }
};

} // namespace

class TestIlkFaturaBaskisi : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { DialogSeam::instance().setScripted(true); }
    void init() { DialogSeam::instance().clear(); }

    // Layout 1 of the demo: the firm line, the account, number and dates, both lines, the
    // totals with VAT and the amount in words; the invoice is marked printed.
    void demoFaturasi()
    {
        DemoFirma f;
        QVERIFY(f.fatura > 0);
        QCOMPARE(f.yazdirildi(), 0);
        f.yazdir();
        QVERIFY2(mesajlar().isEmpty(), qPrintable(mesajlar().join(u'|')));
        QCOMPARE(f.pdfler(), QStringList{"Evrak-1.pdf"});
        const QString pdf = QDir(f.pdfKlasoru()).filePath("Evrak-1.pdf");
        const QString metin = pdfMetni(pdf);
        for (const char* parca : {"Demo Ticaret A.Ş. - Satış Faturası / İrsaliyesi", "M001", "Anadolu Gıda Ltd. Şti.", "Ankara",
                                  "SF0001", "ST001", "Çay 1 kg", "ST002", "Şeker 5 kg", "ADET", "185,00", "1.850,00", "210,00",
                                  "1.050,00", "2.900,00", "290,00", "3.190,00", "Ocak satışı", "Yalnız:"})
            QVERIFY2(metin.contains(s(parca)), qPrintable(s(parca) + QStringLiteral(" not in\n") + metin));
        QVERIFY2(metin.contains(s("ÜçBinYüzDoksan")) || metin.contains(s("Üç Bin Yüz Doksan")), qPrintable(metin));
        QCOMPARE(f.yazdirildi(), 1);
        const QString resimler = QCoreApplication::applicationDirPath() + QStringLiteral("/client_screenshots");
        QDir().mkpath(resimler);
        QProcess png;
        png.start(QStringLiteral("pdftoppm"), {"-r", "60", "-png", "-singlefile", pdf, resimler + "/demo_faturasi_duzen1"});
        QVERIFY2(png.waitForFinished(30000) && png.exitCode() == 0, "pdftoppm (poppler-utils) must be installed");

        // A second print takes the next file: the first one stays as it was written.
        const QByteArray ilk = [&] { QFile d(pdf); return d.open(QIODevice::ReadOnly) ? d.readAll() : QByteArray(); }();
        f.yazdir();
        QCOMPARE(f.pdfler(), (QStringList{"Evrak-1.pdf", "Evrak-2.pdf"}));
        QFile d(pdf);
        QVERIFY(d.open(QIODevice::ReadOnly));
        QCOMPARE(d.readAll(), ilk);
    }

    // No element placed (a seeded layout) or no layout at all: nothing printed, nothing marked,
    // and the message names the designer.
    void tasarlanmamisDuzen()
    {
        DemoFirma f;
        f.yazdir(1); // "Rapor Düzeni 2", seeded and empty
        QCOMPARE(mesajlar().size(), 1);
        QVERIFY2(mesajlar().first().contains(s("\"Fatura Dizaynı\"")), qPrintable(mesajlar().first()));
        QVERIFY(mesajlar().first().contains(s("yerleştirilmiş bir alan yok")));

        QVERIFY(f.db().exec(QStringLiteral("UPDATE faturatanim SET SATISFATURA=1")));
        f.duzenleriAc();
        DialogSeam::instance().clear();
        f.c.table().faturayazdirdos.evrakYazdirDogrudan(f.fatura); // the bulk print, its default now layout 2
        QCOMPARE(mesajlar().size(), 1);
        QVERIFY(mesajlar().first().contains(s("\"Fatura Dizaynı\"")));

        QVERIFY(f.db().exec(QStringLiteral("DELETE FROM faturatanim")));
        f.duzenleriAc();
        DialogSeam::instance().clear();
        f.c.table().faturayazdirdos.evrakYazdirSecimli(f.fatura);
        QCOMPARE(openertest::shownDialogs().size(), 1); // the message, not the dialog
        QVERIFY(mesajlar().first().contains(s("Tanımlı bir rapor düzeni yok")));
        QVERIFY(mesajlar().first().contains(s("\"Fatura Dizaynı\"")));
        QVERIFY(f.pdfler().isEmpty());
        QCOMPARE(f.yazdirildi(), 0);
    }

    // A print that cannot go out: the PDF folder is a file, the text printer's folder is a file,
    // `lp` refuses the job. The error is shown, nothing is marked, on the dialog and on the
    // direct (bulk) print alike.
    void basarisizBaski_data()
    {
        QTest::addColumn<bool>("metin");
        QTest::addColumn<QString>("anahtar");
        QTest::addColumn<bool>("dosya"); // the setting names a file where a folder should be
        QTest::newRow("pdf klasörü") << false << "Yazdirma/PdfKlasoru" << true;
        QTest::newRow("metin klasörü") << true << "Yazdirma/MetinKlasoru" << true;
        QTest::newRow("lp") << true << "" << false;
    }
    void basarisizBaski()
    {
        QFETCH(bool, metin);
        QFETCH(QString, anahtar);
        QFETCH(bool, dosya);
        DemoFirma f;
        const QString engel = f.klasor.filePath("engel");
        QFile e(engel);
        QVERIFY(e.open(QIODevice::WriteOnly));
        e.close();
        if (metin) {
            // The graphic layout's positions are in 1/96 inch; as text rows its header band
            // (Y12 = 280) would leave no room for the lines, so the band is made text-sized, and
            // as columns and rows they reach past a text page's width and length, so the page is
            // made as wide and as long.
            QVERIFY(f.db().exec(QStringLiteral("UPDATE faturatanim SET DOSMOD=1, Y12=6, SAYFAENI=900, PAGEHEIGHT=1200")));
            f.ayar(QStringLiteral("Yazdirma/PdfKlasoru"), {});
        }
        std::optional<RetedenLp> lp;
        if (anahtar.isEmpty())
            lp.emplace();
        if (!anahtar.isEmpty())
            f.ayar(anahtar, dosya ? engel + QStringLiteral("/alt") : QString());
        f.duzenleriAc();
        for (int yol = 0; yol < 2; ++yol) {
            DialogSeam::instance().clear();
            if (yol == 0)
                f.yazdir();
            else
                f.c.table().faturayazdirdos.evrakYazdirDogrudan(f.fatura);
            QVERIFY2(mesajlar().size() == 1, qPrintable(mesajlar().join(u'|')));
            QVERIFY2(mesajlar().first().contains(s("Yazıcıya gönderilemedi")), qPrintable(mesajlar().first()));
            QCOMPARE(f.yazdirildi(), 0);
        }
        QVERIFY2(mesajlar().first().contains(anahtar.isEmpty() ? s("not accepting jobs") : engel), qPrintable(mesajlar().first()));
    }
};

QTEST_MAIN(TestIlkFaturaBaskisi)
#include "test_ilk_fatura_baskisi.moc"

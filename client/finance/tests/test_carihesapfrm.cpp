// The "Cari Hesap" window offscreen on the run's engine: the range question and its cancel, the
// grid with green credit rows and the labels, a cash collection from the "Nakit Hareket" menu
// that recomputes, and a screenshot.
#include "finance/carihesapfrm.h"

#include "tarihsecciftlifrm.h"
#include "yerel_dialog_sonuclari.h"

#include "opener_recorder.h"
#include "pencere_testi.h"

#include "dbupdate/firm_test_database.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"
#include "grid/number_width.h"

#include <QLabel>
#include <QPushButton>
#include <QMenu>
#include <QToolButton>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using finance::Tcarihesapfrm;
using finance::carihesapfrm;
using ui::DialogSeam;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }
QDateTime gun(int d) { return QDateTime(QDate(2026, 12, d), QTime(0, 0)); }

struct Firma {
    openertest::Context c;
    openertest::Recorder r;
    db::Connection& db;
    qint64 cari = 0;
    Firma(db::Connection& baglanti, const QString& metin) : db(baglanti)
    {
        if (!c.context->data.baglan(metin))
            qFatal("no firm connection");
        c.set(QStringLiteral("HAR_N2"), QStringLiteral("111111"));
        cari = db.insert("chtanim", {"CHKOD", "CHUNVAN"}, {"120.01", s("ÇAYCI AHMET TİCARET")});
        db.exec("UPDATE chtanim SET ANACHID=ID WHERE ID=?", {cari});
        hareket(gun(1), 1250.5, 0, s("Satış faturası"), "FT-1");
        hareket(gun(2), 0, 1000, s("Nakit tahsilat"), "MK-7");
        hareket(gun(3), 0, 400, s("Havale"), "");
    }
    qint64 hareket(const QDateTime& t, double borc, double alacak, const QString& aciklama, const QString& evrak)
    {
        return db.insert("carihareket", {"CHID", "TARIH", "BORC", "ALACAK", "ACIKLAMA", "EVRAKNO", "ISLEMTIPIA", "TIP"},
                         {cari, t, borc, alacak, aciklama, evrak, borc ? s("Satış Faturası") : s("Nakit Tahsilat"), "N2"});
    }
};

void aralik(const char* ilk, const char* son, int sonuc = core::kTamam)
{
    DialogSeam::instance().queueResult(sonuc, QVariantMap{{"Edit1", ilk}, {"Edit2", son}}, {}, QLatin1String(core::yerel::tariharalik));
}

} // namespace

class TestCarihesapfrm : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { DialogSeam::instance().setScripted(true); }
    void init() { DialogSeam::instance().clear(); }

    void cancelShowsNothing()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection(), tdb->connectionText());
        Tcarihesapfrm w;
        aralik("", "", core::kIptal);
        w.hesapAc(f.cari);
        QCOMPARE(pencere::metinler(QLatin1String(core::yerel::tariharalik)),
                 QStringList{s("Cari hesap ayrıntısı için başlangıç ve bitiş tarihi seçin")});
        QVERIFY(!w.isVisible());
        QCOMPARE(w.Label28->text(), QString());
        QCOMPARE(w.model()->rowCount(), 0);
    }

    // The statement shown, a collection from the menu recomputes, and a picture of it.
    void statementAndCollection()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection(), tdb->connectionText());
        QStringList cagrilar;
        f.c.table().cariislem.yeniIslemAcCari = [&](const QString& kod, qint64 id, double tutar, const QDate& t) {
            cagrilar << QStringLiteral("%1 %2 %3 %4").arg(kod).arg(id).arg(tutar).arg(t == QDate::currentDate());
            return int(f.hareket(gun(3), 0, 100, s("Nakit tahsilat"), "MK-8"));
        };
        Tcarihesapfrm w;
        aralik("01.12.2026", "3.12.2026");
        QStringList goruldu;
        pencere::modaldaYap([&](QWidget* p) {
            goruldu << w.kartkodu->text() << w.kartismi->text() << w.t1->text() << w.t2->text() << w.t3->text()
                    << w.t4->text() << w.Label26->text() << w.Label27->text() << w.Label28->text();
            goruldu << pencere::gosterilen(*w.model(), "BA").join(u'|');
            // Credit rows money green, the debit row not.
            const QModelIndex borcSatiri = w.model()->index(0, 1), alacakSatiri = w.model()->index(1, 1);
            QCOMPARE(w.model()->data(borcSatiri, Qt::BackgroundRole).value<QColor>().isValid(), false);
            QCOMPARE(w.model()->data(alacakSatiri, Qt::BackgroundRole).value<QColor>(), QColor(192, 220, 192));
            QVERIFY(pencere::ekranGoruntusu(w, "carihesapfrm"));
            // Each statement layout and the letter go to the preview.
            for (const char* baslik : {"Ayrıntı Yazdır", "Ekstre Yazdır", "Kalem Ayrıntılı Ekstre", "Bakiyeli Ekstre", "Mütabakat"}) {
                for (QPushButton* b : w.findChildren<QPushButton*>())
                    if (b->text() == s(baslik))
                        b->click();
                goruldu << DialogSeam::instance().last().kind + u':' + DialogSeam::instance().last().caption;
            }
            QMenu* menu = w.nakitButon->menu();
            QCOMPARE(menu->actions().size(), 2);
            QCOMPARE(menu->actions().at(1)->text(), s("Nakit Tahsilat (N2)"));
            menu->actions().at(1)->trigger();
            goruldu << w.t2->text() << w.t3->text() << w.t4->text() << w.Label28->text();
            static_cast<QDialog*>(p)->accept();
        });
        w.hesapAc(f.cari);
        QCOMPARE(goruldu, (QStringList{"120.01", s("ÇAYCI AHMET TİCARET"), "1.250,50", "1.400,00", "149,50", "Alacak",
                                       "01.12.2026", "03.12.2026", "3", s("Borç|Borç|Alacak"), s("onizleme:Cari Hareket Raporu"),
                                       s("onizleme:Cari Hesap Ekstresi"), s("onizleme:Cari Hesap Ekstresi"),
                                       s("onizleme:Cari Hesap Ekstresi"), s("onizleme:MUTABAKAT MEKTUBU"), "1.500,00", "249,50",
                                       "Alacak", "4"}));
        QCOMPARE(cagrilar, QStringList{QStringLiteral("N2 %1 0 1").arg(f.cari)});
    }

    // The carried-over balance cannot be read while the movements can (a view over the movements
    // whose amounts before the range fail to add up, on both engines): the statement window and
    // the print entry of the list windows' loop say why and show or print nothing; the error
    // went uncaught and ended the program. The movements stay as they were.
    void unreadableCarriedOverBalance()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection(), tdb->connectionText());
        f.hareket(QDateTime(QDate(2026, 11, 30), QTime(0, 0)), 10, 0, s("Devir"), "DV-1");
        QVERIFY(f.db.exec("ALTER TABLE carihareket RENAME TO carihareket_yedek"));
        // SQLite: 1/0 is NULL and the integers' sum overflows; PostgreSQL: 1/0 fails.
        QVERIFY(f.db.exec("CREATE VIEW carihareket AS SELECT ID,ISLEMTIPI,CHID,TARIH,ACIKLAMA,ISLEMTIPIA,EVRAKNO,"
                          "ODENDIMIA,VADETARIH,CASE WHEN TARIH<'2026-12-02' THEN "
                          "COALESCE(1/(BORC-BORC),9223372036854775807) ELSE BORC END AS BORC,ALACAK "
                          "FROM carihareket_yedek"));
        Tcarihesapfrm w;
        w.ekstreYazdir(f.cari, QDate(2026, 12, 2), QDate(2026, 12, 3), finance::EkstreBaskisi::Devirli);
        const QStringList yazdirma = openertest::shownDialogs();
        aralik("02.12.2026", "3.12.2026");
        QString adet;
        pencere::modaldaYap([&](QWidget* p) {
            adet = w.Label28->text();
            static_cast<QDialog*>(p)->accept();
        });
        w.hesapAc(f.cari);
        const QStringList pencere = openertest::shownDialogs().mid(yazdirma.size());
        QVERIFY(f.db.exec("DROP VIEW carihareket"));
        QVERIFY(f.db.exec("ALTER TABLE carihareket_yedek RENAME TO carihareket"));
        QCOMPARE(yazdirma.size(), 1);
        QVERIFY2(!yazdirma.first().startsWith(QStringLiteral("yazdir:")), qPrintable(yazdirma.first()));
        const QStringList hatalar = pencere.filter(QRegularExpression(QStringLiteral("^(?!yerel_tariharalik:)")));
        QVERIFY2(hatalar.size() == 1, qPrintable(pencere.join(u'\n')));
        QCOMPARE(hatalar.first(), yazdirma.first());
        QCOMPARE(adet, QStringLiteral("0"));
        QCOMPARE(f.db.scalar("SELECT COUNT(*) FROM carihareket").toInt(), 4);
    }

    // A 16-character invoice number shows whole under "Evrak No" (it was cut to "ŞBE2026…"); a
    // statement of short numbers keeps the usual width.
    void documentNumberShownWhole()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection(), tdb->connectionText());
        Tcarihesapfrm w;
        QList<int> enler;
        int gereken = 0;
        const auto genislik = [&](QWidget* p) {
            const int sutun = w.model()->modelColumnOf(3);
            QCOMPARE(w.model()->headerData(sutun, Qt::Horizontal).toString(), s("Evrak No"));
            enler << w.DBGrid1->columnWidth(sutun);
            static_cast<QDialog*>(p)->accept();
        };
        aralik("01.12.2026", "03.12.2026");
        pencere::modaldaYap(genislik);
        w.hesapAc(f.cari);
        const QString no = s("ŞBE2026000004567");
        f.hareket(QDateTime(QDate(2026, 12, 3), QTime(17, 30)), 99.9, 0, s("Çay satışı"), no);
        gereken = QFontMetrics(w.DBGrid1->font()).horizontalAdvance(no);
        aralik("01.12.2026", "03.12.2026");
        pencere::modaldaYap(genislik);
        w.hesapAc(f.cari);
        QCOMPARE(enler.size(), 2);
        QCOMPARE(enler.first(), 80);
        // The cell's text and the style's margins and grid line, as the view lays a cell out.
        QVERIFY2(enler.last() > gereken && enler.last() >= grid::cellWidth(w.DBGrid1, no),
                 qPrintable(QString::number(enler.last()) + u'<' + QString::number(gereken)));
    }

    // A title of the column's whole 255 characters wraps under "Cari Ünvan": the window keeps
    // its width, so "Kapat" and the balance's side stay on the screen (the one-line title
    // widened the window past a 1600-pixel screen). A picture of it.
    void longTitleWraps()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection(), tdb->connectionText());
        const QString unvan = (s("ÇAĞLAYAN GIDA İTHALAT İHRACAT SANAYİ VE TİCARET LİMİTED ŞİRKETİ ÜSKÜDAR ŞUBESİ ") +
                               s("ÖĞRENCİ KANTİNİ VE ÇAY OCAĞI İŞLETMECİLİĞİ TOPTAN VE PERAKENDE SATIŞ MAĞAZASI "))
                                  .repeated(2)
                                  .left(255);
        QVERIFY(f.db.exec("UPDATE chtanim SET CHUNVAN=? WHERE ID=?", {unvan, f.cari}));
        Tcarihesapfrm w;
        aralik("01.12.2026", "03.12.2026");
        QStringList goruldu;
        pencere::modaldaYap([&](QWidget* p) {
            goruldu << w.kartismi->text() << w.t4->text();
            QVERIFY2(w.minimumSizeHint().width() <= 1000, qPrintable(QString::number(w.minimumSizeHint().width())));
            QVERIFY(w.rect().contains(w.t4->geometry()));
            QVERIFY(w.rect().contains(w.kapatButon->geometry()));
            QVERIFY(pencere::ekranGoruntusu(w, "carihesapfrm_uzun_unvan"));
            static_cast<QDialog*>(p)->accept();
        });
        w.hesapAc(f.cari);
        QCOMPARE(goruldu, (QStringList{unvan, "Alacak"}));
    }

    // "Mütabakat" states the balance of the statement the window shows at its end date: a
    // main account's over its group, a sub-account's its own (it stated the balance of its main
    // account's whole group under the sub-account's title).
    void letterOfTheShownStatement_data()
    {
        QTest::addColumn<bool>("altHesap");
        QTest::addColumn<QString>("bakiye");
        QTest::newRow("main account with its sub") << false << s("150,50 TL");
        QTest::newRow("sub-account alone") << true << s("300,00 TL");
    }
    void letterOfTheShownStatement()
    {
        QFETCH(bool, altHesap);
        QFETCH(QString, bakiye);
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            QSKIP("pdftotext is not installed");
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection(), tdb->connectionText());
        const qint64 alt = f.db.insert("chtanim", {"CHKOD", "CHUNVAN", "ANACHID"}, {"120.01.01", s("ÇAYCI AHMET ŞUBE"), f.cari});
        f.db.insert("carihareket", {"CHID", "TARIH", "BORC", "ALACAK", "ACIKLAMA", "ISLEMTIPIA", "TIP"},
                    {alt, QDateTime(QDate(2026, 12, 2), QTime(16, 45)), 300.0, 0.0, s("Şube satışı"), s("Fatura"), "F2"});
        QTemporaryDir klasor;
        const QString ini = QCoreApplication::applicationDirPath() + QStringLiteral("/VELTEntegre.ini");
        QSettings(ini, QSettings::IniFormat).setValue(QStringLiteral("Yazdirma/OnizlemePdfKlasoru"), klasor.path());
        Tcarihesapfrm w;
        aralik("01.12.2026", "03.12.2026");
        QString t3, mektup;
        pencere::modaldaYap([&](QWidget* p) {
            t3 = w.t3->text() + u' ' + w.t4->text();
            for (QPushButton* b : w.findChildren<QPushButton*>())
                if (b->text() == s("Mütabakat"))
                    b->click();
            mektup = DialogSeam::instance().last().details.value(0);
            static_cast<QDialog*>(p)->accept();
        });
        w.hesapAc(altHesap ? alt : f.cari);
        QSettings(ini, QSettings::IniFormat).remove(QStringLiteral("Yazdirma/OnizlemePdfKlasoru"));
        QCOMPARE(t3, bakiye.chopped(3) + s(" Borç"));
        QProcess p;
        p.start(pdftotext, {QStringLiteral("-layout"), mektup, QStringLiteral("-")});
        QVERIFY(p.waitForFinished());
        const QString metin = QString::fromUtf8(p.readAllStandardOutput()).simplified();
        QVERIFY2(metin.contains(s("03.12.2026 tarihi itibarı ile")), qPrintable(metin));
        QVERIFY2(metin.contains(bakiye + s(" (")) && metin.contains(s("BORÇ bakiyesi vermektedir.")), qPrintable(metin));
    }

    // The account windows' print entries compute without showing the window and send the
    // statement straight to the printer: here PDF files, read back as text.
    void printEntries()
    {
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            QSKIP("pdftotext is not installed");
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection(), tdb->connectionText());
        finance::cariHesapAcicisiniKaydet(f.c.table());
        QTemporaryDir klasor;
        const QString ini = QCoreApplication::applicationDirPath() + QStringLiteral("/VELTEntegre.ini");
        QSettings(ini, QSettings::IniFormat).setValue(QStringLiteral("Yazdirma/PdfKlasoru"), klasor.path());
        const auto metni = [&](const ui::ShownDialog& is) {
            QProcess p;
            p.start(pdftotext, {QStringLiteral("-layout"), is.details.value(0), QStringLiteral("-")});
            p.waitForFinished();
            return QString::fromUtf8(p.readAllStandardOutput());
        };
        f.c.table().carihesap.kalemliEkstreYazdir(f.cari, QDate(2026, 12, 2), QDate(2026, 12, 3));
        const ui::ShownDialog kalemli = DialogSeam::instance().last();
        f.c.table().carihesap.devirliEkstreYazdir(f.cari, QDate(2026, 12, 2), QDate(2026, 12, 2));
        const ui::ShownDialog devirli = DialogSeam::instance().last();
        QSettings(ini, QSettings::IniFormat).remove(QStringLiteral("Yazdirma/PdfKlasoru"));
        QCOMPARE(kalemli.kind + u':' + kalemli.caption + u':' + kalemli.text, s("yazdir:Cari Hesap Ekstresi:2 satır, 1 sayfa"));
        QCOMPARE(devirli.kind + u':' + devirli.text, s("yazdir:2 satır, 1 sayfa"));
        const QString k = metni(kalemli), d = metni(devirli);
        for (const char* parca : {"Sayfa No", "Ekstre Düzenlenme Tarih ve Saati", "MK-7", "Har.Sayısı : 2"})
            QVERIFY2(k.contains(s(parca)), qPrintable(k));
        for (const char* parca : {"Devreden Bakiye", "1.250,50", "250,50", "Borç"})
            QVERIFY2(d.contains(s(parca)), qPrintable(d));
        QVERIFY(!carihesapfrm().isVisible());
    }
};

QTEST_MAIN(TestCarihesapfrm)
#include "test_carihesapfrm.moc"

// The print dialog on the run's engine with windows offscreen: the layout box, the group
// defaults of the document entries, print and preview with their mark, the layout's printer
// mode, the bulk print, the slip and list entries, the keys and a screenshot of each form.
// The pages are the recording outputs.
#include "yazdirma_ornekleri.h"

#include "pencere_testi.h"

#include "dbupdate/firm_test_database.h"
#include "ui/dialog_seam.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QTimer>

using baski::Baski;
using baski::s;
using printing::kKapat;
using printing::kOnizleme;
using printing::kYazdir;
using ui::DialogSeam;

namespace {

// A scripted press of the dialog's button, with the layout box set first when given.
void bas(int dugme, int kutu = -1)
{
    QVariantMap alanlar;
    if (kutu >= 0)
        alanlar.insert(QStringLiteral("ComboBox1"), kutu);
    DialogSeam::instance().queue(ui::DialogAnswer{dugme, alanlar, {}, false});
}

QStringList ogeler(const QComboBox* kutu)
{
    QStringList r;
    for (int i = 0; i < kutu->count(); ++i)
        r << kutu->itemText(i);
    return r;
}

QString cagri(const char* form, const char* tur, qint64 arg, int index, bool dogrudan)
{
    return QStringLiteral("%1 %2 %3 %4 %5").arg(QLatin1String(form), QLatin1String(tur)).arg(arg).arg(index).arg(dogrudan ? 1 : 0);
}
const char* formu(int index) { return baski::kDuzenler[index - 1].dosmod.toInt() ? "Tfaturayazdirdosfrm" : "Tfaturayazdirfrm"; }

core::ListeYazdirDegerleri listeDegerleri()
{
    core::ListeYazdirDegerleri v;
    v.isim = s("A DEPO");
    v.aciklama = s("Açıklama");
    v.adres = s("Adres");
    v.vergiDairesi = s("Çankaya");
    v.vergiNo = QStringLiteral("123");
    v.baslik = s("Depo İrsaliyesi");
    v.tarih1 = QDate(2024, 5, 6);
    v.tarih2 = QDate(2024, 5, 7);
    v.saat = QTime(9, 30);
    return v;
}
const QString kListeArg = s("A DEPO|Açıklama|Adres|Çankaya|123|Depo İrsaliyesi|2024-05-06|2024-05-07|09:30||2");

db::Dataset ikiSatir()
{
    db::Dataset d(QStringList{QStringLiteral("STOKKOD"), QStringLiteral("MIKTAR2")});
    d.append({QStringLiteral("K1"), 3});
    d.append({QStringLiteral("K2"), 4});
    return d;
}

} // namespace

class TestYazdirmaDialogu : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { DialogSeam::instance().setScripted(true); }
    void init() { DialogSeam::instance().clear(); }

    // Five layouts list their names; three list five items, the last repeated, and item 5
    // prints with the third record.
    void layoutBox()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Baski b(tdb->connectionText());
        const qint64 id = b.fatura(5);
        bas(kKapat);
        b.t().faturayazdirdos.evrakYazdirSecimli(id);
        QCOMPARE(ogeler(b.dos().ComboBox1), (QStringList{s("Fatura Düzeni"), s("İrsaliye Düzeni"), s("İade Düzeni"),
                                                         s("Gelir Düzeni"), s("Depo Düzeni")}));
        QCOMPARE(b.dos().result(), kKapat);
        QVERIFY(b.sayfalar().isEmpty());
        QCOMPARE(b.yazdirildi(id), 0); // closing prints and marks nothing

        QVERIFY(b.db().exec(QStringLiteral("DELETE FROM faturatanim WHERE %1>3").arg(b.db().dialect().identifier("INDEX"))));
        b.duzenleriAc();
        bas(kYazdir, 4);
        b.t().faturayazdirdos.evrakYazdirSecimli(id);
        QCOMPARE(ogeler(b.dos().ComboBox1), (QStringList{s("Fatura Düzeni"), s("İrsaliye Düzeni"), s("İade Düzeni"),
                                                         s("İade Düzeni"), s("İade Düzeni")}));
        QCOMPARE(b.sayfalar(), QStringList{cagri("Tfaturayazdirfrm", "evrak", id, 3, true)});
    }

    // The group default of each kind on the dialog and the direct entries; a stored default
    // outside 0..4 leaves the first layout current and the box without a selection.
    void groupDefaults()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Baski b(tdb->connectionText());
        const struct { int islemTipi; int oge; } durumlar[] = {
            {1, 3}, {2, 3}, {3, 4}, {4, 4}, {6, 2}, {8, 2}, {9, 2}, {11, 5}, {12, 5}, {5, 1}, {10, 1}, {0, 1},
        };
        for (const auto& d : durumlar) {
            const qint64 id = d.islemTipi ? b.fatura(d.islemTipi) : 999999; // 0: an ID without a row
            const QString ad = QStringLiteral("ISLEMTIPI %1").arg(d.islemTipi);
            bas(kYazdir);
            b.t().faturayazdirdos.evrakYazdirSecimli(id);
            QVERIFY2(b.dos().ComboBox1->currentIndex() == d.oge - 1, qPrintable(ad));
            QVERIFY2(b.sayfalar() == QStringList{cagri(formu(d.oge), "evrak", id, d.oge, true)}, qPrintable(ad));
            b.t().faturayazdirdos.evrakYazdirDogrudan(id);
            QVERIFY2(b.sayfalar() == QStringList{cagri(formu(d.oge), "evrak", id, d.oge, true)}, qPrintable(ad));
            bas(kYazdir);
            b.t().faturayazdir.evrakYazdirSecimli(id); // the Windows form's own dialog
            QVERIFY2(b.win().ComboBox1->currentIndex() == d.oge - 1, qPrintable(ad));
            QVERIFY2(b.sayfalar() == QStringList{cagri("Tfaturayazdirfrm", "evrak", id, d.oge, true)}, qPrintable(ad));
        }

        b.varsayilanlar(7, 1, 3, 0, 4, 4);
        const qint64 id = b.fatura(1);
        bas(kYazdir);
        b.t().faturayazdirdos.evrakYazdirSecimli(id);
        QCOMPARE(b.dos().ComboBox1->currentIndex(), -1);
        QCOMPARE(b.sayfalar(), QStringList{cagri("Tfaturayazdirfrm", "evrak", id, 1, true)});
        b.t().faturayazdirdos.evrakYazdirDogrudan(id);
        QCOMPARE(b.sayfalar(), QStringList{cagri("Tfaturayazdirfrm", "evrak", id, 1, true)});
    }

    // "Yazdır" sends the page of the layout's printer, marks the document and leaves the
    // dialog open for another layout; the next request starts from the group default again.
    // The Windows form's own buttons never mark.
    void printMarks()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Baski b(tdb->connectionText());
        const qint64 irsaliye = b.fatura(9);
        bas(kYazdir);
        bas(kYazdir, 2);
        b.t().faturayazdirdos.evrakYazdirSecimli(irsaliye);
        QCOMPARE(b.sayfalar(), (QStringList{cagri("Tfaturayazdirdosfrm", "evrak", irsaliye, 2, true),
                                            cagri("Tfaturayazdirfrm", "evrak", irsaliye, 3, true)}));
        QCOMPARE(b.yazdirildi(irsaliye), 1);
        QVERIFY(b.dos().istek.dogrudanYazdir && b.win().istek.dogrudanYazdir);
        bas(kYazdir);
        b.t().faturayazdirdos.evrakYazdirSecimli(irsaliye);
        QCOMPARE(b.sayfalar(), QStringList{cagri("Tfaturayazdirdosfrm", "evrak", irsaliye, 2, true)});

        const qint64 fatura = b.fatura(2);
        bas(kYazdir);
        b.t().faturayazdir.evrakYazdirSecimli(fatura);
        QCOMPARE(b.sayfalar(), QStringList{cagri("Tfaturayazdirfrm", "evrak", fatura, 3, true)});
        QCOMPARE(b.yazdirildi(fatura), 0);
    }

    // "Önizleme" produces the same page without printing and marks nothing; neither does a
    // print whose page sent no page, on the dialog or at once.
    void previewAndEmptyPrint()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Baski b(tdb->connectionText());
        const qint64 id = b.fatura(2);
        bas(kOnizleme);
        b.t().faturayazdirdos.evrakYazdirSecimli(id);
        QCOMPARE(b.sayfalar(), QStringList{cagri("Tfaturayazdirfrm", "evrak", id, 3, false)});
        QVERIFY(!b.dos().istek.dogrudanYazdir && !b.win().istek.dogrudanYazdir);
        QCOMPARE(b.yazdirildi(id), 0);

        b.grafik->gonderilenSayfa = 0;
        bas(kYazdir);
        b.t().faturayazdirdos.evrakYazdirSecimli(id);
        b.t().faturayazdirdos.evrakYazdirDogrudan(id);
        QCOMPARE(b.sayfalar(), (QStringList{cagri("Tfaturayazdirfrm", "evrak", id, 3, true),
                                            cagri("Tfaturayazdirfrm", "evrak", id, 3, true)}));
        QCOMPARE(b.yazdirildi(id), 0);
    }

    // A mark that fails shows the database library's SQL error window; the page went out.
    void markFails()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Baski b(tdb->connectionText());
        const qint64 id = b.fatura(2);
        QVERIFY(b.db().exec(QStringLiteral("ALTER TABLE fatura DROP COLUMN YAZDIRILDI")));
        b.t().faturayazdirdos.evrakYazdirDogrudan(id);
        QCOMPARE(b.sayfalar(), QStringList{cagri("Tfaturayazdirfrm", "evrak", id, 3, true)});
        const QList<ui::ShownDialog> hatalar = pencere::gorulen(QStringLiteral("sqlhata"));
        QCOMPARE(hatalar.size(), 1);
        QVERIFY(hatalar.first().text.contains(QLatin1String("YAZDIRILDI")));
    }

    // DOSMOD NULL and a layout table without the column (the local one, taken before the SQL
    // table) give the Windows page; a layout table without records prints and marks nothing and
    // says where layouts are designed.
    void unreadableTextMode()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Baski b(tdb->connectionText());
        const qint64 id = b.fatura(9); // item 2, a text layout
        QVERIFY(b.db().exec(QStringLiteral("UPDATE faturatanim SET DOSMOD=NULL WHERE %1=2").arg(b.db().dialect().identifier("INDEX"))));
        b.duzenleriAc();
        b.t().faturayazdirdos.evrakYazdirDogrudan(id);
        QCOMPARE(b.sayfalar(), QStringList{cagri("Tfaturayazdirfrm", "evrak", id, 2, true)});

        QTemporaryDir ortak;
        const QString text = QStringLiteral("Provider=QSQLITE;Data Source=sqlite:%1;Initial Catalog=faturatanim").arg(ortak.path());
        QVERIFY(db::Connection::createDatabase(text));
        {
            db::Connection yerel;
            QVERIFY(yerel.open(text));
            QVERIFY(yerel.exec(
                QStringLiteral("CREATE TABLE faturatanim (\"INDEX\" float, ACIKLAMA varchar(80), SATISIRSALIYE float, A1 int)")));
            for (int i = 1; i <= 3; ++i)
                QVERIFY(yerel.exec(QStringLiteral("INSERT INTO faturatanim VALUES (?, ?, 2, 1)"), {i, QStringLiteral("Yerel %1").arg(i)}));
        }
        QVERIFY(b.c.context->data.faturatanim.open(ortak.path()));
        bas(kYazdir);
        b.t().faturayazdirdos.evrakYazdirSecimli(id);
        QCOMPARE(ogeler(b.dos().ComboBox1), (QStringList{"Yerel 1", "Yerel 2", "Yerel 3", "Yerel 3", "Yerel 3"}));
        QCOMPARE(b.sayfalar(), QStringList{cagri("Tfaturayazdirfrm", "evrak", id, 3, true)});
        b.c.context->data.faturatanim.close();

        QVERIFY(b.db().exec(QStringLiteral("DELETE FROM faturatanim")));
        QVERIFY(b.db().exec(QStringLiteral("UPDATE fatura SET YAZDIRILDI=0")));
        b.duzenleriAc();
        DialogSeam::instance().clear();
        b.t().faturayazdirdos.evrakYazdirDogrudan(id);
        QVERIFY(b.sayfalar().isEmpty());
        QCOMPARE(b.yazdirildi(id), 0);
        QVERIFY(DialogSeam::instance().last().text.contains(s("\"Fatura Dizaynı\"")));
    }

    // Three documents at once: three outputs without a dialog, each with its group's layout
    // and printer, all three marked; a sales waybill takes the waybill layout here too.
    void bulkPrint()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Baski b(tdb->connectionText());
        const qint64 satis = b.fatura(2), irsaliye = b.fatura(6), gelir = b.fatura(11);
        QStringList beklenen;
        for (const auto& [id, oge] : {std::pair{satis, 3}, std::pair{irsaliye, 2}, std::pair{gelir, 5}}) {
            b.t().faturayazdirdos.evrakYazdirDogrudan(id);
            beklenen << b.sayfalar();
            QCOMPARE(beklenen.last(), cagri(formu(oge), "evrak", id, oge, true));
        }
        QCOMPARE(beklenen.size(), 3);
        QVERIFY(pencere::gorulen(QStringLiteral("faturayazdirdos")).isEmpty());
        QCOMPARE(b.yazdirilanSayisi(), 3);
    }

    // Slips and lists: the DEPOARASIHAREKET default, the slip page by the layout's printer with
    // the FISNO, a slip after a list, the lists at once and through the dialog with the eleven
    // inputs, the Windows form prepared for a slip without a window; none writes `fatura`.
    void slipsAndLists()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Baski b(tdb->connectionText());
        const qint64 id = b.fatura(2);
        bas(kOnizleme);
        b.t().faturayazdirdos.evrakYazdirSecimli(id); // leaves the request on this document
        b.sayfalar();

        bas(kYazdir);
        bas(kOnizleme);
        bas(kYazdir, 0);
        b.t().faturayazdirdos.depoFisiYazdirSecimli(77, 5);
        QCOMPARE(b.sayfalar(), (QStringList{cagri("Tfaturayazdirdosfrm", "depoFisi", 77, 5, true),
                                            cagri("Tfaturayazdirdosfrm", "depoFisi", 77, 5, false),
                                            cagri("Tfaturayazdirfrm", "depoFisi", 77, 1, true)}));
        QCOMPARE(b.win().istek.evrakGrubu, 5);

        const db::Dataset satirlar = ikiSatir();
        b.t().faturayazdirdos.listeYazdirDogrudan(listeDegerleri(), satirlar, 5, true);
        QCOMPARE(b.sayfalar(), QStringList{"Tfaturayazdirdosfrm liste " + kListeArg + " 5 1"});
        QVERIFY(!b.dos().istek.satirlar && !b.win().istek.satirlar); // the lines stay the caller's
        bas(kOnizleme);
        b.t().faturayazdirdos.listeYazdirSecimli(listeDegerleri(), satirlar, 5, false);
        QCOMPARE(b.sayfalar(), QStringList{"Tfaturayazdirdosfrm liste " + kListeArg + " 5 0"});
        bas(kYazdir);
        b.t().faturayazdirdos.depoFisiYazdirSecimli(78, 5);
        QCOMPARE(b.sayfalar(), QStringList{cagri("Tfaturayazdirdosfrm", "depoFisi", 78, 5, true)});

        b.varsayilanlar(2, 1, 3, 0, 0, 4); // the slips' default now a Windows layout
        b.t().faturayazdirdos.listeYazdirDogrudan(listeDegerleri(), satirlar, 5, true);
        QCOMPARE(b.sayfalar(), QStringList{"Tfaturayazdirfrm liste " + kListeArg + " 1 1"});

        b.varsayilanlar(2, 1, 3, 0, 2, 4);
        DialogSeam::instance().clear();
        b.t().faturayazdir.depoFisiDuzenHazirla(79, 5);
        QVERIFY(DialogSeam::instance().shown().isEmpty());
        QVERIFY(b.sayfalar().isEmpty());
        QCOMPARE(b.win().ComboBox1->currentIndex(), 2);
        QCOMPARE(b.win().istek.fisNo, qint64(79));
        QVERIFY(!b.win().istek.evrakModu);
        QCOMPARE(b.yazdirildi(id), 0);
    }

    // The slip windows' save-and-print: the slip at once with the group's default layout on
    // that layout's printer, no dialog, after a list request too; `fatura` stays unmarked.
    void slipPrintedAtOnce()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Baski b(tdb->connectionText());
        const qint64 id = b.fatura(2);
        const db::Dataset satirlar = ikiSatir();
        b.t().faturayazdirdos.listeYazdirDogrudan(listeDegerleri(), satirlar, 5, true);
        b.sayfalar();
        DialogSeam::instance().clear();
        b.t().faturayazdirdos.depoFisiYazdirDogrudan(82, 5);
        QCOMPARE(b.sayfalar(), QStringList{cagri("Tfaturayazdirdosfrm", "depoFisi", 82, 5, true)});
        QVERIFY(DialogSeam::instance().shown().isEmpty());
        b.varsayilanlar(2, 1, 3, 0, 0, 4); // the slips' default now a Windows layout
        b.t().faturayazdirdos.depoFisiYazdirDogrudan(83, 5);
        QCOMPARE(b.sayfalar(), QStringList{cagri("Tfaturayazdirfrm", "depoFisi", 83, 1, true)});
        QCOMPARE(b.yazdirildi(id), 0);
    }

    // Esc closes; Enter with Ctrl alone previews; Enter, Shift+Enter and Ctrl+Shift+Enter print.
    void keys()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Baski b(tdb->connectionText());
        b.t().faturayazdirdos.depoFisiYazdirSecimli(80, 5);
        const struct { Qt::Key tus; Qt::KeyboardModifiers ek; bool dogrudan; } durumlar[] = {
            {Qt::Key_Return, Qt::ControlModifier, false},
            {Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier, false},
            {Qt::Key_Return, Qt::NoModifier, true},
            {Qt::Key_Enter, Qt::KeypadModifier, true},
            {Qt::Key_Return, Qt::ShiftModifier, true},
            {Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier, true},
        };
        for (const auto& d : durumlar) {
            QTest::keyClick(&b.dos(), d.tus, d.ek);
            QCOMPARE(b.sayfalar(), QStringList{cagri("Tfaturayazdirdosfrm", "depoFisi", 80, 5, d.dogrudan)});
        }
        core::Query& isSorgusu = b.c.context->data.faturavarmiquery;
        isSorgusu.setSql(QStringLiteral("SELECT 1 AS BIR"));
        isSorgusu.open();
        QSignalSpy kapandi(&b.dos(), &QDialog::finished);
        QTest::keyClick(&b.dos(), Qt::Key_Escape);
        QCOMPARE(kapandi.size(), 1);
        QCOMPARE(kapandi.first().first().toInt(), kKapat);
        QVERIFY(b.sayfalar().isEmpty());
        QVERIFY(!isSorgusu.active()); // the pages' work query is closed with the form
    }

    // A slip window stays on top of the program's windows; the print dialog it opens ("İrs.
    // Yazdır") belongs to the main window and was shown behind it, unseen, holding the slip
    // window as a modal dialog does. While the dialog shows, the slip window is an ordinary
    // window; it stays on top again once the dialog closes.
    void usttekiPencereninUstunde()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Baski b(tdb->connectionText());
        QWidget fis(nullptr, Qt::Window | Qt::WindowStaysOnTopHint);
        fis.setWindowTitle(s("MERKEZ DEPO [Depo Giriş Fişi]"));
        fis.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fis));
        DialogSeam::instance().setScripted(false);
        bool gorundu = false, fisUstte = true;
        QTimer::singleShot(0, &b.dos(), [&] {
            gorundu = b.dos().isVisible();
            fisUstte = fis.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            b.dos().done(kKapat);
        });
        b.t().faturayazdirdos.depoFisiYazdirSecimli(82, 5);
        DialogSeam::instance().setScripted(true);
        QVERIFY(gorundu);
        QVERIFY2(!fisUstte, "the slip window stayed on top of the print dialog");
        QVERIFY(fis.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(fis.isVisible());
        QVERIFY(b.sayfalar().isEmpty());
    }

    void screenshots()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Baski b(tdb->connectionText());
        b.t().faturayazdirdos.depoFisiYazdirSecimli(81, 5);
        b.t().faturayazdir.depoFisiDuzenHazirla(81, 5);
        QVERIFY(pencere::ekranGoruntusu(b.dos(), "faturayazdirdosfrm"));
        QVERIFY(pencere::ekranGoruntusu(b.win(), "faturayazdirfrm"));
    }
};

QTEST_MAIN(TestYazdirmaDialogu)
#include "test_yazdirma_dialogu.moc"

// Printing from the document window offscreen on the run's engine, answered through the dialog
// seam: the layout print with and without the e-invoice notice, the plain A4 page with the
// reflection choice (answered, cancelled, not offered) and the A5 page read back from their
// PDFs, the line export, and the line popups reached from the window (warehouse spread refusals,
// the warehouse button, the F2 calculator of r7, the barcode details through the stock entry).
#include "invoices/document_kinds.h"
#include "invoices/fatura_toplam_paneli.h"
#include "invoices/faturafrm.h"
#include "invoices/invoice_list.h"
#include "invoices/invoice_store.h"

#include "fatura_ornekleri.h"
#include "opener_recorder.h"
#include "pencere_testi.h"

#include "bind_dbu_table.h"
#include "bind_scm.h"
#include "data.h"
#include "field_binding.h"
#include "query.h"

#include "db/dialect.h"
#include "dbupdate/firm_test_database.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"
#include "scm/dialog_sonuclari.h"
#include "ui/dialog_seam.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>

using namespace invoices;
using faturaornek::s;
using ui::DialogSeam;

namespace {

const QString kEFaturaNotu =
    s("bilgi:Dikkat! Seçili cari hesap E-Fatura kullanıyor olarak işeretli. Matbu fatura kesilmemesi gerekir");

struct Ortam {
    ornek::Firma f;
    db::Connection& c;
    openertest::Recorder kayit;
    QList<int> gecmisSatirlari; // rows handed to log1.gecmisGoster, per call
    QStringList gecmisKodlari;
    Ortam(db::Connection& baglanti, const QString& metin) : f(baglanti, metin), c(f.baglanti())
    {
        int n = 0;
        const EvrakTuru* t = evrakTurleri(n);
        for (int i = 0; i < n; ++i)
            f.c.set(s("HAR_") + QLatin1String(t[i].kod), s("111111"));
        QFile::remove(QCoreApplication::applicationDirPath() + s("/DATA/faturano.velt"));
        QFile::remove(QCoreApplication::applicationDirPath() + s("/DATA/irsaliyeno.velt"));
        core::OpenerTable& tablo = f.c.table();
        tablo.faturayazdirdos.evrakYazdirSecimli = kayit.entry(s("faturayazdirdos.evrakYazdirSecimli"));
        tablo.log1.gecmisGoster = [this](const db::Dataset& d) {
            gecmisSatirlari << d.recordCount();
            for (int r = 0; r < d.recordCount(); ++r)
                gecmisKodlari << d.valueAt(r, d.fieldIndex(s("STOKKOD"))).toString();
        };
        DialogSeam::instance().clear();
    }
    core::Tdata& data() { return f.c.context->data; }
};

QStringList gorulen() { return openertest::shownDialogs(); }

// A stored sales invoice of `cari` with two lines of 2 x 100 and 1 x 50 in warehouse `depo`.
qint64 satisFaturasi(Ortam& o, qint64 cari, qint64 depo, int islemTipi = 2, const QString& tip = s("F2"))
{
    using namespace faturaornek;
    Belge b;
    b.cari = cari;
    b.depo = depo;
    b.islemTipi = islemTipi;
    b.hareketTipi = tip;
    const qint64 id = belge(o.c, b);
    satir(o.c, id, {stok(o.c, s("ÇAY-1KG")), depo, s("Çıkış"), 2, 100});
    satir(o.c, id, {stok(o.c, s("ŞEKER")), depo, s("Çıkış"), 1, 50});
    return id;
}

QString pdfMetni(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {"-layout", pdf, "-"});
    return p.waitForFinished(30000) && p.exitCode() == 0 ? QString::fromUtf8(p.readAllStandardOutput()) : QString();
}

// The PDF previews written while it lives.
struct PdfKlasoru {
    QTemporaryDir klasor;
    QString ini = QCoreApplication::applicationDirPath() + QStringLiteral("/VELTEntegre.ini");
    PdfKlasoru() { QSettings(ini, QSettings::IniFormat).setValue(QStringLiteral("Yazdirma/OnizlemePdfKlasoru"), klasor.path()); }
    ~PdfKlasoru() { QSettings(ini, QSettings::IniFormat).remove(QStringLiteral("Yazdirma/OnizlemePdfKlasoru")); }
    // The text of the last preview, or empty when none was shown since the seam was cleared.
    static QString son()
    {
        const QList<ui::ShownDialog> g = DialogSeam::instance().shown();
        for (auto it = g.crbegin(); it != g.crend(); ++it)
            if (it->kind == QLatin1String("onizleme"))
                return pdfMetni(it->details.value(0));
        return {};
    }
};

struct Aktarim {
    QStringList alanlar, basliklar;
    bool sonuc = true;
};
Aktarim& aktarim()
{
    static Aktarim a;
    return a;
}
bool aktarimKaydet(db::Dataset*, QStringList* alanlar, QStringList* basliklar, QStringList*, const char*)
{
    aktarim().alanlar = *alanlar;
    aktarim().basliklar = *basliklar;
    return aktarim().sonuc;
}

} // namespace

class TestFaturafrmYazdir : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { DialogSeam::instance().setScripted(true); }

    // An e-invoice account's F2: the notice, then the print entry with the ID (also by Ctrl+P and
    // from "Ek Seçenekler"); an F1 of the same account: no notice; a new document: nothing.
    void layoutPrint()
    {
        using namespace faturaornek;
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const qint64 ef = cari(o.c, s("EFATURALI"), {{s("EFATURA_KULLANIYOR"), 1}});
        const qint64 a = depo(o.c, s("MERKEZ"));
        const qint64 satis = satisFaturasi(o, ef, a), alis = satisFaturasi(o, ef, a, 1, s("F1"));
        std::unique_ptr<Tfaturafrm> w(new Tfaturafrm(o.c));
        QVERIFY(w->evrakAc(satis, false, 0));
        QVERIFY(w->eFaturaCari);
        DialogSeam::instance().clear();
        w->SpeedButton3Click();
        QCOMPARE(gorulen(), QStringList{kEFaturaNotu});
        QCOMPARE(o.kayit.calls, QStringList{s("faturayazdirdos.evrakYazdirSecimli %1").arg(satis)});
        QVERIFY(pencere::ekranGoruntusu(*w, "faturafrm_yazdir")); // shown, so the shortcut is live
        w->show();
        w->activateWindow();
        QTest::keyClick(w.get(), Qt::Key_P, Qt::ControlModifier);
        w->MatbuYazdr1->trigger();
        QCOMPARE(o.kayit.calls.size(), 3);

        o.kayit.calls.clear();
        QVERIFY(w->evrakAc(alis, false, 0));
        DialogSeam::instance().clear();
        w->SpeedButton3Click();
        QVERIFY2(gorulen().isEmpty(), qPrintable(gorulen().join(u'|')));
        QCOMPARE(o.kayit.calls, QStringList{s("faturayazdirdos.evrakYazdirSecimli %1").arg(alis)});

        o.kayit.calls.clear();
        w->yeniEvrakAc(s("F2"), false, QDate(2026, 3, 1));
        w->MatbuYazdr1->trigger();
        w->SpeedButton3Click();
        QVERIFY(o.kayit.calls.isEmpty());
        w->hide();
    }

    // The print marks the stored row: the window shows it at once, and a later save keeps it
    // instead of writing back the unmarked state it was opened with.
    void printedMarkAfterPrint()
    {
        using namespace faturaornek;
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const qint64 id = satisFaturasi(o, cari(o.c, s("ÖZ GIDA")), depo(o.c, s("MERKEZ")));
        o.f.c.table().faturayazdirdos.evrakYazdirSecimli = [&o](qint64 faturaId) {
            o.c.exec(s("UPDATE fatura SET YAZDIRILDI=1 WHERE ID=?"), {faturaId});
        };
        std::unique_ptr<Tfaturafrm> w(new Tfaturafrm(o.c));
        QVERIFY(w->evrakAc(id, false, 0));
        QCOMPARE(w->yazdirildipanel->text(), s("Evrak Yazdırılmadı"));
        w->SpeedButton3Click();
        QCOMPARE(w->yazdirildipanel->text(), s("Evrak Yazdırıldı"));
        w->c5->setText(s("Nisan teslimatı"));
        QVERIFY(w->duzelt_kaydetClick());
        QCOMPARE(o.c.scalar(s("SELECT YAZDIRILDI FROM fatura WHERE ID=?"), {id}).toInt(), 1);
        QCOMPARE(o.c.scalar(s("SELECT ACIKLAMA FROM fatura WHERE ID=?"), {id}).toString(), s("Nisan teslimatı"));
    }

    // Printed in the window, then marked "not printed" from the list while the window stays
    // open: the window's save keeps the list's mark, as the print's own mark is no change of it.
    void printedInWindowThenUnmarkedFromList()
    {
        using namespace faturaornek;
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const qint64 id = satisFaturasi(o, cari(o.c, s("ÖZ GIDA")), depo(o.c, s("MERKEZ")));
        o.f.c.table().faturayazdirdos.evrakYazdirSecimli = [&o](qint64 faturaId) {
            o.c.exec(s("UPDATE fatura SET YAZDIRILDI=1 WHERE ID=?"), {faturaId});
        };
        std::unique_ptr<Tfaturafrm> w(new Tfaturafrm(o.c));
        QVERIFY(w->evrakAc(id, false, 0));
        w->SpeedButton3Click();
        QCOMPARE(w->yazdirildipanel->text(), s("Evrak Yazdırıldı"));
        InvoiceList liste(o.c);
        const TopluSonuc r = liste.topluDegistir(TopluDegisiklik::Yazdirildi, {id}, 0, {});
        QVERIFY2(r.degisen == 1, qPrintable(r.hata));
        w->c5->setText(s("Haziran teslimatı, Iğdır"));
        QVERIFY(w->duzelt_kaydetClick());
        QCOMPARE(o.c.scalar(s("SELECT YAZDIRILDI FROM fatura WHERE ID=?"), {id}).toInt(), 0);
        QCOMPARE(o.c.scalar(s("SELECT ACIKLAMA FROM fatura WHERE ID=?"), {id}).toString(), s("Haziran teslimatı, Iğdır"));
        QCOMPARE(w->yazdirildipanel->text(), s("Evrak Yazdırılmadı"));
    }

    // The mark changed from the list while the window stays open on the document: the window's
    // save keeps what the list stored. A mark the clerk changes in the window is stored.
    void printedMarkChangedElsewhere_data()
    {
        QTest::addColumn<int>("kayitli");  // YAZDIRILDI when the window opens
        QTest::addColumn<int>("listeden"); // what the list sets meanwhile (-1: nothing)
        QTest::addColumn<bool>("pencereden"); // the clerk toggles the mark in the window
        QTest::addColumn<int>("beklenen");
        QTest::newRow("printed from the list") << 0 << 1 << false << 1;
        QTest::newRow("marked not printed from the list") << 1 << 0 << false << 0;
        QTest::newRow("toggled in the window") << 0 << -1 << true << 1;
        QTest::newRow("unmarked in the window") << 1 << -1 << true << 0;
        QTest::newRow("nothing changed") << 1 << -1 << false << 1;
    }
    void printedMarkChangedElsewhere()
    {
        QFETCH(int, kayitli);
        QFETCH(int, listeden);
        QFETCH(bool, pencereden);
        QFETCH(int, beklenen);
        using namespace faturaornek;
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const qint64 id = satisFaturasi(o, cari(o.c, s("ÖZ GIDA")), depo(o.c, s("MERKEZ")));
        QVERIFY(o.c.exec(s("UPDATE fatura SET YAZDIRILDI=? WHERE ID=?"), {kayitli, id}));
        std::unique_ptr<Tfaturafrm> w(new Tfaturafrm(o.c));
        QVERIFY(w->evrakAc(id, false, 0));
        QCOMPARE(w->yazdirildipanel->text(), kayitli ? s("Evrak Yazdırıldı") : s("Evrak Yazdırılmadı"));
        if (listeden >= 0) {
            InvoiceList liste(o.c);
            const TopluSonuc r = liste.topluDegistir(TopluDegisiklik::Yazdirildi, {id}, listeden, {});
            QVERIFY2(r.degisen == 1, qPrintable(r.hata));
        }
        if (pencereden) {
            DialogSeam::instance().queueResult(scm::kOnayEvet, {}, {}, QLatin1String(scm::tur::onay));
            w->yazdirildipanel->click();
        }
        w->c5->setText(s("Mayıs teslimatı, İzmir"));
        QVERIFY(w->duzelt_kaydetClick());
        QCOMPARE(o.c.scalar(s("SELECT YAZDIRILDI FROM fatura WHERE ID=?"), {id}).toInt(), beklenen);
        QCOMPARE(o.c.scalar(s("SELECT ACIKLAMA FROM fatura WHERE ID=?"), {id}).toString(), s("Mayıs teslimatı, İzmir"));
        QCOMPARE(w->yazdirildipanel->text(), beklenen ? s("Evrak Yazdırıldı") : s("Evrak Yazdırılmadı"));
        // Opened again, the window shows the stored mark.
        std::unique_ptr<Tfaturafrm> yeniden(new Tfaturafrm(o.c));
        QVERIFY(yeniden->evrakAc(id, false, 0));
        QCOMPARE(yeniden->yazdirildipanel->text(), beklenen ? s("Evrak Yazdırıldı") : s("Evrak Yazdırılmadı"));
    }

    // A description typed and not saved: the print says so and prints nothing (it would print the
    // stored text); saved, the print goes out with the typed text stored.
    void unsavedEditsAreNotPrinted()
    {
        using namespace faturaornek;
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const qint64 id = satisFaturasi(o, cari(o.c, s("ÖZ GIDA")), depo(o.c, s("MERKEZ")));
        std::unique_ptr<Tfaturafrm> w(new Tfaturafrm(o.c));
        QVERIFY(w->evrakAc(id, false, 0));
        w->c5->clear();
        for (const QChar harf : s("Çay ve şeker, İzmir teslim")) // as the keyboard sends them
            QTest::sendKeyEvent(QTest::Click, w->c5, Qt::Key_unknown, QString(harf), Qt::NoModifier);
        DialogSeam::instance().clear();
        w->SpeedButton3Click();
        QVERIFY(o.kayit.calls.isEmpty());
        QCOMPARE(gorulen().size(), 1);
        QVERIFY2(gorulen().first().startsWith(s("hata:Evrakta kaydedilmemiş değişiklikler var")), qPrintable(gorulen().first()));
        QVERIFY(w->duzelt_kaydetClick());
        QCOMPARE(o.c.scalar(s("SELECT ACIKLAMA FROM fatura WHERE ID=?"), {id}).toString(), s("Çay ve şeker, İzmir teslim"));
        DialogSeam::instance().clear();
        w->SpeedButton3Click();
        QCOMPARE(o.kayit.calls, QStringList{s("faturayazdirdos.evrakYazdirSecimli %1").arg(id)});
    }

    // A4 over the firm's layout table (layout 2 reflects line discount 2): the choice preselected
    // and answered, a cancel, no choice once the flags are off; A5 with the window's totals.
    void plainPrints()
    {
        using namespace faturaornek;
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const QString idx = o.c.dialect().identifier(QStringLiteral("INDEX"));
        o.c.exec(s("DELETE FROM faturatanim"));
        QVERIFY(o.c.exec(s("INSERT INTO faturatanim (%1, ACIKLAMA, SATISFATURA) VALUES (1, 'Bir', 1)").arg(idx)));
        QVERIFY(o.c.exec(s("INSERT INTO faturatanim (%1, ACIKLAMA, KI2FIYATAYANSIT) VALUES (2, 'İki', 1)").arg(idx)));
        o.data().faturatanimsql.open();
        const qint64 ch = cari(o.c, s("ÖZ GIDA"));
        hareket(o.c, ch, -20); // with the invoice's own 100 the account owes 80
        const qint64 id = satisFaturasi(o, ch, depo(o.c, s("MERKEZ")));
        o.c.exec(s("UPDATE fatura SET CH_CHUNVAN='ÖZ GIDA Ticaret' WHERE ID=?"), {id});
        std::unique_ptr<Tfaturafrm> w(new Tfaturafrm(o.c));
        QVERIFY(w->evrakAc(id, false, 0));
        db::Dataset& rx = w->store().rx();
        rx.first();
        rx.setValue(s("KI1"), 10);
        rx.setValue(s("KI2"), 20);
        w->kalemleriDegisti();
        PdfKlasoru pdf;

        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(scm::kKabul, s("00010"), {}, QLatin1String(scm::tur::coklusecim));
        w->YazdrBoA41Click();
        QCOMPARE(DialogSeam::instance().shown().value(0).kind, s("coklusecim"));
        QCOMPARE(DialogSeam::instance().shown().value(0).text.split(u'\n').value(3), s("Kalem İskonto 2 Fiyata Yansıt"));
        QString metin = PdfKlasoru::son();
        // Line 1 at 100 less 20 %: 80, two of them 160; discount 1 still shown, discount 2 as 0.
        for (const char* parca : {"Fatura Dökümü", "ÖZ GIDA Ticaret", "FF000041", "01.03.2026", "KDV Hariç", "160,00",
                                  "Son Hesap Bakiyesi :80,00 TL Borç", "MERKEZ Depo"})
            QVERIFY2(metin.contains(s(parca)), qPrintable(s(parca) + u'\n' + metin));
        QVERIFY2(metin.contains(s("Matrah")) && metin.contains(w->toplamPaneli->deger(s("w6"))->text()), qPrintable(metin));

        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(scm::kRed, {}, {}, QLatin1String(scm::tur::coklusecim));
        w->YazdrBoA41Click();
        QVERIFY(PdfKlasoru::son().isEmpty());

        o.c.exec(s("UPDATE faturatanim SET KI2FIYATAYANSIT=0"));
        o.data().faturatanimsql.open();
        DialogSeam::instance().clear();
        w->YazdrBoA41Click();
        QCOMPARE(DialogSeam::instance().shown().size(), 1); // the preview alone
        QVERIFY(PdfKlasoru::son().contains(s("200,00")));

        DialogSeam::instance().clear();
        w->YazdrBoA51Click();
        metin = PdfKlasoru::son();
        for (const char* ad : {"w1", "w5", "w6", "w10", "w12"})
            QVERIFY2(metin.contains(w->toplamPaneli->deger(s(ad))->text()), qPrintable(s(ad) + u'\n' + metin));
        QVERIFY(metin.contains(s("Son Hesap Bakiyesi :80,00 TL Borç")));
    }

    // A line typed as 1.100 for 10.000 (9,0909 a piece, the price kept to four decimals) printed
    // plain on A4 after the invoice was saved and opened again: the line and the goods total are the
    // 10.000,00 the window shows, also with its 12,5 % line discount reflected into the price
    // (8.750,00); the quantity times the read-back price printed 9.999,99 and 8.749,99.
    void plainPrintOfATypedAmount_data()
    {
        QTest::addColumn<bool>("yansit");
        QTest::addColumn<QString>("satir");
        QTest::addColumn<QString>("yanlis");
        QTest::newRow("discount shown beside the price") << false << "10.000,00" << "9.999,99";
        QTest::newRow("discount reflected into the price") << true << "8.750,00" << "8.749,99";
    }
    void plainPrintOfATypedAmount()
    {
        using namespace faturaornek;
        QFETCH(bool, yansit);
        QFETCH(QString, satir);
        QFETCH(QString, yanlis);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const QString idx = o.c.dialect().identifier(QStringLiteral("INDEX"));
        o.c.exec(s("DELETE FROM faturatanim"));
        if (yansit) {
            QVERIFY(o.c.exec(s("INSERT INTO faturatanim (%1, ACIKLAMA, SATISFATURA) VALUES (1, 'Bir', 1)").arg(idx)));
            QVERIFY(o.c.exec(s("INSERT INTO faturatanim (%1, ACIKLAMA, KI1FIYATAYANSIT) VALUES (2, 'İki', 1)").arg(idx)));
        }
        o.data().faturatanimsql.open();
        o.c.exec(s("UPDATE depotanim SET AKTIF=0")); // the seeded warehouse: MERKEZ is the one active
        const qint64 ch = cari(o.c, s("ÖZ GIDA")), dp = depo(o.c, s("MERKEZ")), st = stok(o.c, s("ÇAY-1KG"));
        scm_ayar_adoconn(&o.c); // the save's look-ups read through it
        const auto birak = qScopeGuard([] { scm_ayar_adoconn(nullptr); });
        std::unique_ptr<Tfaturafrm> w(new Tfaturafrm(o.c));
        w->cariYeniEvrakAc(s("F2"), false, ch, QDate(2026, 3, 1));
        w->goster();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QVERIFY(w->stokKartiniYukle(st));
        for (const auto& [e, metin] : {std::pair{w->r5, "12,5"}, std::pair{w->r8, "1.100"}, std::pair{w->r10, "10.000"}}) {
            e->setFocus();
            e->selectAll();
            QTest::keyClicks(e, s(metin));
        }
        QTest::keyClick(w->r10, Qt::Key_Return);
        QCOMPARE(w->store().rx().recordCount(), 1);
        w->f1->setText(s("FF000500"));
        QVERIFY2(w->duzelt_kaydetClick(), qPrintable(gorulen().join(u'|')));
        const qint64 id = w->faturaId;
        QCOMPARE(o.c.scalar(s("SELECT CAST(FATURAFIYAT2 AS float) FROM stokhareket WHERE FATURAID=?"), {id}).toDouble(), 9.0909);
        QCOMPARE(o.c.scalar(s("SELECT DEPOID FROM fatura WHERE ID=?"), {id}).toLongLong(), dp);

        std::unique_ptr<Tfaturafrm> geri(new Tfaturafrm(o.c));
        QVERIFY(geri->evrakAc(id, false, 0));
        QCOMPARE(geri->toplamPaneli->deger(s("w1"))->text(), s("10.000,00"));
        PdfKlasoru pdf;
        DialogSeam::instance().clear();
        if (yansit)
            DialogSeam::instance().queueResult(scm::kKabul, s("00100"), {}, QLatin1String(scm::tur::coklusecim));
        geri->YazdrBoA41Click();
        const QString metin = PdfKlasoru::son();
        QVERIFY2(metin.contains(satir) && !metin.contains(yanlis), qPrintable(metin));
        QVERIFY2(metin.contains(s("Matrah")) && metin.contains(s("8.750,00")), qPrintable(metin));
    }

    // A stored invoice whose row carries a bottom discount (2 x 1.350,00 + 18 % VAT = 3.186,00,
    // less 6,00): saved again through the window it stores and debits 3.180,00, and its
    // "Genel Toplam" and both plain prints show that figure, not the 3.186,00 before the discount.
    void bottomDiscountInShownAndPrintedTotal()
    {
        using namespace faturaornek;
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        o.c.exec(s("DELETE FROM faturatanim"));
        o.data().faturatanimsql.open();
        const qint64 ch = cari(o.c, s("ÇİÇEK GIDA")), dp = depo(o.c, s("MERKEZ"));
        Belge b;
        b.cari = ch;
        b.depo = dp;
        const qint64 id = belge(o.c, b);
        satir(o.c, id, {stok(o.c, s("ÇAY-1KG")), dp, s("Çıkış"), 2, 1350});
        QVERIFY(o.c.exec(s("UPDATE fatura SET FATURAALTIISKONTO=6 WHERE ID=?"), {id}));
        std::unique_ptr<Tfaturafrm> w(new Tfaturafrm(o.c));
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QVERIFY(w->evrakAc(id, false, 0));
        QVERIFY(w->duzelt_kaydetClick());
        QCOMPARE(o.c.scalar(s("SELECT FATURATOPLAM FROM fatura WHERE ID=?"), {id}).toDouble(), 3180.0);
        QCOMPARE(o.c.scalar(s("SELECT c.BORC FROM carihareket c, fatura f WHERE c.ID=f.CHISLEMID AND f.ID=?"), {id})
                     .toDouble(),
                 3180.0);
        QVERIFY(w->evrakAc(id, false, 0));
        QCOMPARE(w->toplamPaneli->deger(s("w6"))->text(), s("2.700,00"));
        QCOMPARE(w->toplamPaneli->deger(s("w10"))->text(), s("486,00"));
        QCOMPARE(w->toplamPaneli->deger(s("w12"))->text(), s("3.180,00"));

        PdfKlasoru pdf;
        for (const bool a4 : {true, false}) {
            DialogSeam::instance().clear();
            a4 ? w->YazdrBoA41Click() : w->YazdrBoA51Click();
            const QString metin = PdfKlasoru::son();
            QVERIFY2(metin.contains(s("3.180,00")) && !metin.contains(s("3.186,00")),
                     qPrintable(s(a4 ? "A4\n" : "A5\n") + metin));
        }
    }

    // The shown line columns in the grid's order go to the export; a failure says so.
    void excelExport()
    {
        using namespace faturaornek;
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const qint64 id = satisFaturasi(o, cari(o.c, s("MUSTERI")), depo(o.c, s("MERKEZ")));
        std::unique_ptr<Tfaturafrm> w(new Tfaturafrm(o.c));
        QVERIFY(w->evrakAc(id, false, 0));
        QStringList kalemMenusu;
        for (QAction* a : w->kalemPopup->actions())
            kalemMenusu << a->text();
        QCOMPARE(kalemMenusu.mid(kalemMenusu.indexOf(s("Depo Dağılımı"))),
                 (QStringList{s("Depo Dağılımı"), s("Kalem Detayları"), s("Fiyatları Fiyat Listesinden Al"),
                              s("Excel'e Gönder")}));
        auto& dbu = core::bind::dbuExports();
        const auto gercek = dbu.transfer_excelegonder2;
        dbu.transfer_excelegonder2 = &aktarimKaydet;
        QHeaderView* h = w->DBGrid2->horizontalHeader();
        h->moveSection(h->visualIndex(w->DBGrid2->gridModel()->defColumnOfField(s("TUTAR"))), 0);
        QVERIFY(w->ExceleGnder2Click());
        QCOMPARE(aktarim().alanlar.value(0), s("TUTAR"));
        QCOMPARE(aktarim().basliklar.value(0), s("Tutar"));
        QVERIFY(!aktarim().alanlar.contains(s("MIKTARAMBALAJ"))); // hidden without package quantities
        QVERIFY(aktarim().alanlar.contains(s("KOD")));
        QCOMPARE(aktarim().alanlar.size(), aktarim().basliklar.size());
        aktarim().sonuc = false;
        DialogSeam::instance().clear();
        w->ExceleGnder2->trigger();
        QCOMPARE(gorulen(), QStringList{s("hata:Excel ile haberleşme hatası")});
        aktarim().sonuc = true;
        dbu.transfer_excelegonder2 = gercek;
    }

    // The popups as the window opens them.
    void linePopups()
    {
        using namespace faturaornek;
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const qint64 a = depo(o.c, s("MERKEZ")), sube = depo(o.c, s("ŞUBE"));
        const qint64 ch = cari(o.c, s("MUSTERI"));
        std::unique_ptr<Tfaturafrm> w(new Tfaturafrm(o.c));
        w->cariYeniEvrakAc(s("F2"), false, ch, QDate(2026, 3, 1));
        DialogSeam::instance().clear();
        w->rninDepoDalm1Click();
        QCOMPARE(gorulen(), QStringList{s("hata2:Giriş Seçilmedi ya da Liste Boş")});
        db::Dataset& rx = w->store().rx();
        rxSatiri(rx, 0, 1, 10); // a line without a stock card
        w->kalemleriDegisti();
        w->DBGrid2->setCurrentSourceRow(0);
        DialogSeam::instance().clear();
        w->rninDepoDalm1Click();
        QCOMPARE(gorulen(), QStringList{s("hata2:Bir Stok Kartı Üzerinde Değilsiniz")});
        w->BarkodDetaylar1->trigger(); // a new document: no rows
        QCOMPARE(o.gecmisSatirlari, QList<int>{0});

        // The warehouse button follows the lines that have their own warehouse.
        QVERIFY(w->ekdepolarbuton->isHidden());
        rxSatiri(rx, 0, 2, 5, sube);
        w->kalemleriDegisti();
        QVERIFY(!w->ekdepolarbuton->isHidden());
        QVERIFY(pencere::ekranGoruntusu(*w, "faturafrm_ekdepolar"));

        // F2 in r7: discount 1 and 2 shown, the result back into r7.
        w->r7->setText(s("12,5"));
        w->r7->setFocus();
        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(QDialog::Accepted);
        QTest::keyClick(w->r7, Qt::Key_F2);
        QCOMPARE(DialogSeam::instance().last().caption, s("Daha Fazla İskonto"));
        QCOMPARE(core::sayiAlaniDegeri(w->r7), 12.5);

        // A saved document's scanned barcodes, in scan order.
        const qint64 id = satisFaturasi(o, ch, a);
        const qint64 b = stok(o.c, s("B2")), c2 = stok(o.c, s("C3"));
        for (qint64 st : {c2, b})
            ekle(o.c, "barkodhareketdetay", {{s("FATURAID"), id}, {s("STOKID"), st}, {s("MIKTAR"), 1}, {s("DFISNO"), 0}});
        QVERIFY(w->evrakAc(id, false, 0));
        w->BarkodDetaylar1Click();
        QCOMPARE(o.gecmisSatirlari, (QList<int>{0, 2}));
        QCOMPARE(o.gecmisKodlari, (QStringList{s("C3"), s("B2")}));
    }
};

QTEST_MAIN(TestFaturafrmYazdir)
#include "test_faturafrm_yazdir.moc"

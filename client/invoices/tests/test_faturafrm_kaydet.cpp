// Saving a document in the window offscreen on the run's engine, answered through the dialog
// seam: the end-to-end save with its message, refresh and close, the refusals that write nothing,
// the questions, the date right, the lock, the close question and the private series files.
#include "invoices/faturafrm.h"
#include "invoices/iskonto_alani.h"
#include "invoices/invoice_lines.h"
#include "invoices/invoice_store.h"
#include "invoices/number_series.h"

#include "diyalog_kaydi.h"
#include "fatura_ornekleri.h"
#include "pencere_testi.h"

#include "bind_scm.h"
#include "field_binding.h"
#include "yerel_dialog_sonuclari.h"

#include "dbupdate/firm_schema.h"
#include "dbupdate/firm_test_database.h"
#include "grid/grid_view.h"
#include "scm/dialog_sonuclari.h"
#include "testsupport/disk_full.h"
#include "text/cp1254.h"
#include "ui/dialog_seam.h"

#include <QDateEdit>
#include <QDir>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyleOptionViewItem>
#include <QAbstractItemDelegate>
#include <QLocale>

#include <cmath>
#include <utility>

using namespace invoices;
using faturaornek::s;
using ui::DialogSeam;
using faturatest::gorulen;
using faturatest::onayla;

namespace {

QString dosya(bool irsaliye)
{
    return QCoreApplication::applicationDirPath() + (irsaliye ? s("/DATA/irsaliyeno.velt") : s("/DATA/faturano.velt"));
}

QString ilkSatir(bool irsaliye)
{
    QFile f(dosya(irsaliye));
    return f.open(QIODevice::ReadOnly) ? text::fromCp1254(f.readLine()).trimmed() : s("<yok>");
}

// Every document right, no private series file, one active warehouse, a customer and a card.
struct Ortam {
    ornek::Firma f;
    db::Connection& c;
    qint64 cari = 0, stok = 0;
    Ortam(db::Connection& baglanti, const QString& metin) : f(baglanti, metin), c(f.baglanti())
    {
        for (const char* k : {"F1", "F2", "F3", "FB", "I1", "I2"})
            f.c.set(s("HAR_") + QLatin1String(k), s("111111"));
        QFile::remove(dosya(false));
        QFile::remove(dosya(true));
        cari = faturaornek::cari(c, s("MUSTERI"));
        stok = faturaornek::stok(c, s("ÇAY-1KG"));
        scm_ayar_adoconn(&c); // the pickers read through it
        DialogSeam::instance().clear();
    }
    ~Ortam()
    {
        scm_ayar_adoconn(nullptr);
        QFile::remove(dosya(false));
        QFile::remove(dosya(true));
    }
    // Rows of the tables a save writes.
    QList<qint64> sayilar()
    {
        QList<qint64> r;
        for (const char* t : {"fatura", "carihareket", "stokhareket", "gelirgiderkalem", "log"})
            r << c.scalar(s("SELECT COUNT(*) FROM ") + QLatin1String(t)).toLongLong();
        return r;
    }
    // A new document of `kod` for the customer with one stock line of `miktar` @ `fiyat`.
    Tfaturafrm* yeni(const QString& kod, double miktar = 2, double fiyat = 10)
    {
        auto* w = new Tfaturafrm(c);
        w->cariYeniEvrakAc(kod, false, cari, QDate(2026, 3, 1));
        if (miktar != 0) {
            faturaornek::rxSatiri(w->store().rx(), stok, miktar, fiyat);
            w->kalemleriDegisti();
        }
        DialogSeam::instance().clear();
        return w;
    }
};

// The income card the line tests pick in the income/expense area.
void gelirKarti(db::Connection& c)
{
    faturaornek::ekle(c, "gelirgidertanim", {{s("KARTKODU"), s("NAKLİYE")}, {s("KARTISMI"), s("Nakliye Geliri")},
                                             {s("KDVORAN"), 20}, {s("TIP"), 1}, {s("AKTIF"), 1}});
}

// The line's card: the stock card, or the income card picked with F2 in the income/expense area.
bool kalemKartiSec(Tfaturafrm& w, bool gider, qint64 stok)
{
    if (!gider)
        return w.stokKartiniYukle(stok);
    w.kalemAlaniSec(1);
    w.g1->setFocus();
    DialogSeam::instance().queueResult(scm::kKabul, {}, {0}, s("sec"));
    QTest::keyClick(w.g1, Qt::Key_F2);
    return true;
}

// Types `metin` over what the box holds, as a clerk selecting the field's text does.
void yaz(QLineEdit* e, const QString& metin)
{
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, metin);
}

} // namespace

class TestFaturafrmKaydet : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { DialogSeam::instance().setScripted(true); }

    // A line moved back into the editor (Backspace in the grid) is out of the line table until it
    // is committed again: F5 meanwhile is refused with the reason, and the stored document keeps
    // the line; committed with Enter, the save writes it with its new quantity.
    void saveWithALineInTheEditor()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tfaturafrm> w(o.yeni(s("F2"), 2, 10));
        faturaornek::rxSatiri(w->store().rx(), faturaornek::stok(o.c, s("ŞEKER-5KG")), 3, 12.5);
        w->kalemleriDegisti();
        w->goster();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QVERIFY2(w->duzelt_kaydetClick(), qPrintable(gorulen().join(u'|')));
        const qint64 id = w->faturaId;
        const QString satirlar = s("SELECT COUNT(*) FROM stokhareket WHERE FATURAID=?");
        QCOMPARE(o.c.scalar(satirlar, {id}).toLongLong(), 2);

        w->DBGrid2->setFocus();
        w->DBGrid2->setCurrentIndex(w->DBGrid2->model()->index(1, 0));
        QTest::keyClick(w->DBGrid2, Qt::Key_Backspace);
        QCOMPARE(w->store().rx().recordCount(), 1);
        QCOMPARE(QApplication::focusWidget(), w->r10);
        DialogSeam::instance().clear();
        QTest::keyClick(w->r10, Qt::Key_F5);
        QCOMPARE(gorulen().value(0), s("hata:Düzeltme alanlarına taşınan kalem henüz kaydedilmedi. Önce kalemi Enter ile "
                                        "kaydedin."));
        QVERIFY(!gorulen().contains(s("bilgi2:Evrak kaydedildi")));
        QCOMPARE(o.c.scalar(satirlar, {id}).toLongLong(), 2);
        QCOMPARE(o.c.scalar(s("SELECT CAST(FATURATOPLAM AS float) FROM fatura WHERE ID=?"), {id}).toDouble(), 67.85);

        w->r8->setFocus();
        w->r8->selectAll();
        QTest::keyClicks(w->r8, s("4"));
        w->r10->setFocus();
        QTest::keyClick(w->r10, Qt::Key_Return);
        QVERIFY2(w->store().rx().recordCount() == 2, qPrintable(gorulen().join(u'|')));
        DialogSeam::instance().clear();
        QVERIFY2(w->duzelt_kaydetClick(), qPrintable(gorulen().join(u'|')));
        QCOMPARE(o.c.scalar(satirlar, {id}).toLongLong(), 2);
        QCOMPARE(o.c.scalar(s("SELECT CAST(MIKTAR AS float) FROM stokhareket WHERE FATURAID=? ORDER BY SIRA DESC"), {id})
                     .toDouble(),
                 4.0);
        QCOMPARE(o.c.scalar(s("SELECT CAST(FATURATOPLAM AS float) FROM fatura WHERE ID=?"), {id}).toDouble(), 82.6);
    }

    // A new F2 saved with F5 writes its rows, says so, refreshes once and is titled as the stored
    // document (no longer "Yeni"); a second save rewrites it
    // with a log row of kind 151; with kaydedinceKapat the window closes.
    void saveEndToEnd()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const QList<qint64> once = o.sayilar();
        std::unique_ptr<Tfaturafrm> w(o.yeni(s("F2")));
        w->goster();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QVERIFY(w->depoId > 0); // the one active warehouse
        int yenilendi = 0;
        w->setYenilemeBildirimi([&] { ++yenilendi; });
        w->f1->setText(s("FF000100"));
        w->r1->setFocus();
        const QString unvan = w->c1a3->text();
        QCOMPARE(w->windowTitle(), unvan + s(" [Yeni Satış Faturası]"));
        QTest::keyClick(w->r1, Qt::Key_F5);
        QVERIFY2(gorulen().contains(s("bilgi2:Evrak kaydedildi")), qPrintable(gorulen().join(u'|')));
        QCOMPARE(w->windowTitle(), unvan + s(" [Satış Faturası]")); // the saved document's title
        QCOMPARE(yenilendi, 1);
        QVERIFY(!w->yeniEvrak);
        QVERIFY(w->faturaId > 0);
        QVERIFY(!w->degisiklikVar());
        const QList<qint64> sonra = o.sayilar();
        QCOMPARE(sonra[0], once[0] + 1);
        QCOMPARE(sonra[1], once[1] + 1);
        QCOMPARE(sonra[2], once[2] + 1);
        QCOMPARE(o.c.scalar(s("SELECT FATURANO FROM fatura WHERE ID=?"), {w->faturaId}).toString(), s("FF000100"));
        QCOMPARE(w->kayitliIlkTarih, QDate(2026, 3, 1));

        w->c5->setText(s("Mart teslimatı"));
        QVERIFY(w->duzelt_kaydetClick());
        QCOMPARE(o.sayilar()[0], sonra[0]);
        QCOMPARE(o.c.scalar(s("SELECT COUNT(*) FROM log WHERE TIP=151 AND KARTID=?"), {w->faturaId}).toLongLong(), 1);
        QCOMPARE(o.c.scalar(s("SELECT ACIKLAMA FROM fatura WHERE ID=?"), {w->faturaId}).toString(), s("Mart teslimatı"));
        QCOMPARE(yenilendi, 2);
        QVERIFY(pencere::ekranGoruntusu(*w, "faturafrm_kaydedildi")); // the saved-document view

        QPointer<Tfaturafrm> k(o.yeni(s("F2")));
        k->kaydedinceKapat = true;
        k->setKaydedinceKapat(true);
        k->goster();
        QVERIFY(k->duzelt_kaydetClick());
        QVERIFY(!k || !k->isVisible());
        delete k.data();
    }

    // A stored document's bottom discount (written by another program) belongs to it alone: once
    // it was open in the window, "Yeni Evrak [F8]" starts a document without one, whose save
    // stores and debits its whole total (the hidden discount stayed, and the new document kept
    // 5,00 off its stored total and the account's debit while the window showed the whole one).
    void newDocumentWithoutTheLastBottomDiscount()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tfaturafrm> w(o.yeni(s("F2")));
        w->goster();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QVERIFY(w->duzelt_kaydetClick());
        const qint64 ilk = w->faturaId;
        const double toplam = o.c.scalar(s("SELECT FATURATOPLAM FROM fatura WHERE ID=?"), {ilk}).toDouble();
        QVERIFY(toplam > 5);
        QVERIFY(o.c.exec(s("UPDATE fatura SET FATURAALTIISKONTO=5 WHERE ID=?"), {ilk}));
        QVERIFY(w->evrakAc(ilk, false, 0));
        QCOMPARE(w->fai->text(), s("5,00"));

        w->r1->setFocus();
        QTest::keyClick(w->r1, Qt::Key_F8);
        QVERIFY(w->yeniEvrak);
        QCOMPARE(core::sayiAlaniDegeri(w->fai), 0.0);
        w->cariAta(o.cari);
        faturaornek::rxSatiri(w->store().rx(), o.stok, 2, 10);
        w->kalemleriDegisti();
        QVERIFY(w->duzelt_kaydetClick());
        QVERIFY(w->faturaId != ilk);
        QCOMPARE(o.c.scalar(s("SELECT FATURATOPLAM FROM fatura WHERE ID=?"), {w->faturaId}).toDouble(), toplam);
        QCOMPARE(o.c.scalar(s("SELECT c.BORC FROM carihareket c, fatura f WHERE c.ID=f.CHISLEMID AND f.ID=?"), {w->faturaId})
                     .toDouble(),
                 toplam);
    }

    // An account whose title and invoice address fill their 255 characters, Turkish letters
    // among them, picked into a new document: the header shows them whole and the F5 save
    // stores them whole (the header once stopped at 200 and the stored document kept the cut).
    void longAccountTextsSaved_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::newRow("sales invoice") << s("F2");
        QTest::newRow("sales waybill") << s("I2");
        QTest::newRow("retail slip") << s("FB");
    }
    void longAccountTextsSaved()
    {
        QFETCH(QString, kod);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const QString unvan = s("Işıklı Çağdaş Gıda Ürünleri Şirketi İç ve Dış Ticaret Öğütme ").repeated(5).left(255);
        const QString adres = s("Gül Sokak No: 12/3 Üsküdar İstanbul, Şişli Ağaçlı Çarşı Yolu; ").repeated(5).left(255);
        QCOMPARE(unvan.size(), 255);
        QCOMPARE(adres.size(), 255);
        const QString kodu = s("120.İŞ.ÇAĞ-").repeated(14).left(150); // the card's code column holds 150
        o.c.exec(s("UPDATE chtanim SET CHUNVAN=?, CHADRESFATURA=?, CHKOD=? WHERE ID=?"), {unvan, adres, kodu, o.cari});
        std::unique_ptr<Tfaturafrm> w(o.yeni(kod));
        w->goster();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QCOMPARE(w->a2->text(), unvan);
        QCOMPARE(w->b1->text(), adres);
        QCOMPARE(w->a1->text(), kodu);
        w->f1->setText(s("FF000200"));
        w->r1->setFocus();
        QTest::keyClick(w->r1, Qt::Key_F5);
        QVERIFY2(gorulen().join(u'|').contains(s("bilgi2:Evrak kaydedildi")), qPrintable(gorulen().join(u'|')));
        db::Dataset f;
        QVERIFY(o.c.query(s("SELECT CH_CHUNVAN,CH_ADRES,CHID FROM fatura WHERE ID=?"), f, {w->faturaId}));
        QCOMPARE(f.recordCount(), 1);
        QCOMPARE(f.integer(s("CHID")), o.cari);
        QCOMPARE(f.text(s("CH_CHUNVAN")), unvan);
        QCOMPARE(f.text(s("CH_ADRES")), adres);
    }

    // A line typed as a clerk types it whose price needs more decimals than the four the price
    // columns keep (typed so, or following an amount typed for the quantity): the invoice shows
    // the same amount and totals before the save, in the stored rows and when opened again, on
    // both engines (PostgreSQL cut the price, and the reload multiplied the cut price out).
    void typedPriceReloaded_data()
    {
        QTest::addColumn<bool>("gider");
        QTest::addColumn<QString>("iskonto");
        QTest::addColumn<QString>("miktar");
        QTest::addColumn<QString>("fiyat");
        QTest::addColumn<QString>("tutar");
        QTest::addColumn<double>("beklenen");
        QTest::addColumn<bool>("dahil"); // "KDV Dahil" Evet
        QTest::newRow("1.000 at 0,12345678 came back as 123,50") << false << "" << "1.000" << "0,12345678" << "" << 123.46 << false;
        QTest::newRow("1.100 for 10.000 came back as 9.999,99") << false << "" << "1.100" << "" << "10.000" << 10000.0 << false;
        QTest::newRow("12,5 % off, 1.100 for 10.000,00") << false << "12,5" << "1.100" << "" << "10.000,00" << 10000.0 << false;
        QTest::newRow("income line, 1.100 for 10.000") << true << "" << "1.100" << "" << "10.000" << 10000.0 << false;
        QTest::newRow("100 for 1.000,07") << false << "" << "100" << "" << "1.000,07" << 1000.07 << false;
        QTest::newRow("income line, 100 for 1.000,07") << true << "" << "100" << "" << "1.000,07" << 1000.07 << false;
        QTest::newRow("1.234,567 for 1.000,07") << false << "" << "1.234,567" << "" << "1.000,07" << 1000.07 << false;
        QTest::newRow("income line, 1.234,567 for 1.000,07") << true << "" << "1.234,567" << "" << "1.000,07" << 1000.07 << false;
        QTest::newRow("7 for 12.345.678,91") << false << "" << "7" << "" << "12.345.678,91" << 12345678.91 << false;
        QTest::newRow("income line, 3 for 12.345.678,90") << true << "" << "3" << "" << "12.345.678,90" << 12345678.9 << false;
        QTest::newRow("VAT included, 1.100 for 10.000") << false << "" << "1.100" << "" << "10.000" << 10000.0 << true;
        QTest::newRow("VAT included, income line, 1.234,567 for 1.000,07")
            << true << "" << "1.234,567" << "" << "1.000,07" << 1000.07 << true;
    }
    void typedPriceReloaded()
    {
        QFETCH(bool, gider);
        QFETCH(QString, iskonto);
        QFETCH(QString, miktar);
        QFETCH(QString, fiyat);
        QFETCH(QString, tutar);
        QFETCH(double, beklenen);
        QFETCH(bool, dahil);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        gelirKarti(o.c);
        std::unique_ptr<Tfaturafrm> w(o.yeni(s("F2"), 0));
        w->goster();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        if (dahil)
            w->c1->setCurrentIndex(0); // "Evet"
        const auto yaz = [](QLineEdit* e, const QString& metin) {
            if (metin.isEmpty())
                return;
            e->setFocus();
            QTest::keyClicks(e, metin);
        };
        QVERIFY(kalemKartiSec(*w, gider, o.stok));
        yaz(gider ? w->g5 : w->r5, iskonto);
        yaz(gider ? w->g8 : w->r8, miktar);
        yaz(gider ? w->g9 : w->r9, fiyat);
        yaz(gider ? w->g10 : w->r10, tutar);
        QLineEdit* son = gider ? w->g10 : w->r10;
        son->setFocus();
        QTest::keyClick(son, Qt::Key_Return);
        const db::Dataset& rx = w->store().rx();
        QCOMPARE(rx.recordCount(), 1);
        QCOMPARE(rx.valueAt(0, rx.fieldIndex(s("TUTAR"))).toDouble(), beklenen);
        // With VAT included the stored quantity times price is without it.
        const double carpim = dahil ? yuvarla(beklenen / (1 + rx.valueAt(0, rx.fieldIndex(s("KDVYUZDE"))).toDouble() / 100), -2)
                                    : beklenen;
        const double toplam = w->genelToplam();
        QVERIFY2(w->duzelt_kaydetClick(), qPrintable(gorulen().join(u'|')));
        const qint64 id = w->faturaId;
        QCOMPARE(o.c.scalar(s("SELECT KDVDAHIL FROM fatura WHERE ID=?"), {id}).toInt(), int(dahil));
        const QString tablo = gider ? s("gelirgiderkalem") : s("stokhareket");
        const QString kayitli = s("SELECT CAST(TUTAR AS float) AS T,CAST(TOTAL AS float) AS G,CAST(FIYATxMIKTAR AS float) AS "
                                  "FM FROM ") + tablo + s(" WHERE FATURAID=?");
        db::Dataset once = o.c.query(kayitli, {id});
        // The line's quantity times price as the statement prints it is the amount the line shows.
        QCOMPARE(once.number(s("FM")), carpim);
        QCOMPARE(o.c.scalar(s("SELECT CAST(FATURATOPLAM AS float) FROM fatura WHERE ID=?"), {id}).toDouble(), toplam);

        std::unique_ptr<Tfaturafrm> geri(new Tfaturafrm(o.c));
        QVERIFY(geri->evrakAc(id, false, 0));
        const db::Dataset& grx = geri->store().rx();
        QCOMPARE(grx.valueAt(0, grx.fieldIndex(s("TUTAR"))).toDouble(), beklenen);
        QCOMPARE(geri->genelToplam(), toplam);
        // Saved again from there, the stored amounts stay.
        QVERIFY2(geri->duzelt_kaydetClick(), qPrintable(gorulen().join(u'|')));
        db::Dataset sonra = o.c.query(kayitli, {id});
        QCOMPARE(sonra.number(s("T")), once.number(s("T")));
        QCOMPARE(sonra.number(s("G")), once.number(s("G")));
        QCOMPARE(sonra.number(s("FM")), carpim);
    }

    // An amount typed for a quantity in a second unit, smaller (grams of a kilogram card: the unit's
    // price 0,0012345 is kept as 0,0012) and larger than the base: the stored quantity times price
    // is the base quantity times the base price, and that is the amount the line shows, also after
    // the invoice is opened and saved again.
    void secondUnitTypedAmountStoredAsShown_data()
    {
        QTest::addColumn<QString>("birim");
        QTest::addColumn<QString>("kolon"); // BIRIM2CARPAN or BIRIM2BOLEN
        QTest::addColumn<int>("oran");
        QTest::addColumn<QString>("miktar");
        QTest::addColumn<QString>("tutar");
        QTest::addColumn<double>("beklenen");
        QTest::newRow("100.000 GRAM of a KG card for 123,45") << s("GRAM") << s("BIRIM2BOLEN") << 1000 << "100.000" << "123,45" << 123.45;
        QTest::newRow("7 KOLİ of 12 for 1.000") << s("KOLİ") << s("BIRIM2CARPAN") << 12 << "7" << "1.000" << 1000.0;
    }
    void secondUnitTypedAmountStoredAsShown()
    {
        QFETCH(QString, birim);
        QFETCH(QString, kolon);
        QFETCH(int, oran);
        QFETCH(QString, miktar);
        QFETCH(QString, tutar);
        QFETCH(double, beklenen);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        o.c.exec(s("UPDATE stoktanim SET BIRIM=?,BIRIM2=?,BIRIM2KULLANILIYOR=1,%1=? WHERE ID=?").arg(kolon),
                 {s("KG"), birim, oran, o.stok});
        std::unique_ptr<Tfaturafrm> w(o.yeni(s("F2"), 0));
        w->goster();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QVERIFY(w->stokKartiniYukle(o.stok));
        w->r3->setFocus();
        QTest::keyClick(w->r3, Qt::Key_Down);
        QCOMPARE(w->r3->currentText(), birim);
        yaz(w->r8, miktar);
        yaz(w->r10, tutar);
        QTest::keyClick(w->r10, Qt::Key_Return);
        const db::Dataset& rx = w->store().rx();
        QCOMPARE(rx.recordCount(), 1);
        QCOMPARE(rx.valueAt(0, rx.fieldIndex(s("TUTAR"))).toDouble(), beklenen);
        QVERIFY2(w->duzelt_kaydetClick(), qPrintable(gorulen().join(u'|')));
        const qint64 id = w->faturaId;
        const QString sql = s("SELECT CAST(FIYATxMIKTAR AS float) AS FM,CAST(TUTAR AS float) AS T,BIRIM2 FROM stokhareket "
                              "WHERE FATURAID=?");
        db::Dataset once = o.c.query(sql, {id});
        QCOMPARE(once.recordCount(), 1);
        QCOMPARE(once.text(s("BIRIM2")), birim);
        QCOMPARE(once.number(s("FM")), beklenen);

        std::unique_ptr<Tfaturafrm> geri(new Tfaturafrm(o.c));
        QVERIFY(geri->evrakAc(id, false, 0));
        const db::Dataset& grx = geri->store().rx();
        QCOMPARE(grx.valueAt(0, grx.fieldIndex(s("TUTAR"))).toDouble(), beklenen);
        QVERIFY2(geri->duzelt_kaydetClick(), qPrintable(gorulen().join(u'|')));
        db::Dataset sonra = o.c.query(sql, {id});
        QCOMPARE(sonra.number(s("FM")), beklenen);
        QCOMPARE(sonra.number(s("T")), once.number(s("T")));
    }

    // A wholesale line typed as a clerk types it, with a price of eight digits: the grid's
    // "Fiyat" and "Tutar" cells show it whole (they showed "12.345.678,9..."), also in the
    // package layout and when the saved invoice is opened again; the stored row keeps the price.
    void bigPriceShownWhole_data()
    {
        QTest::addColumn<QString>("miktar");
        QTest::addColumn<QString>("fiyat");
        QTest::addColumn<double>("tutar");
        QTest::addColumn<bool>("paket");
        QTest::newRow("one at 12.345.678,90") << "1" << "12.345.678,90" << 12345678.9 << false;
        QTest::newRow("three at 1.234.567,89") << "3" << "1.234.567,89" << 3703703.67 << false;
        QTest::newRow("package layout, 12,5 at 9.876.543,21") << "12,5" << "9.876.543,21" << 123456790.13 << true;
    }
    void bigPriceShownWhole()
    {
        QFETCH(QString, miktar);
        QFETCH(QString, fiyat);
        QFETCH(double, tutar);
        QFETCH(bool, paket);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tfaturafrm> w(o.yeni(s("F2"), 0));
        w->goster();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QVERIFY(kalemKartiSec(*w, false, o.stok));
        w->r8->setFocus();
        QTest::keyClicks(w->r8, miktar);
        w->r9->setFocus();
        QTest::keyClicks(w->r9, fiyat);
        w->r10->setFocus();
        QTest::keyClick(w->r10, Qt::Key_Return);
        const db::Dataset& rx = w->store().rx();
        QCOMPARE(rx.recordCount(), 1);
        QCOMPARE(rx.valueAt(0, rx.fieldIndex(s("TUTAR"))).toDouble(), tutar);
        if (paket) {
            w->store().rx().setValue(s("MIKTARAMBALAJ"), 2);
            w->kalemleriDegisti();
            QVERIFY(w->paketDuzeni());
        }
        // Columns 8 to 10: "Miktar", "Fiyat", "Tutar".
        const auto butun = [](Tfaturafrm& f, const char* ne) {
            for (int c = 8; c <= 10; ++c) {
                const QModelIndex i = f.DBGrid2->model()->index(0, c);
                QStyleOptionViewItem so;
                so.initFrom(f.DBGrid2);
                so.widget = f.DBGrid2;
                so.font = f.DBGrid2->font();
                so.fontMetrics = QFontMetrics(so.font);
                const int gerek = f.DBGrid2->itemDelegate()->sizeHint(so, i).width() + 1;
                QVERIFY2(f.DBGrid2->columnWidth(c) >= gerek, qPrintable(s("%1: column %2 '%3' %4 < %5")
                                                                            .arg(s(ne))
                                                                            .arg(c)
                                                                            .arg(i.data().toString())
                                                                            .arg(f.DBGrid2->columnWidth(c))
                                                                            .arg(gerek)));
            }
        };
        butun(*w, "typed");
        QVERIFY(pencere::ekranGoruntusu(*w, paket ? "faturafrm_buyuk_fiyat_paket" : "faturafrm_buyuk_fiyat"));
        w->f1->setText(s("BF-1"));
        QVERIFY2(w->duzelt_kaydetClick(), qPrintable(gorulen().join(u'|')));
        const qint64 id = w->faturaId;
        const double yazilan = QLocale(QLocale::Turkish).toDouble(fiyat);
        QCOMPARE(o.c.scalar(s("SELECT CAST(FIYAT AS float) FROM stokhareket WHERE FATURAID=?"), {id}).toDouble(), yazilan);
        QCOMPARE(o.c.scalar(s("SELECT CAST(TUTAR AS float) FROM stokhareket WHERE FATURAID=?"), {id}).toDouble(), tutar);

        std::unique_ptr<Tfaturafrm> geri(new Tfaturafrm(o.c));
        QVERIFY(geri->evrakAc(id, false, 0));
        geri->goster();
        QVERIFY(QTest::qWaitForWindowExposed(geri.get()));
        QCOMPARE(geri->DBGrid2->model()->index(0, 9).data().toString(), w->DBGrid2->model()->index(0, 9).data().toString());
        butun(*geri, "opened again");
    }

    // A mistyped amount ("35,5x", "1,2,3") is refused with "Geçersiz sayı" when Enter (or F2 in
    // the stock area) would commit the line: no line with the last valid amount instead, the
    // entry kept; the amount typed again is what the save stores.
    void mistypedAmountRefused_data()
    {
        QTest::addColumn<bool>("gider");
        QTest::addColumn<Qt::Key>("tus");
        QTest::newRow("stock line, Enter") << false << Qt::Key_Return;
        QTest::newRow("stock line, F2 (another warehouse)") << false << Qt::Key_F2;
        QTest::newRow("income line, Enter") << true << Qt::Key_Return;
    }
    void mistypedAmountRefused()
    {
        QFETCH(bool, gider);
        QFETCH(Qt::Key, tus);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        gelirKarti(o.c);
        std::unique_ptr<Tfaturafrm> w(o.yeni(s("F2"), 0));
        w->goster();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QVERIFY(kalemKartiSec(*w, gider, o.stok));
        QLineEdit* miktar = gider ? w->g8 : w->r8;
        QLineEdit* fiyat = gider ? w->g9 : w->r9;
        QLineEdit* tutar = gider ? w->g10 : w->r10;
        yaz(miktar, s("3"));
        yaz(fiyat, s("10"));
        QCOMPARE(tutar->text(), s("30,00"));
        const db::Dataset& rx = w->store().rx();
        for (const QString& yanlis : {s("35,5x"), s("1,2,3")}) {
            DialogSeam::instance().clear();
            yaz(tutar, yanlis);
            QTest::keyClick(tutar, tus);
            QVERIFY2(gorulen().contains(s("hata:Geçersiz sayı")), qPrintable(yanlis + s(": ") + gorulen().join(u'|')));
            QCOMPARE(rx.recordCount(), 0);
            QCOMPARE(QApplication::focusWidget(), tutar);
        }
        DialogSeam::instance().clear();
        if (tus == Qt::Key_F2) // the other warehouse: the seeded one, picked first
            DialogSeam::instance().queueResult(scm::kKabul, {}, {0}, s("sec"));
        yaz(tutar, s("35,5"));
        QTest::keyClick(tutar, tus);
        QCOMPARE(rx.recordCount(), 1);
        QVERIFY2(w->duzelt_kaydetClick(), qPrintable(gorulen().join(u'|')));
        const QString tablo = gider ? s("gelirgiderkalem") : s("stokhareket");
        QCOMPARE(o.c.scalar(s("SELECT CAST(TUTAR AS float) FROM ") + tablo + s(" WHERE FATURAID=?"), {w->faturaId}).toDouble(),
                 35.5);
    }

    // A discount rate typed outside 0 to 100 (a mistyped 1000 % made the line, or with the
    // document discount the whole invoice, negative) is refused with its reason when the clerk
    // leaves the field, and the rate typed before stands; 100 itself is taken. The saved row
    // holds the rate that stood.
    void typedDiscountBounded_data()
    {
        QTest::addColumn<bool>("gider");
        QTest::addColumn<int>("alan"); // 0 to 2: the line discounts, 3: "Cari İsk.(%)" i1
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<double>("beklenen");
        QTest::newRow("stock Ki1 1000") << false << 0 << "1000" << 12.5;
        QTest::newRow("stock Ki2 -5") << false << 1 << "-5" << 12.5;
        QTest::newRow("stock Ki3 100,5") << false << 2 << "100,5" << 12.5;
        QTest::newRow("stock Ki1 100 taken") << false << 0 << "100" << 100.0;
        QTest::newRow("income Ki1 1.000") << true << 0 << "1.000" << 12.5;
        QTest::newRow("income Ki3 250") << true << 2 << "250" << 12.5;
        QTest::newRow("document discount 1000") << false << 3 << "1000" << 12.5;
    }
    void typedDiscountBounded()
    {
        QFETCH(bool, gider);
        QFETCH(int, alan);
        QFETCH(QString, yazilan);
        QFETCH(double, beklenen);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        gelirKarti(o.c);
        std::unique_ptr<Tfaturafrm> w(o.yeni(s("F2"), 0));
        w->goster();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QVERIFY(kalemKartiSec(*w, gider, o.stok));
        QLineEdit* const iskontolar[] = {gider ? w->g5 : w->r5, gider ? w->g6 : w->r6, gider ? w->g7 : w->r7, w->i1};
        QLineEdit* iskonto = iskontolar[alan];
        QLineEdit* miktar = gider ? w->g8 : w->r8;
        yaz(iskonto, s("12,5"));
        yaz(miktar, s("2")); // leaving the discount field takes its entry
        DialogSeam::instance().clear();
        yaz(iskonto, yazilan);
        yaz(miktar, s("2"));
        const bool reddedildi = beklenen != 100.0;
        QCOMPARE(gorulen().contains(s("hata:") + s(core::kIskontoSiniri)), reddedildi);
        QCOMPARE(core::sayiAlaniDegeri(iskonto), beklenen);
        yaz(gider ? w->g9 : w->r9, s("10"));
        QLineEdit* tutar = gider ? w->g10 : w->r10;
        tutar->setFocus();
        QTest::keyClick(tutar, Qt::Key_Return);
        QCOMPARE(w->store().rx().recordCount(), 1);
        QVERIFY(w->genelToplam() >= 0);
        QVERIFY2(w->duzelt_kaydetClick(), qPrintable(gorulen().join(u'|')));
        const QString kolon = alan == 3 ? s("ISKONTO1ORAN") : s("KALEMISKONTO%1ORAN").arg(alan + 1);
        const QString tablo = alan == 3 ? s("fatura") : gider ? s("gelirgiderkalem") : s("stokhareket");
        const QString anahtar = alan == 3 ? s("ID") : s("FATURAID");
        QCOMPARE(o.c.scalar(s("SELECT CAST(%1 AS float) FROM %2 WHERE %3=?").arg(kolon, tablo, anahtar), {w->faturaId})
                     .toDouble(),
                 beklenen);
        QCOMPARE(o.c.scalar(s("SELECT CAST(FATURATOPLAM AS float) FROM fatura WHERE ID=?"), {w->faturaId}).toDouble(),
                 w->genelToplam());
    }

    // A VAT rate the clerk types outside 0 to 100 (a mistyped amount) is refused with its reason
    // and the rate before stands; the line, the stored rate and the invoice's VAT are that
    // rate's. A rate in the bounds is taken and stored as typed.
    void typedVatRateBounded_data()
    {
        QTest::addColumn<bool>("gider");
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<double>("beklenen");
        QTest::newRow("stock 1.234,50") << false << "1.234,50" << 18.0;
        QTest::newRow("stock 100,5") << false << "100,5" << 18.0;
        QTest::newRow("stock -8") << false << "-8" << 18.0;
        QTest::newRow("stock 8 taken") << false << "8" << 8.0;
        QTest::newRow("stock 0 taken") << false << "0" << 0.0;
        QTest::newRow("stock 100 taken") << false << "100" << 100.0;
        QTest::newRow("income 12.345.678,90") << true << "12.345.678,90" << 18.0;
        QTest::newRow("income 180") << true << "180" << 18.0;
        QTest::newRow("income 20 taken") << true << "20" << 20.0;
    }
    void typedVatRateBounded()
    {
        QFETCH(bool, gider);
        QFETCH(QString, yazilan);
        QFETCH(double, beklenen);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        gelirKarti(o.c);
        std::unique_ptr<Tfaturafrm> w(o.yeni(s("F2"), 0));
        w->goster();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QVERIFY(kalemKartiSec(*w, gider, o.stok));
        QLineEdit* oran = gider ? w->g4 : w->r4;
        QLineEdit* miktar = gider ? w->g8 : w->r8;
        yaz(oran, s("18"));
        yaz(miktar, s("4")); // leaving the rate field takes its entry
        DialogSeam::instance().clear();
        yaz(oran, yazilan);
        QTest::keyClick(oran, Qt::Key_Return);
        const bool reddedildi = beklenen == 18.0; // every taken rate of the table differs from the one before
        QCOMPARE(gorulen(), reddedildi ? QStringList{s("hata:") + s(core::kKdvSiniri)} : QStringList());
        QCOMPARE(core::sayiAlaniDegeri(oran), beklenen);
        yaz(gider ? w->g9 : w->r9, s("250"));
        QLineEdit* tutar = gider ? w->g10 : w->r10;
        tutar->setFocus();
        QTest::keyClick(tutar, Qt::Key_Return);
        const db::Dataset& rx = w->store().rx();
        QCOMPARE(rx.recordCount(), 1);
        QCOMPARE(rx.valueAt(0, rx.fieldIndex(s("KDVYUZDE"))).toDouble(), beklenen);
        QVERIFY2(w->duzelt_kaydetClick(), qPrintable(gorulen().join(u'|')));
        const QString tablo = gider ? s("gelirgiderkalem") : s("stokhareket");
        QCOMPARE(o.c.scalar(s("SELECT CAST(KDVORAN AS float) FROM %1 WHERE FATURAID=?").arg(tablo), {w->faturaId}).toDouble(),
                 beklenen);
        QCOMPARE(o.c.scalar(s("SELECT CAST(KDVTOPLAM AS float) FROM fatura WHERE ID=?"), {w->faturaId}).toDouble(),
                 1000 * beklenen / 100);
    }

    // A rate the program writes into a line discount (a price list's or a campaign's) is the
    // program's: passing through the field neither refuses nor changes it.
    void programDiscountKept()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tfaturafrm> w(o.yeni(s("F2"), 0));
        w->goster();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QVERIFY(w->stokKartiniYukle(o.stok));
        core::sayiAlaniYaz(w->r5, 150);
        w->r5->setFocus();
        w->r8->setFocus();
        QCOMPARE(w->r5->text(), s("150,00"));
        QCOMPARE(core::sayiAlaniDegeri(w->r5), 150.0);
        QVERIFY2(gorulen().isEmpty(), qPrintable(gorulen().join(u'|')));
    }

    // A line's VAT rate with decimals, set with F6 from a VAT amount or typed so, against the
    // whole-percent rate columns: the rate, the VAT and the totals are the same before the save
    // and when the invoice is opened again, on both engines (PostgreSQL stored the rate rounded,
    // and the reload computed the VAT with that), and a second save keeps the stored amounts. A
    // whole rate is stored as typed.
    void vatRateReloaded_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<bool>("gider");
        QTest::addColumn<QString>("kdv");       // typed into the rate field
        QTest::addColumn<QString>("kdvTutari"); // answered to F6 in it; empty: no F6
        QTest::addColumn<double>("oran");
        QTest::addColumn<QString>("gorunen"); // the rate in the line grid
        QTest::newRow("F6 VAT 185,20 of 1.000,00 gives 18,52") << s("F2") << false << "" << "185,20" << 18.52 << "18,52";
        QTest::newRow("typed 8,5") << s("F2") << false << "8,5" << "" << 8.5 << "8,5";
        QTest::newRow("typed 18") << s("F2") << false << "18" << "" << 18.0 << "18";
        QTest::newRow("income line, F6 VAT 45 gives 4,5") << s("F2") << true << "" << "45" << 4.5 << "4,5";
        QTest::newRow("VAT included, typed 8,5") << s("FB") << false << "8,5" << "" << 8.5 << "8,5";
    }
    void vatRateReloaded()
    {
        QFETCH(QString, kod);
        QFETCH(bool, gider);
        QFETCH(QString, kdv);
        QFETCH(QString, kdvTutari);
        QFETCH(double, oran);
        QFETCH(QString, gorunen);
        // The text of the grid's VAT rate on the first line.
        const auto oranMetni = [](Tfaturafrm& f) {
            QAbstractItemModel* m = f.DBGrid2->model();
            for (int c = 0; c < m->columnCount(); ++c)
                if (m->headerData(c, Qt::Horizontal).toString() == s("KDV(%)"))
                    return m->index(0, c).data().toString();
            return s("<no column>");
        };
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        gelirKarti(o.c);
        std::unique_ptr<Tfaturafrm> w(o.yeni(kod, 0));
        w->goster();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QVERIFY(kalemKartiSec(*w, gider, o.stok));
        QLineEdit* const oranAlani = gider ? w->g4 : w->r4;
        for (const auto& [e, metin] : {std::pair{gider ? w->g8 : w->r8, s("4")}, std::pair{gider ? w->g9 : w->r9, s("250")}}) {
            e->setFocus();
            e->selectAll();
            QTest::keyClicks(e, metin);
        }
        oranAlani->setFocus();
        oranAlani->selectAll();
        if (kdvTutari.isEmpty()) {
            QTest::keyClicks(oranAlani, kdv);
        } else {
            DialogSeam::instance().queueResult(scm::kKabul, kdvTutari, {}, QLatin1String(scm::tur::sayi));
            QTest::keyClick(oranAlani, Qt::Key_F6);
        }
        QLineEdit* son = gider ? w->g10 : w->r10;
        son->setFocus();
        QTest::keyClick(son, Qt::Key_Return);
        const db::Dataset& rx = w->store().rx();
        QCOMPARE(rx.recordCount(), 1);
        QCOMPARE(rx.valueAt(0, rx.fieldIndex(s("KDVYUZDE"))).toDouble(), oran);
        QCOMPARE(oranMetni(*w), gorunen);
        const double kdvToplam = w->store().toplamlar().kdvToplam, toplam = w->genelToplam();
        QVERIFY2(w->duzelt_kaydetClick(), qPrintable(gorulen().join(u'|')));
        const qint64 id = w->faturaId;
        const QString tablo = gider ? s("gelirgiderkalem") : s("stokhareket");
        const QString kayitli = s("SELECT CAST(KDVORAN AS float) AS K,CAST(TUTAR AS float) AS T,CAST(TOTAL AS float) AS G FROM ") +
                                tablo + s(" WHERE FATURAID=?");
        db::Dataset once = o.c.query(kayitli, {id});
        QCOMPARE(o.c.scalar(s("SELECT CAST(KDVTOPLAM AS float) FROM fatura WHERE ID=?"), {id}).toDouble(), kdvToplam);
        if (oran == std::round(oran))
            QCOMPARE(once.number(s("K")), oran);

        std::unique_ptr<Tfaturafrm> geri(new Tfaturafrm(o.c));
        QVERIFY(geri->evrakAc(id, false, 0));
        const db::Dataset& grx = geri->store().rx();
        QCOMPARE(grx.valueAt(0, grx.fieldIndex(s("KDVYUZDE"))).toDouble(), oran);
        QCOMPARE(oranMetni(*geri), gorunen);
        QCOMPARE(geri->store().toplamlar().kdvToplam, kdvToplam);
        QCOMPARE(geri->genelToplam(), toplam);
        QVERIFY2(geri->duzelt_kaydetClick(), qPrintable(gorulen().join(u'|')));
        db::Dataset sonra = o.c.query(kayitli, {id});
        for (const char* k : {"K", "T", "G"})
            QCOMPARE(sonra.number(s(k)), once.number(s(k)));
        QCOMPARE(o.c.scalar(s("SELECT CAST(KDVTOPLAM AS float) FROM fatura WHERE ID=?"), {id}).toDouble(), kdvToplam);
    }

    // The logged-in user (the user's description the login server sent) and the server time on
    // the header and, but for a waybill, on its account movement; a re-save by another user
    // stamps the header's change pair and leaves both creation stamps.
    void creatorStamp_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<bool>("hareketli");
        QTest::newRow("sales invoice") << s("F2") << true;
        QTest::newRow("purchase invoice") << s("F1") << true;
        QTest::newRow("sales waybill") << s("I2") << false;
        QTest::newRow("retail slip") << s("FB") << true;
    }
    void creatorStamp()
    {
        QFETCH(QString, kod);
        QFETCH(bool, hareketli);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        o.f.kullanici(s("Demo Kullanıcı"));
        std::unique_ptr<Tfaturafrm> w(o.yeni(kod, 3, 12.5));
        w->goster();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->f1->setText(s("DK-1"));
        w->r1->setFocus();
        QTest::keyClick(w->r1, Qt::Key_F5);
        QVERIFY2(w->faturaId > 0, qPrintable(gorulen().join(u'|')));
        const QDateTime simdi = o.f.sunucuZamani();
        const auto damga = [&](const char* tablo, qint64 id) {
            return o.c.query(s("SELECT KKULLANICI,KTARIHSAAT,DKULLANICI FROM ") + QLatin1String(tablo) + s(" WHERE ID=?"), {id});
        };
        db::Dataset fa = damga("fatura", w->faturaId);
        QCOMPARE(fa.text(s("KKULLANICI")), s("Demo Kullanıcı"));
        QVERIFY(qAbs(fa.dateTime(s("KTARIHSAAT")).secsTo(simdi)) < 120);
        const qint64 hareket = o.c.scalar(s("SELECT CHISLEMID FROM fatura WHERE ID=?"), {w->faturaId}).toLongLong();
        QCOMPARE(hareket > 0, hareketli);
        if (hareketli) {
            db::Dataset ch = damga("carihareket", hareket);
            QCOMPARE(ch.text(s("KKULLANICI")), s("Demo Kullanıcı"));
            QVERIFY(qAbs(ch.dateTime(s("KTARIHSAAT")).secsTo(simdi)) < 120);
        }

        o.f.kullanici(s("Mehmet Yılmaz"));
        w->c5->setText(s("çay siparişi, düzeltildi"));
        QVERIFY(w->duzelt_kaydetClick());
        fa = damga("fatura", w->faturaId);
        QCOMPARE(fa.text(s("KKULLANICI")), s("Demo Kullanıcı"));
        QCOMPARE(fa.text(s("DKULLANICI")), s("Mehmet Yılmaz"));
        if (hareketli)
            QCOMPARE(damga("carihareket", hareket).text(s("KKULLANICI")), s("Demo Kullanıcı"));
    }

    // Each refusal shows its message and writes nothing; the entries stay.
    void refusals_data()
    {
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("locked") << s("kilitli") << s("hata:Üzerinde Çalıştığınız Evrak Değitirilmemesi İçin Kilitlenmiş");
        // Locked from the financial journal while the window was open: the save wrote the
        // changes and the window's unlocked flag over the lock.
        QTest::newRow("locked meanwhile")
            << s("kilitlendi") << s("hata:Üzerinde Çalıştığınız Evrak Değitirilmemesi İçin Kilitlenmiş");
        QTest::newRow("total -0.01") << s("eksi") << s("hata:- (Eksi) Değerli Evrak Kaydedemezsiniz");
        QTest::newRow("no lines") << s("bos") << s("hata:Herhangibir giriş yapmamışsınız, bu şekilde kaydedilemez");
        QTest::newRow("cancelled meanwhile")
            << s("iptal")
            << s("hata:Üzerinde çalıştığınız evrak başka bir kullanıcı tarafından iptal edilmiş. Kayıt işlemine devam "
                 "edilmeyecek.");
        QTest::newRow("waybill invoiced meanwhile")
            << s("faturalasti")
            << s("hata:Üzerinde çalıştığınız irsaliye başka bir kullanıcı tarafından faturalaştırılmış. Değişiklikleriniz "
                 "kaydedilmeyecek.");
    }
    void refusals()
    {
        QFETCH(QString, durum);
        QFETCH(QString, mesaj);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tfaturafrm> w;
        qint64 kayitli = 0;
        if (durum == s("kilitli") || durum == s("kilitlendi") || durum == s("iptal") || durum == s("faturalasti")) {
            faturaornek::Belge b;
            b.cari = o.cari;
            if (durum == s("faturalasti")) {
                b.islemTipi = 6;
                b.hareketTipi.clear();
            }
            const qint64 id = kayitli = faturaornek::belge(o.c, b);
            faturaornek::satir(o.c, id, {o.stok, 0, s("Çıkış"), 2, 10});
            if (durum == s("kilitli"))
                o.c.exec(s("UPDATE fatura SET KILITLI=1 WHERE ID=?"), {id});
            w.reset(new Tfaturafrm(o.c));
            QVERIFY(w->evrakAc(id, false, 0));
            if (durum == s("iptal"))
                o.c.exec(s("UPDATE fatura SET DURUM=-1 WHERE ID=?"), {id});
            if (durum == s("kilitlendi")) { // as the journal's lock writes it: the movement and the header
                QVERIFY(o.c.exec(s("UPDATE carihareket SET KILITLI=1 WHERE ID=(SELECT CHISLEMID FROM fatura WHERE ID=?)"), {id}));
                QVERIFY(o.c.exec(s("UPDATE fatura SET KILITLI=1 WHERE ID=?"), {id}));
            }
            if (durum == s("faturalasti"))
                o.c.exec(s("UPDATE fatura SET ISLEMTIPI=2 WHERE ID=?"), {id});
        } else {
            w.reset(o.yeni(s("F2"), durum == s("bos") ? 0 : 1, durum == s("eksi") ? -0.01 : 10));
        }
        w->c5->setText(s("değişti"));
        DialogSeam::instance().clear();
        const QList<qint64> once = o.sayilar();
        QVERIFY(!w->duzelt_kaydetClick());
        QVERIFY2(gorulen().contains(mesaj), qPrintable(gorulen().join(u'|')));
        QCOMPARE(o.sayilar(), once);
        QCOMPARE(w->c5->text(), s("değişti"));
        if (kayitli > 0) {
            db::Dataset d;
            QVERIFY(o.c.query(s("SELECT KILITLI,ACIKLAMA FROM fatura WHERE ID=?"), d, {kayitli}));
            QCOMPARE(d.integer(s("KILITLI")), durum.startsWith(s("kilit")) ? 1 : 0);
            QVERIFY(d.text(s("ACIKLAMA")) != s("değişti"));
        }
    }

    // A unit name from older data longer than the movement's unit column (15, a package unit 10)
    // is refused at the save with its name and limit, nothing written and the line kept in the
    // window; one of the column's width is saved and read back whole. PostgreSQL refused the
    // longer one with its own error and SQLite stored it longer than the column.
    void unitWidthAtSave_data()
    {
        QTest::addColumn<QString>("birim");
        QTest::addColumn<QString>("ambalaj");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("unit of 15 saved") << s("PAKET 12 ŞİŞELİ") << QString() << QString();
        QTest::newRow("unit of 16 refused")
            << s("PAKET 12 ŞİŞELİK") << QString()
            << s("Birim \"PAKET 12 ŞİŞELİK\" en fazla 15 karakter olabilir; girilen metin 16 karakter.");
        QTest::newRow("unit of 20 refused")
            << s("KOLİ (24 ADET) ÇAYLI") << QString()
            << s("Birim \"KOLİ (24 ADET) ÇAYLI\" en fazla 15 karakter olabilir; girilen metin 20 karakter.");
        QTest::newRow("package of 10 saved") << s("Adet") << s("KOLİ 24'LÜ") << QString();
        QTest::newRow("package of 12 refused")
            << s("Adet") << s("KOLİ 24 ŞİŞE")
            << s("Ambalaj birimi \"KOLİ 24 ŞİŞE\" en fazla 10 karakter olabilir; girilen metin 12 karakter.");
    }
    void unitWidthAtSave()
    {
        QFETCH(QString, birim);
        QFETCH(QString, ambalaj);
        QFETCH(QString, mesaj);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        // The card as older data left it: a second unit and a package unit as wide as their columns.
        o.c.exec(s("UPDATE stoktanim SET BIRIM2=?,BIRIM2KULLANILIYOR=1,BIRIM2CARPAN=12,AMBALAJLIBIRIM=1,"
                   "AMBALAJBIRIM1=? WHERE ID=?"),
                 {birim, ambalaj, o.stok});
        std::unique_ptr<Tfaturafrm> w(o.yeni(s("F2"), 0));
        w->goster();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        db::Dataset& rx = w->store().rx();
        faturaornek::rxSatiri(rx, o.stok, 24, 2.5);
        rx.setValue(s("BIRIM2"), birim);
        rx.setValue(s("MIKTAR2"), 2);
        rx.setValue(s("FIYAT2"), 30);
        if (!ambalaj.isEmpty()) {
            rx.setValue(s("BIRIMAMBALAJ"), ambalaj);
            rx.setValue(s("MIKTARAMBALAJ"), 1);
        }
        w->kalemleriDegisti();
        w->f1->setText(s("FF000200"));
        DialogSeam::instance().clear();
        const QList<qint64> once = o.sayilar();
        QCOMPARE(w->duzelt_kaydetClick(), mesaj.isEmpty());
        if (!mesaj.isEmpty()) {
            QVERIFY2(gorulen().join(u'|').contains(mesaj), qPrintable(gorulen().join(u'|')));
            QCOMPARE(o.sayilar(), once);
            QVERIFY(w->yeniEvrak);
            QCOMPARE(w->store().rx().recordCount(), 1);
            w->store().rx().first();
            QCOMPARE(w->store().rx().text(s("BIRIM2")), birim);
            QCOMPARE(w->f1->text(), s("FF000200"));
            return;
        }
        db::Dataset h;
        QVERIFY(o.c.query(s("SELECT BIRIM,BIRIM2,BIRIMAMBALAJ,BIRIM2AMBALAJ FROM stokhareket WHERE FATURAID=?"), h,
                          {w->faturaId}));
        QCOMPARE(h.recordCount(), 1);
        QCOMPARE(h.text(s("BIRIM2")), birim);
        QCOMPARE(h.text(s("BIRIMAMBALAJ")), ambalaj);
        QCOMPARE(h.text(s("BIRIM2AMBALAJ")), ambalaj);
    }

    // A line typed in a second unit of 12 ("12,5" at "1.234,5678") comes to a base price of
    // 102,880650 and other figures finer than their columns: every numeric column of the stored
    // document keeps only its column's decimals, rounded half up, so SQLite stores and reads back
    // what PostgreSQL does (SQLite kept the base price to every digit of the double).
    void secondUnitLineStoredToTheColumnsDecimals()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        o.c.exec(s("UPDATE stoktanim SET BIRIM=?,BIRIM2=?,BIRIM2KULLANILIYOR=1,BIRIM2CARPAN=12 WHERE ID=?"),
                 {s("Adet"), s("KOLİ"), o.stok});
        std::unique_ptr<Tfaturafrm> w(o.yeni(s("F2"), 0));
        w->goster();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QVERIFY(w->stokKartiniYukle(o.stok));
        QCOMPARE(w->r3->count(), 2);
        w->r3->setFocus();
        QTest::keyClick(w->r3, Qt::Key_Down);
        QCOMPARE(w->r3->currentText(), s("KOLİ"));
        for (const auto& [e, metin] : {std::pair{w->r8, "12,5"}, std::pair{w->r9, "1.234,5678"}}) {
            e->setFocus();
            e->selectAll();
            QTest::keyClicks(e, s(metin));
        }
        w->r10->setFocus();
        QTest::keyClick(w->r10, Qt::Key_Return);
        QCOMPARE(w->store().rx().recordCount(), 1);
        QVERIFY2(w->duzelt_kaydetClick(), qPrintable(gorulen().join(u'|')));
        const qint64 id = w->faturaId;

        db::Dataset h = o.c.query(s("SELECT * FROM stokhareket WHERE FATURAID=?"), {id});
        QCOMPARE(h.recordCount(), 1);
        QCOMPARE(h.number(s("MIKTAR2")), 12.5);
        QCOMPARE(h.number(s("FIYAT2")), 1234.5678);
        QCOMPARE(h.number(s("MIKTAR")), 150.0);
        QCOMPARE(h.number(s("FIYAT")), 102.8807);
        const QList<QPair<QString, QString>> satirlar{
            {s("stokhareket"), s("FATURAID")}, {s("fatura"), s("ID")}, {s("carihareket"), s("ID")}};
        const qint64 hareket = o.c.scalar(s("SELECT CHISLEMID FROM fatura WHERE ID=?"), {id}).toLongLong();
        for (const auto& [tablo, bag] : satirlar) {
            db::Dataset d = o.c.query(s("SELECT * FROM %1 WHERE %2=?").arg(tablo, bag),
                                      {tablo == s("carihareket") ? hareket : id});
            QVERIFY2(d.recordCount() > 0, qPrintable(tablo));
            for (int i = 0; i < d.fieldCount(); ++i) {
                const QString kolon = d.fieldNames().at(i);
                const int olcek = dbupdate::currentFirmColumnScale(tablo, kolon);
                const QVariant v = d.value(i);
                if (olcek < 0 || v.isNull())
                    continue;
                const double olcekli = db::Dataset::toNumber(v) * std::pow(10.0, olcek);
                QVERIFY2(std::fabs(olcekli - std::round(olcekli)) < 1e-6,
                         qPrintable(s("%1.%2 = %3 (%4 decimals)").arg(tablo, kolon).arg(db::Dataset::toNumber(v), 0, 'g', 17).arg(olcek)));
            }
        }
    }

    // A document saved in the window and then opened and saved again with no edit stores
    // every column of its header, account movement and lines as before (but the row IDs the
    // lines get anew and the time stamps): second-unit quantities, line and account discounts,
    // an income line, Turkish texts; no movement doubled.
    void reopenedAndSavedUnchanged_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("tur");
        QTest::newRow("second unit 12,5 KOLİ @ 1.234,56") << s("F2") << s("birim2");
        QTest::newRow("line discounts 10, 5 and 2,5, account 12,5") << s("F2") << s("iskonto");
        QTest::newRow("income line and a stock line") << s("F2") << s("gider");
        QTest::newRow("purchase, line discounts") << s("F1") << s("iskonto");
        QTest::newRow("sales waybill, second unit") << s("I2") << s("birim2");
        QTest::newRow("crates as deposit with the goods") << s("F2") << s("depozito");
        QTest::newRow("crates as deposit taken back") << s("F2") << s("iade");
    }
    void reopenedAndSavedUnchanged()
    {
        QFETCH(QString, kod);
        QFETCH(QString, tur);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        gelirKarti(o.c);
        o.c.exec(s("UPDATE stoktanim SET BIRIM=?,BIRIM2=?,BIRIM2KULLANILIYOR=1,BIRIM2CARPAN=12 WHERE ID=?"),
                 {s("Adet"), s("KOLİ"), o.stok});
        std::unique_ptr<Tfaturafrm> w(o.yeni(kod, 0));
        w->goster();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        const auto stokSatiri = [&](const char* miktar, const char* fiyat, bool koli) {
            QVERIFY(w->stokKartiniYukle(o.stok));
            if (koli) {
                w->r3->setFocus();
                QTest::keyClick(w->r3, Qt::Key_Down);
                QCOMPARE(w->r3->currentText(), s("KOLİ"));
            }
            if (tur == QLatin1String("iskonto")) {
                yaz(w->r5, s("10"));
                yaz(w->r6, s("5"));
                yaz(w->r7, s("2,5"));
            }
            yaz(w->r8, s(miktar));
            yaz(w->r9, s(fiyat));
            w->r10->setFocus();
            QTest::keyClick(w->r10, Qt::Key_Return);
        };
        stokSatiri("12,5", "1.234,56", tur == QLatin1String("birim2"));
        if (tur == QLatin1String("iskonto"))
            yaz(w->i1, s("12,5"));
        if (tur == QLatin1String("depozito") || tur == QLatin1String("iade")) {
            const qint64 kasa = faturaornek::stok(o.c, s("KASA"));
            w->kalemAlaniSec(2);
            QVERIFY(w->stokKartiniYukle(kasa));
            w->rdep->setCurrentIndex(tur == QLatin1String("iade") ? 1 : 0);
            yaz(w->r8, s("4"));
            yaz(w->r9, s("7,5"));
            w->r10->setFocus();
            QTest::keyClick(w->r10, Qt::Key_Return);
            QCOMPARE(w->store().rx().recordCount(), 2);
            QCOMPARE(w->store().rx().valueAt(1, w->store().rx().fieldIndex(s("KALEMTIP"))).toInt(), int(DepozitoKalemi));
        }
        if (tur == QLatin1String("gider")) {
            QVERIFY(kalemKartiSec(*w, true, o.stok));
            yaz(w->g8, s("1"));
            yaz(w->g9, s("250,75"));
            w->g10->setFocus();
            QTest::keyClick(w->g10, Qt::Key_Return);
        }
        QCOMPARE(w->store().rx().recordCount(), tur == QLatin1String("gider") || tur == QLatin1String("depozito") ||
                                                        tur == QLatin1String("iade")
                                                    ? 2
                                                    : 1);
        w->f1->setText(s("FF000400"));
        w->c5->setText(s("Çağrı Öztürk, İğdır şubesi teslimatı"));
        QVERIFY2(w->duzelt_kaydetClick(), qPrintable(gorulen().join(u'|')));
        const qint64 id = w->faturaId;
        const double toplam = w->genelToplam();
        w.reset();

        const qint64 hareket = o.c.scalar(s("SELECT CHISLEMID FROM fatura WHERE ID=?"), {id}).toLongLong();
        const auto kayitli = [&] {
            QStringList r;
            const QList<std::pair<const char*, qint64>> tablolar{
                {"fatura WHERE ID=?", id}, {"carihareket WHERE ID=?", hareket},
                {"stokhareket WHERE FATURAID=? ORDER BY ID", id}, {"gelirgiderkalem WHERE FATURAID=? ORDER BY ID", id}};
            const QStringList damgalar{s("ID"), s("KAYITTARIH"), s("KAYITSAAT"), s("DKULLANICI"), s("DTARIHSAAT"),
                                       s("SAAT"), s("IRSALIYESAAT")};
            for (const auto& [kosul, anahtar] : tablolar) {
                db::Dataset d = o.c.query(s("SELECT * FROM ") + s(kosul), {anahtar});
                for (d.first(); !d.eof(); d.next())
                    for (int k = 0; k < d.fieldCount(); ++k)
                        if (!damgalar.contains(d.fieldNames().at(k).toUpper()))
                            r << s("%1[%2].%3=%4")
                                     .arg(s(kosul).section(u' ', 0, 0))
                                     .arg(d.recNo())
                                     .arg(d.fieldNames().at(k), d.value(k).toString());
            }
            return r;
        };
        const QStringList once = kayitli();
        QVERIFY(once.size() > 100);
        QCOMPARE(o.c.scalar(s("SELECT CAST(FATURATOPLAM AS float) FROM fatura WHERE ID=?"), {id}).toDouble(), toplam);

        const QList<qint64> satirSayilari = o.sayilar().mid(0, 4);
        Tfaturafrm yeniden(o.c);
        QVERIFY(yeniden.evrakAc(id, false, 0));
        yeniden.goster();
        QVERIFY(QTest::qWaitForWindowExposed(&yeniden));
        QCOMPARE(yeniden.genelToplam(), toplam);
        DialogSeam::instance().clear();
        QVERIFY2(yeniden.duzelt_kaydetClick(), qPrintable(gorulen().join(u'|')));
        QCOMPARE(kayitli(), once);
        QCOMPARE(o.sayilar().mid(0, 4), satirSayilari);
    }

    // An income line's name and special code longer than their movement columns (150, 100), as
    // an order line (255) or a special-code list (255) brings them, are refused at the save with
    // their limit, nothing written and the line kept in the window; at the column's width they are
    // saved and read back whole, a Turkish letter counting one character. PostgreSQL refused the
    // longer one with its own error and SQLite stored it longer than the column.
    void incomeLineTextWidthAtSave_data()
    {
        QTest::addColumn<QString>("isim");
        QTest::addColumn<QString>("ozelKod");
        QTest::addColumn<QString>("mesaj");
        const QString ad = s("Şantiye İçi Nakliye, Ağır Yük;"); // 30 characters
        const QString ad150 = ad.repeated(5), ad255 = ad.repeated(9).left(255);
        const QString kod100 = s("ÖZEL İŞ ÇĞÜ").repeated(9) + s("İ"); // 11 x 9 + 1
        const auto sinir = [](const char* etiket, const QString& metin, int genislik) {
            return s("%1 \"%2\" en fazla %3 karakter olabilir; girilen metin %4 karakter.")
                .arg(s(etiket), metin)
                .arg(genislik)
                .arg(metin.size());
        };
        QTest::newRow("name of 150 saved") << ad150 << QString() << QString();
        QTest::newRow("name of 151 refused") << ad150 + s("İ") << QString() << sinir("Kalem adı", ad150 + s("İ"), 150);
        QTest::newRow("name of 255 from an order refused")
            << ad255 << QString() << sinir("Kalem adı", ad255, 150);
        QTest::newRow("special code of 100 saved") << s("Nakliye") << kod100 << QString();
        QTest::newRow("special code of 101 refused")
            << s("Nakliye") << kod100 + s("ş") << sinir("Kalem özel kodu", kod100 + s("ş"), 100);
    }
    void incomeLineTextWidthAtSave()
    {
        QFETCH(QString, isim);
        QFETCH(QString, ozelKod);
        QFETCH(QString, mesaj);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const qint64 kart = faturaornek::ekle(o.c, "gelirgidertanim", {{s("KARTKODU"), s("NAKLİYE")}, {s("KARTISMI"), s("Nakliye")},
                                                                       {s("KDVORAN"), 20}, {s("TIP"), 1}, {s("AKTIF"), 1}});
        std::unique_ptr<Tfaturafrm> w(o.yeni(s("F2"), 0));
        w->goster();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        db::Dataset& rx = w->store().rx();
        faturaornek::rxSatiri(rx, 0, 1, 250);
        rx.setValue(s("KALEMTIP"), GelirGiderKalemi);
        rx.setValue(s("GELIRGIDERID"), kart);
        rx.setValue(s("KOD"), s("NAKLİYE"));
        rx.setValue(s("ISIM"), isim);
        rx.setValue(s("KALEMOZELKOD"), ozelKod);
        w->kalemleriDegisti();
        w->f1->setText(s("FF000300"));
        DialogSeam::instance().clear();
        const QList<qint64> once = o.sayilar();
        QCOMPARE(w->duzelt_kaydetClick(), mesaj.isEmpty());
        if (!mesaj.isEmpty()) {
            QVERIFY2(gorulen().join(u'|').contains(mesaj), qPrintable(gorulen().join(u'|')));
            QCOMPARE(o.sayilar(), once);
            QVERIFY(w->yeniEvrak);
            QCOMPARE(w->store().rx().recordCount(), 1);
            w->store().rx().first();
            QCOMPARE(w->store().rx().text(s("ISIM")), isim);
            QCOMPARE(w->f1->text(), s("FF000300"));
            return;
        }
        db::Dataset g;
        QVERIFY(o.c.query(s("SELECT KALEMISIM,KALEMOZELKOD FROM gelirgiderkalem WHERE FATURAID=?"), g, {w->faturaId}));
        QCOMPARE(g.recordCount(), 1);
        QCOMPARE(g.text(s("KALEMISIM")), isim);
        QCOMPARE(g.text(s("KALEMOZELKOD")), ozelKod);
    }

    // A total of exactly 0 is saved; a refused save right writes nothing.
    void zeroTotalAndRights()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tfaturafrm> w(o.yeni(s("F2"), 1, 0));
        onayla(scm::kOnayEvet);
        QVERIFY(w->duzelt_kaydetClick());
        o.f.c.set(s("HAR_F2"), s("000000"));
        std::unique_ptr<Tfaturafrm> r(o.yeni(s("F2")));
        const QList<qint64> once = o.sayilar();
        QVERIFY(!r->duzelt_kaydetClick());
        QCOMPARE(o.sayilar(), once);
    }

    // FB at 600.00 asks nothing, at 600.01 asks and "Hayır" stops; a number used by another
    // row (a waybill too) asks, an empty one never; no warehouse opens the picker, a cancel stops
    // and income/expense lines alone never ask.
    void questions()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const QString fbSorusu = s("onay:Dikkat : 600 TL üzerinde perakende satış fişi kesilmemelidir. Devam etmek "
                                   "istediğinize emin misiniz?");
        const auto kdv20 = [](Tfaturafrm* w) {
            w->store().rx().setValue(s("KDVYUZDE"), 20);
            w->kalemleriDegisti();
        };
        std::unique_ptr<Tfaturafrm> fb(o.yeni(s("FB"), 1, 500)); // 20 % VAT added: 600.00
        kdv20(fb.get());
        fb->f1->clear();
        QCOMPARE(fb->genelToplam(), 600.0);
        QVERIFY(fb->duzelt_kaydetClick());
        QVERIFY(!gorulen().contains(fbSorusu));
        std::unique_ptr<Tfaturafrm> fb2(o.yeni(s("FB"), 1, 500.01)); // 600.01
        kdv20(fb2.get());
        fb2->f1->clear();
        DialogSeam::instance().clear();
        onayla(scm::kOnayHayir);
        const QList<qint64> once = o.sayilar();
        QVERIFY(!fb2->duzelt_kaydetClick());
        QCOMPARE(gorulen().first(), fbSorusu);
        QCOMPARE(o.sayilar(), once);

        faturaornek::Belge irs;
        irs.cari = o.cari;
        irs.islemTipi = 6;
        irs.hareketTipi.clear();
        irs.no = s("AY000007");
        faturaornek::belge(o.c, irs);
        const QString noSorusu = s("onay:Belirttiğiniz fatura numarası daha önce başka bir fatura evrağı için "
                                   "kullanılmış. Yine de kaydedilsin mi?");
        std::unique_ptr<Tfaturafrm> w(o.yeni(s("F2")));
        w->f1->setText(s("AY000007"));
        onayla(scm::kOnayHayir);
        QVERIFY(!w->duzelt_kaydetClick());
        QCOMPARE(gorulen().last(), noSorusu);
        w->f1->clear();
        DialogSeam::instance().clear();
        QVERIFY(w->duzelt_kaydetClick());
        QVERIFY(!gorulen().contains(noSorusu));

        faturaornek::depo(o.c, s("B")); // two active warehouses: none preset
        std::unique_ptr<Tfaturafrm> d(o.yeni(s("F2")));
        QCOMPARE(d->depoId, 0);
        DialogSeam::instance().queueResult(scm::kRed, {}, {}, s("sec"));
        const QList<qint64> once2 = o.sayilar();
        QVERIFY(!d->duzelt_kaydetClick());
        QCOMPARE(o.sayilar(), once2);
        QCOMPARE(DialogSeam::instance().shown().size(), 1);
        DialogSeam::instance().queueResult(scm::kKabul, {}, {0}, s("sec"));
        QVERIFY(d->duzelt_kaydetClick());
        QVERIFY(d->depoId > 0 && !d->dedit1->text().isEmpty());
        QCOMPARE(o.c.scalar(s("SELECT DEPOID FROM fatura WHERE ID=?"), {d->faturaId}).toLongLong(), d->depoId);
    }

    // The lock button with the right locks on the next save (fatura and carihareket); an unlock
    // of a locked document stores it unlocked.
    void lockButton()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tfaturafrm> w(o.yeni(s("F2")));
        QVERIFY(w->duzelt_kaydetClick());
        DialogSeam::instance().clear();
        w->kilitbutonpanel->click();
        QCOMPARE(gorulen().last(), s("bilgi2:Evrak Kilitlendi. Kayıt İşlemiyle Onaylanacak"));
        QCOMPARE(o.c.scalar(s("SELECT KILITLI FROM fatura WHERE ID=?"), {w->faturaId}).toInt(), 0);
        QVERIFY(w->duzelt_kaydetClick());
        QCOMPARE(o.c.scalar(s("SELECT KILITLI FROM fatura WHERE ID=?"), {w->faturaId}).toInt(), 1);
        QCOMPARE(o.c.scalar(s("SELECT KILITLI FROM carihareket WHERE ID=?"), {w->cariIslemId}).toInt(), 1);
        QVERIFY(w->kilitliKayit && w->kilitliGorunum);
        QVERIFY(!w->duzelt_kaydetClick()); // locked now
        w->kilitbutonpanel->click();
        QCOMPARE(gorulen().last(), s("bilgi2:Evrak Kilidi Açıldı. Kayıt İşlemiyle Onaylanacak"));
        QVERIFY(w->duzelt_kaydetClick());
        QCOMPARE(o.c.scalar(s("SELECT KILITLI FROM fatura WHERE ID=?"), {w->faturaId}).toInt(), 0);
        // Locked again but closed without a save: the change is dropped.
        const qint64 id = w->faturaId;
        w->kilitbutonpanel->click();
        w->setDegisiklikVar(false);
        w.reset();
        QCOMPARE(o.c.scalar(s("SELECT KILITLI FROM fatura WHERE ID=?"), {id}).toInt(), 0);
        std::unique_ptr<Tfaturafrm> yeniden(new Tfaturafrm(o.c));
        QVERIFY(yeniden->evrakAc(id, false, 0));
        QVERIFY(!yeniden->kilitliGorunum);
    }

    // With changes, "Hayır" to the close question keeps the window open.
    void closeQuestion()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        QPointer<Tfaturafrm> w(o.yeni(s("F2")));
        w->goster();
        QVERIFY(w->degisiklikVar());
        onayla(scm::kOnayHayir);
        w->close();
        QVERIFY(w && w->isVisible());
        QCOMPARE(gorulen().last(),
                 s("onay:Evrağı kapatırsanız kaydetmediğiniz verileri kaybedersiniz. Şimdi kapatılsın mı?"));
        w->setDegisiklikVar(false);
        w->close();
        delete w.data();
    }

    // The date right tests the earlier date: with the waybill date before the document date a
    // waybill date outside the day limit refuses, inside it saves.
    void dateRight()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        o.f.c.set(s("SURELIYETKIGUN"), s("3"));
        std::unique_ptr<Tfaturafrm> w(o.yeni(s("F2")));
        const QDate bugun = QDate::currentDate();
        w->f2->setDate(bugun);
        w->f4->setDate(bugun.addDays(-30));
        const QList<qint64> once = o.sayilar();
        QVERIFY(!w->duzelt_kaydetClick());
        QCOMPARE(o.sayilar(), once);
        w->f4->setDate(bugun);
        w->f2->setDate(bugun.addDays(1)); // the waybill date is the earlier one and inside the limit
        QVERIFY(w->duzelt_kaydetClick());
    }

    // F6 in f1 switches the private series on (both files "FF000001", the fields FF000002) and
    // off; F2 in f1 and f3 take the next number and mark it taken from the series.
    void seriesKeys()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tfaturafrm> w(o.yeni(s("I2")));
        w->goster();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->f1->setFocus();
        QTest::keyClick(w->f1, Qt::Key_F6);
        QCOMPARE(ilkSatir(false), s("FF000001"));
        QCOMPARE(ilkSatir(true), s("FF000001"));
        QCOMPARE(w->f1->text(), s("FF000002"));
        QCOMPARE(w->f3->text(), s("FF000002"));
        QCOMPARE(gorulen().last(), s("bilgi2:Evrak Serisi Sistem için Özel Takip Ediliyor"));
        w->f3->setFocus();
        QTest::keyClick(w->f3, Qt::Key_F2);
        QCOMPARE(w->f3->text(), s("FF000002"));
        QVERIFY(w->irsaliyeNoSeridenAlindi);
        w->f3->setText(s("IR000009")); // typed over: the file keeps what the field holds
        QVERIFY(w->duzelt_kaydetClick());
        QCOMPARE(ilkSatir(true), s("IR000009"));
        QCOMPARE(ilkSatir(false), s("FF000001"));
        QVERIFY(!w->irsaliyeNoSeridenAlindi);
        w->f1->setFocus();
        QTest::keyClick(w->f1, Qt::Key_F6);
        QCOMPARE(gorulen().last(), s("bilgi2:Evrak Serisi Ortak Numaradan Takip Ediliyor"));
        QVERIFY(!QFile::exists(dosya(false)) && !QFile::exists(dosya(true)));
    }

    // F6 in the due date: 05.09.2017 and 30 days give 05.10.2017; a cancel leaves it.
    void dueDays()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tfaturafrm> w(o.yeni(s("F2")));
        w->goster();
        w->f2->setDate(QDate(2017, 9, 5));
        w->c3->setDate(QDate(2017, 9, 5));
        w->c3->setFocus();
        DialogSeam::instance().queueResult(scm::kKabul, s("30"), {}, QLatin1String(scm::tur::sayi));
        QTest::keyClick(w->c3, Qt::Key_F6);
        QCOMPARE(w->c3->date(), QDate(2017, 10, 5));
        DialogSeam::instance().queueResult(scm::kRed, {}, {}, QLatin1String(scm::tur::sayi));
        QTest::keyClick(w->c3, Qt::Key_F6);
        QCOMPARE(w->c3->date(), QDate(2017, 10, 5));
    }

    // The header Enter walk: an FB goes f1, f2, c1, c2, c5; an F2 through f3, f4 and c3; Esc back.
    void headerWalk_data()
    {
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QStringList>("ileri");
        QTest::newRow("FB") << s("FB") << QStringList{s("f1"), s("f2"), s("c1"), s("c2"), s("c5")};
        QTest::newRow("F2") << s("F2")
                            << QStringList{s("f1"), s("f2"), s("f3"), s("f4"), s("c1"), s("c2"), s("c3"), s("c5")};
    }
    void headerWalk()
    {
        QFETCH(QString, tip);
        QFETCH(QStringList, ileri);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tfaturafrm> w(o.yeni(tip));
        w->goster();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        const auto odak = [] { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); };
        w->f1->setFocus();
        QStringList yol{odak()};
        for (int i = 1; i < ileri.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            yol << odak();
        }
        QCOMPARE(yol, ileri);
        QStringList geri{odak()};
        for (int i = 1; i < ileri.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            geri << odak();
        }
        std::reverse(ileri.begin(), ileri.end());
        QCOMPARE(geri, ileri);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(odak(), s("a1"));
    }

    // The write-back into the private series files, as a table without a window.
    void seriesWriteBack_data()
    {
        QTest::addColumn<QString>("tip");
        QTest::addColumn<bool>("yeni");
        QTest::addColumn<bool>("faturaF2");
        QTest::addColumn<bool>("irsaliyeF2");
        QTest::addColumn<QString>("fatura");
        QTest::addColumn<QString>("irsaliye");
        QTest::newRow("new invoice, typed number") << s("F2") << true << false << false << s("AB000777") << s("FF000001");
        QTest::newRow("new waybill") << s("I2") << true << false << false << s("FF000001") << s("IR000005");
        QTest::newRow("stored invoice without F2") << s("F2") << false << false << true << s("FF000001") << s("FF000001");
        QTest::newRow("stored invoice with F2") << s("F2") << false << true << false << s("AB000777") << s("FF000001");
        QTest::newRow("stored waybill with F2") << s("I1") << false << false << true << s("FF000001") << s("IR000005");
    }
    void seriesWriteBack()
    {
        QFETCH(QString, tip);
        QFETCH(bool, yeni);
        QFETCH(bool, faturaF2);
        QFETCH(bool, irsaliyeF2);
        QFETCH(QString, fatura);
        QFETCH(QString, irsaliye);
        QFile::remove(dosya(false));
        QFile::remove(dosya(true));
        QString hata;
        QVERIFY(NumberSeries::geriYaz(tip, yeni, faturaF2, irsaliyeF2, s("AB000777"), s("IR000005"), hata));
        QVERIFY(!QFile::exists(dosya(false)) && !QFile::exists(dosya(true))); // no file: nothing written
        bool ozel = false;
        QVERIFY(NumberSeries::degistir(ozel, hata));
        QVERIFY(ozel);
        QVERIFY(NumberSeries::geriYaz(tip, yeni, faturaF2, irsaliyeF2, s("AB000777"), s("IR000005"), hata));
        QCOMPARE(ilkSatir(false), fatura);
        QCOMPARE(ilkSatir(true), irsaliye);
        QVERIFY(NumberSeries::degistir(ozel, hata));
        QVERIFY(!ozel);
        QVERIFY(!QFile::exists(dosya(false)) && !QFile::exists(dosya(true)));
    }

    // On a full disk (here no file past 4 bytes) the series files keep what they held and the
    // write says it failed, as for a file that cannot be written (the window shows "HATA:" with
    // it): a cut file was taken in, and the next number came from its first bytes. A series
    // switched on there stays off rather than starting from cut files.
    void seriesKeptOnFullDisk()
    {
        QFile::remove(dosya(false));
        QFile::remove(dosya(true));
        bool ozel = false;
        QString hata;
        bool yazildi = true;
        {
            testsupport::FileSizeLimit full(4);
            QVERIFY(full.active());
            yazildi = NumberSeries::degistir(ozel, hata);
        }
        QVERIFY(!yazildi);
        QVERIFY2(hata.startsWith(dosya(false) + s(": ")), qPrintable(hata));
        QVERIFY(!NumberSeries::ozelSeri());
        QVERIFY(!QFile::exists(dosya(false)) && !QFile::exists(dosya(true)));

        QVERIFY(NumberSeries::degistir(ozel, hata));
        QVERIFY(ozel);
        QVERIFY(NumberSeries::geriYaz(s("F2"), true, false, false, s("ÖZ000050"), QString(), hata));
        QVERIFY(NumberSeries::geriYaz(s("I2"), true, false, false, QString(), s("İR000009"), hata));
        for (const bool irsaliye : {false, true}) {
            hata.clear();
            {
                testsupport::FileSizeLimit full(4);
                QVERIFY(full.active());
                yazildi = NumberSeries::geriYaz(s(irsaliye ? "I2" : "F2"), true, false, false, s("ÖZ000051"),
                                                s("İR000010"), hata);
            }
            QVERIFY(!yazildi);
            QVERIFY2(hata.startsWith(dosya(irsaliye) + s(": ")), qPrintable(hata));
        }
        QCOMPARE(ilkSatir(false), s("ÖZ000050"));
        QCOMPARE(ilkSatir(true), s("İR000009"));
        QCOMPARE(NumberSeries::sonraki(false, QString()), s("ÖZ000051"));
        QCOMPARE(NumberSeries::sonraki(true, QString()), s("İR000010"));
        QCOMPARE(QDir(QFileInfo(dosya(false)).absolutePath()).entryList({s("*.velt.*")}, QDir::Files | QDir::Hidden),
                 QStringList{}); // no new file left beside
        QVERIFY(NumberSeries::degistir(ozel, hata));
        QVERIFY(!ozel);
    }

    // In the window: a new invoice with a typed number advances the private file; a save
    // refused by a check leaves it unchanged; a file that cannot be written after the commit
    // shows "HATA:" and the document stays saved.
    void seriesOnSave()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        bool ozel = false;
        QString hata;
        QVERIFY(NumberSeries::degistir(ozel, hata));
        std::unique_ptr<Tfaturafrm> w(o.yeni(s("F2")));
        w->f1->setText(s("ÖZ000050"));
        QVERIFY(w->duzelt_kaydetClick());
        QCOMPARE(ilkSatir(false), s("ÖZ000050"));
        QCOMPARE(ilkSatir(true), s("FF000001"));
        QCOMPARE(NumberSeries::sonraki(false, QString()), s("ÖZ000051")); // F2 continues from it
        std::unique_ptr<Tfaturafrm> r(o.yeni(s("F2"), 0));
        r->f1->setText(s("ÖZ000051"));
        QVERIFY(!r->duzelt_kaydetClick()); // no lines
        QCOMPARE(ilkSatir(false), s("ÖZ000050"));
        // A folder in place of the file: the write fails after the commit.
        QFile::remove(dosya(false));
        QVERIFY(QDir().mkpath(dosya(false)));
        std::unique_ptr<Tfaturafrm> h(o.yeni(s("F2")));
        h->f1->setText(s("ÖZ000052"));
        DialogSeam::instance().clear();
        QVERIFY(h->duzelt_kaydetClick());
        QVERIFY(!h->yeniEvrak);
        bool hataGosterildi = false;
        for (const QString& g : gorulen())
            hataGosterildi |= g.startsWith(s("hata:HATA:"));
        QVERIFY2(hataGosterildi, qPrintable(gorulen().join(u'|')));
        QDir(dosya(false)).removeRecursively();
    }

    // A new document saved without a number (an e-invoice account's invoice, a waybill whose
    // number comes later) keeps the private series where it was: the next proposal continues it
    // instead of starting again at "2".
    void seriesKeptByUnnumberedSave_data()
    {
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("numara");
        QTest::newRow("invoice, number emptied") << s("F2") << s("");
        QTest::newRow("invoice, only spaces") << s("F2") << s("   ");
        QTest::newRow("waybill, number emptied") << s("I2") << s("");
    }
    void seriesKeptByUnnumberedSave()
    {
        QFETCH(QString, tip);
        QFETCH(QString, numara);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        bool ozel = false;
        QString hata;
        QVERIFY(NumberSeries::degistir(ozel, hata));
        const bool irsaliye = tip == s("I2");
        std::unique_ptr<Tfaturafrm> w(o.yeni(tip));
        (irsaliye ? w->f3 : w->f1)->setText(s("ÇÖÜ-0009"));
        QVERIFY(w->duzelt_kaydetClick());
        QCOMPARE(ilkSatir(irsaliye), s("ÇÖÜ-0009"));

        std::unique_ptr<Tfaturafrm> bos(o.yeni(tip));
        QLineEdit* alan = irsaliye ? bos->f3 : bos->f1;
        bos->goster();
        yaz(alan, numara.isEmpty() ? s("x") : numara);
        if (numara.isEmpty())
            QTest::keyClick(alan, Qt::Key_Backspace);
        QCOMPARE(alan->text(), numara);
        QVERIFY(bos->duzelt_kaydetClick());
        QCOMPARE(o.c.scalar(s(irsaliye ? "SELECT IRSALIYENO FROM fatura WHERE ID=?" : "SELECT FATURANO FROM fatura WHERE ID=?"),
                            {bos->faturaId})
                     .toString(),
                 numara);
        QCOMPARE(ilkSatir(irsaliye), s("ÇÖÜ-0009"));
        QCOMPARE(NumberSeries::sonraki(irsaliye, QString()), s("ÇÖÜ-0010"));
    }
};

QTEST_MAIN(TestFaturafrmKaydet)
#include "test_faturafrm_kaydet.moc"

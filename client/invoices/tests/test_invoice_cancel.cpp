// Cancelling stored documents without a window on the run's engine: the full delete with its
// archive copy per kind, linked payments kept, an invoice turned back into its waybill, a merged
// invoice giving its waybills back, a lock set from the journal by another user meanwhile, and a
// failed archive copy that leaves every row in place.
#include "invoices/invoice_cancel.h"

#include "kayitli_evraklar.h"

#include "db/dialect.h"
#include "dbupdate/firm_test_database.h"
#include "ui/dialog_seam.h"

#include <chrono>
#include <future>
#include <thread>

using namespace invoices;
using faturaornek::s;
using Yol = InvoiceCancel::Yol;

namespace {

struct Ortam : kayitli::Firma {
    using kayitli::Firma::Firma;
    // Rows of the document tables and of their archive copies.
    QList<qint64> sayilar()
    {
        QList<qint64> r;
        for (const char* t : {"fatura", "carihareket", "stokhareket", "gelirgiderkalem", "iptal_fatura", "iptal_stokhareket"})
            r << sayi(s("SELECT COUNT(*) FROM ") + QLatin1String(t));
        return r;
    }
    QList<qint64> belgeSatirlari(qint64 id, qint64 hareket)
    {
        return {sayi(s("SELECT COUNT(*) FROM fatura WHERE ID=?"), {id}),
                sayi(s("SELECT COUNT(*) FROM carihareket WHERE ID=?"), {hareket}),
                sayi(s("SELECT COUNT(*) FROM stokhareket WHERE FATURAID=?"), {id}),
                sayi(s("SELECT COUNT(*) FROM gelirgiderkalem WHERE FATURAID=?"), {id})};
    }
};

} // namespace

class TestInvoiceCancel : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ui::DialogSeam::instance().setScripted(true); }

    // Every kind ends in the full delete: only F1..F4 with stock lines are asked about their
    // waybills. The archive copies carry the cancelling user and the server time.
    void fullDelete_data()
    {
        QTest::addColumn<QString>("tip");
        QTest::addColumn<int>("stok");
        QTest::addColumn<int>("gelirGider");
        QTest::addColumn<bool>("soru");
        QTest::newRow("sales invoice with stock lines") << s("F2") << 2 << 1 << true;
        QTest::newRow("invoice with income/expense lines only") << s("F2") << 0 << 2 << false;
        QTest::newRow("income invoice") << s("F5") << 0 << 1 << false;
        QTest::newRow("waybill") << s("I2") << 2 << 0 << false;
        QTest::newRow("retail slip with stock lines") << s("FB") << 1 << 0 << false;
    }
    void fullDelete()
    {
        QFETCH(QString, tip);
        QFETCH(int, stok);
        QFETCH(int, gelirGider);
        QFETCH(bool, soru);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const QByteArray kod = tip.toLatin1();
        o.evrak.tip = kod.constData();
        o.evrak.kalemler.clear();
        for (int i = 0; i < stok; ++i)
            o.evrak.kalemler << kayitli::Kalem{StokKalemi, 2.0 + i, 12.5};
        for (int i = 0; i < gelirGider; ++i)
            o.evrak.kalemler << kayitli::Kalem{GelirGiderKalemi, 1, 40};
        const qint64 id = kayitli::kaydet(o.c, o.evrak);
        QVERIFY(id > 0);
        const qint64 baska = kayitli::kaydet(o.c, o.evrak); // another document stays untouched
        const qint64 hareket = o.sayi(s("SELECT CHISLEMID FROM fatura WHERE ID=?"), {id});
        QCOMPARE(hareket > 0, tip != s("I2"));

        InvoiceCancel iptal(o.c, id);
        QVERIFY(iptal.oku());
        QCOMPARE(iptal.evrakTipi(), tip);
        QCOMPARE(iptal.irsaliyeSorusu(), soru);
        QCOMPARE(iptal.yol(false) == Yol::TumunuSil, !soru);
        QVERIFY(!iptal.bagliHareketVar());
        QVERIFY2(iptal.iptalEt(iptal.yol(true)), qPrintable(iptal.hata()));
        QCOMPARE(o.belgeSatirlari(id, hareket), (QList<qint64>{0, 0, 0, 0}));
        QCOMPARE(o.belgeSatirlari(baska, o.sayi(s("SELECT CHISLEMID FROM fatura WHERE ID=?"), {baska})),
                 (QList<qint64>{1, tip != s("I2") ? 1 : 0, stok, gelirGider}));
        QCOMPARE(o.sayi(s("SELECT COUNT(*) FROM iptal_fatura WHERE ID=? AND SKULLANICI='ahmet' AND STARIHSAAT IS NOT NULL"),
                        {id}),
                 1);
        QCOMPARE(o.sayi(s("SELECT COUNT(*) FROM iptal_stokhareket WHERE FATURAID=?"), {id}), stok);
        QCOMPARE(o.sayi(s("SELECT COUNT(*) FROM iptal_gelirgiderkalem WHERE FATURAID=?"), {id}), gelirGider);
        QCOMPARE(o.sayi(s("SELECT COUNT(*) FROM iptal_carihareket WHERE ID=? AND SKULLANICI='ahmet'"), {hareket}),
                 hareket > 0 ? 1 : 0);
        QVERIFY(!o.c.inTransaction());
    }

    // Payments linked to the document are found and survive the delete with their link.
    void linkedPaymentsKept()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const qint64 id = kayitli::kaydet(o.c, o.evrak);
        const qint64 tahsilat = faturaornek::hareket(o.c, o.evrak.cari, -50, s("NT"));
        QVERIFY(o.c.exec(s("UPDATE carihareket SET FATURAID=? WHERE ID=?"), {id, tahsilat}));
        InvoiceCancel iptal(o.c, id);
        QVERIFY(iptal.oku());
        QVERIFY(iptal.bagliHareketVar());
        QVERIFY(iptal.iptalEt(Yol::TumunuSil));
        QCOMPARE(o.sayi(s("SELECT COUNT(*) FROM fatura WHERE ID=?"), {id}), 0);
        QCOMPARE(o.sayi(s("SELECT FATURAID FROM carihareket WHERE ID=?"), {tahsilat}), id);
    }

    // "Hayır" on an F2: the header and its stock rows become the sales waybill, the movement goes.
    void backToWaybill()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        o.evrak.kalemler = {{StokKalemi, 3, 10}, {StokKalemi, 1, 7.5}};
        const qint64 id = kayitli::kaydet(o.c, o.evrak);
        const qint64 hareket = o.sayi(s("SELECT CHISLEMID FROM fatura WHERE ID=?"), {id});
        InvoiceCancel iptal(o.c, id);
        QVERIFY(iptal.oku());
        QCOMPARE(iptal.yol(false), Yol::IrsaliyeyeDonustur);
        QCOMPARE(iptal.sonrakiTip(Yol::IrsaliyeyeDonustur), s("I2"));
        QVERIFY2(iptal.iptalEt(Yol::IrsaliyeyeDonustur), qPrintable(iptal.hata()));
        db::Dataset f;
        QVERIFY(o.c.query(s("SELECT * FROM fatura WHERE ID=?"), f, {id}) && !f.isEmpty());
        QCOMPARE(f.integer(s("ISLEMTIPI")), 6);
        QCOMPARE(f.text(s("ISLEMTIPIA")), s("Satış İrs."));
        QCOMPARE(f.integer(s("CHISLEMID")), 0);
        QCOMPARE(f.dateTime(s("TARIH")).date(), o.evrak.tarih.addDays(-2));
        QCOMPARE(o.sayi(s("SELECT COUNT(*) FROM carihareket WHERE ID=?"), {hareket}), 0);
        QCOMPARE(o.sayi(s("SELECT COUNT(*) FROM stokhareket WHERE FATURAID=? AND ISLEMTIPI=4 AND ISLEMTIPIA='İrsaliye' "
                          "AND TIP='I2' AND TARIH=FTARIH"),
                        {id}),
                 2);
        QCOMPARE(o.sayi(s("SELECT COUNT(*) FROM iptal_fatura WHERE ID=?"), {id}), 1); // archived first
        // It opens again as a waybill.
        InvoiceStore w(o.c);
        QVERIFY(w.yukle(id));
        QCOMPARE(w.degerler().evrakTipi, s("I2"));
        QCOMPARE(w.rx().recordCount(), 2);
    }

    // "Hayır" on a merged invoice: each waybill comes back once, active, with its own rows,
    // number and totals; a row restored by an earlier cancel keeps its number.
    void mergedWaybillsBack()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        kayitli::Evrak eski = o.evrak;
        eski.tip = "I2";
        eski.no = s("IR-9");
        const qint64 eskiIrsaliye = kayitli::kaydet(o.c, eski);
        QVERIFY(o.c.exec(s("UPDATE stokhareket SET OFISNO=1,EVRAKNO='ESKİ-1' WHERE FATURAID=?"), {eskiIrsaliye}));
        QList<qint64> irsaliyeler;
        const qint64 id = kayitli::birlesikFatura(o.c, o.evrak, irsaliyeler);
        QVERIFY(id > 0);
        QList<double> toplamlar;
        for (qint64 i : irsaliyeler)
            toplamlar << o.c.scalar(s("SELECT FATURATOPLAM FROM fatura WHERE ID=?"), {i}).toDouble();
        QCOMPARE(toplamlar, (QList<double>{59, 59, 42.48}));
        QCOMPARE(o.sayi(s("SELECT COUNT(*) FROM stokhareket WHERE FATURAID=?"), {id}), 3);
        const qint64 hareket = o.sayi(s("SELECT CHISLEMID FROM fatura WHERE ID=?"), {id});

        InvoiceCancel iptal(o.c, id);
        QVERIFY(iptal.oku());
        QVERIFY(iptal.topluFatura());
        QCOMPARE(iptal.yol(false), Yol::IrsaliyeleriAyir);
        QVERIFY2(iptal.iptalEt(Yol::IrsaliyeleriAyir), qPrintable(iptal.hata()));
        QCOMPARE(o.belgeSatirlari(id, hareket), (QList<qint64>{0, 0, 0, 0}));
        QCOMPARE(o.sayi(s("SELECT COUNT(*) FROM iptal_fatura WHERE ID=?"), {id}), 1);
        for (int n = 0; n < 3; ++n) {
            const qint64 i = irsaliyeler[n];
            db::Dataset f;
            QVERIFY(o.c.query(s("SELECT * FROM fatura WHERE ID=?"), f, {i}));
            QCOMPARE(f.integer(s("DURUM")), 1);
            QCOMPARE(f.text(s("DURUMA")), s("Faal"));
            QVERIFY(f.isNull(s("IRSFATURAID")));
            QCOMPARE(f.number(s("FATURATOPLAM")), toplamlar[n]);
            db::Dataset r;
            QVERIFY(o.c.query(s("SELECT * FROM stokhareket WHERE FATURAID=?"), r, {i}));
            QCOMPARE(r.recordCount(), 1);
            QCOMPARE(r.text(s("EVRAKNO")), s("IR-%1").arg(n + 1));
            QCOMPARE(r.integer(s("ISLEMTIPI")), 4);
            QCOMPARE(r.text(s("TIP")), s("I2"));
            QCOMPARE(r.integer(s("IRSALIYEID")), 0);
            QCOMPARE(r.integer(s("OFISNO")), 1);
        }
        QCOMPARE(o.c.scalar(s("SELECT EVRAKNO FROM stokhareket WHERE FATURAID=?"), {eskiIrsaliye}).toString(), s("ESKİ-1"));
    }

    // "Hayır" on a merged invoice whose rows of one waybill are gone: that waybill is freed as
    // well (active, no link, zero totals) and is listed for merging again; the others come back
    // with their rows.
    void mergedWaybillWithoutRowsFreed()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        QList<qint64> irsaliyeler;
        const qint64 id = kayitli::birlesikFatura(o.c, o.evrak, irsaliyeler);
        QVERIFY(id > 0);
        QVERIFY(o.c.exec(s("DELETE FROM stokhareket WHERE FATURAID=? AND IRSALIYEID=?"), {id, irsaliyeler[2]}));
        InvoiceCancel iptal(o.c, id);
        QVERIFY(iptal.oku());
        QCOMPARE(iptal.yol(false), Yol::IrsaliyeleriAyir);
        QVERIFY2(iptal.iptalEt(Yol::IrsaliyeleriAyir), qPrintable(iptal.hata()));
        QCOMPARE(o.sayi(s("SELECT COUNT(*) FROM fatura WHERE ID=?"), {id}), 0);
        const QList<qint64> satirlar{1, 1, 0};
        const QList<double> toplamlar{59, 59, 0};
        for (int n = 0; n < 3; ++n) {
            db::Dataset f;
            QVERIFY(o.c.query(s("SELECT * FROM fatura WHERE ID=?"), f, {irsaliyeler[n]}));
            QCOMPARE(f.integer(s("DURUM")), 1);
            QCOMPARE(f.text(s("DURUMA")), s("Faal"));
            QVERIFY(f.isNull(s("IRSFATURAID")));
            QCOMPARE(f.number(s("FATURATOPLAM")), toplamlar[n]);
            QCOMPARE(o.sayi(s("SELECT COUNT(*) FROM stokhareket WHERE FATURAID=?"), {irsaliyeler[n]}), satirlar[n]);
        }
        QCOMPARE(o.sayi(s("SELECT COUNT(*) FROM fatura WHERE IRSFATURAID=?"), {id}), 0);
    }

    // "Evet" on a merged invoice cancels its waybills too: no header is left in the merged state
    // pointing to the deleted invoice; another waybill of the account stays as it was.
    void mergedFullDeleteTakesItsWaybills()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        kayitli::Evrak baska = o.evrak;
        baska.tip = "I2";
        baska.no = s("IR-9");
        const qint64 baskaIrsaliye = kayitli::kaydet(o.c, baska);
        QList<qint64> irsaliyeler;
        const qint64 id = kayitli::birlesikFatura(o.c, o.evrak, irsaliyeler);
        QVERIFY(id > 0 && irsaliyeler.size() == 3);
        InvoiceCancel iptal(o.c, id);
        QVERIFY(iptal.oku());
        QVERIFY2(iptal.iptalEt(Yol::TumunuSil), qPrintable(iptal.hata()));
        QCOMPARE(o.sayi(s("SELECT COUNT(*) FROM fatura WHERE IRSFATURAID=? OR ID=?"), {id, id}), 0);
        for (qint64 i : irsaliyeler)
            QCOMPARE(o.sayi(s("SELECT COUNT(*) FROM fatura WHERE ID=?"), {i}), 0);
        QCOMPARE(o.sayi(s("SELECT DURUM FROM fatura WHERE ID=?"), {baskaIrsaliye}), 1);
        QCOMPARE(o.sayi(s("SELECT COUNT(*) FROM stokhareket WHERE FATURAID=?"), {baskaIrsaliye}), 1);
    }

    // Two clerks read the same document; the other one acts first. The first one's cancel reads
    // the document again inside its transaction and is refused with nothing written.
    void otherClerkFirst_data()
    {
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("baska"); // what the other clerk did
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("both cancel the invoice") << s("F2") << s("iptal") << s("iptal edilmiş");
        QTest::newRow("invoice turned back into its waybill meanwhile") << s("F2") << s("irsaliye") << s("değiştirilmiş");
        QTest::newRow("waybill invoiced meanwhile") << s("I2") << s("faturalastir") << s("faturalaştırılmış");
    }
    void otherClerkFirst()
    {
        QFETCH(QString, tip);
        QFETCH(QString, baska);
        QFETCH(QString, mesaj);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const QByteArray kod = tip.toLatin1();
        o.evrak.tip = kod.constData();
        const qint64 id = kayitli::kaydet(o.c, o.evrak);
        InvoiceCancel ben(o.c, id), oteki(o.c, id);
        QVERIFY(ben.oku() && oteki.oku());
        if (baska == s("faturalastir"))
            QVERIFY(o.c.exec(s("UPDATE fatura SET DURUM=-2,DURUMA='İrs.' WHERE ID=?"), {id}));
        else
            QVERIFY2(oteki.iptalEt(baska == s("iptal") ? Yol::TumunuSil : Yol::IrsaliyeyeDonustur), qPrintable(oteki.hata()));
        const QList<qint64> once = o.sayilar();
        QVERIFY(!ben.iptalEt(Yol::TumunuSil));
        QVERIFY2(ben.hata().contains(mesaj), qPrintable(ben.hata()));
        QCOMPARE(o.sayilar(), once);
        QVERIFY(!o.c.inTransaction());
    }

    // Another user locks the invoice from the journal while this clerk cancels it, loaded
    // unlocked: the lock has taken the header and its movement, and sets the header's flag after
    // a pause. The cancel waits for the header, then sees the lock and deletes nothing; read
    // without holding the header, it took the flag as unlocked and deleted the locked invoice
    // once the lock had committed (PostgreSQL).
    void lockedFromTheJournalMeanwhile()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const qint64 id = kayitli::kaydet(o.c, o.evrak);
        const qint64 hareket = o.sayi(s("SELECT CHISLEMID FROM fatura WHERE ID=?"), {id});
        InvoiceCancel iptal(o.c, id);
        iptal.yuklenenKilit(false);
        QVERIFY(iptal.oku());
        std::promise<void> basladi;
        QString kilitHatasi;
        std::thread kilit([&] { // the journal's lock of an invoice row, in its order
            db::Connection b;
            db::Dataset baslik;
            const bool tuttu = b.open(tdb->connectionText()) && b.begin() &&
                               b.query(s("SELECT ID FROM fatura WHERE CHISLEMID=?") + b.dialect().forUpdate(), baslik,
                                       {hareket}) &&
                               b.exec(s("UPDATE carihareket SET KILITLI=1 WHERE ISLEMID=? OR ID=?"), {hareket, hareket});
            if (!tuttu)
                kilitHatasi = b.lastError();
            basladi.set_value();
            if (!tuttu)
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(800)); // the cancel runs now
            if (!b.exec(s("UPDATE fatura SET KILITLI=1 WHERE ID=?"), {id}) || !b.commit())
                kilitHatasi = b.lastError();
        });
        basladi.get_future().get();
        const bool iptalEdildi = iptal.iptalEt(Yol::TumunuSil);
        kilit.join();
        QVERIFY2(kilitHatasi.isEmpty(), qPrintable(kilitHatasi));
        QVERIFY(!iptalEdildi);
        QCOMPARE(iptal.hata(), s("Üzerinde Çalıştığınız Evrak Değitirilmemesi İçin Kilitlenmiş"));
        QCOMPARE(o.belgeSatirlari(id, hareket), (QList<qint64>{1, 1, 1, 0}));
        QCOMPARE(o.sayi(s("SELECT KILITLI FROM fatura WHERE ID=?"), {id}), 1);
        QCOMPARE(o.sayi(s("SELECT KILITLI FROM carihareket WHERE ID=?"), {hareket}), 1);
        QCOMPARE(o.sayi(s("SELECT COUNT(*) FROM iptal_fatura WHERE ID=?"), {id}), 0);
        QVERIFY(!o.c.inTransaction());
    }

    // A failed archive copy stops every branch with nothing deleted or changed.
    void archiveFailureKeepsRows_data()
    {
        QTest::addColumn<int>("yol");
        QTest::newRow("full delete") << int(Yol::TumunuSil);
        QTest::newRow("back to waybill") << int(Yol::IrsaliyeyeDonustur);
        QTest::newRow("merged waybills") << int(Yol::IrsaliyeleriAyir);
    }
    void archiveFailureKeepsRows()
    {
        QFETCH(int, yol);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        QList<qint64> irsaliyeler;
        const qint64 id = yol == int(Yol::IrsaliyeleriAyir) ? kayitli::birlesikFatura(o.c, o.evrak, irsaliyeler)
                                                             : kayitli::kaydet(o.c, o.evrak);
        QVERIFY(o.c.exec(s("ALTER TABLE iptal_stokhareket RENAME COLUMN EVRAKNO TO EVRAKNO_X")));
        const QList<qint64> once = o.sayilar();
        const QString durumlar = s("SELECT SUM(DURUM),SUM(ISLEMTIPI) FROM fatura");
        const QVariant onceDurum = o.c.scalar(durumlar);
        InvoiceCancel iptal(o.c, id);
        QVERIFY(iptal.oku());
        QVERIFY(!iptal.iptalEt(Yol(yol)));
        QVERIFY(iptal.hata().isEmpty()); // the copy has shown its own error
        QVERIFY(ui::DialogSeam::instance().last().text.startsWith(s("HATA:")));
        QCOMPARE(o.sayilar(), once);
        QCOMPARE(o.c.scalar(durumlar), onceDurum);
        QCOMPARE(o.sayi(s("SELECT COUNT(*) FROM stokhareket WHERE FATURAID=? AND TIP='F2'"), {id}), yol == int(Yol::IrsaliyeleriAyir) ? 3 : 1);
        QVERIFY(!o.c.inTransaction());
    }
};

QTEST_MAIN(TestInvoiceCancel)
#include "test_invoice_cancel.moc"

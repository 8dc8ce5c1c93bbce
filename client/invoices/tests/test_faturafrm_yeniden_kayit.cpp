// A stored document saved again in the window offscreen on the run's engine: its stock rows are
// rewritten from the lines, and what other writers keep on them (the terminal's description,
// lot and serial columns, the creating user) stays with the lines a clerk did not remove.
#include "invoices/faturafrm.h"
#include "invoices/invoice_store.h"

#include "kayitli_evraklar.h"
#include "pencere_testi.h"

#include "fatura_kaydet.h"
#include "fatura_turu.h"

#include "bind_scm.h"

#include "dbupdate/firm_test_database.h"
#include "ui/dialog_seam.h"

#include <QLineEdit>

using namespace invoices;
using faturaornek::s;
using ui::DialogSeam;

namespace {

const QString kTerminal = s("Online Terminal Satış İrsaliyesi");

// A sales invoice of two lines of two cards (2 @ 10 and 3 @ 7) saved by the document save, then
// its stock rows written again as the mobile terminal writes them, and the lot columns and creator a lot
// writer keeps on them.
qint64 terminalFaturasi(kayitli::Firma& o)
{
    o.evrak.kalemler = {{StokKalemi, 2, 10}, {StokKalemi, 3, 7}};
    const qint64 id = kayitli::kaydet(o.c, o.evrak);
    if (id <= 0)
        return 0;
    const qint64 ikinci = faturaornek::stok(o.c, s("ÇAY-5KG"));
    mobil::FaturaKaydi k;
    k.tur = mobil::faturaTuru(s("SF"));
    k.musteriId = o.evrak.cari;
    k.evrakNo = o.evrak.no;
    k.depoId = o.evrak.depo;
    k.kullanici = s("T01");
    k.simdi = QDateTime(o.evrak.tarih, QTime(9, 30));
    for (const auto& [miktar, fiyat] : {std::pair{2.0, 10.0}, std::pair{3.0, 7.0}}) {
        mobil::EvrakKalemi e;
        e.stokId = miktar == 2 ? o.evrak.stok : ikinci;
        e.kdvOrani = 18;
        e.miktar = e.miktar2 = miktar;
        e.fiyat = e.fiyat2 = fiyat;
        e.birim = e.birim2 = s("Adet");
        k.kalemler << e;
    }
    const qint64 cari = o.sayi(s("SELECT CHISLEMID FROM fatura WHERE ID=?"), {id});
    o.c.exec(s("DELETE FROM stokhareket WHERE FATURAID=?"), {id});
    mobil::fatura_kalemleri_yaz(o.c, k, id, cari, true);
    // The creator a terminal's own insert of the account movement writes.
    o.c.exec(s("UPDATE carihareket SET KKULLANICI=? WHERE ID=?"), {k.kullanici, cari});
    o.c.exec(s("UPDATE stokhareket SET SERINO='SN-'||CAST(MIKTAR AS integer),PARTINO='P-7',RENK='Kırmızı',"
               "KULLANICI='T01' WHERE FATURAID=?"),
             {id});
    return id;
}

// The stored rows' hidden columns in ID order, one text per row.
QStringList gizliKolonlar(db::Connection& c, qint64 faturaId)
{
    db::Dataset d;
    c.query(s("SELECT ACIKLAMA1,SERINO,PARTINO,RENK,KULLANICI,CAST(FATURAFIYAT2 AS float) AS F FROM stokhareket "
              "WHERE FATURAID=? ORDER BY ID"),
            d, {faturaId});
    QStringList r;
    for (d.first(); !d.eof(); d.next())
        r << QStringList{d.text(s("ACIKLAMA1")), d.text(s("SERINO")), d.text(s("PARTINO")), d.text(s("RENK")),
                         d.text(s("KULLANICI")), QString::number(d.number(s("F")))}
                 .join(u'|');
    return r;
}

// Every stored column of the document's stock rows and its header's totals, one text per row,
// but the row's ID (a save writes the rows anew) and the time of the write.
QStringList kayitliSatirlar(db::Connection& c, qint64 faturaId)
{
    db::Dataset d;
    c.query(s("SELECT * FROM stokhareket WHERE FATURAID=? ORDER BY ID"), d, {faturaId});
    QStringList r;
    for (d.first(); !d.eof(); d.next()) {
        QStringList l;
        for (int k = 0; k < d.fieldCount(); ++k) {
            const QString ad = d.fieldNames().at(k).toUpper();
            if (ad == s("ID") || ad == s("KAYITTARIH") || ad == s("KAYITSAAT"))
                continue;
            const QVariant v = d.value(k);
            l << ad + u'=' + (v.typeId() == QMetaType::Double ? QString::number(v.toDouble()) : v.toString());
        }
        r << l.join(u'|');
    }
    d.clear();
    c.query(s("SELECT CAST(FATURATOPLAM AS float) AS T,CAST(KDVTOPLAM AS float) AS K,"
              "CAST(MATRAHTOPLAM AS float) AS M FROM fatura WHERE ID=?"),
            d, {faturaId});
    r << s("toplam %1 kdv %2 matrah %3").arg(d.number(s("T"))).arg(d.number(s("K"))).arg(d.number(s("M")));
    return r;
}

} // namespace

class TestFaturafrmYenidenKayit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { DialogSeam::instance().setScripted(true); }

    // What the clerk changes before the save: a line's price ("12,5", through the line editor),
    // or the description only. Either way the terminal's and the lot writer's columns stay on
    // both rows, through a second save as well; the header's account movement keeps its creator.
    void hiddenColumnsSurvive_data()
    {
        QTest::addColumn<bool>("fiyat");
        QTest::newRow("price 12,5") << true;
        QTest::newRow("description") << false;
    }
    void hiddenColumnsSurvive()
    {
        QFETCH(bool, fiyat);
        VELT_OPEN_FIRM_DATABASE(tdb);
        kayitli::Firma o(tdb->connection(), tdb->connectionText(), {"F2"});
        scm_ayar_adoconn(&o.c);
        const qint64 id = terminalFaturasi(o);
        QVERIFY(id > 0);
        const qint64 cari = o.sayi(s("SELECT CHISLEMID FROM fatura WHERE ID=?"), {id});
        const QString kaydeden = o.c.scalar(s("SELECT KKULLANICI FROM carihareket WHERE ID=?"), {cari}).toString();
        QCOMPARE(kaydeden, s("T01")); // the terminal stamps it
        QCOMPARE(gizliKolonlar(o.c, id),
                 (QStringList{kTerminal + s("|SN-2|P-7|Kırmızı|T01|10"), kTerminal + s("|SN-3|P-7|Kırmızı|T01|7")}));

        Tfaturafrm w(o.c);
        QVERIFY(w.evrakAc(id, false, 0));
        DialogSeam::instance().clear();
        w.goster();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        if (fiyat) {
            w.DBGrid2->setCurrentIndex(w.DBGrid2->model()->index(0, 0));
            QVERIFY(w.kdatClick()); // the first line back in the editor
            w.r9->clear();
            QTest::keyClicks(w.r9, s("12,5"));
            w.r10->setText(s("25,00"));
            QVERIFY2(w.kalemEkle(), qPrintable(DialogSeam::instance().last().text)); // Enter in the amount
            QCOMPARE(w.store().rx().recordCount(), 2);
        } else {
            w.c5->setText(s("Mart teslimatı"));
        }
        QVERIFY2(w.duzelt_kaydetClick(), qPrintable(w.store().hata()));
        // The edited line is added last, so it is the second row now.
        const QStringList beklenen =
            fiyat ? QStringList{kTerminal + s("|SN-3|P-7|Kırmızı|T01|7"), kTerminal + s("|SN-2|P-7|Kırmızı|T01|12.5")}
                  : QStringList{kTerminal + s("|SN-2|P-7|Kırmızı|T01|10"), kTerminal + s("|SN-3|P-7|Kırmızı|T01|7")};
        QCOMPARE(gizliKolonlar(o.c, id), beklenen);

        // Saved once more, the lines name the rows the first save wrote.
        w.c5->setText(s("Nisan teslimatı"));
        QVERIFY2(w.duzelt_kaydetClick(), qPrintable(w.store().hata()));
        QCOMPARE(gizliKolonlar(o.c, id), beklenen);
        QCOMPARE(o.c.scalar(s("SELECT ACIKLAMA FROM fatura WHERE ID=?"), {id}).toString(), s("Nisan teslimatı"));
        QCOMPARE(o.c.scalar(s("SELECT KKULLANICI FROM carihareket WHERE ID=?"), {cari}).toString(), kaydeden);
        scm_ayar_adoconn(nullptr);
    }

    // A line typed in the window and a line whose stock card was changed get none of it: the
    // lot columns belong to the card they were written for.
    void newAndChangedLinesStartClean()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        kayitli::Firma o(tdb->connection(), tdb->connectionText(), {"F2"});
        scm_ayar_adoconn(&o.c);
        const qint64 id = terminalFaturasi(o);
        QVERIFY(id > 0);
        const qint64 baska = faturaornek::stok(o.c, s("ŞEKER-1KG"));
        Tfaturafrm w(o.c);
        QVERIFY(w.evrakAc(id, false, 0));
        DialogSeam::instance().clear();
        db::Dataset& rx = w.store().rx();
        rx.moveTo(0);
        rx.setValue(s("STOKID"), baska); // the first line now names another card
        faturaornek::rxSatiri(rx, o.evrak.stok, 1, 4);
        w.kalemleriDegisti();
        QVERIFY2(w.duzelt_kaydetClick(), qPrintable(w.store().hata()));
        QCOMPARE(gizliKolonlar(o.c, id), (QStringList{s("|||||10"), kTerminal + s("|SN-3|P-7|Kırmızı|T01|7"),
                                                     s("|||||4")}));
        scm_ayar_adoconn(nullptr);
    }

    // A stored line moved back into the editor and the editor then cleared without a commit
    // (F6 twice, also after another card was picked, F9, a scan, another line moved back) is
    // back in the lines as it was: the save keeps its row, quantity, price and the columns
    // other writers keep. Edited and committed, the edit is stored and a later F6 brings back
    // no old copy.
    void movedLineBackOnClear_data()
    {
        QTest::addColumn<QString>("temizleme");
        QTest::addColumn<QStringList>("beklenen"); // the stored rows after the save
        const QString ilk = kTerminal + s("|SN-2|P-7|Kırmızı|T01|10|2"), ikinci = kTerminal + s("|SN-3|P-7|Kırmızı|T01|7|3");
        QTest::newRow("F6 twice") << s("F6") << QStringList{ilk, ikinci};
        QTest::newRow("F9, barcode mode") << s("F9") << QStringList{ilk, ikinci};
        QTest::newRow("a scan") << s("barkod") << QStringList{ilk, ikinci, s("|||||0|1")};
        QTest::newRow("another line moved back") << s("diger") << QStringList{ilk, ikinci};
        QTest::newRow("another card picked, then F6") << s("kart") << QStringList{ilk, ikinci};
        QTest::newRow("edited and committed, then F6")
            << s("duzelt") << QStringList{ikinci, kTerminal + s("|SN-2|P-7|Kırmızı|T01|10|4")};
    }
    void movedLineBackOnClear()
    {
        QFETCH(QString, temizleme);
        QFETCH(QStringList, beklenen);
        VELT_OPEN_FIRM_DATABASE(tdb);
        kayitli::Firma o(tdb->connection(), tdb->connectionText(), {"F2"});
        scm_ayar_adoconn(&o.c);
        const qint64 id = terminalFaturasi(o);
        QVERIFY(id > 0);
        const qint64 seker = faturaornek::stok(o.c, s("SEKER-1KG"));
        o.c.exec(s("UPDATE stoktanim SET BARKOD1='8690001',BARKOD1MIKTAR=1,BARKOD1TERAZIVAR=0 WHERE ID=?"), {seker});
        const auto satirlar = [&] {
            QStringList l = gizliKolonlar(o.c, id);
            const db::Dataset d =
                o.c.query(s("SELECT CAST(MIKTAR AS float) AS M FROM stokhareket WHERE FATURAID=? ORDER BY ID"), {id});
            for (int r = 0; r < d.recordCount() && r < l.size(); ++r)
                l[r] += u'|' + QString::number(db::Dataset::toNumber(d.valueAt(r, 0)));
            return l;
        };
        Tfaturafrm w(o.c);
        QVERIFY(w.evrakAc(id, false, 0));
        DialogSeam::instance().clear();
        w.goster();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        if (temizleme == QLatin1String("barkod")) {
            QTest::keyClick(w.r1, Qt::Key_F9);
            QVERIFY(w.barkodModu);
        }
        const auto geriAl = [&] {
            w.DBGrid2->setFocus();
            w.DBGrid2->setCurrentIndex(w.DBGrid2->model()->index(0, 0));
            QTest::keyClick(w.DBGrid2, Qt::Key_Backspace);
        };
        geriAl();
        QCOMPARE(w.store().rx().recordCount(), 1);
        QCOMPARE(w.r8->text(), s("2,000"));
        if (temizleme == QLatin1String("F6")) {
            QTest::keyClick(w.r1, Qt::Key_F6);
            QTest::keyClick(w.g1, Qt::Key_F6);
        } else if (temizleme == QLatin1String("F9")) {
            QTest::keyClick(w.r1, Qt::Key_F9);
            QVERIFY(w.barkodModu);
        } else if (temizleme == QLatin1String("barkod")) {
            w.r1->selectAll(); // the scanner types over the moved line's code
            QTest::keyClicks(w.r1, s("8690001"));
            QTest::keyClick(w.r1, Qt::Key_Return);
        } else if (temizleme == QLatin1String("kart")) {
            w.r1->selectAll(); // the moved line's card changed, then the change cancelled
            QTest::keyClicks(w.r1, s("SEKER-1KG"));
            QTest::keyClick(w.r1, Qt::Key_Return);
            QCOMPARE(w.r2->text(), s("SEKER-1KG Çay"));
            QTest::keyClick(w.r1, Qt::Key_F6);
            QTest::keyClick(w.g1, Qt::Key_F6);
        } else if (temizleme == QLatin1String("diger")) {
            geriAl(); // the second line; the first goes back first
            QCOMPARE(w.r8->text(), s("3,000"));
            QTest::keyClick(w.r10, Qt::Key_Return); // committed as it was
        } else {
            w.r8->selectAll();
            QTest::keyClicks(w.r8, s("4"));
            QTest::keyClick(w.r10, Qt::Key_Return);
            QTest::keyClick(w.r1, Qt::Key_F6);
            QTest::keyClick(w.g1, Qt::Key_F6);
        }
        QCOMPARE(w.store().rx().recordCount(), beklenen.size());
        QVERIFY2(w.duzelt_kaydetClick(), qPrintable(DialogSeam::instance().last().text));
        QCOMPARE(satirlar(), beklenen);
        scm_ayar_adoconn(nullptr);
    }
    // A merged invoice opened and saved again with no edit: its header, account movement, the
    // rows it took from its waybills and the waybills' headers stay as stored (but the time
    // stamps and the rows' IDs, which a save writes anew).
    void mergedInvoiceSavedUnchanged()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        kayitli::Firma o(tdb->connection(), tdb->connectionText(), {"F2", "I2"});
        scm_ayar_adoconn(&o.c);
        QList<qint64> irsaliyeler;
        const qint64 id = kayitli::birlesikFatura(o.c, o.evrak, irsaliyeler);
        QVERIFY(id > 0);
        const auto kayitliTablolar = [&] {
            QStringList r;
            const QStringList damgalar{s("ID"), s("KAYITTARIH"), s("KAYITSAAT"), s("DKULLANICI"), s("DTARIHSAAT"), s("SAAT"),
                                       s("IRSALIYESAAT")};
            for (const char* tablo : {"fatura", "carihareket", "stokhareket", "gelirgiderkalem"}) {
                db::Dataset d = o.c.query(s("SELECT * FROM ") + s(tablo) + s(" ORDER BY ID"));
                for (d.first(); !d.eof(); d.next())
                    for (int k = 0; k < d.fieldCount(); ++k) {
                        const QString kolon = d.fieldNames().at(k).toUpper();
                        if (!damgalar.contains(kolon) || (kolon == s("ID") && s(tablo) != s("stokhareket")))
                            r << s("%1[%2].%3=%4").arg(s(tablo)).arg(d.recNo()).arg(kolon, d.value(k).toString());
                    }
            }
            return r;
        };
        const QStringList once = kayitliTablolar();
        Tfaturafrm w(o.c);
        QVERIFY(w.evrakAc(id, false, 0));
        QVERIFY(w.topluFatura);
        DialogSeam::instance().clear();
        QCOMPARE(w.store().rx().recordCount(), 2);
        const qint64 loglar = o.sayi(s("SELECT COUNT(*) FROM log WHERE KARTID=?"), {id});
        QVERIFY2(w.duzelt_kaydetClick(), qPrintable(DialogSeam::instance().last().text));
        QCOMPARE(o.sayi(s("SELECT COUNT(*) FROM log WHERE KARTID=?"), {id}), loglar + 1); // it did save
        QCOMPARE(kayitliTablolar(), once);
        scm_ayar_adoconn(nullptr);
    }

    // A line whose stock card is gone (a database restored or merged outside the program) is
    // loaded and shown with its quantity and amount, and a save of the document keeps its
    // stored row and the totals as they were.
    void lineOfMissingCardKept()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        kayitli::Firma o(tdb->connection(), tdb->connectionText(), {"F2"});
        scm_ayar_adoconn(&o.c);
        const qint64 ikinci = faturaornek::stok(o.c, s("ŞEKER-1KG"));
        o.evrak.kalemler = {{StokKalemi, 2, 10}, {StokKalemi, 3, 7.5}};
        const qint64 id = kayitli::kaydet(o.c, o.evrak);
        QVERIFY(id > 0);
        o.c.exec(s("UPDATE stokhareket SET STOKID=?,EKACIKLAMA='İkinci ürün' WHERE FATURAID=? AND MIKTAR=3"),
                 {ikinci, id});
        const QStringList once = kayitliSatirlar(o.c, id);
        QCOMPARE(once.size(), 3);
        o.c.exec(s("DELETE FROM stoktanim WHERE ID=?"), {ikinci});

        Tfaturafrm w(o.c);
        QVERIFY(w.evrakAc(id, false, 0));
        DialogSeam::instance().clear();
        w.goster();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const db::Dataset& rx = w.store().rx();
        QCOMPARE(rx.recordCount(), 2);
        QCOMPARE(rx.valueAt(1, rx.fieldIndex(s("STOKID"))).toLongLong(), ikinci);
        QCOMPARE(rx.valueAt(1, rx.fieldIndex(s("TUTAR"))).toDouble(), 22.5);
        w.c5->setText(s("Şubat teslimatı"));
        QVERIFY2(w.duzelt_kaydetClick(), qPrintable(DialogSeam::instance().last().text));
        QCOMPARE(o.c.scalar(s("SELECT ACIKLAMA FROM fatura WHERE ID=?"), {id}).toString(), s("Şubat teslimatı"));
        QCOMPARE(kayitliSatirlar(o.c, id), once);
        scm_ayar_adoconn(nullptr);
    }
};

QTEST_MAIN(TestFaturafrmYenidenKayit)
#include "test_faturafrm_yeniden_kayit.moc"

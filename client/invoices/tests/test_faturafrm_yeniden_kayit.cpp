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
};

QTEST_MAIN(TestFaturafrmYenidenKayit)
#include "test_faturafrm_yeniden_kayit.moc"

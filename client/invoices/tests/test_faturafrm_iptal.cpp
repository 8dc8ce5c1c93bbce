// The document window offscreen on the run's engine, answered through the dialog seam:
// "Evrak İptal" with its questions, refusals and the empty document it leaves; stepping to the
// previous and next document of the kind; another document of the account; F8 and the record
// history; the button row of a saved document.
#include "invoices/faturafrm.h"

#include "kayitli_evraklar.h"
#include "pencere_testi.h"

#include "bind_scm.h"
#include "yerel_dialog_sonuclari.h"

#include "dbupdate/firm_test_database.h"
#include "scm/dialog_sonuclari.h"
#include "ui/dialog_seam.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

using namespace invoices;
using faturaornek::s;
using ui::DialogSeam;

namespace {

QStringList gorulen()
{
    QStringList r;
    for (const ui::ShownDialog& d : DialogSeam::instance().shown())
        r << d.kind + u':' + d.text;
    return r;
}

void onayla(std::initializer_list<int> cevaplar)
{
    for (int c : cevaplar)
        DialogSeam::instance().queueResult(c, {}, {}, QLatin1String(scm::tur::onay));
}

constexpr int E = scm::kOnayEvet, H = scm::kOnayHayir;

struct Ortam : kayitli::Firma {
    Ortam(db::Connection& baglanti, const QString& metin)
        : kayitli::Firma(baglanti, metin, {"F1", "F2", "F3", "F5", "FB", "I1", "I2"})
    {
        scm_ayar_adoconn(&c); // the pickers read through it
    }
    ~Ortam() { scm_ayar_adoconn(nullptr); }
    QList<qint64> sayilar()
    {
        QList<qint64> r;
        for (const char* t : {"fatura", "carihareket", "stokhareket", "gelirgiderkalem"})
            r << sayi(s("SELECT COUNT(*) FROM ") + QLatin1String(t));
        return r;
    }
    qint64 kaydet(const char* tip = "F2", const QDate& tarih = {2026, 3, 10}, qint64 cari = 0)
    {
        kayitli::Evrak e = evrak;
        e.tip = tip;
        e.tarih = tarih;
        if (cari > 0)
            e.cari = cari;
        return kayitli::kaydet(c, e);
    }
    // The stored document `id` in a new window, the dialogs of the load forgotten.
    Tfaturafrm* ac(qint64 id, bool kapat = false)
    {
        auto* w = new Tfaturafrm(c);
        if (!w->evrakAc(id, kapat, 0))
            qWarning() << "not opened" << id << gorulen();
        DialogSeam::instance().clear();
        return w;
    }
};

} // namespace

class TestFaturafrmIptal : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { DialogSeam::instance().setScripted(true); }

    // An F2 with stock lines answered "Evet" twice is gone; the window shows an empty new F2,
    // says so and refreshes its opener once. "Hayır" turns the next one back into its waybill
    // and leaves an empty new I2; with kaydedinceKapat the window closes.
    void cancelInWindow()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const qint64 id = o.kaydet();
        const qint64 hareket = o.sayi(s("SELECT CHISLEMID FROM fatura WHERE ID=?"), {id});
        std::unique_ptr<Tfaturafrm> w(o.ac(id));
        QVERIFY(w->iptalEylemi->isVisible());
        QVERIFY(pencere::ekranGoruntusu(*w, "faturafrm_kayitli_evrak_dugmeleri"));
        int yenilendi = 0;
        w->setYenilemeBildirimi([&] { ++yenilendi; });
        onayla({E, E});
        w->iptalEylemi->trigger();
        QCOMPARE(gorulen(), (QStringList{s("onay:Evrak iptal edilecek. Onaylıyor musunuz?"),
                                         s("onay:Evrağa bağlı irsaliyeler de iptal edilsin mi?"),
                                         s("bilgi:Evrak iptal edildi")}));
        QCOMPARE(o.sayi(s("SELECT COUNT(*) FROM fatura WHERE ID=?"), {id}), 0);
        QCOMPARE(o.sayi(s("SELECT COUNT(*) FROM carihareket WHERE ID=?"), {hareket}), 0);
        QCOMPARE(o.sayi(s("SELECT COUNT(*) FROM stokhareket WHERE FATURAID=?"), {id}), 0);
        QCOMPARE(yenilendi, 1);
        QVERIFY(w->yeniEvrak);
        QCOMPARE(w->evrakTipi, s("F2"));
        QCOMPARE(w->faturaId, 0);
        QCOMPARE(w->cariIslemId, 0);
        QCOMPARE(w->store().rx().recordCount(), 0);
        QCOMPARE(w->windowTitle(), s("Yeni Satış Faturası"));
        QVERIFY(!w->iptalEylemi->isVisible());
        QVERIFY(!w->degisiklikVar());
        QCOMPARE(w->a1->text(), QString()); // the cancelled document's account code is gone
        QTest::keyClicks(w->a1, s("M002"));
        QCOMPARE(w->a1->text(), s("M002"));
        w->a1->clear();

        const qint64 ikinci = o.kaydet();
        std::unique_ptr<Tfaturafrm> w2(o.ac(ikinci));
        onayla({E, H});
        QVERIFY(w2->SpeedButton6Click());
        QCOMPARE(o.sayi(s("SELECT ISLEMTIPI FROM fatura WHERE ID=?"), {ikinci}), 6);
        QVERIFY(w2->yeniEvrak);
        QCOMPARE(w2->evrakTipi, s("I2"));
        QCOMPARE(w2->windowTitle(), s("Yeni Satış İrsaliyesi"));
        QVERIFY(w2->faturalastirEylemi->isVisible());

        // A waybill is asked nothing about waybills and has no movement to delete.
        const qint64 irsaliye = o.kaydet("I2");
        std::unique_ptr<Tfaturafrm> wi(o.ac(irsaliye));
        onayla({E});
        QVERIFY(wi->SpeedButton6Click());
        QCOMPARE(gorulen(), (QStringList{s("onay:Evrak iptal edilecek. Onaylıyor musunuz?"), s("bilgi:Evrak iptal edildi")}));
        QCOMPARE(o.sayi(s("SELECT COUNT(*) FROM stokhareket WHERE FATURAID=?"), {irsaliye}), 0);
        QCOMPARE(wi->evrakTipi, s("I2"));

        std::unique_ptr<Tfaturafrm> w3(o.ac(o.kaydet(), true));
        w3->goster();
        QVERIFY(QTest::qWaitForWindowExposed(w3.get()));
        onayla({E, E});
        QVERIFY(w3->SpeedButton6Click());
        QVERIFY(!w3->isVisible());
    }

    // After the cancel the empty document shows no account: no code, no title beside it, no
    // account behind it (the title once stayed beside an empty code). A save right away is
    // refused and writes nothing; with another account chosen the save goes to that one alone,
    // and the cancelled document's account is left without a movement.
    void cancelLeavesNoAccount()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        QVERIFY(o.c.exec(s("UPDATE chtanim SET CHUNVAN=? WHERE ID=?"), {s("Işıklı Çağdaş Gıda Şti."), o.evrak.cari}));
        const qint64 id = o.kaydet();
        std::unique_ptr<Tfaturafrm> w(o.ac(id));
        w->goster();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QCOMPARE(w->c1a3->text(), s("Işıklı Çağdaş Gıda Şti."));
        onayla({E, E});
        QVERIFY(w->SpeedButton6Click());
        QCOMPARE(w->a1->text(), QString());
        QCOMPARE(w->c1a3->text(), QString());
        QCOMPARE(w->cariId, 0);
        QCOMPARE(w->windowTitle(), s("Yeni Satış Faturası"));
        QVERIFY(pencere::ekranGoruntusu(*w, "faturafrm_iptal_sonrasi_bos_evrak"));

        DialogSeam::instance().clear();
        QVERIFY(!w->duzelt_kaydetClick());
        QCOMPARE(gorulen(), QStringList{s("hata:Herhangibir giriş yapmamışsınız, bu şekilde kaydedilemez")});
        QCOMPARE(o.sayi(s("SELECT COUNT(*) FROM fatura")), 0);

        const qint64 ikinci = faturaornek::cari(o.c, s("ÖZGÜR"));
        w->cariAta(ikinci);
        QCOMPARE(w->c1a3->text(), s("ÖZGÜR Ticaret"));
        faturaornek::rxSatiri(w->store().rx(), o.evrak.stok, 2, 10);
        w->kalemleriDegisti();
        QVERIFY2(w->duzelt_kaydetClick(), qPrintable(gorulen().join(u'|')));
        QCOMPARE(o.sayi(s("SELECT CHID FROM fatura WHERE ID=?"), {w->faturaId}), ikinci);
        QCOMPARE(o.c.scalar(s("SELECT CH_CHUNVAN FROM fatura WHERE ID=?"), {w->faturaId}).toString(), s("ÖZGÜR Ticaret"));
        QCOMPARE(o.sayi(s("SELECT COUNT(*) FROM carihareket WHERE CHID=?"), {o.evrak.cari}), 0);
        QCOMPARE(o.sayi(s("SELECT COUNT(*) FROM carihareket WHERE CHID=?"), {ikinci}), 1);
    }

    // Linked payments: the extra question; "Hayır" stops, "Evet" deletes and the payment keeps
    // its link.
    void linkedPayments()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const qint64 id = o.kaydet();
        const qint64 tahsilat = faturaornek::hareket(o.c, o.evrak.cari, -40, s("NT"));
        QVERIFY(o.c.exec(s("UPDATE carihareket SET FATURAID=? WHERE ID=?"), {id, tahsilat}));
        std::unique_ptr<Tfaturafrm> w(o.ac(id));
        const QList<qint64> once = o.sayilar();
        const QString dikkat = s("onay:Dikkat: Bu evrak bazı ödeme/tahsilat hareketleri içeriyor, evrağın silinmesi bu "
                                 "hareketleri silmez. Fatura evrağı silinsin mi?");
        onayla({E, E, H});
        QVERIFY(!w->SpeedButton6Click());
        QCOMPARE(gorulen().last(), dikkat);
        QCOMPARE(o.sayilar(), once);
        QCOMPARE(w->faturaId, id);
        onayla({E, E, E});
        QVERIFY(w->SpeedButton6Click());
        QCOMPARE(o.sayi(s("SELECT COUNT(*) FROM fatura WHERE ID=?"), {id}), 0);
        QCOMPARE(o.sayi(s("SELECT FATURAID FROM carihareket WHERE ID=?"), {tahsilat}), id);
    }

    // A merged invoice answered "Hayır" gives its waybills back; the window shows a new F2.
    // A waybill none of whose rows is left in the invoice is freed too, without rows; so are
    // all of them when the invoice has no stock row left, where the waybill question is not
    // asked and the waybills must not go with the invoice.
    void mergedInvoiceInWindow_data()
    {
        QTest::addColumn<int>("silinen"); // waybills whose rows are gone from the invoice
        QTest::addColumn<QList<qint64>>("satirlar"); // rows of each waybill afterwards
        QTest::newRow("every waybill with its rows") << 0 << QList<qint64>{1, 1, 1};
        QTest::newRow("a waybill without rows left") << 1 << QList<qint64>{0, 1, 1};
        QTest::newRow("no stock row left") << 3 << QList<qint64>{0, 0, 0};
    }
    void mergedInvoiceInWindow()
    {
        QFETCH(int, silinen);
        QFETCH(QList<qint64>, satirlar);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        QList<qint64> irsaliyeler;
        const qint64 id = kayitli::birlesikFatura(o.c, o.evrak, irsaliyeler);
        for (int n = 0; n < silinen; ++n)
            QVERIFY(o.c.exec(s("DELETE FROM stokhareket WHERE FATURAID=? AND IRSALIYEID=?"), {id, irsaliyeler[n]}));
        std::unique_ptr<Tfaturafrm> w(o.ac(id));
        QVERIFY(w->topluFatura);
        if (silinen < 3)
            onayla({E, H});
        else
            onayla({E});
        QVERIFY(w->SpeedButton6Click());
        QCOMPARE(gorulen().count(s("onay:Evrağa bağlı irsaliyeler de iptal edilsin mi?")), silinen < 3 ? 1 : 0);
        QCOMPARE(o.sayi(s("SELECT COUNT(*) FROM fatura WHERE ID=?"), {id}), 0);
        QCOMPARE(o.sayi(s("SELECT COUNT(*) FROM fatura WHERE DURUM=1 AND ISLEMTIPI=6 AND IRSFATURAID IS NULL")), 3);
        for (int n = 0; n < 3; ++n)
            QCOMPARE(o.sayi(s("SELECT COUNT(*) FROM stokhareket WHERE FATURAID=?"), {irsaliyeler[n]}), satirlar[n]);
        QVERIFY(w->yeniEvrak);
        QCOMPARE(w->evrakTipi, s("F2"));
        QVERIFY(!w->topluFatura);
        QVERIFY(w->irsaliyebuton->isHidden());
    }

    // A failed archive copy shows its error once and the window stays on the document.
    void archiveFailureInWindow()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const qint64 id = o.kaydet();
        std::unique_ptr<Tfaturafrm> w(o.ac(id));
        QVERIFY(o.c.exec(s("ALTER TABLE iptal_fatura RENAME COLUMN ACIKLAMA TO ACIKLAMA_X")));
        const QList<qint64> once = o.sayilar();
        onayla({E, E});
        QVERIFY(!w->SpeedButton6Click());
        QCOMPARE(o.sayilar(), once);
        QCOMPARE(gorulen().size(), 3);
        QVERIFY2(gorulen().last().startsWith(s("mesaj:HATA:")), qPrintable(gorulen().last()));
        QCOMPARE(w->faturaId, id);
        QVERIFY(!w->yeniEvrak);
    }

    // Every refusal leaves the document and the window as they were.
    void refusals_data()
    {
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("locked") << s("kilitli") << s("hata:Üzerinde Çalıştığınız Evrak Değitirilmemesi İçin Kilitlenmiş");
        // Locked from the financial journal while the window was open: the cancel deleted it.
        QTest::newRow("locked meanwhile")
            << s("kilitlendi") << s("hata:Üzerinde Çalıştığınız Evrak Değitirilmemesi İçin Kilitlenmiş");
        QTest::newRow("no delete right") << s("yetkisiz") << QString();
        QTest::newRow("cancelled by another user")
            << s("iptal")
            << s("hata:Üzerinde çalıştığınız evrak başka bir kullanıcı tarafından iptal edilmiş. Kayıt işlemine devam "
                 "edilmeyecek.");
        QTest::newRow("waybill invoiced by another user")
            << s("faturalasti")
            << s("hata:Üzerinde çalıştığınız irsaliye başka bir kullanıcı tarafından faturalaştırılmış. Değişiklikleriniz "
                 "kaydedilmeyecek.");
        QTest::newRow("answer Hayır") << s("hayir") << s("onay:Evrak iptal edilecek. Onaylıyor musunuz?");
        QTest::newRow("new document") << s("yeni") << QString();
    }
    void refusals()
    {
        QFETCH(QString, durum);
        QFETCH(QString, mesaj);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const qint64 id = o.kaydet(durum == s("faturalasti") ? "I2" : "F2");
        if (durum == s("kilitli"))
            QVERIFY(o.c.exec(s("UPDATE fatura SET KILITLI=1 WHERE ID=?"), {id}));
        if (durum == s("yetkisiz"))
            o.f.c.set(s("HAR_F2"), s("111011"));
        std::unique_ptr<Tfaturafrm> w(o.ac(id));
        if (durum == s("yeni"))
            w->yeniEvrakAc(s("F2"), false, QDate(2026, 3, 1));
        if (durum == s("iptal"))
            QVERIFY(o.c.exec(s("UPDATE fatura SET DURUM=-1 WHERE ID=?"), {id}));
        if (durum == s("faturalasti"))
            QVERIFY(o.c.exec(s("UPDATE fatura SET ISLEMTIPI=2 WHERE ID=?"), {id}));
        if (durum == s("kilitlendi")) { // as the journal's lock writes it: the movement and the header
            QVERIFY(o.c.exec(s("UPDATE carihareket SET KILITLI=1 WHERE ID=(SELECT CHISLEMID FROM fatura WHERE ID=?)"), {id}));
            QVERIFY(o.c.exec(s("UPDATE fatura SET KILITLI=1 WHERE ID=?"), {id}));
        }
        QCOMPARE(w->iptalEylemi->isVisible(), durum != s("yeni"));
        DialogSeam::instance().clear();
        if (durum == s("hayir"))
            onayla({H});
        if (durum == s("kilitlendi"))
            onayla({E, E}); // cancel it, its waybills too
        const QList<qint64> once = o.sayilar();
        const QString tip = w->evrakTipi;
        QVERIFY(!w->SpeedButton6Click());
        QCOMPARE(o.sayilar(), once);
        QCOMPARE(w->evrakTipi, tip);
        QCOMPARE(w->yeniEvrak, durum == s("yeni"));
        if (!mesaj.isEmpty())
            QCOMPARE(gorulen().last(), mesaj);
        else if (durum == s("yeni"))
            QVERIFY(gorulen().isEmpty());
        if (durum != s("kilitlendi")) // refused before the waybill question
            QVERIFY(!gorulen().contains(s("onay:Evrağa bağlı irsaliyeler de iptal edilsin mi?")));
        QCOMPARE(o.c.scalar(s("SELECT COUNT(*) FROM fatura WHERE ID=? AND COALESCE(DURUM,0)<>-1"), {id}).toInt(),
                 durum == s("iptal") ? 0 : 1);
    }

    // Previous and next skip cancelled documents and other kinds; the ends say so; from a new
    // document previous gives the newest and next the oldest; changed lines ask first.
    void previousAndNext()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const qint64 ilk = o.kaydet("F2", {2026, 3, 1});
        o.kaydet("F1", {2026, 3, 2});
        const qint64 iptal = o.kaydet("F2", {2026, 3, 3});
        QVERIFY(o.c.exec(s("UPDATE fatura SET DURUM=-1 WHERE ID=?"), {iptal}));
        const qint64 son = o.kaydet("F2", {2026, 3, 4});

        auto* w = new Tfaturafrm(o.c);
        std::unique_ptr<Tfaturafrm> sahip(w);
        w->yeniEvrakAc(s("F2"), false, QDate(2026, 3, 5));
        QVERIFY(w->geributonClick());
        QCOMPARE(w->faturaId, son);
        QVERIFY(!w->yeniEvrak);
        QVERIFY(w->iptalEylemi->isVisible());
        QVERIFY(w->geributonClick());
        QCOMPARE(w->faturaId, ilk);
        DialogSeam::instance().clear();
        QVERIFY(!w->geributonClick());
        QCOMPARE(gorulen(), QStringList{s("bilgi2:Bu geriye doğru son evrak")});
        QCOMPARE(w->faturaId, ilk);
        QVERIFY(w->geributon->isEnabled());
        QTest::keyClick(w->r1, Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(w->faturaId, son);
        DialogSeam::instance().clear();
        QVERIFY(!w->ileributonClick());
        QCOMPARE(gorulen(), QStringList{s("bilgi2:Bu ileriye doğru son evrak")});
        QVERIFY(w->ileributon->isEnabled());

        w->yeniEvrakAc(s("F2"), false, QDate(2026, 3, 5));
        QVERIFY(w->ileributonClick());
        QCOMPARE(w->faturaId, ilk);

        // Changed lines: the next-document question, "Hayır" stays.
        w->degisti();
        DialogSeam::instance().clear();
        onayla({H});
        QVERIFY(!w->ileributonClick());
        QCOMPARE(gorulen(), QStringList{s("onay:Faturayı kapatırsanız kaydetmediğiniz verileri kaybedersiniz. Şimdi "
                                          "kapatılsın mı?")});
        QCOMPARE(w->faturaId, ilk);
        onayla({E});
        QVERIFY(w->ileributonClick());
        QCOMPARE(w->faturaId, son);

        // No document of the kind at all.
        w->yeniEvrakAc(s("F3"), false, QDate(2026, 3, 5));
        DialogSeam::instance().clear();
        QVERIFY(!w->geributonClick());
        QCOMPARE(gorulen(), QStringList{s("bilgi2:Evrak bulunamadı")});
    }

    // Centre mode 1 with the user's centre 1: accounts of centre 2 are skipped, accounts
    // without a centre are reached.
    void centres()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const qint64 bizim = faturaornek::cari(o.c, s("BİZİM"), {{s("SM"), 1}});
        const qint64 sube = faturaornek::cari(o.c, s("ŞUBE"), {{s("SM"), 2}});
        const qint64 a = o.kaydet("F2", {2026, 3, 1}, bizim);
        const qint64 b = o.kaydet("F2", {2026, 3, 2}, sube);
        const qint64 c = o.kaydet("F2", {2026, 3, 3}, o.evrak.cari); // no centre
        o.f.merkezler(1, 1, {s("1|Merkez"), s("2|Şube")});
        std::unique_ptr<Tfaturafrm> w(o.ac(c));
        QVERIFY(w->geributonClick());
        QCOMPARE(w->faturaId, a);
        QVERIFY(w->ileributonClick());
        QCOMPARE(w->faturaId, c);
        o.f.merkezler(0, 1, {});
        QVERIFY(w->geributonClick());
        QCOMPARE(w->faturaId, b); // without centres every account is reached
    }

    // "Fatura / İrsaliyeleri": a waybill of the account opened in an invoice window asks the
    // different-kind question and turns the window into a waybill window.
    void otherDocumentOfAccount()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const qint64 irsaliye = o.kaydet("I2", {2026, 2, 1});
        const qint64 fatura = o.kaydet("F2", {2026, 3, 1});
        std::unique_ptr<Tfaturafrm> w(o.ac(fatura));
        const QString soru = s("onay:Üzerinde çalıştığınız türden farklı bir fatura tipi açılacak. Devam edilsin mi?");
        DialogSeam::instance().queueResult(scm::kKabul, {}, {0}, s("sec"));
        onayla({H});
        QVERIFY(!w->SpeedButton2Click());
        QCOMPARE(gorulen().last(), soru);
        QCOMPARE(w->faturaId, fatura);
        DialogSeam::instance().queueResult(scm::kKabul, {}, {0}, s("sec"));
        onayla({E});
        QVERIFY(w->SpeedButton2Click());
        QCOMPARE(w->faturaId, irsaliye);
        QCOMPARE(w->evrakTipi, s("I2"));
        QCOMPARE(w->windowTitle(), s("MUSTERI Ticaret [Satış İrsaliyesi]"));
        QVERIFY(w->faturalastirEylemi->isVisible());
        // Without the view right of the opened document's kind (the invoice) nothing is opened.
        o.f.c.set(s("HAR_F2"), s("011111"));
        DialogSeam::instance().queueResult(scm::kKabul, {}, {1}, s("sec"));
        QVERIFY(!w->SpeedButton2Click());
        QCOMPARE(w->faturaId, irsaliye);
    }

    // A typed note not saved yet: "Fatura / İrsaliyeleri" and F3 in the account code ask before
    // another document replaces it; "Hayır" keeps the note, "Evet" opens the other one. The
    // note saved through the window afterwards is the typed one.
    void otherDocumentAsksBeforeDroppingChanges()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const qint64 eski = o.kaydet("F2", {2026, 3, 1});
        const qint64 fatura = o.kaydet("F2", {2026, 3, 2});
        std::unique_ptr<Tfaturafrm> w(o.ac(fatura));
        w->goster();
        QApplication::setActiveWindow(w.get());
        w->c5->clear();
        w->c5->setFocus();
        pencere::harfleriYaz(s("çay İadesi ığüşöç"));
        QCOMPARE(w->c5->text(), s("çay İadesi ığüşöç"));
        QVERIFY(w->degisiklikVar());
        const QString soru = s("onay:Kaydedilmemiş bilgileriniz kaybolacak. Devam edilsin mi?");
        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(scm::kKabul, {}, {0}, s("sec"));
        onayla({H});
        QVERIFY(!w->SpeedButton2Click());
        QVERIFY2(gorulen().contains(soru), qPrintable(gorulen().join(u'|')));
        QCOMPARE(w->faturaId, fatura);
        QCOMPARE(w->c5->text(), s("çay İadesi ığüşöç"));
        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(scm::kKabul, {}, {0}, s("sec"));
        onayla({H});
        QTest::keyClick(w->a1, Qt::Key_F3);
        QVERIFY2(gorulen().contains(soru), qPrintable(gorulen().join(u'|')));
        QCOMPARE(w->faturaId, fatura);
        QVERIFY(w->degisiklikVar());

        QVERIFY(w->duzelt_kaydetClick());
        QCOMPARE(o.c.scalar(s("SELECT ACIKLAMA FROM fatura WHERE ID=?"), {fatura}).toString(), s("çay İadesi ığüşöç"));
        // Saved: nothing to lose, nothing asked.
        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(scm::kKabul, {}, {0}, s("sec"));
        QVERIFY(w->SpeedButton2Click());
        QVERIFY(!gorulen().contains(soru));
        QCOMPARE(w->faturaId, eski);
    }

    // F8 keeps a chosen warehouse for the next document and asks before dropping changes; the
    // record history shows the creator and the log rows of kind 151.
    void newDocumentAndHistory()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const qint64 b = faturaornek::depo(o.c, s("B")); // two active warehouses: none preset
        const qint64 id = o.kaydet();
        std::unique_ptr<Tfaturafrm> w(o.ac(id));
        QVERIFY(o.c.exec(s("INSERT INTO log (TIP,KARTID,KULLANICI) VALUES (151,?,'ayşe')"), {id}));
        w->kullanicibutonpanel->click();
        const ui::ShownDialog gecmis = DialogSeam::instance().last();
        QCOMPARE(gecmis.kind, QLatin1String(core::yerel::kayitgecmisi));
        QVERIFY2(gecmis.text.contains(s("ahmet")), qPrintable(gecmis.text));
        QCOMPARE(gecmis.details.size(), 1);

        w->depoId = b;
        w->dedit1->setText(s("B"));
        w->dedit2->setText(s("B Depo"));
        w->degisti();
        DialogSeam::instance().clear();
        onayla({H});
        QTest::keyClick(w->r1, Qt::Key_F8);
        QCOMPARE(gorulen(), QStringList{s("onay:Kaydedilmemiş bilgileriniz kaybolacak. Devam edilsin mi?")});
        QVERIFY(!w->yeniEvrak);
        onayla({E});
        QTest::keyClick(w->r1, Qt::Key_F8);
        QVERIFY(w->yeniEvrak);
        QCOMPARE(w->faturaId, 0);
        QCOMPARE(w->depoId, b);
        QCOMPARE(w->dedit1->text(), s("B"));
        QVERIFY(!w->kullanicibutonpanel->isVisibleTo(w.get()));

        w->depoId = 0;
        w->dedit2->setText(s("<Birden Fazla Depo>"));
        QVERIFY(w->duzelt_silClick());
        QVERIFY(w->dedit1->text().isEmpty() && w->dedit2->text().isEmpty());
    }
};

QTEST_MAIN(TestFaturafrmIptal)
#include "test_faturafrm_iptal.moc"

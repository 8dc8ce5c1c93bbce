// The payments of a document on the run's engine: the cash posting of a closed invoice or slip
// after its first save (questions, cash desk, both legs in one transaction), the linked movements
// panel with its entries through recording openers, the open amount offered, and the unlinked
// entries of "Yeni Cari Hareket"; windows offscreen, answered through the dialog seam.
#include "invoices/closed_invoice_cash.h"
#include "invoices/faturafrm.h"
#include "invoices/invoice_store.h"
#include "invoices/linked_movements.h"

#include "fatura_ornekleri.h"
#include "pencere_testi.h"

#include "bind_scm.h"
#include "field_binding.h"

#include "dbupdate/firm_test_database.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"
#include "grid/number_width.h"
#include "scm/dialog_sonuclari.h"
#include "ui/dialog_seam.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

using namespace invoices;
using faturaornek::s;
using ui::DialogSeam;

namespace {

// The dialogs seen, without the wait window.
QStringList gorulen()
{
    // The seam records each dialog as kind:text, which is the form the expected lists in the tests
    // use.
    QStringList r = openertest::shownDialogs();
    // The colon is part of the prefix, so only the wait kind itself is dropped and a kind whose
    // name merely begins the same way stays in the list.
    r.removeIf([](const QString& d) { return d.startsWith(QLatin1String(scm::tur::bekleme) + u':'); });
    return r;
}

// The answer is queued for the yes/no kind only, so other dialogs do not use it up. It must be
// queued before the action that asks, because the question comes up while that call is still
// running.
void cevapla(int cevap) { DialogSeam::instance().queueResult(cevap, {}, {}, QLatin1String(scm::tur::onay)); }

// Trigger syntax differs between the engines the tests run on, so the refusing trigger is written
// once for each.
bool postgres(db::Connection& c) { return c.engine() == db::Engine::Postgres; }

// A trigger that refuses the insert of the second leg of a cash posting.
bool ikinciBacagiReddet(db::Connection& c)
{
    // SQLite takes the body inside the trigger. The abort text has to stay the same in both
    // branches, because failedSecondLeg looks for it in the error dialog.
    if (!postgres(c))
        return c.exec(s("CREATE TRIGGER reddet BEFORE INSERT ON carihareket WHEN NEW.SIRA=2 "
                        "BEGIN SELECT RAISE(ABORT, 'reddedildi'); END"));
    // PostgreSQL can only attach a trigger to an existing function, so the function comes first
    // and the trigger is tried only if that succeeded. The WHEN clause lets leg 1 through, so the
    // failure happens with half of the posting already written.
    return c.exec(s("CREATE OR REPLACE FUNCTION reddet() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'reddedildi'; "
                    "END $$ LANGUAGE plpgsql")) &&
           c.exec(s("CREATE TRIGGER reddet BEFORE INSERT ON carihareket FOR EACH ROW WHEN (NEW.SIRA=2) "
                    "EXECUTE FUNCTION reddet()"));
}

// These files lie beside the test program and not in the database, so a fresh test database does
// not reset them; Ortam removes them before and after its use.
QString faturaDosyasi(bool irsaliye)
{
    return QCoreApplication::applicationDirPath() + (irsaliye ? s("/DATA/irsaliyeno.velt") : s("/DATA/faturano.velt"));
}

// What an entry of the finance area was opened with.
struct Acilis {
    // The code is the one the window passed for a cariislem entry, but for cheques and notes it is
    // fixed by the recorder, since their openers take no code.
    QString pencere, kod;
    qint64 kart = 0;
    // The default of -1 keeps an amount that was never recorded apart from an offered 0, which
    // unlinkedEntries and the fully paid case expect.
    double tutar = -1;
    // The due date stays a null date for cariislem entries, whose opener has no such argument.
    QDate tarih, vade;
};

// Every right, a customer and a card besides the test firm's one active warehouse and cash desk;
// the four entries of the finance area recorded, each answering `donus` (0: cancelled).
struct Ortam {
    // The firm must be declared before the reference below it: members are initialised in
    // declaration order, and the reference is taken from the firm.
    ornek::Firma f;
    db::Connection& c;
    qint64 cari = 0, stok = 0, kasa = 0;
    QList<Acilis> acilislar;
    // Tests replace this to post a real transaction and return the ID of its first leg, the way a
    // saved entry would answer.
    std::function<qint64(const Acilis&)> donus = [](const Acilis&) { return 0; };
    Ortam(db::Connection& baglanti, const QString& metin) : f(baglanti, metin), c(f.baglanti())
    {
        // The list mixes the document kinds the tests open with the kinds of the payment entries.
        // linkedMovements later withdraws one of them by writing zeros to the same setting.
        for (const char* k : {"F1", "F2", "FB", "I2", "N1", "N2", "P1", "B2", "B3", "T1", "M1", "K1", "Z1"})
            f.c.set(s("HAR_") + QLatin1String(k), s("111111"));
        // A series left by an earlier run would otherwise influence the numbers given in this one.
        QFile::remove(faturaDosyasi(false));
        QFile::remove(faturaDosyasi(true));
        cari = faturaornek::cari(c, s("MUSTERI"));
        stok = faturaornek::stok(c, s("ÇAY-1KG"));
        // Read before a test adds or deactivates desks, while the firm has a single active one, so
        // the result is unambiguous.
        kasa = c.scalar(s("SELECT ID FROM chtanim WHERE CHMUSTERITIP='Kasa' AND AKTIF=1")).toLongLong();
        // The connection is handed over as a raw pointer outside this object, so the destructor
        // has to take it back before the firm goes away.
        scm_ayar_adoconn(&c);
        core::OpenerTable& t = f.c.context->openers;
        // The recorders capture this object, so it must outlive the windows that call them. The
        // tests therefore declare Ortam before the window's unique_ptr, which is then destroyed
        // first.
        t.cariislem.yeniIslemAcCari = [this](const QString& kod, qint64 id, double tutar, const QDate& tarih) {
            return int(kaydet({s("cariislem"), kod, id, tutar, tarih, {}}));
        };
        // Builds one recorder for each paper window, with the window's name and code bound in.
        // These openers pass the due date before the document date, while Acilis holds them the
        // other way round, so the last two values change places here.
        const auto kagit = [this](const char* pencere, const char* kod) {
            return [this, pencere, kod](qint64 id, double tutar, const QDate& vade, const QDate& tarih) {
                return int(kaydet({QLatin1String(pencere), QLatin1String(kod), id, tutar, tarih, vade}));
            };
        };
        t.cektanim2.yeniIslemAcCari = kagit("cektanim2", "M1");
        t.senettanim2.yeniIslemAcCari = kagit("senettanim2", "Z1");
        t.cektanim3.yeniIslemAcCari = kagit("cektanim3", "K1");
        DialogSeam::instance().clear();
    }
    ~Ortam()
    {
        // Clears the pointer while the connection still exists; the firm member is destroyed only
        // after this body has run.
        scm_ayar_adoconn(nullptr);
        QFile::remove(faturaDosyasi(false));
        QFile::remove(faturaDosyasi(true));
    }
    qint64 kaydet(const Acilis& a)
    {
        // The opening is recorded before the answer is worked out, so a cancelled entry still
        // shows up in the list.
        acilislar << a;
        return donus(a);
    }
    qint64 yeniKasa(const QString& kod, bool aktif = true)
    {
        // A cash desk is an account row whose CHMUSTERITIP is Kasa, so the account helper makes it
        // with two fields overridden. The inactive form checks that such desks are not counted as
        // a choice.
        return faturaornek::cari(c, kod, {{s("CHMUSTERITIP"), s("Kasa")}, {s("AKTIF"), aktif ? 1 : 0}});
    }
    // A transaction as the finance area posts it: leg 1 on the account (ALACAK for a collection,
    // BORC for a payment), leg 2 on the cash desk; both carry leg 1's ID as ISLEMID.
    qint64 islem(const QString& tip, double tutar, bool tahsilat, qint64 fatura = 0)
    {
        // One flag decides which of the two amount columns is filled; the other one is written as
        // 0.
        const auto bacak = [&](qint64 hesap, bool borc, int sira) {
            return faturaornek::ekle(c, "carihareket",
                                     {{s("CHID"), hesap}, {s("TIP"), tip}, {s("BORC"), borc ? tutar : 0},
                                      {s("ALACAK"), borc ? 0 : tutar}, {s("SIRA"), sira}, {s("FATURAID"), fatura},
                                      {s("TARIH"), QDateTime(QDate(2026, 3, 2), QTime(0, 0))}});
        };
        // The legs mirror each other. A collection of 18 gives the account ALACAK 18 and the desk
        // BORC 18; a payment of 18 turns both round. The account is on leg 1 in either direction.
        const qint64 ilk = bacak(cari, !tahsilat, 1);
        const qint64 ikinci = bacak(kasa, tahsilat, 2);
        // The shared ISLEMID is the ID of leg 1, which is known only once that row is inserted, so
        // both legs get it in a second step.
        c.exec(s("UPDATE carihareket SET ISLEMID=? WHERE ID IN (?,?)"), {ilk, ilk, ikinci});
        return ilk;
    }
    // A stored document of kind `kod` for 118.00 (one line 100 + VAT 18) opened in a window.
    Tfaturafrm* kayitli(const QString& kod, int islemTipi)
    {
        faturaornek::Belge b;
        b.islemTipi = islemTipi;
        b.hareketTipi = kod;
        b.cari = cari;
        const qint64 id = faturaornek::belge(c, b);
        // The stock direction follows the kind: a purchase (1) brings goods in, and the sales used
        // here take them out.
        faturaornek::satir(c, id, {stok, 0, islemTipi == 1 ? s("Giriş") : s("Çıkış"), 1, 100, 18});
        auto* w = new Tfaturafrm(c);
        // A failed opening only warns and the window is returned all the same, so the cause stands
        // in the log ahead of the checks that then fail.
        if (!w->evrakAc(id, false, 0))
            qWarning() << "stored document not opened";
        // Dialogs raised while opening are dropped here, so a test compares only those of its own
        // steps.
        DialogSeam::instance().clear();
        // The caller owns the window; the tests put it straight into a unique_ptr.
        return w;
    }
    // A new document of `kod` with one line 100 + VAT 18.
    Tfaturafrm* yeni(const QString& kod)
    {
        auto* w = new Tfaturafrm(c);
        // closedDocuments expects this date again on both cash legs, as date and as due date.
        w->cariYeniEvrakAc(kod, false, cari, QDate(2026, 3, 1));
        faturaornek::rxSatiri(w->store().rx(), stok, 1, 100);
        // The line was written straight into the dataset, past the window's own editing, so the
        // window has to be told before its totals can take it in.
        w->kalemleriDegisti();
        // The number and the text set here come back as EVRAKNO and ACIKLAMA of the cash legs.
        w->f1->setText(s("FS000001"));
        w->c5->setText(s("Peşin satış"));
        DialogSeam::instance().clear();
        return w;
    }
    // The cash legs (TIP N1/N2) of document `fatura`, by SIRA.
    db::Dataset nakitBacaklari()
    {
        db::Dataset d;
        // The search covers the whole table and is not narrowed to a document, so a count of 0
        // means that no cash leg was posted at all. Ordering by SIRA lets the callers step from
        // leg 1 to leg 2.
        c.query(s("SELECT * FROM carihareket WHERE TIP IN ('N1','N2') ORDER BY SIRA"), d);
        return d;
    }
};

// The caption must match exactly. The callers use the result without a null check, so they pass
// only captions the menu holds.
QAction* eylem(QMenu* m, const QString& baslik)
{
    for (QAction* a : m->actions())
        if (a->text() == baslik)
            return a;
    return nullptr;
}

// The order is kept, so comparing the result checks the sequence of the menu as well as its items.
// A separator would appear as an empty text.
QStringList basliklar(QMenu* m)
{
    QStringList r;
    for (QAction* a : m->actions())
        r << a->text();
    return r;
}

} // namespace

// Each test opens its own firm database and Ortam, so no rows carry over from one data row to the
// next. Answers are queued first, then the window is driven through its own methods, and the
// result is read both from the recorded dialogs and from the tables.
class TestDocumentPayments : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before all the others, so no dialog of any test waits for a user.
    void initTestCase() { DialogSeam::instance().setScripted(true); }

    // A new closed document after its first save: the question of its side, the two cash legs and
    // the save notice; "Hayır", waybills and a second save post nothing.
    void closedDocuments_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<int>("cevap"); // 0: no question expected
        QTest::addColumn<QString>("soru");
        QTest::addColumn<QString>("tip"); // the legs posted, "" none
        QTest::addColumn<bool>("tekrar"); // saved once more afterwards
        const QString tahsilat = s("onay:Kapalı fatura için nakit tahsilat işlensin mi?");
        QTest::newRow("retail slip, yes") << s("FB") << scm::kOnayEvet << tahsilat << s("N2") << false;
        QTest::newRow("closed purchase, yes")
            << s("F1") << scm::kOnayEvet << s("onay:Kapalı fatura için nakit ödeme işlensin mi?") << s("N1") << false;
        QTest::newRow("retail slip, no") << s("FB") << scm::kOnayHayir << tahsilat << QString() << false;
        // The waybill is set to closed like the others but must ask nothing, so no answer is
        // queued for it.
        QTest::newRow("closed waybill") << s("I2") << 0 << QString() << QString() << false;
        QTest::newRow("re-save") << s("FB") << scm::kOnayEvet << tahsilat << s("N2") << true;
    }
    void closedDocuments()
    {
        QFETCH(QString, kod);
        QFETCH(int, cevap);
        QFETCH(QString, soru);
        QFETCH(QString, tip);
        QFETCH(bool, tekrar);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tfaturafrm> w(o.yeni(kod));
        // This marks the document as closed, the state in which an invoice or slip brings up the
        // cash question.
        w->c2->setCurrentIndex(0); // "Evet"
        if (cevap != 0)
            cevapla(cevap);
        QVERIFY(w->duzelt_kaydetClick());
        QStringList beklenen;
        if (!soru.isEmpty())
            beklenen << soru;
        beklenen << (tip.isEmpty() ? s("bilgi2:Evrak kaydedildi")
                                   : s("bilgi2:Evrak kaydedildi, karşılık nakit hareket işlendi"));
        // The whole list is compared, so an extra dialog or a notice ahead of the question fails
        // as well.
        QCOMPARE(gorulen(), beklenen);
        db::Dataset d = o.nakitBacaklari();
        if (tip.isEmpty()) {
            QCOMPARE(d.recordCount(), 0);
            return;
        }
        QCOMPARE(d.recordCount(), 2);
        // The credited side always comes first in this posting. A collection (N2) has the account
        // on leg 1 and the desk on leg 2, a payment (N1) the desk first. Ortam::islem differs, as
        // it keeps the account on leg 1.
        const bool tahsil = tip == s("N2");
        // Both IDs are gathered before the loop, because leg 1 is checked against the ID of leg 2.
        const qint64 ilk = d.integer(s("ID"));
        QCOMPARE(d.integer(s("CHID")), tahsil ? o.cari : o.kasa);
        d.next();
        const qint64 ikinci = d.integer(s("ID"));
        QCOMPARE(d.integer(s("CHID")), tahsil ? o.kasa : o.cari);
        d.first();
        for (int sira = 1; sira <= 2; ++sira, d.next()) {
            QCOMPARE(d.text(s("TIP")), tip);
            QCOMPARE(d.integer(s("SIRA")), sira);
            // The amount is one line of 100 plus 18 percent VAT, so 118. It is on ALACAK of leg 1
            // and BORC of leg 2 for collections and payments alike, since the accounts change
            // places and not the columns.
            QCOMPARE(d.number(s("ALACAK")), sira == 1 ? 118.0 : 0.0);
            QCOMPARE(d.number(s("BORC")), sira == 2 ? 118.0 : 0.0);
            QCOMPARE(d.integer(s("FATURAID")), w->faturaId);
            QCOMPARE(d.integer(s("ISLEMID")), ilk);
            // KARSIID crosses over, each leg naming the other, while ISLEMID is the same on both.
            QCOMPARE(d.integer(s("KARSIID")), sira == 1 ? ikinci : ilk);
            QCOMPARE(d.integer(s("ISLEMTIPI")), 2);
            QCOMPARE(d.text(s("ISLEMTIPIA")), s("Nakit"));
            QCOMPARE(d.integer(s("ODENDIMI")), 1);
            QCOMPARE(d.text(s("ODENDIMIA")), s("Evet"));
            QCOMPARE(d.dateTime(s("TARIH")).date(), QDate(2026, 3, 1));
            QCOMPARE(d.dateTime(s("VADETARIH")).date(), QDate(2026, 3, 1));
            QCOMPARE(d.text(s("EVRAKNO")), s("FS000001"));
            QCOMPARE(d.text(s("ACIKLAMA")), s("Peşin satış"));
            QCOMPARE(d.text(s("KKULLANICI")), s("ahmet"));
            // The time of recording depends on the clock, so only its presence is checked.
            QVERIFY(!d.value(s("KTARIHSAAT")).isNull());
        }
        // The panel shows the account's leg, which settles the document.
        QVERIFY(!w->gpanel5->isHidden() && w->gpanel2->isHidden());
        // Two legs carry the document's ID, yet one row is listed: the desk's leg is left out, or
        // the total below would count the payment twice.
        QCOMPARE(w->hareketler().cq().recordCount(), 1);
        QCOMPARE(w->wcariislemtoplam->text(), s("118,00"));
        QCOMPARE(w->acikTutar(), 0.0);
        // No answer is queued for the second save. The notice as the only dialog and a count still
        // at 2 show that the posting belongs to the first save.
        if (tekrar) {
            DialogSeam::instance().clear();
            w->c5->setText(s("değişti"));
            QVERIFY(w->duzelt_kaydetClick());
            QCOMPARE(gorulen(), QStringList{s("bilgi2:Evrak kaydedildi")});
            QCOMPARE(o.nakitBacaklari().recordCount(), 2);
        }
    }

    // Several active desks open the picker; a cancel, or no active desk at all, posts nothing
    // and keeps the document saved.
    void cashDeskChoice_data()
    {
        QTest::addColumn<int>("kasalar"); // active desks besides a passive one
        QTest::addColumn<int>("secim");   // picker row, -1 cancelled
        QTest::newRow("two, chosen") << 2 << 1;
        QTest::newRow("two, cancelled") << 2 << -1;
        QTest::newRow("none") << 0 << -1;
    }
    void cashDeskChoice()
    {
        QFETCH(int, kasalar);
        QFETCH(int, secim);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        // The inactive desk is present in each case, so a count that ignored AKTIF would open the
        // picker or choose wrongly.
        o.yeniKasa(s("KASA-ESKİ"), false);
        if (kasalar == 0)
            o.c.exec(s("UPDATE chtanim SET AKTIF=0 WHERE ID=?"), {o.kasa});
        const qint64 ikinciKasa = kasalar == 2 ? o.yeniKasa(s("KASA-2")) : 0;
        std::unique_ptr<Tfaturafrm> w(o.yeni(s("FB")));
        cevapla(scm::kOnayEvet);
        // This second answer is for the picker and waits beside the yes/no answer; the kind keeps
        // the two apart. A cancel carries no rows, a choice carries the row number from 0.
        if (kasalar == 2)
            DialogSeam::instance().queueResult(secim < 0 ? scm::kRed : scm::kKabul, {}, secim < 0 ? QList<int>{}
                                                                                                  : QList<int>{secim},
                                               s("sec"));
        QVERIFY(w->duzelt_kaydetClick());
        QVERIFY(w->faturaId > 0);
        QCOMPARE(o.c.scalar(s("SELECT COUNT(*) FROM fatura WHERE ID=?"), {w->faturaId}).toLongLong(), 1);
        // The picker must appear only when there is a real choice, so not when no desk is active.
        QCOMPARE(pencere::gorulenTurler().contains(s("sec")), kasalar == 2);
        db::Dataset d = o.nakitBacaklari();
        if (secim >= 0) {
            QCOMPARE(d.recordCount(), 2);
            // In a collection leg 2 is the cash desk. Either active desk is accepted, because the
            // test does not fix the order of the picker's rows.
            d.next();
            QVERIFY(d.integer(s("CHID")) == o.kasa || d.integer(s("CHID")) == ikinciKasa);
            QCOMPARE(gorulen().last(), s("bilgi2:Evrak kaydedildi, karşılık nakit hareket işlendi"));
            return;
        }
        QCOMPARE(d.recordCount(), 0);
        // Without a desk the refusal is shown, and the closing notice is the plain one that
        // mentions no cash movement.
        QVERIFY2(gorulen().contains(s("hata2:Nakit Tahsilat Yapılmadı")), qPrintable(gorulen().join(u'|')));
        QCOMPARE(gorulen().last(), s("bilgi2:Evrak kaydedildi"));
    }

    // A refused second leg leaves no leg at all; the document stays stored and the error is shown.
    void failedSecondLeg()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        // The trigger is in place before the save and concerns only carihareket, so the document
        // and its stock line can still be written.
        QVERIFY(ikinciBacagiReddet(o.c));
        std::unique_ptr<Tfaturafrm> w(o.yeni(s("FB")));
        cevapla(scm::kOnayEvet);
        QVERIFY(w->duzelt_kaydetClick());
        // The trigger lets leg 1 in, so a count of 0 shows that it was rolled back together with
        // the refused leg.
        QCOMPARE(o.nakitBacaklari().recordCount(), 0);
        QCOMPARE(o.c.scalar(s("SELECT COUNT(*) FROM fatura WHERE ID=?"), {w->faturaId}).toLongLong(), 1);
        QCOMPARE(o.c.scalar(s("SELECT COUNT(*) FROM stokhareket WHERE FATURAID=?"), {w->faturaId}).toLongLong(), 1);
        const QStringList g = gorulen();
        // Three dialogs in order: the question, the error carrying the engine's own text, the
        // plain notice.
        QVERIFY2(g.size() == 3 && g[1].startsWith(s("hata:")) && g[1].contains(s("reddedildi")), qPrintable(g.join(u'|')));
        QCOMPARE(g.last(), s("bilgi2:Evrak kaydedildi"));
        // The document counts as stored in spite of the failed posting, so a further save treats
        // it as an existing one.
        QVERIFY(!w->yeniEvrak);
    }

    // The posting alone: the shortfall question with the rest in Turkish form, a covered document
    // asking nothing.
    void shortfall_data()
    {
        QTest::addColumn<bool>("tahsilat");
        QTest::addColumn<double>("odenecek");
        QTest::addColumn<double>("odenen");
        QTest::addColumn<QString>("soru"); // "" asks nothing
        // The rest is 1252.50 - 18.00 = 1234.50, picked above a thousand so that the dot for
        // thousands and the comma for decimals both appear in the question.
        QTest::newRow("collection short") << true << 1252.5 << 18.0
                                          << s("Kapalı faturanın tahsilatı eksik yapılmış. Kalan 1.234,50 TL lik kısmı "
                                               "nakit tahsilat olarak işlensin mı?");
        QTest::newRow("payment short") << false << 118.0 << 18.0
                                       << s("Kapalı faturanın ödemesi eksik yapılmış. Kalan 100,00 TL lik kısmı nakit "
                                            "ödeme olarak işlensin mı?");
        QTest::newRow("covered") << true << 118.0 << 118.0 << QString();
        // Here the rest is 118 - 120 = -2; an overpaid document must ask as little as one paid
        // exactly.
        QTest::newRow("over-covered") << false << 118.0 << 120.0 << QString();
    }
    void shortfall()
    {
        QFETCH(bool, tahsilat);
        QFETCH(double, odenecek);
        QFETCH(double, odenen);
        QFETCH(QString, soru);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        KapaliFatura f;
        // No document is stored in this test; the posting works from the fields given here, so any
        // number will do.
        f.faturaId = 77;
        f.cariId = o.cari;
        f.tahsilat = tahsilat;
        f.odenecek = odenecek;
        f.tarih = QDate(2026, 3, 1);
        f.kullanici = s("ahmet");
        ClosedInvoiceCash k(o.c);
        cevapla(scm::kOnayEvet);
        const qint64 id = k.kapaliFaturaNakitIsle(f, odenen);
        if (soru.isEmpty()) {
            QCOMPARE(id, 0);
            QVERIFY(gorulen().isEmpty());
            return;
        }
        QCOMPARE(gorulen(), QStringList{s("onay:") + soru});
        QVERIFY(id > 0);
        // The returned ID is that of leg 1, which carries ALACAK in both directions, so one query
        // serves collections and payments.
        QCOMPARE(o.c.scalar(s("SELECT ALACAK FROM carihareket WHERE ID=?"), {id}).toDouble(), odenecek - odenen);
    }

    // A collection entered from the panel is linked on both legs and listed at once (its cash leg
    // not); a second transaction takes the other stripe; a double click opens the leg; a refused
    // entry links nothing; the panel is offered for a saved document only.
    void linkedMovements()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tfaturafrm> w(o.kayitli(s("F2"), 2));
        w->goster();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // The same call opens the panel and closes it again, swapping it with gpanel2.
        w->blabel2Click();
        QVERIFY(!w->gpanel5->isHidden() && w->gpanel2->isHidden());
        QCOMPARE(w->hareketler().cq().recordCount(), 0);
        QCOMPARE(w->wcariislemtoplam->text(), s("0,00"));

        qint64 nakit = 0;
        // The transaction is posted without a document, so a FATURAID found on its legs afterwards
        // can only come from the window's linking.
        o.donus = [&](const Acilis& a) { return nakit = o.islem(a.kod, 18, true); };
        eylem(w->yeniCariIslemMenusu, s("Cariden Nakit Tahsilat"))->trigger();
        QCOMPARE(o.acilislar.size(), 1);
        QCOMPARE(o.acilislar[0].kod, s("N2"));
        QCOMPARE(o.acilislar[0].kart, o.cari);
        // Nothing is paid yet, so the full 118 is offered.
        QCOMPARE(o.acilislar[0].tutar, 118.0);
        QCOMPARE(o.acilislar[0].tarih, w->f2->date());
        QCOMPARE(o.c.scalar(s("SELECT COUNT(*) FROM carihareket WHERE ISLEMID=? AND FATURAID=?"), {nakit, w->faturaId})
                     .toLongLong(),
                 2);
        // The reference is kept through the rest of the test, and later checks see the rows as the
        // window reads them again.
        db::Dataset& cq = w->hareketler().cq();
        QCOMPARE(cq.recordCount(), 1);
        QCOMPARE(cq.integer(s("CHID")), o.cari);
        QCOMPARE(cq.text(s("CHKOD")), s("MUSTERI"));
        QCOMPARE(cq.text(s("TIPA")), s("Nakit Tahsilat"));
        QCOMPARE(w->wcariislemtoplam->text(), s("18,00"));

        o.donus = [&](const Acilis& a) { return o.islem(a.kod, 50, true); };
        eylem(w->yeniCariIslemMenusu, s("Gelen Havale"))->trigger();
        // The first collection now counts: 118 - 18 = 100 is offered. The entry posts only 50, so
        // the panel's total becomes 18 + 50 = 68.
        QCOMPARE(o.acilislar.last().tutar, 100.0);
        QCOMPARE(cq.recordCount(), 2);
        QCOMPARE(w->wcariislemtoplam->text(), s("68,00"));
        QCOMPARE(cq.text(s("TIPA")), s("Gelen Havale")); // the cursor on the new one
        grid::GridModel* m = w->DBGrid1->gridModel();
        // Takes a row of the dataset and finds its place in the view, so the checks hold whatever
        // row order the grid shows.
        const auto renk = [&](int satir, int sutun) {
            return m->data(m->index(m->viewRow(satir), sutun), Qt::BackgroundRole).value<QBrush>().color();
        };
        // Rows count from 0, so row 1 is the second transaction. Its stripe is checked at columns
        // 1 and 6, and must leave out column 0 and the whole first transaction.
        QCOMPARE(renk(1, 1), QColor(192, 220, 192));
        QCOMPARE(renk(1, 6), QColor(192, 220, 192));
        QVERIFY(renk(1, 0) != QColor(192, 220, 192));
        QVERIFY(renk(0, 1) != QColor(192, 220, 192));
        w->DBGrid1->setCurrentSourceRow(0); // the stripe of row 2 in sight
        QVERIFY(pencere::ekranGoruntusu(*w, "faturafrm_odemeler"));

        // A refused entry (its right taken away) opens nothing and links nothing.
        o.f.c.set(s("HAR_B2"), s("000000"));
        // The recorder would return this transaction if it were called. The unchanged number of
        // openings and the FATURAID still at 0 show that the right is checked before the entry
        // opens.
        const qint64 serbest = o.islem(s("B2"), 5, true);
        o.donus = [&](const Acilis&) { return serbest; };
        DialogSeam::instance().clear();
        QCOMPARE(w->yeniCariIslem(s("Gelen Havale")), 0);
        QCOMPARE(o.acilislar.size(), 2);
        QCOMPARE(o.c.scalar(s("SELECT FATURAID FROM carihareket WHERE ID=?"), {serbest}).toLongLong(), 0);

        qint64 acilan = 0;
        // The opener changes the amount from 18 to 20 and still answers 0. The total of 20 + 50 =
        // 70 shows that the panel is read again whatever the answer.
        o.f.c.context->openers.cariislem.islemAc = [&](qint64 id) {
            acilan = id;
            o.c.exec(s("UPDATE carihareket SET ALACAK=20 WHERE ID=?"), {id});
            return 0;
        };
        w->DBGrid1->setCurrentSourceRow(0);
        w->HareketAyrntsnGster1->trigger();
        QCOMPARE(acilan, nakit);
        QCOMPARE(w->wcariislemtoplam->text(), s("70,00")); // cq read again

        w->blabel2Click();
        QVERIFY(w->gpanel5->isHidden() && !w->gpanel2->isHidden());
        // A document not yet saved has no ID to link payments to, so the click must leave both
        // panels as they were.
        std::unique_ptr<Tfaturafrm> yeni(o.yeni(s("F2")));
        yeni->blabel2Click();
        QVERIFY(yeni->gpanel5->isHidden() && !yeni->gpanel2->isHidden());
    }

    // "Borç" and "Alacak" show a big amount whole and go back to their usual width for small ones.
    void bigAmounts()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tfaturafrm> w(o.kayitli(s("F2"), 2));
        // The document is passed here, so the legs are linked from the start and no entry has to
        // be opened.
        const qint64 id = o.islem(s("N2"), 12345678.90, true, w->faturaId);
        w->goster();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->blabel2Click();
        grid::GridView* g = w->DBGrid1;
        grid::GridModel* m = g->gridModel();
        QCOMPARE(w->hareketler().cq().recordCount(), 1);
        // Checks the text as displayed and then that the column is at least as wide as that text
        // needs. A failed check inside the lambda leaves only the lambda, so the test goes on to
        // the next amount.
        const auto butun = [&](int sutun, const QString& metin) {
            QCOMPARE(m->displayText(0, sutun), metin);
            QVERIFY2(g->columnWidth(m->modelColumnOf(sutun)) >= grid::cellWidth(g, metin), qPrintable(metin));
        };
        butun(6, s("12.345.678,90"));
        butun(5, s("0,00"));
        QVERIFY(pencere::ekranGoruntusu(*w, "faturafrm_odemeler_buyuk"));

        // The row is changed behind the window's back; the first click below closes the panel and
        // the second opens it with a fresh read.
        o.c.exec(s("UPDATE carihareket SET ALACAK=18 WHERE ID=?"), {id});
        w->blabel2Click();
        w->blabel2Click();
        butun(6, s("18,00"));
        // Column 6 had grown for the big amount while column 5 showed zeros throughout, so equal
        // widths mean that column 6 went back.
        QCOMPARE(g->columnWidth(m->modelColumnOf(6)), g->columnWidth(m->modelColumnOf(5)));
    }

    // The amount the next entry is offered: the payable total (less the bottom discount) less
    // the linked payments on the side opposite the document's.
    void openAmount_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<int>("islemTipi");
        QTest::addColumn<double>("odenen");
        QTest::addColumn<double>("altIskonto");
        QTest::addColumn<double>("teklif");
        QTest::newRow("sales, 18 collected") << s("F2") << 2 << 18.0 << 0.0 << 100.0;
        QTest::newRow("purchase, 18 paid") << s("F1") << 1 << 18.0 << 0.0 << 100.0;
        // The discount and the payment both come off: 118 - 8 - 10 = 100.
        QTest::newRow("sales, bottom discount") << s("F2") << 2 << 10.0 << 8.0 << 100.0;
        QTest::newRow("fully paid") << s("F2") << 2 << 118.0 << 0.0 << 0.0;
    }
    void openAmount()
    {
        QFETCH(QString, kod);
        QFETCH(int, islemTipi);
        QFETCH(double, odenen);
        QFETCH(double, altIskonto);
        QFETCH(double, teklif);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tfaturafrm> w(o.kayitli(kod, islemTipi));
        if (altIskonto != 0) {
            // The window has already read the document, so the discount written to the table
            // counts only after the document is opened again.
            o.c.exec(s("UPDATE fatura SET FATURAALTIISKONTO=? WHERE ID=?"), {altIskonto, w->faturaId});
            QVERIFY(w->evrakAc(w->faturaId, false, 0));
        }
        const bool tahsilat = islemTipi == 2;
        o.islem(tahsilat ? s("N2") : s("N1"), odenen, tahsilat, w->faturaId);
        w->blabel2Click();
        QCOMPARE(w->wcariislemtoplam->text(), core::FieldBindings::tutarMetni(odenen));
        w->yeniCariIslem(tahsilat ? s("Cariden Nakit Tahsilat") : s("Cariye Nakit Ödeme"));
        // An entry is opened even for the fully paid document, with 0 offered.
        QCOMPARE(o.acilislar.size(), 1);
        QCOMPARE(o.acilislar[0].tutar, teklif);
    }

    // Each side's five items reach their entry with their code; cheques and notes get the due date.
    void itemSets_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<int>("islemTipi");
        QTest::addColumn<QStringList>("girisler"); // caption=window/code
        QTest::newRow("sales") << s("F2") << 2
                               << QStringList{s("Cariden Nakit Tahsilat=cariislem/N2"), s("Gelen Havale=cariislem/B2"),
                                              s("Müşteri Çeki Girişi=cektanim2/M1"), s("Pos Tahsilat=cariislem/P1"),
                                              s("Müşteri Senet Girişi=senettanim2/Z1")};
        QTest::newRow("purchase") << s("F1") << 1
                                  << QStringList{s("Cariye Nakit Ödeme=cariislem/N1"), s("Giden Havale=cariislem/B3"),
                                                 s("Firma Çeki Çıkışı=cektanim3/K1"), s("Kredi Kartı Ödeme=cariislem/T1"),
                                                 s("Müşteri Senet Girişi=senettanim2/Z1")};
    }
    void itemSets()
    {
        QFETCH(QString, kod);
        QFETCH(int, islemTipi);
        QFETCH(QStringList, girisler);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tfaturafrm> w(o.kayitli(kod, islemTipi));
        // The due date is set apart from the document's date, so an entry that mixed up the two
        // would fail the checks below.
        w->c3->setDate(QDate(2026, 4, 15));
        QStringList beklenen, gelen;
        for (const QString& g : girisler)
            beklenen << g.section(u'=', 0, 0);
        // Captions are compared before the items are triggered, so a missing item or a changed
        // order shows here first.
        QCOMPARE(basliklar(w->yeniCariIslemMenusu), beklenen);
        for (const QString& b : beklenen) {
            eylem(w->yeniCariIslemMenusu, b)->trigger();
            const Acilis& a = o.acilislar.last();
            // The record is put back into the form of the data rows, so one comparison at the end
            // covers window, code and order.
            gelen << b + u'=' + a.pencere + u'/' + a.kod;
            QCOMPARE(a.vade, a.pencere == s("cariislem") ? QDate() : QDate(2026, 4, 15));
            QCOMPARE(a.tarih, QDate(2026, 3, 1));
        }
        QCOMPARE(gelen, girisler);
    }

    // "Yeni Cari Hareket": the nine entries with no amount, each saved one with its notice, none
    // linked to the document.
    void unlinkedEntries()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tfaturafrm> w(o.kayitli(s("F2"), 2));
        o.donus = [&](const Acilis& a) { return o.islem(a.kod, 10, true); };
        // The notice is written out for each item because it does not follow from the caption: the
        // cash payment, for example, is called Tediye in its notice.
        const QList<QPair<QString, QString>> girisler{
            {s("Cariden Nakit Tahsilat"), s("Nakit Tahsilat Hareketi Kaydedildi")},
            {s("Pos Tahsilat"), s("Pos Tahsilat Hareketi Kaydedildi")},
            {s("Gelen Havale"), s("Gelen Havale Hareketi Kaydedildi")},
            {s("Müşteri Çeki Girişi"), s("Müşteri Çeki Giriş Hareketi Kaydedildi")},
            {s("Müşteri Senet Girişi"), s("Müşteri Senet Giriş Hareketi Kaydedildi")},
            {s("Cariye Nakit Ödeme"), s("Nakit Tediye Hareketi Kaydedildi")},
            {s("Kredi Kartı ile Ödeme"), s("Kredi Kartı Tediye Hareketi Kaydedildi")},
            {s("Giden Havale"), s("Giden Havale Hareketi Kaydedildi")},
            {s("Firma Çeki Çıkışı"), s("Firma Çeki Çıkış Hareketi Kaydedildi")}};
        QStringList basliklarBeklenen;
        for (const auto& g : girisler)
            basliklarBeklenen << g.first;
        QCOMPARE(basliklar(w->yeniCariHareketMenusu), basliklarBeklenen);
        for (const auto& g : girisler) {
            // Cleared in each round, so the notice must be the only dialog of its own entry.
            DialogSeam::instance().clear();
            eylem(w->yeniCariHareketMenusu, g.first)->trigger();
            QCOMPARE(gorulen(), QStringList{s("bilgi2:") + g.second});
            // These entries are independent of the document, so no open amount is offered even
            // though its 118 is unpaid.
            QCOMPARE(o.acilislar.last().tutar, 0.0);
        }
        // An entry that answers 0 was cancelled: the call returns 0 and shows no notice.
        o.donus = [](const Acilis&) { return 0; };
        DialogSeam::instance().clear();
        QCOMPARE(w->yeniCariHareket(s("Giden Havale")), 0);
        QVERIFY(gorulen().isEmpty());
        // The earlier entries left real transactions behind, so a count of 0 shows that the window
        // linked none of them.
        QCOMPARE(o.c.scalar(s("SELECT COUNT(*) FROM carihareket WHERE FATURAID=?"), {w->faturaId}).toLongLong(), 0);
    }
};

// The macro supplies the application object that the widgets need. The moc include after it is
// required because the class with Q_OBJECT is declared in a source file.
QTEST_MAIN(TestDocumentPayments)
#include "test_document_payments.moc"

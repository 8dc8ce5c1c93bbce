// The reminders board and the reminder card's record over real rows on the run's engine: the
// summary rows and lists of a day, the private reminders, the board's days and double-clicks,
// the card's save, update and delete with their questions, the check after login, screenshots.
#include "form_openers.h"
#include "hatirlatma_karti.h"
#include "hatirlatmafrm.h"
#include "hatirlatmatanimfrm.h"
#include "core_openers.h"
#include "mdiform.h"
#include "opener_recorder.h"
#include "pencere_testi.h"
#include "tarih_girisi.h"
#include "u_data.h"

#include "bind_dbu.h"
#include "db/dialect.h"
#include "dbupdate/firm_test_database.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"
#include "scm/dialog_sonuclari.h"
#include "ui/dialog_seam.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using openertest::Context;
using openertest::Recorder;
using ui::DialogSeam;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }
// A fixed day keeps the expected texts and dates independent of the day the tests run.
const QDate kGun(2024, 3, 15);

// A context over the test database as user "ali" of centre 3, the libraries pointed at it.
struct Firma {
    Context c;
    db::Connection* db;
    // Two connections reach the same database: the helpers write through db, while the code under
    // test reads through the context's FirmaConnection. The connection passed in must outlive this
    // object, which keeps just its address.
    Firma(db::Connection& connection, const QString& text) : db(&connection)
    {
        // A QVERIFY in a constructor or helper would return from that function alone and let the
        // test go on, so a failed setup ends the run with qFatal.
        if (!c.context->data.baglan(text))
            qFatal("no firm connection");
        dbu_ayar_adoconn(&c.context->data.FirmaConnection);
        data_baglantiayarla(&c.context->data.FirmaConnection);
        // The login values the tests rely on: a saved reminder takes its KULLANICI and SM from
        // here, and private reminders are matched against the user.
        c.login->values.insert(QStringLiteral("KULLANICI"), QStringLiteral("ali"));
        c.login->values.insert(QStringLiteral("SM"), QStringLiteral("3"));
    }
    // The body runs before the member c is destroyed, so both libraries drop their pointers while
    // the connection they point to still exists.
    ~Firma()
    {
        data_baglantiayarla(nullptr);
        dbu_ayar_adoconn(nullptr);
    }
    void exec(const QString& sql) const
    {
        if (!db->exec(sql))
            qFatal("%s: %s", qPrintable(sql), qPrintable(db->lastError()));
    }
    // The literal comes from the connection's own dialect, so the statements built as text hold on
    // whichever engine the run uses.
    QString gun(const QDate& d) const { return db->dialect().dateLiteral(d); }
    // A cheque or note: table, state, amount, due day, paid flag.
    void kagit(const char* tablo, const char* durum, double tutar, const QDate& vade, int odendi = 0) const
    {
        // The two tables differ in the name of the number column, CEKNO for cheques and SENETNO
        // for notes; the rest of the row is alike.
        const bool cek = QLatin1String(tablo) == QLatin1String("cektanim");
        // The arguments fill the markers in ascending order, and %3 stands twice: an amount of 100
        // becomes both TUTAR 100 and the number "P-100". CHID 900 is the account that chtanim()
        // inserts.
        exec(QStringLiteral("INSERT INTO %1 (CHID, %2, DURUM, TUTAR, VADETARIH, ODENDIMI) VALUES (900, 'P-%3', '%4', %3, %5, %6)")
                 .arg(QLatin1String(tablo), cek ? QStringLiteral("CEKNO") : QStringLiteral("SENETNO"))
                 .arg(tutar)
                 .arg(QLatin1String(durum), gun(vade))
                 .arg(odendi));
    }
    void hatirlatma(const QString& aciklama, const QDate& d, const QString& kullanici, int ozel, double borc = 0,
                    double alacak = 0) const
    {
        // Values are bound rather than pasted into the text, so a description with an apostrophe
        // such as "Veli'nin" needs no quoting.
        if (!db->exec(QStringLiteral("INSERT INTO hatirlatma (TARIH, ACIKLAMA, KULLANICI, KULLANICIYAOZEL, BORC, ALACAK) "
                                     "VALUES (?, ?, ?, ?, ?, ?)"),
                      {d, aciklama, kullanici, ozel, borc, alacak}))
            qFatal("hatirlatma: %s", qPrintable(db->lastError()));
    }
    db::Dataset satir(qint64 id) const
    {
        return db->query(QStringLiteral("SELECT * FROM hatirlatma WHERE ID=?"), {id});
    }
};

void chtanim(const Firma& f)
{
    // The ID must stay equal to the CHID in kagit(): the lists show this account's title as the
    // description of a cheque or note.
    f.exec(QStringLiteral("INSERT INTO chtanim (ID, CHKOD, CHUNVAN) VALUES (900, 'C1', 'Deniz Ticaret')"));
}

// The summary as "A|B|C" lines, amounts with two decimals, empty where none.
QStringList ozet(const core::HatirlatmaListeleri& l)
{
    QStringList out;
    // Field 0 is left out; the caption is in field 1 and the two amounts are in fields 2 and 3.
    for (const db::Dataset::Row& r : l.ozet().allRows()) {
        // A null amount becomes an empty text and not "0.00", so the tests can tell a summary row
        // without papers from one that sums to zero.
        const auto tutar = [](const QVariant& v) { return v.isNull() ? QString() : QString::number(v.toDouble(), 'f', 2); };
        out << r.value(1).toString() + u'|' + tutar(r.value(2)) + u'|' + tutar(r.value(3));
    }
    return out;
}

// An entry reads as the kind of box, a colon and its text, for example "hata:Kart bulunamadı!".
QStringList shown() { return openertest::shownDialogs(); }

// Queues the answer to a coming confirmation. It has to be called before the action, because the
// question is asked and answered inside that call.
void evet(bool e) { DialogSeam::instance().queueResult(e ? scm::kOnayEvet : scm::kOnayHayir, {}, {}, QLatin1String(scm::tur::onay)); }

} // namespace

class TestHatirlatma : public QObject {
    Q_OBJECT
private slots:
    // Scripted mode lets the boxes take their answers from the queue, so a save or delete runs
    // through without a person at the screen.
    void initTestCase() { DialogSeam::instance().setScripted(true); }
    // Boxes shown in one test must not count in the next, as shown() returns what has gathered
    // since the last clear().
    void init() { DialogSeam::instance().clear(); }

    // Open firm papers on the day count and sum; paid ones, other days and states not starting
    // with F or M stay out.
    void ozetSatirlari()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection(), tdb->connectionText());
        chtanim(f);
        // States "F" and "FC" both start with F, so these two cheques make the first summary row:
        // 2 pieces, 100 + 50 = 150.00.
        f.kagit("cektanim", "F", 100, kGun);
        f.kagit("cektanim", "FC", 50, kGun);
        f.kagit("cektanim", "F", 70, kGun, 1);             // paid
        f.kagit("cektanim", "F", 80, kGun.addDays(1));     // another day
        f.kagit("cektanim", "K", 90, kGun);                // neither firm nor customer
        f.kagit("cektanim", "M", 25.5, kGun);
        f.kagit("senettanim", "M", 300, kGun);
        f.kagit("senettanim", "M", 200, kGun);
        // A shared reminder of another user still counts for "ali"; together with his private one
        // below it gives two notes, 1000 on one side and 40 on the other.
        f.hatirlatma(QStringLiteral("Kira"), kGun, QStringLiteral("veli"), 0, 1000, 0);
        f.hatirlatma(QStringLiteral("Tahsilat"), kGun, QStringLiteral("ali"), 1, 0, 40);
        core::HatirlatmaListeleri l(f.c.context->data.FirmaConnection);
        l.doldur(kGun, QStringLiteral("ali"));
        // Firm papers put their sum in the first amount column and customer papers in the second,
        // while the notes fill both. A kind without papers shows neither count nor amount.
        QCOMPARE(ozet(l), (QStringList{s("Firma Çekleri (2 Çek)|150.00|"), s("Müşteri Çekleri (1 Çek)||25.50"),
                                       s("Firma Senetleri||"), s("Müşteri Senetleri (2 Senet)||500.00"),
                                       s("Hatırlatma Notları (2 Not)|1000.00|40.00")}));
        // The list behind the summary row holds the same two cheques; the 70, 80 and 90 ones are
        // missing here as well.
        const db::Dataset& cekler = l.liste(core::HatirlatmaListeleri::FirmaCekleri);
        QCOMPARE(cekler.recordCount(), 2);
        QCOMPARE(cekler.text(QStringLiteral("ACIKLAMA")), QStringLiteral("Deniz Ticaret"));
        QCOMPARE(cekler.value(QStringLiteral("TARIH")).toDate(), kGun);
        QCOMPARE(cekler.text(QStringLiteral("EVRAKNO")), QStringLiteral("P-100"));

        // A second fill on the same object has to replace the earlier lists: nothing of the
        // previous day's counts or sums may remain.
        l.doldur(kGun.addDays(-1), QStringLiteral("ali"));
        QCOMPARE(ozet(l), (QStringList{s("Firma Çekleri||"), s("Müşteri Çekleri||"), s("Firma Senetleri||"),
                                       s("Müşteri Senetleri||"), s("Hatırlatma Notları||")}));
    }

    // Another user's private reminder is neither listed nor counted; the user's own and shared ones are.
    void kullaniciyaOzel()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection(), tdb->connectionText());
        Recorder r;
        // The recorder stands in for the real opener, so the test sees whether the board would
        // open without showing a window.
        f.c.table().hatirlatma.tarihAc = r.entry(QStringLiteral("hatirlatma.tarihAc"));
        const QDate bugun = QDate::currentDate();
        f.hatirlatma(QStringLiteral("Veli'nin"), bugun, QStringLiteral("veli"), 1);
        core::HatirlatmaListeleri l(f.c.context->data.FirmaConnection);
        l.doldur(bugun, QStringLiteral("ali"));
        QCOMPARE(l.liste(core::HatirlatmaListeleri::Notlar).recordCount(), 0);
        // With true as first argument the board opens when the user has something to see; another
        // user's private reminder is not enough.
        core::hatirlatma_ac(true, bugun, bugun);
        QCOMPARE(r.calls, QStringList{});

        f.hatirlatma(QStringLiteral("Ali'nin"), bugun, QStringLiteral("ali"), 1);
        // KULLANICI and KULLANICIYAOZEL are left out of the insert on purpose: a row without an
        // owner or a private mark must count as shared.
        f.exec(QStringLiteral("INSERT INTO hatirlatma (TARIH, ACIKLAMA) VALUES (%1, 'Ortak')").arg(f.gun(bugun)));
        l.doldur(bugun, QStringLiteral("ali"));
        QStringList aciklamalar;
        const db::Dataset& notlar = l.liste(core::HatirlatmaListeleri::Notlar);
        for (const db::Dataset::Row& satir : notlar.allRows())
            aciklamalar << satir.value(notlar.fieldIndex(QStringLiteral("ACIKLAMA"))).toString();
        QCOMPARE(aciklamalar, (QStringList{QStringLiteral("Ali'nin"), QStringLiteral("Ortak")}));
        core::hatirlatma_ac(true, bugun, bugun);
        // The same call as before now reaches the opener, because the day holds a reminder that
        // "ali" may see.
        QCOMPARE(r.calls.size(), 1);
    }

    // The board: back and forward move one day and refill every page; double-clicks.
    void pano()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection(), tdb->connectionText());
        chtanim(f);
        Recorder r;
        f.c.table().hatirlatmatanim.kartAc = r.entry(QStringLiteral("hatirlatmatanim.kartAc"));
        f.c.table().hatirlatmatanim.yeniKartAc = r.entry(QStringLiteral("hatirlatmatanim.yeniKartAc"));
        f.c.table().sabitrapor_hatirlatmalar = r.entry(QStringLiteral("sabitrapor_hatirlatmalar"));
        // The rows are split over two days, cheques on the first and a customer note with a
        // reminder on the second, so the page counts tell which day is loaded.
        f.kagit("cektanim", "F", 100, kGun);
        f.kagit("cektanim", "F", 50, kGun);
        f.kagit("senettanim", "M", 10, kGun.addDays(1));
        f.hatirlatma(QStringLiteral("Banka"), kGun.addDays(1), QStringLiteral("ali"), 0, 5, 0);
        // The board deletes itself after closing; the QPointer turns null then, which the end of
        // the test waits for.
        QPointer<core::Thatirlatmafrm> pano = new core::Thatirlatmafrm;
        pano->tarihAc(false, kGun, kGun);
        using L = core::HatirlatmaListeleri;
        QCOMPARE(pano->windowTitle(), s("Hatırlatmalar"));
        QCOMPARE(pano->model(L::FirmaCekleri)->rowCount(), 2);
        QCOMPARE(pano->model(L::Genel)->text(0, QStringLiteral("A")), s("Firma Çekleri (2 Çek)"));
        // Grid columns start at the caption, so column 1 is the first amount, which ozet() reads
        // as field 2. displayText gives the formatted "150,00".
        QCOMPARE(pano->model(L::Genel)->displayText(0, 1), s("150,00"));
        QVERIFY(pencere::ekranGoruntusu(*pano, "hatirlatmafrm"));

        // An empty notes list answers a double-click with the stop box.
        QTest::mouseDClick(pano->grid(L::Notlar)->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
        // The box appears although the mouse hit no row, and no card opener is recorded for it:
        // the call list compared further down starts with the later double-click.
        QCOMPARE(shown(), QStringList{s("hata:Giriş Seçilmedi ya da Liste Boş")});

        pano->ileriButon->click();
        QCOMPARE(pano->tarih(), kGun.addDays(1));
        QCOMPARE(pano->model(L::FirmaCekleri)->rowCount(), 0);
        QCOMPARE(pano->model(L::MusteriSenetleri)->rowCount(), 1);
        QCOMPARE(pano->model(L::Notlar)->rowCount(), 1);
        // Moving by a day refills the pages but leaves the user on the one that was showing.
        QCOMPARE(pano->sayfalar->currentIndex(), int(L::Genel));

        // A summary row's double-click shows its page; a note's opens its card with the refresh.
        pano->grid(L::Genel)->setCurrentViewRow(4);
        // Row 4 is the fifth summary line, the reminders, so the handler must switch to the Notlar
        // page.
        pano->ozetCiftTik();
        QCOMPARE(pano->sayfalar->currentIndex(), int(L::Notlar));
        pano->grid(L::Notlar)->setCurrentViewRow(0);
        pano->notCiftTik();
        pano->yeniNotButon->click();
        pano->raporButon->click();
        // The ID is read from the grid because the database assigns it, and the recorded call must
        // carry this same number.
        const QString id = pano->model(L::Notlar)->text(0, QStringLiteral("ID"));
        // The new card gets the day the board shows, recorded as 2024-03-16, and not the day it
        // was opened with. The word "yenile" in an entry stands for the refresh callback passed
        // along.
        QCOMPARE(r.calls, (QStringList{QStringLiteral("hatirlatmatanim.kartAc %1 yenile").arg(id),
                                       QStringLiteral("hatirlatmatanim.yeniKartAc yenile %1")
                                           .arg(kGun.addDays(1).toString(Qt::ISODate)),
                                       QStringLiteral("sabitrapor_hatirlatmalar pencere")}));
        // Deleted behind the board's back: the grid keeps the old row until the recorded callback
        // is run.
        f.exec(QStringLiteral("DELETE FROM hatirlatma"));
        r.lastRefresh(); // the card's refresh after a save or delete fills the board again
        QCOMPARE(pano->model(L::Notlar)->rowCount(), 0);

        // Two steps back from the 16th pass the 15th and end on the 14th, a day without papers.
        pano->geriButon->click();
        pano->geriButon->click();
        QCOMPARE(pano->tarih(), kGun.addDays(-1));
        QCOMPARE(pano->model(L::FirmaCekleri)->rowCount(), 0);
        pano->kapatButon->click();
        // The deletion comes through the event loop, so the check retries instead of looking once.
        QTRY_VERIFY(!pano);
        r.lastRefresh(); // a refresh after the board went does nothing
    }

    // A day typed into the picker fills the board once the entry ends: Enter, leaving the field,
    // a day picked in the calendar; an impossible day is refused and the shown day's lists stay.
    void yazilanTarih_data()
    {
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<int>("bitis"); // 0 Enter, 1 Tab, 2 calendar click
        QTest::addColumn<QDate>("gun");
        QTest::newRow("enter") << QStringLiteral("16.03.2024") << 0 << kGun.addDays(1);
        QTest::newRow("tab") << QStringLiteral("16.03.2024") << 1 << kGun.addDays(1);
        // Nothing is typed in the calendar case, hence the empty text; the day is set on the
        // picker directly.
        QTest::newRow("takvim") << QString() << 2 << kGun.addDays(1);
        // February 2024 has 29 days, so the entry is refused and the expected day is the one shown
        // before.
        QTest::newRow("imkansiz") << QStringLiteral("31.02.2024") << 0 << kGun;
    }
    void yazilanTarih()
    {
        QFETCH(QString, yazilan);
        QFETCH(int, bitis);
        QFETCH(QDate, gun);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection(), tdb->connectionText());
        chtanim(f);
        f.kagit("cektanim", "F", 100, kGun);
        f.kagit("senettanim", "M", 1234.5, kGun.addDays(1));
        f.hatirlatma(s("Şirket kirası ödemesi"), kGun.addDays(1), QStringLiteral("ali"), 0, 0, 12.5);
        QPointer<core::Thatirlatmafrm> pano = new core::Thatirlatmafrm;
        pano->tarihAc(false, kGun, kGun);
        // Key presses and focus changes reach the fields reliably only once the window is active.
        QVERIFY(QTest::qWaitForWindowActive(pano));
        using L = core::HatirlatmaListeleri;
        if (bitis == 2) {
            // The popup's click: the picker takes the day, then the board reads it.
            pano->tarihEdit->setDate(kGun.addDays(1));
            // setDate alone is not a user's choice; the calendar's signal, sent by hand, stands
            // for the click that ends the entry.
            emit pano->tarihEdit->calendarWidget()->clicked(kGun.addDays(1));
            // One turn of the event loop, so that work queued by the click is done before the day
            // is checked.
            QTest::qWait(0);
        } else {
            pano->tarihEdit->setFocus();
            // The whole date is selected so that the typed text replaces it instead of being mixed
            // into it.
            pano->tarihEdit->selectAll();
            pencere::yaz(yazilan);
            // Enter ends the entry with the focus still in the field, Tab by leaving it; both must
            // load the typed day.
            pencere::tus(bitis == 0 ? Qt::Key_Return : Qt::Key_Tab);
        }
        QCOMPARE(pano->tarih(), gun);
        // False for the refused date: the expectations below then describe the first day, one
        // cheque and no customer note or reminder.
        const bool yeniGun = gun != kGun;
        QCOMPARE(pano->model(L::FirmaCekleri)->rowCount(), yeniGun ? 0 : 1);
        QCOMPARE(pano->model(L::MusteriSenetleri)->rowCount(), yeniGun ? 1 : 0);
        QCOMPARE(pano->model(L::Notlar)->rowCount(), yeniGun ? 1 : 0);
        QCOMPARE(pano->model(L::Genel)->text(3, QStringLiteral("A")),
                 yeniGun ? s("Müşteri Senetleri (1 Senet)") : s("Müşteri Senetleri"));
        if (yeniGun) {
            // Row 3 is the customer notes and column 2 the second amount: 1234.5 is shown with a
            // point for thousands and two decimals.
            QCOMPARE(pano->model(L::Genel)->displayText(3, 2), s("1.234,50"));
            QCOMPARE(pano->model(L::Notlar)->text(0, QStringLiteral("ACIKLAMA")), s("Şirket kirası ödemesi"));
        }
        pano->close();
        QTRY_VERIFY(!pano);
    }

    // The odd records of every grid get 13885666, the even ones white.
    void satirRenkleri()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection(), tdb->connectionText());
        chtanim(f);
        // Three records are the least that show the colour coming back after the white row.
        for (int i = 0; i < 3; ++i)
            f.kagit("cektanim", "M", 10 + i, kGun);
        core::Thatirlatmafrm pano;
        pano.tarihAc(false, kGun, kGun);
        const grid::GridModel* m = pano.model(core::HatirlatmaListeleri::MusteriCekleri);
        // 13885666 is 0xD3E0E2, with red in the lowest byte: E2 = 226 red, E0 = 224 green, D3 =
        // 211 blue.
        const QColor tek(226, 224, 211);
        // Model rows count from 0, so row 0 is the first record and therefore an odd one.
        QCOMPARE(m->data(m->index(0, 1), Qt::BackgroundRole).value<QColor>(), tek);
        QCOMPARE(m->data(m->index(1, 1), Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));
        // Read from column 0 where the checks above use column 1: the colour belongs to the row,
        // not to one cell.
        QCOMPARE(m->data(m->index(2, 0), Qt::BackgroundRole).value<QColor>(), tek);
    }

    // The card's record: the required text, a new row with the user and centre, an edit that
    // keeps the creator and the amounts, a delete, an unknown ID.
    void kartKaydi()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection(), tdb->connectionText());
        core::HatirlatmaKarti k;
        k.yeni(kGun);
        QCOMPARE(k.baslik(), s("Yeni Hatırlatma Notu"));
        // The text is checked before the question is asked, so the empty card shows just the one
        // message and no confirmation.
        QCOMPARE(k.kaydet(nullptr), core::HatirlatmaKarti::Kayit::AciklamaYok);
        QCOMPARE(shown(), QStringList{s("hata2:Hatırlatma Notu için Açıklama Belirtmelisiniz")});

        DialogSeam::instance().clear();
        k.degerler.aciklama = QStringLiteral("Vergi");
        k.degerler.kullaniciyaOzel = true;
        k.degerler.borc = 1250.5;
        evet(false);
        // A "no" is reported as its own result, Vazgecildi, and leaves the table empty; the card
        // keeps its values for the second try.
        QCOMPARE(k.kaydet(nullptr), core::HatirlatmaKarti::Kayit::Vazgecildi);
        QCOMPARE(f.db->scalar(QStringLiteral("SELECT COUNT(*) FROM hatirlatma")).toInt(), 0);
        evet(true);
        QCOMPARE(k.kaydet(nullptr), core::HatirlatmaKarti::Kayit::Kaydedildi);
        // Two questions, because both tries fall after the last clear(): the first was declined,
        // the second accepted and followed by the message.
        QCOMPARE(shown(), (QStringList{s("onay:Ekrandaki bilgi kaydedilecek onaylıyor musunuz?"),
                                       s("onay:Ekrandaki bilgi kaydedilecek onaylıyor musunuz?"),
                                       s("bilgi2:Hatırlatma Notu Kaydedildi")}));
        // The save hands the new row's ID back to the card, which from then on has the title of an
        // existing reminder.
        QVERIFY(k.id() > 0);
        QCOMPARE(k.baslik(), s("Hatırlatma Notu"));
        db::Dataset r = f.satir(k.id());
        QCOMPARE(r.dateTime(QStringLiteral("TARIH")).date(), kGun);
        QCOMPARE(r.text(QStringLiteral("ACIKLAMA")), QStringLiteral("Vergi"));
        QCOMPARE(r.text(QStringLiteral("KULLANICI")), QStringLiteral("ali"));
        QCOMPARE(r.integer(QStringLiteral("KULLANICIYAOZEL")), 1);
        QCOMPARE(r.integer(QStringLiteral("SM")), 3);
        QCOMPARE(r.number(QStringLiteral("BORC")), 1250.5);
        // ALACAK was not set on the card and is stored as 0.
        QCOMPARE(r.number(QStringLiteral("ALACAK")), 0.0);

        // Another user edits the text only: creator and amounts stay, the centre is the editor's.
        f.c.login->values.insert(QStringLiteral("KULLANICI"), QStringLiteral("veli"));
        // Changing the login values is enough to act as another user: the next save reads them
        // again.
        f.c.login->values.insert(QStringLiteral("SM"), QStringLiteral("5"));
        // A second card loads the row from the database, so the amounts checked below come from
        // the stored record and not from the first card's memory.
        core::HatirlatmaKarti duzelt;
        QVERIFY(duzelt.ac(k.id()));
        QCOMPARE(duzelt.degerler.borc, 1250.5);
        duzelt.degerler.aciklama = QStringLiteral("Vergi ödemesi");
        DialogSeam::instance().clear();
        evet(true);
        QCOMPARE(duzelt.kaydet(nullptr), core::HatirlatmaKarti::Kayit::Kaydedildi);
        QCOMPARE(DialogSeam::instance().last().text, s("Hatırlatma Notu Güncellendi"));
        r = f.satir(k.id());
        QCOMPARE(r.text(QStringLiteral("ACIKLAMA")), s("Vergi ödemesi"));
        // The update writes the editor's centre, 5 in place of 3, but leaves the creator "ali"
        // although "veli" saved it.
        QCOMPARE(r.text(QStringLiteral("KULLANICI")), QStringLiteral("ali"));
        QCOMPARE(r.integer(QStringLiteral("SM")), 5);
        QCOMPARE(r.number(QStringLiteral("BORC")), 1250.5);
        // Still one row: saving a loaded card updates it and inserts nothing.
        QCOMPARE(f.db->scalar(QStringLiteral("SELECT COUNT(*) FROM hatirlatma")).toInt(), 1);

        DialogSeam::instance().clear();
        evet(false);
        // sil() returns false when the question is declined, and the row stays for the second
        // call.
        QVERIFY(!duzelt.sil(nullptr));
        evet(true);
        QVERIFY(duzelt.sil(nullptr));
        QCOMPARE(shown(), (QStringList{s("onay:Hatırlatma Notu Silinecek! Emin misiniz?"),
                                       s("onay:Hatırlatma Notu Silinecek! Emin misiniz?"),
                                       s("bilgi2:Hatırlatma Notu Silindi")}));
        QCOMPARE(f.db->scalar(QStringLiteral("SELECT COUNT(*) FROM hatirlatma")).toInt(), 0);

        DialogSeam::instance().clear();
        core::HatirlatmaKarti yok;
        // An ID without a row makes ac() report the problem itself and return false.
        QVERIFY(!yok.ac(404));
        QCOMPARE(shown(), QStringList{s("hata:Kart bulunamadı!")});
    }

    // The card window through the core's entries: the fields, the required text and its focus,
    // Enter along the chain to the save, the refresh and the close; then an edit and a delete.
    void kartPenceresi()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection(), tdb->connectionText());
        // Here the table gets the core's real entries instead of recorders, so the calls below
        // open actual windows.
        core::registerOpeners(f.c.table());
        // Counts the refresh callbacks. The lambdas hold it by reference, so it must live as long
        // as a card that may call them.
        int yenilenen = 0;
        QPointer<core::Thatirlatmatanimfrm> kart =
            qobject_cast<core::Thatirlatmatanimfrm*>(f.c.table().hatirlatmatanim.yeniKartAc([&] { ++yenilenen; }, kGun));
        QVERIFY(kart);
        QCOMPARE(kart->windowTitle(), s("Yeni Hatırlatma Notu"));
        // A card not yet saved has nothing to delete, so its delete button is hidden; the reopened
        // card further down shows it.
        QVERIFY(!kart->silDugmesi()->isVisible());
        QCOMPARE(kart->tarihEdit->text(), QStringLiteral("15.03.2024"));
        QVERIFY(pencere::ekranGoruntusu(*kart, "hatirlatmatanimfrm"));
        kart->kaydetDugmesi()->click();
        QCOMPARE(shown(), QStringList{s("hata2:Hatırlatma Notu için Açıklama Belirtmelisiniz")});
        // The focus moves to the missing text once the box is done, possibly a little later, so
        // the check retries.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(kart->aciklamaEdit));

        kart->activateWindow();
        // The walk starts at the first field: Enter leads from the date to the text, the private
        // box, the first amount and the second.
        kart->tarihEdit->setFocus();
        pencere::tus(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(kart->aciklamaEdit));
        pencere::yaz(QStringLiteral("Sigorta"));
        pencere::tus(Qt::Key_Return);
        pencere::tus(Qt::Key_Space); // the box ticked
        pencere::tus(Qt::Key_Return);
        pencere::yaz(QStringLiteral("12,5"));
        pencere::tus(Qt::Key_Return);
        // Reached from borcEdit: this is the last field, where the next Enter saves instead of
        // moving on.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(kart->alacakEdit));
        DialogSeam::instance().clear();
        // Queued before the key, as that Enter asks the question and saves within the same event.
        evet(true);
        pencere::tus(Qt::Key_Return);
        QCOMPARE(shown(), (QStringList{s("onay:Ekrandaki bilgi kaydedilecek onaylıyor musunuz?"),
                                       s("bilgi2:Hatırlatma Notu Kaydedildi")}));
        // One refresh for one save; the first attempt, refused for its missing text, must not have
        // triggered any.
        QCOMPARE(yenilenen, 1);
        QTRY_VERIFY(!kart);
        const qint64 id = f.db->scalar(QStringLiteral("SELECT MAX(ID) FROM hatirlatma")).toLongLong();
        db::Dataset r = f.satir(id);
        QCOMPARE(r.text(QStringLiteral("ACIKLAMA")), QStringLiteral("Sigorta"));
        QCOMPARE(r.integer(QStringLiteral("KULLANICIYAOZEL")), 1);
        // The comma typed in "12,5" is read as the decimal sign, and the stored number is 12.5.
        QCOMPARE(r.number(QStringLiteral("BORC")), 12.5);

        kart = qobject_cast<core::Thatirlatmatanimfrm*>(f.c.table().hatirlatmatanim.kartAc(id, [&] { ++yenilenen; }));
        QVERIFY(kart);
        QCOMPARE(kart->windowTitle(), s("Hatırlatma Notu"));
        QVERIFY(kart->silDugmesi()->isVisible());
        // The field shows amounts with two decimals, whatever was typed when the row was made.
        QCOMPARE(kart->borcEdit->text(), QStringLiteral("12,50"));
        QVERIFY(kart->ozelKutu->isChecked());
        DialogSeam::instance().clear();
        evet(true);
        kart->silDugmesi()->click();
        QCOMPARE(DialogSeam::instance().last().text, s("Hatırlatma Notu Silindi"));
        // A delete calls the refresh too, so a board behind the card drops the row.
        QCOMPARE(yenilenen, 2);
        QTRY_VERIFY(!kart);
        QCOMPARE(f.db->scalar(QStringLiteral("SELECT COUNT(*) FROM hatirlatma")).toInt(), 0);

        // An unknown ID shows no card; ID 0 nothing at all.
        DialogSeam::instance().clear();
        QVERIFY(!f.c.table().hatirlatmatanim.kartAc(404, {}));
        QVERIFY(!f.c.table().hatirlatmatanim.kartAc(0, {}));
        // Two calls but one message: 404 is looked up and reported, while 0 returns without a box.
        QCOMPARE(shown(), QStringList{s("hata:Kart bulunamadı!")});
    }

    // An amount mistyped in the field that holds the keyboard ("1.234,5o") is refused when the
    // card saves from Enter at the chain's end or from a click on "Kaydet [F5]": no row is
    // written with the amount the field had before, which the field shows again.
    void yanlisTutarlaKayit_data()
    {
        QTest::addColumn<bool>("tikla");
        QTest::newRow("Enter") << false;
        QTest::newRow("Kaydet") << true;
    }
    void yanlisTutarlaKayit()
    {
        QFETCH(bool, tikla);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection(), tdb->connectionText());
        core::registerOpeners(f.c.table());
        // The refresh callback is left empty here, and the later successful save must cope with
        // that.
        QPointer<core::Thatirlatmatanimfrm> kart =
            qobject_cast<core::Thatirlatmatanimfrm*>(f.c.table().hatirlatmatanim.yeniKartAc({}, kGun));
        QVERIFY(kart);
        kart->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(kart));
        kart->aciklamaEdit->setFocus();
        pencere::harfleriYaz(s("Kira ödemesi"));
        kart->alacakEdit->setFocus();
        // The last character is the letter "o", not a zero, so the text is no number.
        pencere::yaz(QStringLiteral("1.234,5o"));
        DialogSeam::instance().clear();
        if (tikla)
            kart->kaydetDugmesi()->click();
        else
            pencere::tus(Qt::Key_Return);
        // The refusal comes before the save question; no answer is queued at this point, and no
        // confirmation may appear in the list.
        QCOMPARE(shown(), QStringList{s("hata:Geçersiz sayı")});
        QCOMPARE(f.db->scalar(QStringLiteral("SELECT COUNT(*) FROM hatirlatma")).toInt(), 0);
        // The card stays open after the refusal, so the clerk can correct the amount without
        // losing the text.
        QVERIFY(kart && kart->isVisible());
        QCOMPARE(kart->alacakEdit->text(), QStringLiteral("0,00")); // the amount before the entry

        // Corrected, the same key saves the amount as typed.
        kart->alacakEdit->setFocus();
        kart->alacakEdit->selectAll();
        pencere::yaz(QStringLiteral("1.234,50"));
        DialogSeam::instance().clear();
        // Now the amount is valid and the question will be asked, so an answer has to be waiting.
        evet(true);
        if (tikla)
            kart->kaydetDugmesi()->click();
        else
            pencere::tus(Qt::Key_Return);
        QCOMPARE(DialogSeam::instance().last().text, s("Hatırlatma Notu Kaydedildi"));
        const qint64 id = f.db->scalar(QStringLiteral("SELECT MAX(ID) FROM hatirlatma")).toLongLong();
        const db::Dataset r = f.satir(id);
        QCOMPARE(r.text(QStringLiteral("ACIKLAMA")), s("Kira ödemesi"));
        QCOMPARE(r.number(QStringLiteral("ALACAK")), 1234.5);
        // The other amount was not touched and must not receive what was typed into alacakEdit.
        QCOMPARE(r.number(QStringLiteral("BORC")), 0.0);
    }

    // A reminder another user deleted while the card was open: the save says so, reports no
    // update, keeps the card with what the clerk typed and writes no row.
    void silinmisHatirlatmaninKaydi()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection(), tdb->connectionText());
        core::registerOpeners(f.c.table());
        f.hatirlatma(s("Kira ödemesi"), kGun, QStringLiteral("ali"), 0, 100);
        const qint64 id = f.db->scalar(QStringLiteral("SELECT MAX(ID) FROM hatirlatma")).toLongLong();
        int yenilenen = 0;
        QPointer<core::Thatirlatmatanimfrm> kart =
            qobject_cast<core::Thatirlatmatanimfrm*>(f.c.table().hatirlatmatanim.kartAc(id, [&] { ++yenilenen; }));
        QVERIFY(kart);
        // The row goes through the test's own connection while the card is already loaded, as if
        // another user had deleted it.
        f.exec(QStringLiteral("DELETE FROM hatirlatma WHERE ID=%1").arg(id));
        kart->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(kart));
        kart->borcEdit->setFocus();
        pencere::yaz(QStringLiteral("1.234,50"));
        DialogSeam::instance().clear();
        evet(true);
        // F5 is pressed while borcEdit still holds the focus, so the typed amount has not been
        // taken over by leaving the field.
        pencere::tus(Qt::Key_F5);
        // The question comes first: the card finds out that the row is gone when it writes, after
        // the user has agreed.
        QCOMPARE(shown(), (QStringList{s("onay:Ekrandaki bilgi kaydedilecek onaylıyor musunuz?"),
                                       s("hata:Kayıt bulunamadı!")}));
        // A save that changed no row must not refresh the list behind the card.
        QCOMPARE(yenilenen, 0);
        QVERIFY(kart && kart->isVisible());
        QCOMPARE(kart->borcEdit->text(), QStringLiteral("1.234,50"));
        QCOMPARE(f.db->scalar(QStringLiteral("SELECT COUNT(*) FROM hatirlatma")).toInt(), 0);
        // The typed amount is still unsaved; the change mark is cleared first so that closing at
        // the end of the test does not depend on it.
        kart->setDegisiklikVar(false);
        kart->close();
    }

    // Timer3's hook opens the board only with M_HATIRLATMALAR "1" and something due today.
    void girisSonrasi_data()
    {
        QTest::addColumn<QString>("yetki");
        QTest::addColumn<bool>("bugunVar");
        QTest::addColumn<bool>("acilir");
        QTest::newRow("hak ve kayıt") << QStringLiteral("1") << true << true;
        QTest::newRow("kayıt yok") << QStringLiteral("1") << false << false;
        QTest::newRow("hak yok") << QStringLiteral("0") << true << false;
        // An empty value stands for a right that was not defined, and it counts as not granted.
        QTest::newRow("tanımsız") << QString() << true << false;
    }
    void girisSonrasi()
    {
        QFETCH(QString, yetki);
        QFETCH(bool, bugunVar);
        QFETCH(bool, acilir);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection(), tdb->connectionText());
        Recorder r;
        f.c.table().hatirlatma.tarihAc = r.entry(QStringLiteral("hatirlatma.tarihAc"));
        // The right is set before the main window is built and its hook called, so both see the
        // same value.
        f.c.set(QStringLiteral("M_HATIRLATMALAR"), yetki);
        if (bugunVar)
            f.hatirlatma(QStringLiteral("Bugün"), QDate::currentDate(), QStringLiteral("ali"), 0);
        core::Tmdiform pencere(*f.c.context);
        // The hook is called directly, which keeps the test free of waiting for a timer.
        pencere.kancalar.hatirlatmaKontrol();
        QCOMPARE(r.calls.size(), acilir ? 1 : 0);
        // The tool button "Hatırlatmalar" always opens it.
        r.calls.clear();
        // With false as first argument neither the right nor the day's rows are asked for, so the
        // call is recorded in the four cases alike.
        core::hatirlatma_ac(false, QDate::currentDate(), QDate::currentDate());
        QCOMPARE(r.calls.size(), 1);
    }
};

// QTEST_MAIN also creates the application object, without which the windows in these tests could
// not be built.
QTEST_MAIN(TestHatirlatma)
#include "test_hatirlatma.moc"

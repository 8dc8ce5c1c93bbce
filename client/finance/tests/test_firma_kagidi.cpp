// The firm's own cheques and notes given to an account, on the run's engine, windows offscreen and
// answered through the dialog seam: the card and its two legs, the proposal from the last paper
// issued, the cheque number question, the checks, the edit of a moved cheque, the deletes, the
// payment receipt with its layout file, the layout editor and the screenshots.
#include "finance/cektanim3frm.h"
#include "finance/makbuzdizaynfrm.h"
#include "finance/register_openers.h"

#include "form_openers.h"
#include "islem_firmalari.h"
#include "pencere_testi.h"

#include "dbupdate/firm_test_database.h"
#include "text/cp1254.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>

using finance::Tcektanim3frm;
using finance::Tsenettanim3frm;
using ui::DialogSeam;

namespace {

using namespace islemtest;

// The fixture the database tests build on: it seeds two accounts, two portfolios and one bank, and
// keeps the ids the helpers return so that tests can compare them with CHID and PORTFOYID. The
// second account and portfolio exist so that an edit has something different to switch to.
struct Firma : PencereFirmasi {
    qint64 cari = 0, cari2 = 0, portfoy = 0, portfoy2 = 0, banka = 0;
    Firma(db::Connection& baglanti, const QString& metin) : PencereFirmasi(baglanti, metin, {"K1", "Q1"})
    {
        // The receipt takes its firm name from this login value; receipt() expects it back as
        // FIRMAISIM and in the printed text.
        c.login->values.insert(QStringLiteral("FIRMA"), s("GÜNEŞ TİCARET LTD."));
        cari = cariEkle("S1", "ÖZ GIDA", "Satıcı");
        cari2 = cariEkle("S2", "ÇAYCI MEHMET", "Satıcı");
        portfoy = portfoyEkle("P1", "KASA");
        portfoy2 = portfoyEkle("P2", "ÇEK KASASI");
        banka = bankaEkle("B1", "ZİRAAT");
    }
};

// A company paper filled as a clerk types it.
void doldur(finance::PaperEntryWindow& f, Firma& firma, const char* no, const char* tutar = "2.000,00")
{
    // Cards are chosen by id through kartSec, which also sets what girdi() and the save work with,
    // not just the text in the box.
    f.kartSec("c1", firma.cari);
    f.kartSec("p1", firma.portfoy);
    // The note window has no e1 field, so this test lets one helper fill both windows; bank,
    // branch and IBAN are set for cheques alone.
    if (f.alan("e1")) {
        f.kartSec("e1", firma.banka);
        kutu(f, "e3")->setText(s("KADIKÖY"));
        kutu(f, "s2")->setText("TR12 0001");
    }
    // The number goes in as key presses because the upper-casing belongs to typing: "fc-100" typed
    // here is stored as "FC-100". Clearing first drops a number already there, and an empty no
    // leaves the field empty.
    kutu(f, "s1")->setFocus();
    kutu(f, "s1")->clear();
    QTest::keyClicks(kutu(f, "s1"), s(no)); // typed upper case
    kutu(f, "d8")->setText(s(tutar));
    // The due date is derived from the fixed test day, 45 days on; tests that need another date
    // overwrite s3 after this call.
    kutu(f, "s3")->setText(kBugun.addDays(45).toString("dd.MM.yyyy"));
}

// Saves one new paper through the real window W and returns its sonuc(): the ID of the main
// carihareket row when saved, 0 when the save was refused. Dialogs shown on the way stay recorded
// in the seam, so callers that go on to compare shown() clear it first.
template <class W>
qint64 kaydet(Firma& firma, const char* no)
{
    W f;
    f.yeniHazirla(kBugun);
    doldur(f, firma, no);
    f.kayitbutonClick();
    return f.sonuc();
}

} // namespace

// Each test that needs rows opens its own firm database and puts a Firma on it, so the row counts
// below are absolute: one saved paper means one card and two carihareket rows. Windows run for
// real; their messages and questions are recorded by the scripted dialog seam, where answers have
// to be queued before the action that asks.
class TestFirmaKagidi : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { DialogSeam::instance().setScripted(true); }
    // Qt Test calls this before each test function and again for each data row, so dialogs
    // recorded by one row can't show up in the exact shown() comparisons of the next.
    void init() { DialogSeam::instance().clear(); }

    void newPaper_data()
    {
        QTest::addColumn<bool>("cek");
        QTest::newRow("company cheque") << true;
        QTest::newRow("company note") << false;
    }
    // A new company paper of 2.000,00: the card issued (F1) without register number, endorsement,
    // debtor or remainder; leg 1 credits the portfolio without an account, leg 2 debits the
    // account; both linked to leg 1 and stamped; no log row.
    void newPaper()
    {
        QFETCH(bool, cek);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        // The numbers are given in lower case on purpose; the loop over the rows below expects
        // FC-100 and FS-7.
        const qint64 islem = cek ? kaydet<Tcektanim3frm>(firma, "fc-100") : kaydet<Tsenettanim3frm>(firma, "fs-7");
        QVERIFY2(islem > 0, qPrintable(shown().join(u'\n')));
        db::Dataset k = firma.db.query(cek ? "SELECT * FROM cektanim" : "SELECT * FROM senettanim");
        k.first();
        QCOMPARE(k.recordCount(), 1);
        QCOMPARE(k.text("DURUM"), QStringLiteral("F1"));
        QCOMPARE(k.integer("ODENDIMI"), 0);
        QCOMPARE(k.number("TUTAR"), 2000.0);
        QCOMPARE(k.integer("CHID"), firma.cari);
        QCOMPARE(k.integer("PORTFOYID"), firma.portfoy);
        QVERIFY(k.isNull("KAYITNO") && k.isNull("CIROLU") && k.isNull("BORCLUADI"));
        if (cek) {
            QCOMPARE(k.text("BANKAISIM"), s("ZİRAAT"));
            QCOMPARE(k.text("BANKASUBE"), s("KADIKÖY"));
        } else {
            QVERIFY(k.isNull("KALAN"));
        }
        // Ordering by SIRA puts the portfolio leg first and the account leg second, which the
        // checks by position below depend on.
        db::Dataset b = firma.db.query("SELECT * FROM carihareket ORDER BY SIRA");
        QCOMPARE(b.recordCount(), 2);
        b.first();
        QCOMPARE(b.integer("ID"), islem);
        QCOMPARE(b.integer("PORTFOYID"), firma.portfoy);
        QCOMPARE(b.integer("CHID"), 0);
        QCOMPARE(b.number("ALACAK"), 2000.0);
        QCOMPARE(b.number("BORC"), 0.0);
        // The legs point at each other: leg 1's KARSIID is kept here and must be the ID of the
        // next row, whose own KARSIID must lead back to islem. ISLEMID holds leg 1's ID in both,
        // leg 1 included.
        const qint64 iki = b.integer("KARSIID");
        QCOMPARE(b.integer("ISLEMID"), islem);
        b.next();
        QCOMPARE(b.integer("ID"), iki);
        QCOMPARE(b.integer("CHID"), firma.cari);
        QCOMPARE(b.number("BORC"), 2000.0);
        QCOMPARE(b.number("ALACAK"), 0.0);
        QCOMPARE(b.integer("ISLEMID"), islem);
        QCOMPARE(b.integer("KARSIID"), islem);
        // What both legs share is checked on each row, including the link to the card, which sits
        // in CEKID or SENETID depending on the kind.
        for (b.first(); !b.eof(); b.next()) {
            QCOMPARE(b.text("TIP"), cek ? QStringLiteral("K1") : QStringLiteral("Q1"));
            QCOMPARE(b.integer("ISLEMTIPI"), cek ? 3 : 4);
            QCOMPARE(b.text("ISLEMTIPIA"), cek ? s("Çek") : QStringLiteral("Senet"));
            QCOMPARE(b.text("EVRAKNO"), cek ? QStringLiteral("FC-100") : QStringLiteral("FS-7"));
            QCOMPARE(b.text("KKULLANICI"), s("AYŞE"));
            QCOMPARE(b.integer(cek ? "CEKID" : "SENETID"), k.integer("ID"));
        }
        // Creating a paper leaves the log empty; an edit adds one row, as the edit tests below
        // check.
        QCOMPARE(firma.say("log"), 0);
    }

    // The first paper opens without a proposal; a later one takes the last one's portfolio and
    // (cheques) bank, branch and IBAN, also when opened for an account; picking an account
    // proposes nothing.
    void proposal()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        // The openers must be registered before core::cektanim3_cariac is called further down,
        // since that call reaches the window through the table.
        finance::registerOpeners(firma.c.table());
        firma.c.levels('3');
        {
            Tcektanim3frm ilk;
            ilk.yeniHazirla(kBugun);
            QVERIFY(kutu(ilk, "p1")->text().isEmpty() && kutu(ilk, "e1")->text().isEmpty());
            QCOMPARE(ilk.girdi().portfoy, 0);
            // The window is never shown here, so isVisible() would be false for the button anyway;
            // isVisibleTo() asks whether it would appear with its window. A new paper shows the
            // delete button but keeps it disabled.
            QVERIFY(ilk.findChild<QPushButton*>("silbuton")->isVisibleTo(&ilk));
            QVERIFY(!ilk.findChild<QPushButton*>("silbuton")->isEnabled());
            QVERIFY(!kutu(ilk, "r1") && !ilk.alan("ComboBox2") && !kutu(ilk, "MaskEdit7"));
        }
        {
            Tcektanim3frm f;
            f.yeniHazirla(kBugun);
            doldur(f, firma, "FC-1");
            // doldur chose P1; switching to P2 makes the later proposal tell the last saved
            // cheque's portfolio apart from the helper's default.
            f.kartSec("p1", firma.portfoy2);
            f.kayitbutonClick();
            QVERIFY(f.sonuc() > 0);
        }
        QStringList alanlar;
        // The action is set up before the opener is called because the call blocks while the
        // window is up. The lambda reads the proposed fields and then leaves with F4.
        pencere::modaldaYap([&](QWidget* w) {
            for (const char* ad : {"p1", "p2", "e1", "e2", "e3", "s2", "c2"})
                alanlar << kutu(*w, ad)->text();
            pencere::tus(Qt::Key_F4);
        });
        // The entry answers 0 when the window is left without saving. The account passed in fills
        // c2, while the other fields come from the cheque saved above.
        QCOMPARE(core::cektanim3_cariac(firma.cari, 10, kBugun, kBugun), 0);
        QCOMPARE(alanlar, (QStringList{"P2", s("ÇEK KASASI"), "B1", s("ZİRAAT"), s("KADIKÖY"), "TR12 0001", s("ÖZ GIDA")}));
        Tsenettanim3frm n; // notes are proposed apart
        n.yeniHazirla(kBugun);
        QVERIFY(kutu(n, "p1")->text().isEmpty());
        // The first note is saved with P1 although the last cheque used P2, so finding P1 in n2
        // shows that notes look at the last note and not at the last paper of either kind.
        QVERIFY(kaydet<Tsenettanim3frm>(firma, "S-1") > 0);
        Tsenettanim3frm n2;
        n2.yeniHazirla(kBugun);
        QCOMPARE(kutu(n2, "p1")->text(), QStringLiteral("P1"));
        // The id behind the text must be proposed as well; with the text alone the window would
        // look filled while its input held no portfolio.
        QCOMPARE(n2.girdi().portfoy, firma.portfoy);
    }

    void numberQuestion_data()
    {
        // mevcut chooses between loading the saved FC-2 and starting a new cheque; no is the
        // number then put in, and soru is the exact question expected, empty when none may appear.
        QTest::addColumn<bool>("mevcut");
        QTest::addColumn<QString>("no");
        QTest::addColumn<int>("cevap"); // 1 yes, 0 no, -1 nothing asked
        QTest::addColumn<QString>("soru");
        // The two texts differ by "daha önce", which only the question for a new paper contains,
        // so each row also proves which of the two was chosen.
        const QString yeniSoru = s("Belirttiğiniz evrak numarası daha önce bu türden başka bir evrak için kullanılmış. "
                                   "Yine de kaydedilsin mi?");
        const QString duzeltSoru = s("Belirttiğiniz evrak numarası bu türden başka bir evrak için kullanılmış. Yine de "
                                     "kaydedilsin mi?");
        QTest::newRow("new with a used number, no") << false << "FC-1" << 0 << yeniSoru;
        QTest::newRow("new with a used number, yes") << false << "FC-1" << 1 << yeniSoru;
        QTest::newRow("new with a fresh number") << false << "FC-9" << -1 << QString();
        // FC-2 is in use, but by the loaded cheque itself, so a paper's own number must not count
        // as a duplicate.
        QTest::newRow("existing saved unchanged") << true << "FC-2" << -1 << QString();
        QTest::newRow("existing changed to another's number") << true << "FC-1" << 1 << duzeltSoru;
        QTest::newRow("empty number") << false << "" << -1 << QString();
    }
    // The number question: asked for another K1 main row's number, "Hayır" back on the number;
    // an empty number skips it and is refused by the check.
    void numberQuestion()
    {
        QFETCH(bool, mevcut);
        QFETCH(QString, no);
        QFETCH(int, cevap);
        QFETCH(QString, soru);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        // FC-1 and FC-2 are saved for each row, so the table holds two cheques before the window
        // under test opens. That is the base for the counts of 2 and 3 at the end.
        QVERIFY(kaydet<Tcektanim3frm>(firma, "FC-1") > 0);
        const qint64 ikinci = kaydet<Tcektanim3frm>(firma, "FC-2");
        QVERIFY(ikinci > 0);
        DialogSeam::instance().clear();
        Tcektanim3frm f;
        if (mevcut) {
            QVERIFY(f.yukle(ikinci));
        } else {
            f.yeniHazirla(kBugun);
            doldur(f, firma, "");
        }
        // Focus is checked by odakAdi() below, and that needs a window that is really exposed,
        // even offscreen.
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        kutu(f, "s1")->setText(no);
        // The answer is queued before the focus leaves the number and before the save, so it is
        // ready whichever of the two steps asks. Rows with -1 queue nothing.
        if (cevap == 1)
            evet();
        else if (cevap == 0)
            hayir();
        // Moving the focus off the number matters: finding it on s1 afterwards then proves that
        // the window put it back.
        kutu(f, "d8")->setFocus();
        f.kayitbutonClick();
        const QStringList g = shown();
        if (soru.isEmpty())
            QVERIFY2(g.isEmpty() || !g.first().startsWith("onay:"), qPrintable(g.join(u'\n')));
        else
            QCOMPARE(g.value(0), QStringLiteral("onay:") + soru);
        // An empty number skips the duplicate question but not the required-field check, so that
        // one error is the complete list of dialogs.
        if (no.isEmpty()) {
            QCOMPARE(g, QStringList{s("hata:Çek no girmelisiniz")});
            QCOMPARE(odakAdi(), QStringLiteral("s1"));
        } else if (cevap == 0) {
            // "Hayır" stops the save: sonuc() stays 0 and the two cheques saved at the start are
            // still the only ones.
            QCOMPARE(f.sonuc(), 0);
            QCOMPARE(odakAdi(), QStringLiteral("s1"));
            QCOMPARE(firma.say("cektanim"), 2);
        } else {
            QVERIFY(f.sonuc() > 0);
            // Saving a loaded cheque rewrites its card, leaving 2, whereas a new one adds a third.
            QCOMPARE(firma.say("cektanim"), mevcut ? 2 : 3);
        }
    }

    void checks_data()
    {
        QTest::addColumn<bool>("cek");
        // bos names the field that is made invalid and is also where the focus must land after the
        // refusal. For d8 that means an amount of 0,00 and not an empty box.
        QTest::addColumn<QString>("bos");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("no account") << true << "c1" << s("Cari hesap seçili değil");
        QTest::newRow("no portfolio") << true << "p1" << s("Portfoy Kartı Seçili Değil");
        QTest::newRow("no bank") << true << "e1" << s("Banka seçmelisiniz");
        QTest::newRow("amount 0,00") << true << "d8" << s("Tutar kayıt için geçersiz");
        QTest::newRow("note without portfolio") << false << "p1" << s("Portfoy Kartı Seçili Değil");
        QTest::newRow("note without number") << false << "s1" << s("Senet no girmelisiniz");
    }
    // Each check shows its message, focuses its field and writes nothing.
    void checks()
    {
        QFETCH(bool, cek);
        QFETCH(QString, bos);
        QFETCH(QString, mesaj);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        std::unique_ptr<finance::PaperEntryWindow> f;
        if (cek)
            f = std::make_unique<Tcektanim3frm>();
        else
            f = std::make_unique<Tsenettanim3frm>();
        // Just one thing is wrong per row: the number is empty only for s1 and the amount 0,00
        // only for d8. Other rows get X-1 and 12,5, so that no other check can answer first.
        QVERIFY(kontrolKaydi(*f, firma, bos, bos == "s1" ? QString() : QStringLiteral("X-1"),
                             bos == "d8" ? QStringLiteral("0,00") : QStringLiteral("12,5")));
        QCOMPARE(shown(), QStringList{QStringLiteral("hata:") + mesaj});
        QCOMPARE(odakAdi(), bos);
        // Both tables are counted because a refused save must leave neither a card nor a movement
        // leg behind.
        QCOMPARE(firma.say("carihareket"), 0);
        QCOMPARE(firma.say(cek ? "cektanim" : "senettanim"), 0);
    }

    // A moved company cheque: the message once, and the amount, account and portfolio kept while
    // the number changes; its delete asks both questions and answers -1.
    void editAndDeleteMovedCheque()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        const qint64 islem = kaydet<Tcektanim3frm>(firma, "FC-5");
        const qint64 kart = firma.db.scalar("SELECT ID FROM cektanim").toLongLong();
        // A second movement type written straight to the table, linked by CEKID, is what makes the
        // cheque count as moved; no further window is needed for it.
        firma.db.insert("carihareket", {"CEKID", "TIP", "SIRA", "TARIH"}, {kart, "K2", 1, QDateTime(kBugun, QTime(0, 0))});
        DialogSeam::instance().clear();
        Tcektanim3frm f;
        QVERIFY(f.yukle(islem));
        QVERIFY(f.findChild<QPushButton*>("silbuton")->isEnabled());
        // Portfolio and amount are changed along with the number, so the save has to keep the
        // first two and still accept the third.
        f.kartSec("p1", firma.portfoy2);
        kutu(f, "d8")->setText("9.999,00");
        kutu(f, "s1")->setText("FC-6");
        f.kayitbutonClick();
        QCOMPARE(shown(), QStringList{s("bilgi:Uyarı: Çek Kartı ilk kayıdından sonra işlem görmüş. Portföy Bağlantısı, "
                                        "Cari bağlantısı ve Tutarı değiştirilemeyecek")});
        db::Dataset k = firma.db.query("SELECT * FROM cektanim");
        k.first();
        // These are the values from the first save, 2.000,00 and P1, not the 9.999,00 and P2
        // entered above; leg 1's credit must stay in step with the card.
        QCOMPARE(k.number("TUTAR"), 2000.0);
        QCOMPARE(k.integer("PORTFOYID"), firma.portfoy);
        QCOMPARE(k.integer("CHID"), firma.cari);
        QCOMPARE(k.text("CEKNO"), QStringLiteral("FC-6"));
        QCOMPARE(firma.db.scalar("SELECT ALACAK FROM carihareket WHERE ID=?", {islem}).toDouble(), 2000.0);
        QCOMPARE(firma.say("log"), 1);

        DialogSeam::instance().clear();
        // Two answers are needed: one for the delete itself and one for the later movements that
        // go with it.
        evet();
        evet();
        Tcektanim3frm d;
        QVERIFY(d.yukle(islem));
        d.silbutonClick();
        // -1 is how a window reports a deletion, as distinct from 0 for nothing done and a
        // positive ID for a save.
        QCOMPARE(d.sonuc(), -1);
        QCOMPARE(shown(), (QStringList{s("onay:Çek kartı ve hareketleri silinecek, onaylıyor musunuz?"),
                                       s("onay:Çek kartı girişinden sonra başka hareketler de görmüş. Devam ederseniz bu "
                                         "hareketler de silinecek. Onaylıyor musunuz?")}));
        QCOMPARE(firma.say("cektanim"), 0);
        // The count of 0 covers both legs and also the K2 row inserted by hand, since the delete
        // takes all the cheque's movements.
        QCOMPARE(firma.say("carihareket"), 0);
    }

    // An unmoved company note rewritten with another account and amount: the card (still without
    // a remainder), the portfolio leg's credit, the account leg's debit and one log row.
    void editUnmovedNote()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        const qint64 islem = kaydet<Tsenettanim3frm>(firma, "FS-3");
        DialogSeam::instance().clear();
        Tsenettanim3frm f;
        QVERIFY(f.yukle(islem));
        QCOMPARE(kutu(f, "d8")->text(), QStringLiteral("2.000,00"));
        f.kartSec("c1", firma.cari2);
        kutu(f, "d8")->setText("2.500,75");
        f.kayitbutonClick();
        // The same ID must come back: an edit updates the existing main row and does not write a
        // new pair of legs.
        QVERIFY2(f.sonuc() == islem, qPrintable(shown().join(u'\n')));
        db::Dataset k = firma.db.query("SELECT * FROM senettanim");
        k.first();
        QCOMPARE(k.number("TUTAR"), 2500.75);
        QCOMPARE(k.integer("CHID"), firma.cari2);
        QVERIFY(k.isNull("KALAN"));
        // The conditions in the WHERE clauses are part of the check. Leg 1 must still belong to
        // the old portfolio, and the account leg must be found under cari2; a leg left on the
        // first account would give no row and so no 2500.75.
        QCOMPARE(firma.db.scalar("SELECT ALACAK FROM carihareket WHERE ID=? AND PORTFOYID=?", {islem, firma.portfoy}).toDouble(),
                 2500.75);
        QCOMPARE(firma.db.scalar("SELECT BORC FROM carihareket WHERE KARSIID=? AND SIRA=2 AND CHID=?", {islem, firma.cari2})
                     .toDouble(),
                 2500.75);
        // The log row is looked up by the main movement's ID, not by the ID in senettanim.
        QCOMPARE(firma.db.scalar("SELECT COUNT(*) FROM log WHERE KARTID=? AND TIP=151 AND KULLANICI=?", {islem, s("AYŞE")}).toInt(), 1);
    }

    // The note's delete asks its own question and answers -1 through its entry.
    void deleteNoteThroughTheEntry()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        finance::registerOpeners(firma.c.table());
        firma.c.levels('3');
        const qint64 islem = kaydet<Tsenettanim3frm>(firma, "FS-1");
        DialogSeam::instance().clear();
        // The answer has to wait in the queue, because the question comes up inside the blocking
        // call below once F8 has been pressed.
        evet();
        pencere::modaldaYap([](QWidget* w) { pencere::tus(Qt::Key_F8); Q_UNUSED(w); });
        // The entry is given just the movement's ID and must open the note window for it; the
        // window's -1 is passed on to the caller.
        QCOMPARE(core::carihareket_ac(islem, [] {}), -1);
        QCOMPARE(shown(), QStringList{s("onay:Senet kartı ve hareketleri silinecek, onaylıyor musunuz?")});
        QCOMPARE(firma.say("senettanim"), 0);
    }

    // "Yazdır" on an unsaved cheque: the built-in receipt from the fields, written as a PDF by the
    // preview; a layout saved by the editor moves the amount and serves the next print; a file
    // that is not ours prints the built-in layout and logs its name.
    // A due date typed in part and printed straight from its field prints completed, as leaving
    // the field completes it (it printed empty).
    void receiptWithPartlyTypedDate()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        Tcektanim3frm f;
        // The paper's date is set to December 2026 while the expected due date uses the current
        // month, which shows that completion goes by today and not by the date of the paper.
        f.yeniHazirla(QDate(2026, 12, 1));
        doldur(f, firma, "fc-78", "250");
        kutu(f, "s3")->clear();
        kutu(f, "s3")->setFocus();
        QTest::keyClicks(kutu(f, "s3"), "5");
        // click() triggers the button without moving the focus, so the date field never gets a
        // focus-out; printing has to complete the text itself. Typing "5" in March 2027, for
        // example, must give 05.03.2027.
        f.findChild<QPushButton*>("yazdirbuton")->click();
        const QDate bugun = QDate::currentDate(), beklenen(bugun.year(), bugun.month(), 5);
        QCOMPARE(kutu(f, "s3")->text(), beklenen.toString("dd.MM.yyyy"));
        QCOMPARE(f.makbuzVerisiHazirla().value("VADETARIH").toDate(), beklenen);
        QCOMPARE(DialogSeam::instance().last().kind, QStringLiteral("onizleme"));
    }

    // An amount mistyped by a letter prints no receipt of 0,00: "Yazdır" refuses it as the save
    // does and gives the amount the focus.
    void receiptWithMistypedAmount()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        Tcektanim3frm f;
        f.yeniHazirla(QDate(2026, 12, 1));
        // The window is shown because this test sends a real mouse click and then asks the
        // application which widget has the focus.
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        doldur(f, firma, "fc-79", "250");
        kutu(f, "d8")->setFocus();
        // Selecting all lets the keys replace the 250 from doldur. The text ends in the letter o
        // where a zero was meant.
        kutu(f, "d8")->selectAll();
        QTest::keyClicks(kutu(f, "d8"), "1.234,5o");
        DialogSeam::instance().clear();
        QTest::mouseClick(f.findChild<QPushButton*>("yazdirbuton"), Qt::LeftButton);
        // Exactly one dialog means that the error appeared and no preview followed it.
        QCOMPARE(DialogSeam::instance().shown().size(), 1);
        QCOMPARE(DialogSeam::instance().last().kind + u':' + DialogSeam::instance().last().text, s("hata:Tutar geçerli değil"));
        QCOMPARE(QApplication::focusWidget(), kutu(f, "d8"));
    }

    void receipt()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        const QString program = QCoreApplication::applicationDirPath();
        const QString ini = program + QStringLiteral("/VELTEntegre.ini");
        QTemporaryDir klasor;
        // The preview reads its PDF folder from this ini file. The temporary QSettings object
        // writes the value when it is destroyed at the end of the statement, so it is on disk
        // before anything prints.
        QSettings(ini, QSettings::IniFormat).setValue(QStringLiteral("Yazdirma/OnizlemePdfKlasoru"), klasor.path());
        const QString dosya = Tcektanim3frm::makbuzDosyasi();
        // A layout file left from an earlier run would be used in place of the built-in one, so it
        // is removed before the first print.
        QFile::remove(dosya);
        Tcektanim3frm f;
        f.yeniHazirla(QDate(2026, 12, 1));
        doldur(f, firma, "fc-77", "1.234,5");
        kutu(f, "s3")->setText("15.01.2027");
        const finance::MakbuzVerisi v = f.makbuzVerisiHazirla();
        QCOMPARE(v.size(), 10);
        QCOMPARE(v.value("FIRMAISIM").toString(), s("GÜNEŞ TİCARET LTD."));
        QCOMPARE(v.value("CHKOD").toString(), QStringLiteral("S1"));
        QCOMPARE(v.value("TUTAR").toDouble(), 1234.5);

        f.findChild<QPushButton*>("yazdirbuton")->click();
        ui::ShownDialog o = DialogSeam::instance().last();
        QCOMPARE(o.kind, QStringLiteral("onizleme"));
        QCOMPARE(o.caption, s("Çek Tediye Makbuzu"));
        QCOMPARE(firma.say("cektanim"), 0); // nothing saved for a print
        // Turns the PDF into text with pdftotext. A missing tool, a timeout or a failed exit gives
        // an empty string, which then fails the search for the first expected part.
        const auto pdfMetni = [](const QString& pdf) {
            QProcess p;
            p.start(QStringLiteral("pdftotext"), {"-layout", pdf, "-"});
            return p.waitForFinished(30000) && p.exitCode() == 0 ? QString::fromUtf8(p.readAllStandardOutput()) : QString();
        };
        const QString metin = pdfMetni(o.details.value(0));
        // The parts check formatting as well as content: "1.234,5" was typed and "1.234,50" must
        // be printed, and "fc-77" must appear as FC-77.
        for (const char* parca : {"Çek Tediye Makbuzu", "GÜNEŞ TİCARET LTD.", "Sn. ÖZ GIDA", "1.234,50 TL Hesabınıza BORÇ",
                                  "FC-77", "ZİRAAT", "KADIKÖY", "15.01.2027", "01.12.2026"})
            QVERIFY2(metin.contains(s(parca)), qPrintable(QStringLiteral("%1 in\n%2").arg(s(parca), metin)));
        QDir().mkpath(program + QStringLiteral("/client_screenshots"));
        QProcess png;
        // With -singlefile pdftoppm adds no page number, so the picture keeps a fixed name and
        // gets just the .png ending.
        png.start(QStringLiteral("pdftoppm"), {"-r", "60", "-png", "-singlefile", o.details.value(0),
                                              program + QStringLiteral("/client_screenshots/cek_tediye_makbuzu")});
        QVERIFY2(png.waitForFinished(30000) && png.exitCode() == 0, "pdftoppm (poppler-utils) must be installed");

        // The editor on the same file: the amount's line moved down and saved.
        pencere::modaldaYap([](QWidget* w) {
            auto* e = qobject_cast<finance::Tmakbuzdizaynfrm*>(w);
            QVERIFY(e);
            QTableWidget* t = e->tablo();
            // The row is found by its text in column 0, so the order of the items doesn't matter;
            // column 2 holds the y position, read back below as g.y.
            for (int r = 0; r < t->rowCount(); ++r)
                if (t->item(r, 0)->text().startsWith("[TUTAR]"))
                    t->item(r, 2)->setText("600");
            e->findChild<QPushButton*>("kaydet")->click();
        });
        // Opens the editor and blocks until the action prepared above has saved; only then is the
        // file read.
        f.findChild<QPushButton*>("btn_yazdirdizayn")->click();
        const std::optional<finance::MakbuzDuzeni> kayitli = finance::makbuzDuzeniOku(dosya);
        QVERIFY(kayitli);
        // Starts at 0 so that a layout without the amount's line fails the comparison with 600.
        int tutarYeri = 0;
        for (const finance::MakbuzOgesi& g : kayitli->ogeler)
            if (g.metin.startsWith("[TUTAR]"))
                tutarYeri = g.y;
        QCOMPARE(tutarYeri, 600);
        const core::Sayfa sayfa = finance::makbuzSayfasi(finance::makbuzDuzeniSec(dosya, "CEK_TEDIYE"), v);
        // On the finished page [TUTAR] has already been replaced by the amount, so the line is
        // searched by its fixed words.
        const auto tutarSatiri = std::find_if(sayfa.cbegin(), sayfa.cend(), [](const core::SayfaMetni& m) {
            return m.metin.contains(s("Hesabınıza BORÇ"));
        });
        QVERIFY(tutarSatiri != sayfa.cend());
        QCOMPARE(tutarSatiri->y, 600);

        // A layout left by another program under that name is not read.
        QFile yabanci(dosya);
        // Opening with WriteOnly truncates the file, so the foreign content fully replaces the
        // layout saved by the editor.
        QVERIFY(yabanci.open(QIODevice::WriteOnly));
        yabanci.write("<?xml version=\"1.0\"?><TfrxReport><Script>ShowMessage(1)</Script></TfrxReport>");
        yabanci.close();
        // The expected warning must be announced before the print that causes it; Qt Test fails
        // the test if it never arrives.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("PRINTLAYOUT_CHAR_K1\\.fr3 okunmad"));
        f.yazdirbutonClick();
        const QString yerlesik = pdfMetni(DialogSeam::instance().last().details.value(0));
        QVERIFY2(yerlesik.contains(s("Çek Tediye Makbuzu")), qPrintable(yerlesik));
        // The layout and the ini entry lie beside the test program and would outlive this test, so
        // both are taken back.
        QFile::remove(dosya);
        QSettings(ini, QSettings::IniFormat).remove(QStringLiteral("Yazdirma/OnizlemePdfKlasoru"));
    }

    // The reader gives back the bytes it read; bad lines and a missing signature are refused.
    void layoutFile()
    {
        // The sample shows the format: a signature line, then one item per line with ten fields
        // split by semicolons, in CP1254 with CRLF. The tenth field takes the rest of the line, so
        // the semicolon in "TL; Hesabınıza" belongs to the text.
        const QByteArray dosya = text::toCp1254(s("VELT-MAKBUZ 1\r\n"
                                                 "38;60;718;14;1;1;C;1;;[ISLEMTIPI]\r\n"
                                                 "60;210;680;10;0;0;R;0;%2.2n;[TUTAR] TL; Hesabınıza BORÇ\r\n"));
        const std::optional<finance::MakbuzDuzeni> d = finance::makbuzDuzeniCoz(dosya);
        QVERIFY(d);
        QCOMPARE(d->ogeler.size(), 2);
        QCOMPARE(d->ogeler.at(1).metin, s("[TUTAR] TL; Hesabınıza BORÇ"));
        QVERIFY(!d->ogeler.at(1).gorunur);
        // Writing the parsed layout must give the same bytes, so opening and saving a file
        // unchanged does not alter it.
        QCOMPARE(finance::makbuzDuzeniBaytlari(*d), dosya);
        QCOMPARE(finance::makbuzDuzeniCoz(finance::makbuzDuzeniBaytlari(finance::yerlesikMakbuzDuzeni("CEK_TEDIYE")))->ogeler.size(),
                 14);
        // %2.2n gives two decimals with Turkish separators, so 1234567.891 becomes 1.234.567,89.
        // The item is marked not visible, yet its text is still built.
        QCOMPARE(finance::makbuzMetni(d->ogeler.at(1), {{"TUTAR", 1234567.891}}), s("1.234.567,89 TL; Hesabınıza BORÇ"));
        // In order: no signature line, a word where a number belongs, an unknown letter in the
        // seventh field, and a line cut short after three fields. Each must be refused with a
        // message in hata.
        for (const char* bozuk : {"38;60;718;14;1;1;C;1;;x\r\n", "VELT-MAKBUZ 1\r\n38;abc;718;14;1;1;C;1;;x\r\n",
                                  "VELT-MAKBUZ 1\r\n38;60;718;14;1;1;X;1;;x\r\n", "VELT-MAKBUZ 1\r\n38;60;718\r\n"}) {
            QString hata;
            QVERIFY2(!finance::makbuzDuzeniCoz(bozuk, &hata), bozuk);
            QVERIFY(!hata.isEmpty());
        }
    }

    void screenshots()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        Tcektanim3frm c;
        c.yeniHazirla(kBugun);
        doldur(c, firma, "FC-300", "2.000,00");
        kutu(c, "a1")->setText(s("Mart ödemesi"));
        QVERIFY(pencere::ekranGoruntusu(c, "cektanim3frm"));
        // The note is saved and loaded again, so its picture shows an existing paper, while the
        // cheque's shows a new one.
        const qint64 islem = kaydet<Tsenettanim3frm>(firma, "FS-12");
        Tsenettanim3frm n;
        QVERIFY(n.yukle(islem));
        QVERIFY(pencere::ekranGoruntusu(n, "senettanim3frm"));
        // The editor gets the built-in layout directly and its sample values from the unsaved
        // cheque above, so it needs no layout file on disk.
        finance::Tmakbuzdizaynfrm e(QDir::temp().filePath("makbuz.fr3"), finance::yerlesikMakbuzDuzeni("CEK_TEDIYE"),
                                    c.makbuzVerisiHazirla());
        QVERIFY(pencere::ekranGoruntusu(e, "makbuzdizaynfrm"));
    }
};

QTEST_MAIN(TestFirmaKagidi)
#include "test_firma_kagidi.moc"

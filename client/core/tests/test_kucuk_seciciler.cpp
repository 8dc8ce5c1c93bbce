// The small pickers on a firm database of the run's engine, with real keys on offscreen windows:
// the special-code picker, the account picker (quick path, kind groups, criteria, filter, the
// balance of accounts without a main account) and the account detail window; their entries in
// the opener table.
#include "carikartdetayfrm.h"
#include "chseckucukfrm.h"
#include "client_context.h"
#include "core_openers.h"
#include "formlar.h"
#include "ozelkodseckucukfrm.h"
#include "pencere_testi.h"
#include "yerel_dialog_sonuclari.h"

#include "dbupdate/firm_test_database.h"
#include "grid/grid_view.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

using ui::DialogSeam;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

using pencere::gosterilen;

// Counts the dialogs of kind tur among those the run has seen. hizliYol relies on it to tell the
// quick path, which opens no picker (0), from a fall back to the window (1).
int sayi(const char* tur)
{
    return int(pencere::gorulenTurler().count(QLatin1String(tur)));
}

} // namespace

// The cases share one firm database, filled once in initTestCase and then only read, and the
// picker windows are shared instances too. What a case expects therefore follows from the five
// accounts and their movements inserted there: a new account or movement can change the lists,
// quick matches and balances of many cases.
class TestKucukSeciciler : public QObject {
    Q_OBJECT
    std::unique_ptr<core::ClientContext> context_;
    std::unique_ptr<testsupport::TestDatabase> tdb_;
    QMap<QString, qint64> id_;

    // Inserts one account and remembers its id under its code, so that hareket and the checks can
    // name accounts by code. OZELKOD3 and the phone are built from the code: "A_1" gets "ZA_1" and
    // "0312 A_1", which detayPenceresi looks for.
    qint64 hesap(const QString& kod, const QString& unvan, const char* tur, const QString& ozel, bool anaKendisi)
    {
        db::Connection& c = context_->data.FirmaConnection;
        const qint64 id = c.insert("chtanim", {"CHKOD", "CHUNVAN", "CHMUSTERITIP", "OZELKOD1", "OZELKOD3", "CHTEL1"},
                                   {kod, unvan, s(tur), ozel, "Z" + kod, "0312 " + kod});
        // A second statement, because the account's own ID is known only after the insert.
        if (anaKendisi)
            c.exec("UPDATE chtanim SET ANACHID=ID WHERE ID=?", {id});
        id_[kod] = id;
        return id;
    }

    // The account must have been added with hesap first: for an unknown code id_[kod] would
    // quietly create an entry of 0 and the movement would carry CHID 0. A failed QVERIFY leaves
    // only this helper, so initTestCase would run on, though the failure is recorded.
    void hareket(const QString& kod, double borc, double alacak, int islemTipi)
    {
        QVERIFY(context_->data.FirmaConnection.insert("carihareket", {"CHID", "TARIH", "BORC", "ALACAK", "ISLEMTIPI"},
                                                     {id_[kod], QDateTime(QDate(2024, 5, 2), QTime(9, 0)), borc, alacak,
                                                      islemTipi}) > 0);
    }

private slots:
    // Runs once before the cases; if a check fails here, Qt Test runs none of them. Scripted
    // dialogs are the default set here, and a case that wants real windows and keys holds a
    // pencere::Betiksiz for its own scope.
    void initTestCase()
    {
        QApplication::setFont(QFont(QStringLiteral("Arial"), 8));
        DialogSeam::instance().setScripted(true);
        VELT_OPEN_FIRM_DATABASE(tdb);
        // The macro's tdb is a local of this function; moving it into the member keeps the
        // database alive for all the cases.
        tdb_ = std::move(tdb);
        context_ = std::make_unique<core::ClientContext>(std::make_unique<core::TableLoginValues>());
        core::registerOpeners(context_->openers);
        QVERIFY(context_->data.baglan(tdb_->connectionText()));
        db::Connection& c = context_->data.FirmaConnection;
        // These captions come back on screen: "Bölge" as the picker's "Kriter Bölge" for list 4
        // and as a row title in the detail window. The null third value leaves CHOZELKOD2 without
        // a caption, so that the default "Özel Kod2" is exercised.
        QVERIFY(c.exec("INSERT INTO stokozelkodaciklama (OZELKOD1, CHOZELKOD1, CHOZELKOD2) VALUES (?,?,?)",
                       {s("Stok Grubu"), s("Bölge"), QString()}));
        // Only list 4 has two entries. Lists 1 and 5 hold rows that must not leak into it, and
        // list 7 stays without rows for the empty-list case.
        const QList<QVariantList> kodlar = {{1, "S1", s("Stok kodu")}, {4, "EGE", s("Ege Bölgesi")},
                                            {4, "IC", s("İç Anadolu")}, {5, "X", s("Başka liste")}};
        for (const QVariantList& k : kodlar)
            QVERIFY(c.exec("INSERT INTO stokozelkod (OZELKODNO, KISAISIM, ACIKLAMA) VALUES (?,?,?)", k));
        hesap("K-100", s("ANKARA GIDA"), "Alıcı", "EGE", false); // no main account at all
        // "ege" in lower case, against "EGE" on K-100 and "EGE KIYI" on AB1, lets kriterlerVeSuzme
        // check that the filter ignores case and also finds longer codes that begin with the typed
        // text.
        hesap("K-200", s("ANKARA YAPI"), "Alıcı", "ege", true);
        hesap("S-300", s("BURSA TİCARET"), "Satıcı", "MARMARA", true);
        // A_1 and AB1 belong together: were "_" taken as a wildcard, "A_" would match both, and
        // the quick path could not return A_1 at once.
        hesap("A_1", s("ALT ÇİZGİ"), "Alıcı", "", false);
        hesap("AB1", s("AB LTD"), "Alıcı", "EGE KIYI", false);
        // The last argument decides the row of the detail window: type 1 counts under "Fatura
        // Toplamı", 11 under "Nakit Tahsilat" and 10 under "Borçlandırma Dek.". K-100 ends at 100
        // - 30,50 = 69,50 debit.
        hareket("K-100", 100, 0, 1);
        hareket("K-100", 0, 30.5, 11);
        hareket("K-200", 0, 50, 11);
        // Cents that net to 0 exactly, which binary fractions on SQLite do not: 10.1+20.2-30.3.
        hareket("AB1", 10.10, 0, 1);
        hareket("AB1", 20.20, 0, 1);
        hareket("AB1", 0, 30.30, 11);
        // And a kind whose debits 0,20 + 0,40 sum a trace above its credit 0,60 (the account's
        // sums still miss 0 by a trace).
        hareket("AB1", 0.20, 0, 10);
        hareket("AB1", 0.40, 0, 10);
        hareket("AB1", 0, 0.60, 10);
    }
    void cleanupTestCase()
    {
        // The context holds the connection to the database, so it goes first. Left to the
        // destructor, the members would go in reverse order of declaration, the database before
        // the context.
        context_.reset();
        tdb_.reset();
    }
    // Runs before each case and each data row, so results queued but not used by one row cannot
    // answer a dialog of the next, and the indexes into shown() start at 0 again.
    void init() { DialogSeam::instance().clear(); }

    // The special-code picker with real keys; the caller reads MaskEdit1 after true.
    void ozelKodSec_data()
    {
        QTest::addColumn<int>("tur");
        QTest::addColumn<QString>("tuslar"); // d: Down, e: Enter, x: Esc, y: type "YENI"
        QTest::addColumn<bool>("secildi");
        QTest::addColumn<QString>("metin");
        QTest::newRow("Down Enter") << 4 << "de" << true << s("Ege Bölgesi");
        QTest::newRow("Down Down Enter") << 4 << "dde" << true << s("İç Anadolu");
        // The typed text wins over the list: Enter without browsing returns what stands in the
        // edit, even when no entry matches it.
        QTest::newRow("typed text not listed") << 4 << "ye" << true << QString("YENI");
        QTest::newRow("Enter on an empty edit") << 4 << "e" << true << "";
        // Browsing copies the row's text into the edit and Esc does not take it back, so a caller
        // may read MaskEdit1 only after true.
        QTest::newRow("Esc after browsing") << 4 << "dx" << false << s("Ege Bölgesi");
        QTest::newRow("empty list: Enter keeps the typed text") << 7 << "ye" << true << QString("YENI");
    }
    void ozelKodSec()
    {
        QFETCH(int, tur);
        QFETCH(QString, tuslar);
        QFETCH(bool, secildi);
        QFETCH(QString, metin);
        pencere::Betiksiz gercek;
        core::Tozelkodseckucukfrm& f = core::ozelkodseckucukfrm();
        QStringList liste;
        // The steps are handed over before the call, because ozelKodSec returns only when the
        // window has closed. The list is read before the first key, and all keys go to the edit,
        // which must pass Down on to the list itself.
        pencere::modaldaYap([&](QWidget*) {
            liste = gosterilen(*f.DBGrid1->gridModel(), "ACIKLAMA");
            for (QChar c : tuslar) {
                if (c == 'y')
                    QTest::keyClicks(f.MaskEdit1, QString("YENI"));
                else
                    QTest::keyClick(f.MaskEdit1, c == 'd' ? Qt::Key_Down : c == 'e' ? Qt::Key_Return : Qt::Key_Escape);
            }
        });
        QCOMPARE(f.ozelKodSec(tur), secildi);
        QCOMPARE(f.MaskEdit1->text(), metin);
        if (tur == 4) {
            QCOMPARE(liste, QStringList({s("Ege Bölgesi"), s("İç Anadolu")}));
            QCOMPARE(f.Label1->text(), s("Kriter Bölge"));
        } else {
            QVERIFY(liste.isEmpty());
        }
    }

    void ozelKodEkraniVeGiris()
    {
        // The scripted answer fills MaskEdit1 and accepts, so this checks the way through the
        // opener table: the edit's text must arrive in the caller's string.
        DialogSeam::instance().queueResult(core::kTamam, QVariantMap{{"MaskEdit1", "EGE"}}, {}, core::yerel::ozelkod);
        QString metin;
        QVERIFY(context_->openers.ozelkodseckucuk.ozelKodSec(4, &metin));
        QCOMPARE(metin, QString("EGE"));
        QCOMPARE(DialogSeam::instance().last().caption, s("Özel Kod Seç"));
        core::Tozelkodseckucukfrm& f = core::ozelkodseckucukfrm();
        f.DBGrid1->setCurrentViewRow(0);
        QVERIFY(pencere::ekranGoruntusu(f, "ozelkodseckucukfrm"));
    }

    void hizliYol_data()
    {
        QTest::addColumn<int>("tur");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("kod"); // the account returned at once; empty: the window opens
        QTest::newRow("one code") << 1 << "K-1" << "K-100";
        // The only "bursa" account is a "Satıcı", which kind 1 leaves out, so the window opens;
        // the next row finds the same account with kind 3.
        QTest::newRow("a title, case ignored") << 1 << "bursa" << "";
        QTest::newRow("a seller for kind 3") << 3 << "bursa" << "S-300";
        QTest::newRow("two matches") << 1 << "ANKARA" << "";
        QTest::newRow("underscore taken literally") << 1 << "A_" << "A_1";
        QTest::newRow("percent taken literally") << 1 << "%" << "";
    }
    void hizliYol()
    {
        QFETCH(int, tur);
        QFETCH(QString, metin);
        QFETCH(QString, kod);
        core::Tchseckucukfrm& f = core::chseckucukfrm();
        // Queued for every row, also for those where no window is expected; there it stays unused
        // until init clears it.
        DialogSeam::instance().queueResult(core::kIptal, {}, {}, core::yerel::carisec);
        const qint64 id = f.cariSec(0, 0, tur, metin, true);
        QCOMPARE(sayi(core::yerel::carisec), kod.isEmpty() ? 1 : 0);
        // A cancelled picker returns 0, so 0 here means the window was asked and refused, not that
        // an account was found.
        QCOMPARE(id, kod.isEmpty() ? 0 : id_.value(kod));
        if (kod.isEmpty())
            QCOMPARE(f.e1->text(), metin);
    }

    // Two matches: the window shows the text and the filtered list; quick off always shows it.
    void pencereFiltreliAcilir_data()
    {
        QTest::addColumn<bool>("hizli");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QStringList>("kodlar");
        QTest::newRow("two matches") << true << "ANKARA" << QStringList{"K-200", "K-100"}; // by title: GIDA after YAPI? no: ordered
        QTest::newRow("quick off, a unique code") << false << "K-1" << QStringList{"K-100"};
        // Typed in lower case: the quick path's two matches are the ones listed.
        QTest::newRow("two matches in lower case") << true << "ankara" << QStringList{"K-200", "K-100"};
        // Needs Turkish case rules: "i" must pair with the dotted "İ" of "ALT ÇİZGİ", where plain
        // upper-casing would give "I" and miss the account.
        QTest::newRow("lower-case Turkish letters") << false << s("alt çizgi") << QStringList{"A_1"};
        QTest::newRow("title case typed") << false << s("Alt Çizgi") << QStringList{"A_1"};
    }
    void pencereFiltreliAcilir()
    {
        QFETCH(bool, hizli);
        QFETCH(QString, metin);
        QFETCH(QStringList, kodlar);
        pencere::Betiksiz gercek;
        core::Tchseckucukfrm& f = core::chseckucukfrm();
        QStringList liste;
        QString kriter;
        pencere::modaldaYap([&](QWidget*) {
            liste = gosterilen(f.liste().model(), "CHKOD");
            kriter = f.kriterLabel->text();
            // Enter on an empty list would raise a message that nobody here closes, and the case
            // would hang; Esc ends the picker and leaves the failure to the comparison of the
            // lists.
            QTest::keyClick(f.e1, liste.isEmpty() ? Qt::Key_Escape : Qt::Key_Return); // no message to answer
        });
        const qint64 id = f.cariSec(0, 0, 1, metin, hizli);
        // Both sides are sorted, so this case checks which accounts are listed and not their
        // order.
        std::sort(kodlar.begin(), kodlar.end());
        std::sort(liste.begin(), liste.end());
        QCOMPARE(liste, kodlar);
        QCOMPARE(kriter, s("Cari Kart Ünvanı"));
        QVERIFY(id != 0);
        QCOMPARE(f.e1->text(), metin);
    }

    // Criteria with real keys: Ctrl+Left from 2 wraps to 7, Ctrl+Right from 7 to 1 sorted by code;
    // criterion 3 filters OZELKOD1 whatever the case typed; Esc leaves with 0.
    void kriterlerVeSuzme()
    {
        pencere::Betiksiz gercek;
        core::Tchseckucukfrm& f = core::chseckucukfrm();
        QStringList basliklar, kodSirasi, ozelBuyuk, ozelKucuk;
        pencere::modaldaYap([&](QWidget*) {
            // Starting from criterion 2, the keys go 2 -> 1 -> 7 -> 6 -> 7, which gives the first
            // four titles; the three clicks below then wrap over 1 and end at 3.
            QTest::keyClick(f.e1, Qt::Key_Left, Qt::ControlModifier);
            basliklar << f.kriterLabel->text();
            QTest::keyClick(f.e1, Qt::Key_Left, Qt::ControlModifier);
            basliklar << f.kriterLabel->text();
            QTest::keyClick(f.e1, Qt::Key_Left, Qt::ControlModifier);
            basliklar << f.kriterLabel->text();
            QTest::keyClick(f.e1, Qt::Key_Right, Qt::ControlModifier);
            basliklar << f.kriterLabel->text();
            kodSirasi = gosterilen(f.liste().model(), "CHKOD");
            for (int i = 0; i < 3; ++i) // 7 -> 1 -> 2 -> 3
                f.sonrakiButon->click();
            basliklar << f.kriterLabel->text();
            QTest::keyClicks(f.e1, "EGE");
            ozelBuyuk = gosterilen(f.liste().model(), "CHKOD");
            // Without this the second text would be appended to the first and the filter would
            // look for "EGEege".
            f.e1->clear();
            QTest::keyClicks(f.e1, "ege");
            ozelKucuk = gosterilen(f.liste().model(), "CHKOD");
            QTest::keyClick(f.e1, Qt::Key_Escape);
        });
        QCOMPARE(f.cariSec(0, 0, 0, {}, false), 0);
        QCOMPARE(basliklar, QStringList({s("Cari Kart Kodu"), s("Özel Kod 5"), s("Özel Kod 4"), s("Özel Kod 5"),
                                         s("Özel Kod 1")}));
        QCOMPARE(f.kriter(), 3);
        QVERIFY(kodSirasi.isEmpty() == false);
        std::sort(ozelBuyuk.begin(), ozelBuyuk.end()); // the order of "ege" is the engine's collation
        QCOMPARE(ozelBuyuk, QStringList({"AB1", "K-100", "K-200"}));
        std::sort(ozelKucuk.begin(), ozelKucuk.end());
        QCOMPARE(ozelKucuk, ozelBuyuk);
    }

    void kriter7den1e()
    {
        pencere::Betiksiz gercek;
        core::Tchseckucukfrm& f = core::chseckucukfrm();
        QString baslik;
        QStringList kodlar;
        pencere::modaldaYap([&](QWidget*) {
            for (int i = 0; i < 3; ++i) // 2 -> 1 -> 7 -> 6
                QTest::keyClick(f.e1, Qt::Key_Left, Qt::ControlModifier);
            QTest::keyClick(f.e1, Qt::Key_Right, Qt::ControlModifier); // 7
            QTest::keyClick(f.e1, Qt::Key_Right, Qt::ControlModifier); // 1
            baslik = f.kriterLabel->text();
            kodlar = gosterilen(f.liste().model(), "CHKOD");
            QTest::keyClick(f.e1, Qt::Key_Escape);
        });
        QCOMPARE(f.cariSec(0, 0, 1, {}, false), 0);
        QCOMPARE(f.kriter(), 1);
        QCOMPARE(baslik, s("Cari Kart Kodu"));
        kodlar.removeAll("A_1"); // where "_" sorts is the engine's collation
        // Compared unsorted, so this also proves the order by code under criterion 1. S-300 is
        // absent because kind 1 leaves out the "Satıcı" accounts.
        QCOMPARE(kodlar, QStringList({"AB1", "K-100", "K-200"}));
    }

    void bakiyeVeBosListe()
    {
        pencere::Betiksiz gercek;
        core::Tchseckucukfrm& f = core::chseckucukfrm();
        QMap<QString, QString> bakiye;
        pencere::modaldaYap([&](QWidget* secici) {
            grid::GridModel& m = f.liste().model();
            // Walks the rows as shown and maps each to its source row, since the model's texts are
            // asked for by source row. Amount and side are joined by a space, so an account with
            // neither gives a single space.
            for (int v = 0; v < m.rowCount(); ++v)
                bakiye[m.text(m.sourceRow(v), "CHKOD")] =
                    m.displayText(m.sourceRow(v), 3) + ' ' + m.text(m.sourceRow(v), "BORCALACAK");
            QTest::keyClicks(f.e1, "YOKBOYLE");
            // Registered before the Enter that raises the message, as that key press returns only
            // once the message is closed; passing secici makes the step wait for a window other
            // than the picker.
            pencere::modaldaYap([](QWidget* mesaj) { QTest::keyClick(mesaj, Qt::Key_Return); }, secici);
            QTest::keyClick(f.e1, Qt::Key_Return); // nothing listed: the message, the picker stays
            QVERIFY(f.isVisible());
            f.e1->clear();
            QTest::keyClick(f.e1, Qt::Key_Down);  // the first row, focus on the list
            QTest::keyClick(f.DBGrid1, Qt::Key_Return);
        });
        const qint64 id = f.cariSec(0, 0, 1, {}, false);
        QCOMPARE(bakiye.value("K-100"), s("69,50 Borç")); // no main account: its own movements
        QCOMPARE(bakiye.value("K-200"), s("50,00 Alacak"));
        // No movements at all leaves the balance blank, unlike AB1, whose movements cancel out and
        // show "0,00".
        QCOMPARE(bakiye.value("A_1"), QString(" "));
        QCOMPARE(bakiye.value("AB1"), s("0,00 ")); // settled: neither side
        // Entry 0 is the picker itself, entry 1 the message it raised.
        QCOMPARE(DialogSeam::instance().shown()[1].text, s("Giriş seçilmedi ya da liste boş"));
        QCOMPARE(id, id_.value("A_1")); // the first by title: ALT ÇİZGİ... by CHUNVAN order
    }

    void cariSecEkrani()
    {
        pencere::Betiksiz gercek;
        core::Tchseckucukfrm& f = core::chseckucukfrm();
        // The outcome is kept and checked after the run: a failing QVERIFY inside the step would
        // return before Esc and leave the picker open.
        bool yazildi = false;
        pencere::modaldaYap([&](QWidget*) {
            yazildi = pencere::ekranGoruntusu(f, "chseckucukfrm");
            QTest::keyClick(f.e1, Qt::Key_Escape);
        });
        QCOMPARE(context_->openers.chseckucuk.cariSec(0, 0, 0, {}, false), 0);
        QVERIFY(yazildi);
    }

    void detaySatirlari()
    {
        // The braces set all sums to 0. Equal debit and credit must read "Alacak", so an empty
        // account still gets its ten rows, each with "0,00 Alacak".
        core::IslemTipiToplamlari t{};
        QStringList beklenen;
        for (const core::DetaySatiri& r : core::toplamSatirlari(t))
            beklenen << r.baslik + '=' + r.tutar + ' ' + r.yon;
        QCOMPARE(beklenen, QStringList({s("Devir Rakamı=0,00 Alacak"), s("Fatura Toplamı=0,00 Alacak"),
                                        s("Nakit Tahsilat=0,00 Alacak"), s("Çek Tahsilat=0,00 Alacak"),
                                        s("Senet Tahsilat=0,00 Alacak"), s("Kredi Kartı=0,00 Alacak"),
                                        s("Slip=0,00 Alacak"), s("Banka Havalesi=0,00 Alacak"),
                                        s("Borçlandırma Dek.=0,00 Alacak"), s("Toplam=0,00 Alacak")}));
        t[1] = 1234.5;   // invoices, debit
        // The array holds the debits of the nine kinds first and their credits after them, so kind
        // k has its debit at k and its credit at 9 + k. The tenth row nets them all: 1.234,50 -
        // 30,50 = 1.204,00 debit.
        t[9 + 2] = 30.5; // cash collections, credit
        const QList<core::DetaySatiri> r = core::toplamSatirlari(t);
        QCOMPARE(r[1].tutar + ' ' + r[1].yon, s("1.234,50 Borç"));
        QCOMPARE(r[2].tutar + ' ' + r[2].yon, s("30,50 Alacak"));
        QCOMPARE(r[9].tutar + ' ' + r[9].yon, s("1.204,00 Borç"));
    }

    void detayPenceresi()
    {
        core::Tcarikartdetayfrm& f = core::carikartdetayfrm();
        DialogSeam::instance().queueResult(core::kIptal, {}, {}, core::yerel::caridetay);
        // Called through the opener table but read from f below, which works because both use the
        // same window instance.
        context_->openers.carikartdetay.detayGoster(id_.value("A_1")); // no movements
        QCOMPARE(DialogSeam::instance().last().caption, s("Cari Hesap Detayı"));
        QCOMPARE(f.gosterilen(s("Telefon 1")), QString("0312 A_1"));
        QCOMPARE(f.gosterilen(s("Bölge")), QString());          // the caption of CHOZELKOD1
        QCOMPARE(f.gosterilen(s("Özel Kod2")), QString());      // empty captions get the default
        QCOMPARE(f.gosterilen(s("Özel Kod3")), QString("ZA_1"));
        for (const char* satir : {"Devir Rakamı", "Fatura Toplamı", "Borçlandırma Dek.", "Toplam"})
            QCOMPARE(f.gosterilen(s(satir)), s("0,00 Alacak"));
        DialogSeam::instance().queueResult(core::kIptal, {}, {}, core::yerel::caridetay);
        f.detayGoster(id_.value("K-100"));
        QCOMPARE(f.gosterilen(s("Fatura Toplamı")), s("100,00 Borç"));
        QCOMPARE(f.gosterilen(s("Nakit Tahsilat")), s("30,50 Alacak"));
        QCOMPARE(f.gosterilen(s("Toplam")), s("69,50 Borç"));
        // Settled totals are no debit, however their sums came out: "Alacak" as for equal totals.
        DialogSeam::instance().queueResult(core::kIptal, {}, {}, core::yerel::caridetay);
        f.detayGoster(id_.value("AB1"));
        // Two debits of one kind are added up, 10,10 + 20,20; the credit of 30,30 has another type
        // and only meets them in "Toplam".
        QCOMPARE(f.gosterilen(s("Fatura Toplamı")), s("30,30 Borç"));
        QCOMPARE(f.gosterilen(s("Borçlandırma Dek.")), s("0,00 Alacak"));
        QCOMPARE(f.gosterilen(s("Toplam")), s("0,00 Alacak"));
        QVERIFY(pencere::ekranGoruntusu(f, "carikartdetayfrm"));
    }

    // "Cari Kart Detayı" of the pop-up menu opens the detail window through the opener table.
    void popupDetayAcar()
    {
        pencere::Betiksiz gercek;
        core::Tchseckucukfrm& f = core::chseckucukfrm();
        QString detayBasligi;
        pencere::modaldaYap([&](QWidget* secici) {
            // The inner step must be in place before the menu entry is triggered, because the
            // detail window blocks there until its Esc. The picker is still open afterwards and
            // needs an Esc of its own.
            pencere::modaldaYap([&](QWidget* detay) {
                detayBasligi = detay->windowTitle();
                QTest::keyClick(detay, Qt::Key_Escape);
            }, secici);
            f.PopupMenu1->actions()[1]->trigger();
            QTest::keyClick(f.e1, Qt::Key_Escape);
        });
        // "K-1" leaves K-100 alone in the list, so the detail window can only be about that
        // account, as its phone number confirms below.
        f.cariSec(0, 0, 1, "K-1", false);
        QCOMPARE(f.PopupMenu1->actions()[0]->text(), s("Hareket Ayrıntısı"));
        QCOMPARE(detayBasligi, s("Cari Hesap Detayı"));
        QCOMPARE(core::carikartdetayfrm().gosterilen(s("Telefon 1")), QString("0312 K-100"));
    }
};

// Supplies main() with a QApplication and runs the private slots. The moc file is included after
// it because a Q_OBJECT class defined in a .cpp needs its generated code in the same file.
QTEST_MAIN(TestKucukSeciciler)
#include "test_kucuk_seciciler.moc"

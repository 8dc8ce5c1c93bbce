// The customer cheque and note entry windows offscreen on the run's engine, answered through the
// dialog seam: a new cheque typed in, the checks with their focus, the Enter/Esc walk of the four
// entry windows, the openings, the bank proposal, the edit of a moved cheque, the lock in two steps, the delete of a moved note and the
// screenshots of both windows.
#include "finance/cekdetayfrm.h"
#include "finance/cektanim3frm.h"
#include "finance/paper_entry_window.h"
#include "finance/register_openers.h"
#include "finance/senet_baskisi.h"

#include "form_openers.h"
#include "finans_test_yardim.h"
#include "islem_firmalari.h"
#include "pencere_testi.h"

#include "dbupdate/firm_test_database.h"

#include <QComboBox>
#include <QLocale>

#include <map>

using finance::Tcektanim2frm;
using finance::Tsenettanim2frm;
using ui::DialogSeam;

namespace {

using namespace islemtest;

struct Firma : PencereFirmasi {
    qint64 cari = 0, cari2 = 0, portfoy = 0, banka = 0;
    Firma(db::Connection& baglanti, const QString& metin)
        : PencereFirmasi(baglanti, metin, {"M1", "Z1", "M2", "Z2", "K1", "Q1"})
    {
        cari = cariEkle("C1", "ÇAYCI AHMET");
        cari2 = cariEkle("C2", "ÖZ GIDA");
        portfoy = portfoyEkle("P1", "KASA");
        banka = bankaEkle("B1", "ZİRAAT");
    }
};

// A cheque entry filled as a clerk types it.
void doldur(finance::PaperEntryWindow& f, Firma& firma, bool banka = true)
{
    f.kartSec("c1", firma.cari);
    f.kartSec("p1", firma.portfoy);
    if (banka)
        f.kartSec("e1", firma.banka);
    kutu(f, "s1")->setFocus();
    kutu(f, "s1")->clear();
    QTest::keyClicks(kutu(f, "s1"), "ab-123");
    kutu(f, "d8")->setText("1.500,00");
}

// A new entry window of a customer note or cheque.
std::unique_ptr<finance::PaperEntryWindow> kagitGirisi(bool senet)
{
    if (senet)
        return std::make_unique<Tsenettanim2frm>();
    return std::make_unique<Tcektanim2frm>();
}

// A new entry window of a note or cheque, shown and filled as doldur fills it; null when it did
// not come up.
std::unique_ptr<finance::PaperEntryWindow> doluGiris(Firma& firma, bool senet)
{
    std::unique_ptr<finance::PaperEntryWindow> f = kagitGirisi(senet);
    f->yeniHazirla(kBugun);
    if (!goster(*f))
        return nullptr;
    doldur(*f, firma, !senet);
    return f;
}

// An entry saved through its window as doldur fills it, locked first when asked: its ISLEMID.
template <class W>
qint64 kaydet(Firma& firma, bool banka, bool kilitli = false)
{
    W f;
    f.yeniHazirla(kBugun);
    doldur(f, firma, banka);
    if (kilitli)
        f.kilitbutonClick();
    f.kayitbutonClick();
    return f.sonuc();
}

} // namespace

class TestKagitGirisi : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { DialogSeam::instance().setScripted(true); }
    void init() { DialogSeam::instance().clear(); }

    // A new cheque of 1.500,00: the card and its two legs, the number typed in upper case, the
    // bank's name from its card; the entry answers the ISLEMID.
    void newChequeThroughTheWindow()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        Tcektanim2frm f;
        f.yeniHazirla(kBugun);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QCOMPARE(kutu(f, "r1")->text(), QStringLiteral("1"));
        doldur(f, firma);
        f.kayitbutonClick();
        QVERIFY2(f.sonuc() > 0, qPrintable(shown().join(u'\n')));
        QCOMPARE(f.result(), -1);
        db::Dataset k = firma.db.query("SELECT * FROM cektanim");
        k.first();
        QCOMPARE(k.text("CEKNO"), QStringLiteral("AB-123"));
        QCOMPARE(k.text("BANKAISIM"), s("ZİRAAT"));
        QCOMPARE(k.integer("CIROLU"), 0);
        QCOMPARE(k.integer("KAYITNO"), 1);
        QCOMPARE(k.text("DURUM"), QStringLiteral("M1"));
        QCOMPARE(firma.db.scalar("SELECT COUNT(*) FROM carihareket WHERE ISLEMID=? AND TIP='M1'", {f.sonuc()}).toInt(), 2);
    }

    void checks_data()
    {
        QTest::addColumn<bool>("senet");
        QTest::addColumn<QString>("bos");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("no account") << false << "c1" << s("Cari hesap seçili değil");
        QTest::newRow("no portfolio") << false << "p1" << s("Portföy seçmelisiniz");
        QTest::newRow("no bank") << false << "e1" << s("Banka seçmelisiniz");
        QTest::newRow("no cheque number") << false << "s1" << s("Çek no girmelisiniz");
        QTest::newRow("amount 0") << false << "d8" << s("Tutar kayıt için geçersiz");
        QTest::newRow("a typed amount that is no number") << false << "d8x" << s("Tutar kayıt için geçersiz");
        QTest::newRow("note without number") << true << "s1" << s("Senet no girmelisiniz ");
    }
    // Each check shows its message, focuses its field and writes nothing.
    void checks()
    {
        QFETCH(bool, senet);
        QFETCH(QString, bos);
        QFETCH(QString, mesaj);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        std::unique_ptr<finance::PaperEntryWindow> f = kagitGirisi(senet);
        QVERIFY(kontrolKaydi(*f, firma, bos, bos == "s1" ? QString() : QStringLiteral("S-1"),
                             bos == "d8" ? QStringLiteral("0") : bos == "d8x" ? QStringLiteral("12,5x") : QStringLiteral("10")));
        QCOMPARE(shown(), QStringList{"hata:" + mesaj});
        QCOMPARE(odakAdi(), bos.left(2));
        QCOMPARE(firma.say("carihareket"), 0);
        QVERIFY(f->isVisible());
    }

    void typedCodeDropsChosenCard_data()
    {
        QTest::addColumn<QString>("alan");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("account") << "c1" << s("Cari hesap seçili değil");
        QTest::newRow("portfolio") << "p1" << s("Portföy seçmelisiniz");
        QTest::newRow("bank") << "e1" << s("Banka seçmelisiniz");
    }
    // A code typed over the chosen card without Enter drops the card and its name: the save asks
    // for one and stores nothing, instead of storing the earlier card under the typed code.
    void typedCodeDropsChosenCard()
    {
        QFETCH(QString, alan);
        QFETCH(QString, mesaj);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        Tcektanim2frm f;
        f.yeniHazirla(kBugun);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        doldur(f, firma);
        const QByteArray kod = alan.toLatin1(), ad = alan.left(1).toLatin1() + "2";
        kutu(f, kod.constData())->selectAll();
        QTest::keyClicks(kutu(f, kod.constData()), "c2");
        QCOMPARE(kutu(f, ad.constData())->text(), QString());
        DialogSeam::instance().clear();
        f.kayitbutonClick();
        QCOMPARE(shown(), QStringList{"hata:" + mesaj});
        QCOMPARE(firma.say("cektanim"), 0);
        QCOMPARE(firma.say("carihareket"), 0);
    }

    void amountToTheCent_data()
    {
        QTest::addColumn<bool>("senet");
        QTest::newRow("cheque") << false;
        QTest::newRow("note") << true;
    }
    // An amount typed with a third decimal is stored to the cent on the card and both legs, the
    // note's remainder too, as the window and the journal show it, on either engine.
    void amountToTheCent()
    {
        QFETCH(bool, senet);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        const std::unique_ptr<finance::PaperEntryWindow> f = doluGiris(firma, senet);
        QVERIFY(f);
        kutu(*f, "d8")->setText("1.100,555");
        f->kayitbutonClick();
        QVERIFY2(f->sonuc() > 0, qPrintable(shown().join(u'\n')));
        QCOMPARE(firma.db.scalar(senet ? "SELECT TUTAR FROM senettanim" : "SELECT TUTAR FROM cektanim").toDouble(), 1100.56);
        if (senet)
            QCOMPARE(firma.db.scalar("SELECT KALAN FROM senettanim").toDouble(), 1100.56);
        QCOMPARE(firma.db.scalar("SELECT SUM(BORC) FROM carihareket").toDouble(), 1100.56);
        QCOMPARE(firma.db.scalar("SELECT SUM(ALACAK) FROM carihareket").toDouble(), 1100.56);
    }

    void typedValuesKept_data()
    {
        QTest::addColumn<bool>("senet");
        QTest::addColumn<QString>("tutar"); // as typed, then as shown
        QTest::addColumn<QString>("gosterilen");
        QTest::addColumn<double>("deger");
        QTest::addColumn<QString>("vade"); // as typed, then the stored day
        QTest::addColumn<QDate>("vadeGunu");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QDate>("valorGunu");
        QTest::newRow("cheque, big amount, day and month in one digit")
            << false << "12.345.678,90" << "12.345.678,90" << 12345678.90 << "2.1.2027" << QDate(2027, 1, 2) << "29.02.2028"
            << QDate(2028, 2, 29);
        QTest::newRow("note, decimal comma, leap day")
            << true << "12345678,05" << "12.345.678,05" << 12345678.05 << "29.02.2028" << QDate(2028, 2, 29) << "31.12.2027"
            << QDate(2027, 12, 31);
    }
    // What a clerk types is what the card, both legs and a reopened window hold: the amount with
    // its thousands and decimal comma, due dates typed in short, a leap day, Turkish letters in
    // the number, debtor, branch and description; an unchanged save of the reopened entry keeps
    // every value.
    void typedValuesKept()
    {
        QFETCH(bool, senet);
        QFETCH(QString, tutar);
        QFETCH(QString, gosterilen);
        QFETCH(double, deger);
        QFETCH(QString, vade);
        QFETCH(QDate, vadeGunu);
        QFETCH(QString, valor);
        QFETCH(QDate, valorGunu);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        const std::unique_ptr<finance::PaperEntryWindow> f = kagitGirisi(senet);
        f->yeniHazirla(kBugun);
        QVERIFY(goster(*f));
        f->kartSec("c1", firma.cari);
        f->kartSec("p1", firma.portfoy);
        if (!senet)
            f->kartSec("e1", firma.banka);
        const auto yazilan = [&](const char* alan, const QString& metin) {
            QLineEdit* e = kutu(*f, alan);
            e->setFocus();
            e->selectAll();
            if (!metin.isEmpty() && !metin.at(0).isDigit())
                e->clear();
            pencere::harfleriYaz(metin);
        };
        yazilan("s1", s("çğ-0012/ş"));
        yazilan("MaskEdit7", s("çaycı şükrü öğüt"));
        if (!senet)
            yazilan("e3", s("izmir kordon"));
        yazilan("s3", vade);
        yazilan("s4", valor);
        yazilan("a1", s("İğdır'dan gelen Şubat çeki"));
        yazilan("d8", tutar);
        QTest::keyClick(kutu(*f, "d8"), Qt::Key_Return); // Enter in the amount saves
        QVERIFY2(f->sonuc() > 0, qPrintable(shown().join(u'\n')));
        const qint64 islem = f->sonuc();

        const char* tablo = senet ? "senettanim" : "cektanim";
        db::Dataset k = firma.db.query(QStringLiteral("SELECT * FROM ") + tablo);
        QCOMPARE(k.recordCount(), 1);
        k.first();
        QCOMPARE(k.text(senet ? "SENETNO" : "CEKNO"), s("ÇĞ-0012/Ş"));
        QCOMPARE(k.text("BORCLUADI"), s("ÇAYCI ŞÜKRÜ ÖĞÜT"));
        if (!senet)
            QCOMPARE(k.text("BANKASUBE"), s("İZMİR KORDON"));
        QCOMPARE(k.number("TUTAR"), deger);
        if (senet)
            QCOMPARE(k.number("KALAN"), deger);
        QCOMPARE(k.dateTime("VADETARIH").date(), vadeGunu);
        QCOMPARE(k.dateTime("VALOR").date(), valorGunu);
        if (senet) { // the note's print: the amount and its words
            finance::SenetDizayni d;
            QVERIFY(finance::senetDoldur(firma.db, k.integer("ID"), d));
            QCOMPARE(d.value("TUTAR").metin, gosterilen);
            QCOMPARE(d.value("TUTARYAZIYLA").metin, s("OnİkiMilyonÜçYüzKırkBeşBinAltıYüzYetmişSekiz TL Beş Kr "));
            QCOMPARE(d.value("VADETARIH").metin, vadeGunu.toString("dd.MM.yyyy"));
        } else { // the cheque's detail rows
            const auto satirlar = finance::Tcekdetayfrm::bilgiSatirlari(k);
            const auto deger = [&satirlar](const char* ad) {
                for (const auto& [etiket, metin] : satirlar)
                    if (etiket == s(ad))
                        return metin;
                return QString();
            };
            QCOMPARE(deger("Tutar"), gosterilen);
            QCOMPARE(deger("Vade Tarihi"), vadeGunu.toString("dd.MM.yyyy"));
            QCOMPARE(deger("Borçlusu"), s("ÇAYCI ŞÜKRÜ ÖĞÜT"));
            QCOMPARE(deger("Şube"), s("İZMİR KORDON"));
        }
        db::Dataset b = firma.db.query("SELECT * FROM carihareket WHERE ISLEMID=? ORDER BY SIRA", {islem});
        QCOMPARE(b.recordCount(), 2);
        for (b.first(); !b.eof(); b.next()) {
            QCOMPARE(b.number("BORC") + b.number("ALACAK"), deger);
            QCOMPARE(b.dateTime("VADETARIH").date(), vadeGunu);
            QCOMPARE(b.text("ACIKLAMA"), s("İğdır'dan gelen Şubat çeki"));
            QCOMPARE(b.text("EVRAKNO"), s("ÇĞ-0012/Ş"));
        }

        // The values the entry writes, without the change stamp that the rewrite adds.
        const auto saklanan = [&] {
            const QString kart = senet ? "SENETNO,KALAN" : "CEKNO,BANKAID,BANKAISIM,BANKASUBE,HESAPNO";
            QString t;
            for (const QString& sql : {QStringLiteral("SELECT ID,CHID,PORTFOYID,TUTAR,TARIH,VADETARIH,VALOR,BORCLUADI,KAYITNO,"
                                                      "CIROLU,DURUM,ODENDIMI,") + kart + " FROM " + tablo,
                                       QStringLiteral("SELECT ID,ISLEMID,KARSIID,SIRA,TIP,CHID,PORTFOYID,BORC,ALACAK,TARIH,"
                                                      "VADETARIH,ACIKLAMA,EVRAKNO,CEKID,SENETID FROM carihareket ORDER BY ID")}) {
                db::Dataset d = firma.db.query(sql);
                for (d.first(); !d.eof(); d.next())
                    for (int i = 0; i < d.fieldCount(); ++i)
                        t += d.valueAt(d.recNo(), i).toString() + u'|';
            }
            return t;
        };
        const QString once = saklanan();
        const std::unique_ptr<finance::PaperEntryWindow> g = kagitGirisi(senet);
        QVERIFY(g->yukle(islem + 1)); // the second leg opens the entry too
        QVERIFY(goster(*g));
        QCOMPARE(kutu(*g, "d8")->text(), gosterilen);
        QCOMPARE(kutu(*g, "s3")->text(), vadeGunu.toString("dd.MM.yyyy"));
        QCOMPARE(kutu(*g, "s4")->text(), valorGunu.toString("dd.MM.yyyy"));
        QCOMPARE(kutu(*g, "MaskEdit7")->text(), s("ÇAYCI ŞÜKRÜ ÖĞÜT"));
        QCOMPARE(kutu(*g, "s1")->text(), s("ÇĞ-0012/Ş"));
        g->kayitbutonClick();
        QVERIFY2(g->sonuc() > 0, qPrintable(shown().join(u'\n')));
        QCOMPARE(saklanan(), once);
    }

    void registerNumberNotANumber_data()
    {
        QTest::addColumn<bool>("senet");
        QTest::newRow("cheque") << false;
        QTest::newRow("note") << true;
    }
    // A register number with a letter in it is refused with its focus and nothing stored (it was
    // stored as 0), and so is one with a fraction (its whole-number column kept 12 of "12,5");
    // the number typed right is stored as typed.
    void registerNumberNotANumber()
    {
        QFETCH(bool, senet);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        const std::unique_ptr<finance::PaperEntryWindow> f = doluGiris(firma, senet);
        QVERIFY(f);
        for (const auto& [yazilan, mesaj] : {std::pair{"12a", "hata:Geçersiz sayı"},
                                             std::pair{"12,5", "hata:Bu alana tam sayı girilmelidir"}}) {
            DialogSeam::instance().clear();
            kutu(*f, "r1")->setText(QString::fromUtf8(yazilan));
            f->kayitbutonClick();
            QCOMPARE(shown(), QStringList{s(mesaj)});
            QCOMPARE(odakAdi(), QStringLiteral("r1"));
            QCOMPARE(firma.say("carihareket"), 0);
        }
        kutu(*f, "r1")->setText("12");
        f->kayitbutonClick();
        QVERIFY2(f->sonuc() > 0, qPrintable(shown().join(u'\n')));
        QCOMPARE(firma.db.scalar(senet ? "SELECT KAYITNO FROM senettanim" : "SELECT KAYITNO FROM cektanim").toInt(), 12);
    }

    void textsToTheirColumns_data()
    {
        QTest::addColumn<bool>("senet");
        QTest::addColumn<QString>("alan");
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<QString>("sorgu");
        QTest::addColumn<int>("genislik");
        const QString rakamlar(40, u'7');
        QTest::newRow("cheque number") << false << "s1" << s("çek-") + rakamlar << "SELECT CEKNO FROM cektanim" << 30;
        QTest::newRow("cheque number on the legs")
            << false << "s1" << s("çek-") + rakamlar << "SELECT MAX(EVRAKNO) FROM carihareket" << 30;
        QTest::newRow("note number") << true << "s1" << s("senet-") + rakamlar << "SELECT SENETNO FROM senettanim" << 20;
        QTest::newRow("branch") << false << "e3" << s("kadıköy şubesi ") + rakamlar << "SELECT BANKASUBE FROM cektanim"
                                << 30;
        QTest::newRow("debtor") << true << "MaskEdit7" << s("çaycı ahmet ") + rakamlar + rakamlar + rakamlar
                                << "SELECT BORCLUADI FROM senettanim" << 100;
    }
    // A text typed longer than the card's column stops at its width, as the field shows it: SQLite
    // kept the whole text in the narrower column and PostgreSQL refused the save with its own error.
    void textsToTheirColumns()
    {
        QFETCH(bool, senet);
        QFETCH(QString, alan);
        QFETCH(QString, yazilan);
        QFETCH(QString, sorgu);
        QFETCH(int, genislik);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        const std::unique_ptr<finance::PaperEntryWindow> f = doluGiris(firma, senet);
        QVERIFY(f);
        QLineEdit* e = kutu(*f, alan.toLatin1().constData());
        e->setFocus();
        e->clear();
        QCOMPARE(QApplication::focusWidget(), e);
        pencere::harfleriYaz(yazilan);
        const QString beklenen = QLocale(QLocale::Turkish).toUpper(yazilan).left(genislik);
        QCOMPARE(e->text(), beklenen);
        f->kayitbutonClick();
        QVERIFY2(f->sonuc() > 0, qPrintable(shown().join(u'\n')));
        QCOMPARE(firma.db.scalar(sorgu).toString(), beklenen);
    }

    // A cheque number stored longer than its column (another program's wider table) is shown
    // whole and named at the save, with the focus on it; the card and its legs stay as stored.
    void longStoredNumberRefused()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        const qint64 islem = kaydet<Tcektanim2frm>(firma, true);
        QVERIFY(islem > 0);
        if (firma.db.engine() == db::Engine::Postgres)
            QVERIFY(firma.db.exec("ALTER TABLE cektanim ALTER COLUMN CEKNO TYPE varchar(60)"));
        const QString uzun = QStringLiteral("AB-") + QString(39, u'5');
        QVERIFY(firma.db.exec("UPDATE cektanim SET CEKNO=?", {uzun}));
        Tcektanim2frm f;
        QVERIFY(f.yukle(islem));
        QVERIFY(goster(f));
        QCOMPARE(kutu(f, "s1")->text(), uzun);
        kutu(f, "a1")->setText(s("düzeltme"));
        f.kayitbutonClick();
        QCOMPARE(shown(), QStringList{s("hata:Çek No en fazla 30 karakter olabilir; girilen metin 42 karakter. Lütfen kısaltın.")});
        QCOMPARE(odakAdi(), QStringLiteral("s1"));
        QCOMPARE(f.sonuc(), 0);
        QCOMPARE(firma.db.scalar("SELECT CEKNO FROM cektanim").toString(), uzun);
        QCOMPARE(firma.db.scalar("SELECT COUNT(*) FROM carihareket WHERE ACIKLAMA=?", {s("düzeltme")}).toInt(), 0);
    }

    // Another day asks first and "Hayır" answers 0; the account entry clamps a negative amount;
    // F9 proposes the register number again; Escape in the date closes with 0.
    void openings()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        finance::registerOpeners(firma.c.table());
        firma.c.levels('3');
        hayir();
        QCOMPARE(core::cektanim2_ac(kBugun.addDays(-3)), 0);
        QCOMPARE(shown().size(), 1);
        QVERIFY(shown().first().startsWith(s("onay:Dikkat: Bugünün kasa hareketlerinde değilsiniz")));
        QString tutar, cari;
        pencere::modaldaYap([&](QWidget* w) {
            tutar = kutu(*w, "d8")->text();
            cari = kutu(*w, "c2")->text();
            QCOMPARE(odakAdi(), QStringLiteral("d1"));
            pencere::tus(Qt::Key_Escape);
        });
        QCOMPARE(core::cektanim2_cariac(firma.cari, -5, kBugun.addDays(30), kBugun), 0);
        QCOMPARE(tutar, QStringLiteral("0,00"));
        QCOMPARE(cari, s("ÇAYCI AHMET"));

        firma.db.insert("cektanim", {"KAYITNO", "DURUM"}, {41, "M1"});
        Tcektanim2frm f;
        f.yeniHazirla(kBugun);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QCOMPARE(kutu(f, "r1")->text(), QStringLiteral("42"));
        kutu(f, "r1")->setText("5");
        kutu(f, "r1")->setFocus();
        QTest::keyClick(kutu(f, "r1"), Qt::Key_F9);
        QCOMPARE(kutu(f, "r1")->text(), QStringLiteral("42"));
        Tsenettanim2frm n;
        n.yeniHazirla(kBugun);
        QCOMPARE(kutu(n, "r1")->text(), QStringLiteral("1")); // notes are numbered apart
    }

    // An account whose last cheque was drawn on a bank proposes its bank, branch and IBAN; an
    // account without a cheque leaves the fields.
    void bankProposal()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        Tcektanim2frm ilk;
        ilk.yeniHazirla(kBugun);
        doldur(ilk, firma);
        kutu(ilk, "e3")->setText(s("KADIKÖY"));
        kutu(ilk, "s2")->setText("TR33 0006");
        ilk.kayitbutonClick();
        QVERIFY(ilk.sonuc() > 0);
        Tcektanim2frm f;
        f.yeniHazirla(kBugun);
        f.kartSec("c1", firma.cari);
        QCOMPARE(kutu(f, "e1")->text(), QStringLiteral("B1"));
        QCOMPARE(kutu(f, "e2")->text(), s("ZİRAAT"));
        QCOMPARE(kutu(f, "e3")->text(), s("KADIKÖY"));
        QCOMPARE(kutu(f, "s2")->text(), QStringLiteral("TR33 0006"));
        QCOMPARE(f.girdi().banka, firma.banka);
        Tcektanim2frm g;
        g.yeniHazirla(kBugun);
        kutu(g, "e3")->setText("ELLE");
        g.kartSec("c1", firma.cari2);
        QCOMPARE(kutu(g, "e3")->text(), QStringLiteral("ELLE"));
        QCOMPARE(g.girdi().banka, 0);
    }

    // A code looked up by Enter moves on to a field that may hold a proposal (the next register
    // number, the bank's branch): what the clerk types there replaces it, as along the walk.
    void typingAfterAPickReplacesTheProposal()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        Tcektanim2frm ilk;
        ilk.yeniHazirla(kBugun);
        doldur(ilk, firma);
        kutu(ilk, "e3")->setText(s("KADIKÖY"));
        ilk.kayitbutonClick();
        QVERIFY(ilk.sonuc() > 0);

        Tcektanim2frm f;
        f.yeniHazirla(kBugun);
        QVERIFY(goster(f));
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        const struct {
            const char* kod;     // the code field Enter looks up
            const char* yazilan; // typed into it first (none: its proposal is looked up)
            const char* sonraki; // the field the pick moves to
            const char* oneri;   // what that field proposes
            const char* yeni;    // what the clerk types there
        } adimlar[] = {
            {"c1", "c1", "r1", "2", "7"},                  // the account, then the register number
            {"e1", nullptr, "e3", "KADIKÖY", "Çankaya"},  // the proposed bank, then its branch
        };
        for (const auto& a : adimlar) {
            QLineEdit* kod = kutu(f, a.kod);
            kod->setFocus();
            if (a.yazilan)
                QTest::keyClicks(kod, QLatin1String(a.yazilan));
            QTest::keyClick(kod, Qt::Key_Return);
            QCOMPARE(odakAdi(), QLatin1String(a.sonraki));
            QCOMPARE(kutu(f, a.sonraki)->text(), s(a.oneri));
            QTest::keyClicks(QApplication::focusWidget(), s(a.yeni));
        }
        f.kartSec("p1", firma.portfoy);
        kutu(f, "s1")->setText("AB-124");
        kutu(f, "d8")->setText("250,00");
        f.kayitbutonClick();
        QVERIFY2(f.sonuc() > 0, qPrintable(shown().join(u'\n')));
        db::Dataset k = firma.db.query("SELECT KAYITNO, BANKASUBE FROM cektanim WHERE CEKNO='AB-124'");
        QCOMPARE(k.recordCount(), 1);
        QCOMPARE(k.integer("KAYITNO"), 7);
        QCOMPARE(k.text("BANKASUBE"), s("ÇANKAYA"));
    }

    // A moved cheque: the message, then its amount, account and portfolio kept (and the fields
    // closed) while its number and due date change.
    void editMovedCheque()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        const qint64 islem = kaydet<Tcektanim2frm>(firma, true);
        const qint64 kart = firma.db.scalar("SELECT ID FROM cektanim").toLongLong();
        firma.db.insert("carihareket", {"TIP", "SIRA", "CEKID", "ISLEMID"}, {"M2", 1, kart, islem + 50});
        Tcektanim2frm f;
        QVERIFY(f.yukle(islem + 1)); // the portfolio leg opens the entry too
        f.kartSec("c1", firma.cari2);
        kutu(f, "d8")->setText("99");
        kutu(f, "s1")->setText("YENI-7");
        f.kayitbutonClick();
        QCOMPARE(shown(), QStringList{s("bilgi:Uyarı: Çek Kartı ilk kayıdından sonra işlem görmüş. Portföy Bağlantısı, Cari "
                                        "bağlantısı ve Tutarı değiştirilemeyecek")});
        QVERIFY(kutu(f, "d8")->isReadOnly());
        QCOMPARE(kutu(f, "d8")->text(), QStringLiteral("1.500,00"));
        db::Dataset k = firma.db.query("SELECT * FROM cektanim WHERE ID=?", {kart});
        k.first();
        QCOMPARE(k.number("TUTAR"), 1500.0);
        QCOMPARE(k.integer("CHID"), firma.cari);
        QCOMPARE(k.text("CEKNO"), QStringLiteral("YENI-7"));
        QCOMPARE(firma.db.scalar("SELECT CHID FROM carihareket WHERE ID=?", {islem}).toLongLong(), firma.cari);
        QCOMPARE(firma.db.scalar("SELECT COUNT(*) FROM log WHERE TIP=151").toInt(), 1);
    }

    // A locked entry refuses save, delete, special code and terminal; unlocked and saved it
    // writes KILITLI 0; an unsaved lock blinks and closing leaves KILITLI as it was.
    void lockInTwoSteps()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        const qint64 islem = kaydet<Tsenettanim2frm>(firma, false, true);
        QVERIFY(islem > 0);
        QCOMPARE(firma.db.scalar("SELECT SUM(KILITLI) FROM carihareket WHERE ISLEMID=?", {islem}).toInt(), 2);
        Tsenettanim2frm f;
        QVERIFY(f.yukle(islem));
        QVERIFY(f.kilitli());
        DialogSeam::instance().clear();
        f.kayitbutonClick();
        f.silbutonClick();
        f.ozelkodbutonClick();
        f.terminalbutonClick();
        QCOMPARE(shown(), (QStringList{kKilit, kKilit, kKilit, kKilit}));
        f.kilitbutonClick();
        f.kayitbutonClick();
        QCOMPARE(firma.db.scalar("SELECT SUM(KILITLI) FROM carihareket WHERE ISLEMID=?", {islem}).toInt(), 0);

        Tsenettanim2frm g;
        QVERIFY(g.yukle(islem));
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        g.kilitbutonClick();
        QWidget* resim = g.findChild<QWidget*>("kilitimage");
        const bool ilkHal = resim->isVisible();
        QTRY_VERIFY_WITH_TIMEOUT(resim->isVisible() != ilkHal, 1500);
        g.kapatClick();
        QCOMPARE(firma.db.scalar("SELECT SUM(KILITLI) FROM carihareket WHERE ISLEMID=?", {islem}).toInt(), 0);
    }

    // Deleting a note that moved asks both questions and removes every movement of the card;
    // "Hayır" to the second keeps everything.
    void deleteMovedNote()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        const qint64 islem = kaydet<Tsenettanim2frm>(firma, false);
        const qint64 kart = firma.db.scalar("SELECT ID FROM senettanim").toLongLong();
        const qint64 sonraki = firma.db.insert("carihareket", {"TIP", "SIRA", "SENETID"}, {"Z2", 1, kart});
        QVERIFY(firma.db.exec("UPDATE carihareket SET ISLEMID=ID WHERE ID=?", {sonraki}));
        const QStringList sorular{s("onay:Senet kartı ve hareketleri silinecek, onaylıyor musunuz?"),
                                  s("onay:Senet kartı girişinden sonra başka hareketler de görmüş. Devam ederseniz bu "
                                    "hareketler de silinecek. Onaylıyor musunuz?")};
        Tsenettanim2frm f;
        QVERIFY(f.yukle(islem));
        DialogSeam::instance().clear();
        evet();
        hayir();
        f.silbutonClick();
        QCOMPARE(shown(), sorular);
        QCOMPARE(firma.say("carihareket"), 3);
        DialogSeam::instance().clear();
        evet();
        evet();
        f.silbutonClick();
        QCOMPARE(shown(), sorular);
        QCOMPARE(f.sonuc(), -1);
        QCOMPARE(firma.say("carihareket"), 0);
        QCOMPARE(firma.say("senettanim"), 0);
    }

    // An unmoved cheque: the one question, card and both legs gone, the entry answers -1.
    void deleteChequeThroughTheEntry()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        const qint64 islem = kaydet<Tcektanim2frm>(firma, true);
        DialogSeam::instance().clear();
        evet();
        Tcektanim2frm f;
        pencere::modaldaYap([](QWidget*) { pencere::tus(Qt::Key_F8); });
        QCOMPARE(f.islemAc(islem), -1);
        QCOMPARE(shown(), QStringList{s("onay:Çek kartı ve hareketleri silinecek, onaylıyor musunuz?")});
        QCOMPARE(firma.say("carihareket"), 0);
        QCOMPARE(firma.say("cektanim"), 0);
    }

    // A cheque opened unmoved and unlocked, deleted through its entry after another user changed
    // it: moved by a deposit slip still being saved, the one question is asked, the delete waits
    // for the slip and refuses; locked from the journal, the delete refuses with the lock message.
    // Card, entry and the other user's legs stay. The delete took the card and left the slip
    // moving a cheque that no longer existed, and deleted the locked entry.
    void deleteRefusedWhenChangedMeanwhile()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        const qint64 islem = kaydet<Tcektanim2frm>(firma, true);
        const qint64 kart = firma.db.scalar("SELECT ID FROM cektanim").toLongLong();
        const QString soru = s("onay:Çek kartı ve hareketleri silinecek, onaylıyor musunuz?");
        {
            Tcektanim2frm f;
            QVERIFY(f.yukle(islem));
            DialogSeam::instance().clear();
            evet();
            const QString hata = finanstest::baskaKullaniciIken(
                tdb->connectionText(),
                [&](db::Connection& b) {
                    return b.exec("UPDATE cektanim SET DURUM='M2' WHERE ID=?", {kart})
                           && b.insert("carihareket", {"TIP", "SIRA", "CEKID"}, {"M2", 1, kart}) > 0;
                },
                [&] { f.silbutonClick(); });
            QVERIFY2(hata.isEmpty(), qPrintable(hata));
            QCOMPARE(shown(), (QStringList{soru, s("hata:Çek kartı bu arada başka bir hareket görmüş, kart silinmedi")}));
            QCOMPARE(f.sonuc(), 0);
            QCOMPARE(firma.say("cektanim"), 1);
            QCOMPARE(firma.say("carihareket"), 3);
        }
        QVERIFY(firma.db.exec("DELETE FROM carihareket WHERE TIP='M2'"));
        Tcektanim2frm f;
        QVERIFY(f.yukle(islem));
        QVERIFY(firma.db.exec("UPDATE carihareket SET KILITLI=1 WHERE ISLEMID=?", {islem}));
        DialogSeam::instance().clear();
        evet();
        f.silbutonClick();
        QCOMPARE(shown(), (QStringList{soru, kKilit}));
        QCOMPARE(firma.say("cektanim"), 1);
        QCOMPARE(firma.say("carihareket"), 2);
    }

    // Enter walks forward and Esc back through each window's fields; a picked card moves on as
    // its picker does. One window of each kind, the rows in their order.
    void keyboardWalk()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        struct Adim {
            const char* tur;
            const char* alan;
            const char* tus; // "enter", "esc", or "sec" for a picked card
            const char* hedef;
        };
        static const Adim adimlar[] = {
            {"M1", "d1", "enter", "c1"},        {"M1", "c1", "sec", "r1"},          {"M1", "r1", "enter", "p1"},
            {"M1", "p1", "sec", "ComboBox2"},   {"M1", "ComboBox2", "enter", "MaskEdit7"},
            {"M1", "MaskEdit7", "enter", "e1"}, {"M1", "e1", "sec", "e3"},          {"M1", "e3", "enter", "s1"},
            {"M1", "s1", "enter", "s2"},        {"M1", "s2", "enter", "s3"},        {"M1", "s3", "enter", "s4"},
            {"M1", "s4", "enter", "a1"},        {"M1", "a1", "enter", "d8"},        {"M1", "d8", "esc", "a1"},
            {"M1", "a1", "esc", "s4"},          {"M1", "s4", "esc", "s3"},          {"M1", "s3", "esc", "s2"},
            {"M1", "s2", "esc", "s1"},          {"M1", "s1", "esc", "e3"},          {"M1", "e3", "esc", "e1"},
            {"M1", "e1", "esc", "MaskEdit7"},   {"M1", "MaskEdit7", "esc", "ComboBox2"},
            {"M1", "ComboBox2", "esc", "p1"},   {"M1", "p1", "esc", "r1"},          {"M1", "r1", "esc", "c1"},
            {"M1", "c1", "esc", "d1"},
            {"Z1", "MaskEdit7", "enter", "s1"}, {"Z1", "s1", "enter", "s3"},        {"Z1", "s3", "esc", "s1"},
            {"Z1", "s1", "esc", "MaskEdit7"},   {"Z1", "p1", "sec", "ComboBox2"},
            {"K1", "d1", "enter", "c1"},        {"K1", "c1", "sec", "p1"},          {"K1", "p1", "sec", "e1"},
            {"K1", "e1", "sec", "e3"},          {"K1", "e3", "enter", "s1"},        {"K1", "s1", "enter", "s2"},
            {"K1", "s2", "enter", "s3"},        {"K1", "a1", "enter", "d8"},        {"K1", "e3", "esc", "e1"},
            {"K1", "e1", "esc", "p1"},          {"K1", "p1", "esc", "c1"},          {"K1", "s1", "esc", "e3"},
            {"Q1", "c1", "sec", "p1"},          {"Q1", "p1", "sec", "s1"},          {"Q1", "s1", "enter", "s3"},
            {"Q1", "s3", "esc", "s1"},          {"Q1", "s1", "esc", "p1"},          {"Q1", "p1", "esc", "c1"},
        };
        std::map<QString, std::unique_ptr<finance::PaperEntryWindow>> pencereler;
        for (const Adim& a : adimlar) {
            const QString tur = QLatin1String(a.tur);
            auto& f = pencereler[tur];
            if (!f) {
                if (tur == "M1")
                    f = std::make_unique<Tcektanim2frm>();
                else if (tur == "Z1")
                    f = std::make_unique<Tsenettanim2frm>();
                else if (tur == "K1")
                    f = std::make_unique<finance::Tcektanim3frm>();
                else
                    f = std::make_unique<finance::Tsenettanim3frm>();
                f->yeniHazirla(kBugun);
                f->show();
                QVERIFY(QTest::qWaitForWindowExposed(f.get()));
            }
            f->activateWindow();
            QWidget* w = f->alan(QLatin1String(a.alan));
            QVERIFY2(w, a.alan);
            w->setFocus();
            const QString adim = tur + u' ' + a.alan + u' ' + a.tus;
            if (QLatin1String(a.tus) == "sec")
                f->kartSec(a.alan, QLatin1String(a.alan) == "c1" ? firma.cari : QLatin1String(a.alan) == "p1" ? firma.portfoy : firma.banka);
            else
                QTest::keyClick(w, QLatin1String(a.tus) == "enter" ? Qt::Key_Return : Qt::Key_Escape);
            QVERIFY2(odakAdi() == QLatin1String(a.hedef), qPrintable(adim + QStringLiteral(" -> ") + odakAdi()));
        }
        QVERIFY(shown().isEmpty());
        // A field walked back into takes a new entry in place of the old one.
        auto& m = pencereler["M1"];
        m->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m.get()));
        m->alan("MaskEdit7")->setFocus();
        QTest::keyClicks(m->alan("MaskEdit7"), QStringLiteral("VELI"));
        QTest::keyClick(m->alan("MaskEdit7"), Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(odakAdi(), QStringLiteral("MaskEdit7"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ALI"));
        QCOMPARE(qobject_cast<QLineEdit*>(m->alan("MaskEdit7"))->text(), QStringLiteral("ALI"));
        // Enter in the amount saves, Esc in the date closes with 0.
        auto& k = pencereler["K1"];
        k->alan("d8")->setFocus();
        QTest::keyClick(k->alan("d8"), Qt::Key_Return);
        QCOMPARE(shown(), QStringList{s("hata:Çek no girmelisiniz")});
        k->alan("d1")->setFocus();
        QTest::keyClick(k->alan("d1"), Qt::Key_Escape);
        QCOMPARE(k->result(), 1);
        QCOMPARE(k->sonuc(), 0);
    }

    // Tab follows the fields as they stand on the form: from "Tarih" the next field is the
    // account code, and the fields come in their order (buttons between them allowed), so a
    // code typed after Tab lands in its field and is stored.
    void tabFollowsTheFields()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        const struct { const char* tur; QStringList alanlar; } durumlar[] = {
            {"M1", {"d1", "c1", "r1", "p1", "ComboBox2", "MaskEdit7", "e1", "e3", "s1", "s2", "s3", "s4", "a1", "d8"}},
            {"Z1", {"d1", "c1", "r1", "p1", "ComboBox2", "MaskEdit7", "s1", "s3", "s4", "a1", "d8"}},
            {"K1", {"d1", "c1", "p1", "e1", "e3", "s1", "s2", "s3", "s4", "a1", "d8"}},
            {"Q1", {"d1", "c1", "p1", "s1", "s3", "s4", "a1", "d8"}},
        };
        for (const auto& d : durumlar) {
            const QString tur = QLatin1String(d.tur);
            std::unique_ptr<finance::PaperEntryWindow> f;
            if (tur == "M1")
                f = std::make_unique<Tcektanim2frm>();
            else if (tur == "Z1")
                f = std::make_unique<Tsenettanim2frm>();
            else if (tur == "K1")
                f = std::make_unique<finance::Tcektanim3frm>();
            else
                f = std::make_unique<finance::Tsenettanim3frm>();
            f->yeniHazirla(kBugun);
            f->show();
            QVERIFY(QTest::qWaitForWindowActive(f.get()));
            f->alan("d1")->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY2(odakAdi() == "c1", qPrintable(tur + QStringLiteral(": Tab from d1 -> ") + odakAdi()));
            f->alan("d1")->setFocus();
            QStringList gezilen{odakAdi()};
            for (int i = 0; i < 40 && gezilen.size() < d.alanlar.size(); ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                if (d.alanlar.contains(odakAdi()) && !gezilen.contains(odakAdi()))
                    gezilen << odakAdi();
            }
            QCOMPARE(gezilen, d.alanlar);
        }
        // A clerk's note: date, Tab, the account code typed and picked by Enter, saved.
        Tsenettanim2frm n;
        n.yeniHazirla(kBugun);
        n.show();
        QVERIFY(QTest::qWaitForWindowActive(&n));
        n.alan("d1")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("c1"));
        QCOMPARE(kutu(n, "c1")->text(), QStringLiteral("C1"));
        n.kartSec("c1", firma.cari); // what the picker answers for the typed code
        n.kartSec("p1", firma.portfoy);
        kutu(n, "s1")->setText(QStringLiteral("S-7"));
        kutu(n, "d8")->setText(QStringLiteral("12,5"));
        n.kayitbutonClick();
        QVERIFY2(n.sonuc() > 0, qPrintable(shown().join(u'\n')));
        QCOMPARE(firma.db.scalar("SELECT CHID FROM senettanim").toLongLong(), firma.cari);
        QCOMPARE(firma.db.scalar("SELECT TUTAR FROM senettanim").toDouble(), 12.5);
    }

    // A click on a field that the shortcut hint of the field left covers takes the typing there:
    // the hint of "Banka" lies over "Cirolu Çek" and "Borçlusu", and a click on the debtor there
    // left the focus in the bank code, so the debtor typed went into it.
    void clickThroughTheHint()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        Tcektanim2frm f;
        f.yeniHazirla(kBugun);
        QVERIFY(goster(f));
        QLineEdit* banka = kutu(f, "e1");
        QLineEdit* borclu = kutu(f, "MaskEdit7");
        QTest::mouseClick(f.windowHandle(), Qt::LeftButton, {}, banka->geometry().center());
        QCOMPARE(odakAdi(), QStringLiteral("e1"));
        QWidget* ipucu = nullptr;
        for (QWidget* p : f.findChildren<QWidget*>(QStringLiteral("kisayolpanel")))
            if (p->isVisible())
                ipucu = p;
        QVERIFY(ipucu);
        const QRect ortak = ipucu->geometry().intersected(borclu->geometry());
        QVERIFY2(!ortak.isEmpty(), "the hint no longer covers the debtor: the test shows nothing");
        // Through the window, as a click reaches the widget under the pointer.
        QTest::mouseClick(f.windowHandle(), Qt::LeftButton, {}, ortak.center());
        QCOMPARE(odakAdi(), QStringLiteral("MaskEdit7"));
        QVERIFY(!ipucu->isVisible());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("veli"));
        QCOMPARE(borclu->text(), s("VELİ"));
        QCOMPARE(banka->text(), QString());
        QVERIFY(pencere::ekranGoruntusu(f, "cektanim2frm_ipucu"));
        doldur(f, firma);
        f.kayitbutonClick();
        QVERIFY2(f.sonuc() > 0, qPrintable(shown().join(u'\n')));
        db::Dataset k = firma.db.query("SELECT * FROM cektanim");
        k.first();
        QCOMPARE(k.text("BORCLUADI"), s("VELİ"));
        QCOMPARE(k.text("BANKAISIM"), s("ZİRAAT"));
    }

    void screenshots()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        Tcektanim2frm c;
        c.yeniHazirla(kBugun);
        doldur(c, firma);
        kutu(c, "MaskEdit7")->setText(s("ŞEKERCİ ALİ"));
        kutu(c, "a1")->setText(s("Şubat tahsilatı"));
        QVERIFY(pencere::ekranGoruntusu(c, "cektanim2frm"));
        const qint64 islem = kaydet<Tsenettanim2frm>(firma, false);
        Tsenettanim2frm n;
        QVERIFY(n.yukle(islem));
        QVERIFY(pencere::ekranGoruntusu(n, "senettanim2frm"));
    }
};

QTEST_MAIN(TestKagitGirisi)
#include "test_kagit_girisi.moc"

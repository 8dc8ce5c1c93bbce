// The income/expense and portfolio cards offscreen on the run's engine: the kind radio buttons,
// F9 without a code, the in-use delete, the centre question (cancelled, mode 1 and mode 2), the
// bank portfolio's account, the log rows of kinds 104 and 105, and a screenshot of each.
#include "finans_ornekleri.h"

#include "accounts/gelirgidertanimfrm.h"
#include "accounts/linked_card_field.h"
#include "accounts/portfoytanimfrm.h"

#include "pencere_testi.h"

#include "dbupdate/firm_test_database.h"
#include "scm/dialog_sonuclari.h"
#include "ui/dialog_seam.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTest>

using accounts::Tgelirgidertanimfrm;
using accounts::Tportfoytanimfrm;
using finans::s;
using ui::DialogSeam;

namespace {

QStringList gorulen() { return openertest::shownDialogs(); }
void evet() { DialogSeam::instance().queueResult(scm::kOnayEvet, {}, {}, QStringLiteral("onay")); }

template <typename W>
std::unique_ptr<W> yeniPencere(finans::Firma& f)
{
    auto w = std::make_unique<W>(f.baglanti());
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    return w;
}

qint64 logSayisi(finans::Firma& f, int tur, qint64 id)
{
    return f.db->scalar(QStringLiteral("SELECT COUNT(*) FROM log WHERE TIP=? AND KARTID=?"), {tur, id}).toLongLong();
}

} // namespace

class TestDefinitionCards : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { DialogSeam::instance().setScripted(true); }
    void init() { DialogSeam::instance().clear(); }

    // Each radio button stores its TIP; a NULL TIP loads as "Belirtilmemiş".
    void incomeExpenseKind_data()
    {
        QTest::addColumn<int>("tip");
        QTest::newRow("Belirtilmemiş") << 0;
        QTest::newRow("Gelir Kartı") << 1;
        QTest::newRow("Gider Kartı") << 2;
    }
    void incomeExpenseKind()
    {
        QFETCH(int, tip);
        VELT_OPEN_FIRM_DATABASE(tdb);
        finans::Firma f(tdb->connection(), tdb->connectionText());
        auto w = yeniPencere<Tgelirgidertanimfrm>(f);
        w->yeniKartAc();
        QCOMPARE(w->tipGrubu->checkedId(), 0);
        w->kodEdit->setText(QStringLiteral("GG1"));
        w->isimEdit->setText(QStringLiteral("KIRA"));
        w->tipGrubu->button(tip)->click();
        w->kalemOzelKodKutu->setCurrentIndex(1);
        evet();
        QVERIFY(w->kaydet());
        QCOMPARE(gorulen().last(), s("bilgi2:Gelir/Gider Kartı Kaydedildi"));
        QCOMPARE(w->windowTitle(), s("Gelir/Gider Kartı [KIRA]"));
        db::Dataset r = f.satir(QStringLiteral("gelirgidertanim"), w->kartId());
        QCOMPARE(r.integer(QStringLiteral("TIP")), tip);
        QCOMPARE(r.integer(QStringLiteral("KALEMOZELKODVAR")), 1);
        QCOMPARE(r.text(QStringLiteral("KKULLANICI")), QStringLiteral("ahmet"));

        QVERIFY(f.exec("UPDATE gelirgidertanim SET TIP=NULL"));
        QVERIFY(w->kartYukle(w->kartId()));
        QCOMPARE(w->tipGrubu->checkedId(), 0);
    }

    // F9 on a new card with no code to follow: the code stays empty and the notice shows.
    void nextCodeNotFound()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        finans::Firma f(tdb->connection(), tdb->connectionText());
        auto w = yeniPencere<Tgelirgidertanimfrm>(f);
        w->yeniKartAc();
        QTest::keyClick(w->kodEdit, Qt::Key_F9);
        QCOMPARE(w->kodEdit->text(), QString());
        QCOMPARE(gorulen(), QStringList{s("hata2:Son kod numarası bulunamadı. Açık kart yok, ya da biçimi uyuşmuyor")});
        QVERIFY(f.exec("INSERT INTO gelirgidertanim (KARTKODU, KARTISMI, AKTIF) VALUES ('GG009', 'A', 1)"));
        w->kodEdit->setText(QStringLiteral("GG"));
        QTest::keyClick(w->kodEdit, Qt::Key_F9);
        QCOMPARE(w->kodEdit->text(), QStringLiteral("GG010"));
    }

    // One invoice line of the card blocks its delete with the in-use text; an update writes
    // its log row of kind 104.
    void incomeExpenseInUseAndLog()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        finans::Firma f(tdb->connection(), tdb->connectionText());
        QVERIFY(f.exec("INSERT INTO gelirgidertanim (ID, KARTKODU, KARTISMI, AKTIF) VALUES (7, 'GG7', 'ELEKTRIK', 1)"));
        QVERIFY(f.exec("INSERT INTO gelirgiderkalem (GELIRGIDERID, KALEMISIM) VALUES (7, 'ELEKTRIK')"));
        auto w = yeniPencere<Tgelirgidertanimfrm>(f);
        QVERIFY(w->kartYukle(7));
        QVERIFY(!w->sil());
        QCOMPARE(gorulen(), QStringList{s("hata:Seçili Gelir/Gider kartı hareket görmüş. Kartı Silemezsiniz. Bu kart ile "
                                          "çalışmak istemiyorsanız \"Pasif\" seçeneğini işaretleyin")});
        QCOMPARE(f.sayi("SELECT COUNT(*) FROM gelirgidertanim"), 1);
        w->isimEdit->setText(QStringLiteral("ELEKTRIK GIDERI"));
        evet();
        QVERIFY(w->kaydet());
        QCOMPARE(gorulen().last(), s("bilgi2:Gelir/Gider Kartı Tanımı Güncellendi"));
        QCOMPARE(logSayisi(f, 104, 7), 1);
    }

    // A card that only an order's service line or a terminal's default portfolio names is still
    // in use: the delete is refused with the in-use text and the row stays; once that use is gone
    // it is deleted.
    void inUseOutsideMovements_data()
    {
        QTest::addColumn<bool>("portfoy");
        QTest::addColumn<QString>("kullanan");
        QTest::addColumn<QString>("birakan");
        QTest::newRow("order line") << false << "INSERT INTO sipariskalem (SIPARISID, STOK, GELIRGIDERID, KALEMISIM) "
                                                "VALUES (1, 0, 7, 'KARGO')"
                                    << "DELETE FROM sipariskalem";
        QTest::newRow("terminal") << true << "INSERT INTO terminal (KOD, ISIM, PORTFOYID) VALUES ('T1', 'EL 1', 7)"
                                  << "UPDATE terminal SET PORTFOYID=0";
    }
    void inUseOutsideMovements()
    {
        QFETCH(bool, portfoy);
        QFETCH(QString, kullanan);
        QFETCH(QString, birakan);
        VELT_OPEN_FIRM_DATABASE(tdb);
        finans::Firma f(tdb->connection(), tdb->connectionText());
        const QString tablo = portfoy ? QStringLiteral("portfoytanim") : QStringLiteral("gelirgidertanim");
        QVERIFY(f.exec(portfoy ? "INSERT INTO portfoytanim (ID, PORTFOYKOD, PORTFOYISIM, AKTIF) VALUES (7, 'P7', 'ŞUBE', 1)"
                               : "INSERT INTO gelirgidertanim (ID, KARTKODU, KARTISMI, AKTIF) VALUES (7, 'GG7', 'KARGO', 1)"));
        QVERIFY(f.exec(kullanan));
        std::unique_ptr<accounts::DefinitionCardWindow> w;
        if (portfoy)
            w = yeniPencere<Tportfoytanimfrm>(f);
        else
            w = yeniPencere<Tgelirgidertanimfrm>(f);
        QVERIFY(w->kartYukle(7));
        QVERIFY(!w->sil());
        const QString kart = portfoy ? s("Portföy") : s("Gelir/Gider");
        QCOMPARE(gorulen(), QStringList{s("hata:Seçili ") + kart + s(" kartı hareket görmüş. Kartı Silemezsiniz. Bu kart "
                                                                    "ile çalışmak istemiyorsanız \"Pasif\" seçeneğini işaretleyin")});
        QCOMPARE(f.sayi(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID=7").arg(tablo)), 1);

        QVERIFY(f.exec(birakan));
        DialogSeam::instance().clear();
        evet();
        QVERIFY(w->sil());
        QCOMPARE(f.sayi(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID=7").arg(tablo)), 0);
    }

    // A cancelled centre question writes nothing and shows nothing, not even the confirmation.
    void cancelledCentreQuestion()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        finans::Firma f(tdb->connection(), tdb->connectionText());
        auto w = yeniPencere<Tgelirgidertanimfrm>(f);
        w->merkezSorusu = [](int) { return -1; };
        w->yeniKartAc();
        w->kodEdit->setText(QStringLiteral("GG1"));
        w->isimEdit->setText(QStringLiteral("KIRA"));
        QVERIFY(!w->kaydet());
        QCOMPARE(gorulen(), QStringList{});
        QCOMPARE(f.sayi("SELECT COUNT(*) FROM gelirgidertanim"), 0);
    }

    // "Banka Portföyü" needs an account; "Kasa Portfoyü" stores 0 even with one still held;
    // an update writes its log row of kind 105.
    void portfolioBankAccount()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        finans::Firma f(tdb->connection(), tdb->connectionText());
        const qint64 hesap = f.hesap(5, QStringLiteral("B05"), s("Banka Hesabı"));
        auto w = yeniPencere<Tportfoytanimfrm>(f);
        w->yeniKartAc();
        QCOMPARE(w->windowTitle(), s("Yeni Portföy Kartı"));
        w->kodEdit->setText(QStringLiteral("P1"));
        w->isimEdit->setText(s("MERKEZ PORTFÖY"));
        w->tipSecildi(1);
        QVERIFY(!w->bankaGrubu->isHidden());
        QVERIFY(!w->kaydet());
        QCOMPARE(gorulen(), QStringList{s("hata:Banka Portföyü Tanımlayabilmek İçin Banka Hesabı Seçmelisiniz")});
        QCOMPARE(f.sayi("SELECT COUNT(*) FROM portfoytanim WHERE PORTFOYKOD='P1'"), 0);
        w->bankaHesabi->kodKutusu()->setText(QStringLiteral("B05"));
        w->bankaHesabi->koduBul();
        QCOMPARE(w->bankaHesabi->id(), hesap);
        evet();
        QVERIFY(w->kaydet());
        const qint64 id = w->kartId();
        QCOMPARE(f.satir(QStringLiteral("portfoytanim"), id).integer(QStringLiteral("BANKAHESAPID")), hesap);

        QVERIFY(w->kartYukle(id));
        QCOMPARE(w->tipKutu->currentIndex(), 1);
        QCOMPARE(w->bankaHesabi->kodKutusu()->text(), QStringLiteral("B05"));
        w->tipSecildi(0);
        QVERIFY(w->bankaGrubu->isHidden());
        QCOMPARE(w->bankaHesabi->id(), hesap); // the window still holds the link
        DialogSeam::instance().clear();
        evet();
        QVERIFY(w->kaydet());
        QCOMPARE(gorulen().last(), s("bilgi2:Portföy Kartı Tanımı Güncellendi"));
        QCOMPARE(f.satir(QStringLiteral("portfoytanim"), id).integer(QStringLiteral("BANKAHESAPID")), 0);
        QCOMPARE(logSayisi(f, 105, id), 1);
    }

    // Enter on a typed code finds the card in any letter case, the code as typed first, among the
    // cards its list shows: every bank; for a bank account the active ones of the user's centre
    // (mode 1) or of no centre. A code outside them opens the list with the typed text instead
    // (closed here, so the field stays empty). "b05" opened the list over "B05" and "B050", and
    // the account of another centre was found.
    void typedCodeLookup_data()
    {
        QTest::addColumn<bool>("hesap");
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<QString>("bulunan");
        QTest::newRow("bank in lower case") << false << "b05" << "B05";
        QTest::newRow("bank as typed first") << false << s("çi1") << s("çi1");
        QTest::newRow("bank in upper case") << false << s("ÇI1") << s("ÇI1");
        QTest::newRow("dotted i") << false << s("iş") << s("İŞ");
        QTest::newRow("account in lower case") << true << "b05" << "B05";
        QTest::newRow("account of no centre") << true << "b07" << "B07";
        QTest::newRow("account of another centre") << true << "B06" << QString();
        QTest::newRow("account of another centre, lower case") << true << "b06" << QString();
        QTest::newRow("passive account") << true << "b08" << QString();
    }
    void typedCodeLookup()
    {
        QFETCH(bool, hesap);
        QFETCH(QString, yazilan);
        QFETCH(QString, bulunan);
        VELT_OPEN_FIRM_DATABASE(tdb);
        finans::Firma f(tdb->connection(), tdb->connectionText());
        f.merkezler(1, 2, {QStringLiteral("2|MERKEZ"), s("3|ŞUBE")});
        for (const QString& kod : {QStringLiteral("B050"), QStringLiteral("B05"), s("ÇI1"), s("çi1"), s("İŞ")})
            QVERIFY(f.banka(kod, kod + QStringLiteral(" BANKASI")) > 0);
        const QString tip = s("Banka Hesabı");
        QVERIFY(f.hesap(101, QStringLiteral("B050"), tip, 2) > 0);
        QVERIFY(f.hesap(102, QStringLiteral("B05"), tip, 2) > 0);
        QVERIFY(f.hesap(103, QStringLiteral("B06"), tip, 3) > 0);
        QVERIFY(f.hesap(104, QStringLiteral("B07"), tip, 0) > 0);
        QVERIFY(f.hesap(105, QStringLiteral("B08"), tip, 2) > 0);
        QVERIFY(f.exec("UPDATE chtanim SET AKTIF=0 WHERE ID=105"));
        QWidget ust;
        accounts::BagliKartAlani* alan = hesap ? accounts::bankaHesabiAlani(&ust) : accounts::bankaAlani(&ust);
        const QString tablo = hesap ? QStringLiteral("chtanim") : QStringLiteral("bankatanim");
        const QString kolon = hesap ? QStringLiteral("CHKOD") : QStringLiteral("BANKAKOD");
        const qint64 beklenen =
            bulunan.isEmpty() ? 0 : f.db->scalar(QStringLiteral("SELECT ID FROM %1 WHERE %2=?").arg(tablo, kolon), {bulunan}).toLongLong();
        DialogSeam::instance().clear();
        alan->kodKutusu()->setText(yazilan);
        alan->koduBul();
        QCOMPARE(alan->id(), beklenen);
        if (beklenen > 0) {
            QCOMPARE(gorulen(), QStringList{}); // no list opened
            QCOMPARE(alan->kodKutusu()->text(), bulunan);
        } else {
            QCOMPARE(gorulen().size(), 1); // the list, closed
        }
    }

    // The stored centre: in mode 2 (no box) the question's answer, in mode 1 the box's choice
    // while the answer only becomes the next proposal.
    void storedCentre_data()
    {
        QTest::addColumn<int>("mod");
        QTest::addColumn<int>("beklenen");
        QTest::newRow("mode 2: the answer") << 2 << 3;
        QTest::newRow("mode 1: the box") << 1 << 2;
    }
    void storedCentre()
    {
        QFETCH(int, mod);
        QFETCH(int, beklenen);
        VELT_OPEN_FIRM_DATABASE(tdb);
        finans::Firma f(tdb->connection(), tdb->connectionText());
        f.merkezler(mod, 0, {QStringLiteral("1|Merkez"), s("2|Şube"), QStringLiteral("3|Depo")});
        auto w = yeniPencere<Tportfoytanimfrm>(f);
        QList<int> oneriler;
        w->merkezSorusu = [&oneriler](int oneri) {
            oneriler << oneri;
            return 3;
        };
        w->yeniKartAc();
        if (mod == 1)
            w->smCombo()->setCurrentIndex(1); // "[2] Şube"
        w->kodEdit->setText(QStringLiteral("P1"));
        w->isimEdit->setText(QStringLiteral("PORTFOY"));
        evet();
        QVERIFY(w->kaydet());
        QCOMPARE(f.satir(QStringLiteral("portfoytanim"), w->kartId()).integer(QStringLiteral("SM")), beklenen);
        QCOMPARE(w->sonMerkez(), 3);
        QCOMPARE(oneriler, QList<int>{0});
    }

    void screenshots()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        finans::Firma f(tdb->connection(), tdb->connectionText());
        f.merkezler(1, 0, {QStringLiteral("1|Merkez"), s("2|Şube")});
        f.hesap(5, QStringLiteral("B05"), s("Banka Hesabı"));
        QVERIFY(f.exec(QString::fromUtf8("INSERT INTO stokozelkod (OZELKODNO, KISAISIM, ACIKLAMA) VALUES (15, 'GENEL', 'GENEL GİDERLER')")));
        QVERIFY(f.exec(QString::fromUtf8("INSERT INTO gelirgidertanim (ID, KARTKODU, KARTISMI, KDVORAN, TIP, OZELKOD, MUHASEBEKODU, "
                                         "KDVMUHASEBEKODU, AKTIF, SM) VALUES (8, 'GG008', 'KİRA GİDERİ', 20, 2, 'GENEL GİDERLER', "
                                         "'770.01', '191.01', 1, 2)")));
        QVERIFY(f.exec(QString::fromUtf8("INSERT INTO portfoytanim (ID, PORTFOYKOD, PORTFOYISIM, PORTFOYACIKLAMA, BANKAHESAPID, "
                                         "MUHASEBEKODU, AKTIF, SM) VALUES (9, 'PRT1', 'BANKA PORTFÖYÜ', 'TAHSİLDEKİ ÇEKLER', 5, "
                                         "'101.01', 1, 1)")));
        auto g = yeniPencere<Tgelirgidertanimfrm>(f);
        QVERIFY(g->kartYukle(8));
        QVERIFY(pencere::ekranGoruntusu(*g, "gelirgidertanim"));
        auto p = yeniPencere<Tportfoytanimfrm>(f);
        QVERIFY(p->kartYukle(9));
        QVERIFY(pencere::ekranGoruntusu(*p, "portfoytanim"));
    }
};

QTEST_MAIN(TestDefinitionCards)
#include "test_definition_cards.moc"

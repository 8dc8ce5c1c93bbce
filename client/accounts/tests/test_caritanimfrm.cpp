// The account card window offscreen on the run's engine, answered through the dialog seam: the
// new card's save with its notice and caption, the questions of the save and their "no", the
// update's questions and notice, the web pair that refuses (and keeps the change mark), delete,
// moving all records, the modal use, stepping and F9, the details menu's dialogs, the screenshot.
#include "cari_ornekleri.h"

#include "accounts/caritanimekaciklamafrm.h"
#include "accounts/caritanimfrm.h"
#include "accounts/veltwebayarfrm.h"

#include "pencere_testi.h"

#include "dbupdate/firm_test_database.h"
#include "scm/dialog_sonuclari.h"
#include "ui/dialog_seam.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using cariornek::s;
using ui::DialogSeam;

namespace {

QStringList gorulen() { return openertest::shownDialogs(); }
void evet(int kac = 1)
{
    for (int i = 0; i < kac; ++i)
        DialogSeam::instance().queueResult(scm::kOnayEvet, {}, {}, QStringLiteral("onay"));
}
void hayir() { DialogSeam::instance().queueResult(scm::kOnayHayir, {}, {}, QStringLiteral("onay")); }

// A card whose account picker answers fixed IDs, one per call (0 when none are left).
class Kart : public accounts::Tcaritanimfrm {
public:
    QList<qint64> secilecek;

protected:
    qint64 cariSec(const QString&, bool, qint64) override { return secilecek.isEmpty() ? 0 : secilecek.takeFirst(); }
};

// Types `metin` key by key; a Turkish letter goes as the key event a Turkish keyboard sends.
void yaz(QLineEdit* e, const QString& metin)
{
    e->setFocus();
    e->selectAll();
    for (QChar c : metin) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(e, c.toLatin1());
            continue;
        }
        QKeyEvent basildi(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent birakildi(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(e, &basildi);
        QApplication::sendEvent(e, &birakildi);
    }
}

// A new card on the screen, with `kod` typed as its code when given; null when it is not shown.
Kart* gosterilenYeniKart(const QString& kod = {})
{
    auto* w = new Kart;
    w->yeniKartAc();
    w->show();
    if (!QTest::qWaitForWindowExposed(w)) {
        delete w;
        return nullptr;
    }
    if (!kod.isEmpty())
        yaz(w->kodEdit, kod);
    return w;
}

} // namespace

class TestCaritanimfrm : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { DialogSeam::instance().setScripted(true); }
    void init() { DialogSeam::instance().clear(); }

    // A new card: typed in upper case, saved after the confirmation, the notice and caption of
    // an existing card; then an update with a changed code asks, logs and shows its notice.
    void saveNewThenUpdate()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        cariornek::Firma f(tdb->connection(), tdb->connectionText());
        auto* w = new Kart;
        w->yeniKartAc();
        QCOMPARE(w->windowTitle(), s("Yeni Cari Hesap Kartı"));
        QCOMPARE(w->tipCombo->currentText(), s("Alıcı"));
        QVERIFY(w->kopyalaButon->isVisibleTo(w) && !w->ayrintiButon->isVisibleTo(w));
        yaz(w->kodEdit, QStringLiteral("c100"));
        yaz(w->unvanEdit, QStringLiteral("yeni musteri"));
        QCOMPARE(w->kodEdit->text(), QStringLiteral("C100"));
        QVERIFY(w->degisiklikVar());
        evet();
        QVERIFY(w->kaydet());
        const qint64 id = w->kartId();
        QCOMPARE(f.sayi("SELECT COUNT(*) FROM chtanim WHERE CHKOD='C100'"), 1);
        QCOMPARE(f.db->scalar(QStringLiteral("SELECT ANACHID FROM chtanim WHERE ID=?"), {id}).toLongLong(), id);
        QCOMPARE(gorulen(), (QStringList{s("onay:Ekrandaki bilgi kaydedilecek onaylıyor musunuz?"),
                                         s("bilgi2:Cari Hesap Kartı Kaydedildi")}));
        QCOMPARE(w->windowTitle(), s("Cari Hesap Kartı [YENİ MUSTERİ]"));
        QVERIFY(!w->kopyalaButon->isVisibleTo(w) && w->ayrintiButon->isVisibleTo(w));

        DialogSeam::instance().clear();
        yaz(w->kodEdit, QStringLiteral("C101"));
        evet(2);
        QVERIFY(w->kaydet());
        QCOMPARE(gorulen(), (QStringList{s("onay:Ekrandaki bilgi kaydedilecek onaylıyor musunuz?"),
                                         s("onay:Cari kart kodunu değiştiriyorsunuz. Emin misiniz?"),
                                         s("bilgi2:Cari Hesap Kartı Tanımı Güncellendi")}));
        QCOMPARE(f.sayi("SELECT COUNT(*) FROM log WHERE TIP=101"), 1);
        QCOMPARE(f.db->scalar(QStringLiteral("SELECT CHKOD FROM chtanim WHERE ID=?"), {id}).toString(), QStringLiteral("C101"));
        delete w;
    }

    // Numbers as a clerk types them, and a text that is not one: "ab12c" in "Kredi Limiti" is
    // refused with its reason and the old value stays; the title takes at most its column.
    void numbersAndTextWidths_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("stored");
        QTest::addColumn<bool>("refused");
        QTest::newRow("comma") << "12,5" << 12.5 << false;
        QTest::newRow("point") << "12.5" << 12.5 << false;
        QTest::newRow("grouped") << "1.234,5" << 1234.5 << false;
        QTest::newRow("big amount") << "12.345.678,90" << 12345678.9 << false;
        QTest::newRow("three decimals kept beyond the column") << "12,345" << 12.35 << false;
        QTest::newRow("letters") << "ab12c" << 7.0 << true;
        QTest::newRow("two commas") << "1,2,3" << 7.0 << true;
    }

    void numbersAndTextWidths()
    {
        QFETCH(QString, typed);
        QFETCH(double, stored);
        QFETCH(bool, refused);
        VELT_OPEN_FIRM_DATABASE(tdb);
        cariornek::Firma f(tdb->connection(), tdb->connectionText());
        Kart* w = gosterilenYeniKart(QStringLiteral("C200"));
        QVERIFY(w);
        auto* limit = w->findChild<QLineEdit*>(QStringLiteral("krediLimitEdit"));
        QVERIFY(limit);
        yaz(w->unvanEdit, QString(300, u'A'));
        QCOMPARE(w->unvanEdit->text().size(), 255);
        yaz(limit, QStringLiteral("7"));
        QTest::keyClick(limit, Qt::Key_Tab);
        QCOMPARE(limit->text(), QStringLiteral("7"));
        DialogSeam::instance().clear();
        yaz(limit, typed);
        QTest::keyClick(limit, Qt::Key_Tab);
        QCOMPARE(gorulen().contains(s("hata:Geçersiz sayı")), refused);
        if (refused)
            QCOMPARE(limit->text(), QStringLiteral("7"));
        evet();
        QVERIFY(w->kaydet());
        QCOMPARE(f.db->scalar(QStringLiteral("SELECT KREDILIMIT FROM chtanim WHERE ID=?"), {w->kartId()}).toDouble(), stored);
        QCOMPARE(f.db->scalar(QStringLiteral("SELECT CHUNVAN FROM chtanim WHERE ID=?"), {w->kartId()}).toString().size(), 255);
        delete w;
    }

    // Texts as a clerk types or pastes them, saved through the card and read back: titles and
    // addresses in Turkish upper case, numbers kept with their leading zeros, and web and
    // e-mail addresses in lower case whose capital I stays an i (a dotless ı makes the address
    // one no mail server knows).
    void textsStoredAsTyped_data()
    {
        QTest::addColumn<QString>("alan");
        QTest::addColumn<QString>("kolon");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("e-mail in capitals") << "epostaEdit" << "EPOSTA" << "INFO@FIRMA.COM.TR" << "info@firma.com.tr";
        QTest::newRow("e-mail mixed") << "epostaEdit" << "EPOSTA" << s("Ali.Isik@Ornek.com") << "ali.isik@ornek.com";
        QTest::newRow("e-mail dotted capital") << "epostaEdit" << "EPOSTA" << s("İNFO@ÇİÇEK.COM") << s("info@çiçek.com");
        QTest::newRow("e-mail typed in lower case") << "epostaEdit" << "EPOSTA" << s("satış@ışık.com") << s("satış@ışık.com");
        QTest::newRow("web in capitals") << "webEdit" << "WEB" << "WWW.ISTANBULCAY.COM" << "www.istanbulcay.com";
        QTest::newRow("title") << "unvanEdit" << "CHUNVAN" << s("şişli çiçekçilik ltd") << s("ŞİŞLİ ÇİÇEKÇİLİK LTD");
        QTest::newRow("address") << "faturaAdresEdit" << "CHADRESFATURA" << s("ığdır cad. no:5") << s("IĞDIR CAD. NO:5");
        QTest::newRow("tax number with zeros") << "vergiNoEdit" << "VERGINO" << "0012345678" << "0012345678";
        QTest::newRow("telephone") << "tel1Edit" << "CHTEL1" << "0 (212) 555 12 12" << "0 (212) 555 12 12";
    }

    void textsStoredAsTyped()
    {
        QFETCH(QString, alan);
        QFETCH(QString, kolon);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        VELT_OPEN_FIRM_DATABASE(tdb);
        cariornek::Firma f(tdb->connection(), tdb->connectionText());
        Kart* w = gosterilenYeniKart(QStringLiteral("C210"));
        QVERIFY(w);
        yaz(w->unvanEdit, QStringLiteral("YAZIM"));
        auto* e = w->findChild<QLineEdit*>(alan);
        QVERIFY(e);
        yaz(e, typed);
        evet();
        QVERIFY(w->kaydet());
        const QString sql = QStringLiteral("SELECT %1 FROM chtanim WHERE ID=?").arg(kolon);
        QCOMPARE(f.db->scalar(sql, {w->kartId()}).toString(), stored);
        // Pasted whole, as from a business card's scan, the address keeps its i as well.
        e->setFocus();
        e->selectAll();
        e->insert(typed);
        QCOMPARE(e->text(), stored);
        delete w;
    }

    // Tab from the code goes to the title, so a title beginning with "P" does not land in the
    // Aktif/Pasif box; nor do letters typed into the box itself make the card passive.
    void typedTitleKeepsCardActive()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        cariornek::Firma f(tdb->connection(), tdb->connectionText());
        Kart* w = gosterilenYeniKart();
        QVERIFY(w);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        yaz(w->kodEdit, QStringLiteral("c300"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w->unvanEdit);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("piyasa market"));
        w->aktifCombo->setFocus();
        QTest::keyClicks(w->aktifCombo, QStringLiteral("p"));
        QCOMPARE(w->aktifCombo->currentText(), QStringLiteral("Aktif"));
        evet();
        QVERIFY(w->kaydet());
        const QString sql = QStringLiteral("SELECT CHKOD,CHUNVAN,AKTIF FROM chtanim WHERE ID=?");
        const db::Dataset kart = f.db->query(sql, {w->kartId()});
        QCOMPARE(kart.text(QStringLiteral("CHKOD")) + u'/' + kart.text(QStringLiteral("CHUNVAN")), s("C300/PİYASA MARKET"));
        QCOMPARE(kart.integer(QStringLiteral("AKTIF")), 1);
        delete w;
    }

    // Enter on a number the field refuses keeps the focus there: the clerk's corrected entry goes
    // into that field, not into the next one (a credit limit typed again as the risk limit).
    void refusedNumberKeepsFocus_data()
    {
        QTest::addColumn<QString>("alan");
        QTest::addColumn<QString>("yanlis");
        QTest::addColumn<QString>("hata");
        QTest::addColumn<QString>("dogru");
        QTest::addColumn<QString>("kolon");
        QTest::addColumn<double>("saklanan");
        QTest::addColumn<QString>("sonrakiKolon");
        QTest::newRow("discount with a percent sign") << "iskonto2Edit" << "%7,5" << s("Geçersiz sayı") << "7,5" << "ISKONTO2"
                                                      << 7.5 << "MUAFIYET";
        QTest::newRow("grace days with a fraction") << "muafiyetEdit" << "7,5" << s("Bu alana tam sayı girilmelidir") << "30"
                                                    << "MUAFIYET" << 30.0 << "KREDILIMIT";
        QTest::newRow("credit limit with two commas") << "krediLimitEdit" << "1.234,5,0" << s("Geçersiz sayı") << "1.234,50"
                                                      << "KREDILIMIT" << 1234.5 << "RISKLIMIT";
    }

    void refusedNumberKeepsFocus()
    {
        QFETCH(QString, alan);
        QFETCH(QString, yanlis);
        QFETCH(QString, hata);
        QFETCH(QString, dogru);
        QFETCH(QString, kolon);
        QFETCH(double, saklanan);
        QFETCH(QString, sonrakiKolon);
        VELT_OPEN_FIRM_DATABASE(tdb);
        cariornek::Firma f(tdb->connection(), tdb->connectionText());
        Kart* w = gosterilenYeniKart(QStringLiteral("C220"));
        QVERIFY(w);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        yaz(w->unvanEdit, QStringLiteral("YANLIS GIRIS"));
        auto* e = w->findChild<QLineEdit*>(alan);
        QVERIFY(e);
        yaz(e, yanlis);
        QTest::keyClick(e, Qt::Key_Return);
        QCOMPARE(gorulen(), QStringList{QStringLiteral("hata:") + hata});
        QCOMPARE(QApplication::focusWidget(), e);
        yaz(e, dogru);
        QTest::keyClick(e, Qt::Key_Return);
        QVERIFY(QApplication::focusWidget() != e);
        evet();
        QVERIFY(w->kaydet());
        const db::Dataset kart =
            f.db->query(QStringLiteral("SELECT %1,%2 FROM chtanim WHERE ID=?").arg(kolon, sonrakiKolon), {w->kartId()});
        QCOMPARE(kart.number(kolon), saklanan);
        QCOMPARE(kart.number(sonrakiKolon), 0.0);
        delete w;
    }

    // A code typed over the chosen main account or price list no longer names it: the choice
    // goes with its name, so the save does not store the earlier card or list under the typed
    // code (an account without a main account stores its own ID, a list 0).
    void codeTypedOverChoiceDropsIt_data()
    {
        QTest::addColumn<QString>("alan");
        QTest::addColumn<QString>("isimAlani");
        QTest::addColumn<QString>("kolon");
        QTest::addColumn<qint64>("saklanan");
        QTest::newRow("main account") << "anaKodEdit" << "anaUnvanEdit" << "ANACHID" << qint64(81);
        QTest::newRow("special price list") << "fiyatListeKodEdit" << "fiyatListeIsimEdit" << "FIYATLISTEID" << qint64(0);
        QTest::newRow("purchase price list") << "alisListeKodEdit" << "alisListeIsimEdit" << "ALISFIYATLISTEID" << qint64(0);
    }

    void codeTypedOverChoiceDropsIt()
    {
        QFETCH(QString, alan);
        QFETCH(QString, isimAlani);
        QFETCH(QString, kolon);
        QFETCH(qint64, saklanan);
        VELT_OPEN_FIRM_DATABASE(tdb);
        cariornek::Firma f(tdb->connection(), tdb->connectionText());
        QVERIFY(f.fiyatListesi(3, "BAYI", "BAYİ FİYATLARI"));
        QVERIFY(f.fiyatListesi(4, "ALIS", "ALIŞ FİYATLARI"));
        QVERIFY(f.cari(80, "C080", "ANA HESAP"));
        QVERIFY(f.cari(81, "C081", "ŞUBE", "Alıcı", QStringLiteral("ANACHID=80;FIYATLISTEID=3;ALISFIYATLISTEID=4")));
        Kart* w = new Kart;
        w->kartAc(81);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        auto* kod = w->findChild<QLineEdit*>(alan);
        auto* isim = w->findChild<QLineEdit*>(isimAlani);
        QVERIFY(kod && isim);
        QVERIFY(!kod->text().isEmpty() && !isim->text().isEmpty());
        yaz(kod, QStringLiteral("C09"));
        QCOMPARE(kod->text(), QStringLiteral("C09"));
        QVERIFY(isim->text().isEmpty() || isim->text() == accounts::AccountCard::alisListesiYokMetni());
        QVERIFY(w->degisiklikVar());
        evet();
        QVERIFY(w->kaydet());
        const QString sql = QStringLiteral("SELECT %1 FROM chtanim WHERE ID=81").arg(kolon);
        QCOMPARE(f.db->scalar(sql).toLongLong(), saklanan);
        delete w;
    }

    // The coordinate as a clerk types it, saved through the card and shown again on reload
    // with a decimal comma like every other number.
    void coordinates_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<qint64>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("comma") << "41,0082" << qint64(41008200) << "41,008200";
        QTest::newRow("point from a map page") << "41.0082" << qint64(41008200) << "41,008200";
        QTest::newRow("shown with a decimal point") << "40,99" << qint64(40990000) << "40,990000";
    }
    void coordinates()
    {
        QFETCH(QString, typed);
        QFETCH(qint64, stored);
        QFETCH(QString, shown);
        VELT_OPEN_FIRM_DATABASE(tdb);
        cariornek::Firma f(tdb->connection(), tdb->connectionText());
        Kart* w = gosterilenYeniKart(QStringLiteral("C300"));
        QVERIFY(w);
        yaz(w->unvanEdit, s("ÇINAR GIDA"));
        yaz(w->enlemEdit, typed);
        yaz(w->boylamEdit, QStringLiteral("29,03"));
        evet();
        QVERIFY(w->kaydet());
        QCOMPARE(f.db->scalar(QStringLiteral("SELECT GPSENLEM FROM chtanim WHERE ID=?"), {w->kartId()}).toLongLong(), stored);
        const qint64 id = w->kartId();
        delete w;
        w = new Kart;
        w->kartAc(id);
        QCOMPARE(w->enlemEdit->text(), shown);
        QCOMPARE(w->boylamEdit->text(), QStringLiteral("29,030000"));
        delete w;
    }

    // A coordinate that is no number (a letter O for a zero, two commas, a word) stops the save
    // with its reason and the focus on the field, its page brought forward; the stored location
    // stays as it was.
    void badCoordinateStopsSave_data()
    {
        QTest::addColumn<QString>("alan");
        QTest::addColumn<QString>("typed");
        QTest::newRow("letter O in the latitude") << "enlemEdit" << "41,0O82";
        QTest::newRow("two commas in the latitude") << "enlemEdit" << "41,00,82";
        QTest::newRow("a word in the longitude") << "boylamEdit" << "kuzey";
    }
    void badCoordinateStopsSave()
    {
        QFETCH(QString, alan);
        QFETCH(QString, typed);
        VELT_OPEN_FIRM_DATABASE(tdb);
        cariornek::Firma f(tdb->connection(), tdb->connectionText());
        Kart* w = gosterilenYeniKart(QStringLiteral("C300"));
        QVERIFY(w);
        yaz(w->unvanEdit, s("ÇINAR GIDA"));
        yaz(w->enlemEdit, QStringLiteral("40,99"));
        yaz(w->boylamEdit, QStringLiteral("29,03"));
        evet();
        QVERIFY(w->kaydet());
        const qint64 id = w->kartId();
        DialogSeam::instance().clear();
        auto* e = w->findChild<QLineEdit*>(alan);
        QVERIFY(e);
        yaz(e, typed);
        w->sayfalar->setCurrentIndex(0);
        QVERIFY(!w->kaydet());
        QVERIFY(gorulen().contains(s("hata:Geçersiz sayı")));
        QTRY_COMPARE(w->focusWidget(), e);
        QCOMPARE(f.db->scalar(QStringLiteral("SELECT GPSENLEM FROM chtanim WHERE ID=?"), {id}).toLongLong(), 40990000);
        QCOMPARE(f.db->scalar(QStringLiteral("SELECT GPSBOYLAM FROM chtanim WHERE ID=?"), {id}).toLongLong(), 29030000);
        QCOMPARE(e->text(), typed); // kept for the clerk to correct
        delete w;
    }

    // "Muafiyet(Gün)" is a whole count of days (an int column): a decimal is refused with its
    // reason like a text that is no number, the field keeps its last value and that is stored;
    // a whole number is stored as typed.
    void graceDaysAreWhole_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("whole days") << "45" << 45 << QString();
        QTest::newRow("decimal days") << "12,5" << 30 << s("hata:Bu alana tam sayı girilmelidir");
        QTest::newRow("decimal point") << "7.5" << 30 << s("hata:Bu alana tam sayı girilmelidir");
        QTest::newRow("letters") << "ab" << 30 << s("hata:Geçersiz sayı");
    }
    void graceDaysAreWhole()
    {
        QFETCH(QString, typed);
        QFETCH(int, stored);
        QFETCH(QString, shown);
        VELT_OPEN_FIRM_DATABASE(tdb);
        cariornek::Firma f(tdb->connection(), tdb->connectionText());
        Kart* w = gosterilenYeniKart(QStringLiteral("C300"));
        QVERIFY(w);
        auto* muafiyet = w->findChild<QLineEdit*>(QStringLiteral("muafiyetEdit"));
        QVERIFY(muafiyet);
        yaz(w->unvanEdit, QStringLiteral("Vadeli Ticaret"));
        yaz(muafiyet, QStringLiteral("30"));
        QTest::keyClick(muafiyet, Qt::Key_Tab);
        DialogSeam::instance().clear();
        yaz(muafiyet, typed);
        QTest::keyClick(muafiyet, Qt::Key_Tab);
        QCOMPARE(gorulen(), shown.isEmpty() ? QStringList() : QStringList{shown});
        QCOMPARE(muafiyet->text(), shown.isEmpty() ? typed : QStringLiteral("30"));
        evet();
        QVERIFY(w->kaydet());
        const QVariant value = f.db->scalar(QStringLiteral("SELECT MUAFIYET FROM chtanim WHERE ID=?"), {w->kartId()});
        QCOMPARE(value.toDouble(), double(stored));
        delete w;
    }

    // Saved while the keyboard is still in the field with a refused entry: the card is not
    // written with the field's last value, the reason is shown, the field keeps its last value.
    void saveWithRefusedEntryInFocus()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        cariornek::Firma f(tdb->connection(), tdb->connectionText());
        Kart* w = gosterilenYeniKart(QStringLiteral("C301"));
        QVERIFY(w);
        auto* muafiyet = w->findChild<QLineEdit*>(QStringLiteral("muafiyetEdit"));
        yaz(w->unvanEdit, QStringLiteral("Vadeli Ticaret"));
        yaz(muafiyet, QStringLiteral("30"));
        QTest::keyClick(muafiyet, Qt::Key_Tab);
        yaz(muafiyet, QStringLiteral("12,5"));
        QCOMPARE(QApplication::focusWidget(), muafiyet);
        DialogSeam::instance().clear();
        QVERIFY(!w->kaydet());
        QCOMPARE(gorulen(), QStringList{s("hata:Bu alana tam sayı girilmelidir")});
        QCOMPARE(muafiyet->text(), QStringLiteral("30"));
        QCOMPARE(f.db->scalar(QStringLiteral("SELECT COUNT(*) FROM chtanim WHERE CHKOD='C301'")).toInt(), 0);
        delete w;
    }

    // "İskonto1(%)" and "İskonto2(%)" are rates the account's invoices and orders take as their
    // account discounts: a rate outside 0-100 is refused as it is there, the field keeps its last
    // value and that is stored; a rate inside, its edges included, is stored as typed.
    void discountsArePercentages_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("stored");
        QTest::addColumn<bool>("refused");
        QTest::newRow("a rate with a comma") << "iskonto1Edit" << "ISKONTO1" << "12,5" << 12.5 << false;
        QTest::newRow("the whole price") << "iskonto2Edit" << "ISKONTO2" << "100" << 100.0 << false;
        QTest::newRow("none") << "iskonto1Edit" << "ISKONTO1" << "0" << 0.0 << false;
        QTest::newRow("over the price") << "iskonto1Edit" << "ISKONTO1" << "150" << 10.0 << true;
        QTest::newRow("a cent over") << "iskonto2Edit" << "ISKONTO2" << "100,01" << 10.0 << true;
        QTest::newRow("negative") << "iskonto2Edit" << "ISKONTO2" << "-5" << 10.0 << true;
        QTest::newRow("grouped thousands") << "iskonto1Edit" << "ISKONTO1" << "1.234,50" << 10.0 << true;
    }
    void discountsArePercentages()
    {
        QFETCH(QString, field);
        QFETCH(QString, column);
        QFETCH(QString, typed);
        QFETCH(double, stored);
        QFETCH(bool, refused);
        VELT_OPEN_FIRM_DATABASE(tdb);
        cariornek::Firma f(tdb->connection(), tdb->connectionText());
        Kart* w = gosterilenYeniKart(QStringLiteral("C310"));
        QVERIFY(w);
        auto* iskonto = w->findChild<QLineEdit*>(field);
        QVERIFY(iskonto);
        yaz(w->unvanEdit, QStringLiteral("iskontolu bayi"));
        yaz(iskonto, QStringLiteral("10"));
        QTest::keyClick(iskonto, Qt::Key_Tab);
        DialogSeam::instance().clear();
        yaz(iskonto, typed);
        QTest::keyClick(iskonto, Qt::Key_Tab);
        QCOMPARE(gorulen(), refused ? QStringList{s("hata:İskonto oranı 0 ile 100 arasında olmalıdır")} : QStringList());
        if (refused)
            QCOMPARE(iskonto->text(), QStringLiteral("10"));
        evet();
        QVERIFY(w->kaydet());
        QCOMPARE(f.db->scalar(QStringLiteral("SELECT %1 FROM chtanim WHERE ID=?").arg(column), {w->kartId()}).toDouble(),
                 stored);
        delete w;
    }

    // The calculator (Ctrl+H) on a bounded number field: a result the field refuses when typed
    // (a discount outside 0-100, a fraction of a day) is refused with the same reason, the field
    // keeps its value and that is stored; a result it takes is stored as the calculator gave it.
    void calculatorResultAsTyped_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shownText"); // the field's text after the calculator
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("refusal");
        const QString iskonto = s("hata:İskonto oranı 0 ile 100 arasında olmalıdır");
        QTest::newRow("a rate") << "iskonto1Edit" << "ISKONTO1" << "C100/8=" << "12,50" << 12.5 << QString();
        QTest::newRow("over the price") << "iskonto1Edit" << "ISKONTO1" << "C75*2=" << "10" << 10.0 << iskonto;
        QTest::newRow("negative") << "iskonto2Edit" << "ISKONTO2" << "C10-15=" << "10" << 10.0 << iskonto;
        QTest::newRow("whole days") << "muafiyetEdit" << "MUAFIYET" << "C45+15=" << "60" << 60.0 << QString();
        QTest::newRow("half a day") << "muafiyetEdit" << "MUAFIYET" << "C5/2=" << "10" << 10.0
                                    << s("hata:Bu alana tam sayı girilmelidir");
    }
    void calculatorResultAsTyped()
    {
        QFETCH(QString, field);
        QFETCH(QString, column);
        QFETCH(QString, keys);
        QFETCH(QString, shownText);
        QFETCH(double, stored);
        QFETCH(QString, refusal);
        VELT_OPEN_FIRM_DATABASE(tdb);
        cariornek::Firma f(tdb->connection(), tdb->connectionText());
        Kart* w = gosterilenYeniKart(QStringLiteral("C311"));
        QVERIFY(w);
        auto* alan = w->findChild<QLineEdit*>(field);
        QVERIFY(alan);
        yaz(w->unvanEdit, QStringLiteral("iskontolu bayi"));
        yaz(alan, QStringLiteral("10"));
        QTest::keyClick(alan, Qt::Key_Tab);
        alan->setFocus();
        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(scm::kKabul, keys);
        QTest::keyClick(alan, Qt::Key_H, Qt::ControlModifier);
        QCOMPARE(DialogSeam::instance().shown().value(0).kind, QStringLiteral("hesapmakinesi"));
        QCOMPARE(gorulen().mid(1), refusal.isEmpty() ? QStringList() : QStringList{refusal});
        QCOMPARE(alan->text(), shownText);
        evet();
        QVERIFY(w->kaydet());
        QCOMPARE(f.db->scalar(QStringLiteral("SELECT %1 FROM chtanim WHERE ID=?").arg(column), {w->kartId()}).toDouble(),
                 stored);
        delete w;
    }

    // A rate stored over 100 before (an import, an older program) loads as it is and a save of
    // another field keeps it: only what the clerk types is refused.
    void storedDiscountOverHundredStays()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        cariornek::Firma f(tdb->connection(), tdb->connectionText());
        QVERIFY(f.cari(61, "C061", "ESKİ BAYİ", "Alıcı", QStringLiteral("ISKONTO1=150")));
        auto* w = new Kart;
        w->kartAc(61);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        auto* iskonto = w->findChild<QLineEdit*>(QStringLiteral("iskonto1Edit"));
        QCOMPARE(iskonto->text(), QStringLiteral("150,00"));
        yaz(w->unvanEdit, QStringLiteral("eski bayi"));
        DialogSeam::instance().clear();
        evet();
        QVERIFY(w->kaydet());
        QVERIFY(!gorulen().contains(s("hata:İskonto oranı 0 ile 100 arasında olmalıdır")));
        QCOMPARE(f.db->scalar(QStringLiteral("SELECT ISKONTO1 FROM chtanim WHERE ID=61")).toDouble(), 150.0);
        QCOMPARE(f.db->scalar(QStringLiteral("SELECT CHUNVAN FROM chtanim WHERE ID=61")).toString(), s("ESKİ BAYİ"));
        delete w;
    }

    // A special code chosen from its list goes in whole: one that fits its column (100) is
    // stored as chosen, one longer than the column (a list value may hold 255) stops the save
    // with the field's limit and writes nothing, where the typing limit cut it to 100 unseen.
    void specialCodeFromTheList_data()
    {
        QTest::addColumn<int>("uzunluk");
        QTest::newRow("the column's width") << 100;
        QTest::newRow("longer than the column") << 120;
    }
    void specialCodeFromTheList()
    {
        QFETCH(int, uzunluk);
        VELT_OPEN_FIRM_DATABASE(tdb);
        cariornek::Firma f(tdb->connection(), tdb->connectionText());
        const QString kod = QString(uzunluk - 6, u'Ş') + s("İĞÜÇÖı");
        QVERIFY(f.db->exec(QStringLiteral("INSERT INTO stokozelkod (OZELKODNO,KISAISIM,ACIKLAMA) VALUES (4,'U',?)"), {kod}));
        Kart* w = gosterilenYeniKart(QStringLiteral("C320"));
        QVERIFY(w);
        yaz(w->unvanEdit, QStringLiteral("bolge bayisi"));
        QComboBox* c = w->ozelKodlar[0];
        c->setCurrentIndex(c->findText(kod));
        QCOMPARE(c->currentText(), kod);
        DialogSeam::instance().clear();
        evet();
        const bool yazilir = uzunluk <= 100;
        QCOMPARE(w->kaydet(), yazilir);
        if (yazilir) {
            QCOMPARE(f.db->scalar(QStringLiteral("SELECT OZELKOD1 FROM chtanim WHERE CHKOD='C320'")).toString(), kod);
        } else {
            QCOMPARE(gorulen().last(),
                     s("hata:Özel Kod 1 en fazla 100 karakter olabilir; girilen metin 120 karakter. Lütfen kısaltın."));
            QCOMPARE(f.sayi("SELECT COUNT(*) FROM chtanim WHERE CHKOD='C320'"), 0);
            QVERIFY(c->hasFocus() || c->isAncestorOf(QApplication::focusWidget()));
        }
        delete w;
    }

    // The save's stops, as one table: each writes nothing and shows what it says.
    void saveStops_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("vergiNo");
        QTest::addColumn<QList<int>>("cevaplar"); // onay answers in order, 1 yes / -1 no
        QTest::addColumn<QStringList>("beklenen");
        const QString soru = s(" cari hesabına kaydedilmiş. Kayıda devam edilsin mi?");
        QTest::newRow("empty code") << QString() << QString() << QList<int>{}
                                    << QStringList{s("hata:Cari Hesap kodu olmadan işleme devam edemezsiniz")};
        QTest::newRow("taken code, no") << QStringLiteral("C001") << QString() << QList<int>{scm::kOnayHayir}
                                        << QStringList{s("onay:Belirtilen Cari Kod (C001) ALFA") + soru};
        QTest::newRow("taken code typed with blanks")
            << QStringLiteral(" C001  ") << QString() << QList<int>{scm::kOnayHayir}
            << QStringList{s("onay:Belirtilen Cari Kod (C001) ALFA") + soru};
        QTest::newRow("blanks only") << QStringLiteral("   ") << QString() << QList<int>{}
                                     << QStringList{s("hata:Cari Hesap kodu olmadan işleme devam edemezsiniz")};
        QTest::newRow("both asked after a no")
            << QStringLiteral("C001") << QStringLiteral("222") << QList<int>{scm::kOnayHayir, scm::kOnayEvet}
            << QStringList{s("onay:Belirtilen Cari Kod (C001) ALFA") + soru, s("onay:Belirtilen Vergi Numarası (C002) BETA") + soru};
        QTest::newRow("confirmation no") << QStringLiteral("C009") << QString() << QList<int>{scm::kOnayHayir}
                                         << QStringList{s("onay:Ekrandaki bilgi kaydedilecek onaylıyor musunuz?")};
    }
    void saveStops()
    {
        QFETCH(QString, kod);
        QFETCH(QString, vergiNo);
        QFETCH(QList<int>, cevaplar);
        QFETCH(QStringList, beklenen);
        VELT_OPEN_FIRM_DATABASE(tdb);
        cariornek::Firma f(tdb->connection(), tdb->connectionText());
        QVERIFY(f.cari(40, "C001", "ALFA"));
        QVERIFY(f.cari(41, "C002", "BETA", "Alıcı", QStringLiteral("VERGINO='222'")));
        const qint64 kartlar = f.sayi("SELECT COUNT(*) FROM chtanim");
        auto* w = new Kart;
        w->yeniKartAc();
        w->kodEdit->setText(kod);
        w->unvanEdit->setText(QStringLiteral("YENI"));
        w->vergiNoEdit->setText(vergiNo);
        for (int c : cevaplar)
            DialogSeam::instance().queueResult(c, {}, {}, QStringLiteral("onay"));
        QVERIFY(!w->kaydet());
        QCOMPARE(gorulen(), beklenen);
        QCOMPARE(f.sayi("SELECT COUNT(*) FROM chtanim"), kartlar);
        delete w;
    }

    // A new card's code is saved without the blanks typed around it; a stored code with a
    // trailing blank is kept as it stands when its card is saved again, without the code question.
    void codeBlanksTrimmedOnNewCard()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        cariornek::Firma f(tdb->connection(), tdb->connectionText());
        QVERIFY(f.cari(40, "C400 ", "ESKİ"));
        auto* w = gosterilenYeniKart(QStringLiteral("  c300 "));
        QVERIFY(w);
        yaz(w->unvanEdit, s("çay ocağı"));
        evet();
        QVERIFY(w->kaydet());
        QCOMPARE(w->kodEdit->text(), QStringLiteral("C300"));
        QCOMPARE(f.db->scalar(QStringLiteral("SELECT CHKOD FROM chtanim WHERE ID=?"), {w->kartId()}).toString(),
                 QStringLiteral("C300"));
        delete w;

        DialogSeam::instance().clear();
        w = new Kart;
        w->kartAc(40);
        yaz(w->unvanEdit, s("ESKİ MÜŞTERİ"));
        evet();
        QVERIFY(w->kaydet());
        QCOMPARE(gorulen(), (QStringList{s("onay:Ekrandaki bilgi kaydedilecek onaylıyor musunuz?"),
                                         s("bilgi2:Cari Hesap Kartı Tanımı Güncellendi")}));
        QCOMPARE(f.db->scalar(QStringLiteral("SELECT CHKOD FROM chtanim WHERE ID=40")).toString(), QStringLiteral("C400 "));
        delete w;
    }

    // A web pair used by another card stops the save with its message; the change mark stays,
    // so closing asks; the same name with another password saves. The dialog's close box keeps
    // the card's values.
    void webPairKeepsChangeMark()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        cariornek::Firma f(tdb->connection(), tdb->connectionText());
        QVERIFY(f.cari(50, "C050", "WEBLI", "Alıcı", QStringLiteral("VELTWEBKULLANICIADI='ali';VELTWEBPAROLA='gizli'")));
        QVERIFY(f.cari(51, "C051", "IKINCI"));
        QPointer<Kart> w = new Kart;
        w->kartAc(51);
        DialogSeam::instance().queueResult(2, {}, {}, QLatin1String(accounts::kWebGirisTuru)); // the close box
        w->webGirisBilgileri();
        QCOMPARE(w->kart().webKullaniciAdi(), QString());
        DialogSeam::instance().queueResult(-1, QVariantMap{{QStringLiteral("kullaniciEdit"), QStringLiteral("ali")},
                                                           {QStringLiteral("parolaEdit"), QStringLiteral("gizli")}},
                                           {}, QLatin1String(accounts::kWebGirisTuru));
        w->webGirisBilgileri();
        QCOMPARE(w->kart().webParola(), QStringLiteral("gizli"));
        QVERIFY(!w->degisiklikVar()); // the dialog marks nothing
        QVERIFY(!gorulen().join(u' ').contains(QStringLiteral("gizli")));
        yaz(w->unvanEdit, QStringLiteral("IKINCI KART"));
        DialogSeam::instance().clear();
        QVERIFY(!w->kaydet());
        QCOMPARE(gorulen().last(), s("hata:Web hizmeti için belirtilen kullanıcı adı ve şifre başka bir kullanıcı için "
                                     "tanımlanmış. Kayıt Durduruldu"));
        QCOMPARE(f.db->scalar(QStringLiteral("SELECT CHUNVAN FROM chtanim WHERE ID=51")).toString(), QStringLiteral("IKINCI"));
        QVERIFY(w->degisiklikVar());
        DialogSeam::instance().clear();
        hayir();
        w->close();
        QVERIFY(!w.isNull());
        QCOMPARE(gorulen(), QStringList{s("onay:Kartı kapatırsanız kaydetmediğiniz verileri kaybedersiniz. Şimdi kapatılsın mı?")});

        w->kart().setWebGiris(QStringLiteral("ali"), QStringLiteral("baska"));
        evet();
        QVERIFY(w->kaydet());
        QCOMPARE(f.db->scalar(QStringLiteral("SELECT VELTWEBPAROLA FROM chtanim WHERE ID=51")).toString(), QStringLiteral("baska"));
        delete w.data();
    }

    // Delete through the window: a used card gets the in-use message, a free one the question,
    // the notice, and an empty new card; its addresses go with it.
    void deleteCard()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        cariornek::Firma f(tdb->connection(), tdb->connectionText());
        QVERIFY(f.cari(60, "C060", "HAREKETLI"));
        QVERIFY(f.cari(61, "C061", "BOS"));
        QVERIFY(f.exec("INSERT INTO gelirgiderkalem (CHID) VALUES (60)"));
        QVERIFY(f.exec("INSERT INTO faturaadres (CHID,ADRES) VALUES (61,'A')"));
        auto* w = new Kart;
        w->kartAc(60);
        QVERIFY(!w->sil());
        QCOMPARE(gorulen().last(), s("hata:Seçili cari hesap kartının hareketleri var. Kartı Silemezsiniz. Bu kart ile "
                                     "çalışmak istemiyorsanız \"Pasif\" seçeneğini işaretleyin"));
        QVERIFY(w->kartYukle(61));
        DialogSeam::instance().clear();
        evet();
        QVERIFY(w->sil());
        QCOMPARE(gorulen(), (QStringList{s("onay:Cari Hesap kartı silinecek! Emin misiniz?"), s("bilgi2:Cari Hesap Kartı Silindi")}));
        QCOMPARE(f.sayi("SELECT COUNT(*) FROM chtanim WHERE ID=61"), 0);
        QCOMPARE(f.adresSayisi(61), 0);
        QVERIFY(w->kart().yeni());
        QCOMPARE(w->windowTitle(), s("Yeni Cari Hesap Kartı"));
        delete w;
    }

    // Moving all records asks the change right first, then its two questions; the completion
    // message only after the commit; a failure shows the error and moves nothing.
    void moveRecords()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        cariornek::Firma f(tdb->connection(), tdb->connectionText());
        QVERIFY(f.cari(70, "C070", "KAYNAK"));
        QVERIFY(f.cari(71, "C071", "HEDEF"));
        QVERIFY(f.exec("INSERT INTO carihareket (CHID) VALUES (70)"));
        QVERIFY(f.exec("INSERT INTO siparis (CHID) VALUES (70)"));
        auto* w = new Kart;
        w->kartAc(70);
        f.c.set(QStringLiteral("CARITANIM"), QStringLiteral("11X111"));
        QVERIFY(!w->hareketleriAktar());
        QVERIFY(!gorulen().join(u' ').contains(QStringLiteral("onay:")));
        f.c.set(QStringLiteral("CARITANIM"), QStringLiteral("111111"));

        const QString soru1 = s("onay:Cari kartın tüm hareketlerini başka bir cari hesaba aktarmak istediğinize emin misiniz?");
        const QString soru2 = s("onay:Cari kart üzerindeki tüm cari hareketler ve bakiyeler, faturalar, stok hareketleri, "
                                "sipariş ve ziyaret girişleri aktarılacak. Bu işlemin geri dönüşü yoktur. Emin misiniz?");
        DialogSeam::instance().clear();
        w->secilecek = {71};
        evet();
        hayir();
        QVERIFY(!w->hareketleriAktar());
        QCOMPARE(f.sayi("SELECT COUNT(*) FROM carihareket WHERE CHID=71"), 0);
        QVERIFY(gorulen().contains(soru2));

        QVERIFY(f.exec("ALTER TABLE cektanim RENAME TO cektanim_yok"));
        DialogSeam::instance().clear();
        w->secilecek = {71};
        evet(2);
        QVERIFY(!w->hareketleriAktar());
        QVERIFY(f.exec("ALTER TABLE cektanim_yok RENAME TO cektanim"));
        QVERIFY(gorulen().last().startsWith(QStringLiteral("hata:")));
        QVERIFY(!gorulen().contains(s("hata:Cari kart üzerindeki tüm hareket ve işlemler aktarıldı")));
        QCOMPARE(f.sayi("SELECT COUNT(*) FROM carihareket WHERE CHID=70"), 1);

        DialogSeam::instance().clear();
        w->secilecek = {71};
        evet(2);
        QVERIFY(w->hareketleriAktar());
        QCOMPARE(gorulen().first(), soru1);
        QCOMPARE(gorulen().last(), s("hata:Cari kart üzerindeki tüm hareket ve işlemler aktarıldı"));
        QCOMPARE(f.sayi("SELECT COUNT(*) FROM carihareket WHERE CHID=71") + f.sayi("SELECT COUNT(*) FROM siparis WHERE CHID=71"), 2);
        delete w;
    }

    // Modal use: preset 0 starts on "Satıcı"; a save ends it with the new ID and no notice; F4
    // gives 0.
    void modal()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        cariornek::Firma f(tdb->connection(), tdb->connectionText());
        {
            auto* w = new Kart;
            QString tip;
            pencere::modaldaYap([w, &tip](QWidget*) {
                tip = w->tipCombo->currentText();
                w->kodEdit->setText(QStringLiteral("M1"));
                w->unvanEdit->setText(QStringLiteral("MODAL"));
                w->degisti();
                evet();
                QTest::keyClick(w->kodEdit, Qt::Key_F5);
            });
            const int id = w->yeniKartModalAc(0);
            QCOMPARE(tip, s("Satıcı"));
            QVERIFY(id > 0);
            QCOMPARE(f.db->scalar(QStringLiteral("SELECT CHMUSTERITIP FROM chtanim WHERE ID=?"), {id}).toString(), s("Satıcı"));
            QVERIFY(!gorulen().join(u' ').contains(QStringLiteral("bilgi2:")));
            delete w;
        }
        {
            auto* w = new Kart;
            pencere::modaldaYap([w](QWidget*) { QTest::keyClick(w->kodEdit, Qt::Key_F4); });
            QCOMPARE(w->yeniKartModalAc(1), 0);
            delete w;
        }
        {
            auto* w = new Kart;
            pencere::modaldaYap([w](QWidget*) {
                w->kodEdit->setFocus();
                QTest::keyClick(w->kodEdit, Qt::Key_Escape);
            });
            QCOMPARE(w->yeniKartModalAc(2), 0);
            QCOMPARE(w->modalSonuc(), 1);
            delete w;
        }
    }

    // Ctrl+Left on the first current account, F9 without a matching code, and the details menu's
    // extra descriptions: accepted unchanged texts leave the card unmarked, a changed text marks it.
    void keysAndDescriptions()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        cariornek::Firma f(tdb->connection(), tdb->connectionText());
        QVERIFY(f.cari(90, "C090", "ILK", "Alıcı", QStringLiteral("EKACIKLAMA1='BIR'")));
        QVERIFY(f.cari(91, "C091", "SON", "Genel Cari"));
        auto* w = new Kart;
        w->kartAc(90);
        w->kodEdit->setFocus();
        QTest::keyClick(w->kodEdit, Qt::Key_Left, Qt::ControlModifier);
        QCOMPARE(w->kartId(), 90);
        QCOMPARE(gorulen().last(), s("bilgi2:Bu geriye doğru son kart"));
        QTest::keyClick(w->kodEdit, Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(w->kartId(), 91);

        DialogSeam::instance().queueResult(-1, {}, {}, QLatin1String(accounts::kEkAciklamaTuru));
        w->ekAciklamalar();
        QVERIFY(!w->degisiklikVar());
        QVERIFY(w->kartYukle(90));
        DialogSeam::instance().queueResult(-1, QVariantMap{{QStringLiteral("aciklama2"), QStringLiteral("IKI")}}, {},
                                           QLatin1String(accounts::kEkAciklamaTuru));
        w->ekAciklamalar();
        QVERIFY(w->degisiklikVar());
        QCOMPARE(w->kart().ekAciklamalar().mid(0, 2), (QStringList{QStringLiteral("BIR"), QStringLiteral("IKI")}));
        QVERIFY(DialogSeam::instance().last().caption == s(" [Ek Açıklama Alanları]"));

        // F9 on an existing card does nothing; on a new card with no card to follow it shows the notice.
        DialogSeam::instance().clear();
        QTest::keyClick(w->kodEdit, Qt::Key_F9);
        QVERIFY(gorulen().isEmpty());
        hayir(); // F8 on the changed card: "no" keeps it
        QTest::keyClick(w->kodEdit, Qt::Key_F8);
        QCOMPARE(w->kartId(), 90);
        evet();
        QTest::keyClick(w->kodEdit, Qt::Key_F8);
        QVERIFY(w->kart().yeni());
        QVERIFY(f.exec("UPDATE chtanim SET AKTIF=0")); // no active card to follow
        w->kodEdit->clear();
        DialogSeam::instance().clear();
        QTest::keyClick(w->kodEdit, Qt::Key_F9);
        QCOMPARE(gorulen(), QStringList{s("bilgi2:Son kod numarası bulunamadı. Açık kart yok, ya da biçimi uyuşmuyor")});
        QCOMPARE(w->kodEdit->text(), QString());
        QVERIFY(f.exec("UPDATE chtanim SET AKTIF=1"));
        w->kodEdit->setText(QStringLiteral("C09"));
        QTest::keyClick(w->kodEdit, Qt::Key_F9);
        QCOMPARE(w->kodEdit->text(), QStringLiteral("C091")); // "Genel Cari" codes are not counted
        delete w;
    }

    // Copy another card into a new one: its values, no web pair, marked changed, still new.
    void copyFromCard()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        cariornek::Firma f(tdb->connection(), tdb->connectionText());
        QVERIFY(f.cari(95, "C095", "ORNEK", "Satıcı", QStringLiteral("ILI='ANKARA';VELTWEBKULLANICIADI='w';VELTWEBPAROLA='x'")));
        auto* w = new Kart;
        w->yeniKartAc();
        QCOMPARE(w->ilCombo->count(), 1);
        w->secilecek = {95};
        QVERIFY(w->baskaKarttanYukle());
        QVERIFY(w->kart().yeni());
        QVERIFY(w->degisiklikVar());
        QCOMPARE(w->unvanEdit->text(), QStringLiteral("ORNEK"));
        QCOMPARE(w->tipCombo->currentText(), s("Satıcı"));
        QCOMPARE(w->ilCombo->currentText(), QStringLiteral("ANKARA"));
        QCOMPARE(w->kart().webKullaniciAdi(), QString());
        QCOMPARE(w->kayitTarihiEdit->date(), QDate::currentDate());
        delete w;
    }

    // Copied and saved through the window, the new row carries every value of the card: the
    // fields of both pages, the main account link, both price lists, the ten extra
    // descriptions and the location; not the web pair, the template's registration date, creator
    // or ID. The template row stays as it was.
    void copiedCardSavedWhole()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        cariornek::Firma f(tdb->connection(), tdb->connectionText());
        f.merkezler(1, 0, {QStringLiteral("3|MERKEZ"), s("4|ŞUBE")});
        QVERIFY(f.fiyatListesi(7, "L7", "BAYİ"));
        QVERIFY(f.fiyatListesi(8, "L8", "ALIŞ"));
        QVERIFY(f.cari(60, "C060", "ANA CARİ"));
        QStringList ek;
        for (int i = 1; i <= 10; ++i)
            ek << QStringLiteral("EKACIKLAMA%1='EK %1 ÇĞŞ'").arg(i);
        const QString degerler =
            QStringLiteral("ANACHID=60;SM=4;AKTIF=0;CHADRESFATURA='ATATÜRK CAD. NO:5';ILI='İZMİR';ILCESI='KARŞIYAKA';"
                           "VERGIDAIRESI='KARŞIYAKA';VERGINO='1234567890';TAPDKNO='T1';CHYETKILI='ŞÜKRÜ';"
                           "CHADRESIS='İŞ ADRESİ';CHTEL1='1';CHTEL2='2';CHTEL3='3';CHTEL4='4';WEB='www.çay.com';"
                           "EPOSTA='a@b.c';ISKONTO1=12.5;ISKONTO2=2.25;MUAFIYET=30;KREDILIMIT=12345678.9;"
                           "RISKLIMIT=1234.5;FIYATKRITERI=5;FIYATLISTEID=7;ALISFIYATLISTEID=8;ISKONTO1VAR=0;"
                           "ISKONTO2VAR=1;ISKONTO3VAR=0;KDVDAHIL=1;OZELKOD1='Ö1';OZELKOD5='Ö5';MUSTERIMUHKODU='120.01';"
                           "SATICIMUHKODU='320.01';ENTEGRASYONKOD='E1';ENTEGRASYONKOD2='E2';ENTEGRASYONKOD3='E3';"
                           "DEGER1=1234.5;KDVKRITERI=2;BARKOD='B1';EFATURA_KULLANIYOR=1;EVRAKALTISONBAKIYE=1;"
                           "SATISYAPMA=1;SATISYAPMAACIKLAMA='KISIT';GPSENLEM=38423734;GPSBOYLAM=27142826;"
                           "ACIKLAMA2='TERMİNAL';VELTWEBKULLANICIADI='w';VELTWEBPAROLA='x';KKULLANICI='eski';"
                           "KAYITTARIH='2010-01-01 00:00:00';") +
            ek.join(u';');
        QVERIFY(f.cari(61, "C061", "ÇAYCI ŞÜKRÜ", "Alıcı+Satıcı", degerler));
        const QString sorgu = QStringLiteral("SELECT * FROM chtanim WHERE ID=?");
        const db::Dataset kaynak = f.db->query(sorgu, {61});

        auto* w = new Kart;
        w->yeniKartAc();
        w->secilecek = {61};
        QVERIFY(w->baskaKarttanYukle());
        yaz(w->kodEdit, QStringLiteral("c062"));
        evet();
        QVERIFY(w->kaydet());
        const qint64 id = w->kartId();
        QVERIFY(id > 0 && id != 61);
        const db::Dataset yeni = f.db->query(sorgu, {id});
        QCOMPARE(yeni.text(QStringLiteral("CHKOD")), QStringLiteral("C062"));
        QCOMPARE(yeni.text(QStringLiteral("VELTWEBKULLANICIADI")), QString());
        QCOMPARE(yeni.text(QStringLiteral("VELTWEBPAROLA")), QString());
        QCOMPARE(yeni.dateTime(QStringLiteral("KAYITTARIH")).date(), QDate::currentDate());
        QCOMPARE(yeni.text(QStringLiteral("KKULLANICI")), QStringLiteral("ahmet"));
        const QSet<QString> kendi{QStringLiteral("ID"), QStringLiteral("CHKOD"), QStringLiteral("VELTWEBKULLANICIADI"),
                                  QStringLiteral("VELTWEBPAROLA"), QStringLiteral("KAYITTARIH"),
                                  QStringLiteral("KKULLANICI"), QStringLiteral("KTARIHSAAT")};
        int karsilastirilan = 0;
        for (const QString& kolon : degerler.split(u';')) {
            const QString k = kolon.section(u'=', 0, 0);
            if (kendi.contains(k))
                continue;
            ++karsilastirilan;
            QVERIFY2(yeni.value(k).toString() == kaynak.value(k).toString(),
                     qPrintable(k + ": " + yeni.value(k).toString() + " / " + kaynak.value(k).toString()));
        }
        QCOMPARE(karsilastirilan, 56);
        for (const char* k : {"CHUNVAN", "CHMUSTERITIP"})
            QCOMPARE(yeni.text(QLatin1String(k)), kaynak.text(QLatin1String(k)));
        QCOMPARE(f.db->query(sorgu, {61}).text(QStringLiteral("VELTWEBKULLANICIADI")), QStringLiteral("w"));
        delete w;
    }

    // The details menu reaches the ledger and the special prices through the core's openers;
    // a row without a kind warns on load and shows "Alıcı+Satıcı".
    void detailsMenuAndEmptyKind()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        cariornek::Firma f(tdb->connection(), tdb->connectionText());
        openertest::Recorder r;
        f.c.table().caridetay.detayAc = r.entry(QStringLiteral("caridetay.detayAc"));
        f.c.table().kartozelfiyatlandirma.cariIcinAc = r.entry(QStringLiteral("kartozelfiyatlandirma.cariIcinAc"));
        f.c.levels('3');
        QVERIFY(f.cari(85, "C085", "TIPSIZ", ""));
        auto* w = new Kart;
        w->kartAc(85);
        QCOMPARE(gorulen(), QStringList{s("bilgi:Dikkat : Cari Hesap tipi belirlenmemiş, Alıcı+Satıcı Grubu seçilecek")});
        QCOMPARE(w->tipCombo->currentText(), s("Alıcı+Satıcı"));
        QStringList ogeler;
        for (QAction* a : w->ayrintiMenu->actions())
            ogeler << a->text();
        QCOMPARE(ogeler, (QStringList{s("Cari Hareket Detayı"), s("Ek Açıklama Alanları"), s("Ek Fatura Adresleri"),
                                      s("Özel Fiyatlandırma"), s("VELT Web Hizmeti Giriş Bilgileri"),
                                      s("Tüm Hareketleri Başka Cari Hesaba Aktar")}));
        QCOMPARE(w->ayrintiMenu->defaultAction(), w->ayrintiMenu->actions().first());
        w->ayrintiMenu->actions().at(0)->trigger();
        w->ayrintiMenu->actions().at(3)->trigger();
        QCOMPARE(r.calls, (QStringList{QStringLiteral("caridetay.detayAc 85 1"), QStringLiteral("kartozelfiyatlandirma.cariIcinAc 85")}));
        delete w;
    }

    void screenshot()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        cariornek::Firma f(tdb->connection(), tdb->connectionText());
        QVERIFY(f.fiyatListesi(3, "BAYI", "BAYİ FİYATLARI"));
        QVERIFY(f.cari(80, "C080", "ANA HESAP A.Ş."));
        QVERIFY(f.cari(81, "C081", "ŞUBE TİCARET LTD. ŞTİ.", "Alıcı+Satıcı",
                       s("ANACHID=80;CHADRESFATURA='ATATÜRK CAD. NO:5';ILI='İSTANBUL';ILCESI='KADIKÖY';VERGIDAIRESI='KADIKÖY';"
                         "VERGINO='1234567890';CHTEL1='0216 555 00 00';EPOSTA='bilgi@sube.com.tr';ISKONTO1=5;KREDILIMIT=25000;"
                         "FIYATKRITERI=5;FIYATLISTEID=3;GPSENLEM=40990000;GPSBOYLAM=29030000;KAYITTARIH='2024-03-01 00:00:00'")));
        auto* w = new Kart;
        w->kartAc(81);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->kodEdit->setFocus();
        QCoreApplication::processEvents();
        QVERIFY(pencere::ekranGoruntusu(*w, "cari_kart"));
        w->sayfalar->setCurrentIndex(1);
        QCoreApplication::processEvents();
        QVERIFY(pencere::ekranGoruntusu(*w, "cari_kart_diger"));
        QCOMPARE(w->anaKodEdit->text(), QStringLiteral("C080"));
        QCOMPARE(w->fiyatKriteriCombo->currentText(), QStringLiteral("Per.Sat.Fiy."));
        QCOMPARE(w->enlemEdit->text(), QStringLiteral("40,990000"));
        delete w;
    }
};

QTEST_MAIN(TestCaritanimfrm)
#include "test_caritanimfrm.moc"

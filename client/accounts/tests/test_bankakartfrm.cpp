// The bank list dialog offscreen on the run's engine: the two required fields, a new and a
// changed bank with their notices, a shared short name, "Düzelt" on an empty list, the list's
// order and position after a save, the modal showing through the opener, and the screenshot.
#include "finans_ornekleri.h"

#include "accounts/bankakartfrm.h"
#include "accounts/register_openers.h"

#include "pencere_testi.h"

#include "dbupdate/firm_test_database.h"
#include "grid/grid_view.h"
#include "ui/dialog_seam.h"

#include <QDialog>
#include <QLineEdit>
#include <QTest>

using accounts::Tbankakartfrm;
using finans::s;
using ui::DialogSeam;

namespace {
QStringList gorulen() { return openertest::shownDialogs(); }

QStringList kodlar(const core::Query& q)
{
    QStringList r;
    db::Dataset d = q;
    for (d.first(); !d.eof(); d.next())
        r << d.text(QStringLiteral("BANKAKOD"));
    return r;
}
} // namespace

class TestBankakartfrm : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { DialogSeam::instance().setScripted(true); }
    void init() { DialogSeam::instance().clear(); }

    // An empty short name or name is refused with its message and writes nothing.
    void requiredFields_data()
    {
        QTest::addColumn<QString>("kisaAd");
        QTest::addColumn<QString>("isim");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("short name") << "" << s("ZİRAAT") << s("hata2:Banka kısa adı girmelisiniz");
        QTest::newRow("blank short name") << "  " << s("ZİRAAT") << s("hata2:Banka kısa adı girmelisiniz");
        QTest::newRow("name") << "ZRT" << "" << s("hata2:Banka ismini veya banka açıklamasını girin");
    }
    void requiredFields()
    {
        QFETCH(QString, kisaAd);
        QFETCH(QString, isim);
        QFETCH(QString, mesaj);
        VELT_OPEN_FIRM_DATABASE(tdb);
        finans::Firma f(tdb->connection(), tdb->connectionText());
        QVERIFY(f.exec("DELETE FROM bankatanim")); // the list of the firm's own banks only
        Tbankakartfrm w;
        w.ac();
        w.kisaAdEdit->setText(kisaAd);
        w.isimEdit->setText(isim);
        QVERIFY(!w.kaydet());
        QCOMPARE(gorulen(), QStringList{mesaj});
        QCOMPARE(f.sayi("SELECT COUNT(*) FROM bankatanim"), 0);
    }

    // A new bank, a second with the same short name, then a change through "Düzelt": each with
    // its notice; the list stays ordered by short name and the fields are cleared.
    void newAndChanged()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        finans::Firma f(tdb->connection(), tdb->connectionText());
        QVERIFY(f.exec("DELETE FROM bankatanim")); // the list of the firm's own banks only
        f.banka(QStringLiteral("AKB"), QStringLiteral("AKBANK"));
        Tbankakartfrm w;
        w.ac();
        QCOMPARE(kodlar(w.liste()), QStringList{QStringLiteral("AKB")});
        for (const char* isim : {"ZİRAAT BANKASI", "ZİRAAT KATILIM"}) {
            w.kisaAdEdit->setText(QStringLiteral("ZRT"));
            w.isimEdit->setText(s(isim));
            QVERIFY(w.kaydet());
        }
        QCOMPARE(gorulen(), (QStringList{s("bilgi2:Banka Kartı Kaydedildi"), s("bilgi2:Banka Kartı Kaydedildi")}));
        QCOMPARE(f.sayi("SELECT COUNT(*) FROM bankatanim WHERE BANKAKOD='ZRT'"), 2);
        QCOMPARE(kodlar(w.liste()), (QStringList{QStringLiteral("AKB"), QStringLiteral("ZRT"), QStringLiteral("ZRT")}));
        QCOMPARE(w.izgara->currentSourceRow(), 2); // on the new bank
        QCOMPARE(w.kisaAdEdit->text(), QString());

        w.izgara->setCurrentSourceRow(0);
        w.duzelt();
        const qint64 akbank = w.duzeltilenId();
        QVERIFY(akbank > 0);
        QCOMPARE(w.isimEdit->text(), QStringLiteral("AKBANK"));
        w.isimEdit->setText(QStringLiteral("AKBANK T.A.S."));
        DialogSeam::instance().clear();
        QVERIFY(w.kaydet());
        QCOMPARE(gorulen(), QStringList{s("bilgi2:Banka Kartı Güncellendi")});
        QCOMPARE(w.duzeltilenId(), 0);
        QCOMPARE(f.db->scalar(QStringLiteral("SELECT BANKAISIM FROM bankatanim WHERE ID=?"), {akbank}).toString(),
                 QStringLiteral("AKBANK T.A.S."));
        QCOMPARE(f.sayi("SELECT COUNT(*) FROM bankatanim"), 3);
        QCOMPARE(w.izgara->currentSourceRow(), 0); // reopened from its first row
    }

    // A bank another user deleted while it was being changed: "Kart bulunamadı!" instead of
    // "Banka Kartı Güncellendi" over nothing; the list drops it, the typed texts stay and the
    // next save stores them as a new bank.
    void changedBankDeletedMeanwhile()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        finans::Firma f(tdb->connection(), tdb->connectionText());
        QVERIFY(f.exec("DELETE FROM bankatanim")); // the list of the firm's own banks only
        f.banka(QStringLiteral("AKB"), QStringLiteral("AKBANK"));
        f.banka(QStringLiteral("ZRT"), s("ZİRAAT"));
        Tbankakartfrm w;
        w.ac();
        w.izgara->setCurrentSourceRow(1);
        w.duzelt();
        const qint64 ziraat = w.duzeltilenId();
        QVERIFY(ziraat > 0);
        QVERIFY(f.db->exec(QStringLiteral("DELETE FROM bankatanim WHERE ID=?"), {ziraat})); // the other user
        w.isimEdit->setText(s("ZİRAAT BANKASI A.Ş."));
        QVERIFY(!w.kaydet());
        QCOMPARE(gorulen(), QStringList{s("hata:Kart bulunamadı!")});
        QCOMPARE(kodlar(w.liste()), QStringList{QStringLiteral("AKB")});
        QCOMPARE(w.duzeltilenId(), 0);
        QCOMPARE(w.kisaAdEdit->text(), QStringLiteral("ZRT"));
        QCOMPARE(w.isimEdit->text(), s("ZİRAAT BANKASI A.Ş."));
        DialogSeam::instance().clear();
        QVERIFY(w.kaydet());
        QCOMPARE(gorulen(), QStringList{s("bilgi2:Banka Kartı Kaydedildi")});
        QCOMPARE(f.db->scalar(QStringLiteral("SELECT BANKAISIM FROM bankatanim WHERE BANKAKOD='ZRT'")).toString(),
                 s("ZİRAAT BANKASI A.Ş."));
    }

    // "Düzelt" on an empty list: the message, and the dialog stays in new-bank mode.
    void editOnEmptyList()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        finans::Firma f(tdb->connection(), tdb->connectionText());
        QVERIFY(f.exec("DELETE FROM bankatanim")); // the list of the firm's own banks only
        Tbankakartfrm w;
        w.ac();
        w.duzelt();
        QCOMPARE(gorulen(), QStringList{s("hata:Giriş Seçilmedi ya da Liste Boş")});
        QCOMPARE(w.duzeltilenId(), 0);
    }

    // The main window's entry shows the one dialog of the run modally and answers its result.
    void shownModally()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        finans::Firma f(tdb->connection(), tdb->connectionText());
        accounts::registerOpeners(f.c.table());
        QWidget* gosterilen = nullptr;
        pencere::modaldaYap([&gosterilen](QWidget* w) {
            gosterilen = w;
            static_cast<QDialog*>(w)->reject();
        });
        QCOMPARE(f.c.table().bankakart.goster(), int(QDialog::Rejected));
        QVERIFY(gosterilen);
        QCOMPARE(gosterilen->windowTitle(), s("Banka Tanımları"));
        delete gosterilen; // the run's dialog, made again on the next showing
    }

    void screenshot()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        finans::Firma f(tdb->connection(), tdb->connectionText());
        QVERIFY(f.exec("DELETE FROM bankatanim")); // the list of the firm's own banks only
        f.banka(QStringLiteral("AKB"), QStringLiteral("AKBANK"));
        f.banka(QStringLiteral("ZRT"), s("ZİRAAT BANKASI"));
        f.banka(QStringLiteral("HLK"), s("HALK BANKASI"));
        Tbankakartfrm w;
        w.ac();
        w.kisaAdEdit->setText(QStringLiteral("VKF"));
        QVERIFY(pencere::ekranGoruntusu(w, "bankakart"));
    }
};

QTEST_MAIN(TestBankakartfrm)
#include "test_bankakartfrm.moc"

// Terminal permission passwords: the scheme over a fixed table (the README repeats it), the
// kinds, issuing into logterminalyetki, the customer's balance, the reasons, the history report
// with its date range and kind filter, the keys and pickers through the dialog seam, the plug-in
// bound as the client binds it with the credit restriction, and the window's screenshot.
#include "cari_bilgisi.h"
#include "terminal_parola.h"
#include "terminalyetkifrm.h"
#include "yetki_gecmisi.h"
#include "yetki_kaydi.h"
#include "yetki_turleri.h"

#include "frame/eklenti_ayarlari.h"
#include "frame/kutuphane_sarmalayicilari.h"

#include "app/app_extension.h"
#include "bagli_eklenti.h"
#include "eklenti_host.h"
#include "sqlraporfrm.h"

#include "dbupdate/firm_test_database.h"
#include "db/dataset.h"
#include "db/dialect.h"
#include "scm/dialog_sonuclari.h"
#include "secim/secim_tanimi.h"
#include "ui/dialog_seam.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLibrary>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace terminalyetki;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }
ui::DialogSeam& seam() { return ui::DialogSeam::instance(); }

QDateTime an(int saat, int dakika) { return QDateTime(QDate(2026, 12, 18), QTime(saat, dakika)); }

// Terminals 3 and 5, three active customers (8 with a balance) and a passive one.
void ornekVeri(db::Connection& c)
{
    QVERIFY(c.exec(QStringLiteral("INSERT INTO terminal (ID,KOD,ISIM) VALUES (3,'T03','Plasiyer Ahmet'),(5,'T05','Plasiyer Ayşe')")));
    QVERIFY(c.exec(QStringLiteral(
        "INSERT INTO chtanim (ID,CHKOD,CHUNVAN,KREDILIMIT,CHMUSTERITIP,AKTIF) VALUES "
        "(8,'C008','Çınar Gıda Ltd.',5000,'Alıcı',1),(9,'C009','Deniz Market',0,'Satıcı',1),"
        "(10,'C010','Ege Toptan',2500.5,'Genel Cari',1),(11,'C011','Kapalı Bakkal',0,'Alıcı',0)")));
    QVERIFY(c.exec(QStringLiteral("INSERT INTO carihareket (CHID,BORC,ALACAK) VALUES (8,1500,250),(8,NULL,0),(9,0,1250),"
                                  "(10,100,100)")));
}

struct Pencere {
    appframe::EklentiAyarlari ayarlar{appframe::EklentiAyarlari::Nesil::Iki};
    Tterminalyetkifrm* w = nullptr;
    explicit Pencere(db::Connection& c, QDateTime saat = an(10, 44))
    {
        ayarlar.ayarConn(&c);
        appframe::kutuphaneler::baglan(nullptr, &c, true);
        w = new Tterminalyetkifrm(ayarlar, TerminalParolaSemasi{});
        w->saat = [saat] { return saat; };
    }
    ~Pencere() { delete w; }
};

int satirSayisi(db::Connection& c) { return int(c.scalar(QStringLiteral("SELECT COUNT(*) FROM logterminalyetki")).toInt()); }

// The history report's rows over today: kind name, terminal, customer code and time.
QStringList gecmisSatirlari(db::Connection& c)
{
    auto* r = qobject_cast<rpr::Tsqlraporfrm*>(yetkigecmisi_raporac(nullptr, c.dialect()));
    if (!r)
        return {QStringLiteral("açılmadı")};
    QStringList satirlar;
    db::Dataset v = r->anaVeri();
    for (v.first(); !v.eof(); v.next())
        satirlar << v.text(QStringLiteral("YETKI")) + u'/' + v.text(QStringLiteral("TERMINALISIM")) + u'/' +
                        v.text(QStringLiteral("CHKOD")) + u'/' + v.text(QStringLiteral("SAAT")).left(5);
    r->close();
    return satirlar;
}

} // namespace

class TstTerminalyetki : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        seam().setScripted(true);
        seam().clear();
    }

    void sema_data()
    {
        QTest::addColumn<int>("kod");
        QTest::addColumn<QDateTime>("zaman");
        QTest::addColumn<qint64>("terminal");
        QTest::addColumn<qint64>("cari");
        QTest::addColumn<bool>("cariDahil");
        QTest::addColumn<QString>("parola");
        // The same table stands in the README for the terminal side.
        QTest::newRow("price, 10:44") << 1 << an(10, 44) << qint64(3) << qint64(8) << true << "135868";
        QTest::newRow("invoice cancel, 10:44") << 5 << an(10, 44) << qint64(3) << qint64(8) << true << "138836";
        QTest::newRow("next quarter, 10:45") << 1 << an(10, 45) << qint64(3) << qint64(8) << true << "175768";
        QTest::newRow("other customer") << 1 << an(10, 44) << qint64(3) << qint64(9) << true << "134819";
        QTest::newRow("closing, customer 8") << 99 << an(10, 44) << qint64(3) << qint64(8) << false << "339836";
        QTest::newRow("closing, no customer") << 99 << an(10, 44) << qint64(3) << qint64(0) << false << "339836";
        QTest::newRow("loading slip, 09:05") << 12 << QDateTime(QDate(2026, 1, 5), QTime(9, 5)) << qint64(17) << qint64(0)
                                             << false << "106400";
        QTest::newRow("long seed") << 42 << QDateTime(QDate(2026, 3, 31), QTime(23, 59)) << qint64(12345) << qint64(987654)
                                   << true << "301550";
        QTest::newRow("midnight") << 31 << QDateTime(QDate(2027, 7, 1), QTime(0, 0)) << qint64(1) << qint64(1) << true
                                  << "000069";
    }
    void sema()
    {
        QFETCH(int, kod);
        QFETCH(QDateTime, zaman);
        QFETCH(qint64, terminal);
        QFETCH(qint64, cari);
        QFETCH(bool, cariDahil);
        QFETCH(QString, parola);
        QCOMPARE(TerminalParolaSemasi{}.parola(kod, zaman, terminal, cari, cariDahil), parola);
    }

    void gecerlilik_data()
    {
        QTest::addColumn<QTime>("saat");
        QTest::addColumn<QString>("metin");
        QTest::newRow("10:44") << QTime(10, 44) << "18.12.2026 , 10:44";
        QTest::newRow("10:45") << QTime(10, 45) << "18.12.2026 , 10:59";
        QTest::newRow("09:05") << QTime(9, 5) << "18.12.2026 , 9:14";
        QTest::newRow("00:00") << QTime(0, 0) << "18.12.2026 , 0:14";
        QTest::newRow("23:30") << QTime(23, 30, 59) << "18.12.2026 , 23:44";
    }
    void gecerlilik()
    {
        QFETCH(QTime, saat);
        QFETCH(QString, metin);
        QCOMPARE(TerminalParolaSemasi::gecerlilik(QDateTime(QDate(2026, 12, 18), saat)), metin);
    }

    void semaAyarlari()
    {
        QTemporaryDir d;
        const QString ini = d.filePath(QStringLiteral("VELT_APPEXT_TerminalYetki.ini"));
        QCOMPARE(TerminalParolaSemasi::ayarlardan(ini).parola(1, an(10, 44), 3, 8, true), QStringLiteral("135868"));
        {
            QSettings a(ini, QSettings::IniFormat);
            a.setValue(QStringLiteral("Parola/Modul"), 89);
            a.setValue(QStringLiteral("Parola/Carpan"), 1234);          // not three digits: the default
            a.setValue(QStringLiteral("Parola/TohumSirasi"), QStringLiteral("ctyagk"));
            a.setValue(QStringLiteral("Parola/Dizilis"), QStringLiteral("112233")); // not a permutation
        }
        const TerminalParolaSemasi t = TerminalParolaSemasi::ayarlardan(ini);
        QCOMPARE(t.modul, 89);
        QCOMPARE(t.carpan, 739);
        QCOMPARE(t.tohumSirasi, QStringLiteral("CTYAGK"));
        QCOMPARE(t.dizilis, QStringLiteral("152634"));
        QCOMPARE(t.tohum(1, an(10, 44), 3, 8, true), QStringLiteral("83261218" "1"));
    }

    void turler()
    {
        const YetkiTuru* f = yetkiTuru(QStringLiteral("r5"), 0);
        QCOMPARE(f->altSecim, s("Fatura İptal Yetkisi"));
        QCOMPARE(f->parolaKodu * 100 + f->logKodu, 506);
        const YetkiTuru* k = yetkiTuru(QStringLiteral("r99"), 0);
        QCOMPARE(k->parolaKodu * 100 + k->logKodu, 9905);
        QVERIFY(!k->cariGerekli);
        QVERIFY(!yetkiTuru(QStringLiteral("r7"), 5)->cariGerekli);
        QCOMPARE(yetkiTuru(QStringLiteral("r7"), 5)->logKodu, 15);
        QVERIFY(!yetkiTuru(QStringLiteral("r1"), 1));
        QCOMPARE(yetkiSecenekleri().size(), 11);
        QCOMPARE(altSecimler(QStringLiteral("r9")).size(), 6);
        QCOMPARE(yetkiTurleri().size(), 30);
    }

    // The picker's box is "Terminal Kodu / Terminal İsmi": both columns are searched.
    void terminalSecimiAramasi()
    {
        const scm::SecimTanimi t = scm::secimTanimiOku(terminalSecimTanimi());
        QCOMPARE(t.metinAciklama, s("Terminal Kodu / Terminal İsmi"));
        QStringList arananlar;
        for (int k : t.aramaKolonlari())
            arananlar << t.kolonlar.value(k).alan;
        QCOMPARE(arananlar, (QStringList{QStringLiteral("KOD"), QStringLiteral("ISIM")}));
    }

    // The account picker's balance side: an account whose cents net to 0 (10,10 + 20,20 - 30,30,
    // binary fractions on SQLite) reads no side and a balance of 0; the others keep theirs.
    void cariSecimiBakiyesi()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        ornekVeri(c);
        QVERIFY(c.exec(QStringLiteral("INSERT INTO chtanim (ID,CHKOD,CHUNVAN,CHMUSTERITIP,AKTIF) VALUES "
                                      "(12,'C012','Kapanmış Hesap','Alıcı',1)")));
        QVERIFY(c.exec(QStringLiteral("INSERT INTO carihareket (CHID,BORC,ALACAK) VALUES (12,10.10,0),(12,20.20,0),(12,0,30.30)")));
        const scm::SecimTanimi t = scm::secimTanimiOku(cariSecimTanimi(false));
        db::Dataset d = c.query(t.sql.join(u' '));
        QStringList satirlar;
        for (d.first(); !d.eof(); d.next())
            satirlar << d.text(QStringLiteral("CHKOD")) + u'/' + d.text(QStringLiteral("BORCALACAK")) + u'/' +
                            QString::number(d.number(QStringLiteral("BAKIYE")));
        QCOMPARE(satirlar, (QStringList{s("C008/Borç/1250"), s("C009/Alacak/1250"), s("C010//0"), s("C012//0")}));
    }

    // Texts that showed a typo: each now reads as the user should see it.
    void metinler_data()
    {
        QTest::addColumn<QString>("yer");
        QTest::addColumn<QString>("metin");
        QTest::newRow("parantezi kapanmıyordu") << "r10" << s("Miktar Değiştirme Yetkisi (Fatura/İrsaliye)");
        QTest::newRow("Paroal yazıyordu") << "gecmis" << s("Miktar Değiştirmek için Parola");
    }
    void metinler()
    {
        QFETCH(QString, yer);
        QFETCH(QString, metin);
        VELT_OPEN_FIRM_DATABASE(tdb);
        if (yer == QLatin1String("gecmis")) {
            const QStringList tanim = yetkigecmisi_tanimi(tdb->connection().dialect());
            QVERIFY(tanim.filter(QStringLiteral("Paroal")).isEmpty());
            QCOMPARE(tanim.filter(metin).size(), 1);
            return;
        }
        Pencere p(tdb->connection());
        auto* secenek = p.w->findChild<QRadioButton*>(yer);
        QVERIFY(secenek);
        QCOMPARE(secenek->text(), metin);
    }

    void verme()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        ornekVeri(c);
        Pencere p(c);
        // No terminal: the stop box and no row.
        p.w->sifreolusturbutonClick();
        QCOMPARE(seam().last().kind, QStringLiteral("hata"));
        QCOMPARE(seam().last().text, QStringLiteral("Terminal Seçmelisiniz"));
        QCOMPARE(satirSayisi(c), 0);

        p.w->terminalSecildi(3);
        QCOMPARE(p.w->t2->text(), s("Plasiyer Ahmet"));
        p.w->cariBilgiYukle(8);
        p.w->turSec(QStringLiteral("r5"), 0);
        QVERIFY(p.w->r5c->isVisibleTo(p.w) && !p.w->r4c->isVisibleTo(p.w));
        p.w->aciklamacombo->setEditText(s("Yanlış fiyatlı fatura"));
        QTest::keyClick(p.w->t3, Qt::Key_F5);
        db::Dataset r = c.query(QStringLiteral("SELECT TERMINALID,CHID,YETKI,ACIKLAMA,TARIH FROM logterminalyetki"));
        QCOMPARE(r.recordCount(), 1);
        QCOMPARE(r.integer(QStringLiteral("TERMINALID")), 3);
        QCOMPARE(r.integer(QStringLiteral("CHID")), 8);
        QCOMPARE(r.integer(QStringLiteral("YETKI")), 6);
        QCOMPARE(r.text(QStringLiteral("ACIKLAMA")), s("Yanlış fiyatlı fatura"));
        QCOMPARE(r.dateTime(QStringLiteral("TARIH")).date(), QDate(2026, 12, 18));
        QVERIFY(!p.w->parolaEtiketi->isHidden());
        QVERIFY(p.w->sifreolusturbuton->isHidden());
        QCOMPARE(p.w->parolaEtiketi->text(), TerminalParolaSemasi{}.parola(5, an(10, 44), 3, 8, true));
        QCOMPARE(p.w->gecerlilikEtiketi->text(), QStringLiteral("18.12.2026 , 10:44"));
        // The reasons refilled, the typed text cleared; F5 again logs again.
        QCOMPARE(p.w->aciklamacombo->count(), 1);
        QCOMPARE(p.w->aciklamacombo->currentText(), QString());
        QTest::keyClick(p.w->t1, Qt::Key_F5);
        QCOMPARE(satirSayisi(c), 2);

        // Closing: logged 5 without the customer chosen before; a new choice hides the password.
        p.w->turSec(QStringLiteral("r99"));
        QVERIFY(p.w->parolaEtiketi->isHidden());
        QVERIFY(p.w->musteriGrubu->isHidden());
        QCOMPARE(p.w->parola(), TerminalParolaSemasi{}.parola(99, an(10, 44), 3, 0, false));
        p.w->sifreolusturbutonClick();
        QCOMPARE(c.scalar(QStringLiteral("SELECT YETKI*1000+CHID FROM logterminalyetki WHERE ID=(SELECT MAX(ID) FROM logterminalyetki)")).toInt(),
                 5000);
        p.w->turSec(QStringLiteral("r1"));
        QVERIFY(!p.w->musteriGrubu->isHidden());

        // The four credit choices in list order.
        QList<int> kodlar;
        for (int i = 0; i < 4; ++i) {
            p.w->turSec(QStringLiteral("r4"), i);
            p.w->sifreolusturbutonClick();
            kodlar << int(c.scalar(QStringLiteral("SELECT YETKI FROM logterminalyetki WHERE ID=(SELECT MAX(ID) FROM logterminalyetki)")).toInt());
        }
        QCOMPARE(kodlar, (QList<int>{4, 41, 40, 42}));
    }

    void kisitlamaSeciliyken()
    {
        // The restriction arrives on a later run while the credit option is checked: F5 refuses
        // with the right's message and logs nothing; another kind is still issued.
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        ornekVeri(c);
        Pencere p(c);
        p.w->terminalSecildi(3);
        p.w->cariBilgiYukle(8);
        p.w->secenekler.at(5)->click();
        QCOMPARE(p.w->secenekler.at(5)->objectName(), QStringLiteral("r4"));
        p.w->krediLimitKisitla(true);
        QTest::keyClick(p.w->t3, Qt::Key_F5);
        QCOMPARE(seam().last().kind, QStringLiteral("hata"));
        QCOMPARE(seam().last().text, s("Yetki Kodu:KISITLAMA_KREDILIMITASIMI İçin Yetkili Değilsiniz"));
        QCOMPARE(satirSayisi(c), 0);
        QVERIFY(p.w->parolaEtiketi->isHidden());
        p.w->turSec(QStringLiteral("r4"), 1); // a greyed option cannot be chosen again
        QVERIFY(p.w->secenekler.at(5)->isChecked());
        p.w->turSec(QStringLiteral("r2"));
        QTest::keyClick(p.w->t3, Qt::Key_F5);
        QCOMPARE(c.scalar(QStringLiteral("SELECT YETKI*1000+CHID FROM logterminalyetki")).toInt(), 2008);
        QVERIFY(!p.w->parolaEtiketi->isHidden());
        // Lifted again on the next run: the credit kind is issued.
        p.w->krediLimitKisitla(false);
        p.w->turSec(QStringLiteral("r4"), 0);
        QTest::keyClick(p.w->t3, Qt::Key_F5);
        QCOMPARE(c.scalar(QStringLiteral("SELECT YETKI FROM logterminalyetki WHERE ID=(SELECT MAX(ID) FROM logterminalyetki)")).toInt(), 4);
    }

    void kayitHatasi()
    {
        // The log cannot be written: VELT_DBU shows the database's error and the password stays
        // hidden, since it would be a permission nobody recorded.
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        ornekVeri(c);
        Pencere p(c);
        p.w->terminalSecildi(3);
        QVERIFY(c.exec(QStringLiteral("DROP TABLE logterminalyetki")));
        p.w->sifreolusturbutonClick();
        QCOMPARE(seam().last().kind, QStringLiteral("sqlhata"));
        QVERIFY(p.w->parolaEtiketi->isHidden());
        QVERIFY(!p.w->sifreolusturbuton->isHidden());
        p.w->aciklamaListesiYukle(); // a failing refill leaves the list as it was
    }

    void uzunAciklama_data()
    {
        QTest::addColumn<int>("uzunluk");
        QTest::addColumn<bool>("yazilir");
        QTest::newRow("sütun genişliği") << 255 << true;
        QTest::newRow("bir fazla") << 256 << false;
        QTest::newRow("çok uzun") << 400 << false;
    }

    void uzunAciklama()
    {
        // A reason wider than ACIKLAMA is refused with a message on both engines and nothing is
        // logged, where PostgreSQL gave its own error and SQLite kept the whole text.
        QFETCH(int, uzunluk);
        QFETCH(bool, yazilir);
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        ornekVeri(c);
        Pencere p(c);
        const QString aciklama = s("çay iadesi ").repeated(40).left(uzunluk);
        QCOMPARE(YetkiKaydi::yaz(3, 8, 1, aciklama, an(10, 44)), yazilir);
        QCOMPARE(satirSayisi(c), yazilir ? 1 : 0);
        if (yazilir) {
            QCOMPARE(c.scalar(QStringLiteral("SELECT ACIKLAMA FROM logterminalyetki")).toString(), aciklama);
            return;
        }
        QCOMPARE(seam().last().kind, QStringLiteral("hata"));
        QCOMPARE(seam().last().text, s("Açıklama en fazla 255 karakter olabilir; girilen metin %1 karakter. Lütfen kısaltın.").arg(uzunluk));
    }

    void uzunAciklamaYazilirken()
    {
        // Typing stops at the column's width: the window logs what its field shows.
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        ornekVeri(c);
        Pencere p(c);
        p.w->show();
        p.w->terminalSecildi(3);
        p.w->cariBilgiYukle(8);
        const QString yazilan = s("Çay fiyatı yanlış girildi, müşteri itiraz etti. ").repeated(7);
        for (const QChar harf : yazilan) // Turkish letters as a keyboard sends them
            QTest::sendKeyEvent(QTest::Click, p.w->aciklamacombo->lineEdit(), Qt::Key_unknown, QString(harf), Qt::NoModifier);
        QCOMPARE(p.w->aciklamacombo->currentText(), yazilan.left(255));
        p.w->sifreolusturbutonClick();
        QCOMPARE(satirSayisi(c), 1);
        QCOMPARE(c.scalar(QStringLiteral("SELECT ACIKLAMA FROM logterminalyetki")).toString(), yazilan.left(255));
        QVERIFY(!p.w->parolaEtiketi->isHidden());
    }

    void escTuslari()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Pencere p(tdb->connection());
        p.w->show();
        p.w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(p.w));
        p.w->t3->setFocus();
        QTest::keyClick(p.w->t3, Qt::Key_Escape);
        QVERIFY(p.w->t1->hasFocus());
        p.w->turSec(QStringLiteral("r3"));
        QTest::keyClick(p.w->t1, Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("r3"));
        p.w->turSec(QStringLiteral("r6")); // not one of r1-r5: Esc stays in the box
        p.w->t1->setFocus();
        QTest::keyClick(p.w->t1, Qt::Key_Escape);
        QVERIFY(p.w->t1->hasFocus());
        QVERIFY(p.w->isVisible());
    }

    void parolaSecimAnindan()
    {
        // Worked out at the choice (10:44), issued after its quarter hour ended (10:46): the
        // password of the quarter hour, valid to 10:59, not one already expired.
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        ornekVeri(c);
        Pencere p(c, an(10, 44));
        p.w->terminalSecildi(5);
        p.w->turSec(QStringLiteral("r2"));
        QCOMPARE(p.w->parola(), TerminalParolaSemasi{}.parola(2, an(10, 44), 5, 0, true));
        p.w->saat = [] { return an(10, 46); };
        p.w->sifreolusturbutonClick();
        QVERIFY(TerminalParolaSemasi{}.parola(2, an(10, 46), 5, 0, true) != TerminalParolaSemasi{}.parola(2, an(10, 44), 5, 0, true));
        QCOMPARE(p.w->gecerlilikEtiketi->text(), QStringLiteral("18.12.2026 , 10:59"));
        QCOMPARE(p.w->parolaEtiketi->text(), TerminalParolaSemasi{}.parola(2, an(10, 46), 5, 0, true));
        QVERIFY(p.w->parolaEtiketi->isVisibleTo(p.w));
        QCOMPARE(c.query(QStringLiteral("SELECT SAAT FROM logterminalyetki")).dateTime(QStringLiteral("SAAT")).time(), QTime(10, 46));
    }

    void bakiye_data()
    {
        QTest::addColumn<qint64>("cari");
        QTest::addColumn<QString>("bakiye");
        QTest::addColumn<QString>("limit");
        QTest::newRow("owes") << qint64(8) << "1.250,00 (B)" << "5.000,00";
        QTest::newRow("owed") << qint64(9) << "1.250,00 (A)" << "0,00";
        QTest::newRow("even") << qint64(10) << "0,00" << "2.500,50";
        QTest::newRow("no movements") << qint64(11) << "0,00" << "0,00";
    }
    void bakiye()
    {
        QFETCH(qint64, cari);
        QFETCH(QString, bakiye);
        QFETCH(QString, limit);
        VELT_OPEN_FIRM_DATABASE(tdb);
        ornekVeri(tdb->connection());
        Pencere p(tdb->connection());
        p.w->cariBilgiYukle(cari);
        QCOMPARE(p.w->bakiyelabel->text(), bakiye);
        QCOMPARE(p.w->kredilimitlabel->text(), limit);
        QVERIFY(!CariBilgisi::oku(tdb->connection(), 404));
    }

    void secicilerVeTuslar()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        ornekVeri(c);
        Pencere p(c);
        // Enter with a code of one active buyer: taken without the picker window.
        p.w->t3->setText(QStringLiteral("C008"));
        QTest::keyClick(p.w->t3, Qt::Key_Return);
        QCOMPARE(p.w->chId(), 8);
        QCOMPARE(p.w->t4->text(), s("Çınar Gıda Ltd."));
        QVERIFY(seam().shown().isEmpty());
        // A passive customer is not offered: the picker shows and is closed without a choice,
        // so the previous customer stays.
        p.w->t3->setText(QStringLiteral("C011"));
        seam().queueResult(scm::kRed, {}, {}, QStringLiteral("sec"));
        QTest::keyClick(p.w->t3, Qt::Key_Return);
        QCOMPARE(seam().last().kind, QStringLiteral("sec"));
        QCOMPARE(seam().last().caption, QStringLiteral("Cari Hesap"));
        QCOMPARE(p.w->chId(), 8);
        // F2 in the terminal box: the picker, its second row (by name) chosen.
        seam().queueResult(scm::kKabul, {}, {1}, QStringLiteral("sec"));
        QTest::keyClick(p.w->t1, Qt::Key_F2);
        QCOMPARE(p.w->terminalId(), 5);
        QCOMPARE(p.w->t1->text(), QStringLiteral("T05"));
        QVERIFY(p.w->t3->hasFocus() || !p.w->isVisible());
        // Enter with a terminal code takes it directly.
        p.w->t1->setText(QStringLiteral("T03"));
        QTest::keyClick(p.w->t1, Qt::Key_Return);
        QCOMPARE(p.w->terminalId(), 3);
    }

    void ustuneYazilanKod()
    {
        // A clerk types another code over the chosen terminal or customer and presses F5 before
        // Enter: the issue must not go to the card chosen before, which the box no longer shows.
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        ornekVeri(c);
        Pencere p(c);
        p.w->terminalSecildi(3);
        p.w->cariBilgiYukle(8);
        const auto ustuneYaz = [](QLineEdit* kutu, const char* metin) {
            kutu->selectAll();
            QTest::keyClicks(kutu, QString::fromUtf8(metin));
        };
        ustuneYaz(p.w->t1, "t05");
        QCOMPARE(p.w->terminalId(), 0);
        QCOMPARE(p.w->t2->text(), QString());
        QTest::keyClick(p.w->t1, Qt::Key_F5);
        QCOMPARE(seam().last().text, QStringLiteral("Terminal Seçmelisiniz"));
        QCOMPARE(satirSayisi(c), 0);
        QTest::keyClick(p.w->t1, Qt::Key_Return); // the typed code taken: terminal 5
        QCOMPARE(p.w->terminalId(), 5);
        QCOMPARE(p.w->t2->text(), s("Plasiyer Ayşe"));

        ustuneYaz(p.w->t3, "C00");
        QCOMPARE(p.w->chId(), 0);
        QCOMPARE(p.w->t4->text(), QString());
        QCOMPARE(p.w->bakiyelabel->text(), QStringLiteral("0,00"));
        QCOMPARE(p.w->kredilimitlabel->text(), QStringLiteral("0,00"));
        QCOMPARE(p.w->parola(), TerminalParolaSemasi{}.parola(1, an(10, 44), 5, 0, true));
        // F5 with the code shown but not taken: no password for no customer, nothing logged.
        QTest::keyClick(p.w->t3, Qt::Key_F5);
        QCOMPARE(seam().last().kind, QStringLiteral("hata"));
        QCOMPARE(seam().last().text, s("Cari Hesap Seçilmedi: Yazılan Kodu Enter ile Seçin ya da Kutuyu Boşaltın"));
        QCOMPARE(satirSayisi(c), 0);
        QVERIFY(p.w->parolaEtiketi->isHidden());
        // The box emptied: the kind is issued without a customer, as with none ever typed.
        ustuneYaz(p.w->t3, " ");
        QTest::keyClick(p.w->t3, Qt::Key_F5);
        QCOMPARE(c.query(QStringLiteral("SELECT TERMINALID*1000+CHID AS K FROM logterminalyetki")).integer(QStringLiteral("K")), 5000);
        // The code taken with Enter: the customer it names.
        ustuneYaz(p.w->t3, "C009");
        QTest::keyClick(p.w->t3, Qt::Key_Return);
        QCOMPARE(p.w->chId(), 9);
        QTest::keyClick(p.w->t3, Qt::Key_F5);
        QCOMPARE(c.scalar(QStringLiteral("SELECT CHID FROM logterminalyetki WHERE ID=(SELECT MAX(ID) FROM logterminalyetki)")).toInt(), 9);
        // Editing a box with nothing chosen, or a code set by the program, lets nothing go.
        p.w->cariBilgiYukle(10);
        p.w->t3->setText(QStringLiteral("C008"));
        QCOMPARE(p.w->chId(), 10);
    }

    void uzunAdlarBasindanGorunur()
    {
        // A name longer than its read-only box showed its end only ("...Ticaret Ltd. Şti."), which
        // every firm title shares; the box shows the start of the name as a box opened on it does.
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        ornekVeri(c);
        const QString unvan = s("Karadeniz Çağlayan İğdeli Gıda Pazarlama Sanayi ve Ticaret Limited Şirketi");
        const QString isim = s("Plasiyer Şükrü Çağlayan İğdeli, Ege Bölgesi Kuzey Hattı Sabah Vardiyası");
        QVERIFY(c.exec(QStringLiteral("UPDATE chtanim SET CHUNVAN=? WHERE ID=8"), {unvan}));
        QVERIFY(c.exec(QStringLiteral("UPDATE terminal SET ISIM=? WHERE ID=3"), {isim}));
        Pencere p(c);
        p.w->show();
        QVERIFY(QTest::qWaitForWindowExposed(p.w));
        p.w->terminalSecildi(3);
        p.w->cariBilgiYukle(8);
        for (QLineEdit* kutu : {p.w->t2, p.w->t4}) {
            QVERIFY(kutu->fontMetrics().horizontalAdvance(kutu->text()) > kutu->width());
            QLineEdit acilan(kutu->parentWidget());
            acilan.setReadOnly(true);
            acilan.setGeometry(kutu->geometry());
            acilan.setText(kutu->text());
            acilan.setCursorPosition(0);
            acilan.show();
            QCOMPARE(kutu->grab().toImage(), acilan.grab().toImage());
        }
        QCOMPARE(p.w->t4->text(), unvan);
        QCOMPARE(p.w->t2->text(), isim);
    }

    void aciklamalar()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        QVERIFY(c.exec(QStringLiteral("INSERT INTO logterminalyetki (TERMINALID,CHID,YETKI,ACIKLAMA) VALUES "
                                      "(3,0,1,'Müşteri iadesi'),(3,0,1,''),(3,0,1,NULL),(3,0,2,'Müşteri iadesi'),(3,0,2,'Fiyat hatası')")));
        QCOMPARE(*YetkiKaydi::aciklamalar(c), (QStringList{s("Fiyat hatası"), s("Müşteri iadesi")}));
        // In the Turkish alphabet's order on both engines: SQLite's own order put every reason
        // that starts with Ç, Ö or Ş after Z, and İ among the I.
        for (const char* a : {"Zam farkı", "Çay ocağı", "Şube iadesi", "İade", "Iskonto hatası", "Ödeme", "Sipariş iptali"})
            QVERIFY(c.exec(QStringLiteral("INSERT INTO logterminalyetki (TERMINALID,CHID,YETKI,ACIKLAMA) VALUES (3,0,1,?)"), {s(a)}));
        QCOMPARE(*YetkiKaydi::aciklamalar(c),
                 (QStringList{s("Çay ocağı"), s("Fiyat hatası"), s("Iskonto hatası"), s("İade"), s("Müşteri iadesi"), s("Ödeme"),
                              s("Sipariş iptali"), s("Şube iadesi"), s("Zam farkı")}));
        Pencere p(c);
        p.w->show();
        QCOMPARE(p.w->aciklamacombo->count(), 9);
        QCOMPARE(p.w->aciklamacombo->itemText(0), s("Çay ocağı"));
        for (int i = 0; i < p.w->aciklamacombo->count(); ++i)
            QVERIFY(!p.w->aciklamacombo->itemText(i).isEmpty());
    }

    // The reason box completes an earlier reason inline; F5 stores what the clerk typed, and
    // the earlier reason only when the clerk took the completion or picked it from the list.
    void aciklamaTamamlama_data()
    {
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<int>("sonTus");
        QTest::addColumn<QString>("saklanan");
        QTest::newRow("typed, completion left") << s("Yanlış") << 0 << s("Yanlış");
        QTest::newRow("lower case, completion left") << s("yanlış") << 0 << s("yanlış");
        QTest::newRow("completion taken with End") << s("Yanlış") << int(Qt::Key_End) << s("Yanlış fiyatlı fatura");
        QTest::newRow("typed in full") << s("Yanlış fiyatlı fatura") << 0 << s("Yanlış fiyatlı fatura");
        QTest::newRow("no earlier match") << s("Çay iadesi") << 0 << s("Çay iadesi");
        // The clerk's own selection of the last word is no completion: the whole text is kept.
        QTest::newRow("last word selected")
            << s("Çay iadesi") << (Qt::ShiftModifier | Qt::ControlModifier | Qt::Key_Left).toCombined() << s("Çay iadesi");
    }
    void aciklamaTamamlama()
    {
        QFETCH(QString, yazilan);
        QFETCH(int, sonTus);
        QFETCH(QString, saklanan);
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        ornekVeri(c);
        QVERIFY(c.exec(QStringLiteral("INSERT INTO logterminalyetki (TERMINALID,CHID,YETKI,ACIKLAMA) VALUES (3,8,1,?)"),
                       {s("Yanlış fiyatlı fatura")}));
        Pencere p(c);
        p.w->show();
        QVERIFY(QTest::qWaitForWindowExposed(p.w));
        p.w->terminalSecildi(3);
        p.w->cariBilgiYukle(8);
        QLineEdit* e = p.w->aciklamacombo->lineEdit();
        e->setFocus();
        for (const QChar harf : yazilan) // as typed, letter by letter (Turkish letters included)
            QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, QString(harf), Qt::NoModifier);
        if (yazilan.startsWith(u'Y', Qt::CaseInsensitive)) // the box did offer the earlier reason
            QCOMPARE(e->text().size(), qsizetype(21));
        if (const QKeyCombination tus = QKeyCombination::fromCombined(sonTus); sonTus)
            QTest::keyClick(e, tus.key(), tus.keyboardModifiers());
        QTest::keyClick(e, Qt::Key_F5);
        QCOMPARE(c.scalar(QStringLiteral("SELECT ACIKLAMA FROM logterminalyetki WHERE ID=(SELECT MAX(ID) FROM logterminalyetki)"))
                     .toString(),
                 saklanan);
    }

    void gecmis()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        ornekVeri(c);
        appframe::kutuphaneler::baglan(nullptr, &c, true);
        const QDateTime simdi = QDateTime::currentDateTime();
        QVERIFY(YetkiKaydi::yaz(3, 8, 6, s("İptal"), simdi));
        QVERIFY(YetkiKaydi::yaz(5, 0, 5, s("Kapanış"), simdi));
        for (int limit : {41, 40, 42})
            QVERIFY(YetkiKaydi::yaz(3, 8, limit, s("Limit"), simdi));
        QVERIFY(YetkiKaydi::yaz(3, 8, 1, s("Dün"), simdi.addDays(-1))); // outside today's range
        // The rows of one moment in a fixed order, whichever the engine returns first.
        const auto ac = [&c] {
            QStringList l = gecmisSatirlari(c);
            l.sort();
            return l;
        };
        const QString hm = simdi.time().toString(QStringLiteral("hh:mm"));
        // The parameters taken as they come: today, every kind, the risk, overdue and cheque
        // limits too, which the credit option's list issues without flags of their own.
        const QStringList limitler{s("Vadesi Geçmiş Borç Limit Aşımı/Plasiyer Ahmet/C008/") + hm,
                                   s("Risk Limit Aşımı/Plasiyer Ahmet/C008/") + hm,
                                   s("Çek/Senet Vade Limit Aşımı/Plasiyer Ahmet/C008/") + hm};
        QStringList hepsi = QStringList{s("Evrak İptal (Fatura)/Plasiyer Ahmet/C008/") + hm,
                                        s("Program Kapatma/Plasiyer Ayşe//") + hm} + limitler;
        hepsi.sort();
        QCOMPARE(ac(), hepsi);
        // The kind filter: only "Program Kapatma Yetkisi için Parola" ticked.
        seam().queueResult(scm::kKabul, {}, {4}, QStringLiteral("parametre"));
        seam().queueResult(scm::kKabul, {}, {4}, QStringLiteral("coklusecim"));
        QCOMPARE(ac(), QStringList{s("Program Kapatma/Plasiyer Ayşe//") + hm});
        // Only "Kredi Limit Aşımı Yetkisi için Parola": the credit option's four limits.
        QVERIFY(YetkiKaydi::yaz(5, 8, 4, s("Kredi"), simdi));
        seam().queueResult(scm::kKabul, {}, {4}, QStringLiteral("parametre")); // the kind parameter
        seam().queueResult(scm::kKabul, {}, {3}, QStringLiteral("coklusecim"));
        QStringList kredi = limitler + QStringList{s("Kredi Limit Aşımı/Plasiyer Ayşe/C008/") + hm};
        kredi.sort();
        QCOMPARE(ac(), kredi);
    }

    // Each loading and return kind issued through the window is named in the history as the
    // window named it.
    void gecmisVerilenTuruAdlandirir_data()
    {
        QTest::addColumn<int>("indeks");
        QTest::addColumn<QString>("ad");
        QTest::newRow("correction") << 0 << s("Yükleme Fişi Düzeltme");
        QTest::newRow("loading cancel shown as deletion") << 1 << s("Yükleme Fişi İptal");
        QTest::newRow("new loading slip shown as cancel") << 2 << s("Yeni Yükleme Fişi");
        QTest::newRow("return correction") << 3 << s("İade Fişi Düzeltme");
        QTest::newRow("return cancel shown as deletion") << 4 << s("İade Fişi İptal");
        QTest::newRow("new return slip shown as cancel") << 5 << s("Yeni İade Fişi");
    }
    void gecmisVerilenTuruAdlandirir()
    {
        QFETCH(int, indeks);
        QFETCH(QString, ad);
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        ornekVeri(c);
        Pencere p(c, QDateTime::currentDateTime());
        p.w->terminalSecildi(3);
        p.w->turSec(QStringLiteral("r7"), indeks);
        QCOMPARE(p.w->r7c->currentText(), ad);
        p.w->sifreolusturbutonClick();
        QCOMPARE(satirSayisi(c), 1);
        QCOMPARE(gecmisSatirlari(c).value(0).section(u'/', 0, 0), ad);
    }

    void tanimSatirlari()
    {
        const QStringList t = yetkigecmisi_tanimi(db::Dialect::forEngine(db::Engine::Postgres));
        QCOMPARE(t.first(), s("<VELTTicari Rapor Tanımı>"));
        QCOMPARE(t.last(), QStringLiteral("Bitir Rapor"));
        QVERIFY(t.contains(QStringLiteral(">>SQL_YetkiTip[27]\t@or (lty.YETKI=31)")));
        QVERIFY(t.contains(QStringLiteral(">>SQL_YetkiTip[26]\t@or (lty.YETKI=26)")));
        QVERIFY(t.contains(QStringLiteral(">>SQL_YetkiTip[4]\t@or (lty.YETKI IN (4,40,41,42))")));
        QVERIFY(t.contains(QStringLiteral("\t@to_char(lty.SAAT, 'HH24:MI:SS') as SAAT,")));
        QVERIFY(t.contains(s("\t@WHEN 5 THEN 'Program Kapatma'")));
        QCOMPARE(t.filter(QStringLiteral(">>>//")).size(), 3);
        QVERIFY(!t.join(u'\n').contains(QStringLiteral("convert(")));
    }

    void eklentiVeKisitlama_data()
    {
        QTest::addColumn<QString>("deger");
        QTest::addColumn<bool>("acik");
        QTest::newRow("3 stops") << "3" << false;
        QTest::newRow("X") << "X" << true;
        QTest::newRow("2") << "2" << true;
        QTest::newRow("1") << "1" << true;
    }
    void eklentiVeKisitlama()
    {
        QFETCH(QString, deger);
        QFETCH(bool, acik);
        VELT_OPEN_FIRM_DATABASE(tdb);
        BagliEklenti b(tdb->connection(), [&](const QString&, const QString&) { return deger; });
        QCOMPARE(b.yukle(QStringLiteral(VELT_TEST_PLUGIN_FILE), QStringLiteral("VELT_APPEXT_TerminalYetki.so")), 1);
        QWidget& ana = b.ana;
        QStringList& sorulan = b.sorulan;
        QStringList& pencereler = b.pencereler;
        core::EklentiHost& host = b.host;
        const core::Eklenti& e = host.eklentiler().first();
        QCOMPARE(b.isimVeSurum(), s("Terminal Yetki Parola Sistemi (1.13)"));
        QCOMPARE(e.bilgi, s("Terminal Yetki İşlemleri Uygulama Uzantısı"));
        QCOMPARE(e.hazirlayan, QStringLiteral(VELT_APPEXT_AUTHOR_TEXT));
        QCOMPARE(host.eklenti_calistir(0, 0), 0);
        QCOMPARE(sorulan, QStringList{QStringLiteral("VELT_APPEXT_VELTTicari.dll/KISITLAMA_KREDILIMITASIMI")});
        QWidget* w = ana.findChild<QWidget*>(QStringLiteral("Tterminalyetkifrm"));
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->findChild<QRadioButton*>(QStringLiteral("r4"))->isEnabled(), acik);
        QCOMPARE(host.eklenti_calistir(0, 0), 0); // a second run shows the same window
        QCOMPARE(ana.findChildren<QWidget*>(QStringLiteral("Tterminalyetkifrm")).size(), 1);
        host.eklenti_tumunukapat();               // report windows only: the window stays
        QVERIFY(w->isVisible());
        w->close();                               // freed on close, taken off the window list
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!ana.findChild<QWidget*>(QStringLiteral("Tterminalyetkifrm")));
        QCOMPARE(pencereler, (QStringList{QStringLiteral("ekle:Tterminalyetkifrm"), QStringLiteral("kaldir:Tterminalyetkifrm")}));
    }

    void ekranGoruntusu()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        ornekVeri(c);
        Pencere p(c);
        p.w->show();
        QVERIFY(QTest::qWaitForWindowExposed(p.w));
        p.w->terminalSecildi(3);
        p.w->cariBilgiYukle(8);
        p.w->turSec(QStringLiteral("r4"), 1);
        p.w->aciklamacombo->setEditText(s("Sezon sonu kampanyası"));
        p.w->sifreolusturbutonClick();
        QVERIFY(QDir().mkpath(QStringLiteral(VELT_SCREENSHOT_DIR)));
        const QString dosya = QStringLiteral(VELT_SCREENSHOT_DIR "/terminalyetkifrm.png");
        QVERIFY(p.w->grab().save(dosya));
    }
};

QTEST_MAIN(TstTerminalyetki)
#include "tst_terminalyetki.moc"

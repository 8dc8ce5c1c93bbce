// The telephone directory on both engines: the records and their one-transaction saves (a line
// refused by the database keeps the old ones), the tables created when missing, the rights
// through the plug-in as the client binds it, a typed line stored as its cell shows it, the
// filter and its keys, the manager's page, and screenshots of both windows. Questions are
// answered through the dialog seam.
#include "eklefrm.h"
#include "mainfrm.h"
#include "rehber_kayitlari.h"
#include "rehber_tablolari.h"
#include "rehber_turleri.h"

#include "frame/eklenti_ayarlari.h"
#include "frame/kutuphane_sarmalayicilari.h"

#include "app/app_extension.h"
#include "bagli_eklenti.h"
#include "eklenti_host.h"

#include "dbupdate/firm_test_database.h"
#include "db/dataset.h"
#include "scm/dialog_sonuclari.h"
#include "testsupport/typing.h"
#include "ui/dialog_seam.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QFile>
#include <QLabel>
#include <QLibrary>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace rehber;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }
ui::DialogSeam& seam() { return ui::DialogSeam::instance(); }

void yaz(QWidget* w, const QString& metin) { testsupport::typeText(w, metin); }

// "ALAN:DEGER:TIP" per stored line of a person, in key order.
QStringList satirlar(db::Connection& c, qint64 id)
{
    QStringList l;
    db::Dataset q = c.query(QStringLiteral("SELECT ALAN, DEGER, TIP, GRUPID, CHID FROM reh_detay WHERE ISIMID=? ORDER BY ID"), {id});
    for (q.first(); !q.eof(); q.next())
        l << q.text(QStringLiteral("ALAN")) + u':' + q.text(QStringLiteral("DEGER")) + u':' + q.text(QStringLiteral("TIP"));
    return l;
}

// The database refuses a line whose value is "BOZUK", as a failing disk or constraint would.
void bozukSatiriReddet(db::Connection& c)
{
    if (c.engine() == db::Engine::Postgres) {
        QVERIFY2(c.exec(QStringLiteral("CREATE FUNCTION reh_bozuk() RETURNS trigger AS $$ BEGIN IF NEW.DEGER = 'BOZUK' THEN "
                                       "RAISE EXCEPTION 'bozuk satir'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql")),
                 qPrintable(c.lastError()));
        QVERIFY2(c.exec(QStringLiteral("CREATE TRIGGER reh_bozuk BEFORE INSERT ON reh_detay FOR EACH ROW EXECUTE FUNCTION reh_bozuk()")),
                 qPrintable(c.lastError()));
    } else {
        QVERIFY2(c.exec(QStringLiteral("CREATE TRIGGER reh_bozuk BEFORE INSERT ON reh_detay WHEN NEW.DEGER = 'BOZUK' "
                                       "BEGIN SELECT RAISE(ABORT, 'bozuk satir'); END")),
                 qPrintable(c.lastError()));
    }
}

// Three persons; the second's description holds "ÇAY", the third's name.
// The library bound to `c` and three people stored.
void ornekKisiler(db::Connection& c)
{
    appframe::kutuphaneler::baglan(nullptr, &c);
    RehberKayitlari r(c);
    QVERIFY(r.kisiEkle(s("AHMET YILMAZ"), s("ÇAY OCAĞI")) > 0);
    QVERIFY(r.kisiEkle(s("ÇAYCI İSMAİL"), s("KANTİN")) > 0);
    QVERIFY(r.kisiEkle(s("AYŞE DEMİR"), s("MUHASEBE")) > 0);
}

struct Pencere {
    appframe::EklentiAyarlari ayarlar{appframe::EklentiAyarlari::Nesil::Iki};
    QString yetki;
    Tmainfrm* w = nullptr;
    static const char* cevap(void* nesne, const char*, const char*)
    {
        static QByteArray b;
        b = static_cast<Pencere*>(nesne)->yetki.toUtf8();
        return b.constData();
    }
    Pencere(db::Connection& c, const QString& yetkiTipi = QStringLiteral("1")) : yetki(yetkiTipi)
    {
        ayarlar.ayarConn(&c);
        ayarlar.ayarModulYetki({&Pencere::cevap, this});
        appframe::kutuphaneler::baglan(nullptr, &c);
        w = new Tmainfrm(ayarlar);
        w->setAttribute(Qt::WA_DeleteOnClose, false);
    }
    ~Pencere() { delete w; }
    void sec(int satir) { w->kisiGrid->setCurrentCell(satir, 0); }
    bool goster()
    {
        w->show();
        return QTest::qWaitForWindowExposed(w);
    }
    // The names the filter lets through, in list order.
    QStringList gorunenler() const
    {
        QStringList l;
        for (int i = 0; i < w->kisiGrid->rowCount(); ++i)
            if (!w->kisiGrid->isRowHidden(i))
                l << w->kisiGrid->item(i, 0)->text();
        return l;
    }
};

} // namespace

class TstTelefonRehberi : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        seam().setScripted(true);
        seam().clear();
    }

    void turler_data()
    {
        QTest::addColumn<QVariant>("saklanan");
        QTest::addColumn<int>("tip");
        QTest::addColumn<QString>("etiket");
        QTest::newRow("telefon") << QVariant(1) << 1 << "TLF";
        QTest::newRow("adres") << QVariant(6) << 6 << "ADR";
        QTest::newRow("web") << QVariant(12) << 12 << "WEB";
        QTest::newRow("0 reads as other") << QVariant(0) << 99 << "DGR";
        QTest::newRow("null reads as other") << QVariant() << 99 << "DGR";
        QTest::newRow("unknown keeps its number") << QVariant(7) << 7 << "";
    }
    void turler()
    {
        QFETCH(QVariant, saklanan);
        QFETCH(int, tip);
        QFETCH(QString, etiket);
        QCOMPARE(okunanTip(saklanan), tip);
        QCOMPARE(turEtiketi(tip), etiket);
    }

    void kayitlar()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        appframe::kutuphaneler::baglan(nullptr, &c);
        RehberKayitlari r(c);
        const qint64 id = r.kisiEkle(s("ÇINAR GIDA"), s("TOPTANCI"));
        QVERIFY(id > 0);
        QCOMPARE(satirlar(c, id), (QStringList{s("Telefon::1"), s("Gsm Tel.::2"), s("Fax::3"), s("E-Posta::11"), s("Web::12")}));
        QCOMPARE(c.scalar(QStringLiteral("SELECT COUNT(*) FROM reh_detay WHERE ISIMID=? AND GRUPID=0 AND CHID=0"), {id}).toInt(), 5);
        QVERIFY(r.kisiDuzelt(id, s("ÇINAR GIDA LTD."), s("")));
        QCOMPARE(r.kisiler().first().isim, s("ÇINAR GIDA LTD."));

        // A kind-0 line of an older program reads as "other" and is saved back as 99.
        QVERIFY(c.exec(QStringLiteral("INSERT INTO reh_detay (ISIMID,ALAN,DEGER,TIP) VALUES (?,'Eski','x',0)"), {id}));
        QList<RehberDetay> d = r.detayYukle(id);
        QCOMPARE(d.size(), 6);
        QCOMPARE(d.first(), (RehberDetay{s("Eski"), s("x"), 99})); // stored 0 sorts first
        d[1].deger = s("0212 555 12 34");
        QVERIFY(r.detayKaydet(id, d));
        QCOMPARE(satirlar(c, id).first(), s("Eski:x:99"));
        QCOMPARE(satirlar(c, id).at(1), s("Telefon:0212 555 12 34:1"));

        QVERIFY(r.detayKaydet(id, {})); // every line deleted and saved: none left
        QVERIFY(satirlar(c, id).isEmpty());
        const qint64 ikinci = r.kisiEkle(s("DENİZ MARKET"), {});
        QVERIFY(r.kisiSil(ikinci));
        QVERIFY(satirlar(c, ikinci).isEmpty());
        QCOMPARE(r.kisiler().size(), 1);
        QVERIFY(seam().shown().isEmpty());
    }

    void bozukSatirEskileriKorur()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        bozukSatiriReddet(c);
        Pencere p(c);
        QVERIFY(p.w->kisiId() == 0);
        RehberKayitlari r(c);
        const qint64 id = r.kisiEkle(s("ALİ VELİ"), {});
        p.w->kisileriYukle(id);
        const QStringList once = satirlar(c, id);
        QCOMPARE(p.w->kisiId(), id);
        p.w->detayGrid->item(3, 2)->setText(s("BOZUK")); // the fourth line inserted fails
        p.w->detayGrid->item(0, 2)->setText(s("0532 111 22 33"));
        QVERIFY(p.w->degisti());
        seam().clear();
        p.w->kaydetClick();
        QCOMPARE(satirlar(c, id), once);
        QVERIFY(p.w->degisti());
        QCOMPARE(seam().last().kind, QStringLiteral("sqlhata"));
        for (const ui::ShownDialog& d : seam().shown())
            QVERIFY(d.text != s("Kişi Bilgileri Kaydedildi"));
        QVERIFY(r.kisiEkle(s("BOZUK KİŞİ"), s("BOZUK")) > 0); // only the value is refused
        QCOMPARE(r.kisiler().size(), 2);

        // Saving on the way to another person or on closing is refused too: nothing is lost.
        p.w->kisileriYukle(id);
        p.w->detayGrid->item(3, 2)->setText(s("BOZUK"));
        seam().queueResult(scm::kOnayEvet, {}, {}, QStringLiteral("onay"));
        p.sec(1);
        QCOMPARE(p.w->kisiId(), id);
        QCOMPARE(p.w->kisiGrid->currentRow(), 0);
        QVERIFY(p.w->degisti());
        QCOMPARE(p.w->detaylar().at(3).deger, s("BOZUK"));
        seam().queueResult(scm::kOnayEvet, {}, {}, QStringLiteral("onay"));
        QVERIFY(!p.w->close());
        QCOMPARE(satirlar(c, id), once);
    }

    void tablolar()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        appframe::kutuphaneler::baglan(nullptr, &c);
        QVERIFY(c.exec(QStringLiteral("DROP TABLE reh_isim")));
        QVERIFY(c.exec(QStringLiteral("DROP TABLE reh_detay")));
        QVERIFY(c.exec(QStringLiteral("INSERT INTO reh_grup (ISIM) VALUES ('KALIR')")));
        QVERIFY(RehberTablolari::olustur(c));
        QVERIFY(c.tableExists(QStringLiteral("reh_isim")) && c.tableExists(QStringLiteral("reh_detay")));
        QCOMPARE(c.scalar(QStringLiteral("SELECT ISIM FROM reh_grup")).toString(), QStringLiteral("KALIR"));
        RehberKayitlari r(c);
        const qint64 id = r.kisiEkle(s("YENİ TABLO"), {});
        QVERIFY(id > 0);
        QCOMPARE(r.detayYukle(id).size(), 5);
        QVERIFY(RehberTablolari::olustur(c)); // all there: nothing changes
        QCOMPARE(r.kisiler().size(), 1);
    }

    void filtreVeTuslar()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        ornekKisiler(c);
        Pencere p(c);
        QVERIFY(p.goster());
        QCOMPARE(p.w->Label3->text(), s("AHMET YILMAZ"));
        const auto gorunenler = [&p] { return p.gorunenler(); };
        p.w->Edit1->setFocus();
        yaz(p.w->Edit1, s("çay"));
        QCOMPARE(p.w->Edit1->text(), s("ÇAY"));
        // The name and the description are searched: "ÇAY OCAĞI" is AHMET YILMAZ's description.
        QCOMPARE(gorunenler(), (QStringList{s("AHMET YILMAZ"), s("ÇAYCI İSMAİL")}));
        QCOMPARE(p.w->Label3->text(), s("AHMET YILMAZ"));
        QTest::keyClick(p.w->Edit1, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), p.w->kisiGrid);
        QTest::keyClick(p.w->kisiGrid, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), p.w->detayGrid);
        p.w->kisiGrid->setFocus();
        QTest::keyClick(p.w->kisiGrid, Qt::Key_A); // a letter in the list starts a new search
        QCOMPARE(QApplication::focusWidget(), p.w->Edit1);
        QCOMPARE(p.w->Edit1->text(), QStringLiteral("A"));
        QCOMPARE(gorunenler(), (QStringList{s("AHMET YILMAZ"), s("ÇAYCI İSMAİL"), s("AYŞE DEMİR")}));
        yaz(p.w->Edit1, s("yşe"));
        QCOMPARE(gorunenler(), QStringList{s("AYŞE DEMİR")});
        p.w->Edit1->clear();
        QTest::keyClick(p.w->Edit1, Qt::Key_Down);
        QTest::keyClick(p.w->Edit1, Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), p.w->kisiGrid);
    }

    // "İsim / Açıklama": the box finds a person by the name or by the description.
    void isimVeAciklamaSuzgeci_data()
    {
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<QStringList>("kalanlar");
        QTest::newRow("açıklama aranmıyordu") << s("muhasebe") << QStringList{s("AYŞE DEMİR")};
        QTest::newRow("açıklamanın ortası aranmıyordu") << s("ocağ") << QStringList{s("AHMET YILMAZ")};
        QTest::newRow("kantin yalnız açıklamada") << s("kantin") << QStringList{s("ÇAYCI İSMAİL")};
        QTest::newRow("isim") << s("demir") << QStringList{s("AYŞE DEMİR")};
        QTest::newRow("ne isimde ne açıklamada") << s("şube") << QStringList{};
    }
    void isimVeAciklamaSuzgeci()
    {
        QFETCH(QString, yazilan);
        QFETCH(QStringList, kalanlar);
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        ornekKisiler(c);
        Pencere p(c);
        QVERIFY(p.goster());
        p.w->Edit1->setFocus();
        yaz(p.w->Edit1, yazilan);
        QCOMPARE(p.gorunenler(), kalanlar);
    }

    // Esc and F4 press "Kapat" from the filter box and the list; a detail cell being edited keeps
    // its Esc and the window stays.
    void kapatmaTuslari_data()
    {
        QTest::addColumn<int>("tus");
        QTest::addColumn<QString>("odak");
        QTest::addColumn<bool>("kapanir");
        QTest::newRow("süzgeçte Esc kapatmıyordu") << int(Qt::Key_Escape) << "Edit1" << true;
        QTest::newRow("listede Esc kapatmıyordu") << int(Qt::Key_Escape) << "kisiGrid" << true;
        QTest::newRow("listede F4 kapatmıyordu") << int(Qt::Key_F4) << "kisiGrid" << true;
        QTest::newRow("hücre düzenlenirken Esc kapatmaz") << int(Qt::Key_Escape) << "hucre" << false;
    }
    void kapatmaTuslari()
    {
        QFETCH(int, tus);
        QFETCH(QString, odak);
        QFETCH(bool, kapanir);
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        ornekKisiler(c);
        Pencere p(c);
        QVERIFY(p.goster());
        p.w->detayEkle(2);
        QWidget* hedef = p.w->Edit1;
        if (odak == QLatin1String("kisiGrid"))
            hedef = p.w->kisiGrid;
        if (odak == QLatin1String("hucre")) {
            p.w->detayGrid->setCurrentCell(0, 2);
            p.w->detayGrid->editItem(p.w->detayGrid->item(0, 2));
            hedef = QApplication::focusWidget();
            QVERIFY(hedef && hedef->parentWidget() == p.w->detayGrid->viewport());
        }
        hedef->setFocus();
        seam().queueResult(scm::kOnayHayir, {}, {}, QStringLiteral("onay")); // the new line is not saved
        QTest::keyClick(hedef, Qt::Key(tus));
        QCOMPARE(!p.w->isVisible(), kapanir);
    }

    void satirlarVeSorular()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        ornekKisiler(c);
        RehberKayitlari r(c);
        Pencere p(c);
        const qint64 ilk = p.w->kisiId();
        p.w->detayEkle(6); // the address goes after the fax, before the e-mail
        QCOMPARE(p.w->detayGrid->item(3, 0)->text(), QStringLiteral("ADR"));
        QCOMPARE(p.w->detayGrid->item(3, 1)->text(), QStringLiteral("Adres"));
        p.w->detayGrid->item(3, 2)->setText(s("Atatürk Cad. No:5 Kadıköy"));
        p.w->detayEkle(99);
        QCOMPARE(p.w->detaylar().last(), (RehberDetay{s("<Belirtilmedi>"), {}, 99}));
        // Moving on asks; "Hayır" drops the edits, "Evet" saves them for the person left.
        seam().queueResult(scm::kOnayHayir, {}, {}, QStringLiteral("onay"));
        p.sec(1);
        QCOMPARE(seam().last().text, s("Değiştirilen Bilgiler Kaydedilmedi. Şimdi Kaydedilsin mi?"));
        QCOMPARE(satirlar(c, ilk).size(), 5);
        p.sec(0);
        p.w->detayEkle(6);
        seam().queueResult(scm::kOnayEvet, {}, {}, QStringLiteral("onay"));
        p.sec(2);
        QCOMPARE(satirlar(c, ilk).size(), 6);
        QCOMPARE(satirlar(c, ilk).at(3), s("Adres::6"));

        // Deleting a line asks; with no line left it says so.
        p.w->detayGrid->setCurrentCell(0, 1);
        seam().queueResult(scm::kOnayEvet, {}, {}, QStringLiteral("onay"));
        p.w->detaySilClick();
        QCOMPARE(seam().last().text, s("Kişi Detayı Silinecek, Onaylıyor musunuz?"));
        QCOMPARE(p.w->detaylar().size(), 4);
        for (int i = 0; i < 4; ++i) {
            seam().queueResult(scm::kOnayEvet, {}, {}, QStringLiteral("onay"));
            p.w->detaySilClick();
        }
        p.w->detaySilClick();
        QCOMPARE(seam().last().text, s("Giriş Seçilmedi ya da Liste Boş"));
        p.w->kaydetClick();
        QCOMPARE(seam().last().text, s("Kişi Bilgileri Kaydedildi"));
        QVERIFY(r.detayYukle(p.w->kisiId()).isEmpty());

        // A new person through the dialog becomes current; "Sil" asks and takes its lines.
        seam().queueResult(QDialog::Accepted, QStringList{s("mehmet öz"), s("şoför")}, {}, QStringLiteral("kisiekle"));
        p.w->kisiEkleClick();
        QCOMPARE(p.w->Label3->text(), s("MEHMET ÖZ"));
        const qint64 yeni = p.w->kisiId();
        QCOMPARE(satirlar(c, yeni).size(), 5);
        seam().queueResult(QDialog::Accepted, QStringList{s("mehmet özkan"), s("şoför")}, {}, QStringLiteral("kisiekle"));
        p.w->duzeltClick();
        QCOMPARE(p.w->Label3->text(), s("MEHMET ÖZKAN"));
        QCOMPARE(p.w->kisiId(), yeni);
        seam().queueResult(scm::kOnayEvet, {}, {}, QStringLiteral("onay"));
        p.w->silClick();
        QCOMPARE(seam().last().text, s("Kişi Silinecek, Onaylıyor musunuz?"));
        QVERIFY(satirlar(c, yeni).isEmpty());
        QCOMPARE(r.kisiler().size(), 3);
    }

    // A person added or renamed while the filter would hide it is still the one moved to: the
    // filter is emptied, the person shows and is current, and lines typed then are its own. Left
    // hidden, the clerk saw no new person (and typed it again) and another person was current.
    void suzgecteEklenenGorunur_data()
    {
        QTest::addColumn<bool>("duzeltme");
        QTest::addColumn<QString>("suzgec");
        QTest::newRow("eklenen süzgeçle gizleniyordu") << false << s("ayşe");
        QTest::newRow("düzeltilen adı süzgeçten çıkıyordu") << true << s("çay");
    }
    void suzgecteEklenenGorunur()
    {
        QFETCH(bool, duzeltme);
        QFETCH(QString, suzgec);
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        ornekKisiler(c);
        Pencere p(c);
        QVERIFY(p.goster());
        p.w->Edit1->setFocus();
        yaz(p.w->Edit1, suzgec);
        QVERIFY(!p.gorunenler().isEmpty());
        seam().queueResult(QDialog::Accepted, QStringList{s("şükrü çağlayan iğdeli"), s("bayi, İzmir")}, {},
                           QStringLiteral("kisiekle"));
        if (duzeltme)
            p.w->duzeltClick();
        else
            p.w->kisiEkleClick();
        const qint64 id = c.scalar(QStringLiteral("SELECT ID FROM reh_isim WHERE ISIM=?"), {s("ŞÜKRÜ ÇAĞLAYAN İĞDELİ")}).toLongLong();
        QVERIFY(id > 0);
        QCOMPARE(c.scalar(QStringLiteral("SELECT COUNT(*) FROM reh_isim")).toInt(), duzeltme ? 3 : 4);
        QCOMPARE(p.w->kisiId(), id);
        QCOMPARE(p.w->Label3->text(), s("ŞÜKRÜ ÇAĞLAYAN İĞDELİ"));
        QVERIFY(p.gorunenler().contains(s("ŞÜKRÜ ÇAĞLAYAN İĞDELİ")));
        const int satir = p.w->kisiGrid->currentRow();
        QVERIFY(satir >= 0 && !p.w->kisiGrid->isRowHidden(satir));
        QCOMPARE(p.w->kisiGrid->item(satir, 0)->data(Qt::UserRole).toLongLong(), id);
        p.w->detayGrid->item(1, 2)->setText(s("+90 532 111 22 33"));
        p.w->kaydetClick();
        QCOMPARE(satirlar(c, id).at(1), s("Gsm Tel.:+90 532 111 22 33:2"));
    }

    // F4 pressed while a cell is still being typed in closes the window as "Kapat" does, and the
    // typed value counts as a change: the window asks (answered "Evet") and stores it as typed.
    void acikHucredeKapatmaSorar()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        ornekKisiler(c);
        Pencere p(c);
        QVERIFY(p.goster());
        const qint64 id = p.w->kisiId();
        p.w->detayGrid->setCurrentCell(0, 2);
        p.w->detayGrid->editItem(p.w->detayGrid->item(0, 2));
        QWidget* editor = QApplication::focusWidget();
        QVERIFY(editor && editor->parentWidget() == p.w->detayGrid->viewport());
        yaz(editor, s("0 (312) 1.234,50"));
        seam().queueResult(scm::kOnayEvet, {}, {}, QStringLiteral("onay"));
        QTest::keyClick(editor, Qt::Key_F4);
        QVERIFY(!p.w->isVisible());
        QStringList gosterilenler;
        for (const ui::ShownDialog& d : seam().shown())
            gosterilenler << d.text;
        QVERIFY(gosterilenler.contains(s("Değiştirilen Bilgiler Kaydedilmedi. Şimdi Kaydedilsin mi?")));
        QCOMPARE(satirlar(c, id).first(), s("Telefon:0 (312) 1.234,50:1"));
    }

    // After "Sil" the window shows the person it selects, not the deleted one: a line typed then
    // and saved belongs to the person on screen and is not written for the deleted one.
    void silinenKisininYerineSecilen_data()
    {
        QTest::addColumn<int>("silinen");
        QTest::addColumn<QString>("secilen");
        QTest::newRow("ilk kişi silinince") << 0 << s("ÇAYCI İSMAİL");
        QTest::newRow("ortadaki kişi silinince") << 1 << s("AHMET YILMAZ");
        QTest::newRow("son kişi silinince") << 2 << s("AHMET YILMAZ");
    }
    void silinenKisininYerineSecilen()
    {
        QFETCH(int, silinen);
        QFETCH(QString, secilen);
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        ornekKisiler(c);
        Pencere p(c);
        QVERIFY(p.goster());
        p.sec(silinen);
        const qint64 silinenId = p.w->kisiId();
        seam().queueResult(scm::kOnayEvet, {}, {}, QStringLiteral("onay"));
        p.w->silClick();
        QCOMPARE(c.scalar(QStringLiteral("SELECT COUNT(*) FROM reh_isim WHERE ID=?"), {silinenId}).toInt(), 0);
        const int satir = p.w->kisiGrid->currentRow();
        QVERIFY(satir >= 0);
        QCOMPARE(p.w->kisiGrid->item(satir, 0)->text(), secilen);
        QCOMPARE(p.w->Label3->text(), secilen);
        const qint64 gosterilen = p.w->kisiGrid->item(satir, 0)->data(Qt::UserRole).toLongLong();
        QCOMPARE(p.w->kisiId(), gosterilen);

        p.w->detayGrid->setCurrentCell(0, 2);
        p.w->detayGrid->editItem(p.w->detayGrid->item(0, 2));
        QWidget* editor = QApplication::focusWidget();
        QVERIFY(editor && editor->parentWidget() == p.w->detayGrid->viewport());
        yaz(editor, s("0 (212) 444 55 66"));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(editor, &enter);
        QCoreApplication::processEvents();
        QTest::mouseClick(p.w->kaydetButon, Qt::LeftButton);
        QCOMPARE(seam().last().text, s("Kişi Bilgileri Kaydedildi"));
        QCOMPARE(satirlar(c, gosterilen).first(), s("Telefon:0 (212) 444 55 66:1"));
        QVERIFY(satirlar(c, silinenId).isEmpty());
    }

    // With no person current (the one person the filter let through was deleted, or the last
    // one) a line has nobody to belong to: "Detay Ekle" adds none and "Kaydet" says that no
    // person is chosen, not "Kişi Bilgileri Kaydedildi" over lines that were never stored.
    void kisiYokkenKaydetmez_data()
    {
        QTest::addColumn<QString>("suzgec"); // typed into the filter box; empty: all deleted
        QTest::newRow("süzgeçteki tek kişi silindi") << s("ayşe");
        QTest::newRow("son kişi silindi") << QString();
    }
    void kisiYokkenKaydetmez()
    {
        QFETCH(QString, suzgec);
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        ornekKisiler(c);
        Pencere p(c);
        QVERIFY(p.goster());
        if (suzgec.isEmpty()) {
            c.exec(QStringLiteral("DELETE FROM reh_isim WHERE ID<>(SELECT MIN(ID) FROM reh_isim)"));
            p.w->kisileriYukle();
        } else {
            p.w->Edit1->setFocus();
            yaz(p.w->Edit1, suzgec);
            QCOMPARE(p.gorunenler(), QStringList{s("AYŞE DEMİR")});
            QCOMPARE(p.w->Label3->text(), s("AYŞE DEMİR"));
        }
        seam().queueResult(scm::kOnayEvet, {}, {}, QStringLiteral("onay"));
        p.w->silClick();
        QVERIFY(p.gorunenler().isEmpty());
        QCOMPARE(p.w->Label3->text(), s("<Kişi Seçilmedi>"));
        const int onceki = c.scalar(QStringLiteral("SELECT COUNT(*) FROM reh_detay")).toInt();
        const int gosterilen = p.w->detayGrid->rowCount();
        seam().clear();
        QAction* telefon = nullptr;
        for (QMenu* m : p.w->findChildren<QMenu*>())
            for (QAction* a : m->actions())
                if (a->text() == s("Telefon") && m->title() == s("Detay Ekle"))
                    telefon = a;
        QVERIFY(telefon);
        telefon->trigger();
        QCOMPARE(p.w->detayGrid->rowCount(), gosterilen);
        QTest::mouseClick(p.w->kaydetButon, Qt::LeftButton);
        for (const ui::ShownDialog& d : seam().shown())
            QVERIFY2(d.text != s("Kişi Bilgileri Kaydedildi"), "a save that stored nothing said it saved");
        QCOMPARE(seam().last().kind, QStringLiteral("hata"));
        QCOMPARE(seam().last().text, s("Kişi Seçilmedi"));
        QCOMPARE(c.scalar(QStringLiteral("SELECT COUNT(*) FROM reh_detay")).toInt(), onceki);
        QVERIFY(!p.w->degisti());
    }

    // A person another user deleted while this window showed it: saving its lines or its name
    // says so and stores nothing, and after "Kaydet" or "Düzelt" the person leaves the list.
    // Before, the lines went into reh_detay under a person no one can reach, and the window said
    // "Kişi Bilgileri Kaydedildi"; a rename vanished without a word.
    void baskasininSildigiKisi_data()
    {
        QTest::addColumn<int>("yol"); // 0 "Kaydet", 1 "Düzelt", 2 moving on to the next person
        QTest::newRow("lines saved") << 0;
        QTest::newRow("name edited") << 1;
        QTest::newRow("moving on, saved") << 2;
    }
    void baskasininSildigiKisi()
    {
        QFETCH(int, yol);
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        ornekKisiler(c);
        Pencere p(c);
        QVERIFY(p.goster());
        const qint64 id = p.w->kisiId();
        QCOMPARE(p.w->Label3->text(), s("AHMET YILMAZ"));
        p.w->detayGrid->item(0, 2)->setText(s("0216 555 44 33"));
        QVERIFY(p.w->degisti());
        QVERIFY(RehberKayitlari(c).kisiSil(id)); // the other user
        seam().clear();
        if (yol == 1) {
            seam().queueResult(QDialog::Accepted, QStringList{s("ahmet yılmaz"), s("çay ocağı müdürü")}, {}, QStringLiteral("kisiekle"));
            p.w->duzeltClick();
        } else if (yol == 2) {
            seam().queueResult(scm::kOnayEvet, {}, {}, QStringLiteral("onay"));
            p.sec(1);
        } else {
            QTest::mouseClick(p.w->kaydetButon, Qt::LeftButton);
        }
        for (const ui::ShownDialog& d : seam().shown())
            QVERIFY2(d.text != s("Kişi Bilgileri Kaydedildi"), "a save that reached no person said it saved");
        QCOMPARE(seam().last().kind, QStringLiteral("hata"));
        QCOMPARE(seam().last().text, s("Kişi Başka Bir Kullanıcı Tarafından Silinmiş, Kaydedilemedi"));
        QCOMPARE(c.scalar(QStringLiteral("SELECT COUNT(*) FROM reh_detay WHERE ISIMID=?"), {id}).toInt(), 0);
        QCOMPARE(c.scalar(QStringLiteral("SELECT COUNT(*) FROM reh_isim WHERE ID=?"), {id}).toInt(), 0);
        if (yol != 2)
            QCOMPARE(p.gorunenler(), (QStringList{s("ÇAYCI İSMAİL"), s("AYŞE DEMİR")}));
        QCOMPARE(p.w->Label3->text(), s("ÇAYCI İSMAİL"));
        QVERIFY(p.w->kisiId() != id && !p.w->degisti());
    }

    // A value typed into a line's cell is stored as the cell shows it: the editor takes no more
    // than the column holds, so nothing is cut behind the clerk's back on saving.
    // Lines of one kind come back in the order they were stored, also after a row was rewritten
    // (PostgreSQL then keeps it at the end of the table, and sorting by kind alone returned it last).
    void ayniTurSirasi()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        ornekKisiler(c);
        const qint64 id = [&] {
            Pencere p(c);
            for (const char* tel : {"0212 555 11 11", "0216 444 22 22"}) {
                p.w->detayEkle(1);
                p.w->detayGrid->item(p.w->detayGrid->currentRow(), 2)->setText(s(tel));
            }
            p.w->kaydetClick();
            return p.w->kisiId();
        }();
        QCOMPARE(satirlar(c, id).mid(0, 3), (QStringList{s("Telefon::1"), s("Telefon:0212 555 11 11:1"), s("Telefon:0216 444 22 22:1")}));
        QVERIFY(c.exec(QStringLiteral("UPDATE reh_detay SET GRUPID=0 WHERE ISIMID=? AND TIP=1 AND DEGER=''"), {id}));
        QVERIFY(c.exec(QStringLiteral("UPDATE reh_detay SET GRUPID=0 WHERE ISIMID=? AND DEGER LIKE '0212%'"), {id}));
        const QStringList stored = satirlar(c, id);
        QStringList okunan;
        for (const RehberDetay& d : RehberKayitlari(c).detayYukle(id))
            okunan << d.alan + u':' + d.deger + u':' + QString::number(d.tip);
        QCOMPARE(okunan, stored);
        Pencere p(c);
        QCOMPARE(p.w->detayGrid->item(1, 2)->text(), s("0212 555 11 11"));
    }

    // After "Detay Ekle" the keys go to the new line's value: typed there and saved, the value is
    // stored in the line the clerk added. Left on the button, the typing went nowhere.
    void detayEkleOdagi()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        ornekKisiler(c);
        Pencere p(c);
        QVERIFY(p.goster());
        const qint64 id = p.w->kisiId();
        p.w->detayEkleButon->setFocus();
        QTest::keyClick(p.w->detayEkleButon, Qt::Key_Space); // drops the kinds down
        QTRY_VERIFY(p.w->turMenusu()->isVisible());
        for (int i = 0; i < 4; ++i) // Telefon, Gsm, Fax, Adres
            QTest::keyClick(p.w->turMenusu(), Qt::Key_Down);
        QTest::keyClick(p.w->turMenusu(), Qt::Key_Return);
        QTRY_VERIFY(!p.w->turMenusu()->isVisible());
        QCOMPARE(QApplication::focusWidget(), p.w->detayGrid);
        QCOMPARE(p.w->detayGrid->currentRow(), 3);
        QCOMPARE(p.w->detayGrid->currentColumn(), 2);
        // Each key goes where the keyboard's focus is: the first opens the cell's editor.
        for (const QChar ch : s("Bağdat Cad. No:12,5 Kadıköy"))
            yaz(QApplication::focusWidget(), QString(ch));
        QWidget* editor = QApplication::focusWidget();
        QVERIFY(editor && editor->parentWidget() == p.w->detayGrid->viewport());
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        QTest::mouseClick(p.w->kaydetButon, Qt::LeftButton);
        QCOMPARE(seam().last().text, s("Kişi Bilgileri Kaydedildi"));
        QVERIFY(satirlar(c, id).contains(s("Adres:Bağdat Cad. No:12,5 Kadıköy:6")));
    }

    void hucreYazilaniSaklanir_data()
    {
        QTest::addColumn<int>("kolon");
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<QString>("saklanan");
        const QString adres = s("Çamlıca Mah. Gül Sok. No:12/4 Üsküdar İstanbul, çay ocağının yanı; ");
        const QString uzun = adres.repeated(5); // longer than the 255 the column holds
        QTest::newRow("telefon") << 2 << s("0 (216) 555 12 34 dahili 12,5") << s("0 (216) 555 12 34 dahili 12,5");
        QTest::newRow("uzun adres kesilip gösterilmiyordu") << 2 << uzun << uzun.left(255);
        QTest::newRow("uzun bilgi adı") << 1 << uzun << uzun.left(255);
    }
    void hucreYazilaniSaklanir()
    {
        QFETCH(int, kolon);
        QFETCH(QString, yazilan);
        QFETCH(QString, saklanan);
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        ornekKisiler(c);
        Pencere p(c);
        QVERIFY(p.goster());
        const qint64 id = p.w->kisiId();
        p.w->detayGrid->setCurrentCell(0, kolon); // the telephone line
        p.w->detayGrid->editItem(p.w->detayGrid->item(0, kolon));
        QWidget* editor = QApplication::focusWidget();
        QVERIFY(editor && editor->parentWidget() == p.w->detayGrid->viewport());
        yaz(editor, yazilan);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(editor, &enter); // Enter posts the cell, by a queued call
        QCoreApplication::processEvents();
        QCOMPARE(p.w->detayGrid->item(0, kolon)->text(), saklanan);
        QTest::mouseClick(p.w->kaydetButon, Qt::LeftButton);
        QCOMPARE(seam().last().text, s("Kişi Bilgileri Kaydedildi"));
        const QString beklenen = kolon == 1 ? saklanan + s("::1") : s("Telefon:") + saklanan + s(":1");
        QCOMPARE(satirlar(c, id).first(), beklenen);
    }

    void yetkiler_data()
    {
        QTest::addColumn<QString>("deger");
        QTest::addColumn<QString>("beklenen"); // "yok", "izleme" or "tam"
        QTest::newRow("3 refuses") << "3" << "yok";
        QTest::newRow("failing call refuses") << "hata" << "yok";
        QTest::newRow("2 read-only") << "2" << "izleme";
        QTest::newRow("1 full") << "1" << "tam";
        QTest::newRow("X full") << "X" << "tam";
    }
    void yetkiler()
    {
        QFETCH(QString, deger);
        QFETCH(QString, beklenen);
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        ornekKisiler(c);
        BagliEklenti b(c, [&](const QString&, const QString&) -> QString {
            if (deger == QLatin1String("hata"))
                throw std::runtime_error("rights lookup failed");
            return deger;
        });
        QCOMPARE(b.yukle(QStringLiteral(VELT_TEST_PLUGIN_FILE), QStringLiteral("VELT_APPEXT_TelefonRehberi.so")), 1);
        QWidget& ana = b.ana;
        QStringList& sorulan = b.sorulan;
        QStringList& pencereler = b.pencereler;
        core::EklentiHost& host = b.host;
        const core::Eklenti& e = host.eklentiler().first();
        QCOMPARE(b.isimVeSurum(), s("Telefon Rehberi (1.00)"));
        QCOMPARE(e.bilgi, s("Telefon Adres E-Posta Web Rehberi"));
        QCOMPARE(e.hazirlayan, QStringLiteral(VELT_APPEXT_AUTHOR_TEXT));
        // The plug-in has its own copy of the window class: reach it by object names.
        const auto pencere = [&] { return ana.findChild<QWidget*>(QStringLiteral("Tmainfrm")); };
        if (beklenen == QLatin1String("yok")) {
            for (int run = 0; run < 2; ++run) {
                seam().clear();
                QCOMPARE(host.eklenti_calistir(0, 0), 0);
                QCOMPARE(seam().last().kind, QStringLiteral("hata"));
                QCOMPARE(seam().last().text, s("Modül İçin Erişim Yetkiniz Yok"));
                QVERIFY(!pencere());
            }
            QVERIFY(pencereler.isEmpty());
            return;
        }
        QVERIFY(c.exec(QStringLiteral("DROP TABLE reh_grup"))); // the first run creates what is missing
        QCOMPARE(host.eklenti_calistir(0, 0), 0);
        QVERIFY(c.tableExists(QStringLiteral("reh_grup")));
        QWidget* w = pencere();
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QVERIFY(w->windowState() & Qt::WindowMaximized);
        QCOMPARE(sorulan.first(), QStringLiteral("VELT_APPEXT_TelefonRehberi.dll/YETKITIP"));
        const bool tam = beklenen == QLatin1String("tam");
        const auto buton = [&](const char* ad) { return w->findChild<QPushButton*>(QLatin1String(ad)); };
        for (const char* ad : {"kisiEkleButon", "detayEkleButon", "kaydetButon"})
            QCOMPARE(buton(ad)->isVisibleTo(w), tam);
        auto* kisiGrid = w->findChild<QTableWidget*>(QStringLiteral("kisiGrid"));
        auto* detayGrid = w->findChild<QTableWidget*>(QStringLiteral("detayGrid"));
        QCOMPARE(kisiGrid->contextMenuPolicy() == Qt::CustomContextMenu, tam);
        QCOMPARE(detayGrid->contextMenuPolicy() == Qt::CustomContextMenu, tam);
        QCOMPARE(host.eklenti_calistir(0, 0), 0); // a second run shows the same window
        QCOMPARE(ana.findChildren<QWidget*>(QStringLiteral("Tmainfrm")).size(), 1);

        // An edit, a move to the next person, an edit and "Kaydet" (hidden, clicked anyway).
        const QString ilkIsim = kisiGrid->item(0, 0)->text();
        detayGrid->item(0, 2)->setText(s("0212 444 00 00"));
        seam().clear();
        if (tam)
            seam().queueResult(scm::kOnayEvet, {}, {}, QStringLiteral("onay"));
        kisiGrid->setCurrentCell(1, 0);
        int sorular = 0;
        for (const ui::ShownDialog& d : seam().shown())
            sorular += d.kind == QLatin1String("onay");
        QCOMPARE(sorular, tam ? 1 : 0);
        kisiGrid->setCurrentCell(0, 0);
        detayGrid->item(1, 2)->setText(s("0555 000 00 00"));
        buton("kaydetButon")->click();
        detayGrid->item(2, 2)->setText(s("0216 999 99 99"));
        seam().clear();
        seam().queueResult(scm::kOnayEvet, {}, {}, QStringLiteral("onay"));
        host.eklenti_tumunukapat(); // asks on closing; read-only writes nothing
        QCOMPARE(seam().shown().first().text, s("Değiştirilen Bilgiler Kaydedilmedi. Şimdi Kaydedilsin mi?"));
        QVERIFY(!pencere());
        appframe::kutuphaneler::baglan(nullptr, &c);
        RehberKayitlari r(c);
        const QList<RehberKisi> kisiler = r.kisiler();
        QCOMPARE(kisiler.size(), 3);
        QCOMPARE(kisiler.first().isim, ilkIsim);
        const QList<RehberDetay> d = r.detayYukle(kisiler.first().id);
        QCOMPARE(d.at(0).deger, tam ? s("0212 444 00 00") : QString());
        QCOMPARE(d.at(1).deger, tam ? s("0555 000 00 00") : QString());
        QCOMPARE(d.at(2).deger, tam ? s("0216 999 99 99") : QString());
        QCOMPARE(pencereler, (QStringList{QStringLiteral("ekle:Tmainfrm"), QStringLiteral("kaldir:Tmainfrm")}));
        host.eklenti_tumunukapat(); // no window: nothing happens
    }

    void yetkiSayfasi_data()
    {
        QTest::addColumn<QString>("haklar");
        QTest::addColumn<QList<int>>("satirlar"); // rows edited through the page; empty: unchanged
        QTest::addColumn<int>("sonuc");
        QTest::addColumn<QString>("cevap");
        QTest::newRow("no YETKITIP, unchanged") << "DIGER=5|" << QList<int>{} << scm::kKabul << "YETKITIP=1|//";
        QTest::newRow("not a number") << "YETKITIP=abc|" << QList<int>{} << scm::kKabul << "YETKITIP=1|//";
        QTest::newRow("kept") << "YETKITIP=3|" << QList<int>{} << scm::kKabul << "YETKITIP=3|//";
        QTest::newRow("read-only chosen") << "" << QList<int>{1} << scm::kKabul << "YETKITIP=2|//";
        QTest::newRow("cancelled") << "YETKITIP=2|" << QList<int>{} << scm::kRed << "X//";
    }
    void yetkiSayfasi()
    {
        QFETCH(QString, haklar);
        QFETCH(QList<int>, satirlar);
        QFETCH(int, sonuc);
        QFETCH(QString, cevap);
        QLibrary l(QStringLiteral(VELT_TEST_PLUGIN_FILE));
        QVERIFY2(l.load(), qPrintable(l.errorString()));
        auto f = reinterpret_cast<VELT_APPEXT_SrvModulYetkiFunction>(l.resolve(appext::kRightsEditorExport));
        QVERIFY(f);
        seam().queueResult(sonuc, {}, satirlar.isEmpty() ? QList<int>{} : QList<int>{0}, QStringLiteral("parametre2"));
        for (int satir : satirlar)
            seam().queueResult(scm::kKabul, {}, {satir}, QStringLiteral("teklisecim"));
        QCOMPARE(QString::fromUtf8(f("ali", haklar.toUtf8().constData())), cevap);
        QStringList sayfalar;
        for (const ui::ShownDialog& d : seam().shown())
            if (d.kind == QLatin1String("parametre2"))
                sayfalar << d.caption + u'/' + d.text;
        QCOMPARE(sayfalar, QStringList{s("Telefon Rehberi Modül Yetkileri/Kullanıcı:ali")});
        QVERIFY(l.resolve(appext::kServerSettingsExport) && l.resolve(appext::kAutoRunExport));
    }

    void kisiDialogu()
    {
        Teklefrm f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.e1->setFocus();
        QTest::keyClick(f.e1, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), f.e2);
        QTest::keyClick(f.e2, Qt::Key_Return); // saving without a name is refused
        QCOMPARE(seam().last().text, s("Girdi İsmi Belirtmelisiniz"));
        QCOMPARE(QApplication::focusWidget(), f.e1);
        QVERIFY(f.isVisible());
        yaz(f.e1, s("fatma çiçek"));
        QCOMPARE(f.e1->text(), s("FATMA ÇİÇEK"));
        QTest::keyClick(f.e1, Qt::Key_Return);
        yaz(f.e2, s("muhasebe şefi"));
        QTest::keyClick(f.e2, Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), f.e1);
        QVERIFY(QDir().mkpath(QStringLiteral(VELT_SCREENSHOT_DIR)));
        QVERIFY(f.grab().save(QStringLiteral(VELT_SCREENSHOT_DIR "/teklefrm.png")));
        QTest::keyClick(f.e1, Qt::Key_Return);
        QTest::keyClick(f.e2, Qt::Key_Return);
        QCOMPARE(f.result(), int(QDialog::Accepted));
        QCOMPARE(f.e2->text(), s("MUHASEBE ŞEFİ"));

        QString isim, aciklama; // a closed dialog saves nothing
        seam().queueResult(QDialog::Rejected, QStringList{s("x"), s("y")}, {}, QStringLiteral("kisiekle"));
        QVERIFY(!Teklefrm::kisiSor(nullptr, isim, aciklama));
        QVERIFY(isim.isEmpty());
    }

    void ekranGoruntusu()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        ornekKisiler(c);
        Pencere p(c);
        p.w->resize(900, 520);
        p.w->show();
        QVERIFY(QTest::qWaitForWindowExposed(p.w));
        p.w->detayEkle(6);
        p.w->detayGrid->item(0, 2)->setText(s("0216 333 44 55"));
        p.w->detayGrid->item(3, 2)->setText(s("Bağdat Cad. No:12 Kadıköy İstanbul"));
        QVERIFY(QDir().mkpath(QStringLiteral(VELT_SCREENSHOT_DIR)));
        QVERIFY(p.w->grab().save(QStringLiteral(VELT_SCREENSHOT_DIR "/rehber_mainfrm.png")));
    }
};

QTEST_MAIN(TstTelefonRehberi)
#include "tst_telefonrehberi.moc"

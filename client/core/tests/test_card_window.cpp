// The card window base over the example warehouse card on the run's engine: the save's rows
// (creator, server time, log row, caption), a failing detail row, refused rights and centres,
// delete with the movement test, the keys (F8, stepping and its notices, Enter/Esc chain), the
// open-window bar, the modal use and the screenshot.
#include "kart_ornekleri.h"

#include "pencere_testi.h"

#include "db/dialect.h"
#include "dbupdate/firm_test_database.h"
#include "scm/dialog_sonuclari.h"
#include "ui/dialog_seam.h"

#include <QAbstractTableModel>
#include <QComboBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using ornek::s;
using ui::DialogSeam;

namespace {

QStringList gorulen() { return openertest::shownDialogs(); }

// A record with one detail table that refuses the text "HATA".
class DetayliDepo : public ornek::DepoKaydi {
public:
    explicit DetayliDepo(db::Connection& c) : DepoKaydi(c)
    {
        detayEkle(QStringLiteral("depodetay"), QStringLiteral("DEPOID"), {{QStringLiteral("ACIKLAMA"), core::AlanTuru::Metin}});
    }
};

bool detayTablosu(db::Connection& c)
{
    return c.exec(QStringLiteral("CREATE TABLE depodetay (%1, DEPOID bigint, ACIKLAMA varchar(20) CHECK (ACIKLAMA <> 'HATA'))")
                      .arg(c.dialect().identityColumn(QStringLiteral("ID"))));
}

// A detail record that tells when it is gone, and a grid model over its rows that notes a read
// made after that (instead of reading freed rows).
class IzlenenDepo : public DetayliDepo {
public:
    inline static bool gitti = false;
    using DetayliDepo::DetayliDepo;
    ~IzlenenDepo() override { gitti = true; }
};

class DetayModeli : public QAbstractTableModel {
public:
    inline static bool gecOkuma = false;
    DetayModeli(const db::Dataset& satirlar, QObject* parent) : QAbstractTableModel(parent), satirlar_(satirlar) {}
    int rowCount(const QModelIndex& parent = {}) const override
    {
        if (IzlenenDepo::gitti) {
            gecOkuma = true;
            return 0;
        }
        return parent.isValid() ? 0 : int(satirlar_.allRows().size());
    }
    int columnCount(const QModelIndex& = {}) const override { return 1; }
    QVariant data(const QModelIndex&, int) const override { return {}; }
    void yenile()
    {
        beginResetModel();
        endResetModel();
    }

private:
    const db::Dataset& satirlar_;
};

// A card whose picker answers a fixed ID.
class SeciciliDepo : public ornek::DepoKarti {
public:
    qint64 secilen = 0;
    explicit SeciciliDepo(db::Connection& c) : DepoKarti(std::make_unique<ornek::DepoKaydi>(c)) {}

protected:
    qint64 kartSecici() override { return secilen; }
};

} // namespace

class TestCardWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { DialogSeam::instance().setScripted(true); }
    void init() { DialogSeam::instance().clear(); }

    // Insert: creator and server time, caption from "Yeni ..." to "... [name]"; update: both
    // kept, one log row of kind 103 by the user who saved.
    void saveNewThenUpdate()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        ornek::Firma f(tdb->connection(), tdb->connectionText());
        auto* w = ornek::DepoKarti::yeni(f.baglanti());
        w->yeniKartAc();
        QCOMPARE(w->windowTitle(), s("Yeni Depo Kartı"));
        QVERIFY(!w->degisiklikVar());
        QTest::keyClicks(w->kod, QStringLiteral("D100"));
        QTest::keyClicks(w->isim, QStringLiteral("SUBE DEPO"));
        QVERIFY(w->degisiklikVar());
        const QDateTime once = f.sunucuZamani().addSecs(-1);
        QVERIFY(w->kaydet());
        const QDateTime sonra = f.sunucuZamani().addSecs(1);
        QVERIFY(!w->degisiklikVar());
        const qint64 id = w->kartId();
        QVERIFY(id > 0);
        QCOMPARE(w->windowTitle(), s("Depo Kartı [SUBE DEPO]"));
        QCOMPARE(f.sayi("SELECT COUNT(*) FROM depotanim WHERE DEPOKOD='D100'"), 1);
        db::Dataset satir = f.db->query(QStringLiteral("SELECT * FROM depotanim WHERE ID=?"), {id});
        satir.first();
        QCOMPARE(satir.text(QStringLiteral("KKULLANICI")), QStringLiteral("ahmet"));
        const QDateTime k = satir.dateTime(QStringLiteral("KTARIHSAAT"));
        QVERIFY2(k >= once && k <= sonra, qPrintable(k.toString(Qt::ISODate)));
        QCOMPARE(f.sayi("SELECT COUNT(*) FROM log"), 0);
        QVERIFY(gorulen().contains(s("bilgi2:Depo Kartı Kaydedildi")));

        f.kullanici(QStringLiteral("mehmet"));
        w->isim->setFocus();
        w->isim->selectAll();
        QTest::keyClicks(w->isim, QStringLiteral("YENI ISIM"));
        QVERIFY(w->kaydet());
        satir = f.db->query(QStringLiteral("SELECT * FROM depotanim WHERE ID=?"), {id});
        satir.first();
        QCOMPARE(satir.text(QStringLiteral("DEPOISIM")), QStringLiteral("YENI ISIM"));
        QCOMPARE(satir.text(QStringLiteral("KKULLANICI")), QStringLiteral("ahmet"));
        QCOMPARE(satir.dateTime(QStringLiteral("KTARIHSAAT")), k);
        db::Dataset log = f.db->query(QStringLiteral("SELECT TIP,KARTID,KULLANICI FROM log"));
        QCOMPARE(log.recordCount(), 1);
        log.first();
        QCOMPARE(log.integer(QStringLiteral("TIP")), 103);
        QCOMPARE(log.integer(QStringLiteral("KARTID")), id);
        QCOMPARE(log.text(QStringLiteral("KULLANICI")), QStringLiteral("mehmet"));
        QCOMPARE(w->windowTitle(), s("Depo Kartı [YENI ISIM]"));
        delete w;
    }

    // A stored name longer than its column (written by another program) is shown whole and
    // refused by the save with the field's label and limit, not stored cut; shortened, it saves.
    void longStoredTextRefused()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        ornek::Firma f(tdb->connection(), tdb->connectionText());
        // PostgreSQL keeps the width itself: the column is widened as another program's table would be.
        if (f.db->engine() == db::Engine::Postgres)
            QVERIFY(f.db->exec(QStringLiteral("ALTER TABLE depotanim ALTER COLUMN DEPOISIM TYPE varchar(300)")));
        const QString uzun = s("Çarşı deposu ").repeated(10); // 130 characters, the column takes 100
        QVERIFY(f.db->exec(QStringLiteral("INSERT INTO depotanim (DEPOKOD,DEPOISIM,AKTIF) VALUES ('D7',?,1)"), {uzun}));
        const qint64 id = f.sayi("SELECT MAX(ID) FROM depotanim");
        std::unique_ptr<ornek::DepoKarti> w(ornek::DepoKarti::yeni(f.baglanti()));
        w->kartAc(id);
        QCOMPARE(w->isim->text(), uzun);
        DialogSeam::instance().clear();
        QVERIFY(!w->kaydet());
        QVERIFY2(gorulen().join(u'|').contains(s("Depo İsmi en fazla 100 karakter olabilir")), qPrintable(gorulen().join(u'|')));
        QCOMPARE(f.db->scalar(QStringLiteral("SELECT DEPOISIM FROM depotanim WHERE ID=?"), {id}).toString(), uzun);
        w->isim->setText(s("Çarşı deposu"));
        QVERIFY2(w->kaydet(), qPrintable(gorulen().join(u'|')));
        QCOMPARE(f.db->scalar(QStringLiteral("SELECT DEPOISIM FROM depotanim WHERE ID=?"), {id}).toString(), s("Çarşı deposu"));
    }

    // A detail row the database refuses takes the card row with it; the entries stay. An update
    // of a card another user deleted fails.
    void failingDetailLeavesNothing()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        ornek::Firma f(tdb->connection(), tdb->connectionText());
        QVERIFY(detayTablosu(*f.db));
        auto* w = new ornek::DepoKarti(std::make_unique<DetayliDepo>(f.baglanti()));
        w->yeniKartAc();
        w->kod->setText(QStringLiteral("D200"));
        w->isim->setText(QStringLiteral("DETAYLI"));
        core::DetayTablosu& d = w->kayit().detay(0);
        d.satirlar.append({QStringLiteral("RAF 1")});
        d.satirlar.append({QStringLiteral("HATA")}); // refused by the table
        const qint64 depolar = f.sayi("SELECT COUNT(*) FROM depotanim");
        QVERIFY(!w->kaydet());
        QCOMPARE(f.sayi("SELECT COUNT(*) FROM depotanim"), depolar);
        QCOMPARE(f.sayi("SELECT COUNT(*) FROM depodetay"), 0);
        QVERIFY(w->kayit().yeni());
        QCOMPARE(w->kod->text(), QStringLiteral("D200"));
        QVERIFY(gorulen().last().startsWith(QStringLiteral("hata:")));

        // The same card with a sound detail row saves both, and a reload reads them back.
        d.satirlar.moveTo(1);
        d.satirlar.setValue(QStringLiteral("ACIKLAMA"), QStringLiteral("RAF 2"));
        QVERIFY(w->kaydet());
        QCOMPARE(f.sayi("SELECT COUNT(*) FROM depodetay"), 2);
        const qint64 id = w->kartId();
        QVERIFY(w->kartYukle(id));
        QCOMPARE(w->kayit().detay(0).satirlar.recordCount(), 2);
        // An update rewrites the details whole.
        w->kayit().detay(0).satirlar.moveTo(0);
        w->kayit().detay(0).satirlar.deleteRow();
        QVERIFY(w->kaydet());
        QCOMPARE(f.sayi(QStringLiteral("SELECT COUNT(*) FROM depodetay WHERE DEPOID=%1").arg(id)), 1);

        // Deleted by another user meanwhile: the update finds no card and writes no detail rows.
        QVERIFY(f.db->exec(QStringLiteral("DELETE FROM depotanim WHERE ID=?"), {id}));
        w->isim->setText(QStringLiteral("GEC KALAN"));
        w->kayit().detay(0).satirlar.append({QStringLiteral("RAF 3")});
        const qint64 detaylar = f.sayi("SELECT COUNT(*) FROM depodetay");
        const qint64 loglar = f.sayi("SELECT COUNT(*) FROM log");
        QVERIFY(!w->kaydet());
        QCOMPARE(gorulen().last(), s("hata:Kayıt bulunamadı!"));
        QCOMPARE(f.sayi("SELECT COUNT(*) FROM depodetay"), detaylar);
        QCOMPARE(f.sayi("SELECT COUNT(*) FROM log"), loglar);
        delete w;
    }

    // A refused save right, and a card of another centre, write nothing.
    void refusedRightAndCentre()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        ornek::Firma f(tdb->connection(), tdb->connectionText());
        const qint64 depolar = f.sayi("SELECT COUNT(*) FROM depotanim");
        auto* w = ornek::DepoKarti::yeni(f.baglanti());
        w->yeniKartAc();
        w->kod->setText(QStringLiteral("D300"));
        f.c.set(QStringLiteral("DEPOTANIM"), QStringLiteral("X"));
        QVERIFY(!w->kaydet());
        QCOMPARE(f.sayi("SELECT COUNT(*) FROM depotanim"), depolar);

        f.c.set(QStringLiteral("DEPOTANIM"), QStringLiteral("111111"));
        QVERIFY(f.exec("INSERT INTO depotanim (ID, DEPOKOD, DEPOISIM, SM) VALUES (50, 'D050', 'MERKEZIN', 1)"));
        f.merkezler(1, 2, {QStringLiteral("1|Merkez"), s("2|Şube")});
        QVERIFY(w->kartYukle(50));
        QCOMPARE(w->smCombo()->currentIndex(), 0);
        QVERIFY(!w->smCombo()->isEnabled());
        w->isim->setText(QStringLiteral("BASKA"));
        DialogSeam::instance().clear();
        QVERIFY(!w->kaydet());
        QCOMPARE(gorulen(), QStringList{s("hata:Seçili Kart Yetki Sorumluluğunuzda Değil")});
        QCOMPARE(f.db->scalar(QStringLiteral("SELECT DEPOISIM FROM depotanim WHERE ID=50")).toString(), QStringLiteral("MERKEZIN"));
        QCOMPARE(f.sayi("SELECT COUNT(*) FROM log"), 0);
        // The user's own centre saves, with that centre.
        f.merkezler(1, 0, {QStringLiteral("1|Merkez"), s("2|Şube")});
        QVERIFY(w->kartYukle(50));
        QVERIFY(w->smCombo()->isEnabled());
        w->smCombo()->setCurrentIndex(1);
        QVERIFY(w->kaydet());
        QCOMPARE(f.sayi("SELECT SM FROM depotanim WHERE ID=50"), 2);
        delete w;
    }

    // A card without a rights key saves, updates and deletes asking no right, though the
    // warehouse key holds none (a card with that key would ask for each); the change log, the
    // centre check and the delete question stay.
    void cardWithoutRightsKey()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        ornek::Firma f(tdb->connection(), tdb->connectionText());
        f.c.set(QStringLiteral("DEPOTANIM"), QStringLiteral("000000"));
        core::KartAyarlari ayarlar = ornek::depoAyarlari();
        ayarlar.yetkiAnahtari.clear();
        auto* w = new ornek::DepoKarti(std::make_unique<ornek::DepoKaydi>(f.baglanti()), ayarlar);
        w->yeniKartAc();
        w->kod->setText(QStringLiteral("D400"));
        w->isim->setText(QStringLiteral("ANAHTARSIZ"));
        QVERIFY(w->kaydet());
        const qint64 id = w->kartId();
        QVERIFY(id > 0);
        w->isim->setText(QStringLiteral("DEGISTI"));
        QVERIFY(w->kaydet());
        QCOMPARE(f.db->scalar(QStringLiteral("SELECT DEPOISIM FROM depotanim WHERE ID=?"), {id}).toString(), QStringLiteral("DEGISTI"));
        QCOMPARE(f.sayi(QStringLiteral("SELECT COUNT(*) FROM log WHERE TIP=103 AND KARTID=%1").arg(id)), 1);
        QCOMPARE(gorulen(), (QStringList{s("bilgi2:Depo Kartı Kaydedildi"), s("bilgi2:Depo Kartı Güncellendi")}));

        QVERIFY(f.exec(QStringLiteral("UPDATE depotanim SET SM=1 WHERE ID=%1").arg(id)));
        f.merkezler(1, 2, {QStringLiteral("1|Merkez"), s("2|Şube")});
        QVERIFY(w->kartYukle(id));
        DialogSeam::instance().clear();
        QVERIFY(!w->sil());
        QCOMPARE(gorulen(), QStringList{s("hata:Seçili Kart Yetki Sorumluluğunuzda Değil")});
        f.merkezler(0, 0, {});
        QVERIFY(w->kartYukle(id));
        DialogSeam::instance().queueResult(scm::kOnayHayir);
        QVERIFY(!w->sil());
        QCOMPARE(f.sayi(QStringLiteral("SELECT COUNT(*) FROM depotanim WHERE ID=%1").arg(id)), 1);
        DialogSeam::instance().queueResult(scm::kOnayEvet);
        QVERIFY(w->sil());
        QCOMPARE(f.sayi(QStringLiteral("SELECT COUNT(*) FROM depotanim WHERE ID=%1").arg(id)), 0);
        delete w;
    }

    // Delete: the movement test refuses a used card; a free one goes after the question.
    void deleteWithMovementTest()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        ornek::Firma f(tdb->connection(), tdb->connectionText());
        QVERIFY(f.exec("INSERT INTO depotanim (ID, DEPOKOD, DEPOISIM) VALUES (60, 'D060', 'DOLU'), (61, 'D061', 'BOS')"));
        QVERIFY(f.exec("INSERT INTO stokhareket (DEPOID) VALUES (60)"));
        auto* w = ornek::DepoKarti::yeni(f.baglanti());
        QVERIFY(w->kartYukle(60));
        QVERIFY(!w->sil());
        QCOMPARE(gorulen().last(), s("hata:Seçili depo kartının hareketleri var. Kartı Silemezsiniz."));
        QCOMPARE(f.sayi("SELECT COUNT(*) FROM depotanim WHERE ID=60"), 1);
        int yenilenen = 0;
        w->setYenile([&yenilenen] { ++yenilenen; });
        QVERIFY(w->kartYukle(61));
        DialogSeam::instance().queueResult(scm::kOnayHayir);
        QVERIFY(!w->sil());
        QCOMPARE(f.sayi("SELECT COUNT(*) FROM depotanim WHERE ID=61"), 1);
        DialogSeam::instance().queueResult(scm::kOnayEvet);
        QVERIFY(w->sil());
        QCOMPARE(f.sayi("SELECT COUNT(*) FROM depotanim WHERE ID=61"), 0);
        QCOMPARE(yenilenen, 1);
        QVERIFY(w->kayit().yeni());
        QCOMPARE(w->windowTitle(), s("Yeni Depo Kartı"));
        delete w;
    }

    // F8 clears (asking when changed), Ctrl+Left/Right step with their notices, Enter and Esc
    // walk the chain, and the card is in the bar while it is open.
    void keysAndBar()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        ornek::Firma f(tdb->connection(), tdb->connectionText());
        QVERIFY(f.exec("DELETE FROM depotanim"));
        QPointer<ornek::DepoKarti> w = ornek::DepoKarti::yeni(f.baglanti());
        w->yeniKartAc();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QCOMPARE(f.bar.acikPencereler(), QList<QWidget*>{w.data()});
        w->kod->setFocus();
        QTest::keyClick(w->kod, Qt::Key_Left, Qt::ControlModifier);
        QTest::keyClick(w->kod, Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(gorulen(), (QStringList{s("bilgi2:Kart bulunamadı"), s("bilgi2:Kart bulunamadı")}));

        QVERIFY(f.exec("INSERT INTO depotanim (ID, DEPOKOD, DEPOISIM) VALUES (7, 'A', 'BIRINCI'), (9, 'B', 'IKINCI')"));
        QTest::keyClick(w->kod, Qt::Key_Left, Qt::ControlModifier); // a new card steps to the last
        QCOMPARE(w->kartId(), 9);
        QTest::keyClick(w->kod, Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(w->kartId(), 9);
        QCOMPARE(gorulen().last(), s("bilgi2:Bu ileriye doğru son kart"));
        QTest::keyClick(w->kod, Qt::Key_Left, Qt::ControlModifier);
        QCOMPARE(w->kartId(), 7);
        QCOMPARE(w->isim->text(), QStringLiteral("BIRINCI"));
        QTest::keyClick(w->kod, Qt::Key_Left, Qt::ControlModifier);
        QCOMPARE(w->kartId(), 7);
        QCOMPARE(gorulen().last(), s("bilgi2:Bu geriye doğru son kart"));

        // Enter forward, Esc back along the chain.
        w->kod->setFocus();
        QTest::keyClick(w->kod, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w->isim);
        QTest::keyClick(w->isim, Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), w->kod);
        // The hint of the code field while it has the focus.
        QVERIFY(w->ipucuPaneli() && w->ipucuPaneli()->isVisible());
        // Tab and Shift+Tab move one field, as the window's own keys pass them on untouched.
        QTest::keyClick(w->kod, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w->isim);
        QTest::keyClick(w->isim, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), w->kod);

        // Stepping never asks; F8 on a changed card asks, "no" keeps it.
        QTest::keyClicks(w->kod, QStringLiteral("X"));
        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(scm::kOnayHayir);
        QTest::keyClick(w->kod, Qt::Key_F8);
        QCOMPARE(w->kartId(), 7);
        QCOMPARE(gorulen(), QStringList{s("onay:") + core::CardWindow::varsayilanKapatmaSorusu()});
        DialogSeam::instance().queueResult(scm::kOnayEvet);
        QTest::keyClick(w->kod, Qt::Key_F8);
        QVERIFY(w->kayit().yeni());
        QCOMPARE(w->kod->text(), QString());
        QVERIFY(!w->degisiklikVar());

        // F4 closes and frees; the bar forgets it.
        QTest::keyClick(w->kod, Qt::Key_F4);
        QTRY_VERIFY(w.isNull());
        QCOMPARE(f.bar.acikSayisi(), 0);
    }

    // Modal use: a save ends with -ID and the opener gets the ID; closing unsaved gives 0.
    void modal()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        ornek::Firma f(tdb->connection(), tdb->connectionText());
        {
            ornek::DepoKarti* w = ornek::DepoKarti::yeni(f.baglanti());
            pencere::modaldaYap([w](QWidget*) {
                w->kod->setText(QStringLiteral("M1"));
                w->isim->setText(QStringLiteral("MODAL"));
                w->degisti();
                QTest::keyClick(w->kod, Qt::Key_F5);
            });
            const int id = w->yeniKartModalAc();
            QVERIFY(id > 0);
            QCOMPARE(w->modalSonuc(), -id);
            QCOMPARE(f.db->scalar(QStringLiteral("SELECT DEPOKOD FROM depotanim WHERE ID=?"), {id}).toString(), QStringLiteral("M1"));
            QVERIFY(!gorulen().contains(s("bilgi2:Depo Kartı Kaydedildi"))); // no notice in modal use
            delete w;
        }
        {
            ornek::DepoKarti* w = ornek::DepoKarti::yeni(f.baglanti());
            pencere::modaldaYap([w](QWidget*) { w->close(); });
            QCOMPARE(w->yeniKartModalAc(), 0);
            QCOMPARE(w->modalSonuc(), 1);
            delete w;
        }
    }

    // F3 loads the picked card without asking about changes; no choice leaves the card.
    void pickWithF3()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        ornek::Firma f(tdb->connection(), tdb->connectionText());
        QVERIFY(f.exec("INSERT INTO depotanim (ID, DEPOKOD, DEPOISIM) VALUES (33, 'S33', 'SECILEN')"));
        auto* w = new SeciciliDepo(f.baglanti());
        w->yeniKartAc();
        QTest::keyClicks(w->kod, QStringLiteral("DEGISTI"));
        QTest::keyClick(w->kod, Qt::Key_F3);
        QVERIFY(w->kayit().yeni());
        QCOMPARE(w->kod->text(), QStringLiteral("DEGISTI"));
        w->secilen = 33;
        DialogSeam::instance().clear();
        QTest::keyClick(w->kod, Qt::Key_F3);
        QCOMPARE(w->kartId(), 33);
        QCOMPARE(w->isim->text(), QStringLiteral("SECILEN"));
        QVERIFY(!w->degisiklikVar());
        QVERIFY(!gorulen().join(u' ').contains(QStringLiteral("onay:")));
        delete w;
    }

    // A card table without the creator columns still inserts; a stepping read that fails shows
    // its error instead of leaving the key handler.
    void plainTableAndFailingRead()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        ornek::Firma f(tdb->connection(), tdb->connectionText());
        QVERIFY(f.exec(QStringLiteral("CREATE TABLE sadekart (%1, AD varchar(20))").arg(f.db->dialect().identityColumn(QStringLiteral("ID")))));
        core::CardRecord sade(f.baglanti(), QStringLiteral("sadekart"), 0);
        sade.alanEkle(QStringLiteral("AD"), core::AlanTuru::Metin);
        sade.setDeger(QStringLiteral("AD"), QStringLiteral("BIR"));
        QVERIFY2(sade.kaydet(QStringLiteral("ahmet")), qPrintable(sade.hata()));
        QVERIFY(sade.id() > 0);
        QCOMPARE(f.sayi("SELECT COUNT(*) FROM sadekart"), 1);

        core::KartAyarlari a = ornek::depoAyarlari();
        a.adimTablosu = QStringLiteral("olmayantablo");
        auto* yanlis = new core::CardWindow(a, std::make_unique<ornek::DepoKaydi>(f.baglanti()));
        DialogSeam::instance().clear();
        QVERIFY(!yanlis->adim(true));
        QCOMPARE(gorulen().size(), 1);
        QVERIFY(gorulen().first().startsWith(QStringLiteral("hata:")));
        delete yanlis;
    }

    // A card shown with a freshly reloaded grid over its record's detail rows and deleted as it
    // stands: the grid goes before the record, so nothing reads the rows once they are freed.
    void deleteShownWithGrid()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        ornek::Firma f(tdb->connection(), tdb->connectionText());
        QVERIFY(detayTablosu(*f.db));
        auto kayit = std::make_unique<IzlenenDepo>(f.baglanti());
        const db::Dataset& satirlar = kayit->detay(0).satirlar;
        auto* w = new ornek::DepoKarti(std::move(kayit));
        auto* grid = new QTableView(w);
        auto* model = new DetayModeli(satirlar, w);
        grid->setModel(model);
        w->govde()->addWidget(grid);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        model->yenile(); // the grid lays itself out again later, as after a reload of the rows
        IzlenenDepo::gitti = DetayModeli::gecOkuma = false;
        delete w;
        QVERIFY(IzlenenDepo::gitti);
        QVERIFY(!DetayModeli::gecOkuma);
    }

    void screenshot()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        ornek::Firma f(tdb->connection(), tdb->connectionText());
        f.merkezler(1, 0, {QStringLiteral("1|Merkez"), s("2|Şube")});
        QVERIFY(f.exec("INSERT INTO depotanim (ID, DEPOKOD, DEPOISIM, SM) VALUES (70, 'D070', 'ŞUBE DEPOSU', 2)"));
        auto* w = ornek::DepoKarti::yeni(f.baglanti());
        QVERIFY(w->kartYukle(70));
        QCOMPARE(w->smCombo()->currentText(), s("[2] Şube"));
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->kod->setFocus();
        QCoreApplication::processEvents();
        QVERIFY(pencere::ekranGoruntusu(*w, "depo_karti"));
        delete w;
    }
};

QTEST_MAIN(TestCardWindow)
#include "test_card_window.moc"

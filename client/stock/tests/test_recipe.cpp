// The recipe card on the run's engine: the record's save, load and delete (one transaction
// each), the 3-decimal sum of a side, the window's checks, confirmation, notices, price boxes,
// the picker with passive recipes, and the screenshot.
#include "uretim_test_ortami.h"
#include "pencere_testi.h"

#include "stock/recetefrm.h"
#include "stock/recipe.h"

#include "dbupdate/firm_test_database.h"
#include "scm/dialog_sonuclari.h"
#include "ui/dialog_seam.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace uretimtest;
using stock::Recipe;
using stock::ReceteSatiri;
using ui::DialogSeam;

namespace {

struct Kartlar {
    qint64 un, seker, ekmek;
};
Kartlar kartlar(db::Connection& c)
{
    return {stokKarti(c, QStringLiteral("UN"), QStringLiteral("UN"), QStringLiteral("KG")),
            stokKarti(c, QStringLiteral("SEKER"), s("ŞEKER"), QStringLiteral("KG")),
            stokKarti(c, QStringLiteral("EKMEK"), QStringLiteral("EKMEK"), QStringLiteral("ADET"))};
}

QString kalemler(db::Connection& c, qint64 receteId)
{
    QStringList out;
    const db::Dataset d = c.query(QStringLiteral("SELECT STOKID,GC,MIKTAR FROM recetekalem WHERE RECETEID=? ORDER BY ID"), {receteId});
    for (const db::Dataset::Row& r : d.allRows())
        out << QStringLiteral("%1/%2/%3").arg(db::Dataset::toInteger(r[0])).arg(db::Dataset::toInteger(r[1])).arg(db::Dataset::toNumber(r[2]));
    return out.join(u' ');
}

} // namespace

class TestRecipe : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { DialogSeam::instance().setScripted(true); }
    void init() { DialogSeam::instance().clear(); }

    void quantitySums_data()
    {
        QTest::addColumn<double>("eski");
        QTest::addColumn<double>("eklenen");
        QTest::addColumn<double>("toplam");
        QTest::newRow("two addends") << 1.5 << 2.25 << 3.75;
        QTest::newRow("below a thousandth") << 0.0 << 0.0004 << 0.0;
        QTest::newRow("half a thousandth rounds up") << 0.0 << 0.0005 << 0.001;
        QTest::newRow("negative taken") << 1.0 << -2.5 << -1.5;
    }
    void quantitySums()
    {
        QFETCH(double, eski);
        QFETCH(double, eklenen);
        QFETCH(double, toplam);
        QCOMPARE(stock::receteMiktarTopla(eski, eklenen), toplam);
    }

    // One card stands once per side; a second entry adds to it.
    void sideMerge()
    {
        QList<ReceteSatiri> taraf;
        stock::receteSatiriEkle(taraf, {7, "A", "A", "KG", 1.5, 0});
        stock::receteSatiriEkle(taraf, {8, "B", "B", "KG", 0.0004, 0});
        stock::receteSatiriEkle(taraf, {7, "A", "A", "KG", 2.25, 0});
        QCOMPARE(taraf.size(), 2);
        QCOMPARE(taraf[0].miktar, 3.75);
        QCOMPARE(taraf[1].miktar, 0.0);
    }

    // Two inputs and one output: one recete row and three lines, inputs first; saving again keeps
    // three; a reload gives back what was saved; a line of a deleted card does not come back.
    void saveLoadDelete()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        ornek::Firma f(tdb->connection(), tdb->connectionText());
        db::Connection& c = f.baglanti();
        const Kartlar k = kartlar(c);
        Recipe r;
        r.kod = QStringLiteral("R1");
        r.isim = QStringLiteral("EKMEK REÇETESİ");
        r.girenKriter = 6;
        r.cikanKriter = 2;
        r.cikanListeId = 9;
        r.girenler = {{k.un, "UN", "UN", "KG", 2, 0}, {k.seker, "SEKER", "ŞEKER", "KG", 1, 0}};
        r.cikanlar = {{k.ekmek, "EKMEK", "EKMEK", "ADET", 3, 0}};
        QVERIFY(r.kaydet(c));
        QVERIFY(r.id > 0);
        QCOMPARE(f.sayi("SELECT COUNT(*) FROM recete"), 1);
        QCOMPARE(kalemler(c, r.id), QStringLiteral("%1/0/2 %2/0/1 %3/1/3").arg(k.un).arg(k.seker).arg(k.ekmek));
        QVERIFY(r.kaydet(c));
        QCOMPARE(f.sayi("SELECT COUNT(*) FROM recetekalem"), 3);
        QCOMPARE(f.sayi("SELECT COUNT(*) FROM recete"), 1);
        QCOMPARE(f.sayi("SELECT KILITLI FROM recete"), 0);

        Recipe okunan;
        QVERIFY(okunan.yukle(c, r.id));
        QCOMPARE(okunan.kod, QStringLiteral("R1"));
        QVERIFY(okunan.aktif);
        QCOMPARE(okunan.girenKriter, 6);
        QCOMPARE(okunan.cikanKriter, 2);
        QCOMPARE(okunan.cikanListeId, 9);
        QCOMPARE(okunan.girenler.size(), 2);
        QCOMPARE(okunan.girenler[1].stokIsim, s("ŞEKER"));
        QCOMPARE(okunan.cikanlar[0].birim, QStringLiteral("ADET"));

        QVERIFY(c.exec(QStringLiteral("DELETE FROM stoktanim WHERE ID=?"), {k.seker}));
        QVERIFY(okunan.yukle(c, r.id));
        QCOMPARE(okunan.girenler.size(), 1);

        QVERIFY(okunan.sil(c));
        QCOMPARE(okunan.id, 0);
        QCOMPARE(f.sayi("SELECT COUNT(*) FROM recete"), 0);
        QCOMPARE(f.sayi("SELECT COUNT(*) FROM recetekalem"), 0);
        QVERIFY(!okunan.yukle(c, r.id));
    }

    // A failure among the lines leaves the stored recipe as it was.
    void failedSaveKeepsStored()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        ornek::Firma f(tdb->connection(), tdb->connectionText());
        db::Connection& c = f.baglanti();
        const Kartlar k = kartlar(c);
        Recipe r;
        r.kod = QStringLiteral("R1");
        r.isim = QStringLiteral("EKMEK");
        r.girenler = {{k.un, "UN", "UN", "KG", 2, 0}};
        r.cikanlar = {{k.ekmek, "EKMEK", "EKMEK", "ADET", 3, 0}};
        QVERIFY(r.kaydet(c));
        // A line table that refuses rows: the header update and the line delete go back too.
        QVERIFY(tdb->connection().exec(QStringLiteral("ALTER TABLE recetekalem RENAME TO recetekalem_eski")));
        QVERIFY(tdb->connection().exec(QStringLiteral("CREATE TABLE recetekalem (ID bigint, RECETEID bigint)")));
        r.isim = QStringLiteral("DEĞİŞTİ");
        QVERIFY(!r.kaydet(c));
        QVERIFY(!r.hata().isEmpty());
        QCOMPARE(f.db->scalar(QStringLiteral("SELECT ISIM FROM recete")).toString(), QStringLiteral("EKMEK"));
        QCOMPARE(f.sayi("SELECT COUNT(*) FROM recetekalem_eski"), 2);
    }

    // The window: each check refuses with its message and writes nothing; then the question,
    // the notices of a new and an updated recipe, the stored choices and the caption.
    void windowChecksAndSave()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        ornek::Firma f(tdb->connection(), tdb->connectionText());
        db::Connection& c = f.baglanti();
        const Kartlar k = kartlar(c);
        const qint64 liste = fiyatListesi(c, QStringLiteral("L1"), {});
        SeciciKur secici;
        auto* w = new stock::Trecetefrm(c);
        w->yeniKartAc();
        QCOMPARE(w->windowTitle(), s("Yeni Reçete Kartı"));
        QVERIFY(!w->silDugmesi()->isVisible());
        struct Adim {
            std::function<void()> hazirla;
            const char* mesaj;
        };
        const QList<Adim> adimlar{
            {[] {}, "Reçete Kodu Belirtmelisiniz"},
            {[w] { w->kodEdit()->setText(QStringLiteral("R1")); }, "Reçete İsmi Belirtmelisiniz"},
            {[w] { w->isimEdit()->setText(QStringLiteral("EKMEK")); }, "Reçete için hiç bir giren ürün belirtilmemiş"},
            {[w, &k] {
                 w->stokSecildi(0, k.un);
                 w->taraf(0).miktar->setValue(1.5);
                 w->satirEkle(0);
                 w->stokSecildi(0, k.un);
                 w->taraf(0).miktar->setValue(2.25);
                 w->satirEkle(0);
             },
             "Reçete için hiç bir çıkan ürün belirtilmemiş"},
        };
        for (const Adim& a : adimlar) {
            a.hazirla();
            DialogSeam::instance().clear();
            QVERIFY(!w->kaydet());
            QCOMPARE(gorulen(), QStringList{s("hata:") + s(a.mesaj)});
        }
        QCOMPARE(w->taraf(0).tablo.recordCount(), 1);
        QCOMPARE(w->taraf(0).tablo.number(QStringLiteral("MIKTAR")), 3.75);
        QCOMPARE(f.sayi("SELECT COUNT(*) FROM recete"), 0);

        // No card chosen: the line is refused.
        DialogSeam::instance().clear();
        w->satirEkle(1);
        QCOMPARE(gorulen(), QStringList{s("hata:Stok Kartı Seçilmedi")});

        w->stokSecildi(1, k.ekmek);
        QCOMPARE(w->taraf(1).birim->text(), QStringLiteral("ADET"));
        w->taraf(1).miktar->setValue(3);
        w->satirEkle(1);
        // A price list chosen and then unticked stores 0; a criterion stores its index.
        secici.siradaki({liste});
        w->taraf(1).ozelFiyat->setChecked(true);
        w->listeBul(1, true);
        QCOMPARE(w->taraf(1).listeKod->text(), QStringLiteral("L1"));
        w->taraf(1).ozelFiyat->setChecked(false);
        w->taraf(0).kriter->setCurrentIndex(6);
        w->durumCombo()->setCurrentIndex(1);

        // "No" to the question writes nothing.
        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(scm::kOnayHayir);
        QVERIFY(!w->kaydet());
        QCOMPARE(f.sayi("SELECT COUNT(*) FROM recete"), 0);
        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(scm::kOnayEvet);
        QVERIFY(w->kaydet());
        QCOMPARE(gorulen(), (QStringList{s("onay:Reçete kartı kaydedilecek. Onaylıyor musunuz?"),
                                         s("bilgi2:Reçete Kartı Kaydedildi")}));
        QCOMPARE(w->windowTitle(), s("Reçete Kartı [EKMEK]"));
        QCOMPARE(f.sayi("SELECT CIKANFIYATLISTEID FROM recete"), 0);
        QCOMPARE(f.sayi("SELECT GIRENFIYATKRITER FROM recete"), 6);
        QCOMPARE(f.sayi("SELECT AKTIF FROM recete"), 0);
        QCOMPARE(kalemler(c, w->recete().id), QStringLiteral("%1/0/3.75 %2/1/3").arg(k.un).arg(k.ekmek));

        // Ticked, the list is stored; the second save is an update.
        w->taraf(1).ozelFiyat->setChecked(true);
        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(scm::kOnayEvet);
        QVERIFY(w->kaydet());
        QCOMPARE(gorulen().last(), s("bilgi2:Reçete Kartı Güncellendi"));
        QCOMPARE(f.sayi("SELECT CIKANFIYATLISTEID FROM recete"), liste);
        QCOMPARE(f.sayi("SELECT COUNT(*) FROM recetekalem"), 2);
        delete w;
    }

    // A recipe that another user deleted while this window held it: saving it again says it is
    // gone and writes nothing. The update changed no row, its lines were written under the dead
    // ID where no picker finds them, and "Reçete Kartı Güncellendi" was shown.
    void savingARecipeDeletedMeanwhile()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        ornek::Firma f(tdb->connection(), tdb->connectionText());
        db::Connection& c = f.baglanti();
        const Kartlar k = kartlar(c);
        auto* w = new stock::Trecetefrm(c);
        w->yeniKartAc();
        w->kodEdit()->setText(QStringLiteral("R1"));
        w->isimEdit()->setText(s("EKMEK REÇETESİ"));
        const QList<QPair<int, qint64>> satirlar{{0, k.un}, {1, k.ekmek}};
        for (const auto& [taraf, stok] : satirlar) {
            w->stokSecildi(taraf, stok);
            w->taraf(taraf).miktar->setValue(2);
            w->satirEkle(taraf);
        }
        DialogSeam::instance().queueResult(scm::kOnayEvet);
        QVERIFY(w->kaydet());
        const qint64 id = w->recete().id;

        // The other user's delete, on the other connection.
        QVERIFY(tdb->connection().exec(QStringLiteral("DELETE FROM recetekalem WHERE RECETEID=?"), {id}));
        QVERIFY(tdb->connection().exec(QStringLiteral("DELETE FROM recete WHERE ID=?"), {id}));
        w->isimEdit()->setText(s("DEĞİŞEN İSİM"));
        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(scm::kOnayEvet);
        QVERIFY(!w->kaydet());
        QCOMPARE(gorulen(), (QStringList{s("onay:Reçete kartı kaydedilecek. Onaylıyor musunuz?"),
                                         s("hata:Reçete Kartı Bulunamadı!")}));
        QCOMPARE(f.sayi("SELECT COUNT(*) FROM recete"), 0);
        QCOMPARE(f.sayi("SELECT COUNT(*) FROM recetekalem"), 0);
        QCOMPARE(w->taraf(0).tablo.recordCount(), 1); // the window keeps what was entered
        delete w;
    }

    // The code and the name take at most their columns' widths (100 and 255) as they are typed or
    // pasted, so a long name saves on every engine and is stored as shown; PostgreSQL refused the
    // save with its raw error and SQLite kept more than the column holds. A name stored longer
    // before still opens whole, and its save keeps it.
    void codeAndNameTakeColumnWidths()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        ornek::Firma f(tdb->connection(), tdb->connectionText());
        db::Connection& c = f.baglanti();
        const Kartlar k = kartlar(c);
        auto* w = new stock::Trecetefrm(c);
        w->yeniKartAc();
        const QString kod = QStringLiteral("R-").repeated(60);
        const QString isim = s("günlük ekmek ve çörek reçetesi, ığüşöç ").repeated(9);
        QTest::keyClicks(w->kodEdit(), kod);
        w->isimEdit()->setFocus();
        w->isimEdit()->insert(isim); // as pasted
        QCOMPARE(w->kodEdit()->text(), kod.left(100));
        QCOMPARE(w->isimEdit()->text(), QLocale(QLocale::Turkish).toUpper(isim).left(255)); // "ığüşöç": "IĞÜŞÖÇ"
        const QList<QPair<int, qint64>> satirlar{{0, k.un}, {1, k.ekmek}};
        for (const auto& [taraf, stok] : satirlar) {
            w->stokSecildi(taraf, stok);
            w->taraf(taraf).miktar->setValue(2);
            w->satirEkle(taraf);
        }
        DialogSeam::instance().queueResult(scm::kOnayEvet);
        QVERIFY(w->kaydet());
        QCOMPARE(f.db->scalar(QStringLiteral("SELECT KOD FROM recete")).toString(), kod.left(100));
        QCOMPARE(f.db->scalar(QStringLiteral("SELECT ISIM FROM recete")).toString(), w->isimEdit()->text());

        if (tdb->engine() == db::Engine::Sqlite) { // only SQLite can hold a longer name
            const QString uzun = QStringLiteral("ESKİ UZUN İSİM ").repeated(20);
            QVERIFY(tdb->connection().exec(QStringLiteral("UPDATE recete SET ISIM=?"), {uzun}));
            QVERIFY(w->kartYukle(w->recete().id));
            QCOMPARE(w->isimEdit()->text(), uzun);
            DialogSeam::instance().queueResult(scm::kOnayEvet);
            QVERIFY(w->kaydet());
            QCOMPARE(f.db->scalar(QStringLiteral("SELECT ISIM FROM recete")).toString(), uzun);
            w->kartTemizle();
            QTest::keyClicks(w->kodEdit(), kod);
            QCOMPARE(w->kodEdit()->text(), kod.left(100));
        }
        delete w;
    }

    // F3 lists passive recipes too and loads the chosen one; "Sil" deletes it after the question.
    void pickLoadAndDelete()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        ornek::Firma f(tdb->connection(), tdb->connectionText());
        db::Connection& c = f.baglanti();
        const Kartlar k = kartlar(c);
        const qint64 liste = fiyatListesi(c, QStringLiteral("L2"), {});
        Recipe r;
        r.kod = QStringLiteral("R9");
        r.isim = QStringLiteral("PASİF REÇETE");
        r.aktif = false;
        r.girenListeId = liste;
        r.girenler = {{k.un, "UN", "UN", "KG", 2, 0}};
        r.cikanlar = {{k.ekmek, "EKMEK", "EKMEK", "ADET", 3, 0}};
        QVERIFY(r.kaydet(c));
        SeciciKur secici;
        secici.siradaki({r.id});
        auto* w = new stock::Trecetefrm(c);
        w->yeniKartAc();
        QTest::keyClick(w->kodEdit(), Qt::Key_F3);
        QCOMPARE(Secici::o().tanimlar.size(), 1);
        QVERIFY(!Secici::o().tanimlar[0].join(u'\n').contains(QStringLiteral("AKTIF=1")));
        QCOMPARE(w->windowTitle(), s("Reçete Kartı [PASİF REÇETE]"));
        QCOMPARE(w->durumCombo()->currentText(), QStringLiteral("Pasif"));
        QVERIFY(w->taraf(0).ozelFiyat->isChecked());
        QCOMPARE(w->taraf(0).listeKod->text(), QStringLiteral("L2"));
        QVERIFY(!w->taraf(1).ozelFiyat->isChecked());
        QCOMPARE(w->taraf(0).tablo.recordCount(), 1);
        QCOMPARE(w->taraf(1).tablo.text(QStringLiteral("STOKKOD")), QStringLiteral("EKMEK"));
        QVERIFY(w->silDugmesi()->isVisible());
        QVERIFY(pencere::ekranGoruntusu(*w, "recete_karti"));

        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(scm::kOnayEvet);
        QVERIFY(w->sil());
        QCOMPARE(gorulen(), (QStringList{s("onay:Ürün Reçetesini Silmek İstediğinizden Emin misiniz?"),
                                         s("bilgi2:Reçete Kartı Silindi")}));
        QCOMPARE(f.sayi("SELECT COUNT(*) FROM recete"), 0);
        QCOMPARE(f.sayi("SELECT COUNT(*) FROM recetekalem"), 0);
        QCOMPARE(w->windowTitle(), s("Yeni Reçete Kartı"));
        QVERIFY(w->kodEdit()->text().isEmpty());
        delete w;
    }

    // A price list code typed over but not looked up, or looked up and not found, gives way to
    // the list the side keeps when the field is left or F5 saves: the field showed L2 while the
    // recipe stored L1, whose prices the slips then took. A code looked up is the one stored.
    void priceListCodeShowsKeptList()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        ornek::Firma f(tdb->connection(), tdb->connectionText());
        db::Connection& c = f.baglanti();
        const Kartlar k = kartlar(c);
        const qint64 l1 = fiyatListesi(c, QStringLiteral("L1"), {});
        const qint64 l2 = fiyatListesi(c, QStringLiteral("L2"), {});
        SeciciKur secici;
        auto* w = new stock::Trecetefrm(c);
        w->yeniKartAc();
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->kodEdit()->setText(QStringLiteral("R1"));
        w->isimEdit()->setText(QStringLiteral("EKMEK"));
        for (const int i : {0, 1}) {
            w->stokSecildi(i, i == 0 ? k.un : k.ekmek);
            w->taraf(i).miktar->setValue(2);
            w->satirEkle(i);
            w->taraf(i).ozelFiyat->setChecked(true);
        }
        secici.siradaki({l1});
        w->listeBul(0, true);
        QLineEdit* kod = w->taraf(0).listeKod;
        const auto yaz = [](QLineEdit* e, const char* metin) {
            e->setFocus();
            e->selectAll();
            QTest::keyClicks(e, QLatin1String(metin));
        };
        // Typed and left: the kept list comes back; on the side without a list the field empties.
        yaz(kod, "L2");
        w->kodEdit()->setFocus();
        QCOMPARE(kod->text(), QStringLiteral("L1"));
        yaz(w->taraf(1).listeKod, "L2");
        w->kodEdit()->setFocus();
        QCOMPARE(w->taraf(1).listeKod->text(), QString());
        // Looked up and not found (the picker closed without a choice).
        yaz(kod, "L9");
        QTest::keyClick(kod, Qt::Key_Return);
        QCOMPARE(kod->text(), QStringLiteral("L1"));
        // Typed and saved by F5 in the field.
        yaz(kod, "L2");
        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(scm::kOnayEvet);
        QTest::keyClick(kod, Qt::Key_F5);
        QCOMPARE(gorulen().last(), s("bilgi2:Reçete Kartı Kaydedildi"));
        QCOMPARE(kod->text(), QStringLiteral("L1"));
        QCOMPARE(f.sayi("SELECT GIRENFIYATLISTEID FROM recete"), l1);
        QCOMPARE(f.sayi("SELECT CIKANFIYATLISTEID FROM recete"), 0);
        // Looked up, the list typed is taken.
        yaz(kod, "L2");
        secici.siradaki({l2});
        QTest::keyClick(kod, Qt::Key_Return);
        QCOMPARE(Secici::o().ilkMetin, QStringLiteral("L2"));
        DialogSeam::instance().queueResult(scm::kOnayEvet);
        QVERIFY(w->kaydet());
        QCOMPARE(kod->text(), QStringLiteral("L2"));
        QCOMPARE(f.sayi("SELECT GIRENFIYATLISTEID FROM recete"), l2);
        delete w;
    }

    // A recipe whose input list was deleted since opens with "Özel Fiyat Grubu" unticked and
    // saves no list there; the output's live list is kept. It opened ticked with empty code and
    // name fields and saved the dead list's ID again.
    void deletedPriceListIsNotKept()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        ornek::Firma f(tdb->connection(), tdb->connectionText());
        db::Connection& c = f.baglanti();
        const Kartlar k = kartlar(c);
        const qint64 l1 = fiyatListesi(c, QStringLiteral("L1"), {});
        const qint64 l2 = fiyatListesi(c, QStringLiteral("L2"), {});
        Recipe r;
        r.kod = QStringLiteral("R1");
        r.isim = QStringLiteral("EKMEK");
        r.girenListeId = l1;
        r.cikanListeId = l2;
        r.girenler = {{k.un, "", "", "", 2, 0}};
        r.cikanlar = {{k.ekmek, "", "", "", 3, 0}};
        QVERIFY(r.kaydet(c));
        QVERIFY(c.exec(QStringLiteral("DELETE FROM fiyatliste WHERE ID=?"), {l1}));
        SeciciKur secici;
        auto* w = new stock::Trecetefrm(c);
        w->yeniKartAc();
        QVERIFY(w->kartYukle(r.id));
        QVERIFY(!w->taraf(0).ozelFiyat->isChecked());
        QCOMPARE(w->taraf(0).listeId, 0);
        QVERIFY(w->taraf(1).ozelFiyat->isChecked());
        QCOMPARE(w->taraf(1).listeKod->text(), QStringLiteral("L2"));
        DialogSeam::instance().queueResult(scm::kOnayEvet);
        QVERIFY(w->kaydet());
        QCOMPARE(f.sayi("SELECT GIRENFIYATLISTEID FROM recete"), 0);
        QCOMPARE(f.sayi("SELECT CIKANFIYATLISTEID FROM recete"), l2);
        delete w;
    }

    // A stock code typed over the entry row's card gives way to that card's code and name when
    // the focus leaves the code and name fields, or when its look-up finds nothing: the field
    // showed SEKER while Enter on the quantity added UN. Enter on the name field still looks up
    // the code typed, and that card is the line's.
    void stockCodeFieldShowsEntryCard()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        ornek::Firma f(tdb->connection(), tdb->connectionText());
        db::Connection& c = f.baglanti();
        const Kartlar k = kartlar(c);
        SeciciKur secici;
        auto* w = new stock::Trecetefrm(c);
        w->yeniKartAc();
        QVERIFY(QTest::qWaitForWindowActive(w));
        stock::Trecetefrm::Taraf& t = w->taraf(0);
        const auto yaz = [](QLineEdit* e, const QString& metin) {
            e->setFocus();
            e->selectAll();
            pencere::harfleriYaz(metin);
        };
        const auto ekle = [&t](const char* miktar) {
            t.miktar->setFocus();
            t.miktar->selectAll();
            QTest::keyClicks(t.miktar, QLatin1String(miktar));
            QTest::keyClick(t.miktar, Qt::Key_Return);
        };
        // Typed, Tab to the name field, then left for the quantity.
        w->stokSecildi(0, k.un);
        yaz(t.stokKod, QStringLiteral("SEKER"));
        QTest::keyClick(t.stokKod, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), t.stokIsim);
        QCOMPARE(t.stokKod->text(), QStringLiteral("SEKER"));
        t.miktar->setFocus();
        QCOMPARE(t.stokKod->text(), QStringLiteral("UN"));
        QCOMPARE(t.stokIsim->text(), QStringLiteral("UN"));
        ekle("2");
        // Looked up and not found: at once.
        w->stokSecildi(0, k.un);
        yaz(t.stokKod, s("çğş"));
        QTest::keyClick(t.stokKod, Qt::Key_Return);
        QCOMPARE(t.stokKod->text(), QStringLiteral("UN"));
        ekle("1,5");
        QCOMPARE(t.tablo.recordCount(), 1);
        QCOMPARE(t.tablo.number(QStringLiteral("MIKTAR")), 3.5);
        // Typed, Tab, Enter on the name: the code typed is looked up.
        w->stokSecildi(0, k.un);
        yaz(t.stokKod, QStringLiteral("SEKER"));
        QTest::keyClick(t.stokKod, Qt::Key_Tab);
        secici.siradaki({k.seker});
        QTest::keyClick(t.stokIsim, Qt::Key_Return);
        QCOMPARE(Secici::o().ilkMetin, QStringLiteral("SEKER"));
        QCOMPARE(t.stokIsim->text(), s("ŞEKER"));
        ekle("4");
        w->kodEdit()->setText(QStringLiteral("R1"));
        w->isimEdit()->setText(QStringLiteral("EKMEK"));
        w->stokSecildi(1, k.ekmek);
        w->taraf(1).miktar->setValue(1);
        w->satirEkle(1);
        DialogSeam::instance().queueResult(scm::kOnayEvet);
        QVERIFY(w->kaydet());
        QCOMPARE(kalemler(c, w->recete().id), QStringLiteral("%1/0/3.5 %2/0/4 %3/1/1").arg(k.un).arg(k.seker).arg(k.ekmek));
        delete w;
    }

    // The entry row's keys: Enter on the code finds the card, Enter on the quantity adds the line;
    // "Satır Düzenle" moves it back, F8 clears the window.
    void entryKeys()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        ornek::Firma f(tdb->connection(), tdb->connectionText());
        const Kartlar k = kartlar(f.baglanti());
        SeciciKur secici;
        secici.siradaki({k.seker});
        auto* w = new stock::Trecetefrm(f.baglanti());
        w->yeniKartAc();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->taraf(0).stokKod->setFocus();
        QTest::keyClicks(w->taraf(0).stokKod, QStringLiteral("SEK"));
        QTest::keyClick(w->taraf(0).stokKod, Qt::Key_Return);
        QCOMPARE(Secici::o().ilkMetin, QStringLiteral("SEK"));
        QCOMPARE(w->taraf(0).stokIsim->text(), s("ŞEKER"));
        w->taraf(0).miktar->setValue(0.5);
        QTest::keyClick(w->taraf(0).miktar, Qt::Key_Return);
        QCOMPARE(w->recete().girenler.size(), 1);
        QVERIFY(w->taraf(0).stokKod->text().isEmpty());
        w->satirDuzenle(0);
        QVERIFY(w->recete().girenler.isEmpty());
        QCOMPARE(w->taraf(0).miktar->value(), 0.5);
        // The clerk types the corrected quantity over the one moved back.
        QTest::keyClicks(w->taraf(0).miktar, QStringLiteral("0,75"));
        QTest::keyClick(w->taraf(0).miktar, Qt::Key_Return);
        QCOMPARE(w->recete().girenler.size(), 1);
        QCOMPARE(w->recete().girenler[0].miktar, 0.75);
        w->satirDuzenle(0);
        DialogSeam::instance().clear();
        w->satirSil(0);
        QCOMPARE(gorulen(), QStringList{s("hata:Giriş Seçilmedi ya da Liste Boş")});
        w->kodEdit()->setText(QStringLiteral("X"));
        QTest::keyClick(w->kodEdit(), Qt::Key_F8);
        QVERIFY(w->kodEdit()->text().isEmpty());
        delete w;
    }

    // F5 while a line moved back by "Satır Düzenle" waits in the entry row is refused with the
    // message the slips give, and the stored lines stay; the save stored the recipe without that
    // line and said "Reçete Kartı Güncellendi". Enter on its quantity takes it back, then F5 keeps it.
    void saveWhileALineWaitsIsRefused()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        ornek::Firma f(tdb->connection(), tdb->connectionText());
        db::Connection& c = f.baglanti();
        const Kartlar k = kartlar(c);
        Recipe r;
        r.kod = QStringLiteral("R1");
        r.isim = QStringLiteral("EKMEK");
        r.girenler = {{k.un, "", "", "", 2, 0}, {k.seker, "", "", "", 0.125, 0}};
        r.cikanlar = {{k.ekmek, "", "", "", 3, 0}};
        QVERIFY(r.kaydet(c));
        const QString kayitli = kalemler(c, r.id);
        SeciciKur secici;
        auto* w = new stock::Trecetefrm(c);
        w->yeniKartAc();
        QVERIFY(w->kartYukle(r.id));
        QVERIFY(QTest::qWaitForWindowExposed(w));
        for (const int taraf : {0, 1}) {
            w->taraf(taraf).grid->setCurrentSourceRow(w->taraf(taraf).tablo.recordCount() - 1);
            w->satirDuzenle(taraf);
            DialogSeam::instance().clear();
            DialogSeam::instance().queueResult(scm::kOnayEvet);
            QTest::keyClick(w, Qt::Key_F5);
            QCOMPARE(gorulen(), QStringList{s("hata:Düzeltme alanlarına taşınan kalem henüz kaydedilmedi. Önce kalemi Enter ile kaydedin.")});
            QCOMPARE(kalemler(c, r.id), kayitli);
            QWidget* odak = w->focusWidget();
            QVERIFY(odak == w->taraf(taraf).miktar || w->taraf(taraf).miktar->isAncestorOf(odak));
            // A second "Satır Düzenle" on the side is refused too: it would have put its line in
            // the entry row over the one waiting there, which was then gone from the window.
            const int kalan = w->taraf(taraf).tablo.recordCount();
            if (kalan > 0) {
                DialogSeam::instance().clear();
                w->taraf(taraf).grid->setCurrentSourceRow(0);
                w->satirDuzenle(taraf);
                QCOMPARE(gorulen(), QStringList{s("hata:Düzeltme alanlarına taşınan kalem henüz kaydedilmedi. Önce kalemi Enter ile kaydedin.")});
                QCOMPARE(w->taraf(taraf).tablo.recordCount(), kalan);
            }
            // The clerk types the quantity again ("0,125" on the input) and takes the line back.
            QTest::keyClick(w->taraf(taraf).miktar, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(w->taraf(taraf).miktar, taraf == 0 ? QStringLiteral("0,125") : QStringLiteral("3"));
            QTest::keyClick(w->taraf(taraf).miktar, Qt::Key_Return);
        }
        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(scm::kOnayEvet);
        QTest::keyClick(w, Qt::Key_F5);
        QCOMPARE(gorulen().last(), s("bilgi2:Reçete Kartı Güncellendi"));
        QCOMPARE(kalemler(c, r.id), kayitli);
        delete w;
    }

    // F5 with a card and a quantity typed in an entry row but not added with Enter is refused
    // and writes nothing; the save stored the recipe without that line and said "Reçete Kartı
    // Kaydedildi". Enter on the quantity adds it, then F5 stores it. A card chosen with its
    // quantity left at 0 is no line the clerk typed: the save goes on without it.
    void saveWhileAnEntryRowWaitsIsRefused_data()
    {
        QTest::addColumn<int>("taraf");
        QTest::newRow("input") << 0;
        QTest::newRow("output") << 1;
    }
    void saveWhileAnEntryRowWaitsIsRefused()
    {
        QFETCH(int, taraf);
        VELT_OPEN_FIRM_DATABASE(tdb);
        ornek::Firma f(tdb->connection(), tdb->connectionText());
        db::Connection& c = f.baglanti();
        const Kartlar k = kartlar(c);
        SeciciKur secici;
        auto* w = new stock::Trecetefrm(c);
        w->yeniKartAc();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->kodEdit()->setText(QStringLiteral("R3"));
        w->isimEdit()->setText(QStringLiteral("EKMEK"));
        for (const auto& [yer, stok] : {std::pair{0, k.un}, std::pair{1, k.ekmek}}) {
            w->stokSecildi(yer, stok);
            QTest::keyClicks(w->taraf(yer).miktar, QStringLiteral("2"));
            QTest::keyClick(w->taraf(yer).miktar, Qt::Key_Return);
        }
        stock::Trecetefrm::Taraf& t = w->taraf(taraf);
        w->stokSecildi(taraf, k.seker);
        QTest::keyClicks(t.miktar, QStringLiteral("0,5"));
        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(scm::kOnayEvet);
        QTest::keyClick(t.miktar, Qt::Key_F5);
        QCOMPARE(gorulen(), QStringList{s("hata:Giriş satırındaki kalem listeye eklenmedi. Önce satırı Enter ile ekleyin ya da miktarı sıfırlayın.")});
        QCOMPARE(c.scalar(QStringLiteral("SELECT COUNT(*) FROM recete")).toInt(), 0);
        QWidget* odak = w->focusWidget();
        QVERIFY(odak == t.miktar || t.miktar->isAncestorOf(odak));
        QCOMPARE(t.stokKod->text(), QStringLiteral("SEKER"));
        QTest::keyClick(t.miktar, Qt::Key_Return);
        // A card chosen and left at 0 does not hold the save up.
        w->stokSecildi(1 - taraf, k.seker);
        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(scm::kOnayEvet);
        QTest::keyClick(w, Qt::Key_F5);
        QCOMPARE(gorulen().last(), s("bilgi2:Reçete Kartı Kaydedildi"));
        const QString beklenen = taraf == 0 ? QStringLiteral("%1/0/2 %2/0/0.5 %3/1/2").arg(k.un).arg(k.seker).arg(k.ekmek)
                                            : QStringLiteral("%1/0/2 %2/1/2 %3/1/0.5").arg(k.un).arg(k.ekmek).arg(k.seker);
        QCOMPARE(kalemler(c, w->recete().id), beklenen);
        delete w;
    }

    // A mistyped quantity ("2,5q", "1.2.3") is refused with "Geçersiz sayı" when Enter would add
    // the line: nothing is added, the card stays in the entry row, and the corrected quantity
    // typed over it is the one the grid shows and the window saves.
    void mistypedQuantityRefused()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        ornek::Firma f(tdb->connection(), tdb->connectionText());
        db::Connection& c = f.baglanti();
        const Kartlar k = kartlar(c);
        SeciciKur secici;
        auto* w = new stock::Trecetefrm(c);
        w->yeniKartAc();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const auto yaz = [](QWidget* alan, const QString& metin) {
            alan->setFocus();
            QTest::keyClick(alan, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(alan, metin);
            QTest::keyClick(alan, Qt::Key_Return);
            QApplication::processEvents(); // the refusal's message comes from the event loop
        };
        // Typed key by key, as a clerk types lower-case Turkish letters.
        for (const auto& [alan, metin] : {std::pair{w->kodEdit(), QStringLiteral("r2")}, std::pair{w->isimEdit(), s("çay demleme")}})
            for (const QChar harf : metin)
                QTest::sendKeyEvent(QTest::Click, alan, Qt::Key_unknown, QString(harf), Qt::NoModifier);
        for (const int taraf : {0, 1}) {
            w->stokSecildi(taraf, taraf == 0 ? k.seker : k.ekmek);
            for (const QString& yanlis : {QStringLiteral("2,5q"), QStringLiteral("1.2.3")}) {
                DialogSeam::instance().clear();
                yaz(w->taraf(taraf).miktar, yanlis);
                QCOMPARE(gorulen(), QStringList{s("hata:Geçersiz sayı")});
                QCOMPARE(w->taraf(taraf).tablo.recordCount(), 0);
                QCOMPARE(w->taraf(taraf).stokKod->text(), taraf == 0 ? QStringLiteral("SEKER") : QStringLiteral("EKMEK"));
            }
            yaz(w->taraf(taraf).miktar, taraf == 0 ? QStringLiteral("2,5") : QStringLiteral("1.250"));
            QCOMPARE(w->taraf(taraf).tablo.recordCount(), 1);
            // The grid groups the thousands as the rest of the program does.
            QCOMPARE(w->taraf(taraf).grid->model()->index(0, 3).data().toString(),
                     taraf == 0 ? QStringLiteral("2,500") : QStringLiteral("1.250,000"));
        }
        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(scm::kOnayEvet);
        QTest::keyClick(w, Qt::Key_F5);
        QCOMPARE(gorulen().last(), s("bilgi2:Reçete Kartı Kaydedildi"));
        QCOMPARE(c.scalar(QStringLiteral("SELECT KOD FROM recete")).toString(), s("R2"));
        QCOMPARE(c.scalar(QStringLiteral("SELECT ISIM FROM recete")).toString(), s("ÇAY DEMLEME"));
        QCOMPARE(kalemler(c, w->recete().id), QStringLiteral("%1/0/2.5 %2/1/1250").arg(k.seker).arg(k.ekmek));
        delete w;
    }
};

QTEST_MAIN(TestRecipe)
#include "test_recipe.moc"

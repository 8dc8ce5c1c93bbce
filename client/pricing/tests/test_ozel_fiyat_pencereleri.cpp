// The two special-price views offscreen on the run's engine, answered through the dialog seam
// and the pickers' stand-ins: the per-stock entry row with its keys, questions and grid, and
// the per-account list with its placeholder row, adding, removing and the one-transaction save.
#include "ozel_fiyat_ornekleri.h"
#include "pencere_testi.h"
#include "uretim_test_ortami.h"

#include "pricing/cariozelfiyatlandirmafrm.h"
#include "pricing/kart_ozel_fiyat_modeli.h"
#include "pricing/kartozelfiyatlandirmafrm.h"
#include "pricing/register_openers.h"

#include "yerel_dialog_sonuclari.h"

#include "dbupdate/firm_test_database.h"
#include "scm/dialog_sonuclari.h"
#include "testsupport/typing.h"
#include "ui/dialog_seam.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

using namespace ozelfiyattest;
using pricing::KartOzelFiyatModeli;
using ui::DialogSeam;

namespace {

void cevap(int sonuc) { DialogSeam::instance().queueResult(sonuc, {}, {}, QLatin1String(core::yerel::onay)); }
void scmCevap(int sonuc) { DialogSeam::instance().queueResult(sonuc, {}, {}, QLatin1String(scm::tur::onay)); }

// The questions, stops and notices shown since the last clear, as "kind:text".
QStringList mesajlar()
{
    QStringList out;
    for (const QString& m : openertest::shownDialogs())
        if (!m.startsWith(QLatin1String("yerel_cariozelfiyatlandirma")))
            out << m;
    DialogSeam::instance().clear();
    return out;
}

QString id(qint64 v) { return QString::number(v); }

void enter(QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }

QStringList gridSatirlari(const QTableWidget* g)
{
    QStringList out;
    for (int r = 0; r < g->rowCount(); ++r)
        out << g->item(r, 0)->text() + u'|' + g->item(r, 2)->text() + u'|' + g->item(r, 3)->text();
    return out;
}

QStringList listeSatirlari(const KartOzelFiyatModeli* m)
{
    QStringList out;
    for (int r = 0; r < m->rowCount(); ++r)
        out << m->index(r, 0).data().toString() + u'|' + m->index(r, 1).data().toString() + u'|'
                + m->index(r, 2).data().toString();
    return out;
}

} // namespace

class TestOzelFiyatPencereleri : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { DialogSeam::instance().setScripted(true); }
    void init() { DialogSeam::instance().clear(); }

    // The per-stock view: no account, a new pair, an existing pair answered No then Yes, the
    // move into the entry row, delete, the entry kept over a new opening, a refused right and
    // a failing insert that keep the entry row.
    void perStockView()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        OzelFiyatFirma f(tdb->connection(), tdb->connectionText());
        db::Connection& c = f.baglanti();
        const qint64 st = stokKarti(c, "S1");
        const qint64 c1 = cari(c, QStringLiteral("C1"), s("ÇAYCI"), 0);
        const qint64 c2 = cari(c, QStringLiteral("C2"), s("İKİNCİ"), 0);
        ozelFiyat(c, c2, st, 1, 2);
        pricing::registerOpeners(f.c.table());
        QString aranan;
        f.c.table().chseckucuk.cariSec = [&](int, int, int tur, const QString& metin, bool hizli) -> qint64 {
            aranan = metin + u'/' + QString::number(tur) + (hizli ? u'h' : u'-');
            return c1;
        };
        QWidget* acilan = f.c.table().cariozelfiyatlandirma.stokIcinAc(st);
        auto& w = pricing::cariozelfiyatlandirmafrm();
        QCOMPARE(acilan, &w);
        QCOMPARE(w.windowTitle(), s("Cari Özel Fiyatlandırma Tablosu"));
        QCOMPARE(w.baslik->text(), s("S1 İSMİ"));
        QCOMPARE(gridSatirlari(w.grid), QStringList{QStringLiteral("C2|1|2")});
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        mesajlar();

        enter(w.satisfiyat);
        QCOMPARE(mesajlar(), QStringList{s("yerel_basarisiz:Cari kart seçili değil")});
        QCOMPARE(stokSatirlari(c, st).size(), 1);

        w.carikod->setFocus();
        w.carikod->insert(s("çay"));
        QTest::keyClick(w.carikod, Qt::Key_F2);
        QCOMPARE(aranan, s("çay/0-"));
        QCOMPARE(w.carikod->text(), QStringLiteral("C1"));
        QCOMPARE(w.cariunvan->text(), s("ÇAYCI"));
        w.alisfiyat->setText(QStringLiteral("1.234,5"));
        w.satisfiyat->setText(QStringLiteral("12,75"));
        enter(w.satisfiyat);
        QVERIFY(mesajlar().isEmpty());
        QCOMPARE(stokSatirlari(c, st), (QStringList{id(c2) + ":1/2", id(c1) + ":1234.5/12.75"}));
        QCOMPARE(gridSatirlari(w.grid), (QStringList{QStringLiteral("C1|1234,5|12,75"), QStringLiteral("C2|1|2")}));
        QCOMPARE(w.cariId(), 0);
        QVERIFY(w.carikod->text().isEmpty() && w.cariunvan->text().isEmpty());
        QCOMPARE(w.alisfiyat->text() + w.satisfiyat->text(), QStringLiteral("00"));

        w.grid->selectRow(1);
        w.duzeltmeyeTasi();
        QCOMPARE(w.cariId(), c2);
        QCOMPARE(w.carikod->text() + u'|' + w.alisfiyat->text() + u'|' + w.satisfiyat->text(), QStringLiteral("C2|1|2"));
        w.satisfiyat->setText(QStringLiteral("3,5"));
        cevap(core::kHayir);
        enter(w.satisfiyat);
        QCOMPARE(mesajlar(), QStringList{s("yerel_onay:Seçili stok kartının seçili cari için özel fiyatı var, değiştirilsin mi?")});
        QCOMPARE(w.satisfiyat->text(), QStringLiteral("3,5"));
        QCOMPARE(w.cariId(), c2);
        QCOMPARE(stokSatirlari(c, st).first(), id(c2) + ":1/2");
        cevap(core::kEvet);
        enter(w.satisfiyat);
        QCOMPARE(mesajlar().size(), 1);
        QCOMPARE(stokSatirlari(c, st).first(), id(c2) + ":1/3.5");

        w.grid->selectRow(0);
        cevap(core::kEvet);
        w.sil();
        QCOMPARE(mesajlar(), QStringList{s("yerel_onay:Özel fiyat değeri silinecek, onaylıyor musunuz?")});
        QCOMPARE(stokSatirlari(c, st), QStringList{id(c2) + ":1/3.5"});
        QCOMPARE(gridSatirlari(w.grid), QStringList{QStringLiteral("C2|1|3,5")});

        // The entry row survives a new opening.
        w.grid->selectRow(0);
        w.duzeltmeyeTasi();
        w.hide();
        f.c.table().cariozelfiyatlandirma.stokIcinAc(st);
        QCOMPARE(w.cariId(), c2);
        QCOMPARE(w.carikod->text() + u'|' + w.satisfiyat->text(), QStringLiteral("C2|3,5"));
        QVERIFY(pencere::ekranGoruntusu(w, "cariozelfiyatlandirma"));

        // Refused right, then a failing insert: nothing written, the entry row kept.
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        f.cariHaklari(QStringLiteral("110000"));
        w.satisfiyat->setText(QStringLiteral("9"));
        cevap(core::kEvet);
        enter(w.satisfiyat);
        QCOMPARE(stokSatirlari(c, st), QStringList{id(c2) + ":1/3.5"});
        QCOMPARE(w.satisfiyat->text(), QStringLiteral("9"));
        f.cariHaklari(QStringLiteral("111111"));
        eklemeHatasiZorla(c, QStringLiteral("fiyat"), QStringLiteral("NEW.CHID=%1").arg(c1));
        QTest::keyClick(w.carikod, Qt::Key_F2);
        w.satisfiyat->setText(QStringLiteral("4"));
        mesajlar();
        enter(w.satisfiyat);
        const QStringList m = mesajlar();
        QVERIFY2(m.size() == 1 && m[0].startsWith(QLatin1String("hata:")) && m[0].contains(QLatin1String("zorlanan")),
                 qPrintable(m.join(u';')));
        QCOMPARE(w.carikod->text() + u'|' + w.satisfiyat->text(), QStringLiteral("C1|4"));
        QCOMPARE(gridSatirlari(w.grid), QStringList{QStringLiteral("C2|1|3,5")});
        w.hide();
    }

    // The code box retyped after an account was chosen: the shown code is no longer the chosen
    // account, so the account is forgotten with its title, and Enter on the sale price stores
    // nothing for the account chosen before ("Cari kart seçili değil") until one is chosen again.
    void retypedCodeForgetsTheAccount()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        OzelFiyatFirma f(tdb->connection(), tdb->connectionText());
        db::Connection& c = f.baglanti();
        const qint64 st = stokKarti(c, "S1");
        const qint64 c1 = cari(c, QStringLiteral("C1"), s("ÇAYCI"), 0);
        const qint64 c2 = cari(c, QStringLiteral("C2"), s("İKİNCİ"), 0);
        pricing::registerOpeners(f.c.table());
        qint64 secilen = c1;
        f.c.table().chseckucuk.cariSec = [&](int, int, int, const QString&, bool) -> qint64 { return secilen; };
        f.c.table().cariozelfiyatlandirma.stokIcinAc(st);
        auto& w = pricing::cariozelfiyatlandirmafrm();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.carikod->setFocus();
        QTest::keyClick(w.carikod, Qt::Key_F2);
        QCOMPARE(w.cariId(), c1);
        w.carikod->setFocus();
        w.carikod->selectAll();
        QTest::keyClicks(w.carikod, QStringLiteral("C2"));
        QCOMPARE(w.cariId(), 0);
        QVERIFY(w.cariunvan->text().isEmpty());
        w.alisfiyat->setText(QStringLiteral("1"));
        w.satisfiyat->setText(QStringLiteral("12,5"));
        mesajlar();
        enter(w.satisfiyat);
        QCOMPARE(mesajlar(), QStringList{s("yerel_basarisiz:Cari kart seçili değil")});
        QCOMPARE(stokSatirlari(c, st), QStringList{});
        secilen = c2;
        QTest::keyClick(w.carikod, Qt::Key_F2);
        QCOMPARE(w.cariunvan->text(), s("İKİNCİ"));
        w.satisfiyat->setText(QStringLiteral("12,5"));
        enter(w.satisfiyat);
        QCOMPARE(stokSatirlari(c, st), QStringList{id(c2) + ":1/12.5"});
        w.hide();
    }

    // A special price below 0 typed into the entry row is refused with its reason, nothing is
    // written and the entry row stays: stored, a sales line of the stock took the negative price.
    void negativePriceRefused()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        OzelFiyatFirma f(tdb->connection(), tdb->connectionText());
        db::Connection& c = f.baglanti();
        const qint64 st = stokKarti(c, "S1");
        const qint64 c1 = cari(c, QStringLiteral("C1"), s("ÇAYCI"), 0);
        pricing::registerOpeners(f.c.table());
        f.c.table().chseckucuk.cariSec = [&](int, int, int, const QString&, bool) -> qint64 { return c1; };
        f.c.table().cariozelfiyatlandirma.stokIcinAc(st);
        auto& w = pricing::cariozelfiyatlandirmafrm();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.carikod->setFocus();
        QTest::keyClick(w.carikod, Qt::Key_F2);
        for (auto [alis, satis, yazilan] : {std::tuple{"-1", "5", "-1"}, std::tuple{"1", "-12,5", "-12,5"}}) {
            w.alisfiyat->setText(QLatin1String(alis));
            w.satisfiyat->setText(QLatin1String(satis));
            mesajlar();
            enter(w.satisfiyat);
            QCOMPARE(mesajlar(), QStringList{s("hata:\"") + QLatin1String(yazilan) + s("\": fiyat eksi olamaz")});
            QCOMPARE(stokSatirlari(c, st), QStringList{});
            QCOMPARE(w.cariId(), c1);
            QCOMPARE(w.satisfiyat->text(), QLatin1String(satis));
        }
        w.alisfiyat->setText(QStringLiteral("0"));
        w.satisfiyat->setText(QStringLiteral("0"));
        enter(w.satisfiyat);
        QCOMPARE(stokSatirlari(c, st), QStringList{id(c1) + ":0/0"});
        // A decimal point as the number pad types it ("12.5") is read as the core reads numbers.
        QTest::keyClick(w.carikod, Qt::Key_F2);
        w.alisfiyat->setText(QStringLiteral("1.234,5"));
        w.satisfiyat->setText(QStringLiteral("12.5"));
        mesajlar();
        cevap(core::kEvet);
        enter(w.satisfiyat);
        QCOMPARE(mesajlar(), QStringList{s("yerel_onay:Seçili stok kartının seçili cari için özel fiyatı var, değiştirilsin mi?")});
        QCOMPARE(stokSatirlari(c, st), QStringList{id(c1) + ":1234.5/12.5"});
        w.hide();
    }

    // A stock name longer than the view's fixed width is shown whole in the title, on more
    // lines; it was cut at the window's edge.
    void longStockNameShownWhole()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        OzelFiyatFirma f(tdb->connection(), tdb->connectionText());
        db::Connection& c = f.baglanti();
        const QString isim = s("ÇAY BARDAĞI İNCE BELLİ ŞEFFAF CAM 6'LI KUTU İTHAL ÜRÜN KOLİ İÇİ 24 KUTU "
                               "(IŞIKLI MAĞAZA RAFI İÇİN GÖSTERİMLİK AMBALAJ) SON");
        const qint64 st = stokKarti(c, "S1", {{QStringLiteral("STOKISIM"), isim}});
        pricing::registerOpeners(f.c.table());
        f.c.table().cariozelfiyatlandirma.stokIcinAc(st);
        auto& w = pricing::cariozelfiyatlandirmafrm();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.baslik->text(), isim);
        QCOMPARE(w.size(), QSize(640, 520));
        const QRect alan = w.baslik->contentsRect();
        const QRect gereken = w.baslik->fontMetrics().boundingRect(QRect(0, 0, alan.width(), 10000), Qt::TextWordWrap, isim);
        QVERIFY2(gereken.height() <= alan.height() && alan.right() < w.width(),
                 qPrintable(QStringLiteral("%1 <= %2").arg(gereken.height()).arg(alan.height())));
        QVERIFY(pencere::ekranGoruntusu(w, "cariozelfiyatlandirma_uzun_isim"));
        w.hide();
    }

    // Another user's special prices for the account written while the list was open (a card
    // added, a price changed, a pair removed) stay as they are after the save: the save writes
    // the clerk's own changes, the prices typed and the cards removed from or added to the list.
    void perAccountSaveKeepsOtherUsersChanges()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        OzelFiyatFirma f(tdb->connection(), tdb->connectionText());
        db::Connection& c = f.baglanti();
        const qint64 a = stokKarti(c, "A"), b = stokKarti(c, "B"), d = stokKarti(c, "D"), e = stokKarti(c, "E");
        const qint64 ch = cari(c, QStringLiteral("C1"), s("ÇAYCI"), 0);
        ozelFiyat(c, ch, a, 9, 10);
        ozelFiyat(c, ch, b, 1, 20);
        ozelFiyat(c, ch, e, 1, 30);
        pricing::registerOpeners(f.c.table());
        QPointer<QWidget> acilan = f.c.table().kartozelfiyatlandirma.cariIcinAc(ch);
        auto* w = qobject_cast<pricing::Tkartozelfiyatlandirmafrm*>(acilan.data());
        QVERIFY(w);
        KartOzelFiyatModeli* m = w->model();
        // Meanwhile, at another desk: D added, B's price changed, E removed.
        ozelFiyat(c, ch, d, 2, 40);
        QVERIFY(c.exec(QStringLiteral("UPDATE fiyat SET SATISFIYAT=25 WHERE CHID=? AND STOKID=?"), {ch, b}));
        QVERIFY(c.exec(QStringLiteral("DELETE FROM fiyat WHERE CHID=? AND STOKID=?"), {ch, e}));
        QVERIFY(m->setData(m->index(0, KartOzelFiyatModeli::Fiyat), QStringLiteral("12,5")));
        QVERIFY(w->kaydet());
        QCOMPARE(cariSatirlari(c, ch), (QStringList{id(a) + ":9/12.5", id(b) + ":1/25", id(d) + ":2/40"}));
        // The clerk's own removal still removes; a second save writes nothing else again.
        w->satiraGit(1);
        w->satirSil();
        QVERIFY(w->kaydet());
        QCOMPARE(cariSatirlari(c, ch), (QStringList{id(a) + ":9/12.5", id(d) + ":2/40"}));
        QVERIFY(c.exec(QStringLiteral("UPDATE fiyat SET SATISFIYAT=13 WHERE CHID=? AND STOKID=?"), {ch, a}));
        QVERIFY(w->kaydet());
        QCOMPARE(cariSatirlari(c, ch), (QStringList{id(a) + ":9/13", id(d) + ":2/40"}));
        w->close();
    }

    // The view opened from a stock card not saved yet (stock 0): a price stored there belonged
    // to no card and was listed as stored; now Enter says "Stok kartı seçili değil" and writes
    // nothing, the entry row kept.
    void unsavedStockCardStoresNothing()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        OzelFiyatFirma f(tdb->connection(), tdb->connectionText());
        db::Connection& c = f.baglanti();
        const qint64 c1 = cari(c, QStringLiteral("C1"), s("ÇAYCI"), 0);
        pricing::registerOpeners(f.c.table());
        f.c.table().chseckucuk.cariSec = [&](int, int, int, const QString&, bool) -> qint64 { return c1; };
        f.c.table().cariozelfiyatlandirma.stokIcinAc(0);
        auto& w = pricing::cariozelfiyatlandirmafrm();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.carikod->setFocus();
        QTest::keyClick(w.carikod, Qt::Key_F2);
        w.satisfiyat->setText(QStringLiteral("12,5"));
        mesajlar();
        enter(w.satisfiyat);
        QCOMPARE(mesajlar(), QStringList{s("yerel_basarisiz:Stok kartı seçili değil")});
        QCOMPARE(fiyattest::sayi(c, QStringLiteral("SELECT COUNT(*) FROM fiyat")), 0);
        QCOMPARE(w.cariId(), c1);
        QCOMPARE(w.satisfiyat->text(), QStringLiteral("12,5"));
        w.hide();
    }

    // Closing the list with prices typed or cards removed and not saved asks; "No" keeps the
    // window and the list, "Yes" closes it and writes nothing. A price still being typed counts;
    // an unchanged list (or a card added with no price yet) closes without a question.
    void perAccountCloseAsksForUnsavedChanges()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        OzelFiyatFirma f(tdb->connection(), tdb->connectionText());
        db::Connection& c = f.baglanti();
        const qint64 a = stokKarti(c, "A"), b = stokKarti(c, "B");
        const qint64 ch = cari(c, QStringLiteral("C1"), s("ÇAYCI"), 0);
        ozelFiyat(c, ch, a, 9, 10);
        pricing::registerOpeners(f.c.table());
        const auto ac = [&]() {
            return qobject_cast<pricing::Tkartozelfiyatlandirmafrm*>(f.c.table().kartozelfiyatlandirma.cariIcinAc(ch));
        };
        QPointer<pricing::Tkartozelfiyatlandirmafrm> w = ac();
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        KartOzelFiyatModeli* m = w->model();
        const QString soru = s("onay:Özel fiyat değişiklikleri kaydedilmedi. Yine de çıkılsın mı?");
        QVERIFY(testsupport::typeIntoCell(w->grid, m->index(0, KartOzelFiyatModeli::Fiyat), QStringLiteral("12,5")));
        mesajlar();
        scmCevap(scm::kOnayHayir);
        QVERIFY(!w->close());
        QCOMPARE(mesajlar(), QStringList{soru});
        QVERIFY(w && w->isVisible());
        QCOMPARE(listeSatirlari(m).first(), s("A|A İSMİ|12,5"));
        scmCevap(scm::kOnayEvet);
        QVERIFY(w->close());
        QCOMPARE(mesajlar(), QStringList{soru});
        QTRY_VERIFY(w.isNull());
        QCOMPARE(cariSatirlari(c, ch), QStringList{id(a) + ":9/10"});

        w = ac();
        w->kartEkle(b); // no price yet: nothing to lose
        QVERIFY(w->close());
        QCOMPARE(mesajlar(), QStringList{});
        QTRY_VERIFY(w.isNull());
        w = ac();
        w->satiraGit(0);
        w->satirSil();
        scmCevap(scm::kOnayHayir);
        QVERIFY(!w->close());
        QCOMPARE(mesajlar(), QStringList{soru});
        QVERIFY(w->kaydet());
        QVERIFY(w->close());
        QTRY_VERIFY(w.isNull());
        QCOMPARE(cariSatirlari(c, ch), QStringList{});
    }

    // A price typed with more decimals than the column keeps is stored, listed and shown
    // rounded half up to its four decimals, the same on both engines, in both views.
    void typedPricesKeptToFourDecimals()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        OzelFiyatFirma f(tdb->connection(), tdb->connectionText());
        db::Connection& c = f.baglanti();
        uretimtest::SeciciKur secici;
        const qint64 st = stokKarti(c, "S1");
        const qint64 c1 = cari(c, QStringLiteral("C1"), s("ÇAYCI"), 0);
        pricing::registerOpeners(f.c.table());
        f.c.table().chseckucuk.cariSec = [&](int, int, int, const QString&, bool) -> qint64 { return c1; };

        f.c.table().cariozelfiyatlandirma.stokIcinAc(st);
        auto& w = pricing::cariozelfiyatlandirmafrm();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.carikod->setFocus();
        QTest::keyClick(w.carikod, Qt::Key_F2);
        w.alisfiyat->setText(QStringLiteral("12,34565"));
        w.satisfiyat->setText(QStringLiteral("1.234,56784"));
        enter(w.satisfiyat);
        QCOMPARE(stokSatirlari(c, st), QStringList{id(c1) + ":12.3457/1234.5678"});
        QCOMPARE(gridSatirlari(w.grid), QStringList{QStringLiteral("C1|12,3457|1234,5678")});
        w.hide();
        mesajlar();

        QPointer<QWidget> acilan = f.c.table().kartozelfiyatlandirma.cariIcinAc(c1);
        auto* k = qobject_cast<pricing::Tkartozelfiyatlandirmafrm*>(acilan.data());
        QVERIFY(k);
        KartOzelFiyatModeli* m = k->model();
        QVERIFY(m->setData(m->index(m->satirOf(st), KartOzelFiyatModeli::Fiyat), QStringLiteral("0,00005")));
        QCOMPARE(m->index(m->satirOf(st), KartOzelFiyatModeli::Fiyat).data().toString(), QStringLiteral("0,0001"));
        QVERIFY(k->kaydet());
        QCOMPARE(cariSatirlari(c, c1), QStringList{id(st) + ":12.3457/0.0001"});
        k->close();
        QTRY_VERIFY(acilan.isNull());
    }

    // The per-account view: title and caption, the placeholder and focus rules, price 0, an
    // emptied and a negative price, a card already listed, "Satır Ekle" before the
    // placeholder, Enter in the code cell, "Satır Sil" on the placeholder, the save with its
    // notice, a failing save that keeps the list, account 0 and the refused right.
    void perAccountView()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        OzelFiyatFirma f(tdb->connection(), tdb->connectionText());
        db::Connection& c = f.baglanti();
        uretimtest::SeciciKur secici;
        const qint64 a = stokKarti(c, "A"), b = stokKarti(c, "B"), d = stokKarti(c, "D");
        const qint64 p = stokKarti(c, "P", {{QStringLiteral("AKTIF"), 0}});
        const qint64 ch = cari(c, QStringLiteral("C1"), s("ÇAYCI"), 0);
        ozelFiyat(c, ch, a, 9, 10);
        ozelFiyat(c, ch, b, QVariant(), 20);
        ozelFiyat(c, ch, p, QVariant(), 5);
        pricing::registerOpeners(f.c.table());
        const int acikOnce = f.bar.acikSayisi();
        QPointer<QWidget> acilan = f.c.table().kartozelfiyatlandirma.cariIcinAc(ch);
        auto* w = qobject_cast<pricing::Tkartozelfiyatlandirmafrm*>(acilan.data());
        QVERIFY(w && w->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(f.bar.acikSayisi(), acikOnce + 1);
        QCOMPARE(w->baslik->text(), s("(C1) ÇAYCI"));
        QCOMPARE(w->windowTitle(), s("Özel Fiyatlandırma [ÇAYCI]"));
        KartOzelFiyatModeli* m = w->model();
        QCOMPARE(listeSatirlari(m), (QStringList{s("A|A İSMİ|10"), s("B|B İSMİ|20"), s("P|P İSMİ|5"), s("|<Başka Stok Kartı>|")}));
        QCOMPARE(w->grid->currentIndex(), m->index(0, KartOzelFiyatModeli::Fiyat));
        QVERIFY(!(m->flags(m->index(0, KartOzelFiyatModeli::Kod)) & Qt::ItemIsEditable));
        QVERIFY(m->flags(m->index(3, KartOzelFiyatModeli::Kod)) & Qt::ItemIsEditable);
        QVERIFY(!(m->flags(m->index(3, KartOzelFiyatModeli::Fiyat)) & Qt::ItemIsEditable));
        w->grid->setCurrentIndex(m->index(3, KartOzelFiyatModeli::Isim));
        QCOMPARE(w->grid->currentIndex(), m->index(3, KartOzelFiyatModeli::Kod));
        mesajlar();

        QVERIFY(m->setData(m->index(0, 2), QStringLiteral("0")));
        QVERIFY(m->setData(m->index(1, 2), QString()));
        QVERIFY(m->setData(m->index(2, 2), QStringLiteral("-1")));
        QVERIFY(!m->setData(m->index(2, 2), QStringLiteral("12,5x")));
        QCOMPARE(mesajlar(), QStringList{s("hata:\"12,5x\" geçerli bir sayı değil")});
        // "12.5" as the number pad types it: read as the core reads numbers, as in every price window.
        QVERIFY(m->setData(m->index(2, 2), QStringLiteral("12.5")));
        QCOMPARE(m->data(m->index(2, 2)).toString(), QStringLiteral("12,5"));
        QVERIFY(m->setData(m->index(2, 2), QStringLiteral("-1")));

        // A listed card moves the focus to its row; "Satır Ekle" from a card row adds before
        // the placeholder and leaves that row alone.
        w->kartEkle(p);
        QCOMPARE(m->rowCount(), 4);
        QCOMPARE(w->grid->currentIndex(), m->index(2, KartOzelFiyatModeli::Fiyat));
        w->satiraGit(1);
        secici.siradaki({d});
        w->satirEkle();
        QCOMPARE(listeSatirlari(m), (QStringList{s("A|A İSMİ|0"), s("B|B İSMİ|"), s("P|P İSMİ|-1"), s("D|D İSMİ|"),
                                                 s("|<Başka Stok Kartı>|")}));
        QCOMPARE(w->grid->currentIndex(), m->index(3, KartOzelFiyatModeli::Fiyat));
        QVERIFY(m->setData(m->index(3, 2), QStringLiteral("1.007,5")));

        // Typing a code in the placeholder and Enter: the quick lookup with the typed text.
        w->satiraGit(4);
        QTest::keyClicks(w->grid->focusWidget() ? w->grid->focusWidget() : w->grid, QStringLiteral("a"));
        secici.siradaki({a});
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(uretimtest::Secici::o().ilkMetin, QStringLiteral("a"));
        QCOMPARE(w->grid->currentIndex(), m->index(0, KartOzelFiyatModeli::Fiyat));
        QCOMPARE(m->rowCount(), 5);
        QVERIFY(m->index(4, 0).data().toString().isEmpty());

        w->satiraGit(4);
        mesajlar();
        w->satirSil();
        QCOMPARE(mesajlar(), QStringList{s("hata:Giriş Seçilmedi ya da Liste Boş")});
        QVERIFY(pencere::ekranGoruntusu(*w, "kartozelfiyatlandirma"));

        QVERIFY(w->kaydet());
        QCOMPARE(mesajlar(), (QStringList{s("bekleme:Lütfen Bekleyin"), s("bilgi2:Özel Fiyat Değerleri Kaydedildi")}));
        QCOMPARE(cariSatirlari(c, ch), (QStringList{id(a) + ":9/0", id(d) + ":NULL/1007.5"}));

        // A failing last statement: nothing of the save stays, the list keeps its values.
        eklemeHatasiZorla(c, QStringLiteral("fiyat"), QStringLiteral("NEW.STOKID=%1").arg(b));
        QVERIFY(m->setData(m->index(0, 2), QStringLiteral("2")));
        w->kartEkle(b);
        QVERIFY(m->setData(m->index(m->satirOf(b), 2), QStringLiteral("3")));
        const QStringList liste = listeSatirlari(m);
        QVERIFY(!w->kaydet());
        const QStringList hata = mesajlar();
        QVERIFY2(hata.size() == 2 && hata[1].startsWith(QLatin1String("hata:")) && hata[1].contains(QLatin1String("zorlanan")),
                 qPrintable(hata.join(u';')));
        QCOMPARE(cariSatirlari(c, ch), (QStringList{id(a) + ":9/0", id(d) + ":NULL/1007.5"}));
        QCOMPARE(listeSatirlari(m), liste);

        // Without the change right nothing is written and no notice shows.
        m->satirSil(m->satirOf(b));
        f.cariHaklari(QStringLiteral("110000"));
        QVERIFY(!w->kaydet());
        QVERIFY(!mesajlar().contains(s("bilgi2:Özel Fiyat Değerleri Kaydedildi")));
        QCOMPARE(cariSatirlari(c, ch), (QStringList{id(a) + ":9/0", id(d) + ":NULL/1007.5"}));
        f.cariHaklari(QStringLiteral("111111"));

        // The list not saved: the close asks.
        scmCevap(scm::kOnayEvet);
        w->close();
        QCOMPARE(mesajlar(), QStringList{s("onay:Özel fiyat değişiklikleri kaydedilmedi. Yine de çıkılsın mı?")});
        QTRY_VERIFY(acilan.isNull());
        QCOMPARE(f.bar.acikSayisi(), acikOnce);

        // Account 0: an empty list whose save writes nothing and still reports success.
        QPointer<QWidget> bos = f.c.table().kartozelfiyatlandirma.cariIcinAc(0);
        auto* w0 = qobject_cast<pricing::Tkartozelfiyatlandirmafrm*>(bos.data());
        QVERIFY(w0);
        QCOMPARE(w0->model()->rowCount(), 1);
        QVERIFY(w0->kaydet());
        QCOMPARE(mesajlar(), (QStringList{s("bekleme:Lütfen Bekleyin"), s("bilgi2:Özel Fiyat Değerleri Kaydedildi")}));
        QCOMPARE(fiyattest::sayi(c, QStringLiteral("SELECT COUNT(*) FROM fiyat")), 2);
        // Cards priced for account 0 (the account card not saved yet) cannot be written: the save
        // says so and keeps the list, rather than reporting the prices saved.
        w0->kartEkle(b);
        QVERIFY(w0->model()->setData(w0->model()->index(0, KartOzelFiyatModeli::Fiyat), QStringLiteral("4,5")));
        QVERIFY(!w0->kaydet());
        QCOMPARE(mesajlar(), (QStringList{s("bekleme:Lütfen Bekleyin"), s("hata:Cari kart seçili değil")}));
        QCOMPARE(fiyattest::sayi(c, QStringLiteral("SELECT COUNT(*) FROM fiyat")), 2);
        QCOMPARE(listeSatirlari(w0->model()), (QStringList{s("B|B İSMİ|4,5"), s("|<Başka Stok Kartı>|")}));
        w0->close();
    }
};

QTEST_MAIN(TestOzelFiyatPencereleri)
#include "test_ozel_fiyat_pencereleri.moc"
